#pragma once

#include "core/flow/game_state.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Character;
class CharacterCardFrontsideGUI;
class CharacterCardPanel;
class Label;

/// The screen of a lost run, which still gives its score as experience.
class GameoverGUI : public Component {
public:
    static inline Ref<GameoverGUI> instance;
    /// The run has had its one resurrection.
    static inline bool hasResurrected = false;

    Ref<SceneObject> resurrectPanel;
    Ref<Label> goldValue;
    Ref<CharacterCardFrontsideGUI> expGUI;
    Ref<CharacterCardFrontsideGUI> friendExpGUI;
    Ref<CharacterCardPanel> characterCardPanel;

    /// Follows the run state `GameOver` by itself. The experience is given once a run.
    void InitGameover();
    /// Stops the game and opens the offer of a resurrection.
    static void InitResurrect();

    static void Describe(Schema<GameoverGUI>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { instance = this; }
    void GiveExperience(const Character& character, CharacterCardFrontsideGUI& card) const;
    Routine ShowExperience(Ref<Character> friendCharacter);

    /// For each fish that played.
    float expGained = 0;
    bool experienceGiven_ = false;
};

}  // namespace kelvarra
