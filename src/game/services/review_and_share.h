// The two ways in which a player can speak well of the game.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/desktop/review.h"

/// Asks the store for its review dialog. Whether one is shown is up to the store.
class ReviewController : public Component {
public:
    /// The one created first.
    static inline Ref<ReviewController> instance;

    void OnCreate() override;
    void RequestReview() { Start(AskForReview()); }

private:
    Routine AskForReview();

    std::optional<Review::Ticket> _playReviewInfo;
};

/// Shares the game's link, by way of the clipboard.
class ShareApp : public Component {
public:
    std::string subject = "Velkrath";
    std::string body;  ///< Empty for the game's listing.
    /// With whether it worked, for telling the player.
    Event<bool> shared;

    void shareText() const;
};
