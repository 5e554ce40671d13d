/*
 * Counts numbers up on a label, with a sound that lasts as long as the count. Each shown value is
 * a routine of its own, which the counting loop awaits before it takes the next step.
 */
#include "ui/results/tally.h"

#include "core/sound/sound_manager.h"
#include "core/util/helper.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(ShellsFoundGUI, Component);

Routine ShowTallyStep(Ref<Label> label, int value) {
    label->SetText(value);
    Tween::PunchScale(label, {-0.1f, 0.1f}, 0.12f, 2);
    co_await Helper::GetRealWait(0.15f);
}

TallySound::TallySound(Clip clip, bool loop) : source_(SoundManager::Instance().sfxSource) {
    source_->clip = clip;
    source_->loop = loop;
    source_->Play();
}

TallySound::~TallySound() {
    if (!source_) return;
    source_->Stop();
    // The source is shared, so a loop flag left on would make the next clip played there repeat.
    source_->loop = false;
}

void ShellsFoundGUI::Describe(Schema<ShellsFoundGUI>& type) {
    type.Field("shellsFound", &ShellsFoundGUI::shellsFound).Required();
    type.Field("interval", &ShellsFoundGUI::interval).AtLeast(1);
    type.Field("countSFX", &ShellsFoundGUI::countSFX);
    type.Operation("CountShells", &ShellsFoundGUI::CountShells);
}

// The step grows by one when the count lands on a multiple of three: 10 shells show as 1, 2, 3, 5,
// 7, 10. Looking one step ahead makes the count end exactly on the total, and with no shells it
// shows a single 0.
Routine ShellsFoundGUI::CountShells() {
    const int found = Player::currentPlayer->shellsFound;
    const TallySound sound(countSFX, true);
    int counter = 0;
    do {
        counter += interval;
        if (counter + interval >= found) {
            counter = found;
        } else if (counter % 3 == 0) {
            ++interval;
        }
        co_await ShowTallyStep(shellsFound, counter);
    } while (counter != found);
}

}  // namespace kelvarra
