/*
 * Turns on crash reports, fetches the server's switches and logs the player in; the fetch and the
 * login finish in callbacks. A successful fetch hands its switches to `RemoteSwitches`, and a
 * successful login goes on to send the display name. Failures end in the log, and nothing here
 * tries again.
 */
#include "game/services/remote_services.h"

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/foundation/game_state.h"
#include "game/services/remote_switches.h"
#include "platform/analytics/analytics.h"
#include "platform/online/online_service.h"

void FirebaseInitializer::OnCreate() {
    node.KeepAcrossScenes();
    instance = this;
}

void FirebaseInitializer::OnStart() {
    // The early return also skips the hook for uncaught exceptions, which is set only when
    // analytics is available.
    if (!Analytics::Available()) return Log::Error("Analytics and crash reports are off: the data folder is read-only");
    Analytics::ReportUncaughtExceptions();
}

void FirebaseInitializer::FetchFireBase() {
    const auto activate = [](const OnlineService::Switches& switches) {
        Log::Info("Fetch completed successfully!");
        RemoteSwitches::Activate(switches);
        Log::Info("Remote data loaded and ready (last fetch time {}).", Calendar::Format(Calendar::Now()));
    };
    const auto giveUp = [](const OnlineService::Error&) {
        Log::Info("Fetch encountered an error.");
        Log::Info("Fetch failed for unknown reason");
    };
    Log::Info("Fetching data...");
    OnlineService::FetchSwitches({activate, giveUp, this});
}

void PlayFabLogin::OnCreate() {
    if (!Instance) Instance = this;
}

void PlayFabLogin::Login() {
    // With a session open, a further call sends neither a login nor the name.
    if (OnlineService::LoggedIn()) return;
    const auto succeeded = [] {
        Log::Info("Login succeeded");
        // Called from here, the name goes out only after the login has succeeded.
        UpdateDisplayName();
    };
    const auto failed = [](const OnlineService::Error& error) {
        Log::Error("Login Error:");
        Log::Error("{}", error.report);
    };
    OnlineService::Login({succeeded, failed});
}

void PlayFabLogin::UpdateDisplayName() {
    const auto failed = [](const OnlineService::Error& error) { Log::Error("{}", error.report); };
    // Only a failure is heard, so an accepted name leaves no line in the log from here.
    OnlineService::SetDisplayName(GameState::playerName(), {.failed = failed});
}
