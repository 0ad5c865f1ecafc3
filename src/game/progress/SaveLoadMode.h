#pragma once

namespace afterhours {

enum class SaveLoadMode { Save, Load };

}  // namespace afterhours
