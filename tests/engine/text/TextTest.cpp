/*
 * Checks rich text from parsing to pixels: which characters are visible, where lines break, how a
 * text is cut short, and how glyphs are drawn. Most tests put a string into the shared TextLayout
 * and read back lines, carets or sizes. The pixel tests register a drawing callback with Draw,
 * take a picture with Shoot and then examine the shot. Long and awkward texts go through the same
 * calls, to show that no character is split and that the work stays bounded by the box.
 */
#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Label.h"
#include "support/HardTexts.h"
#include "support/PixelTest.h"

namespace afterhours {
namespace {

using testing::ElementsAre;

class Text : public PixelTest {
protected:
    // Lays the text out at size 10, where a Chinese character is 10 wide, so a width of 40 holds
    // four. When a text is still being typed, whole is what it will become.
    std::vector<std::string> Lines(std::string_view text, float width, std::string_view whole = {}) {
        layout.Set(text, {.size = 10}, {width, 100}, whole);
        std::vector<std::string> lines;
        for (int line = 0; line < layout.LineCount(); ++line) lines.push_back(layout.LineText(line));
        return lines;
    }

    // Counts pixels of the last shot, so Shoot has to come first.
    int Count(const std::function<bool(Pixel)>& wanted) { return std::ranges::count_if(shot.data, wanted); }

