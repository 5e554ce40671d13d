/*
 * Shows queued notices one at a time. Enqueuing stores a template with its notice, and the queue
 * makes a popup from the front entry once none is showing and nothing that it gives way to is
 * visible. The popup's routine then fills it in, shows it, waits, hides it and destroys it, which
 * lets the queue go on.
 */
#include "engine/ui/popup.h"

#include <algorithm>
#include <deque>

#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"

namespace kelvarra {

KV_REGISTER(Popup, Component);

namespace {

/// Whether a visible element has the category or the name; none has an empty one.
bool IsShowing(const std::string& wanted, bool byName) {
    if (wanted.empty()) return false;
    return std::ranges::any_of(UiElement::Visible(), [&](const Ref<UiElement>& element) {
        return (byName ? element->ElementName() : element->category) == wanted;
    });
}

class PopupQueue : public System {
public:
    struct Waiting {
        Ref<SceneObject> source;
        Popup::Notice notice;
    };

    PopupQueue() : System(Stage::Tweens) {}

    std::deque<Waiting> waiting;

private:
    void Run() override {
        // Only the front entry is tested, so one that has to give way also holds back those behind
        // it.
        if (showing_ || waiting.empty() || MustGiveWay(waiting.front().source->Get<Popup>())) return;
        Waiting next = std::move(waiting.front());
        waiting.pop_front();
        Popup& popup = next.source->Instantiate().Get<Popup>();
        showing_ = popup;
        // A change of scene would otherwise take the popup away in the middle of its routine.
        popup.Object().KeepAcrossScenes();
        popup.StartRoutine(popup.Present(std::move(next.notice)));
    }

    static bool MustGiveWay(const Popup& popup) { return IsShowing(popup.givesWayTo, false); }

    Ref<Popup> showing_;
};

}  // namespace

void Popup::Describe(Schema<Popup>& type) {
    type.Field("title", &Popup::title);
    type.Field("message", &Popup::message);
    type.Field("icon", &Popup::icon);
    type.Field("givesWayTo", &Popup::givesWayTo);
    type.Field("stepsDownFor", &Popup::stepsDownFor);
    type.Field("stepDown", &Popup::stepDown);
}

void Popup::Validate() const {
    const Ref<UiElement> element = Find<UiElement>();
    // The routine still has to destroy the popup after hiding it. If hiding stopped it, the popup
    // would stay and block the queue.
    Expect(Find<Canvas>() && element && element->whenHidden == WhenHidden::KeepRunning,
           "a Canvas, and a UiElement that keeps running when hidden");
}

void Popup::Enqueue(const std::string& name, Notice notice) {
    Engine::Get<PopupQueue>().waiting.push_back({Resources::Template("popups/" + name), std::move(notice)});
}

void Popup::OnUpdate() {
    // The offset is taken from the stored place and not from the present position, so it does not
    // add up over updates: with y at 300 and a step of 80 it is 220 while the other element shows,
    // then 300 again.
    if (place_) Object().SetLocalPosition(*place_ - Vec2(0, IsShowing(stepsDownFor, true) ? stepDown : 0));
}

Routine Popup::Present(Notice notice) {
    if (title) title->SetText(notice.title);
    if (message) message->SetText(notice.message);
    // A notice without an icon leaves the template's sprite as it is.
    if (icon && notice.icon) icon->sprite = notice.icon;
    place_ = Object().LocalPosition();
    // Applies the step down before the popup is shown, so it does not appear at the upper place
    // and then jump.
    OnUpdate();

    const Ref<UiElement> element = Get<UiElement>();
    element->Show();
    co_await Wait(notice.lifetime, Clock::Real);
    element->Hide();
    // Destroying the popup straight after hiding it would cut its departure short.
    co_await WaitUntil([element] { return element->IsGone(); });
    Object().Destroy();
}

}  // namespace kelvarra
