#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace kelvarra {

/// A change that lasts for as long as the hold is kept, as a rule by a routine that may be stopped at any wait:
///
///     const Hold spikes = Hold::Field(*collision, &Attack::isActive, true);
///     co_await Wait(2);
///
/// Holds on one property may overlap and end in any order. The newest decides the value, and the last to end puts back
/// what the first one found. Nothing is undone on a target that no longer exists.
class [[nodiscard]] Hold {
public:
    using Step = std::function<void()>;

    /// Holds nothing.
    Hold() = default;
    /// Calls `apply` now, and again whenever a newer hold on that `property` of `target` ends.
    Hold(const Referable& target, std::string property, Step apply, Step undo);
    Hold(Hold&&) noexcept = default;
    Hold& operator=(Hold other) noexcept;
    ~Hold() { Release(); }

    /// A field that something else has given another value in the meantime keeps that value.
    template <class Value, class Owner>
    static Hold Field(std::type_identity_t<Owner>& owner, Value Owner::* member, std::type_identity_t<Value> value) {
        Value& field = owner.*member;
        return Hold(
            owner, NameOf(&field), [&field, value] { field = value; }, [&field, found = field] { field = found; },
            [&field, value] { return field == value; });
    }
    /// For a change already made that adds to others instead of replacing them: `undo` is called when this hold ends.
    static Hold Undoing(const Referable& target, Step undo);
    /// Keeps an object active, and leaves it inactive.
    static Hold Active(Ref<SceneObject> object);
    /// As `Field`, for whether a component is enabled.
    static Hold Enabled(Ref<Component> component, bool enabled);

    /// One hold for both changes.
    friend Hold operator+(Hold first, Hold second) { return std::move(first += std::move(second)); }
    Hold& operator+=(Hold other);

    void Release();

private:
    struct Property;
    struct Properties;

    struct Claim {
        std::shared_ptr<Property> property;
        int id;
    };

    Hold(const Referable& target, std::string property, Step apply, Step undo, std::function<bool()> isIntact);
    static std::string NameOf(const void* field);

    std::vector<Claim> claims_;
};

}  // namespace kelvarra
