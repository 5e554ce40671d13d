/*
 * Spends one friend token to draw a random friend for the active fish, and keeps the draw button
 * in step with what is left to win. GetRandomFriend fills the pool, takes the token and starts the
 * Draw routine, which plays the show, picks a key from that pool and claims or raises the
 * friendship. isPlaying spans the whole run and turns further calls away. Closing the screen is a
 * separate call to Hide. GetFriendButton asks for the same pool through HasAvailableFriends, so
 * both agree on when nothing is left.
 */
#include "meta/characters/friends/get_friend_ui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "meta/achievements/achievement.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

namespace {

constexpr float kRevealSeconds = 1.35f;
// Both the length of the last punch and the wait after it, so the End trigger comes as the punch
// finishes.
constexpr float kFoundSeconds = 0.5f;
constexpr const char* kDrawElement = "GetFriend";
constexpr const char* kFriendsElement = "CharacterInfo";
constexpr const char* kCategory = "Main Menu";

Ref<Character> FindCharacter(const std::string& key) {
    for (const Ref<Character>& character : CharacterManager::Instance().characters)
        if (character->key == key) return character;
    return nullptr;
}

}  // namespace

KV_REGISTER(GetFriendUI, Component);

// Draw uses the Required fields without a null check. The two achievements are not required and
// are tested before use; `stars` may stay empty, and then no star is set.
void GetFriendUI::Describe(Schema<GetFriendUI>& type) {
    type.Field("friendImage", &GetFriendUI::friendImage).Required();
    type.Field("mainImage", &GetFriendUI::mainImage).Required();
    type.Field("stars", &GetFriendUI::stars);
    type.Field("animator", &GetFriendUI::animator).Required();
    type.Field("defaultStar", &GetFriendUI::defaultStar);
    type.Field("filledStar", &GetFriendUI::filledStar);
    type.Field("playerNameLocalize", &GetFriendUI::playerNameLocalize).Required();
    type.Field("friendNameLocalize", &GetFriendUI::friendNameLocalize).Required();
    type.Field("introTime", &GetFriendUI::introTime).AtLeast(0);
    type.Field("randomCycleCount", &GetFriendUI::randomCycleCount).AtLeast(0);
    type.Field("cycleDelay", &GetFriendUI::cycleDelay).AtLeast(0);
    type.Field("friendImages", &GetFriendUI::friendImages);
    type.Field("bestFriends", &GetFriendUI::bestFriends);
    type.Field("getFriends", &GetFriendUI::getFriends);
    type.Field("popSFX", &GetFriendUI::popSFX);
    type.Field("findingSFX", &GetFriendUI::findingSFX);
    type.Field("foundSFX", &GetFriendUI::foundSFX);
    type.Field("touchSFX", &GetFriendUI::touchSFX);
    type.Field("musicSFX", &GetFriendUI::musicSFX);
    type.Field("endSFX", &GetFriendUI::endSFX);
    type.Field("screwSFX", &GetFriendUI::screwSFX);
    type.Field("textSFX", &GetFriendUI::textSFX);
    type.Operation("GetRandomFriend", &GetFriendUI::GetRandomFriend);
    type.Operation("Hide", &GetFriendUI::Hide);
    type.Operation("PlayPopSFX", &GetFriendUI::PlayPopSFX);
    type.Operation("PlayTouchSFX", &GetFriendUI::PlayTouchSFX);
    type.Operation("PlayTextSFX", &GetFriendUI::PlayTextSFX);
    type.Operation("PlayEndSFX", &GetFriendUI::PlayEndSFX);
    type.Operation("PlayScrewSFX", &GetFriendUI::PlayScrewSFX);
}

std::vector<std::string> GetFriendUI::GetAvailableFriends(const Character& character) {
    std::vector<std::string> bestFriendKeys;
    // Rows at level 1 or 2 stay in the pool because they can still rise; a row at 3 leaves it.
    // With one friend at 2 and another at 3, the first can be drawn again, the second cannot.
    for (const FriendProgress& row : character.GetFriendProgressList())
        if (row.level > 2) bestFriendKeys.push_back(row.friendKey);
    std::vector<std::string> pool;
    for (const Ref<Character>& other : CharacterManager::Instance().characters) {
        if (other->key == character.key || std::ranges::find(bestFriendKeys, other->key) != bestFriendKeys.end())
            continue;
        pool.push_back(other->key);
    }
    return pool;
}

