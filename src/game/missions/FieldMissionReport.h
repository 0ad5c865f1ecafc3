#pragma once

#include <string>
#include <vector>

namespace afterhours {

// Item names, one entry for each unit.
using ItemNames = std::vector<std::string>;

void AddItemNameByQuantity(ItemNames& names, const std::string& itemName, int quantity);
// "雪饼 ×2、矿泉水", in the order of first mention.
std::string BuildItemSummary(const ItemNames& names);

// What the students brought back, or what they lost, in one turn. In any other turn it reads as empty.
class FieldMissionReport {
public:
    FieldMissionReport(std::string heading, std::string verb) : heading(std::move(heading)), verb(std::move(verb)) {}

    void Begin();
    void Record(const std::string& studentName, const ItemNames& items);

    std::string Hint() const;
    ItemNames Names() const;

private:
    bool IsCurrent() const;

    std::string heading;
    std::string verb;
    int turn = -1;
    std::vector<std::string> lines;
    ItemNames names;
};

}  // namespace afterhours
