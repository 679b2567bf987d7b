// `./run sounds [DIR]` writes what the game sounds like as WAV files, each through the game's own mixer: every cue, the
// menu's music, each engine at steady revs and in slow sweeps, the ground and the weather, and two stretches of play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "content/career/levels/course.h"
#include "content/career/levels/plan.h"
#include "content/ground/ground.h"
#include "content/sounds/menu_music.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/prefs.h"
#include "game/career/level/game_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/ground/weather_controller.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/engine_controller.h"
#include "game/vehicle/engine_sound_processor.h"
#include "game/vehicle/player_vehicle.h"
#include "support/autopilot.h"
#include "support/level_driver.h"

namespace {

// An unset or empty variable gives build/sounds under the working directory. Missing parent
// folders are made too, and an existing folder is no error, so this can be called for each file
// written.
std::filesystem::path Folder() {
    const char* named = std::getenv("VELKRATH_SOUNDS");
    std::filesystem::path folder = named && *named ? named : "build/sounds";
    std::filesystem::create_directories(folder);
    return folder;
}

/// 32-bit float samples, left and right in turn.
void WriteWav(const std::string& name, const std::vector<float>& samples) {
    // Writes the lowest byte first, as WAV wants, whatever the machine's own order: 16 in four
    // bytes goes out as 16, 0, 0, 0.
    const auto put = [](std::ofstream& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i)));
    };
    constexpr uint32_t kChannels = 2;
    constexpr uint32_t kBytes = 4;
    const uint32_t rate = Audio::kOutputRate;
    // The vector already holds both channels, so the count is not multiplied by kChannels: 100
    // samples make 400 bytes.
    const auto size = uint32_t(samples.size() * kBytes);
    std::ofstream out(Folder() / (name + ".wav"), std::ios::binary);
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36, so 400 bytes of sound give 436.
    put(out, 36 + size, 4);
    out.write("WAVEfmt ", 8);
    // Length of the format chunk's body, the sum of the six fields that follow.
    put(out, 16, 4);
    put(out, 3, 2);  // floating point
    put(out, kChannels, 2);
    put(out, rate, 4);
    // Bytes per second, then bytes for one left and right pair (8), then bits per sample (32).
    // Players rely on the three agreeing with the rate and channels above.
    put(out, rate * kChannels * kBytes, 4);
    put(out, kChannels * kBytes, 2);
    put(out, 8 * kBytes, 2);
    out.write("data", 4);
    put(out, size, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(size));
}

/// Plays frames for that long and keeps what is heard; `eachFrame` runs before each.
std::vector<float> Listen(Player& player, float seconds, const std::function<void(float)>& eachFrame = {}) {
    std::vector<float> heard;
    // Works in whole frames at 60 a second, so 0.1 seconds is 6 frames.
    const int frames = RoundToInt(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        // The callback gets the time at which its frame starts, from 0 up to one frame short of
        // the full length.
        if (eachFrame) eachFrame(float(frame) / 60);
        player.Frames(1);
        // Taken after each frame and for just that frame's length, which keeps the sound in step
        // with the play.
        std::ranges::copy(Audio::Record(1 / 60.0f), std::back_inserter(heard));
    }
    return heard;
}

// Each name serves twice: it leads to the asset, which must exist, and it names the file, as in
// cue-Click.wav.
const std::vector<std::string> kCues{"Click",  "Back",   "Tick",    "Open",   "Confirm", "Start",   "Beep",   "Swipe",
                                     "Whoosh", "Coin",   "CoinRun", "Pickup", "PowerUp", "Sparkle", "Refuel", "Win",
                                     "Fail",   "Hit",    "Landing", "Blast",  "Voice1",  "Voice2",  "Voice3", "Voice4",
                                     "Voice5", "Voice6", "Voice7",  "Voice8", "Voice9",  "Voice10"};

