#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/graphics/renderer.h"

namespace kelvarra {

/// Decides at the end of each frame which renderers the main camera sees. One that stands still, far from the view,
/// costs nothing.
class Visibility : public System {
public:
    Visibility() : System(Stage::Visibility) {}

    /// The visible renderers, from the back to the front.
    std::vector<const Renderer*> InDrawingOrder() const;

private:
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void NoteMoved(Renderer& renderer);

    void Run() override;
    void Refile(Renderer& renderer, const Bounds& reach);
    void FindSeen();

    SightGrid grid_;
    std::vector<Ref<Renderer>> moved_;
    std::vector<Ref<Renderer>> seen_;
    // Scratch, kept for its capacity.
    std::vector<Ref<Renderer>> seenBefore_;
    std::vector<Renderer*> near_;
};

}  // namespace kelvarra
