/*
 * Copies rectangles of the OpenGL back buffer to the window through a GLX extension that is looked
 * up at run time. Find gives a presenter only if each step of the lookup succeeds. Show then uses
 * the function, display and drawable stored there, so it needs the drawable that was current
 * during Find to live on.
 */
#include "engine/platform/PartialPresenter.h"

#include <SDL.h>

#include "engine/core/Strings.h"

namespace afterhours {
namespace {

template <class Function>
Function* FindFunction(void* library, const char* name) {
    return reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
}

}  // namespace

// GLX is looked up and not linked, so that the game still starts where there is none.
std::unique_ptr<PartialPresenter> PartialPresenter::Find() {
    void* glx = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? SDL_LoadObject("libGL.so.1") : nullptr;
    if (!glx) return nullptr;
    auto presenter = std::make_unique<PartialPresenter>();
    // Owned from here on, so the early returns below unload the library.
    presenter->library.reset(glx, SDL_UnloadObject);

    const auto currentDisplay = FindFunction<void*()>(glx, "glXGetCurrentDisplay");
    const auto currentDrawable = FindFunction<unsigned long()>(glx, "glXGetCurrentDrawable");
    const auto extensions = FindFunction<const char*(void*, int)>(glx, "glXQueryExtensionsString");
    if (!currentDisplay || !currentDrawable || !extensions || !currentDisplay()) return nullptr;
    // Asked before the address is fetched, since GLX may give a non-null address even for a
    // function that the driver does not support.
    if (!Contains(extensions(currentDisplay(), 0), "GLX_MESA_copy_sub_buffer")) return nullptr;

    presenter->display = currentDisplay();
    presenter->drawable = currentDrawable();
    presenter->copy = reinterpret_cast<CopyFunction*>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return presenter->copy ? std::move(presenter) : nullptr;
}

void PartialPresenter::Show(const PixelRect& part) const {
    copy(display, drawable, part.left, part.bottom, part.size.width, part.size.height);
}

}  // namespace afterhours