TEST(Sounds, Cues) {
    Audio::OpenRecorder();
    Player player;
    auto& source = Node::Create("Speaker").Add<AudioSource>();
    for (const std::string& name : kCues) {
        const ClipPtr clip = Assets::Require<AudioClip>(Cue::AssetName(name));
        // A tenth of a second is recorded before the cue starts, and half a second after its
        // length, so neither its attack nor its end is cut.
        std::vector<float> heard = Listen(player, 0.1f);
        source.PlayOneShot(clip);
        std::ranges::copy(Listen(player, clip->Length() + 0.5f), std::back_inserter(heard));
        WriteWav("cue-" + name, heard);
    }
}

TEST(Sounds, MenuMusic) {
    Audio::OpenRecorder();
    Player player;
    AddMenuMusic(Node::Create("Music")).volume = 1;
    WriteWav("music-menu", Listen(player, 60));
}

TEST(Sounds, MainMenu) {
    Audio::OpenRecorder();
    Player player("MyMainMenu");
    WriteWav("play-menu", Listen(player, 20));
}

struct EngineRender : testing::Test {
    EngineRender() {
        Prefs::SetFloat("SfxVolume", 1);
        Audio::OpenRecorder();
    }

    /// The car's engine, no longer fed by the car, so that the test sets its revs and load.
    EngineSoundProcessor& Held(CustomVP::VehicleType kind, const CustomVP::CarControllerData& data) {
        // Hung 50 units up and made kinematic, the car neither falls nor rolls, so only what the
        // test sets changes the engine's sound.
        car = Instantiate("Proving/Mule", Pose{kUp * 50.0f}).Require<CustomVP::CarController>();
        car->m_Rigidbody->isKinematic = true;
        // Kind and data go in before the three frames below, in which the car picks its engine
        // sound from them.
        car->vehicleDataManager->vehicleType = kind;
        car->SetCarControllerData(data);
        // The camera is where the sound is heard from. As a child of the car it keeps its distance
        // and is destroyed along with it.
        car->node.AddChild("Ears", {0, 2.2f, -6}).Add<Camera>();
        player.Frames(3);
        auto& voice = *car->node.GetInChildren<EngineSoundProcessor>();
        // The controller is stopped so that it no longer overwrites the revs and load. The voice
        // is enabled after that, so it sounds whatever stopping the controller did to it.
        car->engine->SetEnabled(false);
        voice.SetEnabled(true);
        return voice;
    }

    Player player;
    // Each call of Held replaces this, so the caller destroys the old car first.
    Ref<CustomVP::CarController> car;
};

TEST_F(EngineRender, Engines) {
    using enum CustomVP::VehicleType;
    struct Engine {
        std::string name;
        CustomVP::VehicleType kind;
        CustomVP::CarControllerData data;
    };
    const std::vector<Engine> engines{{"GasTruck", Truck, {}},
                                      {"GasTruckBigBlock", Truck, {.EngineBlockStage = 2, .TurboStage = 1}},
                                      {"DieselTruck", Crawler, {.DieselStage = 4}},
                                      {"Crawler", Crawler, {}},
                                      {"SideBySide", SideBySide, {}},
                                      {"ATV", Bike, {}}};
    for (const Engine& engine : engines) {
        EngineSoundProcessor& voice = Held(engine.kind, engine.data);
        // Checks that kind and data led to the engine meant; a Truck with block stage 2 and turbo
        // stage 1, say, must give GasTruckBigBlock. Otherwise the files would carry the wrong
        // name.
        ASSERT_EQ(voice.node.name, engine.name);
        const auto hold = [&](float rpm, float load) {
            // Revs and load are copied because they are parameters that end when hold returns,
            // while the returned function is called frame after frame. The voice lasts the whole
            // round, so a reference will do.
            return [&voice, rpm, load](float) {
                voice.RPM = rpm;
                voice.load = load;
            };
        };
        for (const bool on : {true, false}) {
            const std::string how = on ? "on" : "off";
            for (const auto& [label, rpm] :
                 std::vector<std::pair<std::string, float>>{{"idle", EngineController::minRpm},
                                                            {"2000", 2000},
                                                            {"4000", 4000},
                                                            {"top", EngineController::maxRpm}}) {
                // Played but thrown away, so that the change from the previous revs is not heard
                // in the file.
                Listen(player, 0.3f, hold(rpm, on ? 1.0f : 0.0f));
                WriteWav("engine-" + engine.name + "-" + label + "-" + how,
                         Listen(player, 6, hold(rpm, on ? 1.0f : 0.0f)));
            }
            constexpr float kSweep = 12;
            WriteWav("engine-" + engine.name + "-sweep-" + how, Listen(player, kSweep, [&](float t) {
                         // Climbs evenly over the twelve seconds: at t = 6 the revs are halfway
                         // between lowest and highest.
                         voice.RPM = Lerp(EngineController::minRpm, EngineController::maxRpm, t / kSweep);
                         voice.load = on ? 1.0f : 0.0f;
                     }));
        }
        // The old car takes its camera and engine with it, so the next recording has one pair of
        // ears and one engine.
        car->node.DestroyNow();
        player.Frames(2);
    }
}

