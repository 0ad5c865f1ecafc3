#include "engine/render/Screen.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Damage.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Classes.h"
#include "engine/text/RichText.h"

namespace afterhours {
namespace {

struct Frames {
    DrawList shown;
    DrawList next;
};

// Pictures are decoded, halved and uploaded through buffers of megabytes. Once one such buffer is freed, the C library
// would take the next ones of that size from its heap instead of mapping each on its own, and a heap keeps what is
// freed in its middle: on the way to the match, that was 190 MiB of 440. Above a megabyte, each buffer is mapped on
// its own and given back whole.
void GiveBackLargeBuffers() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void DrawSpace(DrawList& list, const std::vector<Drawable*>& drawables, Space space) {
    for (const Drawable* drawable : drawables) {
        if (drawable->Order().space == space) Guarded("drawing", [&] { drawable->Draw(list); });
    }
}

}  // namespace

void RegisterRenderClasses(Classes& classes) {
    GiveBackLargeBuffers();
    classes.Add<Camera, FollowCamera, SpriteRenderer, Material, InlinePictures>();
    classes.AddAssetKind<Picture>(Picture::Load);
    classes.AddAssetKind<Shader>(Shader::Load);
}

void BuildFrame(DrawList& list) {
    const Camera* camera = Camera::Main();
    const std::vector<Drawable*> drawables = Drawable::Sorted();
    list.Begin(camera ? camera->backgroundColor : Color::Black, Display::RenderSize().height / ScreenSize.y);
    list.SetView(Camera::MainView());
    DrawSpace(list, drawables, Space::World);
    if (camera) {
        for (const Material* material : camera->postPasses) {
            if (material) list.AddPostPass(*material);
        }
    }
    list.SetView({});
    DrawSpace(list, drawables, Space::Screen);
}

std::unique_ptr<Picture> CaptureScreen() {
    DrawList list;
    BuildFrame(list);
    const PixelSize size = Display::RenderSize();
    auto draw = [list = std::move(list), size] { return Service<Renderer>().DrawToPixels(list.GetContents(), size); };
    return std::make_unique<Picture>(
        std::make_shared<Surface>(size.width, size.height, true, std::move(draw), Surface::Storage::Kept));
}

Pixels Screenshot() {
    DrawList list;
    BuildFrame(list);
    return Service<Renderer>().DrawToPixels(list.GetContents(), Display::RenderSize());
}

bool PresentFrame() {
    Frames& frames = Service<Frames>();
    BuildFrame(frames.next);
    if (!Service<Window>().needsRedraw && frames.next.GetContents() == frames.shown.GetContents()) return false;
    std::swap(frames.shown, frames.next);
    const DrawList::Contents& frame = frames.shown.GetContents();
    const PixelSize size = Display::RenderSize();
    Renderer& renderer = Service<Renderer>();
    const auto damage = renderer.CanDrawParts(size) ? DamageBetween(frames.next.GetContents(), frame) : std::nullopt;
    damage ? renderer.DrawPartsToWindow(frame, *damage) : renderer.DrawToWindow(frame, size);
    return true;
}

RenderStatistics GetRenderStatistics() {
    return Service<RenderStatistics>();
}

}  // namespace afterhours
