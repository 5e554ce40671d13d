#pragma once

#include "engine/scene/component.h"

// Tiny components that show, hide or remove their own object.

namespace kelvarra {

class Achievement;

/// Shows its object when a condition is as `display` asks.
class DisplaySwitch : public Component {
public:
    bool display = true;

    static void Describe(Schema<DisplaySwitch>& type);

protected:
    DisplaySwitch() = default;

    void Apply(bool condition) { Object().SetActive(condition == display); }
};

/// By whether an achievement is completed, each time it is enabled.
class DisplayOnAchievement : public DisplaySwitch {
public:
    Ref<Achievement> achievement;

    static void Describe(Schema<DisplayOnAchievement>& type);

private:
    void OnEnable() override;
};

/// By whether the level is an endless one.
class DisplayOnInfinity : public DisplaySwitch {
    void OnStart() override;
};

/// By whether the active character has reached the highest level, each time it is enabled.
class DisplayOnMaxLevel : public DisplaySwitch {
    void OnEnable() override;
};

/// By the phone's system. A desktop follows `displayOnAndroid`.
class DisplayOnOS : public Component {
public:
    bool displayOnAndroid = false;
    bool displayOnIOS = false;

    static void Describe(Schema<DisplayOnOS>& type);

private:
    void OnEnable() override { Object().SetActive(displayOnAndroid); }
};

/// Only with the debug flag.
class DisplayOnDebug : public Component {
    void OnStart() override;
};

/// Hides a control that needs an address or a service which this device lacks.
class DisplayOnFacility : public Component {
public:
    enum class Facility { ShareSheet, RatingPage, ChatInvite, PrivacyPage };

    Facility needs = Facility::ShareSheet;

    static void Describe(Schema<DisplayOnFacility>& type);

private:
    void OnEnable() override { Object().SetActive(IsAvailable()); }

    bool IsAvailable() const;
};

/// Hides a display of energy, which never limits play.
class DisplayEnergyGUI : public Component {
    void OnStart() override { Object().SetActive(false); }
};

/// Destroys its object when a binding asks.
class Destroy : public Component {
public:
    void DestroyObject() { Object().Destroy(); }

    static void Describe(Schema<Destroy>& type);
};

}  // namespace kelvarra
