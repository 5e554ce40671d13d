#pragma once

#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/binding.h"

namespace kelvarra {

class Node;
class Reader;
template <class T>
class Schema;

/// The originals in a tree that is being copied, with their copies.
class CopyMap {
public:
    using Pair = std::pair<const Referable*, Referable*>;

    void Add(const Referable& original, Referable& copy) { pairs_.emplace_back(&original, &copy); }
    /// Something outside the tree is its own copy.
    Referable* CopyOf(Referable* original) const;
    const std::vector<Pair>& Pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;
};

/// What can be done with a field of one C++ type, given its address.
struct ValueOperations {
    void (*read)(const Node& node, void* value, Reader& reader);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
    /// The float in the value that `part` names (empty for the value itself), or null.
    float* (*channel)(void* value, std::string_view part);
};

/// One described field.
struct FieldInfo {
    struct AnyOwner;
    using AnyMember = char AnyOwner::*;

    /// The data must give it.
    FieldInfo& Required();
    // Bounds for a number, or for each of the numbers in a vector or list.
    FieldInfo& AtLeast(float limit);
    FieldInfo& Above(float limit);
    FieldInfo& AtMost(float limit);
    FieldInfo& Between(float low, float high) { return AtLeast(low).AtMost(high); }

    void* In(const void* owner) const { return locate(const_cast<void*>(owner), member); }
    void CheckRange(const Node& node) const;

    std::string name;
    AnyMember member;
    void* (*locate)(void* owner, AnyMember member);
    const ValueOperations* operations;
    bool required = false;
    bool excludesLowest = false;
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();
};

/// One operation that data can call.
struct OperationInfo {
    struct Parameter {
        ArgumentType type;
        Argument (*read)(const Node& node, Reader& reader);
    };

    std::string name;
    bool isStatic;
    std::vector<Parameter> parameters;
    std::function<void(Referable* target, std::span<const Argument> arguments)> call;
};

/// What a `Describe` said about a component, an asset or a plain record. Values are passed to it by `AsDescribed`.
class TypeInfo {
public:
    /// Every registered type, by name.
    static const std::vector<const TypeInfo*>& All();
    static const TypeInfo* Named(std::string_view name);
    /// Throws when the type was never registered.
    static const TypeInfo& Of(const std::type_info& type);
    /// For `KV_REGISTER`: `describe` runs when the types are first needed, after all static initialisation.
    static bool Register(const char* name, const std::type_info& type, const std::type_info& base,
                         void (*describe)(TypeInfo&));

    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }
    std::unique_ptr<Referable> Create() const;

    /// Own fields before inherited ones.
    const FieldInfo* FindField(std::string_view fieldName) const;
    std::vector<const OperationInfo*> FindOperations(std::string_view operationName) const;
    void ReadFields(const Node& node, void* value, Reader& reader) const;
    void CopyFields(const void* from, void* to, const CopyMap& copies) const;
    float* FindChannel(void* value, std::string_view channel) const;

    std::string name;
    const TypeInfo* base = nullptr;
    /// Null for an abstract type.
    Referable* (*create)() = nullptr;
    std::deque<FieldInfo> fields;
    std::deque<OperationInfo> operations;
    /// Which of a component's per-frame callbacks exist, so that the others cost nothing.
    std::array<bool, 3> updatesIn{};
    bool watchesPose = false;
    bool answersPointers = false;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeInfo::Of(typeid(T));
    return type;
}

/// The address by which `TypeInfo` knows a value: one for a component or asset, whichever of its bases is described.
template <class T>
void* AsDescribed(T& value) {
    if constexpr (std::derived_from<T, Referable>) {
        return static_cast<Referable*>(&value);
    } else {
        return &value;
    }
}

template <class T>
T& FromDescribed(void* value) {
    if constexpr (std::derived_from<T, Referable>) {
        return static_cast<T&>(*static_cast<Referable*>(value));
    } else {
        return *static_cast<T*>(value);
    }
}

/// A type's name as it is written in the source, without namespace or pointer.
std::string NameOfType(const std::type_info& type);

}  // namespace kelvarra
