// A row of the novel's list of saves whose summary holds a name as long as an edited or damaged file can make it: the
// first frame that shows the row, in which the name is laid out and cut short, and the most that the process held.

#include "bench/Measure.h"
#include "engine/app/Application.h"
#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace afterhours {
namespace {

// The summary of `novel/save-entry`, in the box that its margins leave it.
constexpr std::string_view RowYaml = R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Summary
      size: [492, 98]
      components: {Label: {size: 32, minSize: 24, align: Left, wrap: false, lineSpacing: 1.1, ellipsis: true}}
)";

Figures RowWithName(std::size_t bytes) {
    const TempFolder data;
    const VirtualDisplay display(PixelSize{1920, 1080});
    Application application({.dataFolder = data.Path()}, {});
    Display::SetResolution(1920, 1080, true);
    Service<Stage>().LoadNow("Row", Value::ParseYaml(RowYaml, "row"), LoadMode::Single);
    application.Step(1.f / 60);

    std::string name;
    while (name.size() < bytes) name += "第一章 放学以后的教室 ";
    FindObject("Summary")->Get<Label>()->text = std::move(name);
    const double frame = Timed(WallMilliseconds, [&] { application.Step(1.f / 60); });
    const double next = Timed(WallMilliseconds, [&] { application.Step(1.f / 60); });
    return {{"first_frame_ms", frame}, {"next_frame_ms", next}, {"peak_MiB", PeakMebibytes()}};
}

const bool textRows = Report("long-name/short", [] { return RowWithName(16); }) &&
                      Report("long-name/100KB", [] { return RowWithName(100 << 10); }) &&
                      Report("long-name/10MB", [] { return RowWithName(10 << 20); });

}  // namespace
}  // namespace afterhours
