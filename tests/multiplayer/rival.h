#pragma once

#include "game/garage/fleet.h"
#include "platform/rooms/rooms.h"
#include "support/local_server.h"
#include "support/player.h"
#include "support/room_guest.h"

/// An opponent without a game, who says just what the test tells it to. So the game in this process can run flat out.
class Rival : public Object {
public:
    /// Joins the game's room, with a vehicle that stands out of the way.
    Rival(Player& game, const LocalServer& server, Team team = Team::None) : game_(game), guest_(server.Address()) {
        number_ = guest_.Enter(Rooms::Current()->name);
        if (number_ == 0) throw std::runtime_error("the room does not let the rival in");
        Engine::Get().frameBegun.Add(*this, [this] { Listen(); });
        profile_.properties.Set("team", static_cast<uint8_t>(team));
        guest_.Send(protocol::CreateView{View(), Fleet::All().front().TemplatePath(), Vec3(10 * number_, 300, 0)});
        AwaitDelivery();
    }

    /// Returns when the game has had the call.
    void Call(const std::string& name, CallTarget target, std::vector<NetValue> arguments = {}) {
        guest_.Send(protocol::Call{.view = View(), .target = target, .name = name, .arguments = std::move(arguments)});
        AwaitDelivery();
    }

    void Leave() {
        guest_.Send(protocol::Leave{});
        Await([&] { return !Rooms::FindPlayer(number_); });
    }

    /// The arguments of each such call that it has been sent.
    const std::vector<std::vector<NetValue>>& Heard(const std::string& name) { return heard_[name]; }

private:
    int View() const { return number_ * protocol::kViewsPerPlayer + 1; }

    void Listen() {
        while (const auto event = guest_.Socket().Poll()) {
            const auto message = protocol::Decode(event->bytes);
            const auto* call = message ? std::get_if<protocol::Call>(&*message) : nullptr;
            if (call && call->sender != number_) heard_[call->name].push_back(call->arguments);
        }
    }

    /// Messages keep their order, so a mark in its profile shows that all before it have arrived.
    void AwaitDelivery() {
        profile_.properties.Set("Mark", ++mark_);
        guest_.Send(protocol::SetProfile{0, profile_});
        Await([&] {
            const RoomPlayer* seen = Rooms::FindPlayer(number_);
            return seen && seen->properties.Get<int>("Mark") == mark_;
        });
    }

    void Await(const std::function<bool()>& condition) {
        if (!game_.WaitOnline(condition)) throw std::runtime_error("the game does not hear the rival");
        game_.Frames(2);
    }

    Player& game_;
    RoomGuest guest_;
    protocol::Profile profile_{"Rival", {}};
    int number_ = 0;
    int mark_ = 0;
    std::map<std::string, std::vector<std::vector<NetValue>>> heard_;
};
