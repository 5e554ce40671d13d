#pragma once

#include <string>

namespace kelvarra {

class Node;
class Reader;
class SceneObject;

/// Names a scene without loading it.
struct SceneRef {
    static SceneRef FromData(const Node& node, Reader& reader);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const SceneRef&) const = default;

    std::string path;
};

/// Names a template that is loaded only when it is needed, unlike one that a `Ref` leads to.
struct TemplateRef {
    static TemplateRef FromData(const Node& node, Reader& reader);

    SceneObject& Load() const;
    explicit operator bool() const { return !path.empty(); }

    std::string path;
};

}  // namespace kelvarra
