#include "engine/render/screen.h"

namespace Screen {
namespace {

Int2 pixels{1280, 720};
int quality = kDefaultQuality;

}  // namespace

Int2 Size() {
    return pixels;
}

void SetSize(Int2 size) {
    pixels = glm::max(size, 1);
}

int Quality() {
    return quality;
}

void SetQuality(int level) {
    quality = std::clamp(level, 0, kMaxQuality);
}

}  // namespace Screen
