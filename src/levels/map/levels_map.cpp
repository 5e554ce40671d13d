/*
 * Builds the map's nodes from the stored progress and moves the token between them. A build walks
 * the nodes by ascending editor number, fills LKMDict, picks the next level and hands each node
 * its state; it needs mapProgressManager, which OnStart creates. Moves name a level by key:
 * GetLevel finds the node, the token jumps, walks or glides there, and LevelReached reports it.
 * The dictionary and the progress manager are static, so the lock check works without an instance.
 * After stored rows change, Rebuild has to run, because UpdateMapLevels does nothing on a map that
 * is already loaded.
 */
#include "levels/map/levels_map.h"

#include "core/cloud/sync_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/panels.h"
#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "levels/map/map_camera.h"
#include "levels/map/waypoints_mover.h"
#include "meta/challenges/challenge.h"
#include "meta/challenges/challenges_panel.h"
#include "meta/characters/character_manager.h"
#include "ui/navigation/screen_player.h"

namespace kelvarra {
namespace {

constexpr float kFirstRevealDelay = 0.5f;
constexpr float kWalkOnDelay = 1;
constexpr float kParkingSeconds = 0.5f;
constexpr float kParkingRadius = 0.1f;
constexpr float kGlideSeconds = 1;
constexpr float kChosenPunch = 0.3f;
constexpr float kChosenPunchSeconds = 0.3f;
constexpr Vec2 kChallengeIconPlace{0, 1};
constexpr int kStarSamples = 4;

bool IsMapShown() {
    return GameManager::GetViewState() == ViewState::Map;
}

std::string LastPlayedKey() {
    return GameSettings::HardMode() ? GameSettings::LastPlayedLevelHM : GameSettings::LastPlayedLevel;
}

std::string LastCompletedKey() {
    return GameSettings::HardMode() ? GameSettings::LastCompletedLevelHM : GameSettings::LastCompletedLevel;
}

Ref<Challenge> ActiveChallenge() {
    return Challenge::GetActivePlayerChallenge(CharacterManager::Instance().GetActiveCharacter());
}

}  // namespace

KV_REGISTER(LevelsMap, Component);

void LevelsMap::Describe(Schema<LevelsMap>& type) {
    type.Field("waypointsMover", &LevelsMap::waypointsMover).Required();
    type.Field("mapCamera", &LevelsMap::mapCamera);
    type.Field("translationType", &LevelsMap::translationType);
    type.Field("starsEnabled", &LevelsMap::StarsEnabled);
    type.Field("starsType", &LevelsMap::starsType);
    type.Field("firstLevel", &LevelsMap::firstLevel).Required();
    type.Field("platformTransform", &LevelsMap::platformTransform).Required();
    type.Field("challengeIcon", &LevelsMap::challengeIcon).Required();
    // This form takes the key alone and leaves time, score, stars and size at their defaults of 0.
    type.Operation("CompleteLevel", [](LevelsMap&, const std::string& levelKey) { CompleteLevel(levelKey); });
    type.Operation("CompleteLevel", &LevelsMap::CompleteLevel);
    type.Operation("ClearAllProgress", &LevelsMap::ClearAllProgress);
    Engine::ResetWithGame(LKMDict, mapProgressManager);
}

void LevelsMap::Validate() const {
    int previous = 0;
    for (const Ref<MapLevel>& node : GetMapLevels()) {
        // The first node never counts as following, since previous is still 0, so it has to be the
        // start level. Numbers 1, 2, 4 fail at 4, and a repeated number fails too. IsLevelLocked
        // relies on this: it looks for the level before at exactly number - 1.
        const bool follows = node->editorNumber == previous + 1 && previous > 0;
        Expect(follows || node->Key() == GameSettings::StartLevel, "one level on the map just before " + node->Key());
        Expect(waypointsMover->path->IndexOf(*node->PathPivot) >= 0, "a waypoint of the path at " + node->Key());
        previous = node->editorNumber;
    }
}

void LevelsMap::OnWake() {
    Instance = this;
    Character::OnFriendActivated.Subscribe(this, &LevelsMap::OnFriendActivated);
    CharacterManager::OnCharacterActivated.Subscribe(this, &LevelsMap::OnCharacterActivated);
    SyncManager::OnLoadComplete.Subscribe(this, &LevelsMap::OnLoadComplete);
    ChallengeCardUI::onChallengeActivated.Subscribe(this,
                                                    [this](Challenge& activated) { OnChallengeActivated(&activated); });
}

void LevelsMap::OnStart() {
    // Has to come before OpenOnMap, whose build reads the rows through this manager.
    mapProgressManager.emplace();
    MapLevel::revealDelay = kFirstRevealDelay;
    if (IsMapShown() && !GameSettings::ShowFriendTutorial) return OpenOnMap();

    GlideToPlatform(kParkingSeconds);
    if (!GameSettings::ShowFriendTutorial) return;
    GameManager::SetViewState(ViewState::Home);
    if (ScreenPlayer::Instance) ScreenPlayer::Instance->SetSize();
}

void LevelsMap::OpenOnMap() {
    // The build comes first because IsNextLevelDue and the walk below use the nextMapLevel and
    // nextLevelKey that it sets.
    UpdateMapLevels(true);
    const bool played = !mapProgressManager->GetCachedLevelProgress(GameSettings::HardMode()).empty();
    TeleportTo(played && !LastPlayedKey().empty() ? LastPlayedKey() : GameSettings::StartLevel);
    // The handle is kept so that GlideTo can cancel the walk while it is still waiting.
    if (IsNextLevelDue()) walkOn_ = After(kWalkOnDelay, [this] { WalkTo(nextLevelKey); });
}

void LevelsMap::UpdateMapLevels(bool delayedShow) {
    if (isLoaded) return;
    LKMDict.clear();
    // UpdateNode picks a next level only while this is null, so a node left from the last build
    // would block the new choice.
    nextMapLevel = nullptr;
    nextLevelKey.clear();
    challengeIcon->SetActive(false);
    challenge = ActiveChallenge();
    for (const Ref<MapLevel>& node : GetMapLevels()) UpdateNode(*node, delayedShow);
    isLoaded = true;
}

void LevelsMap::UpdateNode(MapLevel& node, bool delayedShow) {
    // The entry goes in before the lock check, which looks up this key and then the number before
    // it. That one is already there because the nodes come in ascending order.
    LKMDict[node.Key()] = {node.Key(), node.editorNumber, node.level, node};
    const auto row = mapProgressManager->GetLevelProgress(node.Key(), GameSettings::HardMode());
    // With rows for levels 1 to 3, node 4 becomes the next one; node 5 has no row either, but by
    // then nextMapLevel is set.
    const bool isNext = !nextMapLevel && !row;
    if (isNext) {
        nextMapLevel = node;
        currentAct = node.level->actKey;
        nextLevelKey = node.Key();
    }
    SetChallengeIconPosition(node, challenge);
    node.UpdateState(row, IsLevelLocked(node.Key()), isNext, currentAct, delayedShow);
}

void LevelsMap::Rebuild() {
    isLoaded = false;
    UpdateMapLevels(false);
}

void LevelsMap::OnLoadComplete() {
    mapProgressManager.emplace();
    Rebuild();
}

std::vector<Ref<MapLevel>> LevelsMap::GetMapLevels() const {
    std::vector<Ref<MapLevel>> nodes = Object().FindAllInChildren<MapLevel>();
    // Sorted on each call, as the search promises no map order; nodes with equal numbers stay in
    // the order they were found.
    std::ranges::stable_sort(nodes, {}, [](const Ref<MapLevel>& node) { return node->editorNumber; });
    return nodes;
}

Ref<MapLevel> LevelsMap::GetLevel(const std::string& levelKey) const {
    for (const Ref<MapLevel>& node : GetMapLevels()) {
        if (node->Key() == levelKey) return node;
    }
    return firstLevel;
}

const LevelKeyMap* LevelsMap::GetLKMByEditorNumber(int number) {
    // The dictionary is ordered by key, not by number, so this has to look through the entries.
    for (const auto& [key, entry] : LKMDict) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

// With only level 5 completed, 5 and 6 are open and 7 is locked, because 6 is not completed. A key
// outside LKMDict has no level before it and is locked unless completed itself. Without a progress
// manager nothing counts as completed, which leaves only the start level open.
bool LevelsMap::IsLevelLocked(const std::string& levelKey) {
    const auto isCompleted = [](const std::string& key) {
        return mapProgressManager && !mapProgressManager->IsLevelLocked(key, GameSettings::HardMode());
    };
    if (levelKey == GameSettings::StartLevel || isCompleted(levelKey)) return false;
    const auto entry = LKMDict.find(levelKey);
    const LevelKeyMap* previous = entry == LKMDict.end() ? nullptr : GetLKMByEditorNumber(entry->second.number - 1);
    return !previous || !isCompleted(previous->key);
}

// If level 3 was both played and completed last, the next level is due. If level 4 was played
// after that without being completed, the keys differ and the player stays with 4.
bool LevelsMap::IsNextLevelDue() const {
    return nextMapLevel && !LastPlayedKey().empty() && LastPlayedKey() == LastCompletedKey();
}

Ref<MapLevel> LevelsMap::LevelToResume() const {
    if (IsNextLevelDue()) return nextMapLevel;
    const auto last = LKMDict.find(LastPlayedKey());
    // A level that was played but has no stored progress is not resumed; the start level takes its
    // place.
    const bool isStored = last != LKMDict.end() && last->second.level->GetProgress();
    return isStored ? last->second.mapLevel : GetLevel(GameSettings::StartLevel);
}

void LevelsMap::OnLevelSelected(MapLevel& node) {
    if (!IsMapShown() || Instance->glide_.IsPlaying()) return;
    if (ScreenPlayer::Instance) ScreenPlayer::Instance->TakeCamera();
    // Raised ahead of the move, so listeners know the choice before any LevelReached that follows
    // from it.
    LevelSelected.Raise(*Instance, {node});
    GoToLevel(node);
}

void LevelsMap::GoToLevel(MapLevel& node) {
    Instance->translationType == TranslationType::Walk ? Instance->WalkTo(node.Key())
                                                       : Instance->TeleportTo(node.Key());
}

void LevelsMap::RaiseLevelReached(const Ref<MapLevel>& node) {
    if (!node) return panels::Show(panels::kMainMenu, {"Menu", "Left Menu"});
    LevelReached.Raise(*this, {node});
}

void LevelsMap::TeleportTo(const std::string& levelKey) {
    const Ref<MapLevel> node = GetLevel(levelKey);
    if (!node) return Log::Debug("Could not find mapLevel, check the levels!");
    if (node->IsLocked) {
        Log::Debug("Can't jump to locked level number {}.", levelKey);
    } else {
        waypointsMover->Object().SetPosition(node->Position());
    }
    CharacterLevel = node;
    RaiseLevelReached(node);
}

void LevelsMap::WalkTo(const std::string& levelKey) {
    const Ref<MapLevel> node = GetLevel(levelKey);
    // The path starts at CharacterLevel, so a walk is possible only once the token has been given
    // a node.
    if (!node || !CharacterLevel) return;
    if (node->IsLocked) return Log::Debug("Can't go to locked level number {}.", node->Key());
    Tween::PunchScale(node, kChosenPunch, kChosenPunchSeconds);
    // CharacterLevel changes on arrival, after the event, so listeners to LevelReached still find
    // the node where the walk began.
    waypointsMover->Move(*CharacterLevel->PathPivot, *node->PathPivot, [this, node] {
        RaiseLevelReached(node);
        CharacterLevel = node;
    });
}

// Stops the pending walk and the one under way first, as they would move the same token against
// the tween. The tween is kept in glide_, by which OnLevelSelected turns down taps during the
// glide.
Tween LevelsMap::GlideTo(const SceneObject& place, float seconds) {
    walkOn_.Stop();
    waypointsMover->Stop();
    return glide_ = Tween::Move(waypointsMover, place.Position(), seconds);
}

Tween LevelsMap::GlideToLastLevel() {
    const Ref<MapLevel> node = CharacterLevel = LevelToResume();
    if (const Ref<ScreenPlayer> display = ScreenPlayer::Instance) {
        display->TakeCamera();
        // Only the sideways distance counts: a node at x 3 and a display at x 5 give (-2, 0).
        display->Face({node->Position().x - display->Position().x, 0});
        display->MoveEffects();
    }
    return GlideTo(node->Object(), kGlideSeconds).Then(this, [this, node] {
        // The view may have changed during the glide, and then the arrival goes unreported.
        if (IsMapShown()) RaiseLevelReached(node);
    });
}

Tween LevelsMap::GlideToPlatform(float seconds) {
    return GlideTo(*platformTransform, seconds);
}

bool LevelsMap::IsTokenParked() const {
    // A small radius instead of equality, so that rounding in the position does not matter.
    return glm::distance(waypointsMover->Position(), platformTransform->Position()) < kParkingRadius;
}

// Leaves the icon as it is when the challenge belongs to another node or the other difficulty, so
// callers hide it beforehand. During a build this runs for each node, and the key check picks the
// one to mark.
void LevelsMap::SetChallengeIconPosition(MapLevel& node, const Ref<Challenge>& marked) {
    if (!marked || marked->level->levelKey != node.Key() || marked->isHardmode != GameSettings::HardMode()) return;
    challengeIcon->SetActive(true);
    // The parent is set first because the position that follows is relative to it.
    challengeIcon->SetParent(&node.Object(), false);
    challengeIcon->SetLocalPosition(kChallengeIconPlace);
    challenge = marked;
}

void LevelsMap::OnChallengeActivated(const Ref<Challenge>& activated) {
    challengeIcon->SetActive(false);
    challenge = nullptr;
    // For a level off the map GetLevel returns firstLevel; the key check in
    // SetChallengeIconPosition then keeps the icon off that node.
    if (activated) SetChallengeIconPosition(*GetLevel(activated->level->levelKey), activated);
}

void LevelsMap::OnCharacterActivated(Character& character) {
    OnChallengeActivated(Challenge::GetActivePlayerChallenge(character));
}

void LevelsMap::OnFriendActivated(Character&, const FriendProgress& row) {
    // An active friend takes the mark off the map; otherwise the active character's challenge is
    // looked up again.
    OnChallengeActivated(row.isActive ? nullptr : ActiveChallenge());
}

void LevelsMap::CompleteLevel(const std::string& levelKey, int bestTimeMs, int bestScore, int stars, float size) {
    // The lock check needs LKMDict filled, so a map that is not built yet is built here.
    Instance->UpdateMapLevels(false);
    if (IsLevelLocked(levelKey)) return Log::Debug("Can't complete locked level {}.", levelKey);
    // Dividing by a float keeps the fraction: 61500 ms become 61.5 seconds.
    mapProgressManager->SaveLevelProgress(levelKey, GameSettings::HardMode(), bestTimeMs / 1000.f, bestScore, stars,
                                          size);
    Instance->Rebuild();
}

void LevelsMap::ClearAllProgress() {
    for (const Ref<MapLevel>& node : GetMapLevels()) mapProgressManager->ClearLevelProgress(node->Key());
    Rebuild();
}

void LevelsMap::SetStarsEnabled(bool enabled) {
    StarsEnabled = enabled;
    int sample = 0;
    for (const Ref<MapLevel>& node : GetMapLevels()) {
        node->StarsHoster->SetActive(enabled);
        // The samples repeat along the map: 0, 1, 2, 3, 0, 1 for six nodes.
        node->UpdateStars(sample++ % kStarSamples);
    }
}

void LevelsMap::SetStarsType(StarsType type) {
    starsType = type;
    for (const Ref<MapLevel>& node : GetMapLevels()) node->UpdateStarsType(type);
}

// Puts the token on the start level's node, not at platformTransform, and raises LevelReached for
// it.
void LevelsMap::PlaceCharacterToPlatform() {
    TeleportTo(GameSettings::StartLevel);
}

void LevelsMap::SetCameraToCharacter() const {
    // MapCamera::SetPosition holds the view within the map's extents, so near an edge the token
    // may be off centre.
    if (mapCamera) mapCamera->SetPosition(waypointsMover->Position());
}

}  // namespace kelvarra
