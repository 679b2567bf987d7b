// Gives the device's voices to the loudest of the sounds that are playing. OpenAL only pans, resamples, filters and
// limits; every change of level is ramped here, since a jump from one frame to the next is heard as a click.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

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
/// A change of level settles within about 40 ms; OpenAL draws each frame's step out over the frame.
constexpr float kFollow = 0.65f;
/// A sound from behind loses this share of its highs and a little of its level, as past the ears.
constexpr float kBehindHighs = 0.3f;
constexpr float kBehindLevel = 0.85f;

struct Sound {
    const AudioSource* source;
    const AudioSource::Playback* playback;
    bool loops;
    float loudness;
};

struct Voice {
    ALuint source = 0;
    ALuint filter = 0;
    uint64_t playback = 0;
    ClipPtr clip;
    float gain = 0;      ///< As last set.
    float fadeStep = 0;  ///< Per frame, once its sound is gone.
    float fadeOut = 0;   ///< Seconds, its source's.
    bool heard = false;  ///< In this frame's sounds.
};

ALuint BufferOf(const AudioClip& clip) {
    if (!clip.uploaded) {
        const std::shared_ptr<ALuint> buffer(new ALuint(), [](const ALuint* id) {
            alDeleteBuffers(1, id);
            delete id;
        });
        alGenBuffers(1, buffer.get());
        alBufferData(*buffer, clip.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     clip.samples.data(), std::span(clip.samples).size_bytes(), AudioClip::kRate);
        clip.uploaded = buffer;
    }
    return *static_cast<ALuint*>(clip.uploaded.get());
}

class Mixer {
public:
    explicit Mixer(ALCdevice* device) : device(device) {
        alDistanceModel(AL_NONE);
        const bool filters = alcIsExtensionPresent(device, "ALC_EXT_EFX");
        for (Voice& voice : voices_) {
            alGenSources(1, &voice.source);
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            if (!filters) continue;
            alGenFilters(1, &voice.filter);
            alFilteri(voice.filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
    }

    void Update() {
        const Camera* camera = Camera::Main();
        const Pose ear = camera ? camera->node.WorldPose() : Pose();
        FindLoudest(ear.position);
        for (Voice& voice : voices_) voice.heard = false;
        for (const Sound& sound : sounds_) Play(sound, ear);
        for (Voice& voice : voices_) {
            if (voice.clip && !voice.heard) FadeOut(voice);
        }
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
        voice = {voice.source, voice.filter};
    }

    /// Its sound has stopped, fallen silent or been outvoted: down to nothing over its source's `fadeOut`, where it
    /// was.
    static void FadeOut(Voice& voice) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (voice.fadeStep == 0) voice.fadeStep = voice.gain * Time::kFrame / std::max(voice.fadeOut, Time::kFrame);
        voice.gain -= voice.fadeStep;
        if (state != AL_PLAYING || voice.gain <= kInaudible / 4) return Free(voice);
        alSourcef(voice.source, AL_GAIN, voice.gain);
    }

    /// A free voice, or else the quietest of those that are fading out.
    Voice* FreeVoice() {
        Voice* quietest = nullptr;
        for (Voice& voice : voices_) {
            if (!voice.clip) return &voice;
            if (!voice.heard && voice.fadeStep > 0 && (!quietest || voice.gain < quietest->gain)) quietest = &voice;
        }
        if (quietest) Free(*quietest);
        return quietest;
    }

    void Play(const Sound& sound, const Pose& ear) {
        auto found = std::ranges::find(voices_, sound.playback->id, &Voice::playback);
        const bool fresh = found == voices_.end();
        Voice* voice = fresh ? FreeVoice() : &*found;
        if (!voice) return;
        voice->heard = true;
        voice->fadeStep = 0;
        voice->fadeOut = sound.source->fadeOut;

        const AudioSource& source = *sound.source;
        const Vec3 heard = ear.Inverted() * source.node.Position();
        const float spatial = Clamp01(source.spatialBlend);
        const float pan = heard.x / std::max(Length(heard), kCentredWithin) * spatial;
        const float behind = Clamp01(-heard.z / std::max(Length(heard), kCentredWithin)) * spatial;
        const float target = sound.loudness * Lerp(1, kBehindLevel, behind);
        // A one-shot from its start has its own attack; anything else comes in as a ramp.
        const bool fromTheTop = !sound.loops && sound.playback->position == 0;
        voice->gain = fresh ? (fromTheTop ? target : 0) : voice->gain + (target - voice->gain) * kFollow;

        // The speakers stand 30 degrees to each side, and OpenAL's z points backwards.
        alSource3f(voice->source, AL_POSITION, pan * 0.5f, 0, -0.87f);
        const std::array<float, 2> angles{kPi / 6 - pan * kPi / 6, -kPi / 6 - pan * kPi / 6};
        alSourcefv(voice->source, AL_STEREO_ANGLES, angles.data());
        alSourcef(voice->source, AL_GAIN, voice->gain);
        alSourcef(voice->source, AL_PITCH, std::min(source.pitch, kHighestPitch));
        alSourcei(voice->source, AL_LOOPING, sound.loops);
        if (voice->filter) {
            alFilterf(voice->filter, AL_LOWPASS_GAIN, 1);
            alFilterf(voice->filter, AL_LOWPASS_GAINHF, Lerp(1, kBehindHighs, behind));
            alSourcei(voice->source, AL_DIRECT_FILTER, static_cast<ALint>(voice->filter));
        }
        if (!fresh) return;
        voice->playback = sound.playback->id;
        voice->clip = sound.playback->clip;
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
