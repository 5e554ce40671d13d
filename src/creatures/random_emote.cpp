/*
 * Turns a feeling into a picture bubble with a sound. An emote method pairs one emoji of the
 * `EffectManager` with this component's clip and leaves the rest to `Show`. A mood method passes a
 * list of emote methods to `ShowOneOf`, which rolls once for whether to show anything and once for
 * which. `Describe` publishes both kinds as operations, so that data can call them.
 */
#include "creatures/random_emote.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/random.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/following_effects.h"

namespace kelvarra {
namespace {

constexpr float kEmoteSeconds = 2;

}  // namespace

KV_REGISTER(RandomEmote, Component);

void RandomEmote::Describe(Schema<RandomEmote>& type) {
    // Required because `Show` dereferences it without a test, whereas the clips may be left out.
    type.Field("emote", &RandomEmote::emote).Required();
    type.Field("angryEmoteSFX", &RandomEmote::angryEmoteSFX);
    type.Field("coolEmoteSFX", &RandomEmote::coolEmoteSFX);
    type.Field("cryEmoteSFX", &RandomEmote::cryEmoteSFX);
    type.Field("dissapointedEmoteSFX", &RandomEmote::dissapointedEmoteSFX);
    type.Field("droolEmoteSFX", &RandomEmote::droolEmoteSFX);
    type.Field("happyEmoteSFX", &RandomEmote::happyEmoteSFX);
    type.Field("kissEmoteSFX", &RandomEmote::kissEmoteSFX);
    type.Field("sadEmoteSFX", &RandomEmote::sadEmoteSFX);
    type.Field("shockedEmoteSFX", &RandomEmote::shockedEmoteSFX);
    type.Field("sickEmoteSFX", &RandomEmote::sickEmoteSFX);
    type.Field("sillyEmoteSFX", &RandomEmote::sillyEmoteSFX);
    type.Field("smileEmoteSFX", &RandomEmote::smileEmoteSFX);
    // Data calls the operations by these strings, so renaming one means changing the data as well.
    type.Operation("angryEmote", &RandomEmote::angryEmote);
    type.Operation("coolEmote", &RandomEmote::coolEmote);
    type.Operation("cryEmote", &RandomEmote::cryEmote);
    type.Operation("dissapointedEmote", &RandomEmote::dissapointedEmote);
    type.Operation("droolEmote", &RandomEmote::droolEmote);
    type.Operation("happyEmote", &RandomEmote::happyEmote);
    type.Operation("kissEmote", &RandomEmote::kissEmote);
    type.Operation("sadEmote", &RandomEmote::sadEmote);
    type.Operation("shockedEmote", &RandomEmote::shockedEmote);
    type.Operation("sickEmote", &RandomEmote::sickEmote);
    type.Operation("sillyEmote", &RandomEmote::sillyEmote);
    type.Operation("smileEmote", &RandomEmote::smileEmote);
    type.Operation("randomPositiveEmote", &RandomEmote::randomPositiveEmote);
    type.Operation("randomNegativeEmote", &RandomEmote::randomNegativeEmote);
    type.Operation("randomTeaseEmote", &RandomEmote::randomTeaseEmote);
    type.Operation("randomLoveEmote", &RandomEmote::randomLoveEmote);
}

void RandomEmote::randomPositiveEmote(float chance) {
    ShowOneOf(chance, {&RandomEmote::coolEmote, &RandomEmote::happyEmote, &RandomEmote::smileEmote});
}

void RandomEmote::randomNegativeEmote(float chance) {
    // Four emotes get 25 rolls each: a roll of 60 gives index 2, `dissapointedEmote`.
    ShowOneOf(chance, {&RandomEmote::sadEmote, &RandomEmote::angryEmote, &RandomEmote::dissapointedEmote,
                       &RandomEmote::cryEmote});
}

void RandomEmote::randomTeaseEmote(float chance) {
    // The moods overlap: `happyEmote` is also in the positive and the love list, so seeing it does
    // not tell which mood was asked for.
    ShowOneOf(chance,
              {&RandomEmote::droolEmote, &RandomEmote::happyEmote, &RandomEmote::coolEmote, &RandomEmote::sillyEmote});
}

void RandomEmote::randomLoveEmote(float chance) {
    ShowOneOf(chance, {&RandomEmote::kissEmote, &RandomEmote::happyEmote, &RandomEmote::droolEmote});
}

// The list must not be empty, since its size divides 100.
void RandomEmote::ShowOneOf(float chance, std::initializer_list<void (RandomEmote::*)()> emotes) {
    Random& random = Random::Cosmetic();
    // A roll above the chance shows nothing: at a chance of 30, a roll of 64 ends here. The emote
    // needs a fresh roll, because this one is now known to be low and would favour the front of
    // the list.
    if (static_cast<float>(random.Percent()) > chance) return;
    const size_t share = 100 / emotes.size();
    // With three emotes the share is 33, so a roll of 50 picks index 1. A roll of 99 would give
    // index 3, past the end, and `min` brings it back to 2.
    const size_t index = std::min(random.Percent() / share, emotes.size() - 1);
    (this->*std::data(emotes)[index])();
}

// The emoji comes as a pointer to a member and is looked up in the `EffectManager` only when it is
// shown, so the emote methods need not hold on to an effect.
void RandomEmote::Show(Ref<EffectEmoji> EffectManager::* emoji, Clip sound) const {
    (EffectManager::Instance().*emoji)->StartEffect(*emote, kEmoteSeconds);
    SoundManager::PlayRandomSfx(sound);
}

// A new emote needs a method like this, a clip field and an operation, and a place in a mood list
// if it is to be drawn at random.
void RandomEmote::angryEmote() {
    Show(&EffectManager::emojiAngry, angryEmoteSFX);
}

void RandomEmote::coolEmote() {
    Show(&EffectManager::emojiCool, coolEmoteSFX);
}

void RandomEmote::cryEmote() {
    Show(&EffectManager::emojiCry, cryEmoteSFX);
}

void RandomEmote::dissapointedEmote() {
    Show(&EffectManager::emojiDisappointed, dissapointedEmoteSFX);
}

void RandomEmote::droolEmote() {
    Show(&EffectManager::emojiDrool, droolEmoteSFX);
}

void RandomEmote::happyEmote() {
    Show(&EffectManager::emojiHappy, happyEmoteSFX);
}

void RandomEmote::kissEmote() {
    Show(&EffectManager::emojiKiss, kissEmoteSFX);
}

void RandomEmote::sadEmote() {
    Show(&EffectManager::emojiSad, sadEmoteSFX);
}

// No mood list contains this emote or `sickEmote`, so the random methods do not show them.
void RandomEmote::shockedEmote() {
    Show(&EffectManager::emojiShocked, shockedEmoteSFX);
}

void RandomEmote::sickEmote() {
    Show(&EffectManager::emojiSick, sickEmoteSFX);
}

void RandomEmote::sillyEmote() {
    Show(&EffectManager::emojiSilly, sillyEmoteSFX);
}

void RandomEmote::smileEmote() {
    Show(&EffectManager::emojiSmile, smileEmoteSFX);
}

}  // namespace kelvarra