bool GetFriendUI::HasAvailableFriends() {
    return !GetAvailableFriends(CharacterManager::Instance().GetActiveCharacter()).empty();
}

void GetFriendUI::GetRandomFriend() {
    if (isPlaying) return;
    mainCharacter = &CharacterManager::Instance().GetActiveCharacter();
    availableFriendKeys = GetAvailableFriends(*mainCharacter);
    // Checked before the tokens, so an empty pool ends the call with nothing spent.
    if (availableFriendKeys.empty()) return Log::Warning("No available friends to select");
    if (!CurrencyManager::ValidateFriendTokens(1, true)) return Log::Warning("Not enough tokens to get a friend");

    // Set before the token is spent, so a repeated call returns at the top and does not pay twice.
    // Draw clears it near its end.
    isPlaying = true;
    CurrencyManager::UseCurrency(1, CurrencyType::FriendToken, "getfriend");
    UiElement::Show(kDrawElement, kCategory);
    UiElement::Hide(kFriendsElement, kCategory);
    StopAllRoutines();
    mainImage->sprite = mainCharacter->characterImage;
    // Half-transparent black turns the sprite into a silhouette until Draw sets white for the real
    // friend.
    friendImage->color = Color(0, 0, 0, 0.5f);
    if (!friendImages.empty()) friendImage->sprite = Random::Cosmetic().Pick(friendImages);
    _index = 0;
    StartRoutine(Draw());
}

Routine GetFriendUI::Draw() {
    SoundManager::Instance().PlayActionMusic(musicSFX);
    UiElement::Show(kDrawElement, kCategory);
    co_await Wait(introTime);

    animator->SetTrigger("Intro");
    // Zero scale keeps the silhouette out of sight until the tween below pops it in.
    friendImage->Object().SetLocalScale({0, 0});
    co_await Wait(kRevealSeconds);

    SoundManager::PlayRandomSfx(findingSFX);
    Tween::Scale(friendImage, 1, cycleDelay).Eased(Ease::OutBack).InGameTime();
    co_await Wait(cycleDelay);

    for (int cycle = 0; cycle < randomCycleCount && !friendImages.empty(); ++cycle) {
        friendImage->sprite = Random::Cosmetic().Pick(friendImages);
        // Lasts exactly one cycleDelay, so a punch is over when the next cycle starts its own.
        Tween::PunchScale(friendImage, -0.5f, cycleDelay, 10, 1).Eased(Ease::OutBack).InGameTime();
        SoundManager::PlayRandomSfx(findingSFX);
        co_await Wait(cycleDelay);
    }

    SoundManager::PlayRandomSfx(foundSFX);
    // This pick alone decides the friend; the sprites cycled above are drawn separately and say
    // nothing about the result.
    const std::string& key = Random::Game().Pick(availableFriendKeys);
    if (const Ref<Character> found = FindCharacter(key)) {
        playerNameLocalize->SetTerm(mainCharacter->characterName);
        friendNameLocalize->SetTerm(found->characterName);
        friendImage->sprite = found->characterImage;
        friendImage->color = Color(1, 1, 1, 1);
        Tween::PunchScale(friendImage, -0.85f, kFoundSeconds, 10, 1).Eased(Ease::OutBack).InGameTime();
        // Has to be read before the claim, which can change the row. The comparison below needs
        // the old level to tell a rise from a refusal; a fish with no row yet gets the level of a
        // default FriendProgress.
        const int before = mainCharacter->GetFriendProgress(found->key).value_or(FriendProgress{}).level;
        const FriendProgress row = mainCharacter->ClaimOrUpgradeFriend(*found);
        // Level 2 with three stars fills the first two and resets the third, so nothing remains
        // from an earlier draw.
        for (int star = 0; star < static_cast<int>(stars.size()); ++star)
            stars[star]->sprite = star < row.level ? filledStar : defaultStar;
        // Everyone in the pool is below best friend, so a friendship that did not rise was refused by a full disk:
        // the token comes back.
        if (row.level == before) {
            CurrencyManager::SetCurrency(CurrencyManager::FriendTokens() + 1, CurrencyType::FriendToken);
        } else {
            // Reached only when the level has changed, so a refused draw counts for neither
            // achievement. A rise from 1 to 2 counts for neither as well.
            if (row.level == 3 && bestFriends) bestFriends->UpdateAchievement(1, true);
            if (row.level == 1 && getFriends) getFriends->UpdateAchievement(1, true);
        }
        SoundManager::PlayRandomSfx(found->characterSFX);
    }
    co_await Wait(kFoundSeconds);

    // From here on GetRandomFriend accepts a new draw. The music goes on until Hide is called.
    isPlaying = false;
    animator->SetTrigger("End");
}

