/*
 * Tests an address against one pattern before passing it to `Launch`, and logs each `Open` that
 * fails.
 */
#include "platform/links.h"

#include <regex>

#include "engine/log.h"

namespace kelvarra {

bool Links::CanOpen(std::string_view address) const {
    // Spaces, control characters and non-ASCII letters do not match.
    static const std::regex kWebAddress("https?://[a-z0-9\\[][!-~]*", std::regex::icase);
    return std::regex_match(address.begin(), address.end(), kWebAddress) && HasBrowser();
}

bool Links::Open(std::string_view address) {
    if (CanOpen(address) && Launch(std::string(address))) return true;
    Log::Warning("Cannot open the link \"{}\"", address);
    return false;
}

}  // namespace kelvarra
