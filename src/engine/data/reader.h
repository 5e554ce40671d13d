#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/data/node.h"
#include "engine/data/type_info.h"

namespace kelvarra {

class Component;
class SceneObject;

template <class T>
struct Codec;

/// Turns nodes into values on behalf of one object, from which the references in them are looked up.
///
/// A reference is the path of a template or data asset, or of an object: `.`, `..`, `./Child`, or a name, which is
/// searched for below this object and then below each of its ancestors in turn, followed by names below that one.
/// It may end in a kind of component; a kind alone means the one on this object or its nearest ancestor.
class Reader {
public:
    /// The keys of components that were written as `Kind#label`.
    using Labels = std::unordered_map<const Component*, std::string>;

    /// `scope` is null in a data asset.
    explicit Reader(SceneObject* scope = nullptr, const Labels* labels = nullptr) : scope_(scope), labels_(labels) {}

    template <class T>
    void Read(const Node& node, T& value) {
        try {
            Codec<T>::Read(node, value, *this);
        } catch (const std::invalid_argument& error) {
            node.Fail(error.what());
        }
    }

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    SceneObject* Scope() const { return scope_; }
    Referable& Resolve(const Node& reference, const TypeInfo& wanted) const;
    /// Reads `path/Kind.Operation` or `path/Kind.Operation(constants)` for an event that carries `payload`.
    Binding ReadBinding(const Node& written, std::span<const ArgumentType> payload = {});

private:
    SceneObject& FindObject(const Node& reference, std::string_view path) const;
    SceneObject* FindOutwards(const Node& reference, std::string_view name) const;
    Component* FindComponent(const SceneObject& object, std::string_view key) const;
    Component* FindNearestComponent(std::string_view key) const;
    Referable& FindTarget(const Node& written, std::string_view path, std::string_view key) const;

    SceneObject* scope_;
    const Labels* labels_;
};

/// The type that a key such as `CircleCollider` or `CircleCollider#tail` names, or null.
const TypeInfo* TypeOfKey(std::string_view key);

}  // namespace kelvarra
