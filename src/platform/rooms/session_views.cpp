// The views of the room: making and destroying them, their calls and their streams.
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"
#include "platform/rooms/session.h"

using namespace protocol;

namespace Rooms {
namespace {

constexpr std::chrono::microseconds kPacketPeriod(1'000'000 / 60);

}  // namespace

void Session::LoadScene(const std::string& scene) {
    Scene::Load(scene);
    awaitingScene_ = state == State::InRoom && Scene::Exists(scene);
    // A scene starts in the frame in which it is loaded, and so before the next pump.
    Scene::Loaded().Remove(*this);
    Scene::Loaded().Add(*this, [this](const std::string&) { awaitingScene_ = false; });
}

Node& Session::Instantiate(const std::string& templatePath, const Pose& pose) {
    const Assembly assembly;
    Node& root = ::Instantiate(templatePath, pose);
    if (state == State::InRoom) {
        const int id = FreeViewId();
        Bind(root.Require<NetworkView>(), id, me);
        Send(CreateView{id, templatePath, pose.position, pose.rotation});
    }
    return root;
}

/// Counts on rather than taking the lowest, so that a late call for a destroyed view finds no new one.
int Session::FreeViewId() {
    for (int tries = 0; tries < kViewsPerPlayer; ++tries) {
        lastViewCount_ = (lastViewCount_ + 1) % kViewsPerPlayer;
        const int id = me.number * kViewsPerPlayer + lastViewCount_;
        if (!views.contains(id)) return id;
    }
    throw std::logic_error("this player has too many network views");
}

void Session::Bind(NetworkView& view, int id, const RoomPlayer& owner) {
    view.id_ = id;
    view.mine_ = owner.local;
    view.owner_ = owner;
    views[id] = view;
}

void Session::Handle(const CreateView& create) {
    const RoomPlayer* owner = FindPlayer(OwnerOfView(create.view));
    if (!owner) return;
    {
        // Another player chose the template, so nothing in it wakes until it has proved to be one meant for rooms.
        const Assembly assembly;
        const auto source = Assets::Load<Template>(create.templateName);
        Node* root = source ? &::Instantiate(source, {create.position, glm::normalize(create.rotation)}) : nullptr;
        auto* view = root ? root->Get<NetworkView>() : nullptr;
        if (!view) {
            if (root) root->DestroyNow();
            return Log::Warning("Player {} created something that this game does not have", owner->number);
        }
        Bind(*view, create.view, *owner);
    }
    Scheduler::Get().RunStarts();  // Its calls may be the very next messages.
}

void Session::Handle(const DestroyView& destroy) {
    if (NetworkView* view = NetworkView::Find(destroy.view)) view->node.DestroyNow();
}

void Session::Handle(const Call& call) {
    const RoomPlayer* sender = FindPlayer(call.sender);
    const NetworkView* view = NetworkView::Find(call.view);
    if (sender && view) view->called({*sender, call.name, call.target, call.arguments});
}

void Session::ReleaseViewsOf(const RoomPlayer& owner) {
    for (NetworkView* view : NetworkView::All()) {
        if (!view || view->owner_ != &owner) continue;
        if (view->mine_) {
            views.erase(std::exchange(view->id_, 0));
        } else {
            view->node.DestroyNow();
        }
    }
}

void Session::ReadStreams() {
    for (const auto& [id, values] : std::exchange(newestPackets_, {})) {
        const NetworkView* view = NetworkView::Find(id);
        StreamReader reader(values);
        if (view && !view->mine_) Faults::Guard(typeid(NetworkView), [&] { view->reading(reader); });
    }
}

void Session::WriteStreams() {
    // By the wall clock, since frames that catch up run back to back. The slack lets every punctual frame through.
    const auto now = std::chrono::steady_clock::now();
    if (now < nextPacket_) return;
    nextPacket_ = std::max(nextPacket_, now - kPacketPeriod / 2) + kPacketPeriod;

    for (const NetworkView* view : NetworkView::All()) {
        if (!view || !view->mine_ || !view->Live()) continue;
        const int id = view->id_;
        StreamWriter writer;
        Faults::Guard(typeid(NetworkView), [&] { view->writing(writer); });
        if (!writer.values.empty()) Send(Packet{.view = id, .values = std::move(writer.values)}, Delivery::Newest);
    }
}

}  // namespace Rooms
