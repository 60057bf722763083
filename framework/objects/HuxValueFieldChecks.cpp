// The value field's checks: validation against the range list with its
// messages, stepping with wrap, and the events the field answers itself.
#include <memory>

#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxValueField.hpp"
#include "objects/HuxValueRows.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr uint16_t kOkCancel = HUX_BUTTON_OK | HUX_BUTTON_CANCEL;

// The canonical locale is current for the life of the scope when the row
// reads its bounds through the current locale's lists; the locale that was
// current before comes back on every way out.
class BoundLocaleScope {
 public:
  explicit BoundLocaleScope(bool switchLocale) : saved(currentLocale), switched(switchLocale) {
    if (switched && canonicalLocale != nullptr) currentLocale = canonicalLocale;
  }
  ~BoundLocaleScope() {
    if (switched) currentLocale = saved;
  }
  BoundLocaleScope(const BoundLocaleScope&) = delete;
  BoundLocaleScope& operator=(const BoundLocaleScope&) = delete;

 private:
  HuxLocaleData* saved;
  bool switched;
};

bool HasRange(const HuxStringData* range) {
  return range != nullptr && range->text != nullptr && range->text[0] != '\0';
}

// One item of a range list read into values; an empty text is no bound.
template <class Row>
struct RangeItem {
  using Value = typename Row::Value;
  std::unique_ptr<Value> low;
  std::unique_ptr<Value> high;

  static std::unique_ptr<Value> Bound(const std::string& text, const char* formats) {
    if (text.empty()) return nullptr;
    auto bound = std::make_unique<Value>();
    Row::Start(*bound);
    Row::Parse(*bound, text.c_str(), formats);
    return bound;
  }

  // The next item of the list; answers the rest, null after the last.
  const char* Read(const char* list, const HuxString& field) {
    std::string lowText;
    std::string highText;
    const char* rest = HuxString::ParseRangeItem(list, lowText, highText);
    BoundLocaleScope locale(Row::switchesLocale);
    const char* formats = Row::BoundFormats(field);
    low = Bound(lowText, formats);
    high = Bound(highText, formats);
    return rest;
  }

  bool Accepts(const Value& value) const {
    return (low == nullptr || Row::Compare(value, *low) >= 0) && (high == nullptr || Row::Compare(value, *high) <= 0);
  }
};
}  // namespace

template <class Row>
int32_t HuxValueField<Row>::Validate(uint8_t report) {
  const std::string text = stringData->text != nullptr ? stringData->text : "";
  Value value;
  Row::Start(value);
  error = Row::Parse(value, text.c_str(), InputFormats());
  // A text that does not parse is refused as it is, range or not: the
  // value a failed parse leaves is no value the user typed.
  const bool parsed = error == 0;
  if (parsed && HasRange(rangeData)) error = kNotInRange;

  std::string shown;
  int32_t items = 0;
  RangeItem<Row> item;
  const char* rest = parsed && HasRange(rangeData) ? rangeData->text : nullptr;
  while (error == kNotInRange && rest != nullptr) {
    rest = item.Read(rest, *this);
    ++items;
    if (item.Accepts(value)) {
      error = 0;
      break;
    }
    if (!report) continue;
    if (!shown.empty()) shown += ", ";
    if (item.low != nullptr) shown += Formatted(*item.low);
    shown += "..";
    if (item.high != nullptr) shown += Formatted(*item.high);
  }
  SetInvalid(0);

  if (error == 0) {
    stringData->SetText(Formatted(value).c_str());
    return 0;
  }
  if (report && errorSystem != nullptr && items > 0) {
    if (error == kNotInRange && items == 1) {
      if (item.low != nullptr && item.high == nullptr) {
        error = kBelowBound;
        shown = Formatted(*item.low);
      } else if (item.low == nullptr && item.high != nullptr) {
        error = kAboveBound;
        shown = Formatted(*item.high);
      }
    }
    const char* message = FindMessage(error);
    if (message != nullptr) {
      auto* manager = dynamic_cast<HuxWindowManager*>(rootWindowManager);
      if (errorSystem->ReportError(manager, "", kOkCancel, message, text.c_str(), shown.c_str()) == S_DLG_OK)
        error = kKeptInvalid;
      return error;
    }
  }
  stringData->SetText(Formatted(*valueData).c_str());
  return error;
}