    TextLayout layout;
};

TEST_F(Text, TagsAreHiddenUnlessUnknown) {
    // Unknown or unfinished tags stay as text, while a closing tag without its opening one is
    // hidden. In the last case each of the three bytes that form no character gives its own
    // replacement mark.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=red>红</color><size=50%><b><i><s>字</s></i></b></size>", "红字"},
        {"<none> a < b > c <color=nonsense>", "<none> a < b > c <color=nonsense>"},
        {"1 <2", "1 <2"},
        {"&gt; a & b", "> a & b"},
        {"<noparse><b>&gt;</noparse><b>x", "<b>&gt;x"},
        {"a<sprite name=\"icons/money\">b</color>", "ab"},
        {"a\xFF\xE4\xB8", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [source, visible] : cases) EXPECT_EQ(VisibleText(source), visible) << source;
    // Escaping must make any source appear literally. The expected side goes through code points
    // because broken bytes are replaced there as well.
    for (const auto& [source, _] : cases) EXPECT_EQ(VisibleText(Escaped(source)), ToUtf8(CodePoints(source))) << source;
    // Typed pieces that could join up with the escaping itself: half an entity, and a closing
    // noparse.
    for (const std::string_view typed : {"&g", "a&", "</noparse>&lt;", "<color=red"}) {
        EXPECT_EQ(VisibleText(Escaped(typed)), typed);
    }
}

TEST_F(Text, ATypewriterNeverShowsHalfATag) {
    const std::string line =
        "a<color=#FF000080>b</color><sprite name=\"icons/money\"><size=120%>c</size><noparse>d</noparse>";
    // Every byte length is tried, including 0 and the full line. A start that cuts a tag or an
    // entity in two must still show no more than a start of "abcd".
    for (std::size_t length = 0; length <= line.size(); ++length) {
        EXPECT_THAT("abcd", testing::StartsWith(VisibleText(line.substr(0, length)))) << length;
    }
}

TEST_F(Text, ClosingATagBringsBackTheOuterOne) {
    const auto parsed = ParseRichText("<color=red><size=200%>a<color=#00FF00><size=10>b</size></color>c", {.size = 20});
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[1].color, Color::Green);
    // A size in points counts against the style's 20, not against the 200% around it: 10 / 20 =
    // 0.5. Closing it brings back the outer scale of 2.
    EXPECT_EQ(parsed[1].scale, 0.5f);
    EXPECT_EQ(parsed[2].color, Color::Red);
    EXPECT_EQ(parsed[2].scale, 2);
}

TEST_F(Text, LinesBreakAsChineseAndEnglishAllow) {
    EXPECT_THAT(Lines("一二三四五六", 40), ElementsAre("一二三四", "五六"));
    for (const std::string mark : {"，", "。", "！", "？", "）"}) {
        // The mark would be the fifth character but may not begin a line, so 四 goes down with it.
        EXPECT_THAT(Lines("一二三四" + mark + "五", 40), ElementsAre("一二三", "四" + mark + "五"));
    }
    // An opening bracket would fit as the fourth character but may not end a line, so it moves
    // down.
    EXPECT_THAT(Lines("一二三（四五）", 40), ElementsAre("一二三", "（四五）"));
    EXPECT_THAT(Lines("一二三“四五”", 40), ElementsAre("一二三", "“四五”"));
    EXPECT_THAT(Lines("一二三四”五六", 40), ElementsAre("一二三", "四”五六"));
    EXPECT_THAT(Lines("after hours", 40), ElementsAre("after ", "hours"));
    // Empty lines count, including the one after a final line break.
    EXPECT_THAT(Lines("一\n\n二\n", 40), ElementsAre("一", "", "二", ""));
    // Even with no width each line takes one character, so the layout always moves on.
    EXPECT_THAT(Lines("abc", 0), ElementsAre("a", "b", "c"));
}

// Unless the line above would be left as short, or the last would not fit.
TEST_F(Text, AParagraphEndsOnAtLeastTwoCharactersBesidesPunctuation) {
    const std::tuple<std::string_view, float, std::vector<std::string>> cases[] = {
        {"一二三四五", 40, {"一二三", "四五"}},
        {"一二三四的。", 40, {"一二三", "四的。"}},
        {"一二三四五六", 40, {"一二三四", "五六"}},
        {"一二三四五六七八头。\n一二三四五", 40, {"一二三四", "五六七", "八头。", "一二三", "四五"}},
        {"一二“三”四五", 40, {"一二", "“三”", "四五"}},
        {"一二三四五。。。", 40, {"一二三四", "五。。。"}},
        {"一二三", 20, {"一二", "三"}},
        {"一二三四🇨🇳", 40, {"一二三", "四🇨🇳"}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Lines(text, width), lines) << text;
}

// Else the last character but one would go down a line, and come back up with the last.
TEST_F(Text, ATypedTextIsBrokenAsItsWholeWillBe) {
    const std::string whole = "一二三四五<color=red>六</color>";
    EXPECT_THAT(Lines("一二三四五", 40), ElementsAre("一二三", "四五"));
    EXPECT_THAT(Lines("一二三四五", 40, whole), ElementsAre("一二三四", "五"));
    // The half-typed tag is hidden, and the text still matches the start of the whole.
    EXPECT_THAT(Lines("一二三四五<col", 40, whole), ElementsAre("一二三四", "五"));
    EXPECT_THAT(Lines(whole, 40, whole), ElementsAre("一二三四", "五六"));
    // A whole that does not begin with the text has no effect on it.
    EXPECT_THAT(Lines("一二", 40, "三四"), ElementsAre("一二"));
    layout.Set("一", {.size = 10, .align = TextAlign::Center}, {100, 100}, "一二三");
    // The line is centred as if all three characters were there: (100 - 30) / 2 = 35. By itself
    // the one character would start at 45 and slide left during typing.
    EXPECT_EQ(layout.CaretAt(0).min.x, 35);
}

// The body font has no Chinese form of them, under any language: the layout gives them their square.
TEST_F(Text, QuotationMarksInChineseTakeTheWidthOfACharacter) {
    // Measures each character as the distance between the carets before and after it. Caret
    // offsets are in bytes, so the position advances by the UTF-8 length. The text has to stay on
    // one line, or the differences in x would mean nothing.
    const auto advances = [&](std::string_view text) {
        layout.Set(text, {.size = 100}, ScreenSize);
        std::vector<float> widths;
        std::size_t at = 0;
        for (const char32_t code : CodePoints(text)) {
            const std::size_t next = at + ToUtf8(code).size();
            widths.push_back(layout.CaretAt(next).min.x - layout.CaretAt(at).min.x);
            at = next;
        }
        return widths;
    };
    const std::vector<float> chinese = advances("你“好”‘吗’");
    ASSERT_EQ(chinese.size(), 7u);
    for (const float width : chinese) EXPECT_NEAR(width, chinese[0], 0.01f);
    EXPECT_NEAR(chinese[0], 100, 1);
    const std::vector<float> western = advances("“Hi”");
    EXPECT_LT(western.front(), 50);
    EXPECT_LT(western.back(), 50);
}

// Every path that lays a text out takes these, and every start of them that a typewriter shows.
TEST_F(Text, AnyTextIsLaidOutAndDrawnWithoutCuttingAGrapheme) {
    DrawList list;
    for (const std::string& text : HardTexts) {
        const std::string visible = VisibleText(text);
        // No width forces a break wherever one is possible, and Unbounded allows only those of the
        // text itself.
        for (const float width : {0.f, 45.f, 200.f, TextLayout::Unbounded}) {
            const std::vector<std::string> lines = Lines(text, width);
            int graphemes = 0;
            std::string joined;
            for (const std::string& line : lines) {
                graphemes += GraphemeCount(line);
                joined += line;
            }
            // The joined lines must give back the visible text: nothing is lost or doubled at a
            // break.
            EXPECT_EQ(joined, Replace(visible, "\n", "")) << text << " " << width;
            // A grapheme split between two lines would be counted in both, so equal sums show that
            // none was cut.
            EXPECT_EQ(graphemes, GraphemeCount(Replace(visible, "\n", ""))) << text << " " << width;
            list.Begin({}, 1);
            layout.Draw(list, {}, {}, {Color::White, Color::Black, 2});
        }
        const int length = Utf16Length(text);
        // Long texts are sampled in strides of a 64th of their length, which keeps the number of
        // layouts small.
        for (int units = 0; units <= length; units += std::max(1, length / 64)) {
            layout.Set(Utf16Prefix(text, units), {.size = 30, .minSize = 10}, {300, 100});
            list.Begin({}, 1);
            layout.Draw(list, {}, {}, {});
        }
    }
}

// Boxes such as the game's labels cut a text short in: a row's one line that shrinks first, a pane's lines, and one
// that holds a word or two.
struct CutBox {
    std::string name;
    TextStyle style;
    Vec2 size;
};

const CutBox CutBoxes[] = {
    {"OneLine", {.size = 34, .minSize = 24, .richText = false, .wrap = false}, {750, 78}},
    {"Lines", {.size = 28}, {420, 110}},
    {"Small", {.size = 10, .minSize = 6}, {45, 30}},
};

// Adds whole pieces only, so the result may be a little shorter than bytes but never ends inside a
// character or a tag. The piece must not be empty, or the loop would not end.
std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

// As it was cut when the whole text was laid out first.
std::string CutFromTheWhole(std::string_view text, const CutBox& box) {
    TextLayout whole;
    whole.Set(text, box.style, box.size);
    return whole.Shortened();
}

TEST_F(Text, ATextIsCutShortFromItsStartExactlyAsFromTheWhole) {
    std::vector<std::string> texts = HardTexts;
    // Pieces that break in different ways: Chinese with punctuation, words, a run with no place to
    // break, tags, and a letter with a combining accent.
    for (const std::string_view piece : {"放学以后，", "lorem ipsum ", "W", "<color=red>红</color>字", "e\u0301 "}) {
        texts.push_back(Repeated(piece, 12000));
    }
    for (const CutBox& box : CutBoxes) {
        for (const std::string& text : texts) {
            layout.SetStart(text, box.style, box.size);
            EXPECT_EQ(layout.Shortened(), CutFromTheWhole(text, box)) << box.name << " " << text.substr(0, 40);
        }
    }
}

// However long the text, what a label that cuts it short lays out is bounded by its box: so is what it draws.
TEST_F(Text, ALabelThatCutsItsTextShortLaysOutNoFurtherThanItsBox) {
    // 10 MiB, far more than a box can show, so laying out all of it would break the bounds below.
    constexpr std::size_t Long = 10 << 20;
    // Whether some start of it that is longer than any box would fill overflows the box.
    struct Case {
        std::string name, piece;
        bool overflows;
    };
    // Marks, zero-width spaces and empty tags take up no width, so no amount of them fills a box.
    const Case cases[] = {
        {"Words", "lorem ipsum dolor ", true},
        {"NoBreak", "W", true},
        {"Chinese", "放学以后", true},
        {"TaggedChinese", "<b>字</b><color=#FF0000>红</color>", true},
        {"Marks", "\u0301", false},
        {"ZeroWidth", "\u200B", false},
        {"Tags", "<b></b>", false},
    };
    // The reference is cut from the first 64 KiB instead of all 10 MiB. That already overflows
    // each box, so what follows cannot change the cut.
    constexpr std::size_t Overflowing = 64 << 10;
    for (const Case& each : cases) {
        const std::string text = Repeated(each.piece, Long);
        for (const CutBox& box : CutBoxes) {
            SCOPED_TRACE(each.name + " " + box.name);
            layout.SetStart(text, box.style, box.size);
            EXPECT_TRUE(layout.IsStart());
            EXPECT_LT(layout.CharacterCount(), 50'000);
            EXPECT_LT(layout.LineCount(), 64);
            const std::string cut = layout.Shortened();
            EXPECT_TRUE(cut.ends_with("…"));
            // Apart from the ellipsis, the result must be an exact start of the source, tags
            // included.
            EXPECT_TRUE(text.starts_with(cut.substr(0, cut.size() - std::string_view("…").size())));
            // Where nothing overflows, the shorter reference text would not be cut at all, so
            // there is nothing to compare.
            if (each.overflows) {
                EXPECT_EQ(cut, CutFromTheWhole(text.substr(0, Overflowing), box));
            }

            // The same text once more through a Label, whose drawing and preferred height must be
            // bounded as well.
            SceneObject& object = SceneObject::Create("Label");
            object.GetTransform().SetSize(box.size);
            Label& label = object.Add<Label>();
            label.ellipsis = true;
            label.size = box.style.size;
            label.minSize = box.style.minSize;
            label.wrap = box.style.wrap;
            label.richText = box.style.richText;
            label.align = Align::TopLeft;
            label.text = text;
            DrawList list;
            list.Begin({}, 1);
            label.Draw(list, {}, object.GetTransform().LocalRect(), Color::White);
            EXPECT_LT(label.Lines().CharacterCount(), 50'000);
            EXPECT_LT(list.GetContents().shapes.size(), 50'000u);
            EXPECT_LT(label.PreferredHeight(), 100'000);
            DestroyNow(&object);
        }
    }
}

TEST_F(Text, MeasuresShrinksAndAligns) {
    TextStyle style{.size = 40, .minSize = 10, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Middle};
    layout.Set("一二三四五六七八", style, {100, 55});
    // The preferred size is measured at the full 40, before any shrinking: 8 × 40 = 320 wide and
    // one line of 50 high. At a width of 160 four characters fit, which gives two lines.
    EXPECT_EQ(layout.PreferredSize(), (Vec2{320, 50}));
    EXPECT_EQ(layout.PreferredSize(160), (Vec2{160, 100}));
    // A line is 1.25 times the font size high. Two lines at 22 take exactly 55, with four
    // characters of 22 making 88 of the 100 in width; at 23 they would need 57.5.
    EXPECT_EQ(layout.FontSize(), 22);

    layout.Set("一二", style, {100, 70});
    // Two characters are 80 wide, so right alignment starts them at 20, and the middle of 70 puts
    // a line of 50 at 10.
    EXPECT_EQ(layout.CaretAt(0), (Rect{{20, 10}, {0, 50}}));
    EXPECT_EQ(layout.CaretAt(6).min.x, 100);
    // The first character spans 20 to 60. The point at 45 is past its middle, so the caret goes
    // behind it, at byte 3. A point far outside goes to the nearest end.
    EXPECT_EQ(layout.OffsetAt({45, 30}), 3u);
    EXPECT_EQ(layout.OffsetAt({500, -30}), 6u);
}

TEST_F(Text, KnowsWhichCharactersItCanDraw) {
    // The line break and the variation selector count as drawable although they leave no mark. The
    // plus prints the code as a number, since char32_t cannot be streamed.
    for (const char32_t code : std::u32string_view(U"课A💰📦─★\n\uFE0F")) EXPECT_TRUE(HasGlyph(code)) << +code;
    EXPECT_FALSE(HasGlyph(0x10FFF0));
}

TEST_F(Text, TagsColourGlyphsOutlinesSurroundThemAndEmojiKeepTheirColours) {
    layout.Set("课<color=#00FF00>后</color>💰", {.size = 100}, ScreenSize);
    Draw([&](DrawList& list) { layout.Draw(list, {}, {}, {Color::Blue, Color::Red, 4}); });
    Shoot();
    // In turn: the paint's blue, the green that the tag puts in its place, the red outline, and
    // the yellow tones of the emoji, which none of the three pure colours can pass for.
    EXPECT_GT(Count([](Pixel pixel) { return pixel == Pixel{0, 0, 255, 255}; }), 1000);
    EXPECT_GT(Count([](Pixel pixel) { return pixel == Pixel{0, 255, 0, 255}; }), 1000);
    EXPECT_GT(Count([](Pixel pixel) { return pixel == Pixel{255, 0, 0, 255}; }), 2000);
    EXPECT_GT(Count([](Pixel pixel) { return pixel.r > 200 && pixel.g > 150; }), 2000);
    EXPECT_EQ(GetRenderStatistics().drawCalls, 1);
}

TEST_F(Text, GlyphsAreAsSharpUnderAnyScaleAsAtTheirOwnSize) {
    float scale = 1;
    // The callback holds scale by reference, so the change further down reaches the later shots.
    // The fractional offset also checks that glyphs land on the same pixels both times.
    Draw([&](DrawList& list) { layout.Draw(list, Affine::From({100.3f, 100.6f}, 0, {scale, scale}), {}, {}); });
    Display::SetResolution(1280, 720, false);
    layout.Set("熄灯之后", {.size = 60}, {600, 120});
    Shoot();
    const Pixels plain = shot;

    scale = 30;
    // Size 2 at a scale of 30 covers the same 60 pixels as before, and the box of 20 by 4 the same
    // 600 by 120.
    layout.Set("熄灯之后", {.size = 2}, {20, 4});
    Shoot();
    // The comparison uses the shot taken after this wait, once the new scale has stood still for
    // half a second.
    RunFor(0.5f);
    Shoot();
    // Without this, two empty pictures would count as equal.
    EXPECT_GT(Count([](Pixel pixel) { return pixel.r == 255; }), 500);
    EXPECT_TRUE(shot.data == plain.data);
}

// A layout keeps the glyph images that it drew last; they must follow its text, its size and its outline.
TEST_F(Text, AReusedLayoutDrawsAsAFreshOneDoes) {
    TextPaint paint{Color::White, Color::Red, 0};
    // The callback stays registered, so the layout to draw is switched through this pointer before
    // each shot.
    const TextLayout* drawn = &layout;
    Draw([&](DrawList& list) { drawn->Draw(list, {}, {}, paint); });
    const auto shotOf = [&](const TextLayout& which) {
        drawn = &which;
        Shoot();
        return shot;
    };
    for (const auto& [text, size, outline] :
         {std::tuple{"课后", 100, 0}, {"后课", 100, 0}, {"后课", 100, 4}, {"后课", 90, 4}, {"课后", 100, 0}}) {
        paint.outlineWidth = outline;
        layout.Set(text, {.size = static_cast<float>(size)}, ScreenSize);
        TextLayout fresh;
        fresh.Set(text, {.size = static_cast<float>(size)}, ScreenSize);
        EXPECT_TRUE(shotOf(layout).data == shotOf(fresh).data) << text << " " << size << " " << outline;
    }
}

TEST_F(Text, AScaleAnimationReusesItsGlyphs) {
    layout.Set("课", {}, {100, 100});
    std::set<SharedSurface> images;
    DrawList list;
    // About fifty scales, one per frame. Drawing new images for each would give about as many
    // surfaces, whereas at most two are allowed.
    for (float scale = 1.01f; scale < 1.5f; scale += 0.01f) {
        list.Begin({}, 1);
        layout.Draw(list, Affine::From({}, 0, {scale, scale}), {}, {});
        images.insert(list.GetContents().shapes.at(0).surface);
        Step();
    }
    EXPECT_LE(images.size(), 2u);
}

}  // namespace
}  // namespace afterhours
