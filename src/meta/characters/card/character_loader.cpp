/*
 * Fills a grid with cards over several frames, scrolls to the selected one, and floats an expanded
 * card out of its cell. `LoadCharacters` starts `Deal`, which creates and fills the cards one
 * after another; each grows and then reports to `OnCardLanded`. The selected card starts
 * `ScrollTo`, which waits for `loaded` before it measures a position. When the manager loads its
 * characters anew, `Clear` empties the grid, and the next `LoadCharacters` deals again.
 */
#include "meta/characters/card/character_loader.h"

#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "meta/characters/card/character_card_gui.h"
#include "meta/characters/character_manager.h"

namespace kelvarra {

KV_REGISTER(CharacterHolder, Component);
KV_REGISTER(CharacterSelectorGUI, Component);
KV_REGISTER(CharacterLoader, Component);

namespace {

/// So many cards are dealt one by one, with a sound; the rest follow in a rush.
constexpr int kSlowCards = 4;
constexpr float kSlowInterval = 0.1f;
constexpr float kFastInterval = 0.01f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kFloatSeconds = 0.2f;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

void CharacterHolder::Describe(Schema<CharacterHolder>& type) {
    type.Field("card", &CharacterHolder::card).Required();
    type.Field("expandedPosition", &CharacterHolder::expandedPosition);
}

// `floated_` moves by the frame's share of 0.2 s, so a frame of 0.02 s adds 0.1 and the way out
// takes ten of them. Real time keeps it independent of the game's clock. The clamp ends the way
// back at exactly 0: that frame still puts the card in its cell and restores its order and
// clipping, and the next one returns early.
void CharacterHolder::OnLateUpdate() {
    if (floated_ == 0 && !card->isExpanded) return;
    const float step = Time::Delta(Clock::Real) / kFloatSeconds;
    floated_ = std::clamp(floated_ + (card->isExpanded ? step : -step), 0.f, 1.f);
    // The cell's position is read anew each frame, so the card heads for the right place even if
    // the grid scrolls meanwhile.
    card->Object().SetPosition(glm::mix(Position(), expandedPosition, ApplyEase(Ease::InOutSine, floated_)));
    card->canvas->unclipped = floated_ > 0;
    // On its way back to its place it still passes over its neighbours.
    card->KeepAbove(floated_ > 0);
}

void CharacterSelectorGUI::Describe(Schema<CharacterSelectorGUI>& type) {
    type.Operation("OnClick", &CharacterSelectorGUI::OnClick);
}

void CharacterLoader::Describe(Schema<CharacterLoader>& type) {
    type.Field("characterContainer", &CharacterLoader::characterContainer).Required();
    type.Field("cardTemplate", &CharacterLoader::cardTemplate).Required();
    type.Field("scrollRect", &CharacterLoader::scrollRect).Required();
    type.Field("sfx", &CharacterLoader::sfx);
    type.Operation("LoadCharacters", &CharacterLoader::LoadCharacters);
}

void CharacterLoader::OnWake() {
    CharacterManager::OnCharactersLoaded.Subscribe(this, &CharacterLoader::Clear);
}

// The deal is stopped first; left running, it would add cards to the emptied grid and then set
// `loaded`.
void CharacterLoader::Clear() {
    dealing_.Stop();
    characterContainer->DestroyChildren();
    loaded = false;
}

// `loaded` covers a finished grid and `dealing_` one in progress, so repeated calls do not deal
// twice.
void CharacterLoader::LoadCharacters() {
    if (loaded || dealing_.IsRunning()) return;
    // A deal that was cut short, by closing the screen, begins again.
    Clear();
    dealing_ = StartRoutine(Deal());
}

Routine CharacterLoader::Deal() {
    landed_ = 0;
    for (const Ref<Character>& character : CharacterManager::Instance().characters) {
        const Ref holder = &cardTemplate->Object().Instantiate(&*characterContainer).Get<CharacterHolder>();
        holder->Object().SetName(character->key);
        holder->Object().SetLocalScale(0);
        // Filled before it grows, so that its state is known when `OnCardLanded` looks for the
        // selected card.
        holder->card->Init(character);
        Tween::Scale(holder, 1, kGrowSeconds).Then(this, [this, holder] { OnCardLanded(*holder); });
        // The pace follows the cards that have landed, not those dealt. Growing takes 0.2 s and
        // the slow interval is 0.1 s, so about two more cards are on their way when one lands, and
        // the rush begins a little after the fourth card.
        co_await Helper::GetWait(landed_ < kSlowCards ? kSlowInterval : kFastInterval);
    }
    // Set when the last card has been dealt, though it is still growing. A card that lands later
    // finds `loaded` true and scrolls after one frame.
    loaded = true;
}

// The count goes up last, so the cards that land with 0 to 3 before them get the sound and the
// punch.
void CharacterLoader::OnCardLanded(CharacterHolder& holder) {
    if (landed_ < kSlowCards) {
        SoundManager::PlayRandomSfx(sfx);
        Tween::PunchScale(holder, 0.3f, 0.2f, 1);
    }
    if (holder.card->State() == CardState::Selected) StartRoutine(ScrollTo(&holder));
    ++landed_;
}

Routine CharacterLoader::ScrollTo(Ref<CharacterHolder> holder) {
    // Where the card lies in the grid is known once every card has been dealt and laid out.
    co_await WaitUntil([this] { return loaded; });
    co_await NextFrame();
    // `Clear` may have destroyed the card during the wait.
    if (!holder) co_return;
    const float position = scrollRect->PositionShowing(holder->Object());
    Tween::To(*scrollRect, &ScrollView::position, position, kScrollSeconds).Then(holder.Get(), [holder] {
        SoundManager::PlayRandomSfx(holder->card->GetCharacter()->characterSFX);
        Tween::PunchScale(holder, 0.3f, 0.3f);
    });
}

}  // namespace kelvarra
