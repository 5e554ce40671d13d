/*
 * Keeps one step of screen history: a change moves the current name and class into the previous
 * pair, and going back copies that pair without clearing it.
 */
#include "core/flow/screen_class.h"

#include <utility>

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(ScreenClass, Component);

void ScreenClass::SetScreenClass(std::string newScreenName, std::string newScreenClass) {
    // Without this return, reporting the same screen twice would overwrite the previous pair with
    // the current one.
    if (newScreenName == screenName && newScreenClass == screenClass) return;
    prevName = std::exchange(screenName, std::move(newScreenName));
    prevClass = std::exchange(screenClass, std::move(newScreenClass));
}

void ScreenClass::SetPrevious() {
    screenName = prevName;
    screenClass = prevClass;
}

}  // namespace kelvarra
