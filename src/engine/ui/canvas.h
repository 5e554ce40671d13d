#pragma once

#include "engine/ui/widget.h"

namespace kelvarra {

/// The root of a tree of interface objects, which covers the screen and is drawn over the world. Under it, positions
/// are canvas units from the middle of the screen (see `Screen`; `Camera` converts them to the world). A canvas
/// inside another only changes the order of its part.
class Canvas : public Widget {
public:
    /// Higher is drawn later and touched first. That of a nested canvas is added to the outer one's.
    int order = 0;
    /// A nested canvas may reach out of the scroll view or clip around it.
    bool unclipped = false;

    /// The whole screen, in canvas units.
    static Bounds Area();
    static Vec2 ToScreen(Vec2 canvasPoint);
    static Vec2 FromScreen(Vec2 screenPoint);

    bool IsRoot() const;
    /// Layout happens at the end of every frame; this is for code that needs the place of something it just added.
    void LayOut();

    static void Describe(Schema<Canvas>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void Restyle(Look& look) const override;
};

}  // namespace kelvarra
