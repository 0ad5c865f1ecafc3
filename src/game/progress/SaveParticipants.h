#pragma once

#include <string>

// How components of later scenes give their parts of a save. The save system finds them by these interfaces.
namespace afterhours {

struct NightGameSaveData;
struct SearchGameSaveData;

// An object whose state text is saved under its GUID, whether it is active or not.
class ISavedObject {
public:
    virtual const std::string& ItemGuid() const = 0;
    // Either may throw, as a text that cannot be read throws DataError; that is logged, and the other objects go on.
    virtual std::string CaptureSaveState() const = 0;
    virtual void RestoreSaveState(const std::string& text) = 0;

    // The name of the scene object whose component this is.
    const std::string& SavedObjectName() const;

protected:
    ~ISavedObject() = default;
};

// It takes its part back with NewSaveSystem::ConsumePendingNightRestore.
class INightSaveSource {
public:
    virtual NightGameSaveData CaptureNightGameState() const = 0;

protected:
    ~INightSaveSource() = default;
};

// It takes its part back with NewSaveSystem::ConsumePendingSearchRestore.
class ISearchSaveSource {
public:
    virtual SearchGameSaveData CaptureSearchGameState() const = 0;

protected:
    ~ISearchSaveSource() = default;
};

}  // namespace afterhours
