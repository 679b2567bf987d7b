#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"

/// Judges what the driving camera shows, frame by frame: whether it is inside something solid or among the leaves of a
/// plant that is drawn, whether something drawn close by fills much of the picture, and whether the player's vehicle
/// can be seen at all. Use it over a drive:
///
///     CameraCheck check;
///     check.Watch();  // or call check.Frame() after each frame that the test plays
///     DriveCourse(player);
///     std::cout << "camera_hidden " << check.FailedPercent() << " %\n";
///
/// `Watch` judges every frame that the running game plays from then on, until the player restarts it.
/// Frames in which there is no player vehicle or no main camera, or in which the camera is not one that follows the
/// vehicle (the first-person seat, the drone, the winch's view), are not counted.
class CameraCheck {
public:
    struct Verdict {
        bool insideCollider = false;
        bool insidePlant = false;
        bool viewCrowded = false;
        bool vehicleHidden = false;
        bool Failed() const { return insideCollider || insidePlant || viewCrowded || vehicleHidden; }
        /// The faults, or "fine".
        std::string Describe() const;
    };

    /// The present frame; nullopt when it does not count.
    static std::optional<Verdict> Judge();

    /// Judges the frame that has just been played, and counts it.
    void Frame() const;
    /// Calls `Frame` at the end of every frame of the running game.
    void Watch() const;

    int Frames() const { return tally_->frames; }
    int Failed() const { return tally_->failed; }
    int InsideCollider() const { return tally_->insideCollider; }
    int InsidePlant() const { return tally_->insidePlant; }
    int ViewCrowded() const { return tally_->viewCrowded; }
    int VehicleHidden() const { return tally_->vehicleHidden; }
    /// Of the frames counted; 0 when there were none.
    float FailedPercent() const;
    /// "N of M frames failed ..." by kind of fault.
    std::string Summary() const;

private:
    struct Tally {
        int frames = 0;
        int failed = 0;
        int insideCollider = 0;
        int insidePlant = 0;
        int viewCrowded = 0;
        int vehicleHidden = 0;
    };
    std::shared_ptr<Tally> tally_ = std::make_shared<Tally>();
};
