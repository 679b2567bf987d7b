/*
 * Gives a drawing target its framebuffer and storage, then copies, reads or binds what was drawn
 * there. Begin comes first: it binds the framebuffer and has Allocate make new storage only when
 * the size or the sample count differs from last time. A multisampled target has no texture, so
 * its picture gets out through the blit in CopyTo.
 */
#include "engine/render/gl/objects.h"

#include <string_view>

#include "engine/render/screen.h"

namespace gl {
namespace {

constexpr GLenum kBgra = 0x80E1;

/// A processor that draws copies a picture between targets of the window's channel order, with nothing to read or
/// write depths, in a fraction of the time that it takes for any other.
bool InWindowOrder() {
    // Asked once and kept, so the first call needs a current GL context.
    static const bool inWindowOrder = [] {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return Screen::ThisMachine().softwareGraphics && extensions &&
               std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    }();
    return inWindowOrder;
}

}  // namespace

void Target::Begin(Int2 size, int samples) {
    if (!framebuffer_ && kind_ != Kind::Window) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    // An unchanged target keeps its pixels, and nothing here clears them. The map of still shadows
    // relies on that from frame to frame.
    if (size_ == size && samples_ == samples) return;
    size_ = size;
    samples_ = samples;
    if (kind_ != Kind::Window) Allocate();
}

// Attaches to whichever framebuffer is bound, so Begin must have bound this one.
void Target::Allocate() {
    glDeleteTextures(1, &texture_);
    // The multisampled path returns without making another texture, and CopyTo tests for zero to
    // know that.
    texture_ = 0;
    glDeleteRenderbuffers(2, renderbuffers_.data());
    glGenRenderbuffers(2, renderbuffers_.data());
    const auto attachBuffer = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (kind_ == Kind::ColorAndDepth) attachBuffer(renderbuffers_[0], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples_ > 1) return attachBuffer(renderbuffers_[1], GL_RGBA8, GL_COLOR_ATTACHMENT0);

    const bool shadow = kind_ == Kind::ShadowMap || kind_ == Kind::Depth;
    // Storage from glTexStorage2D can't change its size, so a new size takes a new texture.
    glGenTextures(1, &texture_);
    BindTexture(0);
    if (shadow || !InWindowOrder()) {
        glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size_.x, size_.y);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, kBgra, size_.x, size_.y, 0, kBgra, GL_UNSIGNED_BYTE, nullptr);
    }
    SetSampling(GL_CLAMP_TO_EDGE, kind_ == Kind::Depth ? GL_NEAREST : GL_LINEAR);
    // In OpenGL ES a depth texture that is read without comparison is incomplete unless both its
    // filters are nearest.
    if (kind_ == Kind::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (kind_ == Kind::ShadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_,
                           0);
}

void Target::CopyTo(Target& other, Int2 size) const {
    other.Begin(size);
    // A processor that draws stretches a picture faster as a texture drawn over the target than as a copy.
    if (texture_ && size != size_) {
        BindTexture(0);
        Program::Get("stretch").Use();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        return DrawCover();
    }
    // Begin bound the other target for reading as well as drawing. Only reading is turned back to
    // this one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::BindTexture(int unit) const {
    // The unit stays active, so the texture calls that follow in Allocate act on this texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

// GL refuses to read pixels from a multisampled framebuffer: copy such a picture to a plain target
// first.
Grid<Color32> Target::Read() const {
    Grid<Color32> pixels(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Values().data());
    return pixels;
}

}  // namespace gl
