/*
 * Describes the probe types to the engine's data schema and keeps the probes' journal. Engine
 * callbacks end in Note, which writes an entry and then runs the reaction that a test has set for
 * that callback, if there is one.
 */
#include "support/probe.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(ProbeAsset, Asset);
KV_REGISTER(Probe, Component);

void ProbeAsset::Describe(Schema<ProbeAsset>& type) {
    type.Field("value", &ProbeAsset::value).Required();
    type.Field("extra", &ProbeAsset::extra);
    type.Field("next", &ProbeAsset::next);
}

void Probe::Describe(Schema<Probe>& type) {
    type.Field("number", &Probe::number).Between(0, 100);
    type.Field("tint", &Probe::tint);
    type.Field("mood", &Probe::mood);
    type.Field("object", &Probe::object);
    type.Field("other", &Probe::other);
    type.Field("assets", &Probe::assets);
    type.Field("OnFired", &Probe::OnFired);
    type.Operation("SetNumber", [](Probe& probe, int value) { probe.number = value; });
    type.Operation("Meet", [](Probe& probe, Probe& met) { probe.other = met; });
    // Shares its name with the operation above and differs in taking a number as well.
    type.Operation("Meet", [](Probe& probe, Probe& met, int value) {
        probe.other = met;
        probe.number = value;
    });
    Engine::ResetWithGame(journal);
}

int Probe::Count(const std::string& entry) {
    // Counts entries that match in full, detail included.
    return static_cast<int>(std::ranges::count(journal, entry));
}

void Probe::Note(const std::string& callback, const std::string& detail) {
    // A probe on A that is entered by B writes `A:enter B`.
    journal.push_back(Name() + ":" + callback + (detail.empty() ? "" : " " + detail));
    // Looked up first, because indexing a missing key would add an empty function, and calling
    // that throws.
    if (reactions.contains(callback)) reactions[callback]();
}

void Probe::OnCollisionEnter(const Collision& collision) {
    const ContactPoint& contact = collision.points.front();
    // A level normal, with y at 0, is written as `down`.
    Note("hit", fmt::format("{} at y={} pushing {}", collision.other.Name(), std::lround(contact.point.y),
                            contact.normal.y > 0 ? "up" : "down"));
}

}  // namespace kelvarra
