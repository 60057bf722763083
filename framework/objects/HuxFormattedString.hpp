// The entry field with an edit mask: a telephone number, a date with fixed
// separators, a code of letters and digits. Three texts of one character a
// position describe it: the format mask (the field's input format), the
// delete text (what each position shows while nothing is entered there, the
// literals at the literal positions) and the shown text (the field's
// stringData: the delete text with the entered characters in place). The
// compressed text holds the entered characters alone and is the field's
// value; the field keeps it and the shown text in step both ways (Expand,
// Compress). The mask characters are those of HuxMaskRules.hpp.
//
// The mask, the delete text, the compressed and the shown text are replaced
// only while the field has no native window (SetText, on the compressed
// text, at any time). The field takes no output format, range, case,
// password or variable-name setting.
//
// Natively the system control does the editing under the mask
// (HuxMaskEditor): typing overwrites, the caret never rests on a literal,
// erasing puts the delete text's characters back, and cut, clear and paste
// follow the same rules.
//
// Files: HuxFormattedString.cpp (construction, bindings, settings),
// HuxFormattedStringMask.cpp (the mask, Expand and Compress, editing through
// the control), HuxFormattedStringRecord.cpp (the stored record).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objects/HuxMaskEditModel.hpp"
#include "objects/HuxString.hpp"

class HuxMaskEditor;

class HuxFormattedString : public HuxString {
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(HuxFormattedString);

 public:
  HuxStringData* compressedData = nullptr;  // observed; never null once built
  HuxStringData* deleteData = nullptr;      // not observed; never null once built

  // Null data objects are new empty ones; the shown text is built from the
  // three.
  HuxFormattedString(int32_t left, int32_t top, int32_t width, HuxStringData* compressed, HuxStringData* format,
                     HuxStringData* deleteText);
  // The texts go into new data objects without a maximum.
  HuxFormattedString(int32_t left, int32_t top, int32_t width, const char* compressed, const char* format,
                     const char* deleteText);
  // The mask, delete and compressed texts are copied when destroyable,
  // else shared.
  HuxFormattedString(const HuxFormattedString& source);
  HuxFormattedString& operator=(const HuxFormattedString&) = delete;
  ~HuxFormattedString() override;

  // ---- the window object's and the string field's operations
  // On becoming current the caret settles on an input position first; the
  // rest is the string field's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  HuxWindowObject* Duplicate() const override;
  // ReadNativeText, then the compressed text.
  const char* GetText() override;
  // Into the compressed text, at any time; its notice shows it expanded.
  int32_t SetText(const char* text) override;
  // Expand, then the string field's display.
  int32_t UpdateListItem() override;
  // The string field's read, then Compress.
  int32_t ReadNativeText() override;
  // The mask decides the case; no password or variable name.
  HUX_PIN_SETTINGS(HuxString, {HuxSetting::lowerCase, 0}, {HuxSetting::password, 0}, {HuxSetting::upperCase, 0},
                   {HuxSetting::variableName, 0})
  // These answer 1 and change nothing.
  int32_t SetOutputFormatData(HuxStringData* data) override;
  int32_t SetRangeData(HuxStringData* data) override;
  int32_t SetOutputFormat(const char*) { return 1; }
  int32_t SetRange(const char*) { return 1; }
  // Setting it shows the delete text and empties the compressed text.
  uint8_t SetUnanswered(uint8_t flag) override;

  // ---- the formatted field's own (1 while there is a native window)
  virtual int32_t SetCompressedData(HuxStringData* data);
  virtual int32_t SetCompressedText(const char* text);
  // The shown text is not rebuilt.
  virtual int32_t SetDeleteData(HuxStringData* data);
  virtual int32_t SetDeleteText(const char* text);
  // The shown text as the field's stringData, compressed at once and
  // observed with ExpandedChanged.
  virtual int32_t SetExpandedData(HuxStringData* data);
  virtual int32_t SetExpandedText(const char* text);
  virtual int32_t SetFormatData(HuxStringData* data);
  virtual int32_t SetFormatText(const char* text);

  // The texts, empty for none.
  const char* Mask() const;
  const char* DeleteText() const;
  const char* CompressedText() const;

  // The character the mask stores at the position, 0 when it refuses it.
  char CheckMaskCharacter(char character, int32_t position) const;
  // The shown text from the compressed text, and back; each sets its text
  // once, without a notice to the field itself.
  void Expand();
  void Compress();
  // The update function SetExpandedData binds: 2 Compress and show, 1
  // ReadNativeText.
  static int32_t ExpandedChanged(void* field, int32_t kind);

  // ---- editing through the native control (nothing without one)
  static void MoveCaret(HuxFormattedString* field, int32_t code);
  static void EraseRange(HuxFormattedString* field, int32_t code);
  static void TypeCharacter(HuxFormattedString* field, char character);
  static void TypeText(HuxFormattedString* field, const char* text);

 protected:
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void FinishReading(HuxObjectPersistence* persistence);

 private:
  // The shown text set without a notice to the field, then compressed.
  int32_t SetShownText(const char* text);
  // The text into the data object in place, cut to what it may hold,
  // without a notice to this field.
  void StoreQuietly(HuxStringData* data, const std::string& text);
  // The editor over the field's control; nothing happens without one.
  void WithEditor(const std::function<void(HuxMaskEditor&)>& edit);
  // Stops observing the data object and lets go of it when it is replaced.
  void LetGo(HuxStringData* data, HuxStringData* replacement);
  // The old object let go of, the new one (or a new empty one) stored.
  void Install(HuxStringData*& slot, HuxStringData* data);
  // The text of one of the field's texts, 1 while there is a native window.
  int32_t SetTextBeforeShown(HuxStringData* data, const char* text);

  // Native half: framework/platform/HuxFormattedString.cpp; the headless
  // stand-in's framework/platform/headless/HuxFormattedString.cpp.
 public:
  // The mask editing of keys, characters, mouse release, cut, clear and
  // paste; the rest is the string field's.
  int32_t HandleOSEvent(HuxEventStruct& event) override;

 protected:
  // The field's control as an edit model; null without one.
  std::unique_ptr<HuxMaskEditModel> MakeEditModel();
};
