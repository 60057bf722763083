/*
 * Three constant descriptor tables, which a HuxPropertyList copies row by row when a data object
 * is edited. A list stops at the first row whose editor type is -1, so kEndOfTable has to stay
 * last. Rows keep their place in the table whatever their property IDs, and an ID should occur
 * once, because HuxPropertyList::Merge finds rows by it.
 */
#include "core/sheet/DesignerPropertyTables.hpp"

#include "core/sheet/PropertyChoices.hpp"
#include "core/sheet/PropertyRows.hpp"

// The application's names, each one a text typed in.
const PropertyDescriptor applicationDataTable[] = {
    PropertyRow(610, kApplicationPage, "BASENAME", kTextKind, kTextEditor, nullptr, "APP_BASENAME"),
    PropertyRow(612, kApplicationPage, "DATAFILES", kTextKind, kTextEditor, nullptr, "APP_DATAFILES"),
    PropertyRow(611, kApplicationPage, "DIRECTORY", kTextKind, kTextEditor, nullptr, "APP_DIRECTORY"),
    PropertyRow(617, kApplicationPage, "HELPOBJECT", kTextKind, kTextEditor, nullptr, "APP_HELPOBJECT"),
    PropertyRow(614, kApplicationPage, "INCLUDES", kTextKind, kTextEditor, nullptr, "APP_INCLUDES"),
    PropertyRow(613, kApplicationPage, "PERSIST_NAME", kTextKind, kTextEditor, nullptr, "APP_PERSIST_NAME"),
    PropertyRow(615, kApplicationPage, "WINDOWS", kTextKind, kTextEditor, nullptr, "APP_WINDOWS"),
    kEndOfTable,
};

// The help text's row is a button: the help context answers its P_BUTTON.
const PropertyDescriptor helpDataTable[] = {
    PropertyRow(620, kHelpPage, "Context name", kTextKind, kTextEditor, nullptr, "HELP_DATA_CONTEXT"),
    PropertyRow(622, kHelpPage, "Help text", kTextKind, kButtonEditor, nullptr, "HELP_DATA_TEXT"),
    PropertyRow(621, kHelpPage, "Title", kTextKind, kTextEditor, nullptr, "HELP_DATA_TITLE"),
    kEndOfTable,
};

// kChoiceKind makes the type match its choice by number instead of by text. Width and height use
// spin editors, which load and store the value's number.
const PropertyDescriptor imageDataTable[] = {
    PropertyRow(602, kImagePage, "Type", kChoiceKind, kChoiceEditor, imageTypeChoices, "IMAGE_DATA_TYPE"),
    PropertyRow(600, kImagePage, "Width", kChoiceKind, kSpinEditor, nullptr, "IMAGE_DATA_WIDTH"),
    PropertyRow(601, kImagePage, "Height", kChoiceKind, kSpinEditor, nullptr, "IMAGE_DATA_HEIGHT"),
    kEndOfTable,
};
