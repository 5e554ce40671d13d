#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kelvarra {

using Json = nlohmann::ordered_json;

/// One line of JSON. Bytes that are not UTF-8 are replaced, so this never fails.
inline std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kelvarra
