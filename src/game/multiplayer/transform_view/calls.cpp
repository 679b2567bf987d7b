// Every call between players. Anyone in a room can send anything on any view, so a call counts only if it came the way
// its row says, from someone its row allows, with the arguments that its handler takes.
#include "game/multiplayer/transform_view.h"

namespace {

using Self = VantorTransformView;
using SenderRule = bool (*)(const NetworkView& view, const RoomPlayer& sender);

// Players are compared by address, so an equal copy of a RoomPlayer would not pass as the owner.
bool FromOwner(const NetworkView& view, const RoomPlayer& sender) {
    return &sender == &view.Owner();
}

// Ignores who owns the view, so the master's weather answer counts on any player's view. With no
// master, the null pointer matches no sender and the call is refused.
bool FromMaster(const NetworkView&, const RoomPlayer& sender) {
    return &sender == Rooms::Master();
}

// For a change of weather: the master has to send it through a view of its own, not through
// another player's.
bool FromOwningMaster(const NetworkView& view, const RoomPlayer& sender) {
    return FromOwner(view, sender) && FromMaster(view, sender);
}

// The team is a template parameter so that each instance is still a plain function that fits
// SenderRule. It is compared when the call arrives, not when it was sent.
template <Team team>
bool FromOwnerIn(const NetworkView& view, const RoomPlayer& sender) {
    return FromOwner(view, sender) && sender.GetTeam() == team;
}

}  // namespace

// One row of the table. Handlers differ in their parameters, so each is wrapped in run, whose
// single signature lets all of them share one vector.
struct VantorTransformView::CallRule {
    // Args is deduced from the handler, so a row never spells out its argument types, and changing
    // a handler's parameters also changes what its call accepts.
    template <class... Args>
    CallRule(const char* name, CallTarget target, SenderRule allows, void (Self::*handler)(Args...))
        : name(name), target(target), allows(allows), run([handler](Self& view, const RemoteCall& call) {
              // Decay turns a const std::string& parameter into a std::string to be read by value,
              // and a handler taking bool and int reads As<bool, int>. If the arguments do not
              // fit, the result is empty and the handler is not run.
              if (const auto arguments = call.As<std::decay_t<Args>...>())
                  std::apply(std::bind_front(handler, &view), *arguments);
          }) {}

    const char* name;
    CallTarget target;
    SenderRule allows;
    std::function<void(Self&, const RemoteCall&)> run;
};

