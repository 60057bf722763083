// Helpers for the value-field tests: the six classes made alike from a
// kind, an error system whose answer the test scripts (it records every
// message and the locale current while it was shown), and a fixture with
// the internationalisation service started afresh.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/i18n_test_support.hpp"
#include "foundation/HuxErrorSystem.hpp"
#include "foundation/HuxFormatData.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxLocaleData.hpp"
#include "foundation/HuxStringData.hpp"
#include "objects/HuxDateTimeFields.hpp"
#include "objects/HuxNumberFields.hpp"
#include "objects_test_support.hpp"

namespace valuetest {

enum class Kind { kBignum, kInteger, kReal, kDate, kTime, kUTime };

inline const char* KindName(Kind kind) {
  static const char* const names[] = {"HuxBignum", "HuxInteger", "HuxReal", "HuxDate", "HuxTime", "HuxUTime"};
  return names[static_cast<int>(kind)];
}

// A field of the kind holding the usual start value: 3 for the numbers,
// 20 December 2001 at 10:00 for the moments.
inline std::unique_ptr<HuxString> MakeField(Kind kind) {
  switch (kind) {
    case Kind::kBignum:
      return std::make_unique<HuxBignum>(1, 1, 10, int32_t{3});
    case Kind::kInteger:
      return std::make_unique<HuxInteger>(1, 1, 10, int32_t{3});
    case Kind::kReal:
      return std::make_unique<HuxReal>(1, 1, 10, 3.0);
    case Kind::kDate:
      return std::make_unique<HuxDate>(1, 1, 10, 2001, 12, 20);
    case Kind::kTime:
      return std::make_unique<HuxTime>(1, 1, 10, 10, 0, 0, 0);
    case Kind::kUTime:
      return std::make_unique<HuxUTime>(1, 1, 10, 2001, 12, 20, 10, 0, 0, 0);
  }
  return nullptr;
}

// The field's value object, whatever its class.
inline HuxFormatData* ValueOf(HuxString& field) {
  if (auto* f = dynamic_cast<HuxBignum*>(&field)) return f->valueData;
  if (auto* f = dynamic_cast<HuxInteger*>(&field)) return f->valueData;
  if (auto* f = dynamic_cast<HuxReal*>(&field)) return f->valueData;
  if (auto* f = dynamic_cast<HuxDate*>(&field)) return f->valueData;
  if (auto* f = dynamic_cast<HuxTime*>(&field)) return f->valueData;
  if (auto* f = dynamic_cast<HuxUTime*>(&field)) return f->valueData;
  return nullptr;
}

// The value as its field shows it in the output format.
inline std::string ShownValue(HuxString& field) {
  char text[256] = "";
  HuxFormatData* value = ValueOf(field);
  if (value != nullptr) value->GetFormattedText(text, sizeof text, field.OutputFormat()[0] ? field.OutputFormat() : nullptr);
  return text;
}

inline std::string TextOf(const HuxString& field) {
  return field.stringData != nullptr && field.stringData->text != nullptr ? field.stringData->text : "";
}

// Types the text into the field and presses Return (the action).
inline int32_t TypeAndReturn(HuxString& field, const char* text) {
  field.stringData->SetText(text);
  HuxEventStruct action(HuxString::kAction, 0);
  return field.HandleEvent(action);
}

struct Report {
  std::string title;
  uint16_t buttons;
  std::string text;
  HuxLocaleData* locale;  // current while it was shown
};

// Answers every message with the scripted answer.
class ScriptedErrorSystem : public HuxErrorSystem {
 public:
  std::vector<Report> reports;
  int32_t answer = S_DLG_OK;

  int32_t ReportMessage(HuxWindowManager*, const char* title, uint16_t buttons, const char* text) override {
    reports.push_back({title != nullptr ? title : "<null>", buttons, text, currentLocale});
    return answer;
  }
  std::string LastText() const { return reports.empty() ? "" : reports.back().text; }
};

// The service started afresh (the built-in "US" locale current, the
// canonical one beside it) and emptied afterwards, with a scripted error
// system.
class ValueFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    i18ntest::ResetI18n();
    InitializeI18n(nullptr);
    errors = std::make_unique<ScriptedErrorSystem>();
  }
  void TearDown() override {
    errors.reset();
    i18ntest::ResetI18n();
  }
  objecttest::GlobalsScope globals;
  std::unique_ptr<ScriptedErrorSystem> errors;
};

}  // namespace valuetest
