#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/data/asset.h"
#include "engine/data/codec.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace kelvarra {
namespace schema_detail {

template <class Value>
inline constexpr ValueOperations kValueOperations{
    [](const Node& node, void* value, Reader& reader) { reader.Read(node, *static_cast<Value*>(value)); },
    [](const void* from, void* to, const CopyMap& copies) {
        Codec<Value>::Copy(*static_cast<const Value*>(from), *static_cast<Value*>(to), copies);
    },
    [](void* value, std::string_view part) { return Codec<Value>::Channel(*static_cast<Value*>(value), part); }};

template <class Owner, class Value>
void* Locate(void* owner, FieldInfo::AnyMember member) {
    return &(FromDescribed<Owner>(owner).*reinterpret_cast<Value Owner::*>(member));
}

template <class Traits>
Argument ReadArgument(const Node& node, Reader& reader) {
    return Traits::Pack(reader.Read<typename Traits::Written>(node));
}

}  // namespace schema_detail

/// What a type's static `Describe` fills in. The one description serves loading, copying, range checks, animation,
/// scene bindings and the asset check. A derived type describes only what it adds.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type_(type) {}

    template <class Value, class Owner>
    FieldInfo& Field(const char* name, Value Owner::* member) {
        Value T::* const own = member;
        return type_.fields.emplace_back(FieldInfo{name, reinterpret_cast<FieldInfo::AnyMember>(own),
                                                   &schema_detail::Locate<T, Value>,
                                                   &schema_detail::kValueOperations<Value>});
    }

    /// Lets data call a member function. One that returns a `Routine` is started on its component.
    template <class Result, class Owner, class... Parameters>
    void Operation(const char* name, Result (Owner::*function)(Parameters...)) {
        Add<false, Parameters...>(name, function);
    }
    template <class Result, class Owner, class... Parameters>
    void Operation(const char* name, Result (Owner::*function)(Parameters...) const) {
        Add<false, Parameters...>(name, function);
    }

    /// A static function, which data calls as `Kind.Operation` from anywhere.
    template <class Result, class... Parameters>
    void Operation(const char* name, Result (*function)(Parameters...)) {
        Add<true, Parameters...>(name, function);
    }

    /// A lambda that takes a `T&` first: the way to offer one of several overloads, or to fill in an argument.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    void Operation(const char* name, Lambda lambda) {
        [&]<class Result, class... Parameters>(Result (*function)(T&, Parameters...)) {
            Add<false, Parameters...>(name, function);
        }(+lambda);
    }

    /// For `KV_REGISTER`.
    static void Build(TypeInfo& type) {
        if constexpr (std::default_initializable<T>) type.create = []() -> Referable* { return new T; };
        if constexpr (std::derived_from<T, Component>) {
            // An override is either private or has its own class in its type.
            type.updatesIn = {!requires(void(Component::* own)()){own = &T::OnFixedUpdate;
        }
        , !requires(void (Component::*own)()) { own = &T::OnUpdate; },
            !requires(void (Component::*own)()) { own = &T::OnLateUpdate; }
    };
    type.watchesPose = !requires(void (Component::*own)(PoseChange)) { own = &T::OnPoseChanged; };
    type.answersPointers = !requires(void (Component::*own)()) {
        own = &T::OnPointerEnter;
        own = &T::OnPointerDown;
        own = &T::OnTap;
    };
} if constexpr (HasDescription<T>) {
    Schema schema(type);
    T::Describe(schema);
}
}  // namespace kelvarra

private:
template <class Parameter>
using Traits = ArgumentTraits<std::remove_cvref_t<Parameter>>;

template <bool IsStatic, class... Parameters, class Function>
void Add(const char* name, Function function) {
    auto call = [function](Referable* target, std::span<const Argument> arguments) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            Call<IsStatic>(function, target, Traits<Parameters>::Unpack(arguments[Index])...);
        }(std::index_sequence_for<Parameters...>());
    };
    type_.operations.push_back(
        {name, IsStatic, {{Traits<Parameters>::Type(), &schema_detail::ReadArgument<Traits<Parameters>>}...}, call});
}

template <bool IsStatic, class Function, class... Arguments>
static void Call(Function function, Referable* target, Arguments&&... arguments) {
    if constexpr (IsStatic) {
        function(arguments...);
    } else if constexpr (std::same_as<std::invoke_result_t<Function, T&, Arguments&...>, Routine>) {
        static_cast<T*>(target)->StartRoutine(std::invoke(function, *static_cast<T*>(target), arguments...));
    } else {
        std::invoke(function, *static_cast<T*>(target), arguments...);
    }
}

TypeInfo& type_;
}
;

}  // namespace kelvarra

/// Makes a component or asset known to data under its own name. Once, in its source file; abstract kinds too.
/// `Base` is the nearest registered kind that it derives from.
#define KV_REGISTER(Type, Base) KV_REGISTER_AS(#Type, Type, Base)

#define KV_REGISTER_AS(name, Type, Base)                   \
    static_assert(std::derived_from<Type, Base>);          \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::kelvarra::TypeInfo::Register(name, typeid(Type), typeid(Base), &::kelvarra::Schema<Type>::Build)
