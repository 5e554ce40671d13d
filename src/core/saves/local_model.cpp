/*
 * Turns a text key into a record's integer id, and refuses a text that is not a number from end to
 * end.
 */
#include "core/saves/local_model.h"

#include <charconv>
#include <stdexcept>

namespace kelvarra {

void LocalModel::SetKey(const std::string& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // "12a" parses as 12 but stops before the "a", so the end check refuses it. An empty text, or
    // a number too large for an int, fails through the error code.
    if (error != std::errc() || end != value.data() + value.size())
        throw std::invalid_argument("Invalid key value: " + value);
    // Assigned last, so a refused text leaves the old id in place.
    id = parsed;
}

}  // namespace kelvarra
