/*
 * Binds the fields of a terrain's look to names and limits, and derives from them what is needed
 * before drawing. The Describe methods hand each field to a Schema, Validate adds a rule on a
 * whole list, and Overhang and Prefetch walk the sprites of every growth family without changing
 * the style.
 */
#include "engine/graphics/terrain/terrain_style.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(TerrainStyle, Asset);

void Growth::Describe(Schema<Growth>& type) {
    type.Field("sprites", &Growth::sprites).Required();
    type.Field("on", &Growth::on);
    type.Field("spacing", &Growth::spacing).AtLeast(1);
    type.Field("clump", &Growth::clump).Between(1, 20);
    type.Field("size", &Growth::size).Above(0);
    type.Field("haze", &Growth::haze);
}

void Growth::Validate() const {
    // A default sprite among the others fails just as an empty list does.
    Expect(!sprites.empty() && std::ranges::count(sprites, Sprite()) == 0, "one or more sprites");
}

void TerrainStyle::Describe(Schema<TerrainStyle>& type) {
    type.Field("fill", &TerrainStyle::fill);
    type.Field("deep", &TerrainStyle::deep);
    type.Field("shadeDepth", &TerrainStyle::shadeDepth).Above(0);
    type.Field("outline", &TerrainStyle::outline);
    type.Field("outlineWidth", &TerrainStyle::outlineWidth).AtLeast(0);
    type.Field("bevel", &TerrainStyle::bevel);
    type.Field("bevelWidth", &TerrainStyle::bevelWidth).AtLeast(0);
    type.Field("rim", &TerrainStyle::rim);
    type.Field("rimLight", &TerrainStyle::rimLight);
    type.Field("rimShade", &TerrainStyle::rimShade);
    type.Field("rimWidth", &TerrainStyle::rimWidth).AtLeast(0);
    type.Field("grain", &TerrainStyle::grain);
    type.Field("growth", &TerrainStyle::growth);
}

float TerrainStyle::Overhang() const {
    float overhang = outlineWidth;
    for (const Growth& family : growth) {
        for (const Sprite& sprite : family.sprites) {
            // The diagonal bounds a sprite however it is turned: 3 by 4 at a highest size of 2
            // counts as 5 * 2 = 10.
            overhang = std::max(overhang, glm::length(sprite.Size()) * family.size.high);
        }
    }
    return overhang;
}

void TerrainStyle::Prefetch() const {
    fill.Prefetch();
    for (const Growth& family : growth) std::ranges::for_each(family.sprites, &Sprite::Prefetch);
}

}  // namespace kelvarra
