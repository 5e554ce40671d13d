/*
 * Reads both ends from data as a Vec2, x being the start and y the end, and draws between them.
 */
#include "core/values/min_max_range.h"

#include "engine/data/codec.h"
#include "engine/random.h"

namespace kelvarra {

MinMaxRange MinMaxRange::FromData(const Node& node, Reader& reader) {
    const Vec2 ends = reader.Read<Vec2>(node);
    return {ends.x, ends.y};
}

float MinMaxRange::GetRandomValue() const {
    return Random::Game().Float(rangeStart, rangeEnd);
}

}  // namespace kelvarra
