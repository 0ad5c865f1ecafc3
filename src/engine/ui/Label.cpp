/*
 * Draws a text in its rectangle and tells layouts how much room it wants. Measuring and drawing
 * both lay the text out through Lay into the one `layout`, while `shortened` holds the cut text
 * when an ellipsis is needed. Const methods refill these caches, so a reference from Lines or
 * Shown may change its content with the next call for another box, text or style.
 */
#include "engine/ui/Label.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Transform.h"

namespace afterhours {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text)("size", size)("minSize", minSize)("font", font)("align", align)("wrap", wrap);
    fields("richText", richText)("bold", bold)("italic", italic)("lineSpacing", lineSpacing);
    fields("outlineWidth", outlineWidth)("outlineColor", outlineColor);
    fields("backdrop", backdrop)("backdropPadding", backdropPadding)("ellipsis", ellipsis);
}

void Label::Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shownColor) const {
    if (text.empty()) return;
    const TextLayout& shown = Shown(rect.size);
    // The backdrop is added first so that it lies behind the words. It takes the text's alpha but
    // not its colour, and so fades along with it.
    if (backdrop) {
        const Rect words = TextRect();
        const Paint paint{Color::White.WithAlpha(shownColor.a), backdrop};
        list.AddSliced(toWorld, Rect::Around(words.Center(), words.size + backdropPadding * 2), paint);
    }
    shown.Draw(list, toWorld, rect.min, {shownColor, outlineColor, outlineWidth});
}

std::optional<Extent> Label::Measure(Axis axis) const {
    if (axis == Axis::X) return Extent{0, PreferredWidth()};
    const float height = PreferredHeight();
    // A text that may shrink down to minSize does not insist on any height; one of fixed size
    // needs all of its height.
    return Extent{minSize > 0 ? 0 : height, height};
}

void Label::AddMeasureInputs(Fingerprint& inputs) const {
    // The revision stands for text and style in the fingerprint. It counts up whenever either
    // differs from what was last seen, so even a return to an earlier text gives a new number.
    if (text != seenText || Style() != seenStyle) {
        seenText = text;
        seenStyle = Style();
        ++revision;
    }
    inputs.Add(revision);
}

// Rounded up, so that a box of this size never wraps the last character.
Vec2 Label::PreferredSize(float width) const {
    const Vec2 exact = Lines().PreferredSize(width);
    return {std::ceil(exact.x), std::ceil(exact.y)};
}

float Label::PreferredHeight() const {
    // Wraps at the object's present width, so the width has to be settled before this is asked.
    return PreferredSize(GetTransform().Size().x).y;
}

const TextLayout& Label::Lines() const {
    Lay(GetTransform().Size());
    return layout;
}

void Label::Lay(Vec2 box) const {
    if (ellipsis) {
        layout.SetStart(text, Style(), box, wholeText);
    } else {
        layout.Set(text, Style(), box, wholeText);
    }
}

// The full lines are kept as well, for they give the label's preferred size.
const TextLayout& Label::Shown(Vec2 box) const {
    Lay(box);
    // Fitting is not enough: a layout that holds only the start of the text lacks the rest, and
    // needs the ellipsis too.
    if (!ellipsis || (layout.Fits() && !layout.IsStart())) {
        isShortened = false;
        return layout;
    }
    // Finding the cut takes a few layouts; a shortened layout that still holds it is kept.
    if (!isShortened || shortenedFrom != text || shortenedStyle != Style() || shortenedBox != box) {
        shortenedFrom = text;
        shortenedStyle = Style();
        shortenedBox = box;
        shortened.Set(layout.Shortened(), shortenedStyle, box);
        isShortened = true;
    }
    return shortened;
}

Rect Label::TextRect() const {
    const Vec2 taken = Shown(GetTransform().Size()).Size();
    // Puts a point of the text block on the same point of the rectangle. Centred, a text 60 wide
    // in a box of 100 starts at 50 - 30 = 20.
    return {GetTransform().LocalRect().PointAt(PointOf(align)) - taken * PointOf(align), taken};
}

TextStyle Label::Style() const {
    // `align` packs both directions into one number: 5 gives 5 % 3 = 2 across and 5 / 3 = 1 for
    // the vertical. The order of its values must therefore match TextAlign and VerticalAlign.
    return {.font = font,
            .size = size,
            .minSize = minSize,
            .bold = bold,
            .italic = italic,
            .richText = richText,
            .wrap = wrap,
            .align = static_cast<TextAlign>(static_cast<int>(align) % 3),
            .verticalAlign = static_cast<VerticalAlign>(static_cast<int>(align) / 3),
            .lineSpacing = lineSpacing};
}

}  // namespace afterhours
