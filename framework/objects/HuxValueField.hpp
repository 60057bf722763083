// The value fields: string fields whose text stands for a value object the
// field observes, parses with its input formats, shows with its output
// format, checks against its range list and steps for a spin control. The
// six classes (HuxBignum, HuxInteger, HuxReal: HuxNumberFields.hpp;
// HuxDate, HuxTime, HuxUTime: HuxDateTimeFields.hpp) are this one template
// over a row (HuxValueRows.hpp) that says what differs: the value class, the
// message table, how a text is parsed, which formats read the range and wrap
// bounds, the comparison and the step.
//
// The text and the value agree after every action: an accepted text is
// replaced by its value in the output format, a refused one by the previous
// value, one the user kept (answer 12) is stored as parsed and marked
// invalid. A text that parses in no input format is refused without a
// message, also when the field has a range. Range bounds and the range text
// a message shows have no length limit of their own; the message itself is
// cut at the error system's 1023 characters, each value shown at 255.
//
// The text data is made by the constructor and never replaced; the value
// can be replaced and shared at any time (-421 shares, -420 copies).
//
// Files: HuxValueField.cpp (construction, the value binding, text and
// value), HuxValueFieldChecks.cpp (validation, stepping, the events),
// HuxValueFieldRecord.cpp (the stored record).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/HuxClassMessages.hpp"
#include "objects/HuxString.hpp"

class HuxData;

template <class Row>
class HuxValueField : public HuxString {
 public:
  using Value = typename Row::Value;

  // The message numbers validation shows.
  static constexpr int32_t kNotInRange = 5;
  static constexpr int32_t kBelowBound = 6;
  static constexpr int32_t kAboveBound = 7;
  // The events the field answers itself.
  static constexpr int32_t kLocaleChanged = -3511;
  // The observer flags on the value: before-read and changed notices.
  static constexpr int32_t kValueObserverFlags = 3;

  // The class's message table, loaded by every constructor.
  static HuxClassMessageTable messages;
  static void LoadMessages();
  static void ReleaseMessages(uint8_t flag);
  // The loaded table's message of the number; null when it has none.
  static const char* FindMessage(int32_t number);

  // Never null once the field is built; observed with ValueChanged.
  Value* valueData = nullptr;

  // A new empty text data, one cell high, bordered; the value is bound (a
  // new default value for null).
  HuxValueField(int32_t left, int32_t top, int32_t width, Value* value);
  // The string-field copy; a destroyable value is copied, another shared.
  HuxValueField(const HuxValueField& source);
  HuxValueField& operator=(const HuxValueField&) = delete;
  // Lets go of the value: deleted when destroyable and unobserved.
  ~HuxValueField() override;

  // ---- the string field's operations
  // Validation on the action and when the focus leaves, -3511, -421, -420,
  // -9; everything else is the string field's.
  int32_t HandleEvent(HuxEventStruct& event) override;
  // Parses the text into the value with the input formats; 0, or 5 when it
  // does not parse (the value then stays).
  int32_t SetText(const char* text) override;
  // The case, password and variable-name settings do not apply: cleared,
  // answer 0. The text data cannot be replaced: answer 1.
  HUX_PIN_SETTINGS(HuxString, {HuxSetting::lowerCase, 0}, {HuxSetting::password, 0}, {HuxSetting::upperCase, 0},
                   {HuxSetting::variableName, 0})
  int32_t SetStringData(HuxStringData* data) override;
  // Step by a delta of the value class (9 for another); when the stepped
  // value is refused, with wrap and a range the first item's bound
  // (Increment the low one, Decrement the high one), else the previous value.
  int32_t Decrement(HuxData* delta, uint8_t wrap) override;
  int32_t Increment(HuxData* delta, uint8_t wrap) override;
  // 0 accepted (shown normalised), 12 kept by the user after the message, 5,
  // 6 or 7 refused (the stored value shown again).
  int32_t Validate(uint8_t report) override;

  // ---- the value
  // Binds the value (a new default one for null), dropping the old one
  // when it is destroyable and unobserved; shows it; answers 0.
  virtual int32_t SetValueData(Value* value);
  // The current text (read from the control first) parsed into the value,
  // unheard by the field; the parse result, also kept in error.
  int32_t ReadText();
  // The value in the output format as the text.
  int32_t ShowValue();
  // The value's update function: 2 ShowValue, 1 ReadText, other kinds 1.
  static int32_t ValueChanged(void* field, int32_t kind);

  // The input formats and the output format, null when there are none.
  const char* InputFormats() const;
  const char* OutputFormats() const;

 protected:
  // What the classes' persistence frames read and write.
  HuxValueField(const char* name, HuxObjectPersistence* persistence);
  void ReadValueRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  void WriteValueRecord(HuxFile& stream, HuxObjectPersistence& persistence);
  // A field whose record was not read gets a default value.
  void FinishValueReading();

  // The value formatted with the output format (at most 255 characters).
  std::string Formatted(Value& value);
  // Validation on the action or the focus leaving.
  int32_t ValidateAction(HuxEventStruct& event);
  int32_t Step(HuxData* delta, uint8_t wrap, bool up);
  // -421 and -420.
  int32_t ShareValue(const HuxEventStruct& event);
  int32_t CopyValue(const HuxEventStruct& event);
  HuxValueField* PayloadField(const HuxEventStruct& event) const;
};

// Each value-field class states its identity and its constructors; these
// give it the rest: its persistence frame, whose three steps hand the
// record to the template, and Duplicate.
#define HUX_DECLARE_VALUE_FIELD(Class)                                                 \
  HUX_DECLARE_PERSISTENT_OBJECT_CLASS(Class);                                          \
                                                                                       \
 protected:                                                                            \
  void ReadRecord(HuxFile& stream, HuxObjectPersistence& persistence) {                \
    ReadValueRecord(stream, persistence);                                              \
  }                                                                                    \
  void WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {               \
    WriteValueRecord(stream, persistence);                                             \
  }                                                                                    \
  void FinishReading(HuxObjectPersistence*) { FinishValueReading(); }                  \
                                                                                       \
 public:                                                                               \
  HuxWindowObject* Duplicate() const override

// A value field lives inside its parent's directory (level type 2).
#define HUX_DEFINE_VALUE_FIELD(Class, id, name)                                         \
  HUX_DEFINE_PERSISTENT_OBJECT_CLASS(Class, Class::Field, id, name, 2)                  \
  HuxWindowObject* Class::Duplicate() const { return new Class(*this); }
