/*
 * Finds the title and description that an achievement's card displays by searching its prefabs for
 * objects with fixed names. The item's own prefab is searched before its visual prefab, and only
 * the title has a further fallback. Each result is noted in the sources.
 */
#include "game/progress/AchievementTexts.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/progress/NewAchievementItem.h"
#include "game/progress/NewAchievementItemVisual.h"

namespace afterhours {
namespace {

constexpr std::string_view TitleObject = "解锁时成就标题";
constexpr std::string_view DescriptionObject = "解锁时成就详情";

// Searches depth first, starting with the root itself; the first match wins.
const SceneObject* FindNamed(const SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (const SceneObject* child : root.Children()) {
        if (const SceneObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

std::string TextOfNamed(const SceneObject& root, std::string_view name) {
    const SceneObject* object = FindNamed(root, name);
    if (!object) return "";
    // Hidden labels count too, and blank ones are passed over.
    for (const Label* label : object->GetAllInChildren<Label>(Inactive::Include)) {
        if (!IsBlank(label->text)) return AchievementTexts::OnOneLine(label->text);
    }
    return "";
}

}  // namespace

AchievementTexts AchievementTexts::Of(const NewAchievementItem& item) {
    AchievementTexts texts;
    std::vector<std::string> sources;
    // A text already found is kept, so the order of the calls below is the order of preference. If
    // the item has only a title, the description may still come from the visual.
    const auto fill = [&](std::string& text, std::string_view name, const Component* place, std::string_view kind) {
        if (!text.empty() || !place) return;
        text = TextOfNamed(place->Owner(), name);
        if (!text.empty()) sources.push_back(Format("{0}{1}/{2}", kind, place->ObjectName(), name));
    };
    fill(texts.title, TitleObject, &item, "ItemPrefab:");
    fill(texts.description, DescriptionObject, &item, "ItemPrefab:");
    fill(texts.title, TitleObject, item.VisualPrefab(), "VisualPrefab:");
    fill(texts.description, DescriptionObject, item.VisualPrefab(), "VisualPrefab:");

    if (texts.title.empty()) {
        texts.title = OnOneLine(item.AchievementName());
        sources.emplace_back("Fallback:AchievementName");
    }
    if (texts.description.empty()) sources.emplace_back("DescriptionEmpty");
    texts.sources = Join(sources, " | ");
    return texts;
}

std::string AchievementTexts::OnOneLine(std::string text) {
    // Each control character becomes its own space, so "A\r\nB" gets two between the letters.
    for (const char control : {'\r', '\n', '\t'}) std::ranges::replace(text, control, ' ');
    return Trim(text);
}

}  // namespace afterhours
