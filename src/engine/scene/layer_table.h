#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/layer.h"

namespace kelvarra {

/// The game's layers, which of them meet in physics, and its tags: the asset `settings/layers`.
class LayerTable : public Asset {
public:
    std::vector<std::string> layers;
    /// A pair needs listing under only one of its two layers.
    std::map<std::string, std::vector<std::string>> meets;
    std::vector<std::string> tags;

    static const LayerTable& Instance();

    Layer Named(std::string_view name) const;
    LayerMask MetBy(Layer layer) const { return masks_[layer.index]; }

    static void Describe(Schema<LayerTable>& type);

private:
    void OnLoaded() override;

    std::vector<LayerMask> masks_;
};

}  // namespace kelvarra
