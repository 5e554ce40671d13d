#pragma once

#include <optional>

#include "core/flow/game_state.h"
#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "meta/quests/daily_quest_manager.h"

namespace kelvarra {

class Collectable;
class CreatureLife;
class Image;
class Label;

/// Counts one daily quest during an endless run of its depth, and shows how much of it is left.
class DailyQuestGUI : public Component {
public:
    int questSlot = 1;
    QuestType questType = QuestType::Eat;
    Ref<Label> progressText;
    Ref<Image> icon;
    Ref<SceneObject> completedIcon;
    Ref<SceneObject> fillContainer;
    Ref<Image> fill;
    Color completedColor;
    /// Shown in place of the quest's icon while the slot waits for its next quest.
    Sprite cooldownSprite;
    Clip completedSFX;

    void UpdateProgress(CreatureLife& creature);
    void UpdateProgress(Collectable& collectable, Vec2 position);
    void SaveProgress(GameState state);
    void CompleteQuest(bool playSFX);
    /// The row as it stands in this run.
    const DailyQuestProgress* Progress() const { return pair_ ? &pair_->Progress : nullptr; }

    static void Describe(Schema<DailyQuestGUI>& type);

private:
    void OnStart() override;

    bool IsCounting() const;
    void Count();
    void Refresh();

    std::optional<DailyQuestProgressPair> pair_;
};

}  // namespace kelvarra
