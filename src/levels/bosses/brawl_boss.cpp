/*
 * Turns a creature into a roaming boss, driven by operations that bindings call. `StartBoss`
 * starts the music, aims the creature at the player, fills the banner and subscribes to the
 * creature's life. Damage then updates the banner, and death leads to `OnBossDefeated`, which
 * counts the kill, ends the subscriptions and gives the music back. `SpawnCloser` is a separate
 * loop that brings a creature back when it has strayed too far.
 */
#include "levels/bosses/brawl_boss.h"

#include "core/saves/local_repository.h"
#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_mesh.h"
#include "levels/endless/infinity_manager.h"
#include "levels/level_manager.h"
#include "meta/characters/character.h"
#include "meta/quests/daily_quest_manager.h"
#include "player/player.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

/// No spot is farther from the player than this.
constexpr float kFarthestSpot = 100;

}  // namespace

KV_REGISTER(BrawlBoss, Component);

void BrawlBoss::Describe(Schema<BrawlBoss>& type) {
    type.Field("questSlot", &BrawlBoss::questSlot).AtLeast(1);
    type.Field("maxRange", &BrawlBoss::maxRange).AtLeast(0);
    type.Field("closestRange", &BrawlBoss::closestRange).AtLeast(0);
    type.Field("checkInterval", &BrawlBoss::checkInterval).Above(0);
    type.Field("bossName", &BrawlBoss::bossName).Required();
    type.Field("bossColor", &BrawlBoss::bossColor);
    type.Field("textColor", &BrawlBoss::textColor);
    type.Field("backgroundMusic", &BrawlBoss::backgroundMusic);
    type.Field("defeatedSFX", &BrawlBoss::defeatedSFX);
    type.Field("screechSFX", &BrawlBoss::screechSFX);
    type.Field("character", &BrawlBoss::character);
    type.Field("ai", &BrawlBoss::ai).Required();
    type.Operation("StartBoss", &BrawlBoss::StartBoss);
    type.Operation("SpawnCloser", &BrawlBoss::SpawnCloser);
    type.Operation("SpawnCloserToTarget", &BrawlBoss::SpawnCloserToTarget);
    type.Operation("Screech", &BrawlBoss::Screech);
}

void BrawlBoss::OnStart() {
    // Waits in the scene until a binding lets it out.
    Object().SetActive(false);
}

void BrawlBoss::OnDestroy() {
    StopFollowing();
}

// Called on defeat and again on destruction, so it may find nothing left to unsubscribe, or the
// creature already gone.
void BrawlBoss::StopFollowing() {
    if (!ai || !ai->life) return;
    ai->life->OnDamaged.Unsubscribe(this);
    ai->life->OnDestroyed.Unsubscribe(this);
}

void BrawlBoss::StartBoss() {
    // Sets the flag and reads its old value in one step, so a second call leaves before it can
    // subscribe again or restart the music.
    if (std::exchange(bossStarted, true)) return;
    SoundManager::Instance().PlayActionMusicLoop(backgroundMusic);
    ai->targetTransform = Player::playerTransform;
    const Ref<InfinityManager> manager = InfinityManager::Instance;
    const Ref<BossIntro> banner = manager ? manager->bossIntro : nullptr;
    if (banner) {
        // A wild boss that no one plays shows its own picture.
        const Sprite icon = character                ? character->characterImage
                            : ai->cSpriteMeshInstace ? ai->cSpriteMeshInstace->sprite
                                                     : Sprite();
        banner->SetBoss(bossName, bossColor, icon, character ? character->characterSFX : Clip(), textColor, {});
    }
    if (ai->life) {
        // Captures nothing and looks the banner up at each hit, so a manager or banner that has
        // gone by then is simply passed over.
        ai->life->OnDamaged.Subscribe(this, [](Destructible& life) {
            if (InfinityManager::Instance && InfinityManager::Instance->bossIntro)
                InfinityManager::Instance->bossIntro->UpdateLife(life);
        });
        ai->life->OnDestroyed.Subscribe(this, &BrawlBoss::OnBossDefeated);
    }
    if (banner) banner->StartRoutine(banner->IntroRoutine());
}

Routine BrawlBoss::SpawnCloser() {
    while (Object().IsActive()) {
        // Waiting comes first, so the earliest move is `checkInterval` seconds after the start. A
        // creature in a state other than `Seeking` is left alone until a later round.
        co_await Wait(checkInterval);
        if (ai && ai->GetState() == CreatureState::Seeking) SpawnCloserToTarget();
    }
}

void BrawlBoss::SpawnCloserToTarget() {
    const Ref<Player> fish = Player::currentPlayer;
    const Ref<InfinityManager> manager = InfinityManager::Instance;
    if (!fish || !manager || !ai) return;
    const Vec2 player = fish->Position();
    if (glm::distance(ai->Position(), player) <= maxRange) return;
    Ref<SceneObject> nearest;
    // This start value is also the upper limit. With the default ranges, a boss 130 away and spots
    // at 30, 60, 80 and 120 from the player, 30 is too close, 60 is taken, 80 is no nearer and 120
    // fails against 100. If no spot passes, the boss stays where it is.
    float nearestDistance = kFarthestSpot;
    for (const Ref<SceneObject>& spot : manager->bossPositions) {
        if (!spot) continue;
        const float distance = glm::distance(spot->Position(), player);
        if (distance > closestRange && distance < nearestDistance) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    if (nearest) ai->Object().SetPosition(nearest->Position());
}

void BrawlBoss::Screech() const {
    SoundManager::PlayRandomSfx(screechSFX);
    CameraFollow::ShakeMain(CameraShake::Heavy);
}

void BrawlBoss::OnBossDefeated(Destructible& destructible) {
    const Ref<InfinityManager> manager = InfinityManager::Instance;
    if (manager && manager->bossIntro) manager->bossIntro->UpdateLife(destructible);
    if (ai && ai->life) UpdateProgress(*ai->life);
    // This handler is itself subscribed to `OnDestroyed`, so the event loses a subscriber while it
    // is being raised. The progress is counted before this, while the creature's life is at hand.
    StopFollowing();
    SoundManager::Instance().PlayMusic();
    if (manager) {
        manager->StartRoutine(manager->SetBackgroundMusic());
        if (manager->bossIntro) manager->bossIntro->Leave();
    }
    // The creature's own death has already shown its cloud.
    SoundManager::PlayRandomSfx(defeatedSFX);
    CameraFollow::ShakeMain(CameraShake::Heavy);
}

void BrawlBoss::UpdateProgress(const CreatureLife& creatureLife) const {
    if (!LevelManager::IsEndless()) return;
    const bool isDeep = LevelManager::Instance->isDeepLevel;
    DailyQuestProgressPair pair = DailyQuestManager::Instance().GetDailyQuestPair(questSlot, QuestType::Boss, isDeep);
    // The missing quest is ruled out first, because the next test reads its key. A completed quest
    // is left as it is, so further kills store nothing.
    if (!pair.DailyQuest || creatureLife.creatureKey != pair.DailyQuest->questKey || pair.Progress.isCompleted) return;
    // Below the target the run's own tracker keeps the count, and stores it.
    if (++pair.Progress.progress < pair.DailyQuest->untilComplete) return;
    // With a target of 3, a count of 1 becomes 2 and returns above; a count of 2 becomes 3 and is
    // completed and stored here.
    pair.Progress.isCompleted = true;
    LocalRepository::Instance().Update(pair.Progress);
}

}  // namespace kelvarra
