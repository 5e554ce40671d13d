/*
 * Declares an asset and a component whose fields cover numbers, a colour, an enum, references, a
 * list and an event, so that tests can load and wire them from data. The component passes its
 * engine callbacks to one private method, which logs them in a journal common to all probes.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/physics/collider.h"

namespace kelvarra {

// The values are 0 and 3, with a gap between them.
enum class ProbeMood { Calm, Cross = 3 };

class ProbeAsset : public Asset {
public:
    int value = 0;
    int extra = 0;
    Ref<ProbeAsset> next;

    static void Describe(Schema<ProbeAsset>& type);
};

/// Writes down every callback it gets as `object:callback`, and runs what a test hangs on one.
class Probe : public Component {
public:
    // One list for all probes, so it also shows the order of callbacks between objects.
    static inline std::vector<std::string> journal;

    int number = 0;
    Color tint;
    ProbeMood mood = ProbeMood::Calm;
    Ref<SceneObject> object;
    Ref<Probe> other;
    std::vector<Ref<ProbeAsset>> assets;
    EventList<Probe&, float> OnFired;
    // Keyed by the bare callback word, such as `enter`, without object or detail.
    std::map<std::string, std::function<void()>> reactions;

    static int Count(const std::string& entry);
    static void Describe(Schema<Probe>& type);

private:
    void Note(const std::string& callback, const std::string& detail = {});

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& with) override { Note("enter", with.Name()); }
    void OnTriggerStay(Collider& with) override { Note("stay", with.Name()); }
    void OnTriggerExit(Collider& with) override { Note("exit", with.Name()); }
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace kelvarra
