#pragma once

#include <any>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace kelvarra {

class CopyMap;
struct OperationInfo;

/// A value on its way to an operation that was named in data.
struct Argument {
    std::any value;
    Ref<Referable> target;
};

/// What an `Argument` holds: a reference to a `type`, or a value of it. All numbers count as one type.
struct ArgumentType {
    const std::type_info* type;
    bool isReference;
};

/// Packs a value into an `Argument` and takes it out again.
template <class T>
struct ArgumentTraits {
    using Stored = std::conditional_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, double, T>;
    using Written = T;
    static ArgumentType Type() { return {&typeid(Stored), false}; }
    static Argument Pack(const T& value) { return {.value = static_cast<Stored>(value)}; }
    static T Unpack(const Argument& argument) { return static_cast<T>(std::any_cast<const Stored&>(argument.value)); }
};

template <class T>
struct ArgumentTraits<Ref<T>> {
    using Written = Ref<T>;
    static ArgumentType Type() { return {&typeid(T), true}; }
    static Argument Pack(const Ref<T>& value) { return {.target = value}; }
    static Ref<T> Unpack(const Argument& argument) { return argument.target.As<T>(); }
};

template <std::derived_from<Referable> T>
struct ArgumentTraits<T> : ArgumentTraits<Ref<T>> {
    static T& Unpack(const Argument& argument) { return *argument.target.As<T>(); }
};

template <std::derived_from<Referable> T>
struct ArgumentTraits<T*> : ArgumentTraits<Ref<T>> {
    static T* Unpack(const Argument& argument) { return argument.target.As<T>().Get(); }
};

/// A call written in data: `Door/Object.SetActive(false)`, or `Banner/BossIntro.UpdateLife` to pass the payload on.
class Binding {
public:
    /// `target` is empty for a static operation.
    Binding(Ref<Referable> target, const OperationInfo& operation, std::vector<Argument> constants);

    /// Does nothing when the target, or an object among the constants, has been destroyed.
    void Call(std::span<const Argument> payload = {}) const;
    const Ref<Referable>& Target() const { return target_; }
    Binding Remapped(const CopyMap& copies) const;

private:
    Ref<Referable> target_;
    const OperationInfo* operation_;
    std::vector<Argument> constants_;
};

}  // namespace kelvarra
