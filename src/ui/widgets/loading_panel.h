#pragma once

#include "core/services/service.h"

namespace kelvarra {

class UiElement;

/// Covers the screen while one scene gives way to the next.
class LoadingPanel : public Service<LoadingPanel> {
public:
    Ref<UiElement> element;

    void Show();
    void Hide();
    /// The real seconds after `Show` by which nothing behind it can be seen.
    float CoverSeconds() const;

    static void Describe(Schema<LoadingPanel>& type);
};

}  // namespace kelvarra
