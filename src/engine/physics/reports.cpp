// Contact and trigger reports. Everything is gathered before the first handler runs, since handlers change the world.
#include "engine/physics/world.h"

namespace physics {
namespace {

// In metres. Bullet keeps contact points for shapes that are near but still apart, so a small gap
// has to count as touching.
constexpr float kTouching = 0.02f;

/// One of the two objects of a contact manifold.
struct Party {
    explicit Party(const btCollisionObject& object)
        : shape(*object.getCollisionShape()), body(static_cast<BodyState*>(object.getUserPointer())) {}

    // All colliders of a body share its serial, so a compound counts as one party however many of
    // its shapes touch.
    uint64_t Serial() const { return body ? body->serial : StateOf(shape).serial; }
    Node& Receiver() const { return body ? body->owner.node : StateOf(shape).collider.node; }
    // From before the step, since the solver has already changed the present velocity by the time
    // reports are made.
    Vec3 Velocity() const { return body ? body->velocityBefore : Vec3(); }
    Collider& ColliderAt(int child) const {
        if (!body) return StateOf(shape).collider;
        // A mesh inside a compound reports its triangle in place of the child.
        return StateOf(*body->compound.getChildShape(std::clamp(child, 0, body->compound.getNumChildShapes() - 1)))
            .collider;
    }

    const btCollisionShape& shape;
    BodyState* body;
};

/// Goes back and forth between the closest points of the two, which meet if the shapes do.
bool Overlapping(const ColliderState& volume, const ColliderState& other) {
    constexpr int kRounds = 16;
    const Bounds bounds = volume.WorldBounds();
    if (!bounds.Intersects(other.WorldBounds())) return false;
    // Starts inside the volume, on the side that faces the other's box.
    Vec3 inVolume = volume.ClosestPoint(other.WorldBounds().ClosestPoint(bounds.Center()), kInfinity);
    for (int round = 0; round < kRounds; ++round) {
        // The point lies in the volume, so anything further away than the volume's diagonal cannot
        // be in it, and the other shape may stop looking there.
        const Vec3 inOther = other.ClosestPoint(inVolume, Length(bounds.Size()));
        inVolume = volume.ClosestPoint(inOther, kInfinity);
        if (Distance(inVolume, inOther) < kTouching) return true;
    }
    return false;
}

void TellContact(const std::array<Ref<Node>, 2>& nodes, const std::array<Contact, 2>& contacts,
                 void (Component::*handler)(const Contact&)) {
    for (size_t side = 0; side < 2; ++side) {
        // Checked again for each side, because the first side's handlers may have destroyed or
        // switched off what the second needs.
        if (!nodes[side] || !nodes[side]->ActiveInHierarchy() || !contacts[side].collider) continue;
        nodes[side]->Notify([&](Component& component) { (component.*handler)(contacts[side]); });
    }
}

/// The body's side hears first, while the volume is still there to be looked at.
void TellOverlap(const std::array<Ref<Collider>, 2>& pair, void (Component::*handler)(Collider&)) {
    // Both must still be live before either side hears, and this holds for exits too.
    if (!pair[0] || !pair[1] || !pair[0]->Live() || !pair[1]->Live()) return;
    for (const size_t side : {1, 0}) {
        const Ref<Collider>& other = pair[1 - side];
        if (!pair[side]) continue;
        // Held apart from the collider, which a handler may destroy before the body's node has had
        // its turn.
        const Ref own(pair[side]->node);
        const Ref body(pair[side]->Body());
        const auto tell = [&](Component& component) {
            // One component's handler may destroy the other collider before the next component is
            // told.
            if (other) (component.*handler)(*other);
        };
        own->Notify(tell);
        // A collider on a child node is reported to its body's node as well; when both are the
        // same node, it hears once.
        if (body && &body->node != own) body->node.Notify(tell);
    }
}

}  // namespace

// Gathers the manifolds into one Touch for each pair of parties. A pair whose points are all too
// far apart gets no entry, and so counts as separated.
std::map<Reports::Pair, Reports::Touch> Reports::FindTouches(btDispatcher& dispatcher) {
    std::map<Pair, Touch> touches;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const std::array parties{Party(*manifold.getBody0()), Party(*manifold.getBody1())};
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kTouching) continue;
            const std::array colliders{&parties[0].ColliderAt(point.m_index0), &parties[1].ColliderAt(point.m_index1)};
            // The lower serial comes first, so a pair has the same key in whichever order Bullet
            // lists it. With serials 9 and 4, swapped is 1, the key is {4, 9}, and party 0 is
            // stored in slot 0 ^ 1 = 1.
            const size_t swapped = parties[0].Serial() > parties[1].Serial();
            Touch& touch = touches[{parties[swapped].Serial(), parties[1 - swapped].Serial()}];
            for (size_t own = 0; own < 2; ++own) {
                const Party& other = parties[1 - own];
                // Bullet's normal points from the second object to the first. Flipped for the
                // second, it points towards the receiver on both sides.
                const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (own == 0 ? 1.0f : -1.0f);
                touch.nodes[own ^ swapped] = parties[own].Receiver();
                Contact& contact = touch.contacts[own ^ swapped];
                contact.points.push_back(
                    {FromBullet(point.getPositionWorldOnB()), normal, colliders[own], colliders[1 - own]});
                // A compound may touch with several colliders; the first point speaks for them
                // all.
                contact.collider = contact.points.front().other;
                contact.body = other.body ? &other.body->owner : nullptr;
                contact.impulse += normal * point.getAppliedImpulse();
                contact.relativeVelocity = other.Velocity() - parties[own].Velocity();
            }
        }
    }
    return touches;
}

