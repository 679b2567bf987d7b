/*
 * Runs the physics engine on a level heightfield and compares where bodies end up, and what casts
 * and contacts report, with values that follow from the sizes involved. Tests place nodes with At
 * and Crate, let time pass through the player, and read positions back. Casts are asked straight
 * after an edit, with no frame between, so they must see changes at once. Where a test needs the
 * events themselves, a Witness on the node writes them down in the order they arrive.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/heightfield/heightfield.h"
#include "engine/physics/joint.h"
#include "engine/shapes/shapes.h"
#include "support/player.h"

namespace {

struct Witness : Component {
    std::vector<std::string> heard;
    Contact first;
    bool hideOnEntry = false;

    void OnContactBegin(const Contact& contact) override {
        // Only a contact that comes before any other event is kept, so first describes the initial
        // blow and not a later touch.
        if (heard.empty()) first = contact;
        heard.emplace_back("begin");
    }
    void OnContactEnd(const Contact&) override { heard.emplace_back("end"); }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.node.name);
        // Hides the node from inside the callback, so the engine has to cope with a trigger that
        // vanishes while it is being reported.
        if (hideOnEntry) node.SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.node.name); }
};

/// Level ground at y = 0, from -250 to 250.
struct PhysicsTest : testing::Test {
    PhysicsTest() {
        Node& node = Node::Create("Ground");
        node.SetPosition({-250, 0, -250});
        // The heightfield is shared with the fixture, so a test can change its heights after the
        // collider has taken it. The corner lies at -250, which puts the world origin in the
        // middle.
        node.Add<TerrainCollider>().Set(ground);
    }

    static Node& At(const std::string& name, Vec3 position) {
        Node& node = Node::Create(name);
        node.SetPosition(position);
        return node;
    }
    static Rigidbody& Crate(Vec3 position, float mass = 100) {
        Node& node = At("Crate", position);
        node.Add<BoxCollider>();
        return node.Add<Rigidbody>([&](Rigidbody& body) { body.mass = mass; });
    }

    Player player;
    std::shared_ptr<Heightfield> ground = std::make_shared<Heightfield>();
};

TEST_F(PhysicsTest, ABoxDroppedFromHighUpRestsOnTheGroundAndReportsTheBlow) {
    Rigidbody& crate = Crate({0, 30, 0});
    const auto& witness = crate.node.Add<Witness>();
    player.Wait(8);
    EXPECT_NEAR(crate.node.Position().y, 0.5f, 0.02f);
    ASSERT_FALSE(witness.first.points.empty());
    EXPECT_EQ(witness.first.points[0].own, crate.node.Get<BoxCollider>());
    // The centre falls 29.5 before the box touches, which gives a speed of about 24, and with a
    // mass of 100 an impulse near 2400.
    EXPECT_NEAR(witness.first.impulse.y, 100 * 24, 200);
    EXPECT_EQ(witness.first.collider->node.name, "Ground");
}

TEST_F(PhysicsTest, ASlidingBoxCatchesOnNoEdge) {
    Rigidbody& crate = Crate({-200, 0.5f, -100});
    // No friction and no bounce, and Minimum lets these zeros win over the ground's own material.
    // Whatever slows or lifts the box must then come from its shape meeting the ground.
    crate.node.Require<Collider>().material =
        std::make_shared<PhysicsMaterial>(PhysicsMaterial{0, 0, PhysicsMaterial::Combine::Minimum});
    crate.velocity = Normalized(Vec3(3, 0, 1)) * 30.0f;
    // WaitFor gives true as soon as the condition holds, so false means that the box never hopped
    // in 5 seconds, about 150 units of sliding.
    EXPECT_FALSE(player.WaitFor([&] { return std::abs(crate.velocity.y) > 0.05f; }, 5));
    EXPECT_NEAR(Length(crate.velocity), 30, 0.01f);
}

TEST_F(PhysicsTest, ABallClearsTheLipOfACliff) {
    // Raises a block of ground to 3. The ball's underside is at 3.7 - 0.5 = 3.2, so it has 0.2 to
    // spare and must not be stopped by the edge.
    ground->SetHeights({250, 250}, Grid<float>({12, 12}, 1, 0.03f));
    Node& node = At("Ball", {-12, 3.7f, 0});
    node.Add<SphereCollider>();
    auto& ball = node.Add<Rigidbody>();
    ball.useGravity = false;
    ball.velocity = kRight * 4.0f;
    player.Wait(3);
    EXPECT_LT(Distance(node.Position(), Vec3(0, 3.7f, 0)), 0.1f);
}

TEST_F(PhysicsTest, ACastSeesAHeightEditAtOnce) {
    ground->SetHeights({250, 250}, Grid<float>({12, 12}, 1, 0.1f));
    EXPECT_NEAR(Physics::Raycast({{0, 50, 0}, kDown})->point.y, 10, 1e-3f);
    // The sphere stops when its underside touches: 50 - 10 - 0.5 = 39.5.
    EXPECT_NEAR(Physics::SphereCast({{0, 50, 0}, kDown}, 0.5f)->distance, 39.5f, 1e-3f);
    // At half the block's height the ray meets the slope midway between samples 249 and 250, not
    // an upright wall.
    EXPECT_NEAR(Physics::Raycast({{-200, 5, 0}, kRight})->point.x, -6.35f, 0.05f);
}

TEST_F(PhysicsTest, CastsMeetEveryKindOfShapeAndSkipWhatHoldsTheirOrigin) {
    const auto cube = std::make_shared<Mesh>(shapes::Box(Vec3(1)));
    const std::vector<std::function<Collider&(Node&)>> kinds{
        [](Node& node) -> Collider& { return node.Add<BoxCollider>(); },
        [](Node& node) -> Collider& { return node.Add<SphereCollider>(); },
        [](Node& node) -> Collider& { return node.Add<CapsuleCollider>(); },
        [&](Node& node) -> Collider& { return node.Add<MeshCollider>().Set(cube, true); },
        [&](Node& node) -> Collider& { return node.Add<MeshCollider>().Set(cube); },
    };
    for (const auto& add : kinds) {
        Node& node = At("Shape", {0, 10, 0});
        // The negative scale mirrors the shape, which must not turn its faces or normals inside
        // out. Doubled in size, its surface lies 1 from the centre.
        node.SetLocalScale({-2, 2, 2});
        const Collider& collider = add(node);
        SCOPED_TRACE(&add - kinds.data());
        const auto hit = Physics::SphereCast({{0, 10, -5}, kForward}, 0.5f);
        ASSERT_TRUE(hit);
        // From z = -5 to the face at -1 is 4, less the sphere's radius of 0.5.
        EXPECT_NEAR(hit->distance, 3.5f, 1e-2f);
        EXPECT_NEAR(Distance(hit->point, Vec3(0, 10, -1)) + Distance(hit->normal, kBack), 0, 1e-2f);
        EXPECT_NEAR(Distance(collider.ClosestPoint({5, 10, 0}), Vec3(1, 10, 0)), 0, 1e-2f);
        EXPECT_EQ(Physics::RaycastAll({{0, 20, 0}, kDown}).size(), 2);
        // A ray that starts inside the shape passes over it and reports the ground.
        EXPECT_EQ(Physics::Raycast({{0, 10, 0}, kDown})->collider->node.name, "Ground");
        // The sphere reaches from z = 0.9 to 1.9 and so crosses the face at 1, which a hollow mesh
        // has as well as a solid shape.
        EXPECT_EQ(Physics::OverlapSphere({0, 10, 1.4f}, 0.5f).size(), 1);
        EXPECT_FALSE(Physics::Raycast({{0, 10, -5}, kForward}, 10, LayerBit(5)));
        node.Move(kUp * 10.0f);
        EXPECT_NEAR(Physics::Raycast({{0, 20, -5}, kForward})->distance, 4, 1e-2f);
        // Removed at once, so the next kind does not share the spot and spoil the counts.
        node.DestroyNow();
    }
}

TEST_F(PhysicsTest, BodiesRestOnSceneryUnlessThePairIsIgnored) {
    auto& table = At("Table", {0, 2, 0}).Add<MeshCollider>().Set(std::make_shared<Mesh>(shapes::Box({10, 0.2f, 10})));
    Rigidbody& resting = Crate({-2, 3, 0});
    Rigidbody& falling = Crate({2, 3, 0});
    Physics::IgnoreCollision(falling.node.Require<Collider>(), table);
    player.Wait(3);
    // The table's top is at 2 + 0.1, and the crate's centre 0.5 above that. The other crate falls
    // through to the ground.
    EXPECT_NEAR(resting.node.Position().y, 2.6f, 0.03f);
    EXPECT_NEAR(falling.node.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, MovingTheCentreOfMassMovesNothingAndSettingTheNodeTeleports) {
    Rigidbody& crate = Crate({0, 0.5f, 0});
    player.Wait(1);
    crate.SetCenterOfMass({0.2f, -0.3f, 0.1f});
    // Moving the centre of mass must not shift the node, neither at once nor over the next second.
    EXPECT_FALSE(player.WaitFor([&] { return Distance(crate.node.Position(), Vec3(0, 0.5f, 0)) > 0.01f; }, 1));
    crate.node.SetPosition({40, 2, 0});
    player.Wait(2);
    EXPECT_LT(Distance(crate.node.Position(), Vec3(40, 0.5f, 0)), 0.05f);
}

TEST_F(PhysicsTest, AKinematicBodyTakesAlongWhatSleepsTiedToIt) {
    Rigidbody& deck = Crate({0, 5, 0}, 200);
    Rigidbody& load = Crate({0, 7, 0}, 1500);
    deck.isKinematic = true;
    load.node.Add<Joint>().connectedBody = deck;
    // Gives the load time to come to rest and fall asleep. If moving the deck did not wake it, it
    // would stay behind while the deck travels 60 * 0.2 = 12.
    player.Wait(4);
    for (int frame = 0; frame < 60; ++frame) {
        deck.node.Move(kForward * 0.2f);
        player.Frames(1);
    }
    EXPECT_NEAR(load.node.Position().z, deck.node.Position().z, 0.4f);
}

TEST_F(PhysicsTest, AJointHoldsATowedBodyAndKeepsItsLimits) {
    Rigidbody& tug = Crate({0, 0.5f, 0}, 1500);
    Rigidbody& towed = Crate({0, 0.5f, -3}, 200);
    tug.freezeRotation = true;
    auto& joint = towed.node.Add<Joint>();
    joint.connectedBody = tug;
    // The anchor is in the towed crate's own space: -3 + 2 = -1, the same place as the tug's
    // kBack, so the joint starts without strain.
    joint.anchor = {0, 0, 2};
    joint.angular = {Travel::Within(20), Travel{-10, 60}, Travel::Locked()};
    // Pulled to the right, the towed crate swings until the limit of 60 stops it, and pulled to
    // the left until -10 does.
    for (const auto& [side, yaw] : {std::pair(1.0f, 60.0f), std::pair(-1.0f, -10.0f)}) {
        tug.velocity = {};
        EXPECT_FALSE(player.WaitFor(
            [&, side = side] {
                tug.velocity = MoveTowards(tug.velocity, kRight * (10 * side), 0.3f);
                return Distance(towed.node.TransformPoint(joint.anchor), tug.node.TransformPoint(kBack)) > 0.05f;
            },
            4));
        EXPECT_NEAR(DeltaAngle(0, towed.node.WorldEuler().y), yaw, 2);
    }
    // The joint loses its partner here, and a second of simulation must get by without it.
    tug.node.DestroyNow();
    player.Wait(1);
}

TEST_F(PhysicsTest, ATriggerReportsToBothSidesAndAHiddenOneFiresOnce) {
    Rigidbody& crate = Crate({0, 12, 0});
    // A second collider on the same body, which is why the rider hears "enter Gate" twice.
    crate.node.AddChild("Lid").Add<SphereCollider>();
    const auto& rider = crate.node.Add<Witness>();
    At("Gate", {0, 8, 0}).Add<BoxCollider>().SetTrigger();
    auto& coin = At("Coin", {0, 3, 0}).Add<SphereCollider>().SetTrigger().node.Add<Witness>();
    coin.hideOnEntry = true;
    player.Wait(3);
    // The coin hides itself at the first entry, so the crate's second collider must not bring
    // another, nor may hiding add an exit.
    EXPECT_THAT(coin.heard, testing::ElementsAre("enter Crate"));
    EXPECT_THAT(rider.heard, testing::IsSupersetOf({"enter Gate", "enter Gate", "exit Gate", "enter Coin", "begin"}));
}

}  // namespace
