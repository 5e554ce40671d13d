#include "ui/settings/records_gui.h"

#include <cmath>

#include "core/saves/local_repository.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/util/type_extensions.h"
#include "core/wallet/currency_manager.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "meta/characters/character.h"

namespace kelvarra {

KV_REGISTER(RecordPanelGUI, Component);

void RecordPanelGUI::Describe(Schema<RecordPanelGUI>& type) {
    type.Field("progressText", &RecordPanelGUI::progressText).Required();
    type.Field("scoreText", &RecordPanelGUI::scoreText).Required();
    type.Field("sizeText", &RecordPanelGUI::sizeText).Required();
    type.Field("shellText", &RecordPanelGUI::shellText).Required();
    type.Field("isDeep", &RecordPanelGUI::isDeep);
}

void RecordPanelGUI::OnStart() {
    const char* key = isDeep ? GameSettings::DeepLevel : GameSettings::KelvarraLevel;
    shellText->SetText(isDeep ? GameSettings::DeepShellRecord : GameSettings::ShellRecord);
    progressText->SetText(isDeep ? GameSettings::DeepProgressLevel : GameSettings::ProgressLevel);
    const auto row = LocalRepository::Instance().First(Where(&LevelProgress::levelKey) == std::string(key));
    if (!row) return;
    scoreText->SetText(row->bestScore);
    sizeText->SetText(static_cast<int>(std::nearbyint(row->size)));
}

KV_REGISTER(StatsGUI, Component);

void StatsGUI::Describe(Schema<StatsGUI>& type) {
    type.Field("evolves", &StatsGUI::evolves);
    type.Field("score", &StatsGUI::score);
    type.Field("time", &StatsGUI::time);
    type.Field("stars", &StatsGUI::stars);
}

void StatsGUI::OnEnable() {
    Character::OnPassiveStatUpdated.SubscribeWhileEnabled(this, &StatsGUI::Redraw);
    Redraw();
}

void StatsGUI::Redraw() const {
    if (time) time->SetText(TypeExtensions::FloatToFormattedTime(PlayerStats::GetTotalTime(GameSettings::HardMode())));
    if (score) score->SetText(CurrencyManager::AdaptPoints());
    if (stars) stars->SetText(PlayerStats::GetTotalStars());
    if (evolves) evolves->SetText(CurrencyManager::EnergyPoints());
}

}  // namespace kelvarra
