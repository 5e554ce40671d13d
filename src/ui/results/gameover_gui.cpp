/*
 * Opens the panels of a lost run, turns the score into experience and plays that gain on the
 * character cards. InitGameover, reached through the run state or called directly, books the
 * experience first and then leaves the animation to the ShowExperience coroutine. InitResurrect is
 * separate: it pauses the game and puts up the offer that InitGameover hides.
 */
#include "ui/results/gameover_gui.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "meta/characters/card/character_card_frontside_gui.h"
#include "meta/characters/card/character_card_panel.h"
#include "meta/characters/character.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(GameoverGUI, Component);

void GameoverGUI::Describe(Schema<GameoverGUI>& type) {
    Engine::ResetWithGame(hasResurrected);
    type.Field("resurrectPanel", &GameoverGUI::resurrectPanel).Required();
    type.Field("goldValue", &GameoverGUI::goldValue).Required();
    type.Field("expGUI", &GameoverGUI::expGUI).Required();
    type.Field("friendExpGUI", &GameoverGUI::friendExpGUI).Required();
    type.Field("characterCardPanel", &GameoverGUI::characterCardPanel).Required();
    type.Operation("InitGameover", &GameoverGUI::InitGameover);
}

void GameoverGUI::OnWake() {
    // The flag is static and outlives this component, so a new screen has to clear it.
    hasResurrected = false;
    GameManager::OnStateChanged.Subscribe(this, [this](GameState state) {
        if (state == GameState::GameOver) InitGameover();
    });
}

void GameoverGUI::OnEnable() {
    if (hasResurrected) resurrectPanel->SetActive(false);
}

void GameoverGUI::InitGameover() {
    UiElement::Show("Gameover Panel", "Player GUI");
    UiElement::Hide("Resurrect", "Player GUI");
    UiElement::Show("Stats", "Main Menu");
    UiElement::Show("Characters", "Main Menu");
    // Panels are opened on each call, but everything below runs once; a repeat would give the
    // experience again.
    if (std::exchange(experienceGiven_, true)) return;

    const Character& character = *Player::GetMainPlayer()->character;
    const Ref<Character> friendCharacter = character.GetActiveCharacterFriend();
    goldValue->SetText(Player::score);
    // A score of 301 gives 150.5 each with a friend and 301 without one; the float divisors keep
    // the half.
    expGained = Player::score / (friendCharacter ? 2.f : 1.f);
    if (friendCharacter) GiveExperience(*friendCharacter, *friendExpGUI);
    GiveExperience(character, *expGUI);
    StartRoutine(ShowExperience(friendCharacter));
}

void GameoverGUI::GiveExperience(const Character& character, CharacterCardFrontsideGUI& card) const {
    character.AddExperience(character.GetCharacterProgress(), expGained);
    card.InitExperienceGained(expGained);
}

Routine GameoverGUI::ShowExperience(Ref<Character> friendCharacter) {
    co_await Helper::GetRealWait(1);
    expGUI->GainExperience(expGained);
    // The friend's gain starts 1 + 2.5 + 0.5 = 4 seconds in, after the panel has been told to
    // turn. Without a friend, or with one at the highest level, the panel stays as it is.
    if (!friendCharacter || friendCharacter->IsMaxLevel()) co_return;

    co_await Helper::GetRealWait(2.5f);
    characterCardPanel->ToggleToFriendFront();
    co_await Helper::GetRealWait(0.5f);
    friendExpGUI->GainExperience(expGained);
}

void GameoverGUI::InitResurrect() {
    GameManager::PausGame();
    SoundManager::Instance().PlayGameoverClip();
    UiElement::Show("Resurrect", "Player GUI");
    UiElement::Hide("Interface Panel", "Player GUI");
    UiElement::Hide("Controls Panel", "Player GUI");
    UiElement::Show("Stats", "Main Menu");
}

}  // namespace kelvarra
