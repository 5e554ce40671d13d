/*
 * A roster drops playbacks whose enabled watch has ended, then advances the remaining running ones
 * by real or game seconds.
 */
#include "engine/animation/playback.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Playback, Component);

void Playback::Describe(Schema<Playback>& type) {
    type.Field("realTime", &Playback::realTime);
    type.Field("speed", &Playback::speed).AtLeast(0);
    type.Operation("SetSpeed", &Playback::SetSpeed);
}

void Playback::Roster::Run() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.enabled.IsAlive(); });
    // The count is taken beforehand, so playbacks that an `Advance` adds wait for the next run.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        Playback* playback = entries_[i].playback;
        // An earlier `Advance` in this same pass may have disabled this one.
        if (!entries_[i].enabled.IsAlive() || !playback->IsRunning()) continue;
        const float seconds = Time::Delta(playback->realTime ? Clock::Real : Clock::Game);
        Faults::Contain(playback, [&] { playback->Advance(seconds); });
    }
}

}  // namespace kelvarra
