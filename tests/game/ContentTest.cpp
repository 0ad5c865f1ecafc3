/*
 * Loads the game's scenes, templates and data assets and checks rules that span them: they build,
 * their canvases stay under the shell's covers, the characters they use have glyphs, and no
 * visitor shares a knock. The lists come from the asset library and the folders themselves, so
 * content added there is checked without a change here.
 */
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "game/night/students/InteractableStudent.h"
#include "game/shell/GlobalUIManager.h"
#include "playtest/ProjectFolder.h"
#include "support/GameTest.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

using ContentTest = GameTest;

// Turns a DataError into a failure that carries its message, so the loop around it goes on to the
// next asset. Other exceptions pass through.
void ExpectLoads(const Callback& load) {
    try {
        load();
    } catch (const DataError& error) {
        ADD_FAILURE() << error.what();
    }
}

TEST_F(ContentTest, EverySceneBuilds) {
    const auto names = Assets::List("scenes", ".yaml");
    // An empty list would let the loop below pass without checking anything.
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
    // A cover that is not found reads as 0 from the map below and fails its comparison.
    for (const Canvas* canvas : FindAll<Canvas>(Inactive::Include)) covers[canvas->ObjectName()] = canvas->sortingOrder;
    GlobalUIManager::Instance->SetGlobalInputBlocking(false);
    EXPECT_EQ(covers["SceneTransitionCanvas"], 32767);
    EXPECT_EQ(covers["__GlobalInvisibleInputBlocker"], 32760);
    EXPECT_EQ(covers["TransitionCanvas"], 32750);

    const auto expectUnderTheBlackout = [](const SceneObject& root, const std::string& where) {
        for (const Canvas* canvas : root.GetAllInChildren<Canvas>(Inactive::Include)) {
            // Strictly less, so 32749 is the highest order left to a scene or template. Inactive
            // canvases count too, as they may be shown later.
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
        // With an error code given, a folder that cannot be opened yields no files instead of
        // throwing. The check after the loops makes sure that something was read.
        std::error_code noSuchFolder;
        for (const auto& file : fs::recursive_directory_iterator(ProjectFolder() / folder, noSuchFolder)) {
            if (!file.is_regular_file()) continue;
            for (const char32_t code : CodePoints(Assets::ReadFile(file.path().string()))) {
                // Tested once for each character, so a missing glyph is reported only with the
                // first file that holds it.
                if (seen.insert(code).second) {
                    EXPECT_TRUE(HasGlyph(code)) << ToUtf8(code) << " in " << file.path();
                }
            }
        }
    }
    EXPECT_TRUE(seen.contains(U'门'));
}

// The knock is all the player hears before opening, so the four who are not classmates each have one of their own.
TEST_F(ContentTest, NoVisitorKnocksLikeAnybodyElse) {
    // Silences the sources, lets the character knock and names the clip of the source that plays
    // then. The name is empty if none does.
    const auto knockOf = [](const SceneObject& knocker) {
        const std::vector<AudioSource*> sources = FindAll<AudioSource>();
        for (AudioSource* source : sources) source->Stop();
        knocker.Get<InteractableItemCharacter>()->PlayKnockSound();
        std::string heard;
        for (const AudioSource* source : sources) {
            if (source->IsPlaying()) heard = source->clip->Name();
        }
        return heard;
    };
    std::map<std::string, std::string> knockers;
    for (const std::string& name : Service<AssetLibrary>().TemplateNames()) {
        const SceneObject* found = Assets::FindTemplate(name);
        // Classmates may share a knock: emplace keeps the first name under it and ignores the
        // rest.
        if (found && found->Get<InteractableStudent>()) knockers.emplace(knockOf(*found), name);
    }
    ASSERT_GT(knockers.size(), 3u);
    for (const char* visitor : {"threats/instructor", "threats/skarrow", "threats/fenwiz", "missions/genie"}) {
        const std::string knock = knockOf(*Assets::FindTemplate(visitor));
        ASSERT_FALSE(knock.empty()) << visitor;
        // Visitors join the map as they pass, so a later one is compared with the earlier ones as
        // well as with the classmates.
        const auto [same, isNew] = knockers.emplace(knock, visitor);
        EXPECT_TRUE(isNew) << visitor << " knocks like " << same->second;
    }
}

}  // namespace
}  // namespace afterhours
