/*
 * Reads ramps and gradients from data. Whichever form the data takes, a ramp ends up with at least
 * one key and its keys in order of time, which `Ramp::At` relies on.
 */
#include "engine/math/gradient.h"

#include "engine/data/codec.h"

namespace kelvarra {

template <class T>
Ramp<T> Ramp<T>::FromData(const Node& node, Reader& reader) {
    if (node.IsScalar()) return reader.Read<T>(node);
    Ramp ramp;
    ramp.keys.clear();
    if (node.IsMap()) {
        for (const auto& [key, value] : node.Entries()) {
            if (key.Float() < 0 || key.Float() > 1) key.Reject("a time from 0 to 1");
            ramp.keys.push_back({key.Float(), reader.Read<T>(value)});
        }
        // Keys of equal time keep their order, and `At` jumps from the first to the last of them.
        std::ranges::stable_sort(ramp.keys, {}, &Key::time);
    } else {
        // Four items get the times 0, 1/3, 2/3 and 1. The lower bound of 1 keeps a single item
        // from dividing by zero.
        const float steps = std::max(1.f, node.Items().size() - 1.f);
        for (const Node& item : node.Items()) ramp.keys.push_back({ramp.keys.size() / steps, reader.Read<T>(item)});
    }
    if (ramp.keys.empty()) node.Reject("at least one key");
    return ramp;
}

template struct Ramp<float>;
template struct Ramp<Color>;

Gradient Gradient::FromData(const Node& node, Reader& reader) {
    Gradient gradient;
    // A map with neither name is read as times and colours. If only one is given, the other stays
    // white or opaque.
    if (node.IsMap() && !(node["colors"].IsNull() && node["alphas"].IsNull())) {
        for (const auto& [key, value] : node.Entries()) {
            if (!key.Is("colors") && !key.Is("alphas")) key.Reject("colors or alphas");
            key.Is("colors") ? reader.Read(value, gradient.colors) : reader.Read(value, gradient.alphas);
        }
        return gradient;
    }
    reader.Read(node, gradient.colors);
    gradient.alphas.keys.clear();
    for (const auto& key : gradient.colors.keys) gradient.alphas.keys.push_back({key.time, key.value.a});
    return gradient;
}

Gradient Gradient::Shaded(float factor) const {
    Gradient shaded = *this;
    for (auto& key : shaded.colors.keys) key.value = key.value.Shaded(factor);
    return shaded;
}

}  // namespace kelvarra
