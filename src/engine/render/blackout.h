#pragma once

#include "engine/scene/listed.h"

/// For a window that hides the whole screen: while one is live, the cameras behind it are not drawn.
class Blackout : public Listed<Blackout> {};
