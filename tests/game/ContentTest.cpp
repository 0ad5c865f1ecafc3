#include <set>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/text/RichText.h"
#include "playtest/ProjectFolder.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

using ContentTest = GameTest;

void ExpectLoads(const Callback& load) {
    try {
        load();
    } catch (const DataError& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST_F(ContentTest, EverySceneBuilds) {
    const auto names = Assets::List("scenes", ".yaml");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        Scene scene(name);
        ExpectLoads(
            [&] { ObjectBuilder::BuildScene(scene, Service<AssetLibrary>().Yaml("scenes/" + name + ".yaml")); });
    }
}

TEST_F(ContentTest, EveryTemplateAndDataAssetLoads) {
    for (const std::string& name : Service<AssetLibrary>().TemplateNames()) {
        ExpectLoads([&] { EXPECT_TRUE(Assets::FindTemplate(name)) << name; });
    }
    ExpectLoads([] { Assets::All<DataAsset>(); });
}

TEST_F(ContentTest, TheFontsHaveEveryCharacterOfTheGame) {
    std::set<char32_t> seen;
    for (const char* folder : {"assets/scenes", "assets/templates", "assets/data", "assets/stories", "src/game"}) {
        std::error_code noSuchFolder;
        for (const auto& file : fs::recursive_directory_iterator(ProjectFolder() / folder, noSuchFolder)) {
            if (!file.is_regular_file()) continue;
            for (const char32_t code : CodePoints(Assets::ReadFile(file.path().string()))) {
                if (seen.insert(code).second) {
                    EXPECT_TRUE(HasGlyph(code)) << ToUtf8(code) << " in " << file.path();
                }
            }
        }
    }
    EXPECT_TRUE(seen.contains(U'门'));
}

}  // namespace
}  // namespace afterhours
