/*
 * Runs the items that the shop sells or gives away, and the panel that asks about ads. A currency
 * pack goes from a click through the confirmation to the payment, with the gems checked at both
 * ends. A fish is checked against the player's stars, and a free offer against a count kept in the
 * game settings, which is filled up again when its timer completes. The fish and the free offer
 * redraw themselves after a claim from what has been stored, so the claim has to be recorded
 * before the redraw.
 */
#include "ui/store/store_items.h"

#include "core/analytics/kv_analytics.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/enum_names.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect.h"
#include "engine/ui/terms.h"
#include "engine/ui/ui_element.h"
#include "meta/characters/character_manager.h"
#include "ui/widgets/confirm_ui.h"
#include "ui/widgets/reward_timer.h"

namespace kelvarra {

namespace {

constexpr float kCharacterNoticeSeconds = 2;
/// Room that an owned fish's picture takes from the hidden price.
constexpr float kOwnedBottomMargin = 20;

std::string Plus(int amount) {
    return fmt::format("+{}", amount);
}

}  // namespace

KV_REGISTER(StoreItem, Component);

void StoreItem::Describe(Schema<StoreItem>& type) {
    type.Field("currencyType", &StoreItem::currencyType);
    type.Field("valueCount", &StoreItem::valueCount).AtLeast(0);
    type.Field("gemCost", &StoreItem::gemCost);
    type.Field("itemSprite", &StoreItem::itemSprite);
    type.Field("gemSprite", &StoreItem::gemSprite);
    type.Field("valueText", &StoreItem::valueText);
    type.Field("gemCostText", &StoreItem::gemCostText);
    type.Field("successSFX", &StoreItem::successSFX);
    type.Field("failSFX", &StoreItem::failSFX);
    type.Operation("BuyItem", &StoreItem::BuyItem);
    type.Operation("GetItem", &StoreItem::GetItem);
}

void StoreItem::OnStart() {
    // Neither label is required by Describe, so each is tested before use.
    if (valueText) valueText->SetText(Plus(valueCount));
    if (gemCost > 0 && gemCostText) gemCostText->SetText(gemCost);
}

void StoreItem::BuyItem() {
    if (gemCost <= 0) return;
    // The check comes before the question, so a player who is short of gems hears the fail sound
    // and is not asked to confirm. Nothing is paid in this method; that waits for GetItem.
    if (!CurrencyManager::ValidateGems(gemCost, true)) return SoundManager::PlayRandomSfx(failSFX);
    if (!ConfirmUI::Instance) return Log::Warning("The shop has nowhere to ask about {}", EnumName(currencyType));
    ConfirmUI::Instance->ShowConfirmation(
        [self = Ref(this)] {
            // The item may be gone by the time the player answers, and then nothing is charged or
            // given.
            if (self) self->GetItem();
        },
        Plus(valueCount), gemCost, itemSprite, gemSprite, false);
}

// Also registered as an operation of its own, so it cannot rely on BuyItem having run and repeats
// both checks. An item with no gem price plays the fail sound here, whereas BuyItem ignores it in
// silence.
void StoreItem::GetItem() {
    // The gems may have gone while the question was open.
    if (gemCost <= 0 || !CurrencyManager::ValidateGems(gemCost, true)) return SoundManager::PlayRandomSfx(failSFX);
    // Payment and grant follow each other with no wait between them, and both lie behind the check
    // above, so a refused purchase changes neither balance.
    CurrencyManager::UseCurrency(gemCost, CurrencyType::Gem, "store_item");
    CurrencyManager::AddCurrency(valueCount, &Object(), currencyType, "store_item");
    SoundManager::PlayRandomSfx(successSFX);
    // Logged only for a completed purchase. The item name joins the currency and the amount, so a
    // pack of 500 Gem is logged as Gem_500.
    KVAnalytics::LogEvent(KVAnalytics::Purchase,
                          {{KVAnalytics::ItemName, fmt::format("{}_{}", EnumName(currencyType), valueCount)},
                           {KVAnalytics::DayProgress, GameSettings::DayProgress.Get()},
                           {KVAnalytics::TotalStars, PlayerStats::GetTotalStars()},
                           {KVAnalytics::LevelsCompleted, PlayerStats::GetLevelsCompleted()}});
}

KV_REGISTER(CharacterItemGUI, Component);

void CharacterItemGUI::Describe(Schema<CharacterItemGUI>& type) {
    type.Field("character", &CharacterItemGUI::character).Required();
    type.Field("price", &CharacterItemGUI::price).AtLeast(0);
    type.Field("claimedColor", &CharacterItemGUI::claimedColor);
    type.Field("backgroundRect", &CharacterItemGUI::backgroundRect).Required();
    type.Field("pricePanel", &CharacterItemGUI::pricePanel).Required();
    type.Field("background", &CharacterItemGUI::background).Required();
    type.Field("priceText", &CharacterItemGUI::priceText).Required();
    type.Field("button", &CharacterItemGUI::button).Required();
    type.Field("buySFX", &CharacterItemGUI::buySFX);
    type.Operation("OnClick", &CharacterItemGUI::OnClick);
}

// Only the owned state changes the background colour and the margin; for a fish not yet owned,
// both stay as the scene set them.
void CharacterItemGUI::Refresh() {
    const bool owned = character->IsClaimed();
    button->interactable = !owned;
    pricePanel->SetActive(!owned);
    if (!owned) return priceText->SetText(price);
    background->color = claimedColor;
    backgroundRect->Get<Rect>().margin.bottom = kOwnedBottomMargin;
}

void CharacterItemGUI::OnClick() {
    // The button is disabled for an owned fish, but the operation can also be reached in other
    // ways, and a second claim would repeat the sounds and the notification.
    if (character->IsClaimed()) return;
    // Nothing below deducts the price, so a player with 30 stars can claim a fish priced at 10 and
    // then another priced at 30.
    if (!CurrencyManager::ValidateStars(price, true)) return SoundManager::PlayFailSFX();
    CharacterManager::Instance().ClaimCharacter(*character, false);
    SoundManager::PlayRandomSfx(buySFX);
    SoundManager::PlayRandomSfx(character->characterSFX);
    Popup::Enqueue("CharacterNotification",
                   {character->characterName, "UNLOCKED!", character->characterImage, kCharacterNoticeSeconds});
    // Has to follow ClaimCharacter, because Refresh reads the ownership back from the character.
    Refresh();
}

KV_REGISTER(AdItem, Component);

void AdItem::Describe(Schema<AdItem>& type) {
    type.Field("type", &AdItem::type);
    type.Field("value", &AdItem::value).AtLeast(0);
    type.Field("maxCount", &AdItem::maxCount).AtLeast(1);
    type.Field("countText", &AdItem::countText).Required();
    type.Field("timerText", &AdItem::timerText).Required();
    type.Field("valueText", &AdItem::valueText);
    type.Field("button", &AdItem::button).Required();
    type.Field("timer", &AdItem::timer).Required();
    type.Operation("GetAdItem", &AdItem::GetAdItem);
    type.Operation("OnTimerTick", &AdItem::OnTimerTick);
    type.Operation("OnTimerComplete", &AdItem::OnTimerComplete);
}

// The count belongs to the currency and not to the item, so two offers of the same currency draw
// on one count. A currency without a stored count reports maxCount, which is at least 1, and so
// never runs out.
int AdItem::CountLeft() const {
    if (type == CurrencyType::Gem) return GameSettings::AdGemCount;
    if (type == CurrencyType::Adapt) return GameSettings::AdGoldCount;
    return maxCount;
}

// Const because it changes the settings and no field of the item. For a currency without a stored
// count it does nothing.
void AdItem::SetCountLeft(int count) const {
    if (type == CurrencyType::Gem) GameSettings::AdGemCount = count;
    if (type == CurrencyType::Adapt) GameSettings::AdGoldCount = count;
}

void AdItem::Refresh() {
    if (valueText) valueText->SetText(Plus(value));
    // Other currencies have no count to show, so their count label, timer and button are left as
    // the scene set them.
    if (type != CurrencyType::Gem && type != CurrencyType::Adapt) return;
    const int left = CountLeft();
    countText->SetText(fmt::format(fmt::runtime(Translate("store.left")), left));
    // The count and the countdown take turns: with 3, 2 or 1 claims left the button works and the
    // count shows, and at 0 the button is disabled and the countdown takes its place.
    const bool coolingDown = left < 1;
    button->interactable = !coolingDown;
    timerText->Object().SetActive(coolingDown);
    countText->Object().SetActive(!coolingDown);
    if (!coolingDown) return;
    // Filled in at once, so that no old text shows before the first tick.
    timerText->SetText(timer->GetTimeLeftShortFormatted());
    // OnEnable also comes through here, so the countdown is started again when the item is shown
    // with no claims left.
    timer->StartTimer();
}

void AdItem::GetAdItem() {
    if (CountLeft() < 1) return;
    CurrencyManager::AddCurrency(value, &Object(), type, "ad_store_item");
    // Lowered before Refresh, so that the claim that takes the count from 1 to 0 switches the item
    // to its countdown straight away.
    SetCountLeft(CountLeft() - 1);
    // The cooldown runs from the latest claim.
    timer->RewardClaimed();
    Refresh();
}

void AdItem::OnTimerTick() {
    timerText->SetText(timer->GetTimeLeftShortFormatted());
}

void AdItem::OnTimerComplete() {
    // The claims come back all at once and not one by one: with the default maxCount, 0 goes
    // straight to 3.
    SetCountLeft(maxCount);
    Refresh();
}

KV_REGISTER(ConsentPanelGUI, Component);

void ConsentPanelGUI::Describe(Schema<ConsentPanelGUI>& type) {
    type.Operation("OnAcceptConsentClick", &ConsentPanelGUI::OnAcceptConsentClick);
    type.Operation("OnDeclineConsentClick", &ConsentPanelGUI::OnDeclineConsentClick);
    type.Operation("ShowPrivacyPolicy", &ConsentPanelGUI::ShowPrivacyPolicy);
}

void ConsentPanelGUI::OnAcceptConsentClick() {
    // Both answers set ShownConsent, which records that the question was answered; the choice
    // itself is in TargetAds.
    GameSettings::ShownConsent = true;
    GameSettings::TargetAds = true;
    UiElement::Hide("AdConsent", "Main Menu");
}

void ConsentPanelGUI::OnDeclineConsentClick() {
    GameSettings::ShownConsent = true;
    GameSettings::TargetAds = false;
    UiElement::Hide("AdConsent", "Main Menu");
}

void ConsentPanelGUI::ShowPrivacyPolicy() {
    // Brings up the same panel that both answers hide, so a later answer can replace the stored
    // one.
    UiElement::Show("AdConsent", "Main Menu");
}

}  // namespace kelvarra
