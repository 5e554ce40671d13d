/*
 * Registers the sortable types and describes the layer and the order as data fields; the serial,
 * handed out on construction, is not one.
 */
#include "engine/graphics/sorting_group.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Sortable, Component);
KV_REGISTER(SortingGroup, Sortable);

void Sortable::Describe(Schema<Sortable>& type) {
    type.Field("sortingLayer", &Sortable::sortingLayer);
    type.Field("order", &Sortable::order);
}

}  // namespace kelvarra
