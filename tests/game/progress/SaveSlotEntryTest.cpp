/*
 * Builds one row of the save list from a small scene, sets it up with hand-made slot data and
 * checks what it shows and allows. Texts, tappability and colour are read from the named objects
 * of the scene. Presses are raised on the buttons directly, and the callbacks note the slot they
 * are given in two lists that the test then compares.
 */
#include "engine/scene/Classes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/progress/SaveSlotEntry.h"
#include "support/EngineTest.h"

namespace afterhours {
namespace {

// A row with its own delete button, in a list that keeps slot 0 for the auto-save.
class SaveSlotEntryTest : public EngineTest {
protected:
    // The classes are registered before the scene loads, because the scene names SaveSlotEntry
    // among its components.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterProgressClasses(Service<Classes>());
        LoadScene(R"(
- name: Row
  components:
    Image: {}
    SaveSlotEntry: {slotIndexText: "@Slot", summaryText: "@Summary", mainButton: "@Main", deleteButton: "@Delete",
                    backgroundImage: "@"}
  children:
    - {name: Slot, components: {Label: {}}}
    - {name: Summary, components: {Label: {}}}
    - {name: Main, components: {Image: {}, Button: {}}}
    - {name: Delete, components: {Image: {}, Button: {}}})");
    }

    void Show(const SaveSlotDisplayData& data, SaveLoadMode mode) {
        Named<SaveSlotEntry>("Row").Initialize(
            data, mode, [this](int slot) { mains.push_back(slot); }, [this](int slot) { deletes.push_back(slot); });
    }

    std::vector<int> mains, deletes;
};

TEST_F(SaveSlotEntryTest, TheAutoSaveSlotCanBeLoadedButNeitherSavedIntoNorDeleted) {
    struct Case {
        int slot;
        bool hasSave;
        SaveLoadMode mode;
        const char* label;
        bool mainTappable, deleteShown;
        float backgroundGreen;
    };
    // Green tells the three looks apart: 0.18 for the auto-save, 0.12 for an empty slot, 0.16 for
    // a filled one. The delete button needs both a save and a slot other than 0.
    for (const Case& each : {
             Case{0, true, SaveLoadMode::Load, "自动", true, false, 0.18f},
             Case{0, true, SaveLoadMode::Save, "自动", false, false, 0.18f},
             Case{3, false, SaveLoadMode::Load, "#3", false, false, 0.12f},
             Case{3, false, SaveLoadMode::Save, "#3", true, false, 0.12f},
             Case{3, true, SaveLoadMode::Save, "#3", true, true, 0.16f},
         }) {
        // Packs the case into one number for a failure's trace; an odd number means that the slot
        // has a save.
        SCOPED_TRACE(each.slot * 10 + static_cast<int>(each.mode) * 2 + each.hasSave);
        Show({.slotIndex = each.slot, .hasSave = each.hasSave, .saveTime = "今天 21:05"}, each.mode);
        EXPECT_EQ(Named<Label>("Slot").text, each.label);
        EXPECT_EQ(Named<Button>("Main").interactable, each.mainTappable);
        EXPECT_EQ(Named("Delete").IsActiveSelf(), each.deleteShown);
        EXPECT_FLOAT_EQ(Named<Image>("Row").color.g, each.backgroundGreen);
    }
}

TEST_F(SaveSlotEntryTest, ItsButtonsNameTheirSlotAndASecondSetUpReplacesTheFirst) {
    const SaveSlotDisplayData night{.slotIndex = 5,
                                    .hasSave = true,
                                    .saveTime = "昨天 23:40",
                                    .contextName = "夜间",
                                    .modeName = "正常",
                                    .nightTurn = 4};
    // Were the callbacks added instead of replaced, one press after the second set-up would note
    // two slots.
    Show({.slotIndex = 2, .hasSave = true}, SaveLoadMode::Load);
    Show(night, SaveLoadMode::Load);
    EXPECT_EQ(Named<Label>("Summary").text, "昨天 23:40\n夜间 | 正常 | 回合 4");
    Named<Button>("Main").onClick.Raise();
    Named<Button>("Delete").onClick.Raise();
    EXPECT_EQ(mains, std::vector{5});
    EXPECT_EQ(deletes, std::vector{5});

    Show({.slotIndex = 7}, SaveLoadMode::Save);
    EXPECT_EQ(Named<Label>("Summary").text, "— 空 —");
    // A turn of -1 leaves the turn out, and the empty mode name still keeps its separator, so the
    // line ends in one.
    const SaveSlotDisplayData search{.hasSave = true, .saveTime = "今天 08:00", .contextName = "搜索", .nightTurn = -1};
    EXPECT_EQ(search.GetSummaryLine(), "今天 08:00\n搜索 | ");
}

}  // namespace
}  // namespace afterhours
