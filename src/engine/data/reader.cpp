/*
 * Finds what the references in data files point to, and reads the event bindings written as text.
 * Resolve goes by the wanted type to an asset, an object or a component, while ReadBinding splits
 * its text into path, kind and operation and then looks for a target. Both lead to FindObject for
 * object paths, which takes them apart from the right and starts at the scope object. A required
 * target that is not found throws a DataError at the node that named it.
 */
#include "engine/data/reader.h"

#include <fmt/format.h>

#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace kelvarra {
namespace {

/// `a/b/c` as `a/b` and `c`.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text, char separator) {
    const size_t at = text.rfind(separator);
    if (at == text.npos) return {"", text};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// The least deep object called `name` below `root`, leaving out the branch `searched`.
SceneObject* FindBelow(SceneObject& root, std::string_view name, const SceneObject* searched, const Node& reference) {
    // Goes down level by level and finishes a level before returning, so two namesakes at the same
    // depth fail while a deeper one is never reached. The root itself is not a candidate.
    for (std::vector<SceneObject*> level{&root}; !level.empty();) {
        SceneObject* match = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* parent : level) {
            for (const auto& child : parent->Children()) {
                if (child.get() == searched) continue;
                below.push_back(child.get());
                if (child->Name() != name) continue;
                if (match) reference.Fail(fmt::format("expected one object called \"{}\", found several", name));
                match = child.get();
            }
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

// Plain values must match exactly; a reference may also be given as a type derived from the
// parameter's.
bool Accepts(const ArgumentType& parameter, const ArgumentType& given) {
    if (parameter.isReference != given.isReference) return false;
    if (*parameter.type == *given.type) return true;
    return given.isReference && TypeInfo::Of(*given.type).IsA(TypeInfo::Of(*parameter.type));
}

/// The overload that takes the most of the payload's leading values.
const OperationInfo* FitPayload(const std::vector<const OperationInfo*>& overloads,
                                std::span<const ArgumentType> payload) {
    // With a payload of two values, an overload taking just the first beats one taking none, and
    // one taking three cannot fit. An empty payload leaves only overloads without parameters.
    const OperationInfo* best = nullptr;
    for (const OperationInfo* operation : overloads) {
        const auto& parameters = operation->parameters;
        bool fits = parameters.size() <= payload.size();
        for (size_t i = 0; fits && i < parameters.size(); ++i) fits = Accepts(parameters[i].type, payload[i]);
        if (fits && (!best || parameters.size() > best->parameters.size())) best = operation;
    }
    return best;
}

const OperationInfo* FitConstants(const std::vector<const OperationInfo*>& overloads, size_t count) {
    for (const OperationInfo* operation : overloads) {
        if (operation->parameters.size() == count) return operation;
    }
    return nullptr;
}

}  // namespace

const TypeInfo* TypeOfKey(std::string_view key) {
    return TypeInfo::Named(key.substr(0, key.find('#')));
}

Referable& Reader::Resolve(const Node& reference, const TypeInfo& wanted) const {
    if (wanted.IsA(TypeOf<Asset>())) return Engine::Get<Resources>().AssetAt(reference, wanted);
    const std::string& path = reference.Text();
    if (&wanted == &TypeOf<SceneObject>()) return FindObject(reference, path);

    const auto [objectPath, last] = SplitLast(path, '/');
    if (const TypeInfo* named = TypeOfKey(last); named && named->IsA(wanted)) {
        // A missing object on the way throws here, so the steps below are reached only when the
        // objects exist but lack the component.
        Component* component =
            objectPath.empty() ? FindNearestComponent(last) : FindComponent(FindObject(reference, objectPath), last);
        // Otherwise it is the name of an object, such as the usual `Label`.
        if (component) return *component;
    }
    // For Panel/Label, where Panel has no Label component, this takes the object Label below Panel
    // and looks for the wanted type on it.
    Component* component = FindObject(reference, path).Find(wanted);
    if (!component) reference.Reject("an object with a " + wanted.name);
    return *component;
}

Binding Reader::ReadBinding(const Node& written, std::span<const ArgumentType> payload) {
    const std::string& text = written.Text();
    const size_t open = text.find('(');
    const bool hasConstants = open != text.npos;
    // The brackets are cut off first, so that a dot or slash among the constants, as in Play(0.5),
    // does not split the path.
    const auto [path, call] = SplitLast(std::string_view(text).substr(0, open), '/');
    const auto [key, name] = SplitLast(call, '.');
    const TypeInfo* type = TypeOfKey(key);
    if (!type || (hasConstants && !text.ends_with(')')))
        written.Reject("path/Kind.Operation, with or without (values)");
    const auto overloads = type->FindOperations(name);
    if (overloads.empty()) written.Reject("an operation that " + type->name + " describes");

    // The constants are read as a YAML list: in "A.B(1, 2)" the bracket is at 3 and the size is 9,
    // so 4 characters, "1, 2", are taken. Empty brackets give an empty list.
    const Node given =
        hasConstants ? written.Parsed('[' + text.substr(open + 1, text.size() - open - 2) + ']') : Node();
    const OperationInfo* operation =
        hasConstants ? FitConstants(overloads, given.Items().size()) : FitPayload(overloads, payload);
    if (!operation) written.Reject("the values that the operation takes, in brackets or from the event");
    std::vector<Argument> constants;
    // The number of constants read so far is the index of the next parameter; FitConstants has
    // already matched the counts.
    for (const Node& value : given.Items())
        constants.push_back(operation->parameters[constants.size()].read(value, *this));
    return {operation->isStatic ? nullptr : &FindTarget(written, path, key), *operation, std::move(constants)};
}

Referable& Reader::FindTarget(const Node& written, std::string_view path, std::string_view key) const {
    const TypeInfo& type = *TypeOfKey(key);
    if (&type == &TypeOf<SceneObject>()) return FindObject(written, path.empty() ? "." : path);
    if (type.IsA(TypeOf<Asset>())) return Resolve(written.WithText(std::string(path)), type);
    Component* component = path.empty() ? FindNearestComponent(key) : FindComponent(FindObject(written, path), key);
    if (!component) written.Reject(fmt::format("an object with a {}", key));
    return *component;
}

SceneObject& Reader::FindObject(const Node& reference, std::string_view path) const {
    Resources& resources = Engine::Get<Resources>();
    // Checked again for each shorter path, so enemies/bat/Wing finds Wing inside the template
    // enemies/bat. A template wins over an object of the same path.
    if (resources.Has(path)) return resources.TemplateAt(reference.WithText(std::string(path)));

    const auto [parentPath, name] = SplitLast(path, '/');
    SceneObject* from = parentPath.empty() ? scope_ : &FindObject(reference, parentPath);
    SceneObject* found = nullptr;
    // Without a scope, as in a data asset, nothing is found and the reference is rejected, as it
    // is for .. on an object without a parent.
    if (!from || name == ".") {
        found = from;
    } else if (name == "..") {
        found = from->Parent();
    } else {
        found = parentPath.empty() ? FindOutwards(reference, name) : FindBelow(*from, name, nullptr, reference);
    }
    if (!found) reference.Reject("the path of an object or of a template");
    return *found;
}

SceneObject* Reader::FindOutwards(const Node& reference, std::string_view name) const {
    const SceneObject* searched = nullptr;
    // For an object Button in Panel, the search takes what is below Button, then Button, then
    // Panel, then the rest below Panel, and so on outwards. Stopping at World::Templates() keeps
    // one template from finding objects in another.
    for (SceneObject* around = scope_; around && around != &World::Templates(); around = around->parent_) {
        // An ancestor answers to its name before anything beside it; the object itself only after its own children.
        if (searched && around->parent_ && around->Name() == name) return around;
        if (SceneObject* found = FindBelow(*around, name, searched, reference)) return found;
        if (around == scope_ && around->Name() == name) return around;
        searched = around;
    }
    return nullptr;
}

Component* Reader::FindComponent(const SceneObject& object, std::string_view key) const {
    if (key.find('#') == key.npos) return object.Find(*TypeOfKey(key));
    for (const auto& component : object.Components()) {
        // A labelled key matches only the component written with that same key; without a label
        // table it matches nothing.
        if (labels_ && labels_->contains(component.get()) && labels_->at(component.get()) == key)
            return component.get();
    }
    return nullptr;
}

Component* Reader::FindNearestComponent(std::string_view key) const {
    // Starts with the scope object itself, so its own component hides one of the same kind on an
    // ancestor.
    for (const SceneObject* object = scope_; object; object = object->Parent()) {
        if (Component* component = FindComponent(*object, key)) return component;
    }
    return nullptr;
}

}  // namespace kelvarra
