/*
 * Runs the store's review as a routine of two steps, and shares a text that falls back on the
 * game's listing.
 */
#include "game/services/review_and_share.h"

#include "game/foundation/database_manager.h"
#include "game/foundation/sound_manager.h"
#include "platform/desktop/desktop.h"

void ReviewController::OnCreate() {
    if (!instance) instance = this;
}

Routine ReviewController::AskForReview() {
    co_await Review::Request(_playReviewInfo);
    // The launch needs the ticket from the request; without one the routine just ends.
    if (_playReviewInfo) co_await Review::Launch(*_playReviewInfo);
    _playReviewInfo.reset();
}

void ShareApp::shareText() const {
    SoundManager::Play(&SoundManager::SettingPrivacyClip);
    shared(Desktop::Share(subject, body.empty() ? DatabaseManager::instance->RateUsUrl : body));
}
