#pragma once

#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Image;
class Label;

/// A notice that shows for a while over everything else. Its template, under `popups/`, also has a `Canvas` and a
/// `UiElement` that starts hidden.
class Popup : public Component {
public:
    /// The texts are shown as they are: `Translate` them first.
    struct Notice {
        std::string title;
        std::string message;
        Sprite icon;
        /// In real seconds.
        float lifetime = 3;
    };

    Ref<Label> title;
    Ref<Label> message;
    Ref<Image> icon;
    /// Elements of this category that it waits for: while one of them shows, it does not come up, so that it never
    /// crowds a notice of the scene.
    std::string givesWayTo;
    /// While the element of this name shows, it stands this many canvas units lower, clear of what that element keeps
    /// along the top edge.
    std::string stepsDownFor;
    float stepDown = 0;

    /// Shows the template `popups/<name>` once those before it have gone. The queue outlives the scene.
    static void Enqueue(const std::string& name, Notice notice);

    /// Shows the notice, hides it again and destroys the object.
    Routine Present(Notice notice);

    static void Describe(Schema<Popup>& type);

private:
    void Validate() const override;
    void OnUpdate() override;

    std::optional<Vec2> place_;
};

}  // namespace kelvarra
