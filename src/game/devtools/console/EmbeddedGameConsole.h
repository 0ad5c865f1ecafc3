#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/devtools/console/CommandResult.h"
#include "game/devtools/console/ConsoleHistory.h"

namespace afterhours {

class Button;
class CommandLine;
class ItemBase;
class Label;
class ScrollView;
class TextField;

// The developer console: a panel with a history, the list of command forms and a line to type in. Commands also run
// while the panel is hidden, so this component lives outside it.
class EmbeddedGameConsole final : public Component, public Singleton<EmbeddedGameConsole> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void Show();
    void Hide() { SetActive(consoleRoot, false); }
    void Toggle() { IsVisible() ? Hide() : Show(); }
    bool IsVisible() const { return consoleRoot && consoleRoot->IsActiveSelf(); }

    // Runs one command and writes it and its reply into the history. A blank one has an empty reply.
    CommandResult ExecuteCommand(std::string_view typed);
    // The same for the input line, which is emptied and keeps the focus.
    void SubmitCommand(std::string_view typed);
    void SubmitCurrentInput();

private:
    void BindWidgets();
    CommandResult ParseAndExecute(const CommandLine& line);
    void Write(ConsoleHistory::Kind kind, std::string_view text);
    void ShowHistory();
    void ShowCommandList();
    Routine FocusInputNextFrame();

    Ref<SceneObject> consoleRoot;
    Ref<ScrollView> historyScrollRect;
    Ref<Label> historyText;
    Ref<ScrollView> commandListScrollRect;
    Ref<Label> commandListText;
    Ref<TextField> commandInput;
    Ref<Button> closeButton;
    bool showOnStart = false;
    bool enableToggleKey = true;  // Level data may set it, but no key opens the console.
    int maxHistoryLines = 200;
    std::vector<TemplateOf<ItemBase>> itemPrefabs;  // Left empty, it is every kind of the ItemDatabase.

    ConsoleHistory history;
};

}  // namespace afterhours
