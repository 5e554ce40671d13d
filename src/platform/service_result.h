#pragma once

#include <string>

namespace kelvarra {

/// How a request to an online service went.
struct ServiceResult {
    bool success = true;
    /// Fit to show the player; empty on success.
    std::string error;
};

}  // namespace kelvarra
