#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

#include "engine/text/Characters.h"

namespace afterhours {
namespace {

// The middle of a Chinese character lies this far above the baseline, in multiples of the font's size.
constexpr float MiddleAboveBaseline = 0.36f;
// A box made to a text's own width must not wrap it over a rounding error.
constexpr float Slack = 0.05f;
constexpr std::size_t MeasurementsKept = 4;

// The part of the spare room that lies before the text.
float ShareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 boxSize) {
    const bool reshape = lines.empty() || newText != text || newStyle != style;
    if (!reshape && boxSize == box) return;
    box = boxSize;
    if (reshape) {
        text = newText;
        style = newStyle;
        lines.clear();
        measurements.clear();
        Shape();
    }
    Arrange();
}

void TextLayout::Arrange() {
    fontSize = FittingFontSize();
    lines = BreakLines(fontSize, box.x);
    size = Extent(lines);
    float top = box.y - (box.y - size.y) * ShareBefore(style.verticalAlign);
    for (Line& line : lines) {
        top -= line.height;
        line.corner = {(box.x - line.width) * ShareBefore(style.align), top};
    }
}

float TextLayout::FittingFontSize() const {
    const auto fits = [this](float atSize) {
        const Vec2 extent = Extent(BreakLines(atSize, box.x));
        return extent.x <= box.x + Slack && extent.y <= box.y + Slack;
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fits(style.size)) return style.size;
    int fitting = FloorToInt(style.minSize);
    for (int tooLarge = CeilToInt(style.size); tooLarge - fitting > 1;) {
        const int middle = std::midpoint(fitting, tooLarge);
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return std::max<float>(fitting, style.minSize);
}

// There is always a line for the caret: in an empty text, and after a closing line break.
std::vector<TextLayout::Line> TextLayout::BreakLines(float atSize, float width) const {
    const float room = style.wrap ? (width + Slack) / atSize : Unbounded;
    std::vector<Line> broken;
    for (std::size_t begin = 0; begin < characters.size(); begin = broken.back().end) {
        broken.push_back(MeasureLine(begin, EndOfLine(begin, room), atSize));
    }
    if (characters.empty() || characters.back().code == '\n') {
        broken.push_back(MeasureLine(characters.size(), characters.size(), atSize));
    }
    return broken;
}

// A word that is longer than a whole line is cut where the line is full, between two graphemes.
std::size_t TextLayout::EndOfLine(std::size_t begin, float room) const {
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t at = begin; at < characters.size(); ++at) {
        if (characters[at].code == '\n') return at + 1;
        width += advances[at];
        const bool overflows = width > room && advances[at] > 0 && !IsSpace(characters[at].code);
        if (overflows && at > begin) {
            if (lastBreak > begin) return lastBreak;
            std::size_t cut = at;
            while (cut > begin && !graphemeEnds[cut - 1]) --cut;
            if (cut > begin) return cut;
            while (!graphemeEnds[cut]) ++cut;
            return cut + 1;
        }
        if (mayBreakAfter[at]) lastBreak = at + 1;
    }
    return characters.size();
}

TextLayout::Line TextLayout::MeasureLine(std::size_t begin, std::size_t end, float atSize) const {
    float scale = begin == end ? 1 : 0;
    for (std::size_t at = begin; at < end; ++at) scale = std::max(scale, characters[at].scale);
    std::size_t inkEnd = end;
    while (inkEnd > begin && IsSpace(characters[inkEnd - 1].code)) --inkEnd;
    const float height = atSize * scale * LineHeight * style.lineSpacing;
    return {begin, end, WidthOf(begin, inkEnd) * atSize, height, height / 2 - atSize * scale * MiddleAboveBaseline};
}

Vec2 TextLayout::Extent(const std::vector<Line>& broken) {
    Vec2 extent;
    for (const Line& line : broken) extent = {std::max(extent.x, line.width), extent.y + line.height};
    return extent;
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
    return std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f);
}

Vec2 TextLayout::PreferredSize(float width) const {
    if (characters.empty()) return {};
    const auto known = std::ranges::find(measurements, width, &Measurement::width);
    if (known != measurements.end()) return known->size;
    if (measurements.size() == MeasurementsKept) measurements.clear();
    return measurements.emplace_back(Measurement{width, Extent(BreakLines(style.size, width))}).size;
}

std::string TextLayout::LineText(int line) const {
    const Line& wanted = lines.at(line);
    std::string plain = PlainText(std::span(characters).subspan(wanted.begin, wanted.end - wanted.begin));
    if (plain.ends_with('\n')) plain.pop_back();
    return plain;
}

std::size_t TextLayout::OffsetOf(std::size_t character) const {
    return character < characters.size() ? characters[character].offset : text.size();
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    if (lines.empty()) return {};
    const std::size_t at =
        std::ranges::lower_bound(characters, offset, {}, &StyledCharacter::offset) - characters.begin();
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, [at](const Line& each) { return at < each.end; });
    return {line.corner + Vec2{WidthOf(line.begin, at) * fontSize, 0}, {0, line.height}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const Line& line =
        *std::find_if(lines.begin(), lines.end() - 1, [point](const Line& each) { return point.y >= each.corner.y; });
    float x = line.corner.x;
    std::size_t at = line.begin;
    for (; at < line.end && characters[at].code != '\n'; ++at) {
        if (advances[at] > 0 && point.x < x + advances[at] * fontSize / 2) break;
        x += advances[at] * fontSize;
    }
    return OffsetOf(at);
}

}  // namespace afterhours
