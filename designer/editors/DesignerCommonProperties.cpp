#include "editors/DesignerCommonProperties.hpp"

#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyRows.hpp"

// The rows every designed window object's list starts with, in the order the
// sheet shows them within each page.
const PropertyDescriptor commonTable[] = {
    PropertyRow(560, kAdvancedPage, "Derived class name", kTextKind, kTextEditor, trueFalseChoices, "DERIVED_NAME"),
    PropertyRow(506, kAdvancedPage, "Accept drop", kChoiceKind, kChoiceEditor, trueFalseChoices, "ACCEPT_DROP"),
    PropertyRow(507, kAdvancedPage, "Copy draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "COPY_DRAGGABLE"),
    PropertyRow(508, kAdvancedPage, "Link draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "LINK_DRAGGABLE"),
    PropertyRow(509, kAdvancedPage, "Move draggable", kChoiceKind, kChoiceEditor, trueFalseChoices, "MOVE_DRAGGABLE"),
    PropertyRow(511, kAdvancedPage, "OSDraw", kChoiceKind, kChoiceEditor, trueFalseChoices, "OS_DRAW"),
    PropertyRow(512, kAdvancedPage, "Parent draw border", kChoiceKind, kChoiceEditor, trueFalseChoices,
                "PARENT_DRAW_BORDER"),
    PropertyRow(514, kAdvancedPage, "Parent draw focus", kChoiceKind, kChoiceEditor, trueFalseChoices,
                "PARENT_DRAW_FOCUS"),
    PropertyRow(513, kAdvancedPage, "Parent palette", kChoiceKind, kChoiceEditor, trueFalseChoices, "PARENT_PALETTE"),
    PropertyRow(529, kAdvancedPage, "Support object", kChoiceKind, kChoiceEditor, trueFalseChoices, "SUPPORT_OBJECT"),
    PropertyRow(559, kGeneralPage, "StringID", kTextKind, kTextEditor, trueFalseChoices, "STRING_ID"),
    PropertyRow(524, kGeneralPage, "Text", kTextKind, kTextEditor, nullptr, "TEXT"),
    PropertyRow(519, kGeneralPage, "Help context", kTextKind, kChoiceEditor, noChoices, "HELP_CONTEXT_ID"),
    PropertyRow(517, kGeneralPage, "Help object tip", kTextKind, kTextEditor, nullptr, "HELP_BAR_TIP"),
    PropertyRow(518, kGeneralPage, "Quick tip", kTextKind, kTextEditor, nullptr, "QUICK_TIP"),
    PropertyRow(558, kGeneralPage, "User function name", kChoiceKind, kTextEditor, trueFalseChoices, "USER_FUNCTION"),
    PropertyRow(562, kGeneralPage, "User object", kChoiceKind, kTextEditor, trueFalseChoices, "USER_OBJECT"),
    PropertyRow(561, kGeneralPage, "User text", kTextKind, kTextEditor, nullptr, "USER_TEXT"),
    PropertyRow(504, kGeneralPage, "User flags", kWordKind, kSpinEditor, nullptr, "USER_FLAGS"),
    PropertyRow(505, kGeneralPage, "User status", kWordKind, kSpinEditor, nullptr, "USER_STATUS"),
    PropertyRow(520, kRegionPage, "Region type", kChoiceKind, kChoiceEditor, regionTypeChoices, "REGION_TYPE"),
    PropertyRow(530, kRegionPage, "Coordinate type", kChoiceKind, kChoiceEditor, coordinateTypeChoices,
                "COORDINATE_TYPE"),
    PropertyRow(525, kRegionPage, "Left", kNumberKind, kSpinEditor, nullptr, "SIZE_LEFT"),
    PropertyRow(526, kRegionPage, "Top", kNumberKind, kSpinEditor, nullptr, "SIZE_TOP"),
    PropertyRow(527, kRegionPage, "Width", kNumberKind, kSpinEditor, nullptr, "SIZE_WIDTH"),
    PropertyRow(528, kRegionPage, "Height", kNumberKind, kSpinEditor, nullptr, "SIZE_HEIGHT"),
    PropertyRow(523, kPresentationPage, "Text color", kChoiceKind, kChoiceEditor, colorChoices, "TEXT_COLOR"),
    PropertyRow(521, kPresentationPage, "Background color", kChoiceKind, kChoiceEditor, colorChoices,
                "BACKGROUND_COLOR"),
    PropertyRow(522, kPresentationPage, "Font", kChoiceKind, kChoiceEditor, fontChoices, "FONT"),
    PropertyRow(500, kPresentationPage, "Bordered", kChoiceKind, kChoiceEditor, trueFalseChoices, "BORDERED"),
    PropertyRow(502, kPresentationPage, "Disabled", kChoiceKind, kChoiceEditor, trueFalseChoices, "DISABLED"),
    PropertyRow(501, kPresentationPage, "Noncurrent", kChoiceKind, kChoiceEditor, trueFalseChoices, "NONCURRENT"),
    PropertyRow(515, kPresentationPage, "Selected", kChoiceKind, kChoiceEditor, trueFalseChoices, "SELECTED"),
    PropertyRow(503, kPresentationPage, "Visible", kChoiceKind, kChoiceEditor, trueFalseChoices, "VISIBLE"),
    kEndOfTable,
};

void HandleCommonProperty(HuxWindowObject&, HuxEventStruct&) {}

std::string EscapeNewlines(const char* text) { return text != nullptr ? text : ""; }

std::string UnescapeNewlines(const char* text) { return text != nullptr ? text : ""; }
