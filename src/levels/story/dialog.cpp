/*
 * Plays a creature's conversation once, as a routine. SetReady arms it, OnTriggerEnter starts it
 * for the player, and StartConversation turns the two towards each other, shows the bubbles in
 * order and ends in CompleteDialog. SetTalking takes the controls away at the start and gives them
 * back in CompleteDialog, so a conversation that is cut short has to end there too. The delivered
 * flag and conversation_ keep a second one from starting.
 */
#include "levels/story/dialog.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_element.h"
#include "levels/story/bubble_expression.h"
#include "player/input_controller.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Dialog, Component);

namespace {

constexpr int kFacingTurns = 10;
constexpr float kFacingInterval = 0.1f;

// The action lock, the player's input and the two panels change together here. While talking,
// "Dialog" stands in for "Controls Panel"; afterwards they swap back.
void SetTalking(CreatureAI& speaker, bool talking) {
    speaker.actionLocked = talking;
    Player::currentPlayer->inputController->SetEnabled(!talking);
    UiElement::Hide(talking ? "Controls Panel" : "Dialog", "Player GUI");
    UiElement::Show(talking ? "Dialog" : "Controls Panel", "Player GUI");
}

}  // namespace

void Dialog::Describe(Schema<Dialog>& type) {
    type.Field("bubbleExpressions", &Dialog::bubbleExpressions);
    type.Field("bubblePosition", &Dialog::bubblePosition).Required();
    type.Field("ai", &Dialog::ai).Required();
    type.Field("cam", &Dialog::cam);
    type.Field("exclamationMark", &Dialog::exclamationMark).Required();
    type.Field("bubbleSFX", &Dialog::bubbleSFX);
    type.Field("bubbleDuration", &Dialog::bubbleDuration).Above(0);
    type.Field("isReady", &Dialog::isReady);
    type.Operation("SetReady", &Dialog::SetReady);
    type.Operation("CompleteDialog", &Dialog::CompleteDialog);
}

void Dialog::OnStart() {
    if (!cam) cam = CameraFollow::Main();
    if (bubbleExpressions.empty()) bubbleExpressions = Object().FindAllInChildren<BubbleExpression>();
}

void Dialog::SetReady() {
    isReady = true;
    exclamationMark->SetActive(true);
}

void Dialog::OnTriggerEnter(Collider& other) {
    // Readiness is looked at on entry, so a player who is already inside when SetReady runs has to
    // come in again.
    if (!other.Object().HasTag("Player") || !isReady || delivered || IsTalking()) return;
    conversation_ = StartRoutine(StartConversation());
}

Routine Dialog::StartConversation() {
    SetTalking(*ai, true);
    cam->AddTarget(Object());
    exclamationMark->SetActive(false);
    // Ten turns of 0.1 seconds keep the two facing each other for about a second, even if one
    // still drifts. With three bubbles of 2.5 seconds, the conversation takes about 1 + 7.5 = 8.5
    // seconds.
    for (int turn = 0; turn < kFacingTurns; ++turn) {
        FixRotation();
        co_await Wait(kFacingInterval);
    }
    for (const Ref<BubbleExpression>& bubble : bubbleExpressions) {
        Say(*bubble);
        co_await Wait(bubbleDuration);
    }
    CompleteDialog();
}

void Dialog::FixRotation() const {
    SceneObject& fish = Player::currentPlayer->Object();
    const Vec2 toFish = fish.Position() - ai->Position();
    // One that walks only turns left or right.
    const bool staysLevel = ai->cRigidBody2D->fixedRotation;
    // With toFish at (3, 4), a speaker that stays level is turned along (3, 0) and any other along
    // (3, 4); the fish gets (-3, -4) either way.
    ai->Object().SetRotation(AngleOf(staysLevel ? Vec2(toFish.x, 0) : toFish));
    fish.SetRotation(AngleOf(-toFish));
    InputController::FixPlayerRotation();
    ai->activeBehavior ? ai->activeBehavior->FixRotation() : CreatureAction::KeepUpright(*ai);
}

void Dialog::Say(BubbleExpression& bubble) const {
    bubble.Object().SetActive(true);
    FixRotation();
    SoundManager::PlayRandomSfx(bubbleSFX);
    if (bubble.isPlayerBubble) {
        Player::currentPlayer->Animate("Talk");
        bubble.Object().SetPosition(Player::currentPlayer->emoji->Position());
    } else {
        ai->Animate(bubble.specialExpression ? "Happy" : "Talk");
        bubble.Object().SetPosition(bubblePosition->Position());
    }
}

// Both the routine's last step and an operation for outside callers. Stopping the routine first
// keeps a conversation that is cut short from showing its remaining bubbles. A call before any
// conversation also sets delivered, and the trigger then starts none.
void Dialog::CompleteDialog() {
    conversation_.Stop();
    for (const Ref<BubbleExpression>& bubble : bubbleExpressions) bubble->DisableBubble();
    delivered = true;
    SetTalking(*ai, false);
    cam->Follow(Player::currentPlayer->Object());
}

}  // namespace kelvarra
