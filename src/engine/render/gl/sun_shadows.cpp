#include "engine/render/gl/sun_shadows.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>
#include <unordered_map>

namespace gl {
namespace {

constexpr int kStepTexels = 96;  ///< The box moves in steps of this many texels.

/// What the shadow map holds. While the sun and the map's place stay, and no caster moves or bends by as much as half a
/// texel, the map is kept: a processor that draws then saves a pass over every caster, and the wait for it before the
/// picture can start. A parked vehicle still trembles by a hair, and bends its driver with it.
class ShadowsDrawn {
public:
    /// True if the casters would not throw the shadows that the map holds. It then takes them as drawn.
    bool Outdated(const Mat4& worldToShadow, int pixels, float texel, std::span<const DrawItem> casters) {
        const float slack = kSlackTexels * texel;
        const bool kept = worldToShadow == worldToShadow_ && pixels == pixels_ && casters.size() == casters_.size() &&
                          std::ranges::equal(casters, casters_, [&](const DrawItem& now, const Caster& drawn) {
                              return Same(now, drawn, slack);
                          });
        if (kept) return false;
        worldToShadow_ = worldToShadow;
        pixels_ = pixels;
        Remember(casters);
        return true;
    }

private:
    static constexpr float kSlackTexels = 0.5f;

    struct Caster {
        const Mesh* mesh;
        uint64_t stamp;
        const Material* material;
        std::optional<Properties> overrides;
        Mat4 model;
    };

    /// Within `slack` metres.
    bool Same(const DrawItem& now, const Caster& drawn, float slack) const {
        const bool sameOverrides = now.overrides ? drawn.overrides == *now.overrides : !drawn.overrides;
        if (now.mesh != drawn.mesh || now.material != drawn.material || !sameOverrides) return false;
        const Bounds& bounds = now.mesh->LocalBounds();
        const Mat4 moved = now.instance.model - drawn.model;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            if (Length(Vec3(moved * Vec4(point, 1))) > slack) return false;
        }
        if (now.mesh->Stamp() == drawn.stamp) return true;
        // A mesh that has been edited since: by how much, as far as the model stretches it.
        const auto shape = shapes_.find(now.mesh);
        const std::vector<Vertex>& vertices = now.mesh->vertices;
        if (shape == shapes_.end() || shape->second.size() != vertices.size()) return false;
        const float stretch =
            std::max({Length(Vec3(drawn.model[0])), Length(Vec3(drawn.model[1])), Length(Vec3(drawn.model[2]))});
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (Distance(vertices[i].position, shape->second[i]) * stretch > slack) return false;
        }
        return true;
    }

    /// Keeps the shapes of the meshes that have been edited since they were last drawn: they may be edited again.
    void Remember(std::span<const DrawItem> casters) {
        std::unordered_map<const Mesh*, uint64_t> stamps;
        for (const Caster& caster : casters_) stamps.emplace(caster.mesh, caster.stamp);
        std::unordered_map<const Mesh*, std::vector<Vec3>> shapes;
        casters_.clear();
        for (const DrawItem& item : casters) {
            casters_.push_back({item.mesh, item.mesh->Stamp(), item.material,
                                item.overrides ? std::optional(*item.overrides) : std::nullopt, item.instance.model});
            const auto before = stamps.find(item.mesh);
            const bool edited = before != stamps.end() && before->second != item.mesh->Stamp();
            if ((edited || shapes_.contains(item.mesh)) && !shapes.contains(item.mesh)) {
                std::vector<Vec3>& positions = shapes[item.mesh];
                for (const Vertex& vertex : item.mesh->vertices) positions.push_back(vertex.position);
            }
        }
        shapes_ = std::move(shapes);
    }

    Mat4 worldToShadow_{0};
    int pixels_ = 0;
    std::vector<Caster> casters_;
    std::unordered_map<const Mesh*, std::vector<Vec3>> shapes_;
};

/// A caster exactly as it is placed, so that the same one is known again in a later frame. One whose material is
/// changed for it, to cut out its shape, has none: it is drawn each frame.
std::optional<uint64_t> KeyOf(const DrawItem& item) {
    if (item.overrides) return std::nullopt;
    uint64_t key = 0;
    const auto mix = [&](uint64_t word) { key = ((key ^ word) * 0x9E3779B97F4A7C15ull) ^ (key >> 29); };
    mix(reinterpret_cast<uintptr_t>(item.mesh));
    mix(item.mesh->Stamp());
    mix(reinterpret_cast<uintptr_t>(item.material));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) mix(std::bit_cast<uint32_t>(item.instance.model[column][row]));
    }
    return key;
}

