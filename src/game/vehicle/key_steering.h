// How far a held steering key turns the wheels, since a key is all or nothing.
#pragma once

#include <optional>

#include "engine/input/input.h"

namespace CustomVP {

/// For a vehicle whose axles stand `wheelbase` metres apart, at `speed` m/s either way, with `lock` degrees of full
/// lock at that speed. A held key asks for the lock of a firm bend, eased in and sprung back as hands turn a wheel: it
/// first turns the vehicle no faster than a player can follow, and held on, winds on to the bend that the tyres hold,
/// or to full lock at a crawl. Without a wheelbase (tracks, or fewer than four wheels) a key reaches full lock.
Input::KeySteering KeySteeringFor(std::optional<float> wheelbase, float speed, float lock);

}  // namespace CustomVP
