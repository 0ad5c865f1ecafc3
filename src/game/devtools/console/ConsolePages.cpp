#include "game/devtools/console/ConsolePages.h"

#include "engine/core/Fields.h"
#include "engine/ui/IfPresent.h"
#include "engine/ui/Toggle.h"

namespace afterhours {

void ConsolePages::Describe(Fields& fields) {
    fields("tabs", tabs)("pages", pages);
}

void ConsolePages::OnCreated() {
    for (size_t index = 0; index < tabs.size(); ++index) {
        if (!tabs[index]) continue;
        if (tabs[index]->IsOn() && !(tabs[shown] && tabs[shown]->IsOn())) shown = index;
        // A click that turns the shown tab off turns it on again: one page is always shown.
        tabs[index]->onChanged.Subscribe(this, [this, index](bool isOn) {
            if (isOn || index == shown) ShowPage(index);
        });
    }
    ShowPage(shown);
}

void ConsolePages::ShowPage(size_t index) {
    shown = index;
    for (size_t each = 0; each < pages.size(); ++each) SetActive(pages[each], each == index);
    for (size_t each = 0; each < tabs.size(); ++each) {
        if (tabs[each]) tabs[each]->SetOnWithoutNotify(each == index);
    }
}

}  // namespace afterhours
