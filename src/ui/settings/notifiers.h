#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

class WeeklyProgress;

/// A badge on a button, shown exactly while something waits there for the player. It listens from when it wakes, so
/// that one that hides itself at once still hears what should show it again.
class Notifier : public Component {
public:
    /// Shows or hides the badge's own object.
    virtual void Refresh();
    virtual bool ShowNotificationCriteria() const { return false; }

    static void Describe(Schema<Notifier>& type);

protected:
    void OnEnable() override { Refresh(); }
};

/// An achievement's reward waits to be claimed.
class AchievementNotifier : public Notifier {
public:
    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<AchievementNotifier>& type);

private:
    void OnWake() override;
};

/// A fish waits to be claimed, or can buy a passive point.
class CharacterNotifier : public Notifier {
public:
    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<CharacterNotifier>& type);

private:
    void OnWake() override;
};

/// A daily quest of one depth is done and its reward not yet claimed.
class DailyQuestNotifier : public Notifier {
public:
    bool isDeep = false;

    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<DailyQuestNotifier>& type);

private:
    void OnWake() override;
};

/// Any of the badges of the reef's endless mode.
class ReefNotifier : public Notifier {
public:
    std::vector<Ref<Notifier>> kelvarraNotifiers;

    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<ReefNotifier>& type);
};

/// The current reward of a shell track, or its repeating reward, can be bought.
class ShellNotifier : public Notifier {
public:
    Ref<WeeklyProgress> wp;
    bool isDeep = false;

    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<ShellNotifier>& type);

private:
    void OnWake() override;
    // The services may come to exist only as the home's other parts wake.
    void OnStart() override { Refresh(); }
};

/// Enough of a rare shell to trade.
class ShellShopNotifier : public Notifier {
public:
    int shellRequired = 10;

    bool ShowNotificationCriteria() const override;

    static void Describe(Schema<ShellShopNotifier>& type);

private:
    void OnWake() override;
    void OnStart() override { Refresh(); }
};

}  // namespace kelvarra
