#pragma once

#include <string>

#include "core/services/service.h"

namespace kelvarra {

/// Keeps track of which screen the player is on, and which came before.
class ScreenClass : public Service<ScreenClass> {
public:
    static constexpr const char* HOME = "Home";
    static constexpr const char* STORE = "Store";

    std::string screenName;
    std::string screenClass;
    std::string prevName;
    std::string prevClass;

    /// Does nothing for the screen that is current.
    void SetScreenClass(std::string newScreenName, std::string newScreenClass);
    /// Makes the previous screen current; it stays the previous one too.
    void SetPrevious();
};

}  // namespace kelvarra
