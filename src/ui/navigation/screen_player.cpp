/*
 * Shows the active character and its friend as live models, and fits their size and the camera to
 * the view state. ScreenPlayer reloads both holders when a character event fires, and each
 * ScreenCharacter loads its model asynchronously and strips it of physics and input. Size, camera
 * height and field of view are worked out from the view state at the moment of the call, so
 * callers change that state first.
 */
#include "ui/navigation/screen_player.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_follow.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "meta/characters/character_manager.h"
#include "player/input_controller.h"
#include "player/player.h"
#include "ui/widgets/introduction_tutorial.h"

namespace kelvarra {
namespace {

constexpr float kLeastModelScale = 0.2f;
constexpr float kSizePerModelScale = 15;
constexpr float kMapScale = 0.5f;
constexpr float kHomeFieldOfView = 15;
constexpr float kMapFieldOfView = 20;
constexpr float kZoomSeconds = 0.3f;
constexpr float kLevelOutSeconds = 0.25f;

bool IsOnMap() {
    return GameManager::GetViewState() == ViewState::Map;
}

float FieldOfView() {
    return IsOnMap() ? kMapFieldOfView : kHomeFieldOfView;
}

}  // namespace

KV_REGISTER(ScreenCharacter, Component);

void ScreenCharacter::Load(const Character& character) {
    RemovePlayer();
    if (!character.modelReference) return;
    // A size of 6 gives 6 / 15 + 0.2 = 0.6, and a size close to 0 still gives about 0.2.
    const float scale = character.size.GetValue() / kSizePerModelScale + kLeastModelScale;
    // The lambda keeps the count as it stood at the request. If A is asked for at count 1 and B at
    // count 2, A's model arrives with 1, no longer matches and is destroyed.
    Scenes::InstantiateAsync(character.modelReference, *this, [this, scale, asked = generation_](SceneObject& model) {
        asked == generation_ ? Adopt(model, scale) : model.Destroy();
    });
}

void ScreenCharacter::Adopt(SceneObject& model, float scale) {
    Player& fish = model.Get<Player>();
    // The model is a complete player, so its body, colliders, input and Player component are
    // switched off to leave a mere display that neither collides nor obeys the controls.
    fish.cRigidBody2D->SetEnabled(false);
    for (const Ref<Collider>& collider : model.FindAllInChildren<Collider>()) collider->SetEnabled(false);
    fish.inputController->SetEnabled(false);
    fish.SetEnabled(false);
    model.SetParent(&Object(), false);
    model.SetLocalPosition(Vec2(0));
    model.SetLocalScale(scale);
    Init(fish);
}

void ScreenCharacter::Init(Player& model) {
    player = model;
}

void ScreenCharacter::RemovePlayer() {
    // Raised even when no model is held, which also cancels a load still on its way.
    ++generation_;
    if (const Ref<Player> model = std::exchange(player, nullptr)) model->Object().Destroy();
}

void ScreenCharacter::OnTap() {
    if (!player) return;
    player->Animate("Attack");
    SoundManager::PlayRandomSfx(player->character->characterSFX);
}

KV_REGISTER(ScreenPlayer, Component);

void ScreenPlayer::Describe(Schema<ScreenPlayer>& type) {
    type.Field("mainPlayer", &ScreenPlayer::mainPlayer).Required();
    type.Field("friend1", &ScreenPlayer::friend1).Required();
    type.Field("characterContainer", &ScreenPlayer::characterContainer).Required();
    type.Field("moveSFX", &ScreenPlayer::moveSFX);
    type.Field("freindTutorial", &ScreenPlayer::freindTutorial);
    type.Field("homeCameraHeight", &ScreenPlayer::homeCameraHeight);
    type.Field("mapCameraHeight", &ScreenPlayer::mapCameraHeight);
    type.Operation("MoveEffects", &ScreenPlayer::MoveEffects);
    type.Operation("SetSize", &ScreenPlayer::SetSize);
    type.Operation("CameraOffsetX", &ScreenPlayer::CameraOffsetX);
    type.Operation("SetShown", &ScreenPlayer::SetShown);
}

void ScreenPlayer::OnWake() {
    // A second display destroys its own object and subscribes to nothing; the first keeps the
    // role.
    if (Instance) return Object().Destroy();
    Instance = this;
    ShowActiveCharacter();
    CharacterManager::OnCharacterActivated.Subscribe(this, &ScreenPlayer::ShowActiveCharacter);
    CharacterManager::OnCharactersLoaded.Subscribe(this, &ScreenPlayer::ShowActiveCharacter);
    Character::OnFriendActivated.Subscribe(this, &ScreenPlayer::ShowActiveCharacter);
}

void ScreenPlayer::OnStart() {
    TakeCamera();
    FrameView();
}

void ScreenPlayer::ShowActiveCharacter() {
    const Character& active = CharacterManager::Instance().GetActiveCharacter();
    const Ref<Character> companion = active.GetActiveCharacterFriend();
    mainPlayer->Load(active);
    companion ? friend1->Load(*companion) : friend1->RemovePlayer();
    SetSize();
}

void ScreenPlayer::MoveEffects() const {
    for (const Ref<ScreenCharacter>& holder : {mainPlayer, friend1}) {
        if (holder->player) holder->player->Animate("Swim");
    }
    SoundManager::PlayRandomSfx(moveSFX);
}

Vec2 ScreenPlayer::ScaleForView() const {
    // Only the signs of the old scale are kept, so a fish mirrored to (-1, 1) becomes (-0.5, 0.5)
    // on the map and still faces left.
    return glm::sign(characterContainer->LocalScale()) * (IsOnMap() ? kMapScale : 1);
}

void ScreenPlayer::SetSize() const {
    characterContainer->SetLocalScale(ScaleForView());
}

void ScreenPlayer::ResizeOver(float seconds) const {
    Tween::Scale(characterContainer, ScaleForView(), seconds);
}

void ScreenPlayer::Face(Vec2 direction) const {
    // Heading left is a mirror image rather than a half turn, so the fish never swim on their backs.
    const float side = direction.x < 0 ? -1 : 1;
    // Taking the absolute size first makes the result independent of the side faced before. For a
    // direction of (-1, 1) the x scale turns negative and the angle is that of (1, -1), which
    // points the mirrored fish along (-1, 1).
    const Vec2 size = glm::abs(characterContainer->LocalScale());
    characterContainer->SetLocalScale({size.x * side, size.y});
    characterContainer->SetLocalRotation(direction == Vec2(0) ? 0 : WrapAngle(AngleOf(direction * side)));
}

void ScreenPlayer::SetShown(bool shown) const {
    characterContainer->SetActive(shown);
}

void ScreenPlayer::LevelOut() const {
    Tween::Rotate(characterContainer, 0, kLevelOutSeconds);
}

void ScreenPlayer::TakeCamera() const {
    CameraFollow::Main()->Follow(*characterContainer);
}

void ScreenPlayer::FrameView() const {
    // The height is assigned in one step, and only the field of view is tweened.
    CameraFollow::Main()->offset.y = IsOnMap() ? mapCameraHeight : homeCameraHeight;
    Tween::To(*Camera::Main(), &Camera::fieldOfView, FieldOfView(), kZoomSeconds);
}

void ScreenPlayer::CameraOffsetX(float offset) const {
    if (!freindTutorial || !freindTutorial->isActive) CameraFollow::Main()->offset.x = offset;
}

}  // namespace kelvarra
