#pragma once

#include "engine/audio/clip.h"
#include "engine/data/asset.h"
#include "engine/data/enum_names.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/ui/terms.h"
#include "meta/rewards/reward_type.h"

namespace kelvarra {

class Achievement;
class Character;
class SceneObject;

/// Something that is paid when it is claimed: from a clam, an orb, a quest, a track or the calendar.
class ClamReward : public Asset {
public:
    Sprite icon;
    Clip popSFX;
    /// How it is shown and summed up; what it pays depends on its kind alone.
    RewardType type = RewardType::Adapts;
    Color color;
    int value = 0;
    /// Its weight in the reward table.
    int chance = 0;
    /// Shown in place of the value of a character.
    Term rewardName;

    /// Shows `shownValue` at a place in the world, with a pop.
    virtual void PlayEffect(float shownValue, Vec2 position) const;
    /// Pays it and returns its value. The currency flies in from `fromGUI`, if that is given.
    virtual float GetReward(Ref<SceneObject> fromGUI) const = 0;
    virtual Sprite GetIcon() const { return icon; }

    static void Describe(Schema<ClamReward>& schema);
};

class AdaptReward : public ClamReward {
public:
    float GetReward(Ref<SceneObject> fromGUI) const override;
};

class EnergiReward : public ClamReward {
public:
    float GetReward(Ref<SceneObject> fromGUI) const override;
};

// Each of the next five also advances its achievement by its value, if it has one.

class GemReward : public ClamReward {
public:
    Ref<Achievement> gem;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<GemReward>& type);
};

class ShellReward : public ClamReward {
public:
    Ref<Achievement> shells;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<ShellReward>& type);
};

class DeepShellReward : public ClamReward {
public:
    Ref<Achievement> shells;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<DeepShellReward>& type);
};

/// Pays in clams.
class PearlReward : public ClamReward {
public:
    Ref<Achievement> achievement;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<PearlReward>& type);
};

class FriendTokenReward : public ClamReward {
public:
    Ref<Achievement> token;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<FriendTokenReward>& type);
};

/// Only advances an achievement, whose icon it wears.
class AchievementReward : public ClamReward {
public:
    Ref<Achievement> achievement;

    float GetReward(Ref<SceneObject> fromGUI) const override;
    Sprite GetIcon() const override;

    static void Describe(Schema<AchievementReward>& type);
};

/// Claims a fish, without making it the active one.
class CharacterReward : public ClamReward {
public:
    Ref<Character> character;

    float GetReward(Ref<SceneObject> fromGUI) const override;

    static void Describe(Schema<CharacterReward>& type);
};

}  // namespace kelvarra
