#pragma once

#include <string>

namespace kelvarra {

class Node;
class Reader;

/// A place on the keyboard, named as on a US layout: `W`, `1`, `Left`, `Space`, `Escape`, `Return`, `Left Shift`.
class Key {
public:
    /// Throws `std::invalid_argument` when no key has that name.
    Key(const char* name);
    Key(const std::string& name) : Key(name.c_str()) {}
    Key() = default;

    static Key FromScanCode(int code);
    static Key FromData(const Node& node, Reader& reader);

    std::string Name() const;
    bool operator==(const Key&) const = default;

private:
    int code_ = 0;
};

}  // namespace kelvarra
