/*
 * Checks the scene's promises about time and lifetime: in which order components are called, what
 * survives hiding, pausing, destroying or loading, and that poses and animations come out as
 * computed. Components and routines write words into one shared diary, the player runs frames, and
 * the test then takes the diary and compares it. Taking it empties it, so each comparison covers
 * only what happened since the one before. The final test drives a whole scene twice and compares
 * the resulting poses.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "support/player.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

struct Diarist : Component {
    std::string name;

    // A diarist without a name writes the bare word, such as "frame", which several tests look
    // for.
    void Note(const std::string& what) const { diary.push_back(name + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct EarlyDiarist : Diarist {
    // The lower order puts this ahead of a plain diarist, even when it sits on a child and is
    // added later.
    static constexpr int kOrder = -1;
};

struct SceneTest : testing::Test {
    SceneTest() { diary.clear(); }
    static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
    Player player;
};

TEST_F(SceneTest, ComponentsLiveInTheOrderThatIsPromised) {
    Node& node = Instantiate(MakeTemplate("Pair", [](Node& root) {
        // The names are set only after Add returns, yet "b create" carries one, so OnCreate must
        // wait until the whole template is built.
        root.Add<Diarist>().name = "b ";
        root.AddChild("Child").Add<EarlyDiarist>().name = "a ";
        Node& hidden = root.AddChild("Hidden");
        hidden.Add<Diarist>().name = "never ";
        hidden.SetActive(false);
    }));
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable", "b create", "b enable"));
    player.Frames(1);
    // Every start comes before the first frame call, and each phase finishes for all components
    // before the next begins.
    EXPECT_THAT(TakeDiary(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));
    node.Destroy();
    // Destroy waits for the end of the frame: the first frame still runs in full and then takes
    // the node down, and the second adds nothing.
    player.Frames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("a step", "b step", "a frame", "b frame", "a late", "b late", "a disable",
                                         "b disable", "b destroy", "a destroy"));
}

TEST_F(SceneTest, UsingADestroyedObjectIsCaughtAndTheGameGoesOn) {
    struct Follower : Component {
        Ref<Node> target;
        void OnFrame() override { node.SetPosition(target->Position()); }
    };
    auto& follower = Node::Create("Follower").Add<Follower>();
    follower.target = Node::Create("Target");
    Node::Create("Bystander").Add<Diarist>();
    follower.target->DestroyNow();
    player.Frames(1);
    // A new node may take over the place of the destroyed one, and the old reference must still
    // read as empty.
    Node::Create("Takes the free slot");
    EXPECT_FALSE(follower.target);
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(TakeDiary(), testing::Contains("frame"));
    // Drops the fault provoked here, so it does not stay counted after the test.
    Faults::Forget();
}

TEST_F(SceneTest, HidingEndsRoutinesButNotDelayedCalls) {
    auto& owner = Node::Create("Owner").Add<Component>();
    // Runs up to its first wait at once: "begun" is noted although the owner is hidden before any
    // frame passes.
    owner.Start([]() -> Routine {
        diary.emplace_back("begun");
        co_await Seconds(0.5f);
        diary.emplace_back("resumed");
    });
    owner.After(0.5f, [] { diary.emplace_back("called"); });
    owner.After(0.5f, [] { diary.emplace_back("cancelled"); }).Stop();
    owner.node.SetActive(false);
    // Showing the owner again must not revive the ended routine. It is hidden once more so that
    // the delayed call has to fire on a hidden node.
    owner.node.SetActive(true);
    owner.node.SetActive(false);
    player.Wait(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("begun", "called"));
}

TEST_F(SceneTest, APauseStopsGameTimeAndPhysicsButNotFramesOrRealTime) {
    auto& owner = Node::Create("Owner").Add<Diarist>();
    Time::SetScale(0);
    // Starting at -1 tells a tween that was called with 0 from one that was never called.
    float gameTween = -1;
    float realTween = -1;
    owner.Start(Tween(1, [&](float t) { gameTween = t; }));
    owner.Start(Tween(
        1, [&](float t) { realTween = t; }, Ease::OutBack, Timing::Real));
    player.Wait(1.1f);
    EXPECT_EQ(gameTween, 0);
    // OutBack overshoots 1 on its way, so the tween has to finish exactly on its end value.
    EXPECT_EQ(realTween, 1);
    EXPECT_THAT(TakeDiary(), testing::AllOf(testing::Contains("frame"), testing::Not(testing::Contains("step"))));
}

TEST_F(SceneTest, ALoadWaitsForActivationAndSparesWhatIsKept) {
    Scene::Register("Next", [] { Node::Create("New"); });
    const Ref old = Node::Create("Old");
    const Ref kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    const auto load = Scene::LoadInBackground("Next");
    load->allowActivation = false;
    player.Wait(1);
    // Progress halts at 0.9 while activation is held back, and the old scene stays alive
    // meanwhile.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);
    load->allowActivation = true;
    player.Frames(1);
    EXPECT_TRUE(!old && kept && Scene::Find("New"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& parent = Node::Create("Parent");
    parent.SetWorldPose({{1, 2, 3}, Euler(10, 80, -20)});
    parent.SetLocalScale(Vec3(0.25f));
    Node& child = Node::Create("Child");
    child.SetWorldPose({{-4, 0, 1}, Euler(30, 0, 5)});
    const Vec3 tip = child.TransformPoint({1, 1, 1});
    child.SetParent(&parent);
    // The parent is turned and scaled to a quarter, so the child's local pose and scale must make
    // up for both; its own scale becomes 1 / 0.25 = 4.
    EXPECT_LT(Distance(child.TransformPoint({1, 1, 1}), tip), 1e-4f);
    parent.Move(kUp);
    EXPECT_LT(Distance(child.TransformPoint({1, 1, 1}), tip + kUp), 1e-4f);
}

TEST_F(SceneTest, AnAnimationPassesItsKeysAndRaisesEachEventOnceALoop) {
    Node& node = Node::Create("Door");
    int opened = 0;
    int ended = 0;
    node.Add<Animator>()
        .Add("Open", 1, true)
        .Move(node, {{0, {}}, {0.5f, kUp}, {1, {}}})
        .At(0, [&] { ++opened; })
        .At(1, [&] { ++ended; });
    player.Wait(2.5f);
    // 2.5 seconds is half-way through the third loop, where the key is kUp. The event at 0 has
    // come at 0, 1 and 2 seconds, and the one at 1 has come twice.
    EXPECT_NEAR(node.Position().y, 1, 0.01f);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(ended, 2);
}

TEST(Determinism, TheSameInputGivesTheSamePoseHoweverOftenItIsDrawn) {
    const auto drive = [](bool drawing) {
        // Each run has a player of its own, which is gone before the other run starts.
        Player player("ProvingGround");
        player.Hold(KeyCode::W);
        for (int stretch = 0; stretch < 12; ++stretch) {
            player.Press(stretch % 3 ? KeyCode::D : KeyCode::A, 1);
            player.Wait(4);
            // Draws in stretches 0, 4 and 8 of one run only. The poses are compared exactly, so
            // drawing may not disturb the simulation even by a rounding error.
            if (drawing && stretch % 4 == 0) player.Look();
        }
        return Scene::Find("Mule")->WorldPose();
    };
    EXPECT_TRUE(drive(false) == drive(true));
}

}  // namespace
