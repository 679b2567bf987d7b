// Driving tips, from assets/tips.yaml, for loading screens and house cards.
#pragma once

#include <string>

struct Tip {
    std::string title;
    std::string text;
};

/// Each call gives the one after the last, also across runs.
Tip NextTip();
