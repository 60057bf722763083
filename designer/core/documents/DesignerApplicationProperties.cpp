// The application data's page on the property sheet and the classes of the
// windows the generated application opens.
#include <string>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/codegen/HuxWindowClasses.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/sheet/PropertyRoute.hpp"
#include "core/sheet/PropertyValues.hpp"
#include "foundation/HuxEvent.hpp"
#include "editors/DesignerCommonSteps.hpp"

namespace {
struct PropertyPair {
  int16_t propertyID;
  const char* name;
  bool variableName;  // its editor takes a variable name only
};

// The directory is a path, never a variable name: it keeps what is typed.
const PropertyPair kPropertyPairs[] = {
    {610, "BASENAME", true},      {611, "DIRECTORY", false}, {612, "DATAFILES", false},
    {613, "PERSIST_NAME", true},  {614, "INCLUDES", false},  {615, "WINDOWS", false},
    {617, "HELPOBJECT", true},
};

const PropertyPair* FindPropertyPair(int16_t propertyID) {
  for (const PropertyPair& row : kPropertyPairs)
    if (row.propertyID == propertyID) return &row;
  return nullptr;
}

}  // namespace

const char* DesignerApplicationData::PairOfProperty(int16_t propertyID) {
  const PropertyPair* row = FindPropertyPair(propertyID);
  return row != nullptr ? row->name : nullptr;
}

void DesignerApplicationData::ComputeWindowClass() {
  const char* windows = LookupPair("WINDOWS");
  if (windows == nullptr) return;
  const std::string classes =
      HuxWindowClasses::Compute(designerControl != nullptr ? designerControl->documentStorage : nullptr, windows);
  SetPair("WINDOW_CLASS", classes.empty() ? nullptr : classes.c_str());
}

int32_t DesignerApplicationData::HandleProperty(HuxEventStruct& event) {
  PropertyRequest* request = PropertyRequestOf(event);
  const PropertyPair* row = request != nullptr ? FindPropertyPair(request->propertyID) : nullptr;
  if (row == nullptr) return event.type;
  switch (event.type) {
    case P_GET: {
      // An empty value reads as none, as a value typed empty is set.
      SetTextValue(*request->value, LookupPair(row->name));
      return 0;
    }
    case P_SET:
      ReplacePair(row->name, TextToSet(*request->value));
      return 0;
    case P_PREPARE_EDITOR: {
      if (!row->variableName) return event.type;
      DesignerCommonSteps::MakeVariableNameEditor(reinterpret_cast<HuxWindowObject*>(event.targetWindow));
      return 0;
    }
    default:
      return event.type;
  }
}
