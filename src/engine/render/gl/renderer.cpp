#include "engine/render/renderer.h"

#include <functional>

#include "engine/render/blackout.h"
#include "engine/render/camera.h"
#include "engine/render/gl/overlay.h"
#include "engine/render/gl/stage.h"
#include "engine/render/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui.h"

namespace Renderer {
namespace {

using namespace gl;

bool started = false;
Target frame(Target::Kind::Color);  ///< What is shown, until the window has shown a picture.
Target window(Target::Kind::Window);
Target world(Target::Kind::ColorAndDepth);  ///< The cameras' picture.
/// Once a picture has been presented, the later ones are put together on the window itself: copying a whole picture
/// there costs a processor that draws a few milliseconds a frame.
bool onWindow = false;

Target& Shown() {
    return onWindow ? window : frame;
}

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// Asks in the ways that the drivers offer, which count in kilobytes.
std::optional<int> VideoMegabytes(const std::string& extensions) {
    constexpr std::array<std::pair<const char*, GLenum>, 2> kQueries{
        {{"gpu_memory_info", 0x9048}, {"meminfo", 0x87FC}}};
    for (const auto& [extension, query] : kQueries) {
        std::array<GLint, 4> kilobytes{};
        if (extensions.find(extension) != std::string::npos) glGetIntegerv(query, kilobytes.data());
        if (kilobytes[0] > 0) return kilobytes[0] / 1024;
    }
    return std::nullopt;
}

const Target& Blurred(const Target& picture, const Blur& blur) {
    static std::array<Target, 2> small{Target(Target::Kind::Color), Target(Target::Kind::Color)};
    const Int2 size = glm::max(picture.Size() >> std::clamp(blur.downsample, 0, 4), 1);
    picture.CopyTo(small[0], size);
    const Program& program = Program::Get("blur");
    program.Use();
    for (int round = 0; round < 2 * std::clamp(blur.iterations, 1, 4); ++round) {
        Properties reach;
        reach.Set("_Texels", blur.size * (round % 2 ? 0.06f : 0.15f));
        program.Apply(reach);
        small[1 - round % 2].Begin(size);
        small[round % 2].BindTexture(0);
        DrawCover();
    }
    return small[0];
}

/// Puts the cameras' picture on the screen, once it has been drawn. A processor that draws waits at the first step that
/// reads the picture until it has been filled in, and so is given something else to do first.
using Showing = std::function<void()>;

Showing DrawScreenCameras(const std::vector<Camera*>& cameras) {
    const Quality quality = Quality::Current();
    const float scale = std::min(quality.renderScale, Screen::RenderScale());
    const Int2 size = glm::max(Int2(glm::round(Vec2(Screen::Size()) * scale)), 1);
    const Blur blur = cameras.back()->blur;

    // A camera hides those before it, unless its background is clear. The window has no depth of its own, so the
    // cameras draw into a target of ours.
    size_t first = cameras.size() - 1;
    while (first > 0 && cameras[first]->background == kClear) --first;
    for (size_t i = first; i < cameras.size(); ++i)
        DrawScene({cameras[i]->node.WorldPose(), *cameras[i], size}, quality, world, i > first);

    return [=] {
        // Samples are merged only between pictures of one size and format, which the window's need not be.
        const Target* picture = &world;
        if (quality.samples > 1 && (blur.enabled || size != Screen::Size() || onWindow)) {
            static Target resolved(Target::Kind::Color);
            world.CopyTo(resolved, size);
            picture = &resolved;
        }
        (blur.enabled ? Blurred(*picture, blur) : *picture).CopyTo(Shown(), Screen::Size());
    };
}

Showing DrawCameras() {
    std::vector<Camera*> cameras = Camera::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        if (!camera->target) continue;
        camera->target->pixels = Photograph(camera->CurrentView());
        camera->target->Changed();
    }
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    if (!cameras.empty() && Blackout::All().empty()) return DrawScreenCameras(cameras);
    Shown().Begin(Screen::Size());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return {};
}

}  // namespace

Graphics Start() {
    constexpr float kAnisotropy = 8;
    started = true;
    const std::string name = GlText(GL_RENDERER);
    const std::string extensions = GlText(GL_EXTENSIONS);
    const bool software = name.find("pipe") != std::string::npos || name.find("Software") != std::string::npos;
    if (!software && extensions.find("texture_filter_anisotropic") != std::string::npos) SetAnisotropy(kAnisotropy);
    return {name, software, VideoMegabytes(extensions)};
}

bool Started() {
    return started;
}

void DrawFrame() {
    do {
        statistics = {};
        const Showing show = DrawCameras();
        glFlush();  // The world is filled in while the screens are laid out.
        const ui::ScreenPicture& screens = ui::PaintScreen();
        if (show) show();
        DrawOverlay(screens);
    } while (DevelopWantedSnapshots());
    glFlush();  // Filled in while the window plays on, until it shows the picture.
}

void Present() {
    if (std::exchange(onWindow, true)) return;
    const Int2 size = frame.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Finish() {
    glFinish();
}

Texture ReadFrame() {
    Texture picture;
    picture.pixels = Shown().Read();
    for (Color32& pixel : picture.pixels.Values()) pixel.a = 255;
    return picture;
}

const Statistics& LastFrame() {
    return statistics;
}

}  // namespace Renderer
