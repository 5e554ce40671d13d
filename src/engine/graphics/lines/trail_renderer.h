#pragma once

#include <deque>

#include "engine/graphics/lines/ribbon.h"

namespace kelvarra {

/// The way that its object has just come, jumps included, from the object backwards. By default it tapers and fades.
class TrailRenderer : public Ribbon {
public:
    /// How long each stretch lasts, in seconds.
    float time = 0.4f;

    TrailRenderer();

    /// Forgets the way so far, as it also does when it is disabled.
    void Clear() { marks_.clear(); }

    static void Describe(Schema<TrailRenderer>& type);

private:
    struct Mark {
        Vec2 position;
        double madeAt;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    std::vector<Vec2> WorldPoints() const override;

    /// The newest first.
    std::deque<Mark> marks_;
};

}  // namespace kelvarra
