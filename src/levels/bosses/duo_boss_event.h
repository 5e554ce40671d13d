#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace kelvarra {

class Achievement;
class Animator;
class Attack;
class BossIntro;
class CreatureAI;

/// Bosses that wait in clams until enough has happened around them, and then share one life between them.
class DuoBossEvent : public Component {
public:
    static constexpr const char* OpenClam = "OpenClam";

    int _eventCompleteCount = 0;
    bool _halfLifeEventTriggered = false;
    bool _bossDefeated = false;
    Ref<Achievement> achievement;
    int _eventCompleteCriteria = 2;
    std::string _bossName;
    float _maxLife = 100;
    float _currentLife = 100;
    std::vector<Ref<CreatureAI>> _bossList;
    /// The clam of each boss, in the same order.
    std::vector<Ref<Animator>> _clamAnimators;
    Ref<BossIntro> _bossIntro;
    Color _bossFillColor;
    Clip _backgroundMusic;
    Clip _introClip;
    Clip _defeatedClip;
    Clip _halflifeClip1;
    Clip _halflifeClip2;
    Sprite _iconSprite;
    Sprite _fillbarSprite;
    EventList<> eventStart;
    EventList<> eventEnd;

    void IncrementEventCriteria();
    void TakeDamage(Attack& attack);
    void HalflifeEvent();
    void OnBossDefeated();
    Routine SpawnBosses();

    static void Describe(Schema<DuoBossEvent>& type);

private:
    void Validate() const override;
    void OnStart() override;
};

}  // namespace kelvarra
