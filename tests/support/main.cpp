#include <gtest/gtest.h>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "support/remote_player.h"

namespace {

/// Fails any test in which the engine caught an exception from game code.
class FaultWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Faults::Forget(); }
    void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(Faults::Count(), 0) << "see the log above"; }
};

}  // namespace

/// Mesa's software driver now and then loses a small block that only it knows of.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so";
}

int main(int argc, char** argv) {
    RemotePlayer::ServeIfAsked(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FaultWatch);
    Log::PrintFrom(Log::Level::Warning);
    return RUN_ALL_TESTS();
}
