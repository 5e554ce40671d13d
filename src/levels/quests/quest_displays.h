#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Collectable;
class Label;
class ParticleEmitter;
class Quest;
class SpriteRenderer;
class WorldText;

/// Writes on a wall how much is left of the first quest.
class QuestWallText : public Component {
public:
    Ref<WorldText> text;

    static void Describe(Schema<QuestWallText>& type);

private:
    void OnStart() override;
    void ShowRemaining(const Quest& quest);
};

/// A row of sprites that lights up, one for each fragment that is taken.
class QuestProgressIndicator : public Component {
public:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    /// The next to light.
    int index = 0;
    Color completedColor;

    static void Describe(Schema<QuestProgressIndicator>& type);

private:
    void OnWake() override;
    void LightNext(const Collectable& collectable);
};

/// A banner that names a quest for a moment when it is completed.
class QuestComplete : public Component {
public:
    Ref<ParticleEmitter> particleEffect;
    Ref<Label> questName;
    Ref<SceneObject> container;
    float duration = 2;

    void QuestCompleteEffect(const Quest& quest);

    static void Describe(Schema<QuestComplete>& type);

private:
    void OnStart() override;
};

}  // namespace kelvarra
