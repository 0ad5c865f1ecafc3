#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/GameEndStatId.h"

namespace afterhours {

class Button;
class Label;

// Pages of the run's statistics that the player leafs through. A screen derives from it, and adds its fields to its
// own.
class StatPages {
public:
    struct PageEntry {
        void Describe(Fields& fields);
        void SetVisible(bool visible) const;

        std::string pageName;
        Ref<SceneObject> pageRoot;
    };

    struct StatTextBinding {
        void Describe(Fields& fields);
        void Refresh() const;

        std::string displayName;  // For the author only.
        GameEndStatId statId = GameEndStatId::SessionEndingType;
        Ref<Label> targetText;
        std::string textFormat;  // Blank: the statistic's own.
        bool hideIfZero = false;
    };

    int CurrentPageIndex() const { return currentPageIndex; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    Button* PrevButton() const { return prevButton; }
    Button* NextButton() const { return nextButton; }

    void GoPrevPage() { GoToPage(currentPageIndex - 1); }
    void GoNextPage() { GoToPage(currentPageIndex + 1); }
    // An index outside the pages goes to the nearest one.
    void GoToPage(int index);
    void GoToPage(std::string_view pageName);
    void RefreshCurrentPage();

protected:
    ~StatPages() = default;

    void DescribePages(Fields& fields);
    // Binds the two buttons for as long as the screen lives, and shows the authored page.
    void SetUpPages(Component& screen);
    // The single-statistic slots placed anywhere under the screen, hidden ones too, for they may have something to
    // show now.
    static void RefreshSlots(const Component& screen);

private:
    void RefreshNavigation();

    std::vector<PageEntry> pages;
    std::vector<StatTextBinding> statTextBindings;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Label> pageIndicatorText;
    Ref<Label> pageTitleText;
    int currentPageIndex = 0;
};

}  // namespace afterhours
