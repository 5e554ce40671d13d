#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/input/key.h"
#include "engine/ui/control.h"
#include "engine/ui/squash.h"

namespace kelvarra {

/// Answers a tap on its object, or one of its keys while nothing covers it.
class Button : public Control {
public:
    EventList<> onClick;
    /// Without it the button does nothing, but still stops pointers.
    bool interactable = true;
    /// It is drawn grey while it is not interactable.
    bool greysOut = true;
    Clip sound;
    std::vector<Key> keys;
    /// Its keys go first to any other button that answers them and can be reached, as a panel's close does before
    /// the way home.
    bool yieldsKeys = false;
    /// When set, its keys answer only while that object is shown, as a card's do while it lies turned over.
    Ref<SceneObject> keysWhile;
    /// What its keys do, when that is not what a tap does.
    EventList<> onKey;
    /// The fraction by which it shrinks while it is pressed.
    float squash = 0.08f;
    /// How far outside its rectangle it can be touched.
    float hitPadding = 8;

    /// What a tap does.
    virtual void Click();

    static void Describe(Schema<Button>& type);

private:
    Bounds HitArea() const override { return ThumbArea(hitPadding); }
    bool AnswersTaps() const override { return true; }
    bool IsLocked() const override { return !interactable; }
    void OnPress(Vec2 point) override { pressed_.SetPressed(interactable); }
    void OnDrag(Vec2 point) override { pressed_.SetPressed(interactable && HitArea().Contains(point)); }
    void OnRelease(bool tapped) override;
    void OnPoll() override;
    bool AnswersKeys() const;
    /// Raises those events with the button's sound, unless it cannot be used now.
    void Answer(EventList<>& events);
    bool AnotherAnswers(Key key) const;
    void Restyle(Look& look) const override;

    Squash pressed_;
};

}  // namespace kelvarra
