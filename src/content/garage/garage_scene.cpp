/*
 * Puts the garage scene together: three halls side by side, a camera that circles a vehicle, and a
 * panel that shows one tab at a time. The builder creates and links everything, and the first tab
 * opens only when the tabs component starts. Opening a tab ends the suspension test, drops the
 * copied vehicle, aims the camera at the original and then makes the rows anew. The dyno and test
 * tabs go on to bring a fresh copy to their own room and aim the camera again, so the clearing up
 * has to come before the filling.
 */
#include <fmt/format.h>

#include "content/garage/garage.h"
#include "content/hub/hub_scene.h"
#include "content/sounds/menu_music.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/garage/fleet.h"
#include "game/garage/rooms/dyno_room_controller.h"
#include "game/garage/rooms/suspension_test_room_controller.h"
#include "game/hub/hub.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/placing.h"

namespace garage {
namespace {

constexpr float kPanelWidth = 440;

/// Circles a vehicle by drag, wheel and right stick, and keeps it in the middle of what the panel leaves free.
class Orbit : public Component {
public:
    // Distances follow the diagonal of the vehicle's bounds: for a size of 2 by 1 by 2 it is 3, so
    // the camera starts 5.55 m away and may come as near as 2.8 m. The zoom is reset here, but the
    // angles are kept from one tab to the next.
    void Watch(Node& vehicle, Vec3 floor) {
        const Vec3 size = ShownBounds(vehicle).Size();
        focus_ = floor + kUp * (0.42f * size.y);
        nearest_ = 0.6f * Length(size) + 1;
        distance_ = 1.35f * Length(size) + 1.5f;
    }
    void Turn(Vec2 degrees) {
        yaw_ += degrees.x;
        pitch_ = Clamp(pitch_ - degrees.y, -2, 32);
    }

    void OnLateFrame() override {
        constexpr float kStickSpeed = 2.5f;  // Degrees a frame.
        // Stops short of the walls, 9.4 m from the middle of a hall whose walls are at 11 m.
        constexpr float kFurthest = kHallSize / 2 - 1.6f;
        // The camera looks 13 degrees past the focus, which moves the vehicle out of the middle of
        // the picture, away from the panel.
        constexpr float kAside = -13;
        Turn(Vec2(Input::Axis(PadAxis::RightX), Input::Axis(PadAxis::RightY)) * kStickSpeed);
        // The wheel counts only over the background, since over the panel it scrolls the list.
        distance_ = Clamp(distance_ - (overBackground() ? 0.6f * Input::MouseWheel() : 0), nearest_, kFurthest);
        const Quat around = Euler(pitch_, yaw_, 0);
        node.SetWorldPose({focus_ + around * kBack * distance_, Euler(pitch_, yaw_ + kAside, 0)});
    }

    // Has to be set before the first late frame, because calling an empty function throws.
    std::function<bool()> overBackground;

private:
    Vec3 focus_;
    float yaw_ = 228;
    float pitch_ = 12;
    float nearest_ = 0;
    float distance_ = 0;
};

/// Shows one tab at a time, and takes the camera, and a copy of the vehicle, to the room that the tab belongs to.
class Tabs : public Component {
public:
    Ref<Workshop> workshop;
    Ref<DynoRoomController> dyno;
    Ref<SuspensionTestRoomController> testRoom;
    Ref<Orbit> orbit;
    Ref<ui::ScrollView> list;

    void Add(const kit::Parent& rail, const std::string& icon, const std::string& label,
             std::function<void(const Rows&)> fill) {
        // The index is taken before the fill is stored, so a button and its fill share one number.
        // Both lists must grow together.
        buttons_.emplace_back(*rail.Button(label, [this, index = fills_.size()] { Open(index); }).WithIcon(icon));
        fills_.push_back(std::move(fill));
    }

    void FillDyno(const Rows& rows) {
        const auto chart = rows.list.Chart({"Horsepower", "Torque"}).Height(300);
        chart->range = {{0, 0}, {EngineController::maxRpm, 400}};
        dyno->graph = chart;
        rows.list.Caption("Engine speed, in revolutions a minute").Centered();
        peak_ = rows.list.Stat("Peak power", "-");
        rows.list.Button("Run", [this] { dyno->StartDyno(); }).Primary().WithIcon("play");
        // An old curve would make OnFrame show its peak before the new run has begun.
        dyno->HPCurve.clear();
        dyno->InitializeDyno(BringCopy(*dyno->CarPos));
    }

    void FillTestRoom(const Rows& rows) {
        testRoom->InitializeSuspensionTest(BringCopy(*testRoom->CarPositionPoint));
        rows.list.Tabs(
            {"Ripples", "Twisters", "Rocks"}, [this](int pattern) { testRoom->SetPattern(pattern); },
            testRoom->TerrainPattern);
        rows.list.Slider("Speed", 1, 6, testRoom->MoveSpeed, [this](float speed) {
            // A running test is told of the new speed; otherwise the value is only stored for the
            // next start.
            testRoom->TestStarted ? testRoom->SetMoveSpeed(speed) : void(testRoom->MoveSpeed = speed);
        });
        rows.list.Toggle("Running", false, [this](bool on) { on ? testRoom->StartTest() : testRoom->StopTest(); });
    }