void Reports::SendContacts(btDispatcher& dispatcher) {
    // The new touches are stored before any handler runs, and the old ones stay here for
    // comparison.
    auto before = std::exchange(touches_, FindTouches(dispatcher));
    for (const auto& [pair, touch] : touches_) {
        // Erasing answers whether the pair touched last time. What remains in `before` afterwards
        // has come apart.
        TellContact(touch.nodes, touch.contacts,
                    before.erase(pair) ? &Component::OnContactStay : &Component::OnContactBegin);
    }
    for (auto& [pair, touch] : before) {
        // Points, impulse and velocity belong to an earlier step, so only the collider and body
        // are passed on.
        for (Contact& contact : touch.contacts) contact = {contact.collider, contact.body};
        TellContact(touch.nodes, touch.contacts, &Component::OnContactEnd);
    }
}

std::map<Reports::Pair, Reports::Overlap> Reports::FindOverlaps() {
    World& world = World::Get();
    world.Sync();
    std::map<Pair, Overlap> overlaps;
    // Going by bodies means that two colliders without one are never tested against each other.
    for (const Rigidbody* body : Rigidbody::All()) {
        for (ColliderState* own : body->State().colliders) {
            world.ForEachNear(own->WorldBounds(), [&](ColliderState& near) {
                ColliderState* volume = &near;
                ColliderState* other = own;
                // Chooses the volume alike from both sides. For two triggers it is the lower
                // serial: 3 meeting 7 and 7 meeting 3 both give {3, 7}, so the pair is stored
                // once.
                if (own->collider.IsTrigger() && (!near.collider.IsTrigger() || own->serial < near.serial))
                    std::swap(volume, other);
                // Colliders of the same body are passed over, including this one meeting itself.
                // The costly overlap test comes last.
                if (!volume->collider.IsTrigger() || near.body == own->body || !world.Collide(*own, near)) return;
                if (Overlapping(*volume, *other))
                    overlaps[{volume->serial, other->serial}] = {volume->collider, other->collider};
            });
        }
    }
    return overlaps;
}

void Reports::SendTriggers() {
    auto before = std::exchange(overlaps_, FindOverlaps());
    for (const auto& [pair, overlap] : overlaps_) {
        TellOverlap(overlap, before.erase(pair) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
    for (const auto& [pair, overlap] : before) TellOverlap(overlap, &Component::OnTriggerExit);
}

}  // namespace physics
