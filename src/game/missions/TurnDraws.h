#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "game/settings/Reach.h"

namespace afterhours {

// One turn's draw, as it is saved.
struct TurnIdCacheData {
    void Describe(Fields& fields) { fields("turn", turn, Reach::Turn)("ids", ids, Reach::Names.Once(), Reach::Key); }

    int turn = 0;
    std::vector<std::string> ids;
};

// Draws a few of the phone's entries for each turn and remembers them, so that neither looking again nor loading a
// save rolls new ones. `IdOf` names an entry in the save.
template <class Entry, std::string (Entry::*IdOf)() const>
class TurnDraws {
public:
    using Entries = std::vector<Entry>;

    const Entries& For(int turn, const Entries& entries, int count, auto isEligible) {
        const auto [drawn, isNew] = byTurn.try_emplace(turn);
        if (!isNew) return drawn->second;
        Entries pool = entries;
        std::erase_if(pool, [&](const Entry& entry) { return !entry.IsDueOn(turn) || !isEligible(entry); });
        for (int left = std::max(1, count); left > 0 && !pool.empty(); --left) {
            const Entry* picked = Random::PickWeighted(pool, &Entry::Weight);
            drawn->second.push_back(*picked);
            pool.erase(pool.begin() + (picked - pool.data()));
        }
        return drawn->second;
    }

    void Clear() { byTurn.clear(); }

    std::vector<TurnIdCacheData> Capture() const {
        std::vector<TurnIdCacheData> records;
        for (const auto& [turn, drawn] : byTurn) {
            records.push_back({turn, {}});
            for (const Entry& entry : drawn) records.back().ids.push_back((entry.*IdOf)());
        }
        return records;
    }

    // An id that names none of the entries is dropped.
    void Restore(const std::vector<TurnIdCacheData>& records, const Entries& entries) {
        Clear();
        for (const TurnIdCacheData& record : records) {
            Entries& drawn = byTurn[record.turn] = {};
            for (const std::string& id : record.ids) {
                const auto found = std::ranges::find(entries, id, IdOf);
                if (!id.empty() && found != entries.end()) drawn.push_back(*found);
            }
        }
    }

private:
    std::map<int, Entries> byTurn;
};

}  // namespace afterhours
