/*
 * Answers requests for pictures with clear textures of the size asked for; nothing is drawn, at
 * once or later, so developing one reports false.
 */
#include "engine/render/snapshot.h"

namespace Snapshot {
namespace {
TexturePtr Blank(Int2 size) {
    return std::make_shared<Texture>(size, kClear);
}
}  // namespace
TexturePtr OfScene(const View& view) {
    return Blank(view.size);
}
TexturePtr OfNode(Node&, const Portrait& portrait) {
    return Blank(portrait.size);
}
TexturePtr OfTemplate(TemplatePtr, const Portrait& portrait) {
    return Blank(portrait.size);
}
TexturePtr OfMaterial(const Material&, Int2 size) {
    return Blank(size);
}
bool Develop(Texture&) {
    return false;
}
}  // namespace Snapshot
