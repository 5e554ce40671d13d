#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Lets a level ask for the friend tutorial, which the home screen then shows.
class ShowFriendTutorial : public Component {
public:
    void EnableTutorial(bool value);

    static void Describe(Schema<ShowFriendTutorial>& type);
};

}  // namespace kelvarra
