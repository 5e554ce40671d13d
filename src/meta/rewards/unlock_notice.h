#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace kelvarra {

/// Queues the pop-up for a fish or an achievement that has just been won. `nameTerm` is its untranslated name.
void AnnounceUnlock(const std::string& nameTerm, Sprite icon);
/// The same for a skill.
void AnnounceSkill(const std::string& name, Sprite icon);

}  // namespace kelvarra
