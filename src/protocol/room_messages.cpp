/*
 * Turns a Message into bytes for the wire and back. Writer and Reader walk the same Fields() of a
 * record, so the order there is the format and both ends must agree on it. Numbers lie as in
 * memory, a text follows its 32-bit length, a list or map its 16-bit count, and a variant its
 * index in one byte. A field that Reader cannot accept fails the whole message.
 */
#include "protocol/room_messages.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "protocol/secrets.h"

namespace protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <class T>
concept Record = requires(T record) {
    record.Fields();
};

class Writer {
public:
    std::string bytes;

    template <class... T>
    void PutAll(T&... fields) {
        (Put(fields), ...);
    }

    template <Scalar T>
    void Put(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Fields() is not const, so records are taken by plain reference. One without fields adds
    // nothing: a Leave is the single byte 7, its place in Message.
    template <Record T>
    void Put(T& record) {
        std::apply([&](auto&... fields) { PutAll(fields...); }, record.Fields());
    }
    void Put(const glm::vec3& v) { PutAll(v.x, v.y, v.z); }
    void Put(const glm::quat& q) { PutAll(q.x, q.y, q.z, q.w); }
    void Put(const std::string& text) {
        Put(static_cast<uint32_t>(text.size()));
        bytes += text;
    }
    template <class T>
    void Put(std::vector<T>& list) {
        Put(static_cast<uint16_t>(list.size()));
        for (T& item : list) Put(item);
    }
    template <class Key, class T>
    void Put(std::map<Key, T>& table) {
        Put(static_cast<uint16_t>(table.size()));
        for (auto& [key, item] : table) PutAll(key, item);
    }
    template <class... T>
    void Put(std::variant<T...>& choice) {
        Put(static_cast<uint8_t>(choice.index()));
        std::visit([&](auto& chosen) { Put(chosen); }, choice);
    }
};

/// Mirrors `Writer`. Each `Get` is false when the bytes run out or hold what they must not.
class Reader {
public:
    std::string_view rest;

    template <class... T>
    bool GetAll(T&... fields) {
        return (Get(fields) && ...);
    }

    template <Scalar T>
    bool Get(T& value) {
        if (rest.size() < sizeof value) return false;
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return Allowed(value);
    }
    // Read through a byte, because copying anything but 0 or 1 into a bool would be undefined.
    // Every byte except 0 counts as true.
    bool Get(bool& value) {
        uint8_t byte = 0;
        const bool read = Get(byte);
        value = byte != 0;
        return read;
    }
    template <Record T>
    bool Get(T& record) {
        return std::apply([&](auto&... fields) { return GetAll(fields...); }, record.Fields());
    }
    bool Get(glm::vec3& v) { return GetAll(v.x, v.y, v.z); }
    bool Get(glm::quat& q) { return GetAll(q.x, q.y, q.z, q.w); }
    bool Get(std::string& text) {
        uint32_t size = 0;
        // The length is held against what is left before anything is copied, so a false one cannot
        // claim memory.
        if (!Get(size) || size > rest.size()) return false;
        text = rest.substr(0, size);
        rest.remove_prefix(size);
        return true;
    }
    template <class T>
    bool Get(std::vector<T>& list) {
        return GetItems([&] { return Get(list.emplace_back()); });
    }
    template <class Key, class T>
    bool Get(std::map<Key, T>& table) {
        // A key that comes twice keeps one entry, and the later value is read over the first.
        return GetItems([&] {
            Key key{};
            return Get(key) && Get(table[key]);
        });
    }
    // Counts through the types until the place equals the index. For index 3 in a NetValue, places
    // 0 to 2 do not match, then a float is emplaced and read. An index past the last type matches
    // nothing and gives false.
    template <class... T>
    bool Get(std::variant<T...>& choice) {
        uint8_t index = 0;
        size_t place = 0;
        return Get(index) && ((place++ == index && Get(choice.template emplace<T>())) || ...);
    }

private:
    static bool Allowed(std::integral auto) { return true; }
    static bool Allowed(float value) { return std::isfinite(value); }
    // The bound is the last enumerator. One added after it is refused on arrival until the bound
    // moves too.
    static bool Allowed(CallTarget target) { return target <= CallTarget::OnePlayer; }
    static bool Allowed(RoomRefusal reason) { return reason <= RoomRefusal::Invalid; }

    bool GetItems(auto getOne) {
        uint16_t count = 0;
        bool good = Get(count);
        while (good && count-- > 0) good = getOne();
        return good;
    }
};

}  // namespace

std::string Encode(Message message) {
    Writer writer;
    writer.Put(message);
    return std::move(writer.bytes);
}

std::optional<Message> Decode(std::string_view bytes) {
    Reader reader{bytes};
    std::optional<Message> message(std::in_place);
    if (!reader.Get(*message) || !reader.rest.empty()) message.reset();
    return message;
}

// The length keeps the room apart from the password. Room "a b" with "c" gives "room 3 a b c", and
// room "a" with "b c" gives "room 1 a b c"; without it the two would share a key.
std::string RoomKey(const std::string& room, const std::string& password) {
    return password.empty() ? "" : Digest(fmt::format("room {} {} {}", room.size(), room, password));
}

}  // namespace protocol
