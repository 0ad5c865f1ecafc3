/*
 * Loads scenes and injects pointer and key input, running a frame after each so that its effects
 * can be checked at once. Drag and Tap are built from Send, so their events arrive in separate
 * frames.
 */
#pragma once

#include <string>

#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace afterhours {

// Plays screens with injected input.
class ScreenTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    // Loads a scene of one canvas, named like the scene, with these children.
    void Show(const std::string& children, const std::string& name = "Screen", int order = 0) {
        // The children are appended after Format has run, so their braces are not taken for
        // placeholders.
        LoadScene(Format("- name: {0}\n  components:\n    Canvas:\n      sortingOrder: {1}\n  children:", name, order) +
                      children,
                  name);
        Step();
    }

    static Rect BoundsOf(std::string_view name) { return Named(name).GetTransform().WorldBounds(); }
    static Vec2 At(std::string_view name) { return BoundsOf(name).Center(); }

    void Send(Kind kind, Vec2 position, int pointer = MousePointer) {
        Input::InjectPointer(kind, position, pointer);
        Step();
    }

    // A drag that goes nowhere: a press, four moves on the spot and a release, six frames in all.
    void Tap(Vec2 position, int pointer = MousePointer) { Drag(position, position, pointer); }

    void Drag(Vec2 from, Vec2 to, int pointer = MousePointer) {
        Send(Kind::PointerDown, from, pointer);
        for (float part : {0.25f, 0.5f, 0.75f, 1.f}) Send(Kind::PointerMove, Lerp(from, to, part), pointer);
        Send(Kind::PointerUp, to, pointer);
    }

    void Press(Key key) {
        // Down and up fall in the same frame.
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Step();
    }
};

}  // namespace afterhours
