/*
 * Holds a registry of screens by scene name, the list of buttons that want the hover cursor, and
 * the state of the global input block. The cursor has two modes: automatic, where each update
 * picks between Default and Hover, and locked, where SetCursor's choice stays. Screens and buttons
 * are held as Ref, and entries are tested for null before use.
 */
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/shell/UIManagerBase.h"

namespace afterhours {

class Picture;

// Detection yields only Default or Hover; the others appear only through SetCursor.
enum class CursorType { Default, Hover, Interact, Disabled, Drag, DragItemHover };

// Knows every live screen, chooses the pointer's picture from what lies under it, and can block all input.
class GlobalUIManager final : public Component, public Singleton<GlobalUIManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    // A screen replaces any other under the same scene name.
    void RegisterSceneUIManager(UIManagerBase* manager);
    void UnregisterSceneUIManager(UIManagerBase* manager);
    void RefreshAllUI();

    // Null when no screen has that name, when its entry has become null, or when the screen is not
    // a T.
    template <class T>
    T* GetSceneUIManager(const std::string& sceneName) const {
        const auto found = registeredManagers.find(sceneName);
        return found == registeredManagers.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }

    // With several matches, the one whose scene name sorts first wins, since the map is ordered by
    // name.
    template <class T>
    T* GetUIManager() const {
        for (const auto& [sceneName, manager] : registeredManagers) {
            if (T* match = dynamic_cast<T*>(manager.Get())) return match;
        }
        return nullptr;
    }

    void RegisterHoverCursorButton(Button* button);
    void UnregisterHoverCursorButton(Button* button);
    void RegisterHoverCursorButtons(std::span<const Ref<Button>> buttons);
    void UnregisterHoverCursorButtons(std::span<const Ref<Button>> buttons);

    // Holds that cursor until UnlockCursor or ResetCursor.
    void SetCursor(CursorType type);
    void UnlockCursor();
    void ResetCursor();

    bool IsGlobalInputBlocked() const { return isGlobalInputBlocked; }
    void SetGlobalInputBlocking(bool blocked);

    void Debug_ShowRegistered() const;
    void Debug_ShowHoverButtons() const;
    std::string Debug_CurrentCursor() const;

private:
    struct CursorLook {
        Ref<Picture> texture;         // None for the system's own pointer.
        std::optional<Vec2> hotspot;  // None for the picture's own.
    };

    CursorType DetectCursorType() const;
    bool ShowsHoverCursor(const SceneObject& hit) const;
    void ApplyCursor(CursorType type);
    CursorLook LookOf(CursorType type) const;
    void SetInputBlockerVisible(bool visible);
    void EnsureInputBlocker();

    CursorLook defaultCursor;
    CursorLook hoverCursor;
    CursorLook interactCursor;
    CursorLook dragCursor;
    CursorLook dragItemHoverCursor;
    // Above the scene transition's cover, which uses 32750.
    int inputBlockerSortingOrder = 32760;

    // Empty means automatic detection.
    std::optional<CursorType> lockedCursorType;
    // The cursor applied last, including a locked one, despite being compared only with detected
    // ones.
    CursorType lastDetectedCursorType = CursorType::Default;
    std::vector<Ref<Button>> hoverButtons;
    Ref<SceneObject> inputBlockerRoot;
    bool isGlobalInputBlocked = false;
    std::map<std::string, Ref<UIManagerBase>> registeredManagers;
};

}  // namespace afterhours
