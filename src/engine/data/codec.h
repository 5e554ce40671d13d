#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/reader.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/event_list.h"

// How each type of field is read, copied and animated. Beside the types here, a field may be a record with a static
// `Describe` and perhaps a `Validate`, or a value with `static T FromData(const Node&, Reader&)`. A record with both
// is read by `FromData` unless it is written as a map, which gives it a short form.

namespace kelvarra {

template <class T>
concept HasDescription = requires(Schema<T>& schema) { T::Describe(schema); };

template <class T>
concept ReadsItself = requires(const Node& node, Reader& reader) {
    { T::FromData(node, reader) } -> std::same_as<T>;
};

/// For values that refer to nothing in the scene and have nothing to animate.
template <class T>
struct PlainCodec {
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
    static float* Channel(T&, std::string_view) { return nullptr; }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
    static void Read(const Node& node, bool& value, Reader&) { value = node.Bool(); }
};

template <>
struct Codec<int> : PlainCodec<int> {
    static void Read(const Node& node, int& value, Reader&) { value = node.Int(); }
};

template <>
struct Codec<float> : PlainCodec<float> {
    static void Read(const Node& node, float& value, Reader&) { value = node.Float(); }
    static float* Channel(float& value, std::string_view part) { return part.empty() ? &value : nullptr; }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static void Read(const Node& node, std::string& value, Reader&) { value = node.Text(); }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> : PlainCodec<Vec2> {
    static void Read(const Node& node, Vec2& value, Reader&);
    static float* Channel(Vec2& value, std::string_view part);
};

/// Hexadecimal `rrggbb` or `rrggbbaa`, `white`, `black`, `clear`, or a list of three or four numbers from 0 to 1.
template <>
struct Codec<Color> : PlainCodec<Color> {
    static void Read(const Node& node, Color& value, Reader&);
    static float* Channel(Color& value, std::string_view part);
};

/// Kept unread, for a component that can only make sense of it later.
template <>
struct Codec<Node> : PlainCodec<Node> {
    static void Read(const Node& node, Node& value, Reader&) { value = node; }
};

size_t ReadChoice(const Node& node, std::span<const std::string_view> names);

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(const Node& node, T& value, Reader&) { value = static_cast<T>(ReadChoice(node, kEnumNames<T>)); }
};

template <ReadsItself T>
    requires(!HasDescription<T>)
struct Codec<T> : PlainCodec<T> {
    static void Read(const Node& node, T& value, Reader& reader) { value = T::FromData(node, reader); }
};

template <HasDescription T>
struct Codec<T> {
    static const TypeInfo& Type() {
        static const TypeInfo type = [] {
            TypeInfo described{.name = NameOfType(typeid(T))};
            Schema<T> schema(described);
            T::Describe(schema);
            return described;
        }();
        return type;
    }

    static void Read(const Node& node, T& value, Reader& reader) {
        if (node.IsMap() || !ReadsItself<T>) {
            Type().ReadFields(node, AsDescribed(value), reader);
        } else if constexpr (ReadsItself<T>) {
            value = T::FromData(node, reader);
        }
        if constexpr (requires { value.Validate(); }) value.Validate();
    }
    static void Copy(const T& from, T& to, const CopyMap& copies) {
        to = from;
        Type().CopyFields(&from, &to, copies);
    }
    static float* Channel(T& value, std::string_view part) { return Type().FindChannel(&value, part); }
};

template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, Reader& reader) {
        value = static_cast<T&>(reader.Resolve(node, TypeOf<T>()));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        to = static_cast<T*>(copies.CopyOf(from.Get()));
    }
};

/// A lone item may stand for a list of one; an item left empty keeps its default.
template <class T>
struct Codec<std::vector<T>> : PlainCodec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, Reader& reader) {
        list.clear();
        for (const Node& item : node.IsList() ? std::span(node.Items()) : std::span(&node, 1)) {
            list.push_back(item.IsNull() ? T{} : reader.Read<T>(item));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(from[i], to[i], copies);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> : PlainCodec<std::map<Key, T, Less>> {
    static void Read(const Node& node, std::map<Key, T, Less>& map, Reader& reader) {
        map.clear();
        for (const auto& [key, value] : node.Entries()) reader.Read(value, map[reader.Read<Key>(key)]);
    }
    static void Copy(const std::map<Key, T, Less>& from, std::map<Key, T, Less>& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], copies);
    }
};

template <class T>
struct Codec<std::optional<T>> : PlainCodec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, Reader& reader) { value = reader.Read<T>(node); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) Codec<T>::Copy(*from, to.emplace(), copies);
    }
};

std::vector<Binding> ReadBindings(const Node& node, std::span<const ArgumentType> payload, Reader& reader);

/// Only the calls bound in data are copied, not the handlers that code subscribed.
template <class... Payload>
struct Codec<EventList<Payload...>> : PlainCodec<EventList<Payload...>> {
    static void Read(const Node& node, EventList<Payload...>& list, Reader& reader) {
        const std::array<ArgumentType, sizeof...(Payload)> payload{
            ArgumentTraits<std::remove_cvref_t<Payload>>::Type()...};
        list.bindings = ReadBindings(node, payload, reader);
    }
    static void Copy(const EventList<Payload...>& from, EventList<Payload...>& to, const CopyMap& copies) {
        to = {};
        for (const Binding& binding : from.bindings) to.bindings.push_back(binding.Remapped(copies));
    }
};

}  // namespace kelvarra
