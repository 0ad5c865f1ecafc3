/*
 * Puts story script text through two parsers and the script checker and compares what comes out.
 * One helper flattens parsed records into a single string, so a table of inputs can be matched
 * against plain text; the other plants text under an asset name and reads it back as a script with
 * its list of problems. The tests move from the stories on disk, through the differences between
 * the two syntaxes and the place and wording of each fault, to randomly damaged text in which no
 * line may go missing.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/story/StoryTest.h"
#include "game/story/scripts/DialogueTextParserUtil.h"
#include "game/story/scripts/NewDialogueTextParserUtil.h"
#include "game/story/scripts/NodeComponentGeneratorUtil.h"
#include "game/story/scripts/ScriptedGraph.h"

namespace afterhours {
namespace {

using StoryScriptTest = GameTest;
using testing::HasSubstr;
using testing::IsEmpty;

// Every field that is set, in one line.
std::string Summary(const std::vector<ParsedDialogueData>& records) {
    std::vector<std::string> parts;
    for (const ParsedDialogueData& line : records) {
        // The order here is the order in the expected strings below. Lists are joined with "+" so
        // that they stay a single part among the "|" separators.
        parts.insert(parts.end(), {Format("{0}", line.nodeType), line.nodeId, line.speaker, line.spriteKeyword,
                                   line.gamePrefabName, line.animationDataName, line.audioClipName,
                                   Join(line.achievementIds, "+"), line.content, Join(line.Targets(), "+")});
        // The parser folds the operator into the expected value, so "f != true" is shown as
        // "f=False".
        if (const auto& test = line.conditionData)
            parts.push_back(Format("{0}={1}", test->variableName, test->expectedValue));
        for (const ChoiceOptionData& option : line.choices) {
            parts.push_back(option.text);
            if (option.HasCondition())
                parts.push_back(Format("if {0}={1}", option.conditionVariableName, option.conditionValue));
            if (option.HasVariableToSet())
                parts.push_back(Format("set {0}={1}", option.variableName, option.variableValue));
            for (const AffectionOp& change : option.affectionOps)
                parts.push_back(Format("{0} {1}", change.studentName, change.delta));
        }
    }
    // Unset fields drop out, so a plain line reads "Dialogue|a|我|好" without a run of separators.
    // Only parts that are wholly empty go: an empty target inside a joined list still shows, as in
    // "b++c".
    std::erase(parts, "");
    return Join(parts, "|");
}

StoryScript Check(const std::string& text, ScriptSyntax syntax) {
    // The path has to match the name "test" given to Read below, which finds the text under
    // stories/ with the .txt ending.
    Service<AssetLibrary>().Override("stories/test.txt", text);
    // Only "我" counts as having a picture, so a line by another speaker, or one with a sprite
    // keyword, is reported for its picture.
    return StoryScript::Read("test", syntax, [](const std::string& key) { return key == "我"; });
}

// Goes over the stories in two passes: first those that a graph template plays, read the way that
// graph asks for, then the files left over, which must belong to the novel.
TEST_F(StoryScriptTest, EveryShippedScriptIsSound) {
    std::set<std::string> played;
    for (const std::string& name : Service<AssetLibrary>().TemplateNames()) {
        const auto* graph = Assets::FindTemplate(name)->Get<NodeGraphComponent>();
        if (!graph || graph->script.empty()) continue;
        // Joining the problems and comparing with an empty string makes a failure print each of
        // them, not just their number.
        EXPECT_EQ(Join(ReadScriptOf(*graph).problems, "\n"), "");
        played.insert(graph->script);
    }
    // Guards against an empty pass: if the loop found no graph with a script, it would check
    // nothing and still succeed.
    EXPECT_TRUE(played.contains("hotel-arrival"));
    for (const std::string& name : Assets::List("stories", ".txt")) {
        if (played.contains(name)) continue;
        ASSERT_TRUE(name.starts_with("novel/")) << "no graph plays " << name;
        // The novel's pictures are listed with its chapters, and checked there.
        EXPECT_EQ(Join(StoryScript::Read(name, ScriptSyntax::Novel, [](auto&) { return true; }).problems, "\n"), "");
    }
}

// Each text goes through both parsers. The rows that differ mark the borders between the syntaxes:
// the novel parser takes an option without a dash and ignores "affect", while the other one knows
// #SCENE# and #GRAPH# but not #GAME# or #END#. An option is cut at its last arrow, so "去 A->B 线 ->
// c" keeps "去 A->B 线" as its text.
TEST_F(StoryScriptTest, EachSyntaxReadsItsOwnLines) {
    // Null means that both parsers agree. It is not the same as "", which expects that no record
    // is read.
    constexpr const char* Same = nullptr;
    const struct {
        const char *text, *novel, *run;
    } cases[] = {
        {"[甲1] 楚侯 <哭>：呜呜 -> b , c\r\n", "Dialogue|甲1|楚侯|哭|呜呜|b+c", Same},
        {"\xEF\xBB\xBF[a] 我：好\n[b] 我：行", "Dialogue|a|我|好|Dialogue|b|我|行", Same},
        {"[a] 我: 好 -> b,,c", "Dialogue|a|我|好|b+c", "Dialogue|a|我|好|b++c"},
        {"[a]我：没有空格\n[b] 我 <>：空括号\n- 孤儿 -> a\n[c] #anim#：小写", "", Same},
        {"[a] #IF# f != true -> y | n", "Condition|a|y+n|f=False", Same},
        {"[a] #if# f == TRUE -> y|n", "Condition|a|y+n|f=True", ""},
        {"[a] #ANIM#<震>：抖 -> b\n[b] #AUDIO#：停", "Animation|a|动画|震|抖|b|Audio|b|音效|停", Same},
        {"[a] #ACHIEVEMENT#[achievement:x, y]：得 -> b", "Achievement|a|成就解锁|x+y|得|b", Same},
        {"[a] #GAME#<羽毛球>：打 -> b\n[b] #END#：完 -> c", "Game|a|游戏|羽毛球|打|b|GameEnd|b|游戏结束|完 -> c", ""},
        {"[a] #SCENE#<夜>：去\n[b] #GRAPH#<二>：换", "", "Scene|a|场景|夜|去|Graph|b|切换章节|二|换"},
        {"[a] #CHOICE#：问\n- 去 A->B 线 -> c\n没有横线 -> d", "Choice|a|问|c+d|去 A->B 线|没有横线",
         "Choice|a|问|c|去 A->B 线"},
        {"[a] #CHOICE#：问\n— 好 -> b [IF:f!=true, ?, set:g=false]", "Choice|a|问|b|好|if f=False|set g=False", Same},
        {"[a] #CHOICE#：问\n- 好 -> b [affect:楚侯+=5,affect:墨枝 -= 2.5]", "Choice|a|问|b|好",
         "Choice|a|问|b|好|楚侯 5|墨枝 -2.5"},
    };
    for (const auto& [text, novel, run] : cases) {
        EXPECT_EQ(Summary(DialogueTextParserUtil().ParseText(text)), novel) << text;
        // Tests the pointer and not the text, so a row with "" still demands an empty result from
        // this parser.
        EXPECT_EQ(Summary(NewDialogueTextParserUtil().ParseText(text)), run ? run : novel) << text;
    }
}

TEST_F(StoryScriptTest, TheCheckNamesTheFileAndLineOfEachFault) {
    const std::string opening = "\xEF\xBB\xBF// A comment.\n\n[start] 我：开场 -> a\n";
    // The opening with a sound line after it raises nothing, so the problems found below come from
    // the text of each case.
    EXPECT_THAT(Check(opening + "[a] 我：完", ScriptSyntax::Run).problems, IsEmpty());
    const std::pair<const char*, const char*> cases[] = {
        {"a 我：没有括号", "4: 未能解析的行"},
        {"[a] #CHOICE#：问\n- 好 -> start [sett:f=true]", "5: 未识别的修饰符"},
        {"[a] 我：一\n[a] 我：二", "5: the id 'a' is already taken"},
        {"[a] 我：一 -> z", "4: there is no line 'z'"},
        {"[a] #CHOICE#：问\n- 好 -> z", "5: there is no line 'z'"},
        {"[a] #IF# looked_back == true -> z | start", "4: there is no line 'z'"},
        {"[a] #IF# looked_back == true -> start | start", "4: both branches are the same"},
        {"[a] #IF# nope == true -> start | b\n[b] 我：完", "4: there is no flag 'nope'"},
        {"[a] #CHOICE#：问\n- 好 -> start [set:nope=true]", "5: there is no flag 'nope'"},
        {"[a] 我 <哭>：一", "4: there is no picture '哭'"},
        {"[a] 楚侯：一", "4: there is no picture '楚侯'"},
        {"[a] #ANIM#<爆炸>：轰", "4: there is no effect '爆炸'"},
        {"[a] #AUDIO#<sounds/nope>：嘘", "4: there is no sound"},
        {"[a] 我：一\n[b] 我：二", "5: nothing leads to this line"},
        {"[a] #CHOICE#：问", "4: a choice needs an option"},
        {"[a] #AUDIO#<sounds/pop>：啵 -> b\n[b] #IF# looked_back == true -> a | start", "5: this loop"},
        {"[a] #SCENE#<夜>：去", "4: #SCENE# and #GRAPH#"},
        {"[a] #GRAPH#<二>：去", "4: #SCENE# and #GRAPH#"},
        {"[a] 我 [achievement:x]：一", "4: a spoken line unlocks no achievement"},
        {"[a] 我：一 -> start, b\n[b] 我：二", "4: only the first next id"},
        {"[a] 我： -> start", "4: an arrow needs"},
        {"[a] 我：一 ->", "4: an arrow needs"},
    };
    for (const auto& [text, problem] : cases) {
        // A case may raise further problems as a side effect, so the expected one only has to be
        // among them. The path and line number in front are part of the match.
        EXPECT_THAT(Join(Check(opening + text, ScriptSyntax::Run).problems, "\n"),
                    HasSubstr(std::string("assets/stories/test.txt:") + problem));
    }
}

// Damages a real script at random and then balances the books: lines read plus lines reported must
// equal the lines that hold text. A line that is dropped silently, or counted twice, upsets the
// sum.
TEST_F(StoryScriptTest, EveryLineOfAMangledScriptIsEitherReadOrReported) {
    // Besides pieces of the syntax there are a byte that UTF-8 does not allow, the first two bytes
    // of a three-byte character, text that looks like a Format placeholder, and a number too large
    // for a float. The null byte needs the length constructor, since a literal would end before
    // it.
    const std::vector<std::string> scraps = {"[",
                                             "]",
                                             "->",
                                             "：",
                                             "<",
                                             ">",
                                             "#",
                                             "|",
                                             ",",
                                             "\n",
                                             "- ",
                                             "\xFF",
                                             "\xE4\xB8",
                                             std::string(1, '\0'),
                                             "#CHOICE#",
                                             "{0}",
                                             "affect:我+=" + std::string(60, '9')};
    const std::string original = Assets::ReadFile("stories/hotel-arrival.txt");
    player.Allow("不支持的节点类型");
    // A fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    RandomGenerator random(7);
    for (int round = 0; round < 100; ++round) {
        std::string text = original;
        for (int edit = 0; edit < 40; ++edit) {
            // The upper bound is exclusive, as the index into scraps also relies on, so the
            // position lies inside the text. It counts bytes, not characters, and can therefore
            // split a Chinese character.
            const int at = random.Range(0, static_cast<int>(text.size()));
            const int cut = random.Range(0, 4);
            // With a cut of 0 this is a pure insertion. A cut that reaches past the end is
            // shortened by std::string::replace.
            text.replace(at, cut, scraps[random.Range(0, static_cast<int>(scraps.size()))]);
        }
        StoryScript script = Check(text, round % 2 ? ScriptSyntax::Run : ScriptSyntax::Novel);
        // Counts only the reports of unreadable lines. Other problems concern lines that were
        // read, and would count those twice.
        auto accounted =
            std::ranges::count_if(script.problems, [](auto& each) { return Contains(each, "未能解析的行"); });
        // A record stands for its own line and one more for each option under it: a choice with
        // two options accounts for 1 + 2 = 3 lines.
        for (const ParsedDialogueData& line : script.lines) accounted += 1 + std::ssize(line.choices);
        EXPECT_EQ(accounted,
                  std::ranges::count_if(Split(script.text, "\n"), [](auto& line) { return !IsBlank(line); }));
        // Nothing is compared here. Building nodes from whatever survived the damage only has to
        // finish without throwing.
        NodeComponentGeneratorUtil::GenerateNodesForGraph(
            SceneObject::CreateTemplate("Story").Add<NodeGraphComponent>(), script.lines);
    }
}

}  // namespace

}  // namespace afterhours
