#pragma once

#include <cstring>
#include <functional>

#include "protocol/address.h"
#include "support/child_process.h"
#include "support/player.h"

/// Another whole game, in a process of its own, which plays on in real time between the test's orders.
///
///     RemotePlayer ann(server.Address(), "Ann");
///     ann.Do([](Player& player, std::string label) { player.Tap(label); }, "Winch"s);
///     const Vec3 place = ann.Do([](Player&) { return PlayerVehicle::Root()->Position(); });
///     ASSERT_TRUE(ann.Await([](Player& player) { return player.Sees("Declined"); }));
///
/// The process is this same program, so an order is any lambda without captures. Its arguments and its result are
/// `std::string`s or plain data without pointers. What it throws is thrown here, and the test fails if that game's
/// engine has caught anything.
class RemotePlayer {
public:
    /// The game starts in an empty scene, without waiting here.
    RemotePlayer(const ServerAddress& server, const std::string& name);
    ~RemotePlayer();

    template <class Order, class... Args>
    auto Do(Order, const Args&... arguments) {
        static_assert(std::is_empty_v<Order>, "an order cannot capture; pass arguments");
        using Result = std::invoke_result_t<Order, Player&, Args...>;
        const std::string reply = Call(&Obey<Order, Args...>, (std::string() + ... + Pack(arguments)));
        std::string_view rest = reply;
        if constexpr (!std::is_void_v<Result>) return Unpack<Result>(rest);
    }
    /// Asks again and again until the answer is true. False if that takes half a minute.
    template <class Condition, class... Args>
    [[nodiscard]] bool Await(Condition condition, const Args&... arguments) {
        return Eventually([&] { return static_cast<bool>(Do(condition, arguments...)); });
    }
    /// For a condition on several games.
    [[nodiscard]] static bool Eventually(const std::function<bool()>& condition, float seconds = 30);

    /// Waits until the control can be tapped, and taps it.
    void Tap(const std::string& control);
    [[nodiscard]] bool AwaitText(const std::string& text);
    bool Sees(const std::string& text);
    /// Closes the game, as its window's cross does.
    void Quit();

    /// For `main`: plays as a remote player and exits, if the program was started as one.
    static void ServeIfAsked(int argc, char** argv);

private:
    using Thunk = std::string (*)(Player&, std::string_view arguments);

    template <class T>
    static std::string Pack(const T& value) {
        static_assert(std::is_trivially_destructible_v<T> && !std::is_pointer_v<T> && !std::is_array_v<T>);
        return {reinterpret_cast<const char*>(&value), sizeof(T)};
    }
    static std::string Pack(const std::string& text) { return Pack(text.size()) + text; }

    template <class T>
    static T Unpack(std::string_view& bytes) {
        T value{};
        if constexpr (std::same_as<T, std::string>) {
            const auto length = Unpack<size_t>(bytes);
            value = bytes.substr(0, length);
            bytes.remove_prefix(value.size());
        } else {
            std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof(T));
            bytes.remove_prefix(sizeof(T));
        }
        return value;
    }

    template <class Order, class... Args>
    static std::string Obey(Player& player, [[maybe_unused]] std::string_view bytes) {
        const std::tuple<Player&, Args...> arguments{player, Unpack<Args>(bytes)...};
        if constexpr (std::is_void_v<std::invoke_result_t<Order, Player&, Args...>>) {
            return std::apply(Order(), arguments), "";
        } else {
            return Pack(std::apply(Order(), arguments));
        }
    }

    std::string Call(Thunk thunk, const std::string& arguments);
    static std::optional<std::string> ReadText(int socket);
    static void Serve(Player& player);

    std::string name_;
    ChildProcess process_;
};
