// The document's application data: the name/value pairs that say how the
// application generated from the document is built (its base name, the
// directory of the generated sources, its data files, persistence, include
// files, windows and help object). The pairs become the macros of code
// generation.
//
// Stored in "~ApplicationData": the directory "SourceCode" holds the data
// record stream "objectData" and one string object per pair, named by the
// pair's name and holding its value. "objectData" is the record's stream,
// never a pair: a pair of that name is neither read nor written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol/DesignerDataObject.hpp"
#include "foundation/HuxData.hpp"
#include "foundation/HuxPersistentClass.hpp"

class HuxWindowObject;

class DesignerApplicationData : public HuxData, public DesignerDataObject {
  HUX_DECLARE_PERSISTENT_CLASS(DesignerApplicationData);

 public:
  struct Pair {
    std::string name;
    std::optional<std::string> value;  // none: the pair has no value
  };
  // One row of a table given to SetPairs; the table ends with a null name.
  struct PairText {
    const char* name;
    const char* value;
  };

  std::vector<Pair> pairs;
  HuxWindowObject* codeView = nullptr;  // not owned; none until the code view is built

  // A new document's: the seven pairs without value, then BASENAME,
  // DIRECTORY, DATAFILES and PERSIST_NAME ("UserPersist") set.
  DesignerApplicationData(const char* baseName, const char* directory, const char* dataFileName);
  // The data part and the mix-in; no pairs and no code view.
  DesignerApplicationData(const DesignerApplicationData& source);
  DesignerApplicationData& operator=(const DesignerApplicationData&) = delete;
  ~DesignerApplicationData() override;

  HuxData* Duplicate() const override;
  void Clear() override {}
  // The paths ("~ApplicationData~SourceCode"), the apply protocol and the
  // mix-in's events.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // Shows the object on the property sheet and makes it the current data.
  void EditProperties() override;

  // Replaces the value of the pair of that name (exact comparison), or
  // appends a new pair; a null value is none.
  void SetPair(const char* name, const char* value);
  // The value of the first pair of that name; null when it is missing or has
  // no value.
  const char* LookupPair(const char* name) const;
  // As SetPair for an existing name; nothing when the name is missing.
  void ReplacePair(const char* name, const char* value);
  // Every pair dropped, then SetPair for each row up to the null name.
  void SetPairs(const PairText* table);

  // The pair "WINDOW_CLASS": for each name of "WINDOWS", the class tag of
  // the window of exactly that name in the document's first window class
  // directory holding it ("HuxWindow" when none does), joined by blanks.
  void ComputeWindowClass();
  // The property events of the IDs 610 to 619; other IDs answer the
  // event's code.
  int32_t HandleProperty(HuxEventStruct& event);
  // The pair a property ID stands for; null for none.
  static const char* PairOfProperty(int16_t propertyID);

  // The name of the directory the object is stored in, its record's stream
  // and the name of its class directory.
  static constexpr const char* kStringID = "SourceCode";
  static constexpr const char* kRecordStream = "objectData";
  // The code view's events that show the generated texts.
  static constexpr int32_t kShowGeneratedCpp = -5501;
  static constexpr int32_t kShowGeneratedHpp = -5503;
  static constexpr int32_t kShowGeneratedInc = -5505;

 protected:
  // The pairs: every string object of the object's directory on reading,
  // one string object each on writing.
  void ReadRecord(HuxFile& stream, HuxDataPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxDataPersistence& persistence);

 private:
  Pair* Find(const char* name);
  // The code view's closing put at the end of the event queue.
  void PostCodeViewClosing();
  // The code view made beside the sheet, centred, in front and listed.
  void OpenCodeView();
};
