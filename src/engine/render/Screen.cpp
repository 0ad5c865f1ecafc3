/*
 * Builds the draw list of a frame from the camera and the drawables, and has it presented,
 * captured or read back. Presenting compares the new list with the one last shown, and then draws
 * nothing, only the changed parts, or the whole window. Captures and screenshots build lists of
 * their own, so they leave that comparison alone.
 */
#include "engine/render/Screen.h"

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

// The two lists trade places at each presented frame. After the swap, `next` holds the previous
// frame until it is built anew.
struct Frames {
    DrawList shown;
    DrawList next;
};

void DrawSpace(DrawList& list, const std::vector<std::pair<DrawOrder, Drawable*>>& drawables, Space space) {
    for (const auto& [order, drawable] : drawables) {
        if (order.space == space) Guarded("drawing", [&] { drawable->Draw(list); });
    }
}

}  // namespace

void RegisterRenderClasses(Classes& classes) {
    classes.Add<Camera, FollowCamera, SpriteRenderer, Material, InlinePictures>();
    classes.AddAssetKind<Picture>(Picture::Load);
    classes.AddAssetKind<Shader>(Shader::Load);
}

void BuildFrame(DrawList& list) {
    const Camera* camera = Camera::Main();
    const std::vector<std::pair<DrawOrder, Drawable*>> drawables = Drawable::SortedWithOrders();
    list.Begin(camera ? camera->backgroundColor : Color::Black, Display::RenderSize().height / ScreenSize.y);
    list.SetView(Camera::MainView());
    DrawSpace(list, drawables, Space::World);
    // Passes are added between the two spaces, because the renderer runs them over the shapes
    // listed so far and draws later ones on top untouched.
    if (camera) {
        for (const Material* material : camera->postPasses) {
            if (material) list.AddPostPass(*material);
        }
    }
    // Takes the camera's view off again, so that it does not move the shapes in screen space.
    list.SetView({});
    DrawSpace(list, drawables, Space::Screen);
}

std::unique_ptr<Picture> CaptureScreen() {
    DrawList list;
    BuildFrame(list);
    const PixelSize size = Display::RenderSize();
    // The list is moved in, so the picture shows the screen as it was at this call, even if it is
    // drawn later.
    auto draw = [list = std::move(list), size] { return Service<Renderer>().DrawToPixels(list.GetContents(), size); };
    return std::make_unique<Picture>(
        std::make_shared<Surface>(size.width, size.height, true, std::move(draw), Surface::Storage::Kept));
}

Pixels Screenshot() {
    DrawList list;
    BuildFrame(list);
    return Service<Renderer>().DrawToPixels(list.GetContents(), Display::RenderSize());
}

// The parts are found even where the window is always drawn whole, for the frame loop's pace.
PresentedFrame PresentFrame() {
    Frames& frames = Service<Frames>();
    BuildFrame(frames.next);
    const bool whole = Service<Window>().needsRedraw;
    // Returns before the swap, so `shown` still describes what the window has.
    if (!whole && frames.next.GetContents() == frames.shown.GetContents()) return {};
    std::swap(frames.shown, frames.next);
    const DrawList::Contents& frame = frames.shown.GetContents();
    const PixelSize size = Display::RenderSize();
    Renderer& renderer = Service<Renderer>();
    // Without parts, either because a redraw was asked for or because the comparison gave none,
    // the frame is drawn whole.
    PresentedFrame presented{true, whole ? std::nullopt : DamageBetween(frames.next.GetContents(), frame)};
    // Drawing parts also needs a window that keeps its last frame and a render size equal to the
    // picture's size in it.
    if (presented.parts && renderer.CanDrawParts(size)) {
        renderer.DrawPartsToWindow(frame, *presented.parts, SharedBottom(frames.next.GetContents(), frame));
    } else {
        renderer.DrawToWindow(frame, size);
    }
    return presented;
}

RenderStatistics GetRenderStatistics() {
    // Renewed at the end of each frame the renderer draws, including those drawn to memory.
    return Service<RenderStatistics>();
}

}  // namespace afterhours
