#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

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

    // None if nothing or only blanks are stored. A damaged text also gives none, with the reason in `error`, and is
    // set aside as ".bak" so that the next Save does not destroy it.
    template <Described Record>
    std::optional<Record> Load(std::string& error) const {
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
    // Tells, as the end of a log line, what became of the text.
    std::string SetAside() const;
};

}  // namespace afterhours
