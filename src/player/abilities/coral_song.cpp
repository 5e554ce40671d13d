/*
 * Sings a row of area bites. Both entry points end in the same Song routine, which a player starts
 * straight away and a wild creature reaches only after its charge-up has been awaited. Position
 * and facing are read once, before the first note, so a singer that moves or turns meanwhile does
 * not bend the line.
 */
#include "player/abilities/coral_song.h"

#include "core/settings/game_settings.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/area.h"
#include "creatures/attacks/bite_attack.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

KV_REGISTER(CoralSong, Ability);

void CoralSong::Describe(Schema<CoralSong>& type) {
    type.Field("radius", &CoralSong::radius).AtLeast(0);
    type.Field("targetMasks", &CoralSong::targetMasks);
    type.Field("songSfx", &CoralSong::songSfx);
    type.Field("longSfx", &CoralSong::longSfx);
    type.Field("triggerCount", &CoralSong::triggerCount).AtLeast(0);
    type.Field("triggerInterval", &CoralSong::triggerInterval).AtLeast(0);
    type.Field("distanceIncrement", &CoralSong::distanceIncrement);
}

void CoralSong::UseAsPlayer(Player& player) const {
    Run(player, Song(player));
}

void CoralSong::UseAsCreature(CreatureAI& ai) const {
    Run(ai, DrawBreathAndSing(ai));
}

Routine CoralSong::DrawBreathAndSing(Ref<CreatureAI> ai) const {
    co_await ChargeUp(ai, Heard::Globally);
    co_await Song(ai);
}

Routine CoralSong::Song(Ref<Creature> user) const {
    Play(*user, Heard::OnUser, longSfx);
    const Vec2 facing = user->Object().Right();
    const Vec2 origin = user->Position();
    // The first note lands on the singer itself. With an increment of 0.5, three notes land at 0,
    // 0.5 and 1.
    float distance = 0;
    for (int note = 0; note < triggerCount; ++note) {
        const Vec2 point = origin + facing * distance;
        ShowReach(point, radius);
        Play(*user, Heard::OnUser, songSfx);
        // The attack is looked up afresh at every note; without one, the note is still shown and
        // heard but hurts nobody. The singer is excepted because the first note is centred on it.
        if (user->biteAttack) Area(point, radius, targetMasks).Except(user->Object()).HitCreatures(*user->biteAttack);
        distance += distanceIncrement;
        // This also follows the last note, so the fade starts one interval after it.
        co_await Wait(triggerInterval);
    }
    const Ref<AudioSource> voice = user->audioSource;
    if (!voice) co_return;
    voice->FadeTo(0, kFadeSeconds).Then(voice.Get(), [voice] {
        voice->Stop();
        // The fade has brought the volume down to zero, so it is put back to the player's setting;
        // otherwise later sounds from this source would stay silent.
        voice->SetVolume(static_cast<float>(GameSettings::SFXSetting.Get()));
    });
}

}  // namespace kelvarra
