#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// A component that the engine advances once a frame while it is enabled, at a set stage of the frame.
class Playback : public Component {
public:
    /// Goes on during a pause, as the interface must.
    bool realTime = false;
    float speed = 1;

    void SetSpeed(float factor) { speed = factor; }

    /// Plays on by `seconds` times its speed, at once.
    virtual void Advance(float seconds) = 0;

    static void Describe(Schema<Playback>& type);

protected:
    /// From `OnEnable`.
    template <Stage At>
    void AdvanceWhileEnabled() {
        Engine::Get<RosterAt<At>>().Add(*this);
    }

private:
    class Roster : public System {
    public:
        using System::System;

        void Add(Playback& playback) { entries_.push_back({playback.WatchEnabled(), &playback}); }

    private:
        struct Entry {
            Lifetime::Watch enabled;
            Playback* playback;
        };

        void Run() override;

        std::vector<Entry> entries_;
    };

    template <Stage At>
    struct RosterAt : Roster {
        RosterAt() : Roster(At) {}
    };
};

}  // namespace kelvarra
