#pragma once

#include <cstdlib>
#include <string>

/// How many mutated inputs to try: `count`, times VELKRATH_MUTATIONS for a long run.
inline int Scaled(int count) {
    const char* factor = std::getenv("VELKRATH_MUTATIONS");
    return count * (factor ? std::stoi(factor) : 1);
}
