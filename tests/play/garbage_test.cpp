// Preferences that a broken disk or a text editor has been at.
#include <gtest/gtest.h>

#include <typeindex>

#include "content/start_up/start_up.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/career/progress.h"
#include "play/random_player.h"

namespace {

struct Garbage {
    const char* name;
    int whole;
    float fraction;
    std::string text;
};

const Garbage kGarbage[] = {
    {"Huge", INT_MAX, kInfinity, "9223372036854775807"},
    {"Negative", INT_MIN, -1e30f, "-9223372036854775807"},
    {"Scrambled", 77, 1e30f, "<a b=\"\xff\xfe|}|,,#;:{}\n%s../|-1|1e39#"},
};

void PrintTo(const Garbage& garbage, std::ostream* out) {
    *out << garbage.name;
}

class SpoiltPreferences : public testing::TestWithParam<Garbage> {
protected:
    SpoiltPreferences() {
        Prefs::ListenToReads([this](const std::string& key, const std::type_info& type) { read.emplace(key, type); });
    }
    ~SpoiltPreferences() override { Prefs::ListenToReads({}); }

    /// Each gets the type that the game reads it as, since a value of another would only be ignored.
    void SpoilEveryKey() {
        for (const auto& [key, type] : read) {
            if (type == typeid(int)) Prefs::SetInt(key, GetParam().whole);
            if (type == typeid(float)) Prefs::SetFloat(key, GetParam().fraction);
            if (type == typeid(std::string)) Prefs::SetString(key, GetParam().text);
        }
    }

    std::map<std::string, std::type_index> read;
};

TEST_P(SpoiltPreferences, LetTheGameStartAndEverySceneOpen) {
    Player game;
    RandomPlayer player(game, 1);
    for (const std::string& scene : Scene::Names()) {
        // What is read depends on what is found, so this goes on until the scene asks for nothing new.
        for (size_t known = 0; std::exchange(known, read.size()) < read.size() || known == 0;) {
            SpoilEveryKey();
            player.StartIn(scene);
            player.Play(scene == Career::kMenuScene ? 40 : 2);
        }
    }
    for (const char* key : {"Coins", "CurrentLevel", "MyFreeSpins", "SfxVolume", "Stats"})
        EXPECT_TRUE(read.contains(key)) << key;

    SpoilEveryKey();
    player.StartIn(kSplashScene);
    for (int step = 0; step < 3 && Scene::Name() != Career::kMenuScene; ++step) player.LeaveScene();
    EXPECT_EQ(Scene::Name(), Career::kMenuScene);
    player.LeaveScene();
}

INSTANTIATE_TEST_SUITE_P(, SpoiltPreferences, testing::ValuesIn(kGarbage), testing::PrintToStringParamName());

}  // namespace
