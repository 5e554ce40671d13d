/*
 * Presents the fragments of a star in two ways. HighlightDisplay records the order number of each
 * fragment picked up and sets animation triggers, but recolours the images only in LightFound,
 * when it is enabled or when ChangeToStar is called. FragmentNotification keeps no record of its
 * own: on being enabled it walks the second quest's collection and lights the matching images with
 * a pause after each.
 */
#include "ui/hud/quests/fragment_displays.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "levels/level_manager.h"
#include "levels/quests/quest_collect.h"

namespace kelvarra {

KV_REGISTER(HighlightDisplay, QuestDisplay);
KV_REGISTER(FragmentNotification, Component);

namespace {

constexpr size_t kFragmentsInAStar = 5;
constexpr float kLightInterval = 0.2f;
constexpr const char* kFoundTrigger = "FragmentFound";
constexpr const char* kCompletedTrigger = "FragmentCompleted";

// Both displays index their images by order number, so this check must come before the access. The
// signed size lets a negative number compare correctly.
bool HasImageFor(const std::vector<Ref<Image>>& images, const Collectable& fragment) {
    return fragment.orderNumber >= 0 && fragment.orderNumber < std::ssize(images);
}

}  // namespace

void HighlightDisplay::Describe(Schema<HighlightDisplay>& type) {
    type.Field("images", &HighlightDisplay::images);
    type.Field("starfishImage", &HighlightDisplay::starfishImage).Required();
    type.Field("animator", &HighlightDisplay::animator);
    type.Field("changeSFX", &HighlightDisplay::changeSFX);
    type.Field("completeSFX", &HighlightDisplay::completeSFX);
    type.Operation("ChangeToStar", &HighlightDisplay::ChangeToStar);
    type.Operation("ChangeSFX", &HighlightDisplay::ChangeSFX);
}

void HighlightDisplay::Validate() const {
    if (!animator) return;
    animator->ExpectTrigger(kFoundTrigger);
    animator->ExpectTrigger(kCompletedTrigger);
}

void HighlightDisplay::OnStart() {
    for (const Ref<Image>& image : images) image->color = startColor;
    Collectable::OnCollected.Subscribe(this, &HighlightDisplay::UpdateDisplay);
    Quest::OnQuestCompleted.Subscribe(this, &HighlightDisplay::QuestComplete);
}

void HighlightDisplay::UpdateDisplay(Collectable& collectable) {
    if (collectable.type != CollectableType::Fragment || !HasImageFor(images, collectable)) return;
    // Only numbers that passed the check are stored, and LightFound relies on that when it indexes
    // the images.
    foundOrderNumbers.push_back(collectable.orderNumber);
    // The first four fragments set this trigger. The fifth does not, leaving the animation to the
    // completion trigger in QuestComplete.
    if (animator && foundOrderNumbers.size() < kFragmentsInAStar) animator->SetTrigger(kFoundTrigger);
}

void HighlightDisplay::QuestComplete(Quest& quest) {
    if (animator && Follows(quest)) animator->SetTrigger(kCompletedTrigger);
}

void HighlightDisplay::ChangeToStar() {
    starfishImage->SetActive(true);
    LightFound();
}

// Plays completeSFX; changeSFX is the one that LightFound plays.
void HighlightDisplay::ChangeSFX() const {
    SoundManager::PlayRandomSfx(completeSFX);
}

void HighlightDisplay::LightFound() const {
    for (const int order : foundOrderNumbers) images[order]->color = completedColor;
    // Enabling the display before anything has been found stays silent.
    if (!foundOrderNumbers.empty()) SoundManager::PlayRandomSfx(changeSFX);
}

void FragmentNotification::Describe(Schema<FragmentNotification>& type) {
    type.Field("images", &FragmentNotification::images);
    type.Field("completedColor", &FragmentNotification::completedColor);
}

Routine FragmentNotification::LightCollected() {
    // The cast gives null if the second quest is of another kind, and the loop then ends before
    // its first step.
    const Ref<QuestCollect> quest = LevelManager::Instance->quest2.As<QuestCollect>();
    // By index, since more may be collected during the waits.
    for (size_t i = 0; quest && i < quest->collectedFragments.size(); ++i) {
        const Ref<Collectable> fragment = quest->collectedFragments[i];
        // Skipped entries cost no wait, since the pause comes only after an image is lit. Three
        // valid fragments light at about 0, 0.2 and 0.4 seconds.
        if (!fragment || !HasImageFor(images, *fragment)) continue;
        Image& image = *images[fragment->orderNumber];
        image.color = completedColor;
        Tween::PunchScale(image, 0.2f, 0.3f, 3);
        co_await Wait(kLightInterval);
    }
}

}  // namespace kelvarra
