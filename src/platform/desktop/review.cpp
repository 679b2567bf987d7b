/*
 * Answers each step a frame late: `Request` fills the ticket with the current frame number, and
 * `Launch` logs that number.
 */
#include "platform/desktop/review.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace Review {

Routine Request(std::optional<Ticket>& ticket) {
    co_await NextFrame();
    ticket = Ticket{Time::FrameCount()};
}

Routine Launch(Ticket ticket) {
    co_await NextFrame();
    Log::Info("A review was asked for (ticket {}); there is no store to show its dialog", ticket.issuedInFrame);
}

}  // namespace Review
