#include "engine/app/StartupFailure.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

constexpr std::string_view ScreenYaml = R"(
- name: StartupFailure
  components: {Canvas: {}}
  children:
    - name: Dialog
      template: ui/dialog
      set: {Panel.size: [1280, 560], Title.active: true, Cancel.active: false}
)";

Label& LabelOf(std::string_view name) {
    return *FindObject(name)->GetInChildren<Label>();
}

}  // namespace

void LoadStartupFailureScreen(const StartupFailure& failure) {
    Service<Stage>().LoadNow("StartupFailure", Value::ParseYaml(ScreenYaml, "startup failure"), LoadMode::Single);
    // The message may hold a path, which is shown as it is.
    LabelOf("Title").text = Escaped(failure.title);
    LabelOf("Message").text = Escaped(failure.message);
    LabelOf("Confirm").text = Escaped(failure.quit);
    SceneObject& confirm = *FindObject("Confirm");
    confirm.Get<Button>()->onClick.Subscribe(&confirm, [] { Device::RequestQuit(); });
}

void ShowStartupFailure(AppOptions options, const GameDefinition& game, const StartupFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.message.c_str());
    options.withoutDataFolder = true;
    try {
        Application application(options, {.title = game.title, .iconPicture = game.iconPicture});
        LoadStartupFailureScreen(failure);
        application.Run();
    } catch (const std::exception& error) {
        Log::Error("No window could show why the game cannot start: {0}", error.what());
    }
}

}  // namespace afterhours
