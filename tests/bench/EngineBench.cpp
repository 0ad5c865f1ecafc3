// The engine alone, on a screen far fuller than any of the game's.

#include "bench/FrameCosts.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

// 500 cells of four make the 2000 objects in the names of the rows.
constexpr int Cells = 500;  // Of four objects each.

constexpr std::string_view GridYaml = R"(
- name: Canvas
  components: {Canvas: {}, Image: {picture: places/room-door}, GridLayout: {cellSize: [76, 54]}}
  children:
)";

// This text goes through Format, so doubled braces come out single and {0} takes the number;
// GridYaml is used as it stands and needs no doubling. The indentation makes each copy one more
// child of the Canvas above.
constexpr std::string_view CellYaml = R"(
    - name: Cell
      components: {{Image: {{color: "#335577"}}, Button: {{}}}}
      children:
        - {{name: Icon, at: [-20, 8], size: [32, 32], components: {{Image: {{picture: icons/moon}}}}}}
        - {{name: Bar, at: [0, -20], size: [68, 6], components: {{Image: {{fillAmount: 0.6}}}}}}
        - {{name: Count, at: [18, 8], size: [36, 30], components: {{Label: {{text: "{0}", size: 22}}}}}}
)";

// Frame is deduced from the measuring function: MeasureWaiting, whose callback takes a FramePacer,
// gets turns of the application, and the other two get steps of 1/60 s.
template <typename Frame>
Figures OnCrowdedScreen(bool inWindow, Figures (*measure)(const std::function<Frame>&)) {
    const TempFolder data;
    std::optional<VirtualDisplay> display;
    // The display has to exist before the application, because its constructor sets the
    // environment that leads a window to it. Being declared first, it also outlives the
    // application.
    if (inWindow) display.emplace(PixelSize{1920, 1080});
    Application application({.dataFolder = data.Path(), .headless = !inWindow}, {});
    Display::SetResolution(1920, 1080, true);

    std::string yaml(GridYaml);
    // The labels repeat after 99: cell 250 shows 50.
    for (int cell = 0; cell < Cells; ++cell) yaml += Format(CellYaml, cell % 100);
    Service<Stage>().LoadNow("Crowd", Value::ParseYaml(yaml, "crowd"), LoadMode::Single);
    if constexpr (std::is_same_v<Frame, void(FramePacer&)>) {
        return measure([&](FramePacer& pacer) { application.TakeTurn(pacer); });
    } else {
        return measure([&] { application.Step(1.f / 60); });
    }
}

// Report returns true, so the chain never stops early and all three rows are registered.
const bool engineRows = Report("2000-objects/update", [] { return OnCrowdedScreen(false, MeasureUpdates); }) &&
                        Report("2000-objects/drawn", [] { return OnCrowdedScreen(true, MeasureWholeFrames); }) &&
                        Report("2000-objects/unchanged", [] { return OnCrowdedScreen(true, MeasureWaiting); });

}  // namespace
}  // namespace afterhours