template <class Row>
int32_t HuxValueField<Row>::ValidateAction(HuxEventStruct& event) {
  if (error != 0) return event.type;
  Value kept(*valueData);
  const int32_t parse = ReadText();
  const int32_t answer = HuxString::HandleEvent(event);
  const bool keep = answer == kKeptInvalid || (answer == kAccepted && parse == 0);
  if (keep) ShowValue();
  else valueData->SetValue(kept);
  SetError(0);
  return answer;
}

template <class Row>
int32_t HuxValueField<Row>::Step(HuxData* delta, uint8_t wrap, bool up) {
  if (delta == nullptr || !delta->IsA(Value::classID)) return kNoStepping;
  const auto& by = static_cast<const Value&>(*delta);
  Value kept(*valueData);
  ReadText();
  if (up) Row::Add(*valueData, by);
  else Row::Subtract(*valueData, by);
  if (Validate(0) == 0) return 0;

  // The bound wrapped to is taken only when it reads; else the step is
  // undone as without wrap.
  Value target(kept);
  if (wrap && HasRange(rangeData)) {
    std::string low;
    std::string high;
    HuxString::ParseRangeItem(rangeData->text, low, high);
    const std::string& bound = up ? low : high;
    Value read;
    Row::Start(read);
    if (!bound.empty() && Row::Parse(read, bound.c_str(), Row::WrapFormats(*this)) == 0) target.SetValue(read);
  }
  valueData->SetValue(target);
  SetError(0);
  return 0;
}

template <class Row>
int32_t HuxValueField<Row>::Increment(HuxData* delta, uint8_t wrap) {
  return Step(delta, wrap, true);
}

template <class Row>
int32_t HuxValueField<Row>::Decrement(HuxData* delta, uint8_t wrap) {
  return Step(delta, wrap, false);
}

template <class Row>
HuxValueField<Row>* HuxValueField<Row>::PayloadField(const HuxEventStruct& event) const {
  auto* object = static_cast<HuxWindowObject*>(event.GetPayloadPointer());
  auto* field = dynamic_cast<HuxValueField*>(object);
  return field != nullptr && field->GetClassID() == GetClassID() ? field : nullptr;
}

// Without a field named the field stops sharing: it takes a copy of its own.
template <class Row>
int32_t HuxValueField<Row>::ShareValue(const HuxEventStruct& event) {
  if (event.GetPayloadPointer() == nullptr) SetValueData(new Value(*valueData));
  else if (HuxValueField* other = PayloadField(event)) SetValueData(other->valueData);
  return event.type;
}

template <class Row>
int32_t HuxValueField<Row>::CopyValue(const HuxEventStruct& event) {
  if (HuxValueField* other = PayloadField(event)) valueData->SetValue(*other->valueData);
  return event.type;
}

template <class Row>
int32_t HuxValueField<Row>::HandleEvent(HuxEventStruct& event) {
  int32_t code = event.type;
  if (ClassifyEvent(event, 0) == HUX_KEYBOARD_DEVICE) {
    const int32_t mapped = MapClassEvent(this, event);
    if (mapped == kAction) {
      HuxEventStruct action = event;
      action.type = kAction;
      return ValidateAction(action);
    }
    code = mapped;
  }
  switch (code) {
    case kAction:
    case S_OBJECT_LEAVING:
      return ValidateAction(event);
    case kLocaleChanged:
      ShowValue();
      return kLocaleChanged;
    case kShareStringData:
      return ShareValue(event);
    case kCopyValue:
      return CopyValue(event);
    case S_PREPARE_OBJECT:
      if (!unanswered) ShowValue();
      return HuxString::HandleEvent(event);
    default:
      return HuxString::HandleEvent(event);
  }
}

HUX_INSTANTIATE_VALUE_FIELDS
