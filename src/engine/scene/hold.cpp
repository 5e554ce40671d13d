/*
 * Keeps the changes to each property in order of age, together with one step that undoes them all.
 * A hold owns claims, each naming a shared `Property` and the id of a change in it; releasing a
 * claim removes that change. `Properties` finds the shared record by target address and name, but
 * only weakly, so the record goes when its last claim does.
 */
#include "engine/scene/hold.h"

#include <map>

#include <fmt/format.h>

#include "engine/engine.h"

namespace kelvarra {

/// What the holds on one property share.
struct Hold::Property {
    struct Change {
        int id;
        Step apply;
        /// Whether the property still is as `apply` left it; empty where that does not matter.
        std::function<bool()> isIntact;
    };

    void End(int id);

    Ref<const Referable> target;
    Step undo;
    /// The oldest first.
    std::vector<Change> changes;
    // Not reused within a property, so a claim finds its change even after older ones are erased.
    int nextId = 0;
};

struct Hold::Properties {
    std::shared_ptr<Property> For(const Referable& target, std::string name);

    std::map<std::pair<const Referable*, std::string>, std::weak_ptr<Property>> held;
};

// Say a field is 0, A sets 1 and then B sets 2. If B ends first, A's step sets 1 again; if A ends
// first, nothing runs, and B's end restores 0.
void Hold::Property::End(int id) {
    const Change newest = changes.back();
    std::erase_if(changes, [id](const Change& change) { return change.id == id; });
    if (newest.id != id || !target || (newest.isIntact && !newest.isIntact())) return;
    // A copy, because the step may begin or end other holds.
    const Step step = changes.empty() ? undo : changes.back().apply;
    Faults::Contain(target.Get(), step);
}

std::shared_ptr<Hold::Property> Hold::Properties::For(const Referable& target, std::string name) {
    // Entries of destroyed targets must go before the lookup, as a new object may have the same
    // address.
    std::erase_if(held, [](const auto& entry) {
        const auto property = entry.second.lock();
        return !property || !property->target;
    });
    auto& slot = held[{&target, std::move(name)}];
    auto property = slot.lock();
    if (!property) slot = property = std::make_shared<Property>(Property{.target = target});
    return property;
}

Hold::Hold(const Referable& target, std::string property, Step apply, Step undo)
    : Hold(target, std::move(property), std::move(apply), std::move(undo), nullptr) {}

Hold::Hold(const Referable& target, std::string name, Step apply, Step undo, std::function<bool()> isIntact) {
    const auto property = Engine::Get<Properties>().For(target, std::move(name));
    const auto& changes = property->changes;
    // If something else has overwritten the newest change, the value found now is the one to
    // restore in the end.
    if (changes.empty() || (changes.back().isIntact && !changes.back().isIntact())) property->undo = std::move(undo);
    const int id = property->nextId++;
    property->changes.push_back({id, apply, std::move(isIntact)});
    claims_.push_back({property, id});
    // Runs the local copy, since the step may begin another hold and so reallocate `changes`.
    Faults::Contain(&target, apply);
}

Hold Hold::Undoing(const Referable& target, Step undo) {
    Hold hold;
    // This record stays out of `Properties`, so no other hold can join it, and its end always
    // leads to `undo`.
    hold.claims_.push_back({std::make_shared<Property>(Property{target, std::move(undo), {{.id = 0}}}), 0});
    return hold;
}

Hold Hold::Active(Ref<SceneObject> object) {
    if (!object) return {};
    return Hold(*object, "active", [object] { object->SetActive(true); }, [object] { object->SetActive(false); });
}

Hold Hold::Enabled(Ref<Component> component, bool enabled) {
    if (!component) return {};
    return Hold(
        *component, "enabled", [=] { component->SetEnabled(enabled); },
        [component, found = component->IsEnabled()] { component->SetEnabled(found); },
        [=] { return component->IsEnabled() == enabled; });
}

Hold& Hold::operator=(Hold other) noexcept {
    // The old claims end with `other`, after the new hold was applied; a property held by both
    // goes straight to its new value.
    std::swap(claims_, other.claims_);
    return *this;
}

Hold& Hold::operator+=(Hold other) {
    for (Claim& claim : std::exchange(other.claims_, {})) claims_.push_back(std::move(claim));
    return *this;
}

void Hold::Release() {
    const auto ended = std::exchange(claims_, {});
    for (auto claim = ended.rbegin(); claim != ended.rend(); ++claim) claim->property->End(claim->id);
}

std::string Hold::NameOf(const void* field) {
    return fmt::to_string(field);
}

}  // namespace kelvarra
