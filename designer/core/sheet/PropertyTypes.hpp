// The records through which the property sheet and the edited objects talk:
// a descriptor row of a property table, a choice of a choice row, the value
// slot of one row, and the request every property event carries (its
// payload points to one).
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct PropertyChoice {
  const char* text;  // null ends a list
  int32_t value;
};

// One row of a descriptor table; a table ends with the row whose editor
// type is -1.
struct PropertyDescriptor {
  int16_t propertyID;
  int16_t page;
  const char* label;
  const char* pageTitle;
  int16_t kind;        // 100: the value is the text; 103, 105, 107: the number
  int16_t editorType;  // an editor's class identifier, 4000 read-only, 4001 button, -1 end
  const PropertyChoice* choices;
  const char* attributeKey;
  int32_t reserved;
};

// The value of one row: the text is a heap string the slot owns.
struct PropertyValue {
  char* text;
  int32_t number;
};

struct PropertyRequest {
  int16_t propertyID;
  PropertyValue* value;
};
#pragma pack(pop)

static_assert(sizeof(PropertyDescriptor) == 28, "a descriptor row keeps its stored size");
static_assert(sizeof(PropertyRequest) == 6, "a request keeps its stored size");

// Frees the value's text and gives it a heap copy of the text (null stays
// null); answers the new text.
char* SetPropertyText(PropertyValue& value, const char* text);
