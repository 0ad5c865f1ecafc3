/*
 * Sends typed commands through the console's entry point over a running night and compares the
 * success flag and the start of the reply. The rows of a table run in order on the same bag and
 * students, so a later row builds on what an earlier one has done. The history of the console is
 * tested by itself, without a night.
 */
#include "engine/core/Strings.h"
#include "game/devtools/console/ConsoleHistory.h"
#include "game/devtools/console/EmbeddedGameConsole.h"
#include "game/devtools/console/EmbeddedGameConsoleUI.h"
#include "game/devtools/console/GameConsoleAPI.h"
#include "support/NightTest.h"

namespace afterhours {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ConsoleTest : public NightTest {
protected:
    struct Exchange {
        const char* command;
        const char* reply;
    };

    // Compares only the beginning, so a reply may say more than its row does; an empty reply in a
    // row would match anything.
    static void ExpectReplies(bool success, std::initializer_list<Exchange> exchanges) {
        for (const auto& [command, reply] : exchanges) {
            const CommandResult result = GameConsoleAPI::Execute(command);
            EXPECT_EQ(result.success, success) << command;
            EXPECT_THAT(result.message, StartsWith(reply)) << command;
        }
    }
};

TEST_F(ConsoleTest, ForgivesWhatAnInputMethodPutsIn) {
    Bag().ClearAll();
    // The amounts run on from row to row: 100 plus 2e1 is 120, and taking 500 takes just the 120
    // that are there. Affection stops at 100 when 50 is added to 80.
    ExpectReplies(true, {
                            {"　设置金钱　　100　", "金钱已设置为 100 元。"},
                            {"增加金钱：＋2e1", "已增加 20 元，当前金钱为 120 元。"},
                            {"减少金钱500", "已减少 120 元，当前金钱为 0 元。"},
                            {"“ 楚侯 ”设置好感度:80", "楚侯 好感度：0 → 80"},
                            {"'楚侯' 增加好感度 50", "楚侯 好感度：80 → 100"},
                            {"楚侯 减少好感度 2.5", "楚侯 好感度：100 → 97.5"},
                            {"移动WIFI 增加数量 +1", "移动WIFI 已增加 1，当前数量 1。"},
                            {"CHARACTER“楚侯”加入敲门队列", "楚侯 已强制加入"},
                            {"help", "全部指令格式已显示在右侧指令表中。"},
                        });
    EXPECT_EQ(Door().PendingCharacter(), &Student("楚侯"));
    EXPECT_EQ(GameConsoleAPI::Execute("　 ").message, "");
}

TEST_F(ConsoleTest, WhatDoesNotParseChangesNothing) {
    // 21,000,000 yuan are 2,100,000,000 cents, close to the largest 32-bit int of 2,147,483,647.
    // The 500,000 yuan added in a command below would go past it, so that command has to be
    // refused.
    Bag().SetMoney(21'000'000);
    const int cents = Bag().MoneyInCents();
    const int stacks = Bag().ItemCount();
    // Upper case is no help command here, although CHARACTER is accepted in capitals.
    for (const std::string command :
         {"HELP", "设置金钱abc", "设置金钱 1,000", "设置金钱 1,5", "设置金钱 1e30", "设置金钱 nan", "增加金钱 inf",
          "增加金钱 500000", "矿泉水 增加数量 2.5", "增加好感度 5", "进房", "“” 进房", "楚侯 加入敲门队列"}) {
        EXPECT_EQ(GameConsoleAPI::Execute(command).message, "无法识别指令：" + command + "\n请查看右侧指令表。");
    }
    EXPECT_EQ(Bag().MoneyInCents(), cents);
    EXPECT_EQ(Bag().ItemCount(), stacks);
}

TEST_F(ConsoleTest, RefusalsSayWhy) {
    Bag().ClearAll();
    // The state that the refusals rest on: two bottles, one student dead and one on a mission.
    // Taking three of two bottles is refused, unlike money, which stops at 0.
    Play(R"(console "矿泉水 增加数量 2")");
    Student("咕噜").MarkDead();
    Student("岚舟").SetMissionState(StudentMissionState::OnMission);
    ExpectReplies(false, {
                             {"设置金钱 -1", "金钱不能设置为负数。"},
                             {"增加金钱 0", "增加金钱的数值必须大于 0。"},
                             {"减少金钱 -3", "减少金钱的数值必须大于 0。"},
                             {"“楚侯” 增加好感度 -5", "好感度数值不能为负数。"},
                             {"校长 进房", "找不到同学：校长"},
                             {"矿泉水 增加数量 0", "增加数量必须大于 0。"},
                             {"火箭 增加数量 1", "找不到物品预制件：火箭"},
                             {"雪饼 减少数量 1", "背包中没有物品：雪饼"},
                             {"矿泉水 减少数量 3", "矿泉水 数量不足。当前数量 2，需要减少 3。"},
                             {"铁罐 进房", "铁罐 已经在房间内。"},
                             {"咕噜 进房", "咕噜 已死亡，不能进房。"},
                             {"岚舟 进房", "岚舟 正在打野，不能直接进房。"},
                             {"楚侯 离房", "楚侯 当前不在房间内。"},
                             {"Character 加入敲门队列", "没有填写同学名称。"},
                             {"Character 铁罐 加入敲门队列", "铁罐 已经在房间内，不能加入敲门队列。"},
                             {"Character 咕噜 加入敲门队列", "咕噜 已死亡，不能加入敲门队列。"},
                             {"Character 岚舟 加入敲门队列", "岚舟 正在打野，不能加入敲门队列。"},
                         });
}

TEST_F(ConsoleTest, CountsOnlyTheItemsThatFitted) {
    player.Allow("背包已满");
    Bag().ClearAll();
    // The numbers show the limits: 250 bottles fill three slots, 27 computers take one slot each
    // and use up the rest of 30, and then only the three stacks of bottles have room, up to 3
    // times 99 = 297. A part that fits still counts as success; nothing at all is a failure.
    ExpectReplies(true, {{"矿泉水 增加数量 250", "矿泉水 已增加 250，当前数量 250。"}});
    EXPECT_EQ(Bag().ItemCount(), 3);
    ExpectReplies(true, {
                            {"电脑 增加数量 40", "电脑 请求增加 40，实际增加 27，当前数量 27。"},
                            {"矿泉水 增加数量 60", "矿泉水 请求增加 60，实际增加 47，当前数量 297。"},
                        });
    ExpectReplies(false, {{"雪饼 增加数量 1", "未能添加物品 雪饼，背包可能已满。"}});
}

TEST_F(ConsoleTest, AsShippedNoNicknameRevealsTheButtonButCodeCanOpenIt) {
    EmbeddedGameConsoleUI::Instance->RefreshConsoleButton("");
    Play("see not @OpenConsole");
    EXPECT_TRUE(GameConsoleAPI::Toggle());
    Play("see @History");
    EXPECT_TRUE(GameConsoleAPI::Toggle());
    Play("see not @History");

    // Destroyed at once, so the calls that follow already find no console and must answer with a
    // failure.
    DestroyNow(EmbeddedGameConsole::Instance);
    player.Allow("[GameConsoleAPI] 找不到 EmbeddedGameConsole。");
    EXPECT_FALSE(GameConsoleAPI::Show());
    ExpectReplies(false, {{"帮助", "找不到 EmbeddedGameConsole。"}});
}

TEST(ConsoleHistoryTest, DropsTheOldestButKeepsTwentyLines) {
    ConsoleHistory history;
    // The limit of 5 passed here is raised to 20, so of 25 entries those from 6 on remain. Angle
    // brackets in the text are turned into full-width ones, which keeps them apart from the colour
    // tags around it.
    for (int line = 1; line <= 25; ++line) history.Write(ConsoleHistory::Kind::Error, Format("<{0}>\n…", line), 5);
    EXPECT_THAT(history.Text(), StartsWith("<color=#FF8787>＜6＞\n…</color>\n"));
    EXPECT_THAT(history.Text(), HasSubstr("＜25＞"));
}

}  // namespace
}  // namespace afterhours
