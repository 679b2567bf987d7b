#pragma once

/// Creates what outlives every scene: saved data, shared sounds, adverts and the other services. Once in a run, after
/// the content has been registered and before the first scene.
void CreateLastingObjects();
