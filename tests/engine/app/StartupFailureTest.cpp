#include <fstream>

#include "engine/app/StartupFailure.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenTest.h"

namespace afterhours {
namespace {

namespace fs = std::filesystem;

class StartupFailureTest : public ScreenTest {};

// A game whose data folder cannot be used says why in its own window, with its own fonts, and touches nothing there.
TEST_F(StartupFailureTest, SaysWhyInTheGamesOwnWindowAndQuitsAtThePress) {
    application.reset();
    std::ofstream(dataFolder.Path() / "file") << "x";
    options.dataFolder = dataFolder.Path() / "file/data";
    options.withoutDataFolder = true;
    application.emplace(options, GameDefinition{});
    // The game's scene for it holds engine widgets alone.
    const std::string scene = "scenes/StartupFailureScene.yaml";
    fs::create_directories((assetFolder.Path() / scene).parent_path());
    fs::create_symlink(Device::ProgramFolder() / "assets" / scene, assetFolder.Path() / scene);
    const std::string message = "没法在这个文件夹里保存游戏：\n/home/<b>小满</b>/&lt;存档\n请检查它的权限。";
    LoadStartupFailureScreen("StartupFailureScene", message);
    Step();

    EXPECT_EQ(VisibleText(Named<Label>("Message").text), message) << "a path is shown as it is";
    const std::string title = VisibleText(Named("Title").Get<Label>()->text);
    EXPECT_EQ(title, "游戏没能启动");
    for (const char32_t code : CodePoints(message + title)) EXPECT_TRUE(HasGlyph(code)) << +code;
    Step(30);
    EXPECT_FALSE(Device::IsQuitRequested());
    Tap(At("Confirm"));
    EXPECT_TRUE(Device::IsQuitRequested());

    application.reset();
    EXPECT_EQ(fs::status(dataFolder.Path() / "file").type(), fs::file_type::regular);
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "preferences.json"));
}

}  // namespace
}  // namespace afterhours
