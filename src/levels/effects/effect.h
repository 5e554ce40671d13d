#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvarra {

class ObjectPooler;

/// A short-lived object that is started by calling its template, which shows a copy from its pool.
/// In a scene without a level manager a start does nothing.
class Effect : public Component {
public:
    /// Seconds until it shrinks away by itself; 0 for never.
    float displayDuration = 0;
    /// The key of its pool; left empty, the path of its template.
    std::string cgName;

    /// The template's pool, made under `parent` on first use.
    Ref<ObjectPooler> GetPool(SceneObject& parent);
    /// Hands a copy back to its pool.
    void StopEffect() { Object().SetActive(false); }

    static void Describe(Schema<Effect>& type);

protected:
    /// An inactive copy, to be set up and then activated; empty when there can be none. The pool lives under
    /// `poolParent`, or under the level manager.
    template <std::derived_from<Effect> Kind>
    Ref<Kind> TakeCopy(SceneObject* poolParent = nullptr) {
        return TakeAnyCopy(poolParent).As<Kind>();
    }
    void ShowAt(Vec2 position);

    // An override of either calls it.
    void OnWake() override { _defaultScale = Object().LocalScale(); }
    void OnEnable() override;

private:
    Ref<Effect> TakeAnyCopy(SceneObject* poolParent);
    Routine HideOnTime();

    Ref<ObjectPooler> pool;
    Vec2 _defaultScale{1};
};

}  // namespace kelvarra
