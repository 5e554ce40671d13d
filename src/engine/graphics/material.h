#pragma once

#include "engine/math/color.h"

namespace kelvarra {

/// How a picture meets what is behind it. Changing material never costs a draw call.
enum class Material {
    Normal,
    /// Almost white: the moment of a hit.
    Flash,
    /// Throbs red: a lit fuse.
    Blink,
    /// Adds light: glows, sparks, shafts.
    Additive,
    /// Drained of colour: locked things.
    Greyscale,
};

/// Everything that colours a shape, besides its picture.
struct Paint {
    /// Multiplies the picture.
    Color color;
    Material material = Material::Normal;
    /// The picture is mixed towards this colour by its alpha: how distant things fade into the water.
    Color haze = Color::Clear();
};

}  // namespace kelvarra
