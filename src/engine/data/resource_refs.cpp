/*
 * Turns a path written in data into a reference that loads nothing yet, noting it with Resources
 * so that a path to no file is rejected while reading.
 */
#include "engine/data/resource_refs.h"

#include "engine/data/resources.h"

namespace kelvarra {

SceneRef SceneRef::FromData(const Node& node, Reader&) {
    Engine::Get<Resources>().NoteLazyReference(node, FileKind::Scene);
    return {node.Text()};
}

TemplateRef TemplateRef::FromData(const Node& node, Reader&) {
    Engine::Get<Resources>().NoteLazyReference(node, FileKind::Template);
    return {node.Text()};
}

SceneObject& TemplateRef::Load() const {
    return Resources::Template(path);
}

}  // namespace kelvarra