// Reverses the swap of elements made by GetRandomFriend and stops the music begun in Draw.
void GetFriendUI::Hide() {
    SoundManager::Instance().StopActionMusic();
    UiElement::Show(kFriendsElement, kCategory);
    UiElement::Hide(kDrawElement, kCategory);
}

void GetFriendUI::PlayPopSFX() {
    SoundManager::PlayRandomSfx(popSFX);
}

void GetFriendUI::PlayTouchSFX() {
    SoundManager::PlayRandomSfx(touchSFX);
}

// Steps through the clips in order and wraps: three clips play as 0, 1, 2, 0. Each draw restarts
// at 0. The empty check guards both the indexing and the modulo by size.
void GetFriendUI::PlayTextSFX() {
    if (textSFX.empty()) return;
    SoundManager::PlayRandomSfx(textSFX[_index]);
    _index = (_index + 1) % static_cast<int>(textSFX.size());
}

void GetFriendUI::PlayEndSFX() {
    SoundManager::PlayRandomSfx(endSFX);
}

void GetFriendUI::PlayScrewSFX() {
    SoundManager::PlayRandomSfx(screwSFX);
}

KV_REGISTER(GetFriendButton, Component);

void GetFriendButton::Describe(Schema<GetFriendButton>& type) {
    type.Field("background", &GetFriendButton::background).Required();
    type.Field("header", &GetFriendButton::header);
    type.Field("lockedColor", &GetFriendButton::lockedColor);
    type.Field("activeColor", &GetFriendButton::activeColor);
    type.Field("lockedBackground", &GetFriendButton::lockedBackground);
    type.Field("activeBackground", &GetFriendButton::activeBackground);
    type.Field("isAvailableObject", &GetFriendButton::isAvailableObject);
    type.Field("isLockedObject", &GetFriendButton::isLockedObject);
    type.Field("label", &GetFriendButton::label).Required();
    type.Field("button", &GetFriendButton::button).Required();
}

// Either event can change the pool: another active fish has other rows, and a claim can lift a
// friend to level 3. The direct Refresh covers whatever changed while the button was disabled.
void GetFriendButton::OnEnable() {
    CharacterManager::OnCharacterActivated.SubscribeWhileEnabled(this, [this](Character&) { Refresh(); });
    Character::OnFriendClaimed.SubscribeWhileEnabled(this, [this](Character&, const FriendProgress&) { Refresh(); });
    Refresh();
}

// Looks only at the pool, not at the tokens, so the button stays usable without a token and
// GetRandomFriend makes that check.
void GetFriendButton::Refresh() {
    const bool available = GetFriendUI::HasAvailableFriends();
    background->sprite = available ? activeBackground : lockedBackground;
    if (header) header->color = available ? activeColor : lockedColor;
    button->interactable = available;
    if (isAvailableObject) isAvailableObject->SetActive(available);
    if (isLockedObject) isLockedObject->SetActive(!available);
    label->SetTerm(available ? "Get Friend" : "All friends unlocked!");
}

}  // namespace kelvarra
