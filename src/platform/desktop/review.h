// The store's review dialog. There is no store, so it answers, notes the request in the log and shows nothing.
#pragma once

#include <optional>

#include "engine/scene/routine.h"

namespace Review {

struct Ticket {
    int issuedInFrame = 0;
};

/// Leaves `ticket` empty when the store refuses. `ticket` must outlive the routine.
Routine Request(std::optional<Ticket>& ticket);
Routine Launch(Ticket ticket);

}  // namespace Review
