/*
 * Builds a rich-text report on one object from separate sections and puts it in a label. OnUpdate
 * decides when to look, Refresh whether the label has to change, and State puts together the
 * sections that are switched on. State leaves the time out, and Refresh compares its result with
 * the last one reported before adding the time. ManualUpdate skips that comparison and writes in
 * any case.
 */
#include "game/devtools/aids/ObjectDebugger.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/platform/Calendar.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace afterhours {
namespace {

const char* YesOrNo(bool flag) {
    return flag ? "<color=green>是</color>" : "<color=red>否</color>";
}

// A missing asset is reported in red, so callers may pass null.
std::string NameOf(const Asset* asset) {
    return asset ? asset->Name() : "<color=red>无</color>";
}

std::string ObjectSection(const SceneObject& object) {
    return Format("<color=cyan>■ 对象信息</color>\n  名称: {0}\n  激活状态: {1}\n", object.Name(),
                  object.IsActive() ? "<color=green>激活</color>" : "<color=red>未激活</color>");
}

std::string LayoutSection(const Transform& transform) {
    std::string text = "<color=cyan>■ 布局信息</color>\n";
    // Each pattern gets just two numbers, {0} for x and {1} for y; whatever else a line shows has
    // to be written in the pattern itself, like the 0.00 of the 3D position below.
    const auto add = [&](std::string_view pattern, Vec2 value) { text += Format(pattern, value.x, value.y); };
    const Rect rect = transform.LocalRect();
    add("  锚点位置: ({0:F2}, {1:F2})\n", transform.anchoredPosition);
    add("  锚点3D位置: ({0:F2}, {1:F2}, 0.00)\n", transform.anchoredPosition);
    add("  尺寸: ({0:F2}, {1:F2})\n", transform.sizeDelta);
    // This pattern has no line break, because the size that follows finishes the same line.
    add("  矩形: X:{0:F2}, Y:{1:F2}, ", rect.min);
    add("W:{0:F2}, H:{1:F2}\n", rect.size);
    add("  最小锚点: ({0:F3}, {1:F3})\n", transform.anchorMin);
    add("  最大锚点: ({0:F3}, {1:F3})\n", transform.anchorMax);
    add("  轴心点: ({0:F3}, {1:F3})\n", transform.pivot);
    add("  偏移最小值: ({0:F2}, {1:F2})\n", transform.OffsetMin());
    add("  偏移最大值: ({0:F2}, {1:F2})\n", transform.OffsetMax());
    return text + "\n";
}

std::string ColorToString(Color color) {
    // The text is tinted with the very colour it describes, alpha included, so a transparent
    // colour may be hard to read here.
    return Format("<color=#{0}>R:{1:F3}, G:{2:F3}, B:{3:F3}, A:{4:F3}</color>", color.HexRgba(), color.r, color.g,
                  color.b, color.a);
}

const char* TypeOf(const Image& image) {
    // The fill is looked at first: a sliced picture with a fill amount of 0.5 is reported as
    // Filled.
    if (image.fillAmount < 1) return "Filled";
    return image.picture && image.picture->slice != Margins{} ? "Sliced" : "Simple";
}

// The density is the picture's pixels to one unit of its object's width.
std::string PictureLines(const Image& image) {
    if (!image.picture) return "";
    const Vec2 pixels = image.picture->Size();
    const float width = image.GetTransform().Size().x;
    // A picture 200 pixels wide on an object 100 units wide gives 2.00. A width of zero gives 0
    // instead of a division by zero.
    return Format("  精灵尺寸: ({0:F0} × {1:F0})\n  像素密度: {2:F2}\n", pixels.x, pixels.y,
                  width > 0 ? pixels.x / width : 0);
}

std::string ImageSection(const Image& image) {
    std::string text = "<color=cyan>■ Image信息</color>\n";
    text += Format("  精灵: {0}\n  颜色: {1}\n", NameOf(image.picture), ColorToString(image.color));
    text += Format("  材质: {0}\n  图像类型: {1}\n", NameOf(image.material), TypeOf(image));
    text += Format("  填充方式: {0}\n  填充量: {1:F3}\n", image.fill, image.fillAmount);
    text += Format("  保持宽高比: {0}\n  可交互: {1}\n", YesOrNo(image.keepAspect), YesOrNo(image.catchesPointer));
    return text + PictureLines(image) + "\n";
}

}  // namespace

void ObjectDebugger::Describe(Fields& fields) {
    fields("targetObject", targetObject)("debugText", debugText);
    fields("updateEveryFrame", updateEveryFrame)("updateInterval", updateInterval);
    fields("showTransform", showTransform)("showLayoutInfo", showLayoutInfo);
    fields("showImage", showImage)("showObjectInfo", showObjectInfo);
    fields.Action("ManualUpdate", [this] { ManualUpdate(); });
    fields.Action("ToggleObjectInfo", [this] { ToggleObjectInfo(); });
    fields.Action("ToggleLayoutInfo", [this] { ToggleLayoutInfo(); });
    fields.Action("ToggleImageInfo", [this] { ToggleImageInfo(); });
    fields.Action("ToggleTransformInfo", [this] { ToggleTransformInfo(); });
}

void ObjectDebugger::OnUpdate() {
    // The interval counts only while updateEveryFrame is off. With 0.1 a look 0.05 seconds after
    // the last one is skipped.
    if (!updateEveryFrame && Time::PreciseNow() - lastUpdateTime < updateInterval) return;
    Refresh(false);
    lastUpdateTime = Time::PreciseNow();
}

void ObjectDebugger::ManualUpdate() {
    Refresh(true);
}

void ObjectDebugger::Refresh(bool evenIfUnchanged) {
    // Without a target or a label nothing is written, and the label keeps its last text.
    if (!targetObject || !debugText) return;
    std::string state = State();
    // The time must stay out of this comparison: it changes by the millisecond, and the label
    // would be rewritten at nearly each look.
    if (!evenIfUnchanged && state == reported) return;
    // The yellow tag opened here is closed in the first line of State, so the two texts have to be
    // changed together.
    debugText->text = Format("<color=yellow>[{0:HH:mm:ss.fff}] {1}", Calendar::Now(), state);
    // Moved only now, since the line above still reads it.
    reported = std::move(state);
}

std::string ObjectDebugger::State() const {
    std::string text = targetObject->Name() + " 状态信息</color>\n";
    text += "═══════════════════════════════════\n";
    if (showObjectInfo) text += ObjectSection(*targetObject);
    if (showLayoutInfo) text += LayoutSection(targetObject->GetTransform());
    // An object without an image simply gets no image section, even when showImage is on.
    if (const Image* image = targetObject->Get<Image>(); image && showImage) text += ImageSection(*image);
    return text;
}

}  // namespace afterhours
