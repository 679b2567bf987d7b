// What an open map has for the games that only a room can play.
#pragma once

#include "content/activities/activities.h"

/// A course with two start positions and a light tree for each plan, which is named after its trail, and their manager.
void AddTrailRaces(RouteManager& routes, const std::vector<RoutePlan>& plans, const Landscape& landscape);
/// A flag at each place, lettered in their order, with their manager and its part of the HUD, whose map must
/// have been added.
void AddCaptureTheFlag(const std::vector<Vec2>& places, const Landscape& landscape, const HudLayout& screen);
