#include "engine/core/faults.h"

#include <cxxabi.h>

#include <memory>
#include <set>

#include "engine/core/log.h"

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

namespace Faults {
namespace {

int count = 0;
void (*told)(const std::string&) = nullptr;
std::set<std::string> logged;  ///< A fault in a frame step recurs 60 times a second; once in the log is enough.

}  // namespace

void Report(const std::type_info& source, const std::exception& error) {
    ++count;
    const auto [line, fresh] = logged.insert(fmt::format("{}: {}", TypeName(source), error.what()));
    if (!fresh) return;
    Log::Error("{}", *line);
    if (told) told(*line);
}

void AlsoTell(void (*listener)(const std::string&)) {
    told = listener;
}

int Count() {
    return count;
}

void Forget() {
    count = 0;
    logged.clear();
}

}  // namespace Faults
