// The two lasting objects that talk to the game's server: one for the switches and one for the player's account.
#pragma once

#include "engine/scene/component.h"

/// Turns on crash reports, and fetches the remote switches when asked.
class FirebaseInitializer : public Component {
public:
    /// The one created last.
    static inline Ref<FirebaseInitializer> instance;

    void OnCreate() override;
    void OnStart() override;

    /// A fetch that fails leaves the switches as they were.
    void FetchFireBase();
};

/// Logs in to the online service as this installation, and gives it the player's name.
class PlayFabLogin : public Component {
public:
    /// The one created first.
    static inline Ref<PlayFabLogin> Instance;

    void OnCreate() override;

    /// Does nothing when logged in. A failure is only logged.
    static void Login();
    static void UpdateDisplayName();
};
