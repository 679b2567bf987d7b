/*
 * Checks vehicle sounds both as raw samples and as the volumes a driven car gives its sources. The
 * helpers at the top measure loudness, the roughness of a loop's seam and pitch, so loops and
 * recordings can be judged by number. The other tests drive a car over a chosen surface material,
 * or hand it a contact, and read the sources found by name beneath it.
 */
#include <numeric>

#include "engine/audio/synth.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/storage/prefs.h"
#include "game/garage/vehicle_data_manager.h"
#include "game/vehicle/car_effects.h"
#include "game/vehicle/engine_sound_processor.h"
#include "range.h"

namespace {

const std::vector<std::string> kVoices{"GasTruckBigBlock", "DieselTruck", "GasTruck", "Crawler", "SideBySide", "ATV"};

// The root of the mean square. An empty list gives NaN, which fails any comparison it is put to.
float Rms(const std::vector<float>& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / float(samples.size()));
}

/// The kink at the seam, against the sharpest one elsewhere in the loop.
float SeamKink(const std::vector<float>& loop) {
    // A kink is how far a sample strays from the line through its neighbours: 0.2, 0.3, 0.4 gives
    // 0, while 0.2, 0.3, 0.9 gives 0.5. The index wraps round, with n added before 1 is taken off
    // because size_t cannot go below zero. Samples 0 and n - 1 are the two whose neighbours lie
    // across the seam.
    const size_t n = loop.size();
    const auto kink = [&](size_t i) { return std::abs(loop[(i + n - 1) % n] - 2 * loop[i] + loop[(i + 1) % n]); };
    float sharpest = 0;
    for (size_t i = 1; i + 1 < n; ++i) sharpest = std::max(sharpest, kink(i));
    return std::max(kink(0), kink(n - 1)) / sharpest;
}

/// The mean pitch of a sound's power, in hertz.
float Brightness(const std::vector<float>& samples) {
    // For a sine, the step between samples has an RMS of about 2 pi f / rate times that of the
    // sine itself, so the ratio of the two gives back f. This holds while the pitch is well below
    // the sample rate.
    std::vector<float> slopes(samples.size());
    std::adjacent_difference(samples.begin(), samples.end(), slopes.begin());
    return Rms(slopes) / Rms(samples) * AudioClip::kRate / (2 * kPi);
}

struct VehicleSound : Range {
    // Full effects volume, so that the expected levels do not depend on a stored setting.
    VehicleSound() { Prefs::SetFloat("SfxVolume", 1); }
    EngineSoundProcessor& Voice() const { return *car->node.GetInChildren<EngineSoundProcessor>(); }
    AudioSource& Source(const std::string& name) const { return car->node.FindDeep(name)->Require<AudioSource>(); }
};

TEST_F(VehicleSound, EveryLoopClosesWithoutAClickAndEachVoiceIsItsOwn) {
    std::vector<std::string> names{"Skid", "Offroad", "MudSound", "WaterSplash"};
    names.insert(names.end(), kVoices.begin(), kVoices.end());
    std::vector<float> pitches;
    for (const std::string& name : names) {
        Node& sound = Instantiate("Sounds/" + name);
        if (auto* voice = sound.Get<EngineSoundProcessor>()) {
            // Started by hand, since no frame runs here before the clip is read.
            voice->OnStart();
            pitches.push_back(Brightness(voice->med.onClip->samples));
        }
        for (const Ref<AudioSource>& source : sound.GetAll<AudioSource>()) {
            const AudioClip& clip = *source->clip;
            for (int channel = 0; channel < clip.channels; ++channel) {
                std::vector<float> loop;
                // Samples of the channels are interleaved, so each channel is pulled out and
                // judged alone: in stereo, channel 1 is samples 1, 3, 5 and so on.
                for (size_t i = size_t(channel); i < clip.samples.size(); i += size_t(clip.channels))
                    loop.push_back(clip.samples[i]);
                EXPECT_LT(SeamKink(loop), 1) << name;
                EXPECT_GT(Rms(loop), 0.01f) << name;
            }
        }
    }
    // Once sorted, the closest pitches are neighbours, so a gap of a tenth between neighbours
    // holds for every pair.
    std::ranges::sort(pitches);
    for (size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], 1.1f * pitches[i - 1]);
}

