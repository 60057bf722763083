// The property sheet: the one window that shows and edits the settings of
// the object being edited, a designed window object or one of the
// designer's data objects. It knows no property: its pages are built from
// the descriptor rows the object's class supplies (BuildPages), one page
// per page number, highest number first, and it talks to the object only
// through the property events, each carrying a PropertyRequest
// (SendToObject). Apply sends every row; Undo brings back the copy the
// object stored of itself before the last apply.
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"
#include "objects/HuxWindow.hpp"

class HuxData;
class HuxPropertyList;
class HuxPropertyNotebook;
class HuxPropertyTable;

class HuxPropertySheet : public HuxWindow {
 public:
  static constexpr size_t kTitleSize = 512;

  HuxWindowObject* editedObject = nullptr;  // not owned, except that Undo replaces it
  HuxData* editedData = nullptr;            // the same; at most one of the two is set
  HuxWindowObject* helpField = nullptr;     // shows the current row's help line; none by default

  // Placed on the screen's left below the object browser; empty.
  HuxPropertySheet();

  // Empty: nothing edited, the page "No object", Apply and Undo disabled,
  // the title "Property Sheet".
  void Reset();
  // The notebook rebuilt from the list, which is emptied (its rows move into
  // the pages); the page shown before stays shown when it is still there.
  void BuildPages(HuxPropertyList* list);
  // The object becomes the edited one and every row is fetched; the title
  // reads "stringID - <class name>" ("Properties" for null).
  virtual void SetWindowObject(HuxWindowObject* object);
  virtual void SetDataObject(HuxData* data);
  // The current notebook; null before the first Reset.
  HuxPropertyNotebook* Notebook();
  // The page of that number, or null.
  HuxPropertyTable* FindPage(int16_t page);
  // The value slot of the first row of that property ID, searching the
  // pages in order, or null.
  PropertyValue* FindValue(int16_t propertyID);
  // The request's value into the row of its ID on every page; answers 0.
  int32_t SetValue(const PropertyRequest& request);
  // The event to the edited object or data object; -1 when nothing is
  // edited.
  int32_t SendToObject(HuxEventStruct& event);
  void ShowHelpText(const char* text);

  // P_APPLY and P_UNDO; the rest is the window's.
  int32_t HandleEvent(HuxEventStruct& event) override;

 private:
  void ShowTitle(const char* stringID, const char* className);
  void FetchAllPages();
};
