// One help context of the document: a context name (the help context window
// objects name), a title and a text, kept as a help topic of the document's
// storage under "~HuxHelpSystem", where the help system reads it: the
// context's directory (recorded as "HuxHelpData", 3116; once titled, its
// recorded name is the title) holds the stream "objectData", the title and
// then the text.
//
// Only the context name is held in memory: the title and the text are read
// from the storage each time they are asked for and written at once when
// they change. A rename the storage refuses (a name another context has, or
// no storage name) keeps the old name and changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/protocol/DesignerDataObject.hpp"
#include "foundation/HuxData.hpp"

class HuxFileSystem;

class DesignerHelpData : public HuxData, public DesignerDataObject {
 public:
  HUX_DECLARE_CLASS();

  static constexpr const char* kTopicsDirectory = "HuxHelpSystem";
  static constexpr const char* kRecordStream = "objectData";
  static constexpr int16_t kDirectoryClassID = 3116;

  // A new context named "HelpContext" and the main window's time stamp; the
  // document gets "~HuxHelpSystem" when it has none yet.
  DesignerHelpData();
  // The context of that name in the document (its stringID is the name too).
  DesignerHelpData(const char* name, HuxDataPersistence* persistence);
  // Both bases; the copy has no context name.
  DesignerHelpData(const DesignerHelpData& source);
  DesignerHelpData& operator=(const DesignerHelpData&) = delete;
  ~DesignerHelpData() override;

  // Null for a null name.
  static HuxData* Read(const char* name, HuxDataPersistence* persistence);
  HuxDataReadFunction GetReadFunction() const override { return Read; }
  HuxData* Duplicate() const override;
  void Clear() override {}

  const char* GetContextName() const { return contextName.empty() ? nullptr : contextName.c_str(); }
  // Read from the document; none when the record cannot be read.
  std::optional<std::string> GetTitle() const;
  std::optional<std::string> GetText() const;

  // Renames the context's directory and its browser item. Nothing for null
  // or the current name; a name the storage refuses beeps and changes
  // nothing. True when the context has the name afterwards.
  bool SetContextName(const char* name);
  // The title becomes the directory's recorded name and the record's first
  // text; null is the empty title and leaves the recorded name.
  void SetTitle(const char* title);
  // The record written again whole with the new text (null: empty).
  void SetText(const char* text);
  // Makes the context's directory and its empty record when it is missing;
  // an existing record is written again as it is.
  void WriteRecord();

  void EditProperties() override;
  int32_t HandleEvent(HuxEventStruct& event) override;
  // The rows 620 to 629 of the event's request.
  void HandleProperty(HuxEventStruct& event);

 private:
  std::string contextName;

  // The document's storage in "~HuxHelpSystem"; null without either.
  static HuxFileSystem* EnterTopics();
  // The record's two texts; false when it cannot be read.
  bool ReadRecord(std::string& title, std::string& text) const;
  // Writes the record whole, emptied first; false when it cannot be written.
  bool WriteTexts(const std::string& title, const std::string& text) const;
  // The help-text dialog over the text; the edited text on OK.
  std::optional<std::string> EditText(const char* text) const;
};
