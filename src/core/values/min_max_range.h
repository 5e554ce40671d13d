#pragma once

namespace kelvarra {

class Node;
class Reader;

/// A range to draw from. In data, `[start, end]` or one number for both.
struct MinMaxRange {
    float rangeStart = 0;
    float rangeEnd = 0;

    /// Uniform, from the generator that decides the run.
    float GetRandomValue() const;

    static MinMaxRange FromData(const Node& node, Reader& reader);
};

}  // namespace kelvarra
