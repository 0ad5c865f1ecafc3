#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/RecordFile.h"

namespace afterhours {

// Where a record that outlasts the runs is kept: a file of the data folder, or a key of the preference store. It logs
// nothing: its owner knows what a failure means.
struct RecordStore {
    bool Exists() const;
    std::string FilePath() const;
    // Empty if nothing is stored; none, and the reason in `error`, if it cannot be read.
    std::optional<std::string> ReadText(std::string* error = nullptr) const;
    FileResult WriteText(std::string_view text) const;
    FileResult Delete() const;

    // None if nothing is stored. A damaged file gives way to its last good copy, and is kept under a name of its own
    // (Files::ReadRecord); with no good copy, it gives none and the reason in `error`. In the preference store, blanks
    // count as nothing, and a damaged text gives none and is set aside as a key of its own.
    template <Described Record>
    std::optional<Record> Load(std::string& error) const {
        if (!usePreferenceStore) {
            // Its owner loads it as it comes to life, before anything writes it.
            Files::Claim(saveFileName);
            return Files::ReadRecord<Record>(saveFileName, &error);
        }
        const std::optional<std::string> text = ReadText(&error);
        if (text && IsBlank(*text)) return std::nullopt;
        std::optional<Record> record = text ? Json::Parse<Record>(*text, &error) : std::nullopt;
        if (!record) error += SetAside();
        return record;
    }

    FileResult Save(const Described auto& record) const { return WriteText(Json::Pretty(record)); }

    std::string saveFileName;
    bool usePreferenceStore = false;
    std::string preferenceStoreKey{};

private:
    static FileResult FlushPreferences();
    // Tells, as the end of a log line, what became of a damaged text in the preference store.
    std::string SetAside() const;
};

}  // namespace afterhours
