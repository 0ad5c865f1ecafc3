#pragma once

#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "game/cast/CastMember.h"

namespace afterhours {

// The base of a character's own record, whose Describe lists this field along with its own.
struct CastSaveData {
    std::string baseSaveData;
};

// A character with state of their own. It all lives in `state`, which is reset every night, saved and restored.
template <std::derived_from<CastSaveData> Record>
class SavedCastMember : public CastMember {
public:
    void Initialize() override {
        CastMember::Initialize();
        state = {};
    }

    std::string CaptureSaveState() const override {
        Record record = state;
        record.baseSaveData = CastMember::CaptureSaveState();
        BeforeSave(record);
        return Json::Compact(std::move(record));
    }

    void RestoreSaveState(const std::string& text) override {
        Record record;
        if (!RestoreAround(text, Fields::Of(record), record.baseSaveData)) return;
        state = std::move(record);
        AfterRestore();
    }

protected:
    // For fields that are worked out from others, or kept elsewhere.
    virtual void BeforeSave(Record& /*record*/) const {}
    // For bringing what was read into range, and acting on it.
    virtual void AfterRestore() {}

    Record state;
};

}  // namespace afterhours
