#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace afterhours {

class Label;
class ScrollView;

// Every line that has been revealed, and the panel that shows them.
class DialogueHistory {
public:
    // Lists its fields among its owner's.
    void Describe(Fields& fields);

    // Nothing if either is empty.
    void AddToHistory(std::string_view speakerName, std::string_view dialogue);
    void ShowHistory();
    void HideHistory();
    void UpdateHistoryDisplay() const;
    void ClearHistory();
    bool IsHistoryVisible() const { return isHistoryVisible; }
    const std::string& GetHistoryContent() const { return content; }
    void SetHistoryContent(std::string text) { content = std::move(text); }

private:
    Ref<SceneObject> historyPanelRoot;
    Ref<ScrollView> historyScrollRect;
    Ref<Label> historyText;
    std::string content;
    bool isHistoryVisible = false;
};

}  // namespace afterhours
