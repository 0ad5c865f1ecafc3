#include "game/devtools/console/ConsolePages.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Toggle.h"

namespace afterhours {

void ConsolePages::Describe(Fields& fields) {
    fields("tabs", tabs)("pages", pages);
}

void ConsolePages::OnCreated() {
    size_t shown = 0;
    for (size_t index = 0; index < tabs.size(); ++index) {
        if (!tabs[index]) continue;
        if (tabs[index]->IsOn()) shown = index;
        tabs[index]->onChanged.Subscribe(this, [this, index](bool isOn) {
            if (isOn) ShowPage(index);
        });
    }
    ShowPage(shown);
}

// The group turns the other tabs off.
void ConsolePages::ShowPage(size_t index) {
    if (index < tabs.size() && tabs[index]) tabs[index]->SetOnWithoutNotify(true);
    for (size_t each = 0; each < pages.size(); ++each) SetActive(pages[each], each == index);
}

}  // namespace afterhours
