/*
 * Offers the two purchases on the back of a card, a passive point and the return of spent ones.
 * Show sets the prices and hides a button whose purchase does not apply. Each click attempts its
 * purchase through CharacterUpgrades and, only if that succeeds, plays a sound and raises the
 * card's update event.
 */
#include "meta/characters/card/character_card_backside_gui.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "meta/characters/character.h"
#include "meta/characters/character_upgrades.h"

namespace kelvarra {

KV_REGISTER(CharacterCardBacksideGUI, CardSection);

void CharacterCardBacksideGUI::Describe(Schema<CharacterCardBacksideGUI>& type) {
    using Back = CharacterCardBacksideGUI;
    type.Field("nextAdaptPriceText", &Back::nextAdaptPriceText).Required();
    type.Field("resetPriceText", &Back::resetPriceText).Required();
    type.Field("addPassiveButton", &Back::addPassiveButton).Required();
    type.Field("resetPassiveButton", &Back::resetPassiveButton).Required();
    type.Field("successSFX", &Back::successSFX);
    type.Field("starLevel", &Back::starLevel);
    type.Field("resetSFX", &Back::resetSFX);
    type.Operation("OnAddPassiveClicked", &Back::OnAddPassiveClicked);
    type.Operation("OnResetSkillPointsClicked", &Back::OnResetSkillPointsClicked);
}

void CharacterCardBacksideGUI::Show(const Character& character) {
    nextAdaptPriceText->SetText(CharacterUpgrades::PassivePrice(character));
    addPassiveButton->SetActive(character.IsLevelUp());
    resetPriceText->SetText(CharacterUpgrades::ResetPrice(character));
    // With no points spent there is nothing to take back, so the button is hidden.
    resetPassiveButton->SetActive(character.GetUsedPassivesCount() > 0);
}

void CharacterCardBacksideGUI::OnAddPassiveClicked() {
    const Character& character = *cardGUI->GetCharacter();
    // A refused purchase ends here, with no sound and no update.
    if (!CharacterUpgrades::BuyPassive(character)) return;
    // Read after the purchase, so the new total decides the sound. If a rank took 5 passives, the
    // tenth would play `starLevel` and the eleventh `successSFX`. The row is dereferenced
    // unchecked, so it must exist once a purchase has succeeded.
    const bool opensRank = character.GetCharacterProgress()->passives % CharacterUpgrades::kPassivesPerRank == 0;
    SoundManager::PlayRandomSfx(opensRank ? starLevel : successSFX);
    cardGUI->OnCardUpdate.Raise();
}

void CharacterCardBacksideGUI::OnResetSkillPointsClicked() {
    if (!CharacterUpgrades::BuyReset(*cardGUI->GetCharacter())) return;
    SoundManager::PlayRandomSfx(resetSFX);
    cardGUI->OnCardUpdate.Raise();
}

}  // namespace kelvarra