/// Pixels of the map, from `min` up to but not including `max`.
struct Area {
    Int2 min;
    Int2 max;

    bool Empty() const { return !glm::all(glm::lessThan(min, max)); }
    bool Meets(const Area& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
};

Bounds WorldBounds(const DrawItem& item) {
    return item.mesh->LocalBounds().Transformed(item.instance.model);
}

/// The pixels of the map that a shadow of something within these bounds may fall on, with one to spare.
Area AreaOf(const Bounds& bounds, const ShadowBox& box) {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
        const Vec2 place = (Vec2(box.worldToShadow * Vec4(point, 1)) * 0.5f + 0.5f) * static_cast<float>(box.pixels);
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const Int2 size(box.pixels);
    return {glm::clamp(Int2(glm::floor(low)) - 1, Int2(0), size), glm::clamp(Int2(glm::ceil(high)) + 1, Int2(0), size)};
}

/// Areas that overlap made one, until none do.
std::vector<Area> Merged(std::vector<Area> areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = areas.size() - 1; j > i; --j) {
                if (!areas[i].Meets(areas[j])) continue;
                areas[i] = {glm::min(areas[i].min, areas[j].min), glm::max(areas[i].max, areas[j].max)};
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    return areas;
}

bool AnyMeets(std::span<const Area> areas, const Area& area) {
    return std::ranges::any_of(areas, [&](const Area& other) { return other.Meets(area); });
}

void DrawCasters(std::span<const DrawItem> casters, Vec3 sunDirection) {
    DrawList list;
    for (const DrawItem& item : casters) list.Add(item);
    list.DrawOpaque("", "shadow", Vec4(-Normalized(sunDirection), 0));
}

/// Copies the depths of `from` over these areas of the target that has begun.
void CopyDepths(const Target& from, std::span<const Area> areas) {
    from.BindTexture(0);
    Program::Get("depth_copy").Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_SCISSOR_TEST);
    for (const Area& area : areas) {
        const Int2 size = area.max - area.min;
        glScissor(area.min.x, area.min.y, size.x, size.y);
        DrawCover();
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
}

/// The shadows of what stands still are kept in a map of their own. What comes to stand still is added to it; what
/// changes or goes is wiped from it, and what stands around it drawn again there. Only when the box moves is the whole
/// of it drawn again. The map that is shown is a copy of it, with the shadows of what moves drawn over.
class SunShadows {
public:
    void Draw(const ShadowBox& box, std::span<const DrawItem> casters, Vec3 sunDirection) {
        Frame frame{box, casters};
        for (const DrawItem& item : casters) {
            frame.keys.push_back(KeyOf(item));
            if (frame.keys.back()) frame.now.push_back(*frame.keys.back());
        }
        std::ranges::sort(frame.now);
        const bool stillChanged = UpdateStill(frame, sunDirection);
        std::vector<Held> held;
        for (const uint64_t key : frame.now) {
            if (held.empty() || held.back().key != key) held.push_back({key, std::min(HeldFor(key) + 1, kStillFrames)});
        }
        held_ = std::move(held);

        std::vector<DrawItem> moving;
        for (size_t i = 0; i < casters.size(); ++i) {
            if (!IsStill(frame.keys[i])) moving.push_back(casters[i]);
        }
        if (movingDrawn_.Outdated(box.worldToShadow, box.pixels, box.texel, moving) || stillChanged) {
            shownMap_.Begin(Int2(box.pixels));
            drawnAreas_.insert(drawnAreas_.end(), frame.changed.begin(), frame.changed.end());
            CopyDepths(stillMap_, Merged(std::move(drawnAreas_)));
            drawnAreas_.clear();
            for (const DrawItem& item : moving) drawnAreas_.push_back(AreaOf(WorldBounds(item), box));
            drawnAreas_ = Merged(std::move(drawnAreas_));
            DrawCasters(moving, sunDirection);
        }
        shownMap_.BindTexture(kShadowUnit);
    }

private:
    /// Frames running that a caster keeps its place for before it is taken to stand still. Something that trembles,
    /// and that only the steps of the physics move, keeps its place through each frame that has no step, and would
    /// otherwise be added to the map only to be wiped from it in the next.
    static constexpr int kStillFrames = 3;

    struct Still {
        uint64_t key;
        Bounds bounds;  ///< In the world.
    };
    struct Held {
        uint64_t key;
        int frames;
    };

