#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kelvarra {

class Node;
class Reader;

/// One of the layers of the `LayerTable`; objects are on its first unless they say otherwise.
struct Layer {
    static Layer Named(std::string_view name);
    static Layer FromData(const Node& node, Reader& reader);

    bool operator==(const Layer&) const = default;

    uint8_t index = 0;
};

/// A set of layers, written in data as a list of their names.
struct LayerMask {
    static constexpr LayerMask All() { return {UINT16_MAX}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromData(const Node& node, Reader& reader);

    bool Contains(Layer layer) const { return (bits >> layer.index) & 1; }
    void Add(Layer layer) { bits |= 1 << layer.index; }

    uint16_t bits = 0;
};

}  // namespace kelvarra
