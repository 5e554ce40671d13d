#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/speakers.h"
#include "engine/engine.h"
#include "engine/math/geometry.h"

namespace kelvarra {

class AudioSource;

/// Everything that is playing. It keeps time by the engine's real clock, never by the device, so a game runs the same
/// with or without speakers; at the end of each frame it tells the speakers what has changed.
class Audio final : public System {
public:
    /// The range of a sound played at a point: full volume anywhere on screen, silent a screen further out.
    static constexpr float kPointRange = 110;

    Audio() : System(Stage::Audio) {}

    /// The game is silent until it is given speakers, which is best done before any clip is loaded.
    static void SetSpeakers(std::unique_ptr<Speakers> speakers);
    static Speakers* GetSpeakers() { return Get().speakers_.get(); }

    /// Where sounds with a range are heard from. Until it is set, distance does not count.
    static void SetListener(Vec2 position) { Get().listener_ = position; }

    static void PlayAtPoint(Clip clip, Vec2 point, float volume = 1);

    /// Plays a sound of the interface, at the interface's master volume.
    static void PlayInterface(Clip clip, float volume = 1);
    static float InterfaceVolume() { return Get().interfaceVolume_; }
    static void SetInterfaceVolume(float volume) { Get().interfaceVolume_ = volume; }

private:
    friend class AudioSource;

    struct Sound {
        Clip clip;
        /// While it exists, it gives the volume and the place, and to its main clip also the pitch and the loop.
        Ref<AudioSource> source;
        bool isMain = false;
        float time = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        Vec2 place{0};
        float range = 0;

        bool isNew = true;
        bool hasSounded = false;
        Speakers::VoiceId voice = 0;
    };

    static Audio& Get() { return Engine::Get<Audio>(); }

    void Add(Sound sound);
    Sound* MainSoundOf(const AudioSource& source);
    void Stop(const AudioSource& source, bool withOneShots);

    void Run() override;
    static void Follow(Sound& sound);
    /// False once the sound is over.
    static bool Advance(Sound& sound);
    float Nearness(const Sound& sound) const;
    void Output(Sound& sound);

    std::unique_ptr<Speakers> speakers_;
    std::vector<Sound> sounds_;
    std::optional<Vec2> listener_;
    float interfaceVolume_ = 1;
};

}  // namespace kelvarra
