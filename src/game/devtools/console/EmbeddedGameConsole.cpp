/*
 * Runs typed commands and shows each one with its reply in a scrolling history. Input from the
 * text field goes through SubmitCommand, which empties the field, calls ExecuteCommand and asks
 * for the focus again; other code may call ExecuteCommand directly. ParseAndExecute offers the
 * line to the money, affection, item and room commands in turn, and the first to give a result
 * ends the search. Setup depends on claiming the instance: without it OnCreated binds no widgets.
 */
#include "game/devtools/console/EmbeddedGameConsole.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/devtools/console/CommandLine.h"
#include "game/devtools/console/InventoryCommands.h"
#include "game/devtools/console/StudentCommands.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"

namespace afterhours {
namespace {

using Kind = ConsoleHistory::Kind;

// Display text only: the code that matches commands has keywords of its own, so a changed command
// form must be changed in both places. A line break after the opening bracket would show as an
// empty first line.
constexpr const char* CommandList = R"(<b>指令格式</b>
──────────────
<color=#80CFFF>金钱</color>
设置金钱 100
增加金钱 50
减少金钱 20

<color=#80CFFF>同学好感度</color>
楚侯 增加好感度 10
楚侯 减少好感度 5
楚侯 设置好感度 80

<color=#80CFFF>物品数量</color>
矿泉水 增加数量 3
矿泉水 减少数量 2

<color=#80CFFF>房间</color>
楚侯 进房
楚侯 离房

<color=#80CFFF>敲门队列</color>
Character 楚侯 加入敲门队列

<color=#80CFFF>控制台</color>
帮助
清屏

<color=#AAAAAA>角色或物品名称包含空格时，可以使用中文或英文引号包裹名称。</color>)";

}  // namespace

void EmbeddedGameConsole::Describe(Fields& fields) {
    fields("consoleRoot", consoleRoot)("historyScrollRect", historyScrollRect)("historyText", historyText);
    fields("commandListScrollRect", commandListScrollRect)("commandListText", commandListText);
    fields("commandInput", commandInput)("closeButton", closeButton)("showOnStart", showOnStart);
    fields("enableToggleKey", enableToggleKey)("maxHistoryLines", maxHistoryLines)("itemPrefabs", itemPrefabs);
    fields.Action("SubmitCurrentInput", [this] { SubmitCurrentInput(); });
}

void EmbeddedGameConsole::OnCreated() {
    if (!ClaimInstance()) return;
    // A list filled in beforehand wins over the database. If there is no database either, the list
    // stays empty and only kinds already in the bag can be added.
    if (const ItemDatabase* database = ItemDatabase::Instance(); database && itemPrefabs.empty())
        itemPrefabs = database->ItemPrefabs();
    BindWidgets();
    ShowCommandList();
    SetActive(consoleRoot, showOnStart);
}

void EmbeddedGameConsole::BindWidgets() {
    WhenClicked(closeButton, this, &EmbeddedGameConsole::Hide);
    if (!commandInput) return Log::Warning("[GameConsole] commandInput 未配置，无法通过 Enter 执行指令。");
    // Enter is ignored while the panel is hidden, although ExecuteCommand itself runs either way.
    commandInput->onSubmit.Subscribe(this, [this](const std::string& typed) {
        if (IsVisible()) SubmitCommand(typed);
    });
}

void EmbeddedGameConsole::OnFirstFrame() {
    if (history.IsEmpty()) Write(Kind::System, "控制台已就绪。按 Enter 执行指令。");
}

void EmbeddedGameConsole::Show() {
    if (!consoleRoot) return Log::Warning("[GameConsole] consoleRoot 未配置。");
    consoleRoot->SetActive(true);
    ShowCommandList();
    StartRoutine(FocusInputNextFrame());
}

void EmbeddedGameConsole::SubmitCommand(std::string_view typed) {
    if (commandInput) commandInput->SetTextWithoutNotify("");
    ExecuteCommand(typed);
    StartRoutine(FocusInputNextFrame());
}

void EmbeddedGameConsole::SubmitCurrentInput() {
    // A copy, for the field is emptied first.
    if (commandInput) SubmitCommand(std::string(commandInput->Text()));
}

// The tap or key that led here would take the focus away again within this frame.
Routine EmbeddedGameConsole::FocusInputNextFrame() {
    co_await NextFrame();
    if (commandInput && IsVisible()) commandInput->Focus();
}

CommandResult EmbeddedGameConsole::ExecuteCommand(std::string_view typed) {
    const CommandLine line(typed);
    if (line.Text().empty()) return {};
    if (line.Text() == "清屏") {
        // This returns before anything is written, so the history ends up empty and the reply
        // reaches only the caller.
        history.Clear();
        ShowHistory();
        return CommandResult::Ok("历史记录已清空");
    }
    // Written before the command runs, so that the line stands above its reply even if running it
    // throws.
    Write(Kind::Command, line.Text());
    CommandResult result;
    try {
        result = ParseAndExecute(line);
    } catch (const std::exception& error) {
        result = CommandResult::Fail(Format("执行指令时发生异常：{0}", error.what()));
        Log::Error("[GameConsole] {0}", result.message);
    }
    Write(result.success ? Kind::Success : Kind::Error, result.message);
    return result;
}

CommandResult EmbeddedGameConsole::ParseAndExecute(const CommandLine& line) {
    const std::string& text = line.Text();
    if (text == "帮助" || text == "指令" || text == "help") {
        ShowCommandList();
        return CommandResult::Ok("全部指令格式已显示在右侧指令表中。");
    }
    // An empty optional passes the line on, whereas a failed result counts as an answer. 增加金钱 0
    // thus ends here with the money command's own error instead of being called unknown.
    if (const auto result = TryMoneyCommand(line)) return *result;
    if (const auto result = TryAffectionCommand(line)) return *result;
    if (const auto result = TryItemCommand(line, itemPrefabs)) return *result;
    if (const auto result = TryRoomCommand(line)) return *result;
    return CommandResult::Fail("无法识别指令：" + text + "\n请查看右侧指令表。");
}

void EmbeddedGameConsole::Write(Kind kind, std::string_view text) {
    history.Write(kind, text, maxHistoryLines);
    ShowHistory();
}

void EmbeddedGameConsole::ShowHistory() {
    SetText(historyText, history.Text());
    if (historyScrollRect) historyScrollRect->ScrollToBottom();
}

void EmbeddedGameConsole::ShowCommandList() {
    SetText(commandListText, CommandList);
    if (commandListScrollRect) commandListScrollRect->ScrollToTop();
}

}  // namespace afterhours
