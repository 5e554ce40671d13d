#pragma once

#include <array>
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/event.h"

namespace kelvarra {

/// An event that is also a data field: the calls bound in the scene run first, then the handlers subscribed in code.
template <class... Payload>
class EventList : public Event<Payload...> {
public:
    std::vector<Binding> bindings;

    void Raise(Payload... payload) const {
        if (!bindings.empty()) {
            const std::array<Argument, sizeof...(Payload)> arguments{
                ArgumentTraits<std::remove_cvref_t<Payload>>::Pack(payload)...};
            for (const Binding& binding : bindings) binding.Call(arguments);
        }
        Event<Payload...>::Raise(payload...);
    }
};

}  // namespace kelvarra
