#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace afterhours {

class Image;
class Label;
class SnackShelfInteractable;

// "20" or "7.5".
std::string FormatMoney(float yuan);
std::string FormatMoneyWithSpriteTag(float yuan);

// Shows what a shelf sells and for how much, on the shelf itself or in the purchase panel. Every part is optional.
class SnackDisplay final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const SnackShelfInteractable& shelf);

private:
    std::vector<Ref<Image>> pictures;
    Ref<Label> nameText;
    Ref<Label> priceText;
    Ref<Label> descriptionText;
    Ref<Label> effectText;
};

}  // namespace afterhours