TEST_F(VehicleSound, TheEngineSwellsWithoutClippingAndLeavesNoLayerHanging) {
    Audio::OpenRecorder();
    Spawn();
    car->node.AddChild("Ears", {0, 2, -4}).Add<Camera>();
    // Records exactly as much sound as each frame lasts, so that the recording keeps step with the
    // game.
    const auto listen = [&](float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(60 * seconds); ++frame) {
            player.Frames(1);
            std::ranges::copy(Audio::Record(1 / 60.0f), std::back_inserter(heard));
        }
        return heard;
    };
    const float idling = Rms(listen(1));
    player.Hold(KeyCode::W);
    const std::vector<float> driving = listen(6);
    EXPECT_GT(idling, 0.02f);
    EXPECT_GT(Rms(driving), 1.5f * idling);
    EXPECT_LT(std::ranges::max(driving), 0.9f);

    player.Release(KeyCode::W);
    // The car is halted and given three seconds, so the layers are checked with the engine back at
    // rest.
    car->m_Rigidbody->Stop();
    player.Wait(3);
    EXPECT_EQ(Voice().high.offSound->volume + Voice().med.offSound->volume, 0);
    car->engine->SetEnabled(false);
    EXPECT_GT(Rms(listen(0.1f)), 1e-3f) << "dies away rather than stopping dead";
    // The fade is heard in the first tenth of a second, and must be over once this further half
    // second has been thrown away.
    listen(0.5f);
    EXPECT_LT(Rms(listen(0.2f)), 1e-3f);
}

TEST_F(VehicleSound, TheVoiceGoesWithTheEngineAndOnlyADieselSmokes) {
    using enum CustomVP::VehicleType;
    struct Case {
        CustomVP::VehicleType kind;
        CustomVP::CarControllerData data;
        std::string voice;
        bool turbo = false;
    };
    for (const Case& row :
         std::vector<Case>{{Truck, {}, "GasTruck"},
                           {Truck, {.EngineBlockStage = 2, .TurboStage = 1}, "GasTruckBigBlock", true},
                           {Crawler, {.DieselStage = 4}, "DieselTruck", true},
                           {SideBySide, {.TurboStage = 1}, "SideBySide"},
                           {Bike, {}, "ATV"}}) {
        // Spawn would run four seconds of frames before the kind and the stages were set, so the
        // car is made directly. It is also destroyed by hand, before the next one lands on the
        // same spot.
        car = Instantiate("Proving/Mule", Pose{kUp}).Require<CustomVP::CarController>();
        car->vehicleDataManager->vehicleType = row.kind;
        car->SetCarControllerData(row.data);
        player.Press(KeyCode::W, 0.7f);
        EXPECT_EQ(Voice().node.name, row.voice);
        EXPECT_EQ(Voice().Turbo, row.turbo) << row.voice;
        EXPECT_EQ(car->node.GetInChildren<ParticleSystem>()->Count() > 0, row.data.IsDiesel()) << row.voice;
        car->node.DestroyNow();
    }
}

TEST_F(VehicleSound, TheGroundIsHeardUnderRollingWheelsAndAKnockOnTheBody) {
    Spawn();
    const SurfaceMaterial gravel{.OffroadSounds = true, .SkidSounds = true};
    // The manager keeps a pointer, so the material has to outlive the driving.
    IdleSurfaces().SurfaceMaterialUnderCar = &gravel;
    Cruise(30, 8);
    EXPECT_FLOAT_EQ(Source("Offroad").volume, 0.2f);
    EXPECT_EQ(Source("Skid").volume + Source("MudSound").volume, 0);
    Input::SetVirtualButton("Ebrake", true);
    player.Wait(0.3f);
    EXPECT_GT(Source("Skid").volume, 0.9f);

    Node& wall = Node::Create("Wall");
    // The wall is 2 metres thick, so its near face is 4 metres from the car's centre. At 30 mph,
    // about 13 m/s, the car reaches it within the second allowed even with the handbrake on.
    wall.SetPosition(Position() + kForward * 5.0f);
    wall.Add<BoxCollider>().Set({10, 10, 2});
    EXPECT_TRUE(player.WaitFor([&] { return Source("Hit").IsPlaying(); }, 1));
}