TEST(Sounds, GroundAndWeather) {
    Audio::OpenRecorder();
    Player player;
    Node::Create("Ears").Add<Camera>().node.SetPosition({0, 1.5f, -6});
    for (const std::string name : {"Skid", "Offroad", "MudSound", "WaterSplash"}) {
        // Nothing calls Play here, so the recording relies on the template sounding from the
        // start, unlike the single sounds below.
        AudioSource& loop = Instantiate("Sounds/" + name).Require<AudioSource>();
        loop.volume = 1;
        WriteWav("ground-" + name, Listen(player, 6));
        loop.node.DestroyNow();
    }
    for (const std::string name : {"Hit", "WheelBump", "GearShift"}) {
        AudioSource& once = Instantiate("Sounds/" + name).Require<AudioSource>();
        std::vector<float> heard = Listen(player, 0.1f);
        once.Play();
        std::ranges::copy(Listen(player, once.clip->Length() + 0.5f), std::back_inserter(heard));
        WriteWav("ground-" + name, heard);
        once.node.DestroyNow();
    }
    for (const std::string name : {"Sounds/Ambience/Jungle", "Sounds/Ambience/Desert", "Sounds/Ambience/Snow"}) {
        auto& bed = Node::Create("Bed").Add<AudioSource>();
        bed.clip = Assets::Require<AudioClip>(name);
        bed.loop = true;
        bed.Play();
        // Keeps what follows the last slash, so Sounds/Ambience/Snow becomes ambience-Snow and the
        // slashes do not turn into folders.
        WriteWav("ambience-" + name.substr(name.rfind('/') + 1), Listen(player, 10));
        bed.node.DestroyNow();
    }
    {
        // Built only to get at its rain clip. The clip is handed to the bed before the node is
        // destroyed, as the reference is of no use afterwards, and the rain then plays without the
        // controller acting on it.
        WeatherController& weather = AddWeather(std::nullopt);
        auto& bed = Node::Create("Bed").Add<AudioSource>();
        bed.clip = weather.rainSound->clip;
        weather.node.DestroyNow();
        bed.loop = true;
        bed.Play();
        WriteWav("weather-Rain", Listen(player, 10));
        bed.node.DestroyNow();
    }
    const WeatherConrollerResources& weather =
        *Assets::Require<WeatherConrollerResources>("WeatherControllerResources");
    for (size_t i = 0; i < weather.lightningClips.size(); ++i) {
        auto& thunder = Node::Create("Thunder").Add<AudioSource>();
        thunder.PlayOneShot(weather.lightningClips[i]);
        WriteWav("weather-Thunder" + std::to_string(i + 1), Listen(player, weather.lightningClips[i]->Length() + 0.5f));
        thunder.node.DestroyNow();
    }
}

float RmsOf(const AudioClip& clip) {
    float power = 0;
    // Dividing inside the loop means that an empty clip gives 0 without a division by zero.
    // Samples of 0.6 and -0.8 give 0.18 + 0.32 = 0.5, a level of about 0.71.
    for (const float sample : clip.samples) power += sample * sample / float(clip.samples.size());
    return std::sqrt(power);
}

