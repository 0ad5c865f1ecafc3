#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Files.h"

// Small values that outlast the game, in "preferences.json" of the data folder. A key holds one value; asked for as
// another type, it gives the fallback.
namespace afterhours::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

// Writes the file if anything has changed; the application also does so when it quits or goes to the background.
// A failure is logged as an error and keeps the changes for the next try.
bool Save();
// The same, for a change that `asker` asked for (see Files::Asker), saying why it failed.
FileResult Save(Files::Asker asker);

}  // namespace afterhours::Preferences
