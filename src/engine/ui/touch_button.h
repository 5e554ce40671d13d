#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/control.h"
#include "engine/ui/squash.h"

namespace kelvarra {

class Label;

/// An on-screen button that is held, and read through `Input::Axis`. Disabled or hidden, it reads 0.
class TouchButton : public Control {
public:
    std::string axis;
    std::vector<Key> keys;
    /// Names the first key, and is active only while a keyboard is in use.
    Ref<Label> keyHint;

    void AddKey(Key key) { keys.push_back(key); }

    static void Describe(Schema<TouchButton>& type);

private:
    Bounds HitArea() const override;
    bool AnswersTaps() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnRelease(bool tapped) override { touched_ = false; }
    void OnPoll() override;
    void Restyle(Look& look) const override;
    void ShowKeyHint();

    Squash squash_;
    uint64_t polledIn_ = 0;
    uint64_t touchedIn_ = 0;
    bool touched_ = false;
    /// A press that the axis has not shown yet.
    bool pressWaiting_ = false;
    bool reading_ = false;
};

}  // namespace kelvarra
