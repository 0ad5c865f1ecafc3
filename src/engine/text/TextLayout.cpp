#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/text/Breaks.h"
#include "engine/text/Characters.h"

namespace afterhours {
namespace {

// The middle of a Chinese character lies this far above the baseline, in multiples of the font's size.
constexpr float MiddleAboveBaseline = 0.36f;
// A box made to a text's own width must not wrap it over a rounding error.
constexpr float Slack = 0.05f;
constexpr std::size_t MeasurementsKept = 4;

// For the start of a text that SetStart takes. The first is a guess that overflows most boxes at once: characters half
// of a square wide, a Latin letter's width, at four bytes each, more than a Chinese character takes. No character that
// shows is narrower than a tenth of a square, and none comes in more than four bytes.
constexpr double UsualAdvance = 0.5;
constexpr double NarrowestAdvance = 0.1;
constexpr std::size_t UsualBytes = 4;
constexpr std::size_t MostBytes = 4;
// A start that holds eight codes for each one that the box could show, at its narrowest, and still fits holds seven
// that take no room for each one that does: a letter under more marks than any script stacks, or tags and joiners.
constexpr std::size_t CodesForEachShown = 8;
constexpr std::size_t FewestFirstBytes = 256;
constexpr std::size_t FewestMostBytes = 4096;

// How many characters this wide would fill the box at the smallest size of the style, and a line over. None for a box
// without bounds.
double CharactersFilling(const TextStyle& style, Vec2 box, double advance) {
    const double size = style.minSize > 0 && style.minSize < style.size ? style.minSize : style.size;
    const double lines = std::floor(box.y / (size * TextLayout::LineHeight * style.lineSpacing)) + 2;
    return lines * (std::floor(box.x / (size * advance)) + 2);
}

std::size_t BytesFor(double characters, std::size_t bytesEach, std::size_t fewest) {
    constexpr double Unbounded = 1e15;
    if (!(characters * static_cast<double>(bytesEach) < Unbounded)) return std::numeric_limits<std::size_t>::max();
    return std::max(fewest, static_cast<std::size_t>(characters) * bytesEach);
}

// The start of a code, at or before the byte.
std::size_t StartOfCode(std::string_view text, std::size_t at) {
    for (int back = 0; back < 3 && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++back) --at;
    return at;
}

// The part of the spare room that lies before the text.
float ShareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 boxSize, std::string_view whole) {
    isStart = false;
    const std::string_view laidOut = whole.size() > newText.size() && whole.starts_with(newText) ? whole : newText;
    const bool reshape = lines.empty() || laidOut != text || newStyle != style;
    const bool rearrange = reshape || boxSize != box;
    if (!rearrange && newText.size() == shownBytes) return;
    box = boxSize;
    if (reshape) {
        text = laidOut;
        style = newStyle;
        lines.clear();
        measurements.clear();
        Shape();
    }
    // Typing shapes nothing anew: the start of a text has the characters that begin the whole of it.
    shownBytes = newText.size();
    shown = shownBytes == text.size() ? characters.size()
                                      : std::min(ParseRichText(newText, style).size(), characters.size());
    if (rearrange) Arrange();
}

std::size_t TextLayout::FirstStartBytes(const TextStyle& style, Vec2 boxSize) {
    return BytesFor(CharactersFilling(style, boxSize, UsualAdvance), UsualBytes, FewestFirstBytes);
}

std::size_t TextLayout::MostStartBytes(const TextStyle& style, Vec2 boxSize) {
    const double characters = CharactersFilling(style, boxSize, NarrowestAdvance);
    return BytesFor(characters * CodesForEachShown, MostBytes, FewestMostBytes);
}

// Whether the text fits, and where it is cut, depends on its start only, once that start overflows the box: more text
// after it only overflows it further. The start grows until it does, and the rest of the text is never read.
void TextLayout::SetStart(std::string_view newText, const TextStyle& newStyle, Vec2 boxSize, std::string_view whole) {
    const std::string_view source = whole.size() > newText.size() && whole.starts_with(newText) ? whole : newText;
    if (source != start.source || newStyle != start.style || boxSize != start.box) {
        start = {std::string(source), newStyle, boxSize, source.size()};
        const std::size_t most = MostStartBytes(newStyle, boxSize);
        for (std::size_t bytes = std::min(FirstStartBytes(newStyle, boxSize), most); bytes < source.size();
             bytes = std::min(bytes * 2, most)) {
            const std::size_t cut = StartOfCode(source, bytes);
            Set(newText.substr(0, cut), newStyle, boxSize, source.substr(0, cut));
            if (!Fits() || bytes == most) {
                start.bytes = cut;
                break;
            }
        }
    }
    const std::size_t bytes = start.bytes;
    Set(newText.substr(0, bytes), newStyle, boxSize, source.substr(0, bytes));
    isStart = bytes < source.size();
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
        std::size_t end = EndOfLine(begin, room);
        const bool endsParagraph = end == characters.size() || characters[end - 1].code == '\n';
        const bool wrapped = !broken.empty() && characters[broken.back().end - 1].code != '\n';
        if (endsParagraph && wrapped) {
            const std::size_t earlier = EndOfShortLastLine(broken.back().begin, begin, end, room);
            if (earlier != begin) {
                broken.back() = MeasureLine(broken.back().begin, earlier, atSize);
                begin = earlier;
            }
        }
        broken.push_back(MeasureLine(begin, end, atSize));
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

// A paragraph does not end on a line of one character and its punctuation ("的。") when the line above it, from
// `begin` to `lastBegin`, can give up enough of its end and keep two graphemes. Where the line above ends instead, or
// `lastBegin`.
std::size_t TextLayout::EndOfShortLastLine(std::size_t begin, std::size_t lastBegin, std::size_t lastEnd,
                                           float room) const {
    constexpr int Fewest = 2;
    if (GraphemesBesidesPunctuation(lastBegin, lastEnd) >= Fewest) return lastBegin;
    std::size_t inkEnd = lastEnd;
    while (inkEnd > lastBegin && IsSpace(characters[inkEnd - 1].code)) --inkEnd;
    for (std::size_t at = lastBegin - 1; at > begin; --at) {
        if (!mayBreakAfter[at - 1]) continue;
        if (WidthOf(at, inkEnd) > room) return lastBegin;
        if (std::count(graphemeEnds.begin() + begin, graphemeEnds.begin() + at, true) < Fewest) return lastBegin;
        if (GraphemesBesidesPunctuation(at, lastEnd) >= Fewest) return at;
    }
    return lastBegin;
}

int TextLayout::GraphemesBesidesPunctuation(std::size_t begin, std::size_t end) const {
    int count = 0;
    for (std::size_t at = begin; at < end; ++at) {
        const bool starts = at == 0 || graphemeEnds[at - 1];
        const char32_t code = characters[at].code;
        if (starts && !IsSpace(code) && (characters[at].picture || !IsPunctuation(code))) ++count;
    }
    return count;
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

bool TextLayout::Fits() const {
    return lines.empty() || (size.x <= box.x + Slack && size.y <= box.y + Slack + lines.back().height / 2);
}

std::string TextLayout::Shortened() const {
    if (Fits() && !isStart) return text;
    std::vector<std::size_t> starts;  // Of each grapheme, as characters.
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (at == 0 || graphemeEnds[at - 1]) starts.push_back(at);
    }
    const auto cutAfter = [&](std::size_t graphemes) {
        while (graphemes > 0 && IsSpace(characters[starts[graphemes - 1]].code)) --graphemes;
        // A start of nothing but tags has no grapheme to cut before.
        return text.substr(0, graphemes < starts.size() ? characters[starts[graphemes]].offset : text.size()) + "…";
    };
    // The fewest graphemes, none, always count as fitting. All of them are never tried, so the last grapheme of a
    // start, which may be cut short there, is never shown.
    std::size_t fitting = 0;
    TextLayout trial;
    for (std::size_t tooMany = starts.size(); tooMany - fitting > 1;) {
        const std::size_t middle = std::midpoint(fitting, tooMany);
        trial.Set(cutAfter(middle), style, box);
        (trial.Fits() ? fitting : tooMany) = middle;
    }
    return cutAfter(fitting);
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
    const std::size_t begin = std::min(wanted.begin, shown);
    std::string plain = PlainText(std::span(characters).subspan(begin, std::min(wanted.end, shown) - begin));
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
