#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace afterhours {

class Picture;

// A text in its object's rectangle. Set the fields freely: it is laid out again only when they differ.
class Label final : public Graphic {
public:
    Label() { catchesPointer = false; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toWorld, const Rect& rect, Color shownColor) const override;
    std::optional<Extent> Measure(Axis axis) const override;
    void AddMeasureInputs(Fingerprint& inputs) const override;

    // The room that the text needs when it wraps at this width.
    Vec2 PreferredSize(float width = TextLayout::Unbounded) const;
    float PreferredWidth() const { return PreferredSize().x; }
    // At the object's present width.
    float PreferredHeight() const;
    // The lines as they stand now, and the part of the object's own space that they take.
    const TextLayout& Lines() const;
    Rect TextRect() const;

    std::string text;
    // A typewriter sets it to the whole line, of which `text` is the part shown so far: the lines break, and the words
    // sit, where they will when all of it is shown.
    std::string wholeText;
    float size = 36;
    // Above zero, a text that does not fit shrinks, but not below this size.
    float minSize = 0;
    Font font = Font::Body;
    Align align = Align::Center;
    bool wrap = true;
    // What does not fit, at the smallest size, is cut short with "…": for texts that the player or a file gives.
    bool ellipsis = false;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    // A sliced picture that is drawn behind the words and fits itself to them.
    Ref<Picture> backdrop;
    Vec2 backdropPadding{36, 14};

private:
    TextStyle Style() const;
    // Sets the full lines in the box: for a label that cuts its text short, only as much of it as can fill the box.
    void Lay(Vec2 box) const;
    // The lines as they are drawn: shortened, if they must be.
    const TextLayout& Shown(Vec2 box) const;

    mutable TextLayout layout;
    mutable TextLayout shortened;
    mutable bool isShortened = false;
    mutable std::string shortenedFrom;
    mutable TextStyle shortenedStyle;
    mutable Vec2 shortenedBox;
    // What layouts last saw; the revision counts its changes.
    mutable std::string seenText;
    mutable TextStyle seenStyle;
    mutable int revision = 0;
};

}  // namespace afterhours
