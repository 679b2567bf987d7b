// Gives the device's voices to the loudest of the sounds that are playing. OpenAL only pans, resamples and limits.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Audio {
namespace {

bool Held() {
    return AudioListener::pause || Time::TheClock().suspended;
}

constexpr size_t kVoices = 32;
constexpr float kInaudible = 0.002f;
constexpr float kHighestPitch = 5;
constexpr float kCentredWithin = 3;  ///< Metres; a nearer sound is panned less.

struct Sound {
    const AudioSource* source;
    const AudioSource::Playback* playback;
    bool loops;
    float loudness;
};

struct Voice {
    ALuint source = 0;
    uint64_t playback = 0;
    ClipPtr clip;
};

ALuint BufferOf(const AudioClip& clip) {
    if (!clip.uploaded) {
        const std::shared_ptr<ALuint> buffer(new ALuint(), [](const ALuint* id) {
            alDeleteBuffers(1, id);
            delete id;
        });
        alGenBuffers(1, buffer.get());
        alBufferData(*buffer, AL_FORMAT_MONO_FLOAT32, clip.samples.data(), std::span(clip.samples).size_bytes(),
                     AudioClip::kRate);
        clip.uploaded = buffer;
    }
    return *static_cast<ALuint*>(clip.uploaded.get());
}

class Mixer {
public:
    explicit Mixer(ALCdevice* device) : device(device) {
        alDistanceModel(AL_NONE);
        for (Voice& voice : voices_) {
            alGenSources(1, &voice.source);
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
    }

    void Update() {
        const Camera* camera = Camera::Main();
        const Pose ear = camera ? camera->node.WorldPose() : Pose();
        FindLoudest(ear.position);
        for (Voice& voice : voices_) {
            if (std::ranges::none_of(sounds_, [&](const Sound& sound) { return sound.playback->id == voice.playback; }))
                Free(voice);
        }
        for (const Sound& sound : sounds_) Play(sound, ear);
    }

    void Silence() {
        for (Voice& voice : voices_) Free(voice);
    }

    ALCdevice* const device;

private:
    void FindLoudest(Vec3 ear) {
        sounds_.clear();
        const AudioListener& listener = AudioListener::Current();
        const float master = listener.enabled && !Held() ? Clamp01(listener.volume) * listener.damping : 0;
        for (const AudioSource* source : AudioSource::All()) {
            source->ForEachPlayback([&](const AudioSource::Playback& playback, bool loops) {
                const float loudness = master * playback.gain * source->LoudnessAt(ear);
                if (loudness > kInaudible) sounds_.push_back({source, &playback, loops, loudness});
            });
        }
        std::ranges::sort(sounds_, std::greater(), &Sound::loudness);
        if (sounds_.size() > kVoices) sounds_.resize(kVoices);
    }

    static void Free(Voice& voice) {
        if (!voice.clip) return;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice = {voice.source};
    }

    void Play(const Sound& sound, const Pose& ear) {
        auto voice = std::ranges::find(voices_, sound.playback->id, &Voice::playback);
        const bool fresh = voice == voices_.end();
        if (fresh) voice = std::ranges::find(voices_, 0, &Voice::playback);

        const Vec3 heard = ear.Inverted() * sound.source->node.Position();
        const float pan = heard.x / std::max(Length(heard), kCentredWithin) * Clamp01(sound.source->spatialBlend);
        // The speakers stand 30 degrees to each side, and OpenAL's z points backwards.
        alSource3f(voice->source, AL_POSITION, pan * 0.5f, 0, -0.87f);
        alSourcef(voice->source, AL_GAIN, sound.loudness);
        alSourcef(voice->source, AL_PITCH, std::min(sound.source->pitch, kHighestPitch));
        alSourcei(voice->source, AL_LOOPING, sound.loops);
        if (!fresh) return;
        *voice = {voice->source, sound.playback->id, sound.playback->clip};
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice->clip)));
        alSourcef(voice->source, AL_SEC_OFFSET, sound.playback->position);
        alSourcePlay(voice->source);
    }

    std::array<Voice, kVoices> voices_;
    std::vector<Sound> sounds_;
};

std::optional<Mixer> mixer;

// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg,cppcoreguidelines-pro-bounds-array-to-pointer-decay)
void HearAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format, ...) {
    std::array<char, 512> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    Log::Detail("Sound: {}", line.data());
}
// NOLINTEND(cppcoreguidelines-pro-type-vararg,cppcoreguidelines-pro-bounds-array-to-pointer-decay)

/// Without a sound card, ALSA and OpenAL each print their complaints on the terminal; the game's own warning says it
/// once. ALSA's lines go to the log as details instead, and OpenAL's stay unsaid unless its log level is set.
void QuietenSoundLibraries() {
    using Hearer = void (*)(const char*, int, const char*, int, const char*, ...);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Hearer)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(HearAlsa);
}

void Open(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context && alcMakeContextCurrent(context)) {
        mixer.emplace(device);
        return;
    }
    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device; the game runs silent");
}

}  // namespace

void OpenDevice() {
    constexpr std::array kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_FREQUENCY, kOutputRate, 0};
    if (mixer) return;
    QuietenSoundLibraries();
    Open(alcOpenDevice(nullptr), kAttributes.data());
}

void OpenRecorder() {
    constexpr std::array kAttributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kOutputRate, 0};
    if (!mixer) Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
}

std::vector<float> Record(float seconds) {
    const int count = RoundToInt(seconds * kOutputRate);
    std::vector<float> samples(2 * size_t(count));
    if (mixer) alcRenderSamplesSOFT(mixer->device, samples.data(), count);
    return samples;
}

void EndFrame() {
    if (mixer) mixer->Update();
    if (Held()) return;
    for (AudioSource* source : AudioSource::All()) source->Advance(Time::kFrame);
}

void Shutdown() {
    AudioListener::volume = 1;
    AudioListener::pause = false;
    if (!mixer) return;
    mixer->Silence();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(mixer->device);
    mixer.reset();
}

}  // namespace Audio
