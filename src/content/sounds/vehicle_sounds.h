#pragma once

/// The six engine voices of assets/sounds/engines.yaml, as templates under "Sounds/".
void RegisterEngineVoices();
/// The gear change, the knocks and the noises of the ground, each a template under "Sounds/" with one source.
void RegisterVehicleSounds();
