/*
 * Emits coins from a pooled copy, lets them scatter for timeToTrigger seconds, then moves them
 * towards the score counter on each update. Disabling the copy clears moveToPlayer, so that a
 * reused one scatters first again.
 */
#include "levels/effects/gold_coin_effect.h"

#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "ui/hud/meters/score_gui.h"

namespace kelvarra {

KV_REGISTER(GoldCoinEffect, Effect);

void GoldCoinEffect::Describe(Schema<GoldCoinEffect>& type) {
    type.Field("particleSystem", &GoldCoinEffect::particleSystem).Required();
    type.Field("speed", &GoldCoinEffect::speed).AtLeast(0);
    type.Field("timeToTrigger", &GoldCoinEffect::timeToTrigger).AtLeast(0);
    type.Operation("StartEffect", &GoldCoinEffect::StartEffect);
}

void GoldCoinEffect::StartEffect(Vec2 position, int particleAmount) {
    const auto copy = TakeCopy<GoldCoinEffect>();
    if (!copy) return;
    copy->ShowAt(position);
    copy->particleSystem->Emit(particleAmount);
    copy->particleSystem->Play();
    copy->After(timeToTrigger, [copy] { copy->moveToPlayer = true; });
}

void GoldCoinEffect::OnUpdate() {
    if (!moveToPlayer || !ScoreGUI::Instance) return;
    const Vec2 counter = ScoreGUI::Instance->worldPosition;
    for (Particle& coin : particleSystem->Particles()) {
        // At speed 10, a frame of 0.02 seconds moves a coin by at most 0.2.
        coin.position = Approach(coin.position, counter, speed * Time::Delta());
        if (coin.position != counter) continue;
        // Ends the coin on arrival, or the score effect would play again on the next frame.
        coin.lifeLeft = 0;
        ScoreGUI::Instance->PlayScoreEffect();
    }
}

}  // namespace kelvarra
