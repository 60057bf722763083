// What a property table is written with: the pages (a number and its tab
// title, typed once), the value kinds, the editor types and one row maker,
// so that a table reads as one line per row:
//
//   constexpr PropertyDescriptor fooTable[] = {
//       PropertyRow(559, kGeneralPage, "StringID", kTextKind, kTextEditor, nullptr, "STRING_ID"),
//       kEndOfTable,
//   };
#pragma once

#include <cstdint>

#include "core/sheet/PropertyTypes.hpp"

struct PropertyPage {
  int16_t number;
  const char* title;
};

// Pages stand from left to right by descending number.
inline constexpr PropertyPage kRegionPage{80, "Region"};
inline constexpr PropertyPage kAdvancedPage{90, "Advanced"};
inline constexpr PropertyPage kPresentationPage{95, "Presentation"};
inline constexpr PropertyPage kGeneralPage{96, "General"};
inline constexpr PropertyPage kStringPage{110, "String"};
inline constexpr PropertyPage kButtonPage{120, "Button"};
inline constexpr PropertyPage kWindowPage{130, "Window"};
inline constexpr PropertyPage kApplicationPage{710, "Application"};
inline constexpr PropertyPage kHelpPage{720, "Help"};
inline constexpr PropertyPage kImagePage{730, "Image"};

// Value kinds: 100 the row's value is its text; the others its number.
constexpr int16_t kTextKind = 100;
constexpr int16_t kChoiceKind = 103;
constexpr int16_t kWordKind = 105;
constexpr int16_t kNumberKind = 107;

// Editor types: a framework class identifier or a designer code.
constexpr int16_t kDateEditor = 3;
constexpr int16_t kFormattedEditor = 4;
constexpr int16_t kIntegerEditor = 6;
constexpr int16_t kDateTimeEditor = 9;
constexpr int16_t kRealEditor = 12;
constexpr int16_t kTextEditor = 13;
constexpr int16_t kTimeEditor = 16;
constexpr int16_t kBignumEditor = 24;
constexpr int16_t kChoiceEditor = 1008;
constexpr int16_t kSpinEditor = 1017;
constexpr int16_t kShownOnlyEditor = 4000;  // shown, never edited or applied
constexpr int16_t kButtonEditor = 4001;     // a button that sends P_BUTTON
constexpr int16_t kEndEditor = -1;

constexpr PropertyDescriptor PropertyRow(int16_t propertyID, const PropertyPage& page, const char* label,
                                         int16_t kind, int16_t editorType, const PropertyChoice* choices,
                                         const char* attributeKey) {
  return PropertyDescriptor{propertyID, page.number, label, page.title, kind, editorType, choices, attributeKey, 0};
}

inline constexpr PropertyDescriptor kEndOfTable{0, 0, nullptr, nullptr, 0, kEndEditor, nullptr, nullptr, 0};
