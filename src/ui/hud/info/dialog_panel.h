#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Label;
struct Insets;

/// Shows the lines of a story one at a time, as a timeline or an animation calls for them.
class DialogPanel : public Component {
public:
    /// A line and its sound share an index; either may be empty.
    std::vector<Term> dialogs;
    std::vector<Clip> dialogSFX;
    Ref<Label> dialogText;

    void SetDialog(int index);

    // The text's distances from the panel's edges.
    void SetLeft(float left);
    void SetRight(float right);
    void SetTop(float top);
    void SetBottom(float bottom);

    static void Describe(Schema<DialogPanel>& type);

private:
    Insets& TextMargin() const;
};

}  // namespace kelvarra
