/*
 * Sends each read, write and delete to a file or to the preference store, as usePreferenceStore
 * says, and hands any failure back to the caller. A write or delete in the preference store counts
 * as done only if the flush after it succeeds.
 */
#include "game/progress/RecordStore.h"

#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"

namespace afterhours {

bool RecordStore::Exists() const {
    return usePreferenceStore ? Preferences::Has(preferenceStoreKey) : Files::Exists(saveFileName);
}

std::string RecordStore::FilePath() const {
    return Files::PathOf(saveFileName);
}

std::optional<std::string> RecordStore::ReadText(std::string* error) const {
    if (!Exists()) return "";
    return usePreferenceStore ? Preferences::GetString(preferenceStoreKey) : Files::Read(saveFileName, error);
}

FileResult RecordStore::WriteText(std::string_view text) const {
    if (!usePreferenceStore) return Files::Write(saveFileName, text);
    Preferences::SetString(preferenceStoreKey, text);
    return FlushPreferences();
}

FileResult RecordStore::Delete() const {
    if (!usePreferenceStore) return Files::Delete(saveFileName);
    Preferences::Delete(preferenceStoreKey);
    return FlushPreferences();
}

FileResult RecordStore::FlushPreferences() {
    return {Preferences::Save() ? "" : "the preference store could not be written"};
}

std::string RecordStore::SetAside() const {
    // Copied before the key is deleted, so the text is kept throughout. Key "a" goes to "a.bak",
    // replacing what was there, and the next load finds "a" empty.
    Preferences::SetString(preferenceStoreKey + ".bak", Preferences::GetString(preferenceStoreKey));
    Preferences::Delete(preferenceStoreKey);
    return Format("（原数据已另存为 {0}.bak）", preferenceStoreKey);
}

}  // namespace afterhours