/// The handlers of an exchange also check that the sender is the partner in it.
const Self::CallRule* VantorTransformView::FindCall(std::string_view name) {
    using enum CallTarget;
    // Built once, at the first lookup, and not changed afterwards, so pointers to its rows stay
    // valid. The target in a row serves both ends: Send passes it on, and Receive insists on it. A
    // name here has to match the text given to Send or SendTo.
    static const std::vector<CallRule> calls{
        {"UpdateVehicleStatus", Others, FromOwner, &Self::UpdateVehicleStatus},
        {"UpdateVehicleData", OthersBuffered, FromOwner, &Self::UpdateVehicleData},
        {"UpdateLights", Others, FromOwner, &Self::UpdateLights},
        {"DisableMyColliders", OnePlayer, FromOwner, &Self::DisableMyColliders},
        {"OtherPlayerKnockedOut", Others, FromOwner, &Self::OtherPlayerKnockedOut},
        {"SpawnDroneRPC", OthersBuffered, FromOwner, &Self::SpawnDroneRPC},
        {"SendDroneModeChangedRPC", OthersBuffered, FromOwner, &Self::SendDroneModeChangedRPC},
        {"ReceiveChatMessage", All, FromOwner, &Self::ReceiveChatMessage},

        {"ChangeWeatherRPC", All, FromOwningMaster, &Self::ChangeWeatherRPC},
        {"RequestCurrentWeatherRPC", All, FromOwner, &Self::RequestCurrentWeatherRPC},
        {"SendCurrentWeatherResponseRPC", All, FromMaster, &Self::SendCurrentWeatherResponseRPC},

        {"SpawnTrailerRpc", OthersBuffered, FromOwner, &Self::SpawnTrailerRpc},
        {"SpawnTraileredCarRPC", OthersBuffered, FromOwner, &Self::SpawnTraileredCarRPC},
        {"ChangeTrailerMpConnectedStateRPC", OthersBuffered, FromOwner, &Self::ChangeTrailerMpConnectedStateRPC},
        {"SendTraileringRequestRPC", OnePlayer, FromOwner, &Self::SendTraileringRequestRPC},
        {"AcceptTraileringRequestRPC", OnePlayer, FromOwner, &Self::AcceptTraileringRequestRPC},
        {"DeclineTraileringRequestRPC", OnePlayer, FromOwner, &Self::DeclineTraileringRequestRPC},
        {"TellEveryoneImOnTrailerRPC", OthersBuffered, FromOwner, &Self::TellEveryoneImOnTrailerRPC},
        {"TellEveryoneImOuttaTrailerRPC", OthersBuffered, FromOwner, &Self::TellEveryoneImOuttaTrailerRPC},

        {"GetWinchRequest", OnePlayer, FromOwner, &Self::GetWinchRequest},
        {"WinchRequestAccepted", OnePlayer, FromOwner, &Self::WinchRequestAccepted},
        {"WinchRequestDeclined", OnePlayer, FromOwner, &Self::WinchRequestDeclined},
        {"OtherCarAttachedToUs", OnePlayer, FromOwner, &Self::OtherCarAttachedToUs},
        {"OtherCarDetachedFromUs", OnePlayer, FromOwner, &Self::OtherCarDetachedFromUs},
        {"DynamicCableCreated", Others, FromOwner, &Self::DynamicCableCreated},
        {"StaticCableCreated", Others, FromOwner, &Self::StaticCableCreated},
        {"CableDestroyed", Others, FromOwner, &Self::CableDestroyed},

        {"OtherPlayerTotallyLoaded", OthersBuffered, FromOwner, &Self::OtherPlayerTotallyLoaded},
        {"OtherPlayerReadyToRace", Others, FromOwner, &Self::OtherPlayerReadyToRace},
        {"OpponentFinishedTrailRace", Others, FromOwner, &Self::OpponentFinishedTrailRace},
        {"RestartOffered", Others, FromOwner, &Self::RestartOffered},
        {"RestartAccepted", Others, FromOwner, &Self::RestartAccepted},

        {"SetFlagCapturedBlue", AllBuffered, FromOwnerIn<Team::Blue>, &Self::SetFlagCapturedBlue},
        {"SetFlagCapturedRed", AllBuffered, FromOwnerIn<Team::Red>, &Self::SetFlagCapturedRed},
        {"ReportGameOver", AllBuffered, FromOwner, &Self::ReportGameOver},
        {"CTFGameOn", AllBuffered, FromOwner, &Self::CTFGameOn},
    };
    // Compares the text and not the pointers, since the name sought is a string_view.
    const auto found = std::ranges::find(calls, name, &CallRule::name);
    return found == calls.end() ? nullptr : &*found;
}

// For the rows that address a group. An unknown name is a mistake in this program and throws,
// whereas Receive quietly drops one that comes from another player.
void VantorTransformView::Send(std::string_view name, std::vector<NetValue> arguments) const {
    const CallRule* rule = FindCall(name);
    if (!rule) throw std::logic_error("there is no call named " + std::string(name));
    View().Call(rule->name, rule->target, std::move(arguments));
}

// For the OnePlayer rows. The table is not consulted here, so a name without a row shows up only
// at the receiver, which ignores the call.
void VantorTransformView::SendTo(const RoomPlayer& player, std::string_view name,
                                 std::vector<NetValue> arguments) const {
    View().Call(std::string(name), player, std::move(arguments));
}

// The null check has to come first, as the other two read the row. Take SetFlagCapturedRed from a
// blue player on its own view: the row is found and AllBuffered matches, but
// FromOwnerIn<Team::Red> returns false, so nothing runs. A call that passes all three still has
// its arguments checked inside run.
void VantorTransformView::Receive(const RemoteCall& call) {
    const CallRule* rule = FindCall(call.name);
    if (rule && call.target == rule->target && rule->allows(View(), call.sender)) rule->run(*this, call);
}
