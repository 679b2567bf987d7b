// Joining props end to end.
#include "engine/physics/physics.h"
#include "game/editor/prop.h"

namespace {

// Half a turn's half: directions less than this apart count as alike, more than this as opposed.
// Bend also uses it as the angle at which an increment is applied in full.
constexpr float kRightAngle = 90;

/// The first of the nearest, or -1.
int Nearest(const std::vector<SnapPoint>& points, Vec3 place, bool freeOnly) {
    // -1 stays when the list is empty or when freeOnly rules out every point. On equal distances
    // the earlier point wins, because a later one must be strictly nearer.
    int best = -1;
    float least = kInfinity;
    for (int i = 0; i < std::ssize(points); ++i) {
        const float distance = Distance(points[i].transform->Position(), place);
        if ((freeOnly && points[i].busy) || distance >= least) continue;
        best = i;
        least = distance;
    }
    return best;
}

// Puts the corners back as well as clearing the flag, so a freed end loses the shape that Bend
// gave it.
void Free(SnapPoint& point) {
    point.ResetAffectors();
    point.busy = false;
}

}  // namespace

// A default position of zero counts as not recorded, and the affector then stays where it is. Bend
// averages the affectors' present positions, so they must be back at rest before it runs or its
// offsets would pile up from call to call.
void SnapPoint::ResetAffectors() const {
    if (leftAffector && leftAffectorDefPos != Vec3()) leftAffector->SetLocalPosition(leftAffectorDefPos);
    if (rightAffector && rightAffectorDefPos != Vec3()) rightAffector->SetLocalPosition(rightAffectorDefPos);
}

int Prop::snappedPointsCount() const {
    return static_cast<int>(std::ranges::count_if(snapPoints, &SnapPoint::busy));
}

// Null when every point is busy or there are none. The pointer leads into snapPoints, so it holds
// only until that vector changes.
const SnapPoint* Prop::ClosestFreeSnapPoint(Vec3 toPosition) const {
    const int index = Nearest(snapPoints, toPosition, true);
    return index < 0 ? nullptr : &snapPoints[index];
}

// Takes the first point in list order, not the best one, whose forward is more than 90 degrees
// from the other's: 180 degrees passes, exactly 90 does not. Gives -1 if none passes.
int Prop::GetSuitableSnapPointID(const SnapPoint& otherSnapPoint) const {
    const auto found = std::ranges::find_if(snapPoints, [&](const SnapPoint& point) {
        return Angle(point.transform->Forward(), otherSnapPoint.transform->Forward()) > kRightAngle;
    });
    return found == snapPoints.end() ? -1 : static_cast<int>(found - snapPoints.begin());
}

// Works on one point at a time, and each later point searches from where the earlier ones have
// left the prop. The result tells only of MoveTowards; a turn or a bend alone gives false.
bool Prop::DoSnapping() {
    if (!initialized) return false;
    std::vector<Attachment> met;
    bool moved = false;
    for (int index = 0; index < std::ssize(snapPoints); ++index) {
        SnapPoint& own = snapPoints[index];
        // Frees only the point in hand. The points after it keep their busy flags from the last
        // call until their own turn, and snappedPointsCount counts them.
        Free(own);
        for (Collider* collider : Physics::OverlapSphere(own.transform->Position(), snapRadius)) {
            const std::optional<Attachment> partner = PartnerAt(*collider, own);
            if (!partner) continue;
            met.push_back(*partner);
            Attach(index, *partner);
            if (snapAngle) TurnTowards(index, partner->Point());
            moved |= MoveTowards(own, *partner);
            if (own.HasCorners() && partner->Point().HasCorners()) Bend(own, partner->Point());
        }
    }
    // Has to come after the loop: until then attachedSnapPoints still holds the last call's
    // partners, by which PartnerAt knows a busy point as this prop's own partner.
    ReleaseAllBut(met);
    return moved;
}

void Prop::ResetSnapping() {
    if (!initialized) return;
    for (SnapPoint& point : snapPoints) Free(point);
    ReleaseAllBut({});
}

// Only the nearest point of a prop of the same type is considered. If that one is taken, the
// search does not go on to the next free one.
std::optional<Prop::Attachment> Prop::PartnerAt(Collider& collider, const SnapPoint& own) {
    Prop* other = collider.node.GetInParents<Prop>();
    // An empty list would make Nearest give -1, which is no index.
    if (!other || other == this || other->propType != propType || other->snapPoints.empty()) return std::nullopt;
    const Attachment partner{other, Nearest(other->snapPoints, own.transform->Position(), false)};
    const bool facing = Angle(partner.Point().transform->Right(), -own.transform->Right()) <= kRightAngle;
    // A busy point is still welcome if this prop is already attached to it; otherwise every second
    // call would break the joint.
    const bool taken = partner.Point().busy && !std::ranges::count(attachedSnapPoints, partner);
    return facing && !taken ? std::optional(partner) : std::nullopt;
}

