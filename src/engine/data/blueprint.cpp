/*
 * Builds a tree of blueprints by laying written maps over each other, then fills in parameters.
 * `Apply` takes one written object: declared parameters first, then its keys, components and
 * children, and last the overrides in `with`, which reach down the tree and call `Apply` again on
 * what they find. Texts with `$` stay as written through all of this. `Resolved` replaces them
 * afterwards in a copy, so a later layer can still change a parameter's value.
 */
#include "engine/data/blueprint.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/data/data_files.h"

namespace kelvarra {
namespace {

using Scope = std::vector<Node::Entry>;

constexpr std::array<std::string_view, 8> kProperties{"name",  "at",  "rotation", "scale",
                                                      "depth", "tag", "layer",    "active"};
/// Keys that are dealt with before or after the others.
constexpr std::array<std::string_view, 6> kDirectives{"extends", "use", "abstract", "params", "with", "each"};

bool Lists(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool HasKey(const Node& map, std::string_view key) {
    return std::ranges::any_of(map.Entries(), [&](const Node::Entry& entry) { return entry.key.Is(key); });
}

void Set(Node& map, const Node::Entry& entry) {
    // Wrapping the entry in a map of its own lets a single key go through the same merge as whole
    // maps.
    map = map.MergedWith(entry.key.WithEntries({entry}));
}

// A parent and an index instead of a pointer to the child, because removing the child needs its
// place in the parent's list.
struct Found {
    Blueprint* parent = nullptr;
    size_t index = 0;
};

/// The least deep descendant called `name`.
Found FindDescendant(Blueprint& root, std::string_view name, const Node& asked) {
    // Searches a whole level before going deeper, so a nearer object wins over a deeper namesake
    // and only two on the same level are ambiguous. The root itself is not a candidate.
    for (std::vector<Blueprint*> level{&root}; !level.empty();) {
        std::vector<Found> matches;
        std::vector<Blueprint*> below;
        for (Blueprint* parent : level) {
            for (size_t i = 0; i < parent->children.size(); ++i) {
                if (parent->children[i].properties["name"].Is(name)) matches.push_back({parent, i});
                below.push_back(&parent->children[i]);
            }
        }
        if (matches.size() > 1) asked.Reject("the name of one object inside this one, not of several");
        if (!matches.empty()) return matches.front();
        level = std::move(below);
    }
    asked.Reject("the name of an object inside this one");
}

const Node& ValueOf(std::string_view parameter, const Scope& scope, const Node& asked) {
    // `Resolved` appends inner parameters after outer ones, so the search runs from the back: with
    // `speed` 3 outside and 5 inside, `$speed` gives 5.
    for (auto entry = scope.rbegin(); entry != scope.rend(); ++entry) {
        if (entry->key.Is(parameter)) return entry->value;
    }
    asked.Reject("a parameter that this object or one around it declares");
}

// A text that is wholly `$name` becomes the parameter's node, which may be a list or a map.
// `${name}` is pasted in as text: with `n` at 3, `door${n}b` becomes `door3b`.
Node SubstituteText(const Node& node, const Scope& scope) {
    std::string text = node.Text();
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
        return ValueOf(text.substr(1), scope, node);
    }
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == text.npos) node.Reject("a } after each ${");
        const std::string& value = ValueOf(text.substr(open + 2, close - open - 2), scope, node).Text();
        text.replace(open, close - open + 1, value);
        // Steps over the pasted value, so a `${` inside it is not expanded again.
        open += value.size();
    }
    return node.WithText(std::move(text));
}

Node Substitute(const Node& node, const Scope& scope) {
    if (!node.MayHaveParameters()) return node;
    if (node.IsScalar()) return SubstituteText(node, scope);
    if (node.IsList()) {
        std::vector<Node> items = node.Items();
        for (Node& item : items) item = Substitute(item, scope);
        return node.WithItems(std::move(items));
    }
    std::vector<Node::Entry> entries = node.Entries();
    for (Node::Entry& entry : entries) entry.value = Substitute(entry.value, scope);
    return node.WithEntries(std::move(entries));
}

}  // namespace

