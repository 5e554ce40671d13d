/*
 * Builds objects and components from a blueprint in a first pass and fills the components' fields
 * in a second. Create works down the tree and queues each component with its unread fields;
 * ReadFields then goes through that queue. It has to run after the last Create, because a field
 * may refer to an object or a label that is made later in the tree.
 */
#include "engine/data/object_builder.h"

#include <fmt/format.h>

#include "engine/data/schema.h"
#include "engine/scene/layer_table.h"

namespace kelvarra {
namespace {

// Without a written name the last component's key serves, label included: Sprite followed by
// Button#ok gives "Button#ok".
std::string NameOf(const Blueprint& blueprint) {
    if (!blueprint.properties["name"].IsNull()) return blueprint.properties["name"].Text();
    const auto& components = blueprint.components.Entries();
    return components.empty() ? "Object" : components.back().key.Text();
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::CreateScene(const Blueprint& blueprint) {
    if (!blueprint.components.Entries().empty()) blueprint.components.Fail("expected a scene's components on objects");
    std::unique_ptr<SceneObject> root(new SceneObject(NameOf(blueprint)));
    for (const Blueprint& child : blueprint.children) Create(child, *root);
    return root;
}

SceneObject& ObjectBuilder::Create(const Blueprint& blueprint, SceneObject& parent) {
    SceneObject& object = parent.AppendChild(NameOf(blueprint));
    try {
        ReadProperties(blueprint.properties, object);
        for (const Node::Entry& component : blueprint.components.Entries()) AddComponent(component, object);
    } catch (const DataError& error) {
        throw error.About(object.Path());
    }
    // Children come after this object's own properties, because each copies its parent's layer.
    // They stay outside the try since each call reports its own path.
    for (const Blueprint& child : blueprint.children) Create(child, object);
    return object;
}

void ObjectBuilder::ReadProperties(const Node& properties, SceneObject& object) {
    Reader reader;
    const auto read = [&](std::string_view key, auto& value) {
        // An absent property leaves the value that the object was made with.
        if (!properties[key].IsNull()) reader.Read(properties[key], value);
    };
    read("at", object.localPosition_);
    read("rotation", object.localRotation_);
    read("scale", object.localScale_);
    read("depth", object.localDepth_);
    read("active", object.activeSelf_);
    read("tag", object.tag_);
    // Children share their parent's layer unless they name their own.
    object.layer_ = object.parent_->layer_;
    read("layer", object.layer_);

    if (object.tag_.empty()) return;
    const auto& tags = LayerTable::Instance().tags;
    if (std::ranges::find(tags, object.tag_) == tags.end()) {
        properties["tag"].Reject(fmt::format("one of the tags {}", fmt::join(tags, ", ")));
    }
}

void ObjectBuilder::AddComponent(const Node::Entry& written, SceneObject& object) {
    const std::string& key = written.key.Text();
    const TypeInfo* type = TypeOfKey(key);
    if (!type || !type->create || !type->IsA(TypeOf<Component>())) written.key.Reject("a kind of component");
    Component& component = object.AppendComponent(*type);
    components_.push_back({component, written.value});
    // Only a key with a label differs from the type's name. The whole key is kept, such as
    // CircleCollider#tail, because Reader compares whole keys.
    if (key != type->name) labels_[&component] = key;
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, fields] : components_) {
        // Each component gets its own reader, so that relative paths start at the object it sits
        // on.
        Reader reader(&component->Object(), &labels_);
        try {
            component->Type().ReadFields(fields, AsDescribed(*component), reader);
        } catch (const DataError& error) {
            throw error.About(component->Path());
        }
    }
}

}  // namespace kelvarra
