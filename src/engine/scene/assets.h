// Whatever is found by name. Content registers how to make a thing; it is made on first use and kept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Assets {

namespace detail {
void Register(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::type_index type, const std::string& name);
std::vector<std::string> Names(std::type_index type, std::string_view prefix);
[[noreturn]] void ThrowMissing(const std::type_info& type, const std::string& name);

template <class T>
std::shared_ptr<T> Share(std::shared_ptr<T> made) {
    return made;
}
template <class T>
std::shared_ptr<T> Share(T&& made) {
    return std::make_shared<T>(std::forward<T>(made));
}
}  // namespace detail

/// `make` returns a `T` or a `std::shared_ptr<T>`.
template <class T, class Make>
void Register(const std::string& name, Make make) {
    detail::Register(typeid(T), name, [make = std::move(make)] { return detail::Share<T>(make()); });
}

/// Null when there is no such asset.
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), name));
}

/// Throws when there is no such asset.
template <class T>
std::shared_ptr<T> Require(const std::string& name) {
    if (auto asset = Load<T>(name)) return asset;
    detail::ThrowMissing(typeid(T), name);
}

/// Loads the asset, registering it first if need be. For meshes and textures that a template shares among its copies.
template <class T, class Make>
std::shared_ptr<T> Cached(const std::string& name, Make make) {
    if (auto asset = Load<T>(name)) return asset;
    auto asset = detail::Share<T>(make());
    Register<T>(name, [asset] { return asset; });
    return asset;
}

/// In alphabetical order.
template <class T>
std::vector<std::string> Names(std::string_view prefix = "") {
    return detail::Names(typeid(T), prefix);
}

/// Frees what nothing else holds; it is made again when next asked for.
void UnloadUnused();
void Clear();

}  // namespace Assets
