/*
 * Names the kinds of reward that other code branches on.
 */
#pragma once

namespace kelvarra {

enum class RewardType { Adapts, Energy, Gem, Clam, Achievement, Character, Shell, Zone, FriendToken };

}  // namespace kelvarra
