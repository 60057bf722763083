// How a design-time class routes the property events of its rows: one table
// of {first ID, last ID, handler}, searched in order, the first range that
// holds the request's property ID taking it; a row with a null handler ends
// the table. The handler gets the object and the event (its payload points
// to the PropertyRequest; for P_PREPARE_EDITOR its target is the row's
// editor). IDs in no range change nothing.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"

class HuxWindowObject;
struct HuxEventStruct;

using PropertyHandler = void (*)(HuxWindowObject& object, HuxEventStruct& event);

struct PropertyRoute {
  int16_t first;
  int16_t last;
  PropertyHandler handler;
};

// A handler written for a framework class, as a route's handler: the
// object is of that class whenever the route is the class's own.
template <class Object, void (*Handler)(Object&, HuxEventStruct&)>
void RouteTo(HuxWindowObject& object, HuxEventStruct& event) {
  Handler(static_cast<Object&>(object), event);
}

// The request a property event carries; null when it carries none or no
// value.
PropertyRequest* PropertyRequestOf(const HuxEventStruct& event);

// The handler of the first range holding the ID; null for none.
PropertyHandler FindPropertyHandler(const PropertyRoute* routes, int16_t propertyID);