    struct Frame {
        const ShadowBox& box;
        std::span<const DrawItem> casters;
        std::vector<std::optional<uint64_t>> keys;  ///< Of each caster.
        std::vector<uint64_t> now;                  ///< Sorted: the keys there are.
        std::vector<Area> changed;                  ///< Of the still map.
    };

    bool IsStill(const std::optional<uint64_t>& key) const {
        return key && std::ranges::binary_search(still_, *key, {}, &Still::key);
    }
    /// For how many frames running before this one the caster has kept its place, up to `kStillFrames`.
    int HeldFor(const std::optional<uint64_t>& key) const {
        if (!key) return 0;
        const auto found = std::ranges::lower_bound(held_, *key, {}, &Held::key);
        return found != held_.end() && found->key == *key ? found->frames : 0;
    }

    /// Wipes what has gone from the still map, and adds what has come to stand still. True if it changed.
    bool UpdateStill(Frame& frame, Vec3 sunDirection) {
        const ShadowBox& box = frame.box;
        if (box.worldToShadow != stillBox_ || box.pixels != stillPixels_) {
            still_.clear();
            stillBox_ = box.worldToShadow;
            stillPixels_ = box.pixels;
            frame.changed.push_back({Int2(0), Int2(box.pixels)});
        }
        // Even one that has only left the window is wiped: the window may come back over it before the box moves.
        std::erase_if(still_, [&](const Still& still) {
            if (std::ranges::binary_search(frame.now, still.key)) return false;
            if (const Area area = AreaOf(still.bounds, box); !area.Empty()) frame.changed.push_back(area);
            return true;
        });
        frame.changed = Merged(std::move(frame.changed));
        // What stands around a wiped area is drawn again there.
        std::vector<DrawItem> drawn;
        std::vector<Still> added;
        for (size_t i = 0; i < frame.casters.size(); ++i) {
            const DrawItem& item = frame.casters[i];
            const bool kept = IsStill(frame.keys[i]);
            if (!kept && HeldFor(frame.keys[i]) < kStillFrames - 1) continue;
            if (kept && !AnyMeets(frame.changed, AreaOf(WorldBounds(item), box))) continue;
            drawn.push_back(item);
            if (!kept) added.push_back({*frame.keys[i], WorldBounds(item)});
        }
        if (drawn.empty() && frame.changed.empty()) return false;

        stillMap_.Begin(Int2(box.pixels));
        glEnable(GL_SCISSOR_TEST);
        for (const Area& area : frame.changed) {
            const Int2 size = area.max - area.min;
            glScissor(area.min.x, area.min.y, size.x, size.y);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        DrawCasters(drawn, sunDirection);
        still_.insert(still_.end(), added.begin(), added.end());
        std::ranges::sort(still_, {}, &Still::key);
        still_.erase(std::ranges::unique(still_, {}, &Still::key).begin(), still_.end());
        return true;
    }

    Target stillMap_{Target::Kind::Depth};
    Target shownMap_{Target::Kind::ShadowMap};
    Mat4 stillBox_{0};
    int stillPixels_ = 0;
    std::vector<Still> still_;      ///< By key: what the still map holds.
    std::vector<Held> held_;        ///< Sorted: the casters of the last frame that have keys.
    std::vector<Area> drawnAreas_;  ///< Where the shown map holds more than the still map.
    ShadowsDrawn movingDrawn_;
};

}  // namespace

ShadowBox::ShadowBox(Vec3 center, const Lighting& lighting, const Quality& quality) {
    if (quality.shadowPixels <= 0) return;
    const float reach = quality.shadowReach;
    pixels = quality.shadowPixels + kStepTexels;
    texel = 2 * reach / static_cast<float>(quality.shadowPixels);
    const float step = kStepTexels * texel;
    const float half = static_cast<float>(pixels) * texel / 2;
    const Quat toLight = Inverse(LookRotation(lighting.sunDirection));
    const Vec3 asked = glm::round(toLight * center / texel) * texel;
    const Vec3 middle = glm::round(asked / step) * step;
    wanted = glm::orthoLH_NO(-reach, reach, -reach, reach, -4 * reach, 3 * reach) * Compose(-asked, toLight);
    worldToShadow =
        glm::orthoLH_NO(-half, half, -half, half, -4 * reach - step, 3 * reach + step) * Compose(-middle, toLight);
    window = {Vec2(asked - middle) / (2 * half) + 0.5f, half / reach, 0};
}

void DrawShadows(const ShadowBox& box, std::span<const DrawItem> casters, Vec3 sunDirection) {
    static SunShadows shadows;
    shadows.Draw(box, casters, sunDirection);
}

}  // namespace gl
