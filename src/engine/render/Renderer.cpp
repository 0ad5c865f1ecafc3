#include "engine/render/Renderer.h"

#include "engine/core/Service.h"

namespace afterhours {
namespace {

// Short of the whole screen by less than a row of pixels.
constexpr float FullCoverage = 0.9999f;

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

}  // namespace

Window& Renderer::WindowWithContext() {
    Service<Window>().RequireContext();
    return Service<Window>();
}

void Renderer::DrawToWindow(const DrawList::Contents& frame, PixelSize size) {
    BeginFrame(frame);
    const PixelSize whole = window.Size();
    const PixelSize fitted = FitPicture(whole);
    const Destination picture{0, fitted, (whole.width - fitted.width) / 2, (whole.height - fitted.height) / 2};
    if (fitted != whole) Clear(0, Color::Black);
    if (size == fitted) {
        Draw(frame, size, picture);
    } else {
        Draw(frame, size, Whole(Sized(scaledTarget, size)));
        batcher.AddFullScreen(scaledTarget->texture, nullptr);
        Flush(picture);
    }
    window.Present();
    EndFrame();
}

Pixels Renderer::DrawToPixels(const DrawList::Contents& frame, PixelSize size) {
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
    batcher.drawCalls = 0;
    batcher.screensFilled = 0;
}

void Renderer::Draw(const DrawList::Contents& frame, PixelSize size, const Destination& destination) {
    const std::optional<std::size_t> cover = LastCover(frame, frame.shapes.size());
    if (frame.postPasses.empty() || (cover && *cover >= frame.shapesBeforePostPass)) {
        AddBottomShapes(frame, frame.shapes.size());
    } else {
        AddPostPasses(frame, size);
        for (const auto& shape : std::span(frame.shapes).subspan(frame.shapesBeforePostPass)) {
            batcher.AddShape(frame, shape);
        }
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
    for (std::size_t index = cover.value_or(0); index < end; ++index) batcher.AddShape(frame, frame.shapes[index]);
}

void Renderer::Flush(const Destination& destination) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(destination.left, destination.bottom, destination.size.width, destination.size.height);
    if (const auto color = std::exchange(background, std::nullopt)) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(destination.left, destination.bottom, destination.size.width, destination.size.height);
        Clear(destination.framebuffer, *color);
        glDisable(GL_SCISSOR_TEST);
    }
    batcher.Flush(destination.framebuffer != 0);
}

void Renderer::EndFrame() {
    batcher.textures.EndFrame();
    RenderStatistics& statistics = Service<RenderStatistics>();
    statistics = {statistics.framesDrawn + 1, batcher.drawCalls, batcher.screensFilled,
                  batcher.textures.TextureCount()};
}

}  // namespace afterhours
