/*
 * Unpacks the request an event carries and finds the handler for its property ID; both answer null
 * when there is nothing to act on.
 */
#include "core/sheet/PropertyRoute.hpp"

#include "foundation/HuxEvent.hpp"

PropertyRequest* PropertyRequestOf(const HuxEventStruct& event) {
  auto* request = static_cast<PropertyRequest*>(event.GetPayloadPointer());
  return request != nullptr && request->value != nullptr ? request : nullptr;
}

PropertyHandler FindPropertyHandler(const PropertyRoute* routes, int16_t propertyID) {
  // Both ends of a range belong to it.
  for (; routes != nullptr && routes->handler != nullptr; ++routes)
    if (propertyID >= routes->first && propertyID <= routes->last) return routes->handler;
  return nullptr;
}