/// What each part of the vehicle's sound adds, as the mixer weighs it: its loudness at the ears times its clip's level.
std::string Levels(float t) {
    // Kept between calls, since measuring a clip reads all its samples and this runs every frame.
    // The key is the clip's address, so clips have to stay loaded for as long as the levels are in
    // use.
    static std::map<const AudioClip*, float> levels;
    const Camera* camera = Camera::Main();
    const Vec3 ear = camera ? camera->node.Position() : Vec3();
    // All five parts are entered at zero, so a silent one still fills its column. The map sorts
    // capitals before small letters, which puts engine last, and the heading written in Drive must
    // keep that order.
    std::map<std::string, float> power{{"engine", 0}, {"MudSound", 0}, {"WaterSplash", 0}, {"Offroad", 0}, {"Skid", 0}};
    for (const AudioSource* source : AudioSource::All()) {
        if (!source->clip || !source->IsPlaying()) continue;
        auto [level, fresh] = levels.try_emplace(source->clip.get(), 0.0f);
        if (fresh) level->second = RmsOf(*source->clip);
        const float heard = source->LoudnessAt(ear) * level->second;
        // Whatever sounds below an EngineSoundProcessor counts as engine; other sources go by
        // their node's name, and names not in the map are left out.
        const std::string part = source->node.GetInParents<EngineSoundProcessor>() ? "engine" : source->node.name;
        // Sources of one part add up as power, not as amplitude.
        if (power.contains(part)) power[part] += heard * heard;
    }
    std::string line = fmt::format("{:.3f}", t);
    // In decibels: a level of 0.1 is a power of 0.01 and is written as -20.0. The floor keeps the
    // logarithm off zero and makes silence -120.0.
    for (const auto& [part, p] : power) line += fmt::format(",{:.1f}", 10 * std::log10(std::max(p, 1e-12f)));
    return line + "\n";
}

/// Mud Bath: idling at first, then from before its ford on through the last bog, with the throttle let off now and
/// then. Beside the sound it writes what the engine and the ground each add, a line a frame.
TEST(Sounds, Drive) {
    Audio::OpenRecorder();
    Player player;
    Prefs::SetInt("ImFirstUserAfterGamePlay", 1);
    Prefs::SetFloat("SfxVolume", 1);
    StartLevel(player, 1, 3);
    const Course& course = TheCourse();
    float ford = 0;
    for (const Obstacle& obstacle : course.plan->obstacles) {
        // With several fords the last one counts; with none the value stays 0 and the assertion
        // below ends the test.
        if (obstacle.kind->name == "ford") ford = obstacle.From();
    }
    ASSERT_GT(ford, 0);
    SkipTo(player, ford - 30);
    std::vector<Vec3> line;
    // The path starts 4 units ahead of where the car is put down and has a point every 4 units to
    // the end of the route.
    for (float along = ford - 26; along < course.plan->route.Length(); along += 4)
        line.push_back(course.At(along).position);
    Autopilot pilot(player, line);
    pilot.topSpeed = 26;
    constexpr float kIdling = 3;
    std::ofstream levels(Folder() / "play-drive-levels.csv");
    levels << "t,MudSound,Offroad,Skid,WaterSplash,engine\n";
    WriteWav("play-drive", Listen(player, 30, [&](float t) {
                 // Written before the early return, so the idling seconds have their rows too.
                 // Each row is taken before its frame is played and so shows the sources as the
                 // frame before left them.
                 levels << Levels(t);
                 if (t < kIdling) return;
                 pilot.Step();
                 // Lets go for the last 1.5 seconds of every nine: from 7.5, 16.5 and 25.5
                 // seconds. It has to follow the pilot's step, or the pilot's own throttle would
                 // replace the 0.
                 if (std::fmod(t, 9) > 7.5f) Input::Feed::Pad(PadAxis::RightTrigger, 0);
             }));
}

}  // namespace
