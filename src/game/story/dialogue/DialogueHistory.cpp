#include "game/story/dialogue/DialogueHistory.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace afterhours {

void DialogueHistory::Describe(Fields& fields) {
    fields("historyPanelRoot", historyPanelRoot)("historyScrollRect", historyScrollRect)("historyText", historyText);
}

void DialogueHistory::AddToHistory(std::string_view speakerName, std::string_view dialogue) {
    if (!speakerName.empty() && !dialogue.empty()) content += Format("{0}: {1}\n", speakerName, dialogue);
}

void DialogueHistory::ShowHistory() {
    SetActive(historyPanelRoot, true);
    isHistoryVisible = true;
    UpdateHistoryDisplay();
}

void DialogueHistory::HideHistory() {
    SetActive(historyPanelRoot, false);
    isHistoryVisible = false;
}

void DialogueHistory::UpdateHistoryDisplay() const {
    SetText(historyText, content);
    if (historyScrollRect) historyScrollRect->ScrollToBottom();
}

void DialogueHistory::ClearHistory() {
    content.clear();
    UpdateHistoryDisplay();
}

}  // namespace afterhours
