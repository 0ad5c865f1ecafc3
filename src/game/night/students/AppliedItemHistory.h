#pragma once

#include <vector>

namespace afterhours {

class Fields;

struct AppliedItemRecord {
    void Describe(Fields& fields);

    int assetId = 0;
    int applyCount = 0;
};

// How often each kind of item has been used on one student, in order of first use.
class AppliedItemHistory {
public:
    int CountOf(int assetId) const;
    void Record(int assetId) { RaiseTo(assetId, CountOf(assetId) + 1); }
    const std::vector<AppliedItemRecord>& Records() const { return records; }
    // A kind that is listed twice keeps its larger count; a save lists each once.
    void Restore(const std::vector<AppliedItemRecord>& saved);

private:
    void RaiseTo(int assetId, int count);

    std::vector<AppliedItemRecord> records;
};

}  // namespace afterhours
