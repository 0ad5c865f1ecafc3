#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Image;
class ItemBase;
class Label;

// The pane beside the bag's grid. It describes the chosen stack; without one it shows a tip, or what this turn's field
// missions have brought and cost.
class ItemDetailPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const ItemBase* item);
    void ShowEmpty();
    void UseRandomEmptyHint();
    void UseEmptyHint(const std::string& hint);
    void UseFieldMissionResultHint(const std::string& harvestHint, const std::vector<std::string>& lostItemNames);

private:
    void ShowIcon(const ItemBase* item);
    void ShowEffects(const std::string& text);

    Ref<Image> iconImage;
    Ref<Label> nameText;
    Ref<Label> rarityText;
    Ref<Label> quantityText;
    Ref<Label> descriptionText;
    Ref<Label> effectText;
    Ref<SceneObject> emptyHint;
    Ref<Label> emptyHintText;
    std::vector<std::string> emptyHintPool{
        "将物品拖拽至物品栏进行使用",
        "投喂同学可增加好感度",
        "部分物品可以对房间内的同学使用",
        "把背包物品拖到物品栏，可以替换快捷栏物品",
    };

    std::string currentEmptyHint;
};

}  // namespace afterhours
