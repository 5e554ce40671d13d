#pragma once

#include "engine/ui/widget.h"

namespace kelvarra {

/// Fades, greys, clips or locks an interface object together with everything below it.
class Group : public Widget {
public:
    float opacity = 1;
    bool grey = false;
    /// Nothing outside the object's rectangle is drawn or touched.
    bool clip = false;
    /// It keeps its place while the element around it slides or zooms: for a backdrop.
    bool still = false;
    /// Without it pointers pass through.
    bool interactable = true;

    static void Describe(Schema<Group>& type);

private:
    bool AdmitsInput() const override { return interactable && opacity > 0; }
    void Restyle(Look& look) const override;
};

}  // namespace kelvarra
