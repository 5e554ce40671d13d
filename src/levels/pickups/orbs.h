#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Ability;
class Achievement;
class Character;
class ClamReward;
class SpriteRenderer;

/// A bubble that shows the prize it holds, and is not there once that has been won. The scene binds its claim.
class Orb : public Component {
public:
    Ref<SpriteRenderer> icon;

    static void Describe(Schema<Orb>& type);

private:
    void OnStart() override;

    virtual Sprite Prize() const = 0;
    virtual bool IsWon() const = 0;
};

class AchievementOrb : public Orb {
public:
    Ref<Achievement> achievement;

    void ClaimAchievement() const;

    static void Describe(Schema<AchievementOrb>& type);

private:
    Sprite Prize() const override;
    bool IsWon() const override;
};

/// Frees a fish, which becomes a friend of the one that found it.
class CharacterOrb : public Orb {
public:
    Ref<Character> character;

    void ClaimCharacter() const;

    static void Describe(Schema<CharacterOrb>& type);

private:
    Sprite Prize() const override;
    bool IsWon() const override;
};

class CurrencyOrb : public Orb {
public:
    Ref<ClamReward> reward;
    /// It is taken once for good, which is remembered in the preferences under `key`.
    bool saveCollect = true;
    std::string key;

    void GetReward() const;

    static void Describe(Schema<CurrencyOrb>& type);

private:
    void Validate() const override;
    Sprite Prize() const override;
    bool IsWon() const override;
};

/// Unlike the others, it is back on every visit.
class SkillOrb : public Orb {
public:
    Ref<Ability> ability;

    void ObtainSkill() const;

    static void Describe(Schema<SkillOrb>& type);

private:
    Sprite Prize() const override;
    bool IsWon() const override { return false; }
};

}  // namespace kelvarra
