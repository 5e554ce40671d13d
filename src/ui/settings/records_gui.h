#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Label;

/// The best results of one endless mode.
class RecordPanelGUI : public Component {
public:
    Ref<Label> progressText;
    Ref<Label> scoreText;
    Ref<Label> sizeText;
    Ref<Label> shellText;
    /// The Deep, or else the reef's endless mode.
    bool isDeep = false;

    static void Describe(Schema<RecordPanelGUI>& type);

private:
    void OnStart() override;
};

/// The player's totals. Each label is optional.
class StatsGUI : public Component {
public:
    Ref<Label> evolves;
    Ref<Label> score;
    Ref<Label> time;
    Ref<Label> stars;

    static void Describe(Schema<StatsGUI>& type);

private:
    void OnStart() override { Redraw(); }
    void OnEnable() override;
    void Redraw() const;
};

}  // namespace kelvarra
