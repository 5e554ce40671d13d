/*
 * Builds the object that Service<T>::Instance() asks for when no copy of the service has woken
 * yet.
 */
#include "core/services/service.h"

#include "engine/data/resources.h"

namespace kelvarra {

SceneObject& CreateServiceObject(const TypeInfo& kind) {
    const std::string path = "Singletons/" + kind.name;
    // A template can bring the service component with it; on an empty object, Instance() adds the
    // component afterwards.
    return Engine::Get<Resources>().Has(path) ? Resources::Template(path).Instantiate()
                                              : SceneObject::Create(kind.name);
}

}  // namespace kelvarra
