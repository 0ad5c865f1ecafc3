#pragma once

namespace afterhours {

// The three knock draws that the students in the room can make more or less likely.
enum class WeightModTarget { Classmate, Instructor, Sweeper };

}  // namespace afterhours
