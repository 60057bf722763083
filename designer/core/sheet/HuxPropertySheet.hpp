// The property sheet: the one window that shows the pages of the object
// being edited, a designed window object or one of the designer's data
// objects. For now it keeps the edited object and shows it in its title;
// its pages, the Apply and Undo buttons and the apply protocol come with the
// sheet's pages.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxWindow.hpp"

class HuxData;
class HuxPropertyList;
class HuxPropertyTable;

class HuxPropertySheet : public HuxWindow {
 public:
  static constexpr size_t kTitleSize = 512;

  HuxWindowObject* editedObject = nullptr;  // not owned
  HuxData* editedData = nullptr;            // not owned; at most one of the two is set
  HuxWindowObject* helpField = nullptr;

  // Placed below the object browser, on the screen's left; empty.
  HuxPropertySheet();

  // Empty: nothing edited, the title "Property Sheet".
  void Reset();
  // The list is emptied: its rows become the pages.
  void BuildPages(HuxPropertyList* list);
  // The object becomes the edited one ("stringID - <class name>" the title,
  // "Properties" for null).
  virtual void SetWindowObject(HuxWindowObject* object);
  virtual void SetDataObject(HuxData* data);
  // The page of that number, or null.
  HuxPropertyTable* FindPage(int16_t page);
  // The value slot of the first row of that property ID, or null.
  PropertyValue* FindValue(int16_t propertyID);
  int32_t SetValue(const PropertyRequest& request);
  // The event to the edited object or data object; -1 when nothing is
  // edited.
  int32_t SendToObject(HuxEventStruct& event);

 private:
  void ShowTitle(const char* stringID, const char* className);
};
