#pragma once

namespace afterhours {

// The numbers are stored in saves.
enum class GameSessionEndingType { None, TrueEnding, FakeEnding, Failed, DrellanEnding };

}  // namespace afterhours
