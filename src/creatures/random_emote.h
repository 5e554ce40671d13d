#pragma once

#include <initializer_list>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class EffectEmoji;
class EffectManager;

/// Shows a creature's feelings in a picture bubble, with a sound. Each emote is an operation in data (`happyEmote`)
/// with a clip of its own (`happyEmoteSFX`).
class RandomEmote : public Component {
public:
    /// Where the bubble is attached.
    Ref<SceneObject> emote;
    Clip angryEmoteSFX;
    Clip coolEmoteSFX;
    Clip cryEmoteSFX;
    Clip dissapointedEmoteSFX;
    Clip droolEmoteSFX;
    Clip happyEmoteSFX;
    Clip kissEmoteSFX;
    Clip sadEmoteSFX;
    Clip shockedEmoteSFX;
    Clip sickEmoteSFX;
    Clip sillyEmoteSFX;
    Clip smileEmoteSFX;

    void angryEmote();
    void coolEmote();
    void cryEmote();
    void dissapointedEmote();
    void droolEmote();
    void happyEmote();
    void kissEmote();
    void sadEmote();
    void shockedEmote();
    void sickEmote();
    void sillyEmote();
    void smileEmote();

    // Each shows one emote of its mood, with a chance in percent.
    void randomPositiveEmote(float chance);
    void randomNegativeEmote(float chance);
    void randomTeaseEmote(float chance);
    void randomLoveEmote(float chance);

    static void Describe(Schema<RandomEmote>& type);

private:
    void ShowOneOf(float chance, std::initializer_list<void (RandomEmote::*)()> emotes);
    void Show(Ref<EffectEmoji> EffectManager::* emoji, Clip sound) const;
};

}  // namespace kelvarra
