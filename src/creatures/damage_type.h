#pragma once

namespace kelvarra {

/// Ranks attacks and armour: a hit gets through when its type is at least the armour's.
enum class DamageType { Light = 1, Medium, Heavy, Wall };

}  // namespace kelvarra