    // Waits for the start because BuildGarage adds this component before it sets the references
    // and the tabs.
    void OnStart() override { Open(0); }
    void OnFrame() override {
        // The text exists only once the dyno tab has been filled. Points hold power in y, so
        // heights of 180, 240 and 210 show "240 hp".
        if (peak_ && !dyno->HPCurve.empty())
            peak_->text = fmt::format("{:.0f} hp", std::ranges::max(dyno->HPCurve, {}, &Vec2::y).y);
    }

private:
    void Open(size_t index) {
        // The test room lets go of the copy before the copy itself is dropped.
        testRoom->DeinitializeSuspensionTest();
        workshop->DropCopy();
        orbit->Watch(*workshop->vehicle, workshop->stand.position);
        for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->selected = i == index;
        Fill(index);
        list->ScrollToStart();
    }

    void Fill(size_t index) {
        // Old rows are hidden before they are destroyed, so that the check below can take a hidden
        // last row to mean that the fill added nothing.
        for (Node* old : list->node.Children()) old->SetActive(false);
        list->node.DestroyChildren();
        Rows rows(list->node, *workshop);
        // Filling again this way keeps the scroll position, unlike Open. The rows object ends with
        // this call, so callbacks must copy what they need from it.
        rows.refill = [this, index] { Fill(index); };
        fills_.at(index)(rows);
        if (list->node.Children().empty() || !list->node.Children().back()->ActiveSelf())
            rows.list.Caption("Nothing here can be changed on this vehicle.");
    }

    /// Moves `place` to the height at which this vehicle stands.
    Node& BringCopy(Node& place) {
        Node& copy = workshop->CopyForTest(place.WorldPose());
        // Only after the copy has settled on the ground is its height known, and the place then
        // takes it over, before the room is initialized with the copy.
        Utility::AlignVehicleByGround(copy, false);
        place.SetPosition(copy.Position());
        orbit->Watch(copy, Flat(place.Position()));
        return copy;
    }

    std::vector<Ref<ui::Button>> buttons_;
    std::vector<std::function<void(const Rows&)>> fills_;
    Ref<ui::Text> peak_;
};

void AddOrbitArea(const kit::Box& canvas, Orbit& orbit) {
    constexpr float kDegreesPerUnit = 0.3f;
    auto& area = canvas.Layer("Turntable").node.Add<ui::PointerArea>();
    area.dragged.Add([&orbit, &area](const Touch& touch) {
        // Pixels are turned into canvas units first, so a drag turns the view equally at any
        // resolution: 200 pixels at 2 a unit are 100 units, or 30 degrees.
        orbit.Turn(touch.delta / area.element.PixelsPerUnit() * kDegreesPerUnit);
    });
    orbit.overBackground = [&area] { return area.Hovered(); };
}

void BuildGarage() {
    LightHalls();
    AddHall({});
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.fieldOfView = 42;
    Node& root = Node::Create("Garage");
    AddMenuMusic(root);
    auto& tabs = root.Add<Tabs>();
    tabs.workshop = root.Add<Workshop>();
    // The rooms lie 66 m to either side, which leaves 44 m between the walls of neighbouring
    // halls.
    tabs.dyno = AddDynoRoom(kRight * (3 * kHallSize));
    tabs.testRoom = AddTestRoom(kLeft * (3 * kHallSize));
    tabs.orbit = camera.node.Add<Orbit>();

    const kit::Box canvas = kit::Canvas(root);
    AddOrbitArea(canvas, *tabs.orbit);
    const kit::Page page(canvas, Hub::Vehicle().name, [] { Scene::Load("Menu"); });
    AddPurse(page.Header());
    tabs.list = page.Row().Grow().Aligned(kit::Align::Start).Panel().Width(kPanelWidth).List().Grow();
    const kit::Box rail = page.Panel().Horizontal().Justified(kit::Align::Stretch).Pad(8);
    tabs.Add(rail, "wrench", "Parts", FillParts);
    tabs.Add(rail, "format-paint", "Paint", FillPaint);
    tabs.Add(rail, "sticker", "Wraps", FillWraps);
    tabs.Add(rail, "disk", "Wheels", FillWheels);
    tabs.Add(rail, "engine", "Power", FillPower);
    tabs.Add(rail, "tune-vertical", "Suspension", FillSuspension);
    // Without the dyno, the test tab has index 6 instead of 7, which works because Add numbers the
    // tabs in the order they come.
    if (!tabs.workshop->vehicle->Require<CustomVP::CarController>().tankController) {
        tabs.Add(rail, "chart-line", "Dyno", std::bind_front(&Tabs::FillDyno, &tabs));
    }
    tabs.Add(rail, "pulse", "Test", std::bind_front(&Tabs::FillTestRoom, &tabs));
}

}  // namespace
}  // namespace garage

void RegisterGarage() {
    Scene::Register("Garage", garage::BuildGarage);
}
