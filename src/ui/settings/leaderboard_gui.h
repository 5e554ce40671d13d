#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class Label;

/// One leaderboard: its name and its best scores, best first.
class LeaderboardBoard : public Component {
public:
    Ref<Label> title;
    std::vector<Ref<Label>> rows;

    void Fill(const std::string& leaderboardId, bool thisWeek);

    static void Describe(Schema<LeaderboardBoard>& type);
};

/// Draws the leaderboards that the account keeps, when the game asks for them.
class LeaderboardGUI : public Component {
public:
    Ref<LeaderboardBoard> boardTemplate;
    Ref<SceneObject> container;
    /// Shown in place of the boards while the player is signed out.
    Ref<SceneObject> signedOut;
    /// The element that holds the overlay.
    std::string element = "Leaderboards";

    void Show(const std::vector<std::string>& leaderboardIds, bool thisWeek);
    void OnClosed();

    static void Describe(Schema<LeaderboardGUI>& type);

private:
    void OnWake() override;

    /// One leaderboard of this week, which says when it is closed.
    bool single_ = false;
};

}  // namespace kelvarra
