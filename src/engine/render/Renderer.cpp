#include "engine/render/Renderer.h"

#include "engine/core/Service.h"
#include "engine/render/Polygon.h"

namespace afterhours {
namespace {

// Short of the whole screen by less than a row of pixels.
constexpr float FullCoverage = 0.9999f;
// Parts up to this share of the screen are drawn on one core in a few milliseconds, and at half the processor time
// that the rasteriser's threads would spend on them together.
constexpr float MostGatheredCoverage = 0.05f;
// Below this many, drawing the kept bottom of a frame costs about as much as drawing its shapes.
constexpr std::size_t ShapesWorthAnUnderlay = 2;

// The last of the shapes before `end` that hides all that is under it.
std::optional<std::size_t> LastCover(const DrawList::Contents& frame, std::size_t end) {
    while (end-- > 0) {
        const DrawList::Shape& shape = frame.shapes[end];
        if (IsOpaque(shape) && CoverageOf(frame.VerticesOf(shape)) >= FullCoverage) return end;
    }
    return std::nullopt;
}

const gl::RenderTarget& Sized(std::optional<gl::RenderTarget>& target, PixelSize size) {
    if (!target || target->texture.size != size) target.emplace(size);
    return *target;
}

void Clear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Pixel for pixel, within the scissor if it is on.
void Copy(GLuint from, const PixelRect& source, GLuint to, const PixelRect& destination) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.left, source.bottom, source.left + source.size.width, source.bottom + source.size.height,
                      destination.left, destination.bottom, destination.left + destination.size.width,
                      destination.bottom + destination.size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

// Every pixel of the picture that a part of the screen touches.
PixelRect PixelsUnder(const Rect& part, const PixelRect& picture) {
    const Vec2 scale{picture.size.width / ScreenSize.x, picture.size.height / ScreenSize.y};
    const int left = std::max(FloorToInt(part.min.x * scale.x), 0);
    const int bottom = std::max(FloorToInt(part.min.y * scale.y), 0);
    const int right = std::min(CeilToInt(part.Max().x * scale.x), picture.size.width);
    const int top = std::min(CeilToInt(part.Max().y * scale.y), picture.size.height);
    return {picture.left + left, picture.bottom + bottom, {right - left, top - bottom}};
}

}  // namespace

Window& Renderer::WindowWithContext() {
    Service<Window>().RequireContext();
    return Service<Window>();
}

PixelRect Renderer::PictureInWindow() const {
    const PixelSize whole = window.Size();
    const PixelSize fitted = FitPicture(whole);
    return {(whole.width - fitted.width) / 2, (whole.height - fitted.height) / 2, fitted};
}

void Renderer::DrawToWindow(const DrawList::Contents& frame, PixelSize size) {
    underlay.reset();
    window.GatherRasterThreads(false);
    BeginFrame(frame);
    const Destination destination{0, PictureInWindow()};
    if (destination.picture.size != window.Size()) Clear(0, Color::Black);
    if (size == destination.picture.size) {
        Draw(frame, size, destination);
    } else {
        Draw(frame, size, Whole(Sized(scaledTarget, size)));
        batcher.AddFullScreen(scaledTarget->texture, nullptr);
        Flush(destination);
    }
    window.Present();
    EndFrame();
}

void Renderer::DrawPartsToWindow(const DrawList::Contents& frame, std::span<const Rect> parts,
                                 std::size_t sharedBottom) {
    BeginFrame(frame);
    const std::optional<std::size_t> cover = LastCover(frame, frame.shapes.size());
    const std::size_t begin = cover.value_or(0);
    for (const auto& shape : std::span(frame.shapes).subspan(begin)) batcher.KeepTextureOf(shape);

    const PixelRect picture = PictureInWindow();
    if (NeedsUnderlay(begin, sharedBottom, picture.size)) return DrawWithUnderlay(frame, cover, sharedBottom, picture);
    float coverage = 0;
    for (const Rect& part : parts) coverage += part.size.x * part.size.y / (ScreenSize.x * ScreenSize.y);
    window.GatherRasterThreads(coverage <= MostGatheredCoverage);

    const Vec2 pixel = Vec2{1, 1} / frame.pixelsPerScreenUnit;
    std::vector<PixelRect> changed;
    for (const Rect& part : parts) {
        if (underlay) {
            fromUnderlay = true;
        } else if (!cover) {
            background = frame.background;
        }
        AddShapesWithin(frame, underlay ? underlay->end : begin, Rect::Around(part.Center(), part.size + pixel * 4));
        Flush({0, picture, changed.emplace_back(PixelsUnder(part, picture))});
    }
    window.PresentParts(changed);
    EndFrame();
}

// What lies under the first shape that changed is kept once it has stayed for two frames, as it does under what sways
// at every step, and for as long as it stays.
bool Renderer::NeedsUnderlay(std::size_t begin, std::size_t sharedBottom, PixelSize size) {
    const bool still = sharedBottom == std::exchange(lastSharedBottom, sharedBottom);
    if (underlay && underlay->begin == begin && underlay->end <= sharedBottom && underlayTarget->texture.size == size) {
        return false;
    }
    underlay.reset();
    return still && sharedBottom >= begin + ShapesWorthAnUnderlay;
}

// The frame is drawn whole, and what lies under the change is copied as the window has it, so that each part drawn
// over a copy of it later is as it would have been drawn there.
void Renderer::DrawWithUnderlay(const DrawList::Contents& frame, std::optional<std::size_t> cover,
                                std::size_t sharedBottom, const PixelRect& picture) {
    window.GatherRasterThreads(false);
    if (!cover) background = frame.background;
    const std::size_t begin = cover.value_or(0);
    AddShapes(frame, begin, sharedBottom);
    Flush({0, picture});
    underlay = {begin, sharedBottom};
    Copy(0, picture, Sized(underlayTarget, picture.size).Id(), {.size = picture.size});
    AddShapes(frame, sharedBottom, frame.shapes.size());
    Flush({0, picture});
    window.PresentParts(std::array{picture});
    EndFrame();
}

Pixels Renderer::DrawToPixels(const DrawList::Contents& frame, PixelSize size) {
    window.GatherRasterThreads(false);
    BeginFrame(frame);
    const gl::RenderTarget target(size);
    Draw(frame, size, Whole(target));
    Pixels pixels = target.Read();
    EndFrame();
    return pixels;
}

// A captured screen is itself drawn when it is first shown, which has to be over before this frame starts.
void Renderer::BeginFrame(const DrawList::Contents& frame) {
    for (const DrawList::Shape& shape : frame.shapes) {
        if (shape.surface) shape.surface->Settle();
    }
    for (const auto& shape : std::span(frame.shapes).subspan(LastCover(frame, frame.shapes.size()).value_or(0))) {
        if (shape.surface) batcher.textures.Expect(shape.surface, shape.texelsPerPixel, shape.effect >= 0);
    }
    batcher.drawCalls = 0;
    batcher.screensFilled = 0;
}

void Renderer::Draw(const DrawList::Contents& frame, PixelSize size, const Destination& destination) {
    const std::optional<std::size_t> cover = LastCover(frame, frame.shapes.size());
    if (frame.postPasses.empty() || (cover && *cover >= frame.shapesBeforePostPass)) {
        AddBottomShapes(frame, frame.shapes.size());
    } else {
        AddPostPasses(frame, size);
        AddShapes(frame, frame.shapesBeforePostPass, frame.shapes.size());
    }
    Flush(destination);
}

// Leaves the last pass in the batcher, to go wherever the frame goes.
void Renderer::AddPostPasses(const DrawList::Contents& frame, PixelSize size) {
    AddBottomShapes(frame, frame.shapesBeforePostPass);
    for (std::size_t pass = 0; pass < frame.postPasses.size(); ++pass) {
        const gl::RenderTarget& target = Sized(passTargets[pass % passTargets.size()], size);
        Flush(Whole(target));
        batcher.AddFullScreen(target.texture, &frame.effects[frame.postPasses[pass]]);
    }
}

void Renderer::AddBottomShapes(const DrawList::Contents& frame, std::size_t end) {
    const std::optional<std::size_t> cover = LastCover(frame, end);
    if (!cover) background = frame.background;
    AddShapes(frame, cover.value_or(0), end);
}

void Renderer::AddShapes(const DrawList::Contents& frame, std::size_t begin, std::size_t end) {
    for (const auto& shape : std::span(frame.shapes).subspan(begin, end - begin)) batcher.AddShape(frame, shape);
}

void Renderer::AddShapesWithin(const DrawList::Contents& frame, std::size_t begin, const Rect& part) {
    for (const auto& shape : std::span(frame.shapes).subspan(begin)) {
        if (BoundsOf(frame.VerticesOf(shape), &Vertex::position).Overlaps(part)) batcher.AddShape(frame, shape);
    }
}

void Renderer::Flush(const Destination& destination) {
    const auto& [framebuffer, picture, changed] = destination;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(picture.left, picture.bottom, picture.size.width, picture.size.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(changed.left, changed.bottom, changed.size.width, changed.size.height);
    if (const auto color = std::exchange(background, std::nullopt)) Clear(framebuffer, *color);
    if (std::exchange(fromUnderlay, false)) Copy(underlayTarget->Id(), {.size = picture.size}, framebuffer, picture);
    batcher.Flush(framebuffer != 0);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::EndFrame() {
    batcher.textures.EndFrame();
    RenderStatistics& statistics = Service<RenderStatistics>();
    statistics = {statistics.framesDrawn + 1, batcher.drawCalls, batcher.screensFilled,
                  batcher.textures.TextureCount()};
}

}  // namespace afterhours
