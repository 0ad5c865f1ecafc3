/*
 * Shows one page of statistics at a time and fills the labels bound to them. The buttons and the
 * lookup by name all end in GoToPage(int), which limits the index, switches the page roots and
 * updates the navigation. Turning a page rereads no values: RefreshCurrentPage does that, for the
 * bindings of every page at once. RefreshSlots is a separate pass over the slot components below
 * the screen.
 */
#include "game/run/StatPages.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IfPresent.h"
#include "game/progress/GameStatsTracker.h"
#include "game/run/GameEndStatSlot.h"

namespace afterhours {

void StatPages::PageEntry::Describe(Fields& fields) {
    fields("pageName", pageName)("pageRoot", pageRoot);
}

void StatPages::PageEntry::SetVisible(bool visible) const {
    if (!pageRoot) return;
    pageRoot->SetActive(visible);
    pageRoot->GetOrAdd<CanvasGroup>().SetShown(visible);
}

void StatPages::StatTextBinding::Describe(Fields& fields) {
    fields("displayName", displayName)("statId", statId)("targetText", targetText);
    fields("textFormat", textFormat)("hideIfZero", hideIfZero);
}

void StatPages::StatTextBinding::Refresh() const {
    const GameStatsTracker* tracker = GameStatsTracker::Instance;
    // Without a tracker nothing counts as zero, so the label stays active and is emptied instead
    // of hidden.
    const bool hidden = tracker && hideIfZero && tracker->GetNumericValue(statId) == 0;
    SetActive(targetText, !hidden);
    if (!hidden) SetText(targetText, tracker ? tracker->GetDisplayText(statId, textFormat) : "");
}

void StatPages::DescribePages(Fields& fields) {
    fields("pages", pages)("statTextBindings", statTextBindings)("prevButton", prevButton)("nextButton", nextButton);
    fields("pageIndicatorText", pageIndicatorText)("pageTitleText", pageTitleText);
    fields("currentPageIndex", currentPageIndex);
    fields.Action("GoPrevPage", [this] { GoPrevPage(); });
    fields.Action("GoNextPage", [this] { GoNextPage(); });
}

void StatPages::SetUpPages(Component& screen) {
    WhenClicked(prevButton, &screen, [this] { GoPrevPage(); });
    WhenClicked(nextButton, &screen, [this] { GoNextPage(); });
    GoToPage(currentPageIndex);
}

void StatPages::GoToPage(int index) {
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs low <=
    // high. With three pages, 5 becomes 2 and -1 becomes 0.
    currentPageIndex = std::clamp(index, 0, std::max(0, PageCount() - 1));
    for (int page = 0; page < PageCount(); ++page) pages[page].SetVisible(page == currentPageIndex);
    RefreshNavigation();
}

void StatPages::GoToPage(std::string_view pageName) {
    const auto page = std::ranges::find(pages, pageName, &PageEntry::pageName);
    // Of two pages with the same name the first wins, and an unknown name leaves the current page
    // as it is. A blank name is refused, or it would match a page left unnamed.
    if (!pageName.empty() && page != pages.end()) GoToPage(static_cast<int>(page - pages.begin()));
}

void StatPages::RefreshSlots(const Component& screen) {
    for (GameEndStatSlot* slot : screen.Owner().GetAllInChildren<GameEndStatSlot>(Inactive::Include)) slot->Refresh();
}

void StatPages::RefreshCurrentPage() {
    for (const StatTextBinding& binding : statTextBindings) binding.Refresh();
    RefreshNavigation();
}

void StatPages::RefreshNavigation() {
    const bool onAPage = currentPageIndex >= 0 && currentPageIndex < PageCount();
    SetInteractable(prevButton, currentPageIndex > 0);
    // With no pages this compares 0 < -1, so both buttons are off and the indicator reads "0 / 0".
    SetInteractable(nextButton, currentPageIndex < PageCount() - 1);
    SetText(pageIndicatorText, Format("{0} / {1}", onAPage ? currentPageIndex + 1 : 0, PageCount()));
    SetText(pageTitleText, onAPage ? pages[currentPageIndex].pageName : "");
}

}  // namespace afterhours
