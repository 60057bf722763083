// The steps of the common rows that take more than a getter and a setter:
// the colours and the font (with the selection's highlight taken away
// around them), the region as the sheet shows it, the conversion of the
// region rows to another coordinate type, the string identifier and the
// derived class name, and the editors the rows prepare (the help-context
// choices, the variable-name text field). Each takes the object, the
// event's code and the request's value; DesignerCommonProperties.cpp
// routes the rows to them.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"

class HuxWindowObject;
struct HuxEventStruct;

namespace DesignerCommonSteps {

// 521 and 523: the object's resolved colour, read and changed with its own
// palette in place (never the selection's).
void BackgroundColor(HuxWindowObject& object, int32_t code, PropertyValue& value);
void TextColor(HuxWindowObject& object, int32_t code, PropertyValue& value);
// 522: the font of the resolved text palette.
void Font(HuxWindowObject& object, int32_t code, PropertyValue& value);
// 525 to 528: one side of the region in the coordinate type the sheet's
// Coordinate type row shows.
void Region(HuxWindowObject& object, int16_t propertyID, int32_t code, PropertyValue& value);
// 530 changed on the sheet: the four region rows rewritten in the new type
// (the value holds the previous one); the object is not touched.
void ConvertRegionRows(HuxWindowObject& object, const PropertyValue& previous);
// 559: a new name must be a storage name no sibling holds; else a beep and
// the old name stays.
void StringID(HuxWindowObject& object, int32_t code, PropertyValue& value);
// 560: through the object's own D_SET_DERIVED_NAME and D_GET_DERIVED_NAME;
// a refused name beeps.
void DerivedName(HuxWindowObject& object, int32_t code, PropertyValue& value);
// 519's choice list: "<none>" and the document's help contexts, sorted.
void FillHelpContexts(HuxWindowObject* editor);
// 559's and 560's text field limits typing to a variable name.
void MakeVariableNameEditor(HuxWindowObject* editor);

}  // namespace DesignerCommonSteps
