/*
 * Copies a shelf's snack onto pictures and labels, and formats amounts of money. Show can be
 * called again for another shelf, since it overwrites what the last one left.
 */
#include "game/shop/SnackDisplay.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/ItemBase.h"
#include "game/shell/RichTextSpriteTagUtility.h"
#include "game/shop/SnackShelfInteractable.h"

namespace afterhours {
namespace {

constexpr float MoneyIconSize = 160;

}  // namespace

// Writes at most two decimals and drops trailing zeros: 12 stays 12, and 3.50 becomes 3.5.
std::string FormatMoney(float yuan) {
    return Format("{0:0.##}", yuan);
}

std::string FormatMoneyWithSpriteTag(float yuan) {
    // Without an icon the tag is empty and the joining space would be left at the end; TrimEnd
    // removes it.
    return TrimEnd(FormatMoney(yuan) + " " + RichTextSpriteTagUtility::MoneyTagSized(MoneyIconSize));
}

void SnackDisplay::Describe(Fields& fields) {
    fields("pictures", pictures)("nameText", nameText)("priceText", priceText);
    fields("descriptionText", descriptionText)("effectText", effectText);
}

void SnackDisplay::Show(const SnackShelfInteractable& shelf) {
    for (Image* image : pictures) {
        image->picture = shelf.SnackIcon();
        // A shelf without an icon switches the image off, and a later one with an icon switches it
        // on again.
        image->SetEnabled(image->picture);
    }
    const ItemBase* snack = shelf.SnackItemPrefab();
    SetText(nameText, shelf.SnackName());
    SetText(priceText, "¥" + FormatMoney(shelf.PricePerUnit()));
    // The description and effect come from the snack itself, so they are blanked when the shelf
    // has none.
    SetText(descriptionText, snack ? snack->description : "");
    SetText(effectText, snack ? snack->GetEffectDescriptionOnly(false) : "");
}

}  // namespace afterhours
