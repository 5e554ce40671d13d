/*
 * Turns layer names into bit positions and works out which layers meet. `OnLoaded` fills the masks
 * that `MetBy` reads, while the lookups of `Layer` and `LayerMask` by name go through the one
 * shared table.
 */
#include "engine/scene/layer_table.h"

#include "engine/data/resources.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(LayerTable, Asset);

void LayerTable::Describe(Schema<LayerTable>& type) {
    type.Field("layers", &LayerTable::layers).Required();
    type.Field("meets", &LayerTable::meets);
    type.Field("tags", &LayerTable::tags);
}

const LayerTable& LayerTable::Instance() {
    static Ref<LayerTable> table;
    // Loads on first use, and again if the asset has been destroyed since.
    if (!table) table = Resources::Load<LayerTable>("settings/layers");
    return *table;
}

Layer LayerTable::Named(std::string_view name) const {
    const auto found = std::ranges::find(layers, name);
    Expect(found != layers.end(), fmt::format("one of the layers {}, found \"{}\"", fmt::join(layers, ", "), name));
    return {static_cast<uint8_t>(found - layers.begin())};
}

void LayerTable::OnLoaded() {
    // A `LayerMask` has 16 bits, so a layer with index 16 would have no place in it.
    Expect(!layers.empty() && layers.size() <= 16, "1 to 16 layers");
    masks_.resize(layers.size());
    for (const auto& [name, others] : meets) {
        for (const std::string& other : others) {
            // Sets both directions: if layers 0 and 2 meet, mask 0 gains bit 2 and mask 2 gains
            // bit 0. Listing a pair twice changes nothing.
            masks_[Named(name).index].Add(Named(other));
            masks_[Named(other).index].Add(Named(name));
        }
    }
}

Layer Layer::Named(std::string_view name) {
    return LayerTable::Instance().Named(name);
}

Layer Layer::FromData(const Node& node, Reader&) {
    return Named(node.Text());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.Add(Layer::Named(name));
    return mask;
}

LayerMask LayerMask::FromData(const Node& node, Reader& reader) {
    LayerMask mask;
    for (const Layer layer : reader.Read<std::vector<Layer>>(node)) mask.Add(layer);
    return mask;
}

}  // namespace kelvarra
