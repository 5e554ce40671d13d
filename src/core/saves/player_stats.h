#pragma once

namespace kelvarra {

/// Totals over the stored rows, read afresh on every call. Without `hardmode`, both difficulties count.
class PlayerStats {
public:
    static int GetTotalStars();
    static int GetTotalStars(bool hardmode);
    /// Three for each stored level; the endless levels have none to give.
    static int GetAvailableStars(bool hardmode);
    static int GetLevelsCompleted();
    static int GetCharacterCount();
    /// The sum of the best times in seconds, the endless levels aside.
    static float GetTotalTime(bool hardmode);
    static int GetTotalScore();
    /// Of the claimed achievements.
    static int GetAchievementPoints();
};

}  // namespace kelvarra
