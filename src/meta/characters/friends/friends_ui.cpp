/*
 * Shows the friends of the fish being played and lets the player choose one, with the button, star
 * panel, tutorial and ability row that go with it. FriendsUI fills its container with one icon per
 * possible friend, and a click on an icon activates or deactivates the friendship through
 * Character. That raises OnFriendActivated, which the icons, the info button, the star panel and
 * the tutorial listen to, so they follow a change without knowing each other. Each icon works on
 * its own copy of the friendship row and has to keep it in step with the event.
 */
#include "meta/characters/friends/friends_ui.h"

#include <map>

#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "ui/widgets/introduction_tutorial.h"

namespace kelvarra {

namespace {

constexpr const char* kFirstFriendKey = "shellrock";
constexpr int kColumns = 5;
constexpr float kSilhouetteScale = 0.55f;
constexpr float kPunch = 0.55f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kScrollDelay = 0.05f;
constexpr float kScrollSeconds = 0.25f;
const Color kSilhouette(0, 0, 0, 0.5f);
const Color kWhite(1, 1, 1, 1);

// Has a fish to return even when no row is marked active, since the manager then gives the first
// of its list.
Ref<Character> ActiveCharacter() {
    return &CharacterManager::Instance().GetActiveCharacter();
}

}  // namespace

KV_REGISTER(FriendListIcon, Component);

void FriendListIcon::Describe(Schema<FriendListIcon>& type) {
    type.Field("_star1", &FriendListIcon::_star1).Required();
    type.Field("_star2", &FriendListIcon::_star2).Required();
    type.Field("_star3", &FriendListIcon::_star3).Required();
    type.Field("_background", &FriendListIcon::_background).Required();
    type.Field("_icon", &FriendListIcon::_icon).Required();
    type.Field("_highlight", &FriendListIcon::_highlight).Required();
    type.Field("_lockObject", &FriendListIcon::_lockObject).Required();
    type.Field("_starsObject", &FriendListIcon::_starsObject).Required();
    type.Field("_lockedColor", &FriendListIcon::_lockedColor);
    type.Field("_unlockedColor", &FriendListIcon::_unlockedColor);
    type.Field("_activeColor", &FriendListIcon::_activeColor);
    type.Field("_button", &FriendListIcon::_button).Required();
    type.Field("_starSprite", &FriendListIcon::_starSprite);
    type.Operation("OnClick", &FriendListIcon::OnClick);
}

void FriendListIcon::OnStart() {
    Character::OnFriendActivated.Subscribe(this, &FriendListIcon::OnFriendActivated);
}

// The row is kept as a copy, so later changes to the stored one reach this icon only through
// OnFriendActivated or its own clicks.
void FriendListIcon::SetFriend(Character& main, Character& friendCharacter,
                               std::optional<FriendProgress> friendProgress) {
    _mainCharacter = &main;
    _friend = &friendCharacter;
    _friendProgress = std::move(friendProgress);
    RefreshUI();
}

// Draws the look of a fish without a friendship first, a dark and shrunken silhouette, and
// overwrites it when there is a row. The lock follows the claim and not the friendship: a claimed
// fish that is not yet a friend is a silhouette without a lock. SetFriend must have run before.
void FriendListIcon::RefreshUI() {
    _icon->sprite = _friend->characterImage;
    _icon->color = kSilhouette;
    _icon->Object().SetLocalScale({kSilhouetteScale, kSilhouetteScale});
    _background->color = _lockedColor;
    _lockObject->SetActive(!_friend->IsClaimed());
    _starsObject->SetActive(false);
    _highlight->Object().SetActive(false);
    if (!_friendProgress) return;

    const int level = _friendProgress->level;
    _starsObject->SetActive(true);
    // A star lights once the level reaches its number, so level 2 lights the first two.
    for (const auto& [star, needed] : {std::pair{_star1, 1}, {_star2, 2}, {_star3, 3}})
        if (level >= needed) star->sprite = _starSprite;
    _icon->color = kWhite;
    _icon->Object().SetLocalScale({1, 1});
    _background->color = _friendProgress->isActive ? _activeColor : _unlockedColor;
    _highlight->Object().SetActive(_friendProgress->isActive);
}

// Only a claimed fish with a friendship can be switched on or off. The icon's own row is passed by
// reference to Character, and the redraw at the end shows what became of it.
void FriendListIcon::OnClick() {
    if (!_friend->IsClaimed() || !_friendProgress) {
        // A debug run makes or raises the friendship with a click, which gives a way to test
        // without earning it; otherwise the click only redraws.
        if (Engine::IsDebug()) _friendProgress = _mainCharacter->ClaimOrUpgradeFriend(*_friend);
        return RefreshUI();
    }
    if (_friendProgress->isActive) {
        _mainCharacter->DeActivateFriend(*_friendProgress, *_friend);
        Punch(-kPunch);
        SoundManager::PlayPopSFX();
    } else {
        _mainCharacter->ActivateFriend(*_friendProgress, *_friend);
        Punch(kPunch);
        SoundManager::PlayRandomSfx(_friend->characterSFX);
    }
    RefreshUI();
}

// A click during a punch starts no second one, so two tweens never pull on the icon's scale at
// once.
void FriendListIcon::Punch(float strength) {
    if (punch_.IsPlaying()) return;
    punch_ = Tween::PunchScale(_icon, strength, kPunchSeconds, 1, 1);
}

// Every icon hears of every change. Say the icons hold rows 4 and 7 of the same main fish and 4 is
// active: when 7 is activated, icon 4 clears its flag by the first test and icon 7 sets its own by
// the second. When 7 is deactivated, the incoming row is not active, so the first test leaves the
// others alone. A row of another main fish changes no flag here.
void FriendListIcon::OnFriendActivated(Character&, const FriendProgress& row) {
    // The stored rows are already right: this only mirrors them.
    if (_friendProgress && _friendProgress->isActive && row.id != _friendProgress->id && row.isActive &&
        row.mainKey == _friendProgress->mainKey)
        _friendProgress->isActive = false;
    if (_friendProgress && row.id == _friendProgress->id) _friendProgress->isActive = row.isActive;
    RefreshUI();
}

KV_REGISTER(FriendsUI, Component);

// The fields not marked as required may be left empty; SetFriends tests each of them before use.
void FriendsUI::Describe(Schema<FriendsUI>& type) {
    type.Field("friendIconTemplate", &FriendsUI::friendIconTemplate).Required();
    type.Field("friendUiContainer", &FriendsUI::friendUiContainer).Required();
    type.Field("headerImage", &FriendsUI::headerImage);
    type.Field("scrollRect", &FriendsUI::scrollRect).Required();
    type.Field("introductionTutorial", &FriendsUI::introductionTutorial);
    type.Field("shellrockCharacter", &FriendsUI::shellrockCharacter);
    type.Operation("SetFriends", &FriendsUI::SetFriends);
}

// The copy is switched on here, so the template itself can stay inactive in the scene. The friend
// is set straight after, because the icon can't draw or take a click without one.
FriendListIcon& FriendsUI::AddIcon(Character& main, Character& friendCharacter, std::optional<FriendProgress> row) {
    SceneObject& copy = friendIconTemplate->Object().Instantiate(&*friendUiContainer);
    copy.SetActive(true);
    FriendListIcon& icon = copy.Get<FriendListIcon>();
    icon.SetFriend(main, friendCharacter, std::move(row));
    return icon;
}

// Rebuilds the whole list for the fish now active. The old icons go first, or each call would add
// another set. The template must not be a child of the container, as it would be destroyed with
// them.
void FriendsUI::SetFriends() {
    const Ref<Character> main = ActiveCharacter();
    if (!main) return Log::Warning("No active character found.");
    if (headerImage) headerImage->sprite = main->characterImage;
    friendUiContainer->DestroyChildren();

    // While the tutorial runs, its one friend is the only icon. A missing friendship is made on
    // the spot, because an icon without a row can't be activated by a click. With a single icon
    // there is nothing to scroll to.
    if (introductionTutorial && introductionTutorial->isActive && shellrockCharacter) {
        auto row = main->GetFriendProgress(kFirstFriendKey);
        if (!row) row = main->ClaimFriend(*shellrockCharacter);
        AddIcon(*main, *shellrockCharacter, row);
        return;
    }

    // Keyed by friend, so each fish below finds its row without a search through the list. Should
    // a friend appear twice, emplace keeps the first row.
    std::map<std::string, FriendProgress> rows;
    for (const FriendProgress& row : main->GetFriendProgressList()) rows.emplace(row.friendKey, row);
    int counted = 0;
    int row = 0;
    Ref<FriendListIcon> active;
    for (const Ref<Character>& character : CharacterManager::Instance().characters) {
        // The test sees the count before it is raised, so a new row begins at the 1st, 6th and
        // 11th fish. In the end it only matters whether there is more than one.
        if (counted++ % kColumns == 0) ++row;
        if (character == main) continue;
        const auto found = rows.find(character->key);
        const std::optional<FriendProgress> friendRow =
            found == rows.end() ? std::nullopt : std::optional(found->second);
        FriendListIcon& icon = AddIcon(*main, *character, friendRow);
        // Remembers the icon rather than its position, which is not known until the layout has
        // run.
        if (friendRow && friendRow->isActive) active = &icon;
    }
    StartRoutine(ScrollTo(active, row > 1));
}

// A list of one row is set to position 1 at once. A longer one glides to the active friend, or to
// 1 when there is none.
Routine FriendsUI::ScrollTo(Ref<FriendListIcon> active, bool scrolls) {
    // By then the icons are laid out, and the active friend's place is known.
    co_await Wait(kScrollDelay);
    if (!scrolls) {
        scrollRect->SetPosition(1);
        co_return;
    }
    const float target = active ? scrollRect->PositionShowing(active->Object()) : 1;
    Tween::To(*scrollRect, &ScrollView::position, target, kScrollSeconds).InGameTime();
}

KV_REGISTER(CharacterInfoButton, Component);

void CharacterInfoButton::Describe(Schema<CharacterInfoButton>& type) {
    type.Field("_image", &CharacterInfoButton::_image).Required();
    type.Field("friendImage", &CharacterInfoButton::friendImage).Required();
    type.Field("_friendImageContainer", &CharacterInfoButton::_friendImageContainer).Required();
    type.Field("levelText", &CharacterInfoButton::levelText).Required();
    type.Field("introductionTutorial", &CharacterInfoButton::introductionTutorial);
    type.Operation("ProgressTutorial", &CharacterInfoButton::ProgressTutorial);
}

// The last call draws the first state, since the events only tell of later changes. A reload of
// the rows needs a full redraw, as another fish may be active afterwards; a new passive point
// changes only the number.
void CharacterInfoButton::OnStart() {
    CharacterManager::OnCharacterActivated.Subscribe(this, [this](Character&) { Refresh(); });
    CharacterManager::OnCharactersLoaded.Subscribe(this, &CharacterInfoButton::Refresh);
    Character::OnFriendActivated.Subscribe(this, [this](Character&, const FriendProgress&) { Refresh(); });
    Character::OnPassiveAdded.Subscribe(this, &CharacterInfoButton::ShowPoints);
    Refresh();
}

void CharacterInfoButton::Refresh() {
    // Must come before ShowPoints, which reads the row of this fish.
    mainCharacter = ActiveCharacter();
    _image->sprite = mainCharacter->characterImage;
    ShowPoints();
    const Ref<Character> friendCharacter = mainCharacter->GetActiveCharacterFriend();
    _friendImageContainer->SetActive(static_cast<bool>(friendCharacter));
    // Without a friend the old sprite stays on the image, but its container is hidden by then.
    if (friendCharacter) friendImage->sprite = friendCharacter->characterImage;
}

// The number shown is the passive points owned, not the level, in spite of the label's name. It is
// 0 for a fish without a row, and before the first Refresh.
void CharacterInfoButton::ShowPoints() {
    const CharacterRow row = mainCharacter ? mainCharacter->GetCharacterProgress() : nullptr;
    levelText->SetText(row ? row->passives : 0);
}

// Does nothing outside the tutorial, so the button can call it on every click.
void CharacterInfoButton::ProgressTutorial() {
    if (introductionTutorial && introductionTutorial->isActive) introductionTutorial->PlayNext();
}

KV_REGISTER(FriendStarInfo, Component);

void FriendStarInfo::Describe(Schema<FriendStarInfo>& type) {
    type.Field("stars", &FriendStarInfo::stars);
    type.Field("onSprite", &FriendStarInfo::onSprite);
    type.Field("offSprite", &FriendStarInfo::offSprite);
    type.Field("timeText", &FriendStarInfo::timeText).Required();
    type.Field("starsPanel", &FriendStarInfo::starsPanel).Required();
    type.Field("challengePanel", &FriendStarInfo::challengePanel).Required();
}

// The event brings the changed row with it; the first state has to be asked for, and is empty when
// no friend is active.
void FriendStarInfo::OnStart() {
    Character::OnFriendActivated.Subscribe(this, [this](Character&, const FriendProgress& row) { SetStars(row); });
    SetStars(ActiveCharacter()->GetActiveCharacterFriendProgress());
}

// A row that is not active counts like none: the challenge panel takes the place of the stars and
// the level is 0. At level 2 the first two stars are on and the text is 120 - 60, so 60%; level 1
// gives 90% and level 3 gives 30%.
void FriendStarInfo::SetStars(const std::optional<FriendProgress>& friendProgress) {
    const bool active = friendProgress && friendProgress->isActive;
    starsPanel->SetActive(active);
    challengePanel->SetActive(!active);
    const int level = active ? friendProgress->level : 0;
    for (int star = 0; star < static_cast<int>(stars.size()); ++star)
        stars[star]->sprite = star < level ? onSprite : offSprite;
    // How much longer the friend's abilities take to recharge.
    timeText->SetText(fmt::format("{}%", active ? 120 - 30 * level : 0));
}

KV_REGISTER(FriendTutorial, Component);

void FriendTutorial::Describe(Schema<FriendTutorial>& type) {
    type.Field("introductionTutorial", &FriendTutorial::introductionTutorial).Required();
    type.Field("characterInfoButton", &FriendTutorial::characterInfoButton);
    type.Field("friendTutorialCharacter", &FriendTutorial::friendTutorialCharacter);
    type.Operation("SetEvent", &FriendTutorial::SetEvent);
}

// A completed tutorial never starts again. If its fish is already claimed, the setting decides. If
// the fish is unclaimed or not set, the answer is true whatever the setting, and OnStart tests the
// setting itself before it starts anything.
bool FriendTutorial::ShouldStart() const {
    if (introductionTutorial->IsCompleted()) return false;
    if (friendTutorialCharacter && friendTutorialCharacter->IsClaimed()) return GameSettings::ShowFriendTutorial;
    return true;
}

void FriendTutorial::OnStart() {
    if (!ShouldStart()) return;
    // Hidden even when the setting is off and no tutorial follows, as long as ShouldStart says
    // yes.
    if (characterInfoButton) characterInfoButton->SetActive(false);
    if (GameSettings::ShowFriendTutorial) StartRoutine(StartLater());
}

Routine FriendTutorial::StartLater() {
    co_await Wait(1);
    introductionTutorial->StartTutorial();
}

// Waits for one change of a friendship and then moves the tutorial on. A call while it already
// waits adds no second handler. The handler stays subscribed afterwards, and the cleared flag
// makes it ignore later changes.
void FriendTutorial::SetEvent() {
    if (std::exchange(listening_, true)) return;
    Character::OnFriendActivated.Subscribe(this, [this](Character&, const FriendProgress&) {
        if (!listening_) return;
        listening_ = false;
        introductionTutorial->PlayNext();
    });
}

KV_REGISTER(AbilityRowGUI, Component);

void AbilityRowGUI::Describe(Schema<AbilityRowGUI>& type) {
    type.Field("abilityName", &AbilityRowGUI::abilityName).Required();
    type.Field("detail", &AbilityRowGUI::detail).Required();
    type.Field("icon", &AbilityRowGUI::icon).Required();
    type.Operation("SetAbility", &AbilityRowGUI::SetAbility);
}

// Copies what it shows and keeps no link to the ability, so it must be called again when the slot
// gets another rank.
void AbilityRowGUI::SetAbility(const Ability& ability) {
    abilityName->SetTerm(ability.skillName);
    detail->SetTerm(ability.detail);
    icon->sprite = ability.sprite;
}

}  // namespace kelvarra
