#include <map>
#include <set>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "game/shell/GlobalUIManager.h"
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

// The shell's covers lie over every screen: the boot cover and the wipe on top, the blocker that holds the pointer off
// under them, and the blackout of the transitions under that. No canvas of a scene or a template may reach them.
TEST_F(ContentTest, TheShellsCoversLieOverEveryScreen) {
    GlobalUIManager::Instance->SetGlobalInputBlocking(true);
    std::map<std::string, int> covers;
    for (const Canvas* canvas : FindAll<Canvas>(Inactive::Include)) covers[canvas->ObjectName()] = canvas->sortingOrder;
    GlobalUIManager::Instance->SetGlobalInputBlocking(false);
    EXPECT_EQ(covers["SceneTransitionCanvas"], 32767);
    EXPECT_EQ(covers["__GlobalInvisibleInputBlocker"], 32760);
    EXPECT_EQ(covers["TransitionCanvas"], 32750);

    const auto expectUnderTheBlackout = [](const SceneObject& root, const std::string& where) {
        for (const Canvas* canvas : root.GetAllInChildren<Canvas>(Inactive::Include)) {
            EXPECT_LT(canvas->sortingOrder, 32750) << canvas->ObjectName() << " in " << where;
        }
    };
    for (const std::string& name : Assets::List("scenes", ".yaml")) {
        Scene scene(name);
        ObjectBuilder::BuildScene(scene, Service<AssetLibrary>().Yaml("scenes/" + name + ".yaml"));
        for (const SceneObject* root : scene.Roots()) expectUnderTheBlackout(*root, name);
    }
    for (const std::string& name : Service<AssetLibrary>().TemplateNames()) {
        if (const SceneObject* root = Assets::FindTemplate(name)) expectUnderTheBlackout(*root, name);
    }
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
