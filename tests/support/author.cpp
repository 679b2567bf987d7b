/*
 * Drives the level editor through the same taps, drags and wheel turns as a player. Places on the
 * map become pixels through the main camera and the active terrain, so a place must be in view
 * before it is clicked, which is what `LookAt` is for. Failed expectations throw, while an upload
 * that the game reports as failed is returned as false.
 */
#include "support/author.h"

#include "content/editor/editor_scene.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/foundation/game_state.h"

namespace {

constexpr Vec2 kFreePixel{800, 360};
constexpr float kBetweenClicks = 0.55f;  // Seconds, so that two do not make a double one.

void Require(bool happened, const char* what) {
    if (!happened) throw std::runtime_error(what);
}

}  // namespace

Author::Author() : Player(kLevelEditorScene) {
    Require(WaitFor([this] { return CanTap("Shape"); }), "the editor has made no ground");
    Tap("Advanced");
    Slide("Seed", 0.25f);
    Slide("Size", 0.3f);
    Slide("Hills", 0.437f);
    Tap("Objects 1");
    Choose("Kind", "Boulders");
    Slide("Density", 0.15f);
    Tap("Save");
    Run("Generate");
    Wait(1);
}

// The pixel holds only for the present view, so callers work it out anew for each touch.
Vec2 Author::PixelOf(Vec2 place) {
    return Camera::Main()->WorldToScreen(Terrain::Active()->OnGround(AtHeight(place, 0)));
}

void Author::Run(const std::string& button) {
    Tap(button);
    Frames(4);
}

void Author::LookAt(Vec2 place, float distance) {
    constexpr float kLongestDrag = 200;
    Input::Feed::MouseMove(kFreePixel);
    // Each notch is taken to scale the distance by 0.8, so going from 100 to 64 takes log(0.64) /
    // log(0.8) = 2 notches.
    Input::Feed::Wheel(std::log(distance / Editor().distanceTarget) / std::log(0.8f));
    Wait(1.5f);
    // One drag covers at most `kLongestDrag` pixels, so a far place takes several. The loop ends
    // within 1 m of it, when the drag left is under 25 pixels, or after 50 drags.
    for (int drags = 0; drags < 50; ++drags) {
        const Vec3 way = AtHeight(place, 0) - Flat(Editor().cameraTarget_TargetPos);
        if (Length(way) < 1) break;
        const Vec2 pixels =
            XZ(Euler(0, -Editor().camXTarget, 0) * way) * 50.0f / (Editor().moveSensevitity * Editor().distanceTarget);
        const Vec2 end = kFreePixel - ClampLength(pixels, kLongestDrag);
        if (Distance(end, kFreePixel) < 25) break;
        TouchAt(kFreePixel);
        TouchAt(end);
        Lift();
    }
    Wait(1.5f);
}

void Author::Click(Vec2 place) {
    Require(ui::HitTest(PixelOf(place)) == Scene::Find("Touch pad")->Get<ui::Element>(), "the place cannot be clicked");
    TapAt(PixelOf(place));
    Wait(kBetweenClicks);
}

void Author::DoubleClick(Vec2 place) {
    // This tap has no pause after it, so the one in `Click` follows soon enough to pair with it.
    TapAt(PixelOf(place));
    Click(place);
}

void Author::Draw(const std::vector<Vec2>& places) {
    constexpr float kMetresInFrame = 2;
    Click(places.front());
    Vec2 pen = places.front();
    for (const Vec2& place : places) {
        // The pen starts on the first place, so the body must run before the test to touch there
        // at all. A leg of 5 m is then touched at 2, 4 and 5 m.
        do {
            TouchAt(PixelOf(pen = MoveTowards(pen, place, kMetresInFrame)));
        } while (pen != place);
    }
    Lift();
    Wait(kBetweenClicks);
}

void Author::Pull(const std::string& handle, Vec2 shift) {
    constexpr int kFrames = 20;
    const Vec2 start = PlaceOf(handle);
    const auto hits = Physics::RaycastAll(Camera::Main()->ScreenToRay(start));
    // The ray may meet other colliders before the terrain, so the terrain's own hit is picked out
    // as the start of the slide.
    const auto ground = std::ranges::find_if(
        hits, [](const RaycastHit& hit) { return &hit.collider->node == &Terrain::Active()->node; });
    Require(ground != hits.end(), "the handle is not over the map");
    // The shift grows over the first 20 frames, half of it at frame 10, and the clamp holds the
    // touch at the end for the other 20.
    for (int frame = 0; frame < 2 * kFrames; ++frame)
        TouchAt(PixelOf(XZ(ground->point) + shift * Clamp01(float(frame) / kFrames)));
    Lift();
    Frames(2);
}

void Author::ChooseProp(const std::string& category, const std::string& name) {
    Tap("Choose a prop");
    Tap(category);
    Tap(name);
}

void Author::AddSpawnPoints(Vec2 first, int count) {
    Tap("Props");
    for (int i = 0; i < count; ++i) {
        Tap("Add spawn point");
        Click(first + Vec2(12 * i, 0));
    }
    Tap("Done");
}

bool Author::Publish(const std::string& visibility) {
    Tap("Publish");
    Fill("Map name", "Hollow Ridge");
    Fill("Description", "Two roads and a bog");
    Tap("Upload");
    Tap(visibility);
    Require(WaitOnline([this] { return CanTap("OK"); }), "the upload has not ended");
    const bool uploaded = Sees("Your map was successfully uploaded!");
    Require(uploaded || Sees("An error occurred while uploading"), "the outcome is not told");
    Tap("OK");
    return uploaded;
}

void Author::Reopen() {
    // Set before the load, while the old editor still holds the map's ID.
    GameState::mapToDownload = Editor().mapID;
    Scene::Load(kLevelEditorScene);
    Frames(2);
    Require(WaitOnline([this] { return CanTap("Shape"); }, 60), "the stored map has not opened");
    Wait(1);
}
