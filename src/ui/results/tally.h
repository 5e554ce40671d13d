#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AudioSource;
class Label;

/// One step of a number that is counted up: it shows with a squeeze, and stays for a moment of real time.
Routine ShowTallyStep(Ref<Label> label, int value);

/// The sound of counting, on the shared source of effects, for as long as it is kept.
class TallySound {
public:
    TallySound(Clip clip, bool loop);
    TallySound(const TallySound&) = delete;
    ~TallySound();

private:
    Ref<AudioSource> source_;
};

/// Counts up the shells that the fish under control has found.
class ShellsFoundGUI : public Component {
public:
    Ref<Label> shellsFound;
    /// The first step; it grows.
    int interval = 1;
    Clip countSFX;

    Routine CountShells();

    static void Describe(Schema<ShellsFoundGUI>& type);
};

}  // namespace kelvarra