// Records the joint on both sides: this prop lists the partner's point, and the partner's prop
// lists this one. Each note marks the point it lists as busy, and a repeated call adds no second
// entry.
void Prop::Attach(int index, const Attachment& partner) {
    const auto note = [](Prop& prop, const Attachment& point) {
        if (!std::ranges::count(prop.attachedSnapPoints, point)) prop.attachedSnapPoints.push_back(point);
        point.Point().busy = true;
    };
    partner.Point().ResetAffectors();
    note(*this, partner);
    note(*partner.prop, {this, index});
}

// Turns about the joint rather than the node's origin. Only 0.3 of the target direction is mixed
// in, so lining up takes repeated calls. The offsets list needs an entry for each snap point.
void Prop::TurnTowards(int index, const SnapPoint& other) {
    constexpr float kEase = 0.3f;
    const Node& joint = *snapPoints[index].transform;
    const Vec3 pivot = joint.Position();
    const Vec3 inLine = AngleAxis(-offsets[index], node.Up()) * ProjectOnPlane(-other.transform->Forward(), node.Up());
    node.SetRotation(node.Rotation() * FromToRotation(node.Forward(), Lerp(node.Forward(), inLine, kEase)));
    // The rotation has carried the joint away from the pivot; this brings it back.
    node.Move(pivot - joint.Position());
}

// Covers a third of the gap per call: 3 metres become 2, then 1.33. Attach must have run before,
// since the count of 1 includes the point being joined. A loose road moves even with snapPosition
// off.
bool Prop::MoveTowards(const SnapPoint& own, const Attachment& partner) {
    // The loose end of a road keeps its height, so that it can follow the ground.
    const bool looseRoad =
        propType == PropType::Road && partner.prop->snapPoints.size() == 2 && snappedPointsCount() == 1;
    if (!looseRoad && !snapPosition) return false;
    const Vec3 step = (partner.Point().transform->Position() - own.transform->Position()) / 3.0f;
    node.Move(looseRoad ? Flat(step) : step);
    return true;
}

// Needs all four affectors, as the caller checks. The two ends face each other, so one's left
// corner meets the other's right, and both are set to the same place to close the seam.
void Prop::Bend(const SnapPoint& own, const SnapPoint& other) {
    const Node& here = *own.transform;
    const Node& there = *other.transform;
    const Vec3 up = (here.Up() + there.Up()) / 2.0f;
    const Vec3 right = Normalized(here.Right() - there.Right());
    Xangle = SignedAngle(here.Up(), there.Up(), here.Right());
    Yangle = SignedAngle(here.Right(), -there.Right(), up);
    // Each angle takes its share of a right angle: an Xangle of 45 degrees shifts the seam by half
    // of maxHeightIncrement.
    const Vec3 shift = -Normalized(up) * (Xangle / kRightAngle * maxHeightIncrement) +
                       right * (Yangle / kRightAngle * maxSideIncrement);
    // Uses the size of Yangle without its sign, so the corners move apart whichever way the joint
    // turns.
    const Vec3 widening = right * (std::abs(Yangle) / kRightAngle * maxCorrectingSizeIncrement);
    const auto meet = [](Node& a, Node& b, Vec3 offset) {
        const Vec3 place = (a.Position() + b.Position()) / 2.0f + offset;
        a.SetPosition(place);
        b.SetPosition(place);
    };
    meet(*own.leftAffector, *other.rightAffector, shift - widening);
    meet(*own.rightAffector, *other.leftAffector, shift + widening);
}

void Prop::ReleaseAllBut(const std::vector<Attachment>& kept) {
    // The member is emptied first and the loop walks the old list, so kept partners can be pushed
    // back without disturbing the iteration.
    for (const Attachment& partner : std::exchange(attachedSnapPoints, {})) {
        if (std::ranges::count(kept, partner)) {
            attachedSnapPoints.push_back(partner);
        } else if (partner.prop) {
            Free(partner.Point());
            partner.prop->OnPropDetached(*this);
        }
    }
}

// Drops the entries only. The busy flag of this prop's own point has been cleared by the caller,
// through Free.
void Prop::OnPropDetached(const Prop& otherProp) {
    std::erase_if(attachedSnapPoints, [&](const Attachment& point) { return point.prop == &otherProp; });
}