void Blueprint::Apply(const Node& written, DataFiles& files) {
    source = written;
    // Has to come before the loop, which accepts a key such as `speed` as a parameter only if one
    // of that name is already declared, here or in a layer below.
    if (!written["params"].IsNull()) parameters = parameters.MergedWith(written["params"]);
    for (const Node::Entry& entry : written.Entries()) {
        const std::string& key = entry.key.Text();
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyComponent(entry);
        } else if (key == "children" || key == "objects") {
            for (const Node& child : entry.value.Items()) AddChild(child, files);
        } else if (HasKey(parameters, key.substr(0, key.find('+')))) {
            // The name was looked up without any `+` and what follows it, but the entry is merged
            // under its full key. This test precedes the one for properties, so a parameter called
            // `depth` takes that key for itself.
            Set(parameters, entry);
        } else if (Lists(kProperties, key)) {
            Set(properties, entry);
        } else if (!Lists(kDirectives, key)) {
            std::vector<std::string_view> known(kProperties.begin(), kProperties.end());
            for (const Node::Entry& parameter : parameters.Entries()) known.push_back(parameter.key.Text());
            entry.key.Reject(fmt::format("a component, children, with, {}", fmt::join(known, ", ")));
        }
    }
    // Comes last so that a path can also reach children added by this same map.
    ApplyOverrides(written["with"], files);
}

void Blueprint::ApplyComponent(const Node::Entry& component) {
    if (!component.value.Is("remove")) {
        Set(components, {component.key, component.key.WithEntries(component.value.Entries())});
        return;
    }
    std::vector<Node::Entry> kept = components.Entries();
    if (std::erase_if(kept, [&](const Node::Entry& entry) { return entry.key.Is(component.key.Text()); }) == 0) {
        component.key.Reject("an inherited component to remove");
    }
    components = components.WithEntries(std::move(kept));
}

void Blueprint::ApplyOverrides(const Node& overrides, DataFiles& files) {
    for (const auto& [path, change] : overrides.Entries()) {
        Found found;
        Blueprint* target = this;
        // Each step may skip levels: `door/handle` finds the nearest `door` below this object,
        // then the nearest `handle` below that door. Testing `found.parent` makes an empty path go
        // through the search once instead of leaving nothing found.
        for (std::string_view rest = path.Text(); !found.parent || !rest.empty();) {
            const size_t slash = rest.find('/');
            found = FindDescendant(*target, rest.substr(0, slash), path);
            target = &found.parent->children[found.index];
            rest = slash == rest.npos ? "" : rest.substr(slash + 1);
        }
        if (change.Is("remove")) {
            // Erasing shifts the later siblings, so `target` must not be used after this.
            found.parent->children.erase(found.parent->children.begin() + static_cast<ptrdiff_t>(found.index));
            continue;
        }
        // `Apply` passes over these keys without acting on them, so in an override they would go
        // unnoticed.
        for (const char* key : {"use", "extends", "each"}) {
            if (!change[key].IsNull()) change[key].Fail(fmt::format("expected no \"{}\" in an override", key));
        }
        target->Apply(change, files);
    }
}

void Blueprint::AddChild(const Node& written, DataFiles& files) {
    if (!written["extends"].IsNull()) written["extends"].Fail("expected \"use\" to place a template");
    // The template is copied, so what is applied to the child leaves the stored blueprint as it
    // was.
    Blueprint child = written["use"].IsNull() ? Blueprint() : files.BlueprintAt(written["use"], FileKind::Template);
    child.Apply(written, files);

    const Node& at = written["at"];
    if (!written["each"].IsNull()) {
        // Every variation starts from the finished child, not from the variation before it. An
        // empty list places nothing.
        for (const Node& variation : written["each"].Items()) children.emplace_back(child).Apply(variation, files);
    } else if (at.IsList() && !at.Items().empty() && at.Items().front().IsList()) {
        // `at: [[1, 2], [3, 4]]` places two objects, while `at: [1, 2]` starts with a number and
        // places one.
        for (const Node& place : at.Items()) Set(children.emplace_back(child).properties, {at.WithText("at"), place});
    } else {
        children.push_back(std::move(child));
    }
}

// A parameter's own value sees those declared before it and those of the objects around, so there are no cycles.
Blueprint Blueprint::Resolved(Scope scope) const {
    for (const auto& [name, value] : parameters.Entries()) scope.push_back({name, Substitute(value, scope)});
    // The result carries no parameters, as their values have been put in place.
    Blueprint resolved;
    resolved.source = source;
    resolved.properties = Substitute(properties, scope);
    resolved.components = Substitute(components, scope);
    // Each child works on its own copy of the scope, so what it declares stays hidden from its
    // siblings.
    for (const Blueprint& child : children) resolved.children.push_back(child.Resolved(scope));
    return resolved;
}

}  // namespace kelvarra
