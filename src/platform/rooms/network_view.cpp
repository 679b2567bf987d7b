/*
 * Looks views up in the session's table, sends their calls, and takes them off the table as they
 * are destroyed. An id of 0 marks an offline view, whose calls and destruction stay on this
 * machine.
 */
#include "platform/rooms/network_view.h"

#include "platform/rooms/session.h"

using Rooms::Session;

NetworkView* NetworkView::Find(int id) {
    const auto& views = Session::Get().views;
    return views.contains(id) ? views.at(id).Get() : nullptr;
}

std::vector<Ref<NetworkView>> NetworkView::All() {
    std::vector<Ref<NetworkView>> all;
    // A copy of the table, so that a caller may destroy views while it walks the result.
    for (const auto& [id, view] : Session::Get().views) all.push_back(view);
    DropEmpty(all);
    return all;
}

const RoomPlayer& NetworkView::Owner() const {
    // A view that was never bound has an empty `owner_`, but it is `mine_` by default.
    return mine_ ? Rooms::LocalPlayer() : *owner_;
}

void NetworkView::Call(const std::string& name, CallTarget target, std::vector<NetValue> arguments) const {
    if (id_ == 0) return;
    Session::Get().SendInRoom(
        protocol::Call{.view = id_, .target = target, .name = name, .arguments = std::move(arguments)});
}

void NetworkView::Call(const std::string& name, const RoomPlayer& addressee, std::vector<NetValue> arguments) const {
    if (id_ == 0) return;
    Session::Get().SendInRoom(protocol::Call{.view = id_,
                                             .target = CallTarget::OnePlayer,
                                             .player = addressee.number,
                                             .name = name,
                                             .arguments = std::move(arguments)});
}

void NetworkView::OnDestroy() {
    if (id_ == 0) return;
    Session& session = Session::Get();
    session.views.erase(id_);
    // A copy goes without a word; only the owner tells the room.
    if (mine_) session.SendInRoom(protocol::DestroyView{id_});
}
