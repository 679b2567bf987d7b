// An exception from game code is logged and counted where the engine called that code; the game goes on.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);

namespace Faults {

void Report(const std::type_info& source, const std::exception& error);
/// `listener` hears each different fault once, as the log does. There is one at a time.
void AlsoTell(void (*listener)(const std::string& fault));
/// How many have been caught. A test fails unless this is 0 at its end.
int Count();
void Forget();

/// Runs `call`, and reports what it throws as coming from `source`.
template <class Call>
void Guard(const std::type_info& source, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Report(source, error);
    }
}

}  // namespace Faults
