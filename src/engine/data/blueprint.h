#pragma once

#include <vector>

#include "engine/data/node.h"

namespace kelvarra {

class DataFiles;

/// An object as data describes it, with `extends`, `use` and overrides worked in but parameters still open.
/// A scene is a blueprint whose children are its objects.
struct Blueprint {
    /// Lays one written object over this one.
    void Apply(const Node& written, DataFiles& files);
    /// The same with every `$parameter` replaced by its value.
    Blueprint Resolved() const { return Resolved({}); }

    /// Where the object was last written, for messages.
    Node source;
    /// Maps: `name`, `at` and the like; parameters; fields by component.
    Node properties;
    Node parameters;
    Node components;
    std::vector<Blueprint> children;

private:
    void ApplyComponent(const Node::Entry& component);
    void ApplyOverrides(const Node& overrides, DataFiles& files);
    void AddChild(const Node& written, DataFiles& files);
    Blueprint Resolved(std::vector<Node::Entry> scope) const;
};

}  // namespace kelvarra
