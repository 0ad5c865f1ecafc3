/*
 * Turns one statistic of a run into a number and into a line of text. StatOf is the single table
 * behind both: it pairs a default format with the value taken from the record, so a number and its
 * wording can't drift apart. GetDisplayText may swap in a caller's format, and it replaces the
 * number with a name for the ending.
 */
#include <variant>

#include "engine/core/Strings.h"
#include "engine/core/TryFormat.h"
#include "game/progress/GameStatsTracker.h"

// How the statistics of GameStatsTracker read on a screen.
namespace afterhours {
namespace {

// The format views a string literal from StatOf, so a Stat may outlive the record it was made
// from.
struct Stat {
    std::string_view format;
    std::variant<int, float> value;
};

Stat StatOf(const GameEndStatsData& run, GameEndStatId id) {
    switch (id) {
        using enum GameEndStatId;
        // As a number the ending only says whether there is one: None gives 0, another ending 1.
        // GameEndStatSlot relies on this to hide an ending that isn't set.
        case SessionEndingType: return {"本次结局：{0}", run.endingType == GameSessionEndingType::None ? 0 : 1};
        case InstructorKnockCount: return {"教官敲门 {0} 次", run.instructorKnockCount};
        case InstructorCaughtStudentCount: return {"教官共搜走 {0} 人", run.instructorCaughtStudentCount};
        case SweeperKnockCount: return {"灰锚敲门 {0} 次", run.sweeperKnockCount};
        case OtherKnockCount: return {"其他敲门事件 {0} 次", run.otherKnockCount};
        case FieldMissionSentCount: return {"共派遣打野 {0} 次", run.fieldMissionSentCount};
        case FieldMissionSuccessReturnCount: return {"打野成功返回 {0} 次", run.fieldMissionSuccessReturnCount};
        case UniqueStudentsEnteredRoomCount: return {"进入过房间的同学 {0} 位", run.uniqueStudentsEnteredRoomCount};
        case StudentsRemainingAtEnd: return {"结束时剩余同学 {0} 位", run.studentsRemainingAtEnd};
        case TotalItemsObtained: return {"共获得物品 {0} 个", run.totalItemsObtained};
        case TotalHungerRecoveredByItems: return {"物品累计恢复饱食 {0:0.#}", run.totalHungerRecoveredByItems};
        case TotalThirstRecoveredByItems: return {"物品累计恢复口渴 {0:0.#}", run.totalThirstRecoveredByItems};
        case TotalMoneyObtained: return {"本局累计获得金钱 {0:0.#}", run.totalMoneyObtained};
    }
    // Reached by an id that matches no case, such as a number cast to the enum. It reads "0" and
    // counts as zero.
    return {"{0}", 0};
}

}  // namespace

float GameStatsTracker::GetNumericValue(GameEndStatId id) const {
    return std::visit([](auto value) { return static_cast<float>(value); }, StatOf(data, id).value);
}

std::string GameStatsTracker::GetDefaultFormat(GameEndStatId id) {
    // An empty record will do, for the format depends on the id alone.
    return std::string(StatOf({}, id).format);
}

std::string GameStatsTracker::GetDisplayText(GameEndStatId id, std::string_view overrideFormat) const {
    const Stat stat = StatOf(data, id);
    const std::string_view format = IsBlank(overrideFormat) ? stat.format : overrideFormat;
    // Generic because the value may be an int, a float or the ending's name. If the format can't
    // be filled, the text falls back to the id and the value, so a bad override still shows the
    // figure.
    const auto fill = [&](const auto& value) {
        return TryFormat(format, {value}).value_or(Format("{0}: {1}", id, value));
    };
    // Must come before the visit, which would print the 0 or 1 from StatOf in place of the
    // ending's name.
    if (id == GameEndStatId::SessionEndingType) return fill(GetEndingTypeDisplayName(data.endingType));
    return std::visit(fill, stat.value);
}

std::string GameStatsTracker::GetEndingTypeDisplayName(GameSessionEndingType type) {
    switch (type) {
        using enum GameSessionEndingType;
        case TrueEnding: return "真结局";
        case FakeEnding: return "假结局";
        case Failed: return "失败";
        case DrellanEnding: return "岚舟结局";
        default: return "未记录";
    }
}

}  // namespace afterhours
