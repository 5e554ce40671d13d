#pragma once

#include <memory>
#include <vector>

#include "engine/data/blueprint.h"
#include "engine/data/reader.h"

namespace kelvarra {

/// Makes a dormant tree of objects from a blueprint, in two steps: references can only be read once everything they
/// may lead to exists.
class ObjectBuilder {
public:
    struct BuiltComponent {
        Ref<Component> component;
        Node fields;
    };

    /// A scene's objects, under a root that is no part of the world yet.
    std::unique_ptr<SceneObject> CreateScene(const Blueprint& blueprint);
    SceneObject& Create(const Blueprint& blueprint, SceneObject& parent);
    void ReadFields();

    const std::vector<BuiltComponent>& Components() const { return components_; }

private:
    static void ReadProperties(const Node& properties, SceneObject& object);
    void AddComponent(const Node::Entry& written, SceneObject& object);

    std::vector<BuiltComponent> components_;
    Reader::Labels labels_;
};

}  // namespace kelvarra
