// A prop's parts, its debris and its record.
#include "game/editor/prop.h"

#include "engine/render/camera.h"
#include "game/editor/level_editor_tools.h"
#include "game/editor/tools/portable_math.h"

namespace {

constexpr int kDebrisSeeds = 1000;
constexpr int kFallbackDebris = 3;  // In place of a random count of none.

}  // namespace

// Picks a point in the parallelogram that the three corners span. With RL at (0, 0, 0), FL at (0,
// 0, 4) and FR at (2, 0, 4), draws of 0.5 and 0.5 give (1, 0, 2).
Vec3 DebrisRect::GetRandomPos(Random& random) const {
    const float along = random.Float(0, 1);
    const float across = random.Float(0, 1);
    return RL->Position() + (FL->Position() - RL->Position()) * along + (FR->Position() - FL->Position()) * across;
}

Prop& Prop::Create(int propID) {
    const TemplatePtr source = LevelEditorTools::editorResources()->propsDictionary.at(propID).source;
    auto& prop = Instantiate(source, &LevelEditorTools::PropsParent()).Require<Prop>();
    prop.Initialize();
    return prop;
}

Prop& Prop::Create(const PropRecord& record) {
    Prop& prop = Create(record.propID);
    // Follows Initialize, which has to note the corners' rest positions before the record bends
    // them.
    prop.Apply(record);
    return prop;
}

void Prop::OnStart() {
    // A prop from Create is initialized already; a second pass would take bent corners for rest
    // positions and scatter new debris.
    if (!initialized) Initialize();
}

void Prop::Initialize() {
    debrisSeed = 0;
    initialized = true;
    defaultScale = node.LocalScale().x;
    offsets.clear();
    for (SnapPoint& point : snapPoints) {
        offsets.push_back(SignedAngle(node.Forward(), point.transform->Forward(), node.Up()));
        if (point.leftAffector) point.leftAffectorDefPos = point.leftAffector->LocalPosition();
        if (point.rightAffector) point.rightAffectorDefPos = point.rightAffector->LocalPosition();
    }
    PlaceDebris(-1, -1);
}

void Prop::PlaceDebris(int seed, int count) {
    if (debrisTemplates.empty() || !debrisParent || debrisRects.empty()) return;
    for (Node* piece : LevelEditorTools::GetAllChildren(*debrisParent)) piece->DestroyNow();
    // Shared chance picks only the seed and the count. The pieces come from a generator of their
    // own, so a stored seed and count give the same debris again.
    debrisSeed = seed == -1 ? Random::Shared().Int(0, kDebrisSeeds) : seed;
    if (count == -1) {
        // Cut down to a whole number: with a maximum of 8, a draw of 0.6 gives 4, and 0.1 gives 0,
        // which becomes 3.
        count = static_cast<int>(Random::Shared().Float(0, 1) * float(maxDebrisCount));
        if (count == 0) count = kFallbackDebris;
    }
    // The upper limit is at least 3, or a smaller maximum would cut the fallback.
    debrisCount = std::clamp(count, 0, std::max(maxDebrisCount, kFallbackDebris));

    // The order of the draws from here on decides how stored maps look; an added or moved draw
    // changes those that follow.
    Random random(debrisSeed);
    for (int i = 0; i < debrisCount; ++i) {
        const TemplatePtr& source = random.Pick(debrisTemplates);
        const DebrisRect& area = random.Pick(debrisRects);
        const Vec3 place = area.GetRandomPos(random);
        const Vec3 angles{random.Float(0, 360), random.Float(0, 360), random.Float(0, 360)};
        const Assembly assembly;
        Node& piece = Instantiate(source, {place, portable::Euler(angles)}, debrisParent);
        piece.SetLocalScale(Vec3(random.Float(minDebrisScale, maxDebrisScale)));
    }
}

void Prop::ToggleExtra0(bool on) {
    extra0Enabled = on;
    if (extra0) extra0->SetActive(on);
}

void Prop::ToggleExtra1(bool on) {
    extra1Enabled = on;
    if (extra1) extra1->SetActive(on);
}

void Prop::Highlight(bool on) {
    if (highlightedObject) highlightedObject->SetActive(on);
}

PropRecord Prop::Record() const {
    PropRecord record{propID,        node.Position(), node.WorldEuler(), node.LocalScale(), extra0Enabled,
                      extra1Enabled, debrisSeed,      debrisCount,       currentLift};
    for (const SnapPoint& point : snapPoints) {
        // Points without both corners are left out, and Apply skips them likewise, so pairs match
        // by order and not by index: if only the first and third points have corners, the second
        // pair belongs to the third point.
        if (point.HasCorners())
            record.corners.push_back({point.leftAffector->Position(), point.rightAffector->Position()});
    }
    return record;
}

void Prop::Apply(const PropRecord& record) {
    propID = record.propID;
    currentLift = record.currentLift;
    // Pose and scale come before the corners, which are stored as world positions and would be
    // carried along by a later move.
    node.SetWorldPose({record.position, portable::Euler(record.angles)});
    node.SetLocalScale(record.scale);
    auto corners = record.corners.begin();
    for (const SnapPoint& point : snapPoints) {
        if (!point.HasCorners() || corners == record.corners.end()) continue;
        point.leftAffector->SetPosition(corners->front());
        point.rightAffector->SetPosition(corners->back());
        ++corners;
    }
    ToggleExtra0(record.extra0Enabled);
    ToggleExtra1(record.extra1Enabled);
    // A stored map never asks for chance: it is the same for everyone.
    PlaceDebris(std::max(record.debrisSeed, 0), std::max(record.debrisCount, 0));
}

void SystemProp::RemoveEditorGizmos() {
    if (visualElementsParent) visualElementsParent->Destroy();
}

void SystemProp::OnFrame() {
    // The label's forward points away from the camera, not back at it.
    if (text && Camera::Main()) text->SetRotation(LookRotation(text->Position() - Camera::Main()->node.Position()));
}
