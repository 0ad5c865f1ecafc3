/*
 * Shows a picture as the mouse pointer through SDL and remembers it, with its hotspot, in one
 * shared State. A headless run stops after remembering, so Current answers there too.
 */
#include "engine/platform/Cursor.h"

#include "engine/core/Service.h"
#include "engine/platform/SdlSurface.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"

namespace afterhours::Cursor {
namespace {

using SystemCursor = std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)>;

struct State {
    Window& window = Service<Window>();
    Ref<const Picture> picture;
    Vec2 hotspot;
    SystemCursor cursor{nullptr, SDL_FreeCursor};
};

SDL_Cursor* CreateCursor(const Picture& picture, Vec2 hotspot) {
    const Pixels pixels = *picture.GetSurface()->Read();
    // SDL refuses a hotspot outside the picture: on one 32 pixels wide, an x of 40 becomes 31.
    return SDL_CreateColorCursor(ToSdlSurface(pixels).get(), Clamp(RoundToInt(hotspot.x), 0, pixels.width - 1),
                                 Clamp(RoundToInt(hotspot.y), 0, pixels.height - 1));
}

}  // namespace

void Set(const Picture* picture, std::optional<Vec2> hotspot) {
    State& state = Service<State>();
    const Vec2 point = hotspot.value_or(picture ? picture->hotspot : Vec2());
    if (picture == state.picture && point == state.hotspot) return;
    state.picture = picture;
    state.hotspot = point;
    if (state.window.IsHeadless()) return;

    SystemCursor cursor(picture ? CreateCursor(*picture, point) : nullptr, SDL_FreeCursor);
    // The default stands in for no picture and for a cursor that SDL could not create. The
    // previous cursor is freed only after this, once it is no longer shown.
    SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
    state.cursor = std::move(cursor);
}

const Picture* Current() {
    return Service<State>().picture;
}

}  // namespace afterhours::Cursor
