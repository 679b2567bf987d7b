/*
 * Keeps a table of makers by type and then by name, each beside the object it has made. The first
 * load runs the maker and later ones share its result. Unloading drops the object but keeps the
 * maker, whereas clearing forgets both.
 */
#include "engine/scene/assets.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/faults.h"

namespace Assets {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

std::map<std::type_index, std::map<std::string, Entry>> entries;

}  // namespace

void detail::Register(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make) {
    // A second registration replaces the maker and lets go of the old object, which lives on with
    // whoever still holds it.
    entries[type][name] = {std::move(make), nullptr};
}

std::shared_ptr<void> detail::Load(std::type_index type, const std::string& name) {
    auto& ofType = entries[type];
    const auto found = ofType.find(name);
    if (found == ofType.end()) return nullptr;
    Entry& entry = found->second;
    // A maker may load or register other assets meanwhile, as adding to a map leaves references to
    // its entries valid.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

std::vector<std::string> detail::Names(std::type_index type, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries[type]) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

void detail::ThrowMissing(const std::type_info& type, const std::string& name) {
    throw std::runtime_error(fmt::format("there is no {} named \"{}\"", TypeName(type), name));
}

void UnloadUnused() {
    for (auto& [type, ofType] : entries) {
        for (auto& [name, entry] : ofType) {
            // A count of 1 means that the table is the sole holder.
            if (entry.made.use_count() == 1) entry.made.reset();
        }
    }
}

void Clear() {
    entries.clear();
}

}  // namespace Assets
