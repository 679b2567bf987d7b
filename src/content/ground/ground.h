// What makes a terrain something to drive on: surfaces, mud, spray, marks and weather.
#pragma once

#include "engine/render/material.h"

class SurfaceManager;
class Terrain;
class WeatherController;
class Yaml;
struct Landscape;

/// The scene's surface manager, for a terrain whose water is drawn with `water`. It makes no mud yet.
SurfaceManager& AddSurfaces(Terrain& terrain, MaterialPtr water);
/// The same for a landscape, with its bogs ready to sink into.
SurfaceManager& AddSurfaces(const Landscape& landscape);
/// When wheels throw up particles and how many, from a file laid out as wheel_particles.yaml is.
void ReadWheelParticles(const Yaml& yaml, SurfaceManager& manager);
/// Takes the scene's present light as its fair weather. Above `snowLine`, a height, it snows.
WeatherController& AddWeather(std::optional<float> snowLine = std::nullopt);

void RegisterGround();
// Its parts.
void RegisterWheelEffects();
void RegisterWeather();
