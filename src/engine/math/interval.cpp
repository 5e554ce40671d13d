/*
 * Reads an interval from one number, which becomes both ends, or from a list of two: `[2, 2]`
 * passes, `[3, 1]` is rejected.
 */
#include "engine/math/interval.h"

#include "engine/data/codec.h"

namespace kelvarra {

Interval Interval::FromData(const Node& node, Reader&) {
    if (node.IsScalar()) return node.Float();
    if (!node.IsList() || node.Items().size() != 2) node.Reject("a number or [low, high]");
    const Interval interval(node.Items()[0].Float(), node.Items()[1].Float());
    if (interval.low > interval.high) node.Reject("the lower number first");
    return interval;
}

}  // namespace kelvarra