TEST_F(VehicleSound, AKnockIsAsLoudAsItIsHard) {
    Spawn();
    auto& effects = car->node.Require<CustomVP::CarEffects>();
    // Hands the effects a made-up contact on the body and returns the gain of the last shot
    // visited, or 0 if nothing plays.
    const auto knock = [&](float impulse) {
        player.Wait(0.6f);
        Contact contact{.impulse = {0, 0, impulse}};
        contact.points.push_back({.own = car->BodyColliders.front()});
        effects.OnContactBegin(contact);
        float gain = 0;
        Source("Hit").ForEachPlayback([&](const AudioSource::Playback& shot, bool) { gain = shot.gain; });
        return gain;
    };
    const float soft = knock(2500);
    const float hard = knock(25000);
    EXPECT_GT(soft, 0.2f);
    EXPECT_LT(soft, 0.5f);
    EXPECT_FLOAT_EQ(hard, 1);
}

TEST_F(VehicleSound, TheGroundIsHeardSmoothlyAndABounceOffItIsBridged) {
    Spawn();
    const SurfaceMaterial mud{.mudSounds = true};
    SurfaceManager& surfaces = IdleSurfaces();
    surfaces.SurfaceMaterialUnderCar = &mud;
    std::vector<float> rising;
    Cruise(25, 4, [&] { rising.push_back(Source("MudSound").volume); });
    EXPECT_LT(rising.at(1), 0.2f) << "fades in";
    EXPECT_FLOAT_EQ(rising.back(), 1);

    const auto during = [&](float seconds) {
        std::vector<float> volumes;
        Cruise(25, seconds, [&] { volumes.push_back(Source("MudSound").volume); });
        return volumes;
    };
    surfaces.SurfaceMaterialUnderCar = nullptr;
    // The sound must hold for 0.3 seconds after the ground is lost, then be gone half a second
    // later. Speed is kept at 25 throughout, so only the missing ground can bring the volume down.
    EXPECT_GT(std::ranges::min(during(0.3f)), 0.95f) << "a moment with no ground found is heard through";
    const std::vector<float> falling = during(0.5f);
    EXPECT_LT(falling.back(), 0.05f);
    EXPECT_TRUE(std::ranges::adjacent_find(falling, [](float a, float b) { return a - b > 0.2f; }) == falling.end())
        << "no step of more than a fifth in a frame";
}

}  // namespace

namespace {

TEST_F(VehicleSound, ASoundTemplateWithoutItsSourceSilencesOnlyWhatNeedsIt) {
    const SurfaceMaterial gravel{
        .OffroadSounds = true, .SkidSounds = true, .WaterSplashSounds = true, .mudSounds = true};
    for (const std::string name : {"Skid", "Offroad", "WaterSplash", "MudSound"}) {
        SCOPED_TRACE(name);
        const TemplatePtr whole = Assets::Require<Template>("Sounds/" + name);
        // An empty build keeps the name known but yields a node with no AudioSource. The real
        // template is held in whole and registered again below, or later tests would run without
        // that sound.
        RegisterTemplate("Sounds/" + name, [](Node&) {});
        Spawn();
        IdleSurfaces().SurfaceMaterialUnderCar = &gravel;
        Cruise(30, 2);
        EXPECT_GT(std::abs(car->Speed), 25);
        // Not asked in the Offroad row, where there is no source to find, nor in the Skid row.
        if (name != "Skid" && name != "Offroad") EXPECT_FLOAT_EQ(Source("Offroad").volume, 0.2f);
        car->node.DestroyNow();
        RegisterTemplate("Sounds/" + name, whole->build);
    }
}

}  // namespace
