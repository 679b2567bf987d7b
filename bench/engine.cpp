// The cost of idle nodes, and of casts against the ground.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/heightfield/heightfield.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "support/player.h"

namespace {

// One count for each thread, so SteadyFrame sees only what its own thread allocates.
thread_local size_t allocations = 0;

}  // namespace

// Replaces the global operator for the whole program. It has to return memory or throw, since
// callers of plain new do not check for null.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

namespace {

// The hooks are empty and the routine only waits for the next frame, so what is timed is the
// engine's work of calling and resuming them.
struct Busy : Component {
    void OnPhysicsStep() override {}
    void OnFrame() override {}
    static Routine Loop() {
        for (;;) co_await NextFrame();
    }
};

// The run with 0 nodes gives the cost of a bare frame; what the run with 10000 adds to it is the
// cost of the nodes.
void FrameWithIdleNodes(benchmark::State& state, int nodes) {
    Player player;
    for (int i = 0; i < nodes; ++i) Node::Create("Idle").Add<Component>();
    player.Frames(2);
    for (auto _ : state) player.Frames(1);
}
BENCHMARK_CAPTURE(FrameWithIdleNodes, none, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithIdleNodes, 10000, 10000)->Unit(benchmark::kMicrosecond);

void SteadyFrame(benchmark::State& state) {
    Player player;
    for (int i = 0; i < 100; ++i) Node::Create("Busy").Add<Busy>().Start(Busy::Loop());
    // What is allocated in the first frames falls before the count is read, and so stays out of
    // the figure.
    player.Frames(10);
    const size_t before = allocations;
    for (auto _ : state) player.Frames(1);
    state.counters["allocations count"] = double(allocations - before) / double(state.iterations());
}
BENCHMARK(SteadyFrame);

/// Hills, and places a metre above them to cast down from.
struct Hills {
    // Heights are fractions of the field's 100 metres: a noise value of 0.5 gives 0.55, which is
    // 55 metres.
    Hills() {
        Grid<float> heights = data->Heights();
        ForEachCell(heights.Area(),
                    [&](int x, int z) { heights(x, z) = 0.5f + 0.1f * FractalNoise(Vec2(x, z) / 60.0f, 4); });
        data->SetHeights({0, 0}, heights);
        Node::Create("Ground").Add<TerrainCollider>().Set(data);
    }
    // Places lie within 200 metres of (250, 250), so both coordinates stay between 50 and 450,
    // inside the 512-metre field.
    Ray NextRay() {
        const Vec2 place = Vec2(250) + random.InsideUnitCircle() * 200.0f;
        return {AtHeight(place, data->HeightAt(place) + 1), Normalized(Vec3(0.1f, -1, 0.1f))};
    }

    // Members are made in this order and destroyed in reverse, so the player is there before the
    // ground's node and goes last.
    Player player;
    std::shared_ptr<Heightfield> data = std::make_shared<Heightfield>(513, Vec3(512, 100, 512));
    Random random{1};
};

void CastAtGround(benchmark::State& state, float radius) {
    Hills hills;
    for (auto _ : state) benchmark::DoNotOptimize(Physics::SphereCast(hills.NextRay(), radius, 2));
}
BENCHMARK_CAPTURE(CastAtGround, ray, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CastAtGround, sphere, 0.4f)->Unit(benchmark::kMicrosecond);

/// The same sphere cast through Bullet, for comparison.
void BulletSweepAtGround(benchmark::State& state) {
    Hills hills;
    btHeightfieldTerrainShape ground(513, 513, hills.data->Heights().Values().data(), 0.0f, 1.0f, 1, false);
    ground.setLocalScaling({1, 100, 1});
    btCollisionObject object;
    object.setCollisionShape(&ground);
    const btSphereShape sphere(0.4f);
    const auto at = [](Vec3 point) { return btTransform(btQuaternion::getIdentity(), {point.x, point.y, point.z}); };
    for (auto _ : state) {
        const Ray ray = hills.NextRay();
        btCollisionWorld::ClosestConvexResultCallback hit(at(ray.origin).getOrigin(), at(ray.At(2)).getOrigin());
        // Bullet centres a heightfield on the middle of its bounds, so the shape is moved by half
        // of 512, 100 and 512 to lie where the game's ground does.
        btCollisionWorld::objectQuerySingle(&sphere, at(ray.origin), at(ray.At(2)), &object, &ground,
                                            at({256, 50, 256}), hit, 0);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
}
BENCHMARK(BulletSweepAtGround)->Unit(benchmark::kMicrosecond);

}  // namespace
