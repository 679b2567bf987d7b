#pragma once

#include "content/screens/kit/kit.h"

/// A button that asks for a rewarded advert, which pays that grant.
kit::Handle<ui::Button> AdvertButton(const kit::Parent& parent, std::string label, int grant);
