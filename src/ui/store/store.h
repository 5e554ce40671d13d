#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class ScrollTabs;

/// The shop screen, of which one is kept across scenes.
class Store : public Component {
public:
    enum class StoreTab { Deals, Gems, Gold, Free, Fish };

    static inline Ref<Store> Instance;

    Ref<ScrollTabs> scrollTabs;

    /// Does nothing in a game without a shop.
    static void ShowStore(StoreTab tab);

    static void Describe(Schema<Store>& type);

private:
    void OnWake() override;
};

}  // namespace kelvarra
