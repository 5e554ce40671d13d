#pragma once

namespace kelvarra {

class DrawList;

/// Has rings ripple out from the middle of everything drawn so far, and turns it pale with violet edges.
/// `strength` runs from 0 to 1; `time` is in real seconds, since the game's own are slowed.
void AddTimeWarpPass(DrawList& list, float strength, float time);

}  // namespace kelvarra
