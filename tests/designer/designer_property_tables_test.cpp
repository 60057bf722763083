// The designer's own descriptor tables, row by row: the application data's
// page "Application", the help context's "Help" and the image's "Image",
// each row's ID, page, label, tab title, kind, editor, choices and key in
// the order the sheet shows them, and each table ended where it should be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet/DesignerPropertyTables.hpp"
#include "core/sheet/PropertyChoices.hpp"

namespace {

// Holds what changes from row to row; the page number and tab title are the same for a whole
// table, so they sit in ExpectedTable instead.
struct ExpectedRow {
  int16_t id;
  const char* label;
  int16_t kind;
  int16_t editor;
  // Compared by address, so the descriptor must point at this very array and not at an equal copy;
  // nullptr expects a row without choices.
  const PropertyChoice* choices;
  const char* key;
};

struct ExpectedTable {
  const char* name;
  const PropertyDescriptor* table;
  int16_t page;
  const char* title;
  // The length of this list also says where the end row must be: three expected rows put it at
  // index 3.
  std::vector<ExpectedRow> rows;
};

const ExpectedTable kTables[] = {
    {"application data",
     applicationDataTable,
     710,
     "Application",
     {
         {610, "BASENAME", 100, 13, nullptr, "APP_BASENAME"},
         {612, "DATAFILES", 100, 13, nullptr, "APP_DATAFILES"},
         {611, "DIRECTORY", 100, 13, nullptr, "APP_DIRECTORY"},
         {617, "HELPOBJECT", 100, 13, nullptr, "APP_HELPOBJECT"},
         {614, "INCLUDES", 100, 13, nullptr, "APP_INCLUDES"},
         {613, "PERSIST_NAME", 100, 13, nullptr, "APP_PERSIST_NAME"},
         {615, "WINDOWS", 100, 13, nullptr, "APP_WINDOWS"},
     }},
    {"help context",
     helpDataTable,
     720,
     "Help",
     {
         {620, "Context name", 100, 13, nullptr, "HELP_DATA_CONTEXT"},
         {622, "Help text", 100, 4001, nullptr, "HELP_DATA_TEXT"},
         {621, "Title", 100, 13, nullptr, "HELP_DATA_TITLE"},
     }},
    {"image",
     imageDataTable,
     730,
     "Image",
     {
         {602, "Type", 103, 1008, imageTypeChoices, "IMAGE_DATA_TYPE"},
         {600, "Width", 103, 1017, nullptr, "IMAGE_DATA_WIDTH"},
         {601, "Height", 103, 1017, nullptr, "IMAGE_DATA_HEIGHT"},
     }},
};

TEST(DesignerPropertyTables, EachRowIsTheOneItsPageShows) {
  for (const ExpectedTable& t : kTables) {
    // Declared outside the loop because its final value is the index of the end row.
    size_t i = 0;
    for (; i < t.rows.size(); ++i) {
      const PropertyDescriptor& row = t.table[i];
      const ExpectedRow& want = t.rows[i];
      const std::string at = std::string(t.name) + " row " + std::to_string(i);
      // Stops the test at an end row that comes too soon, before the loop can index past the end
      // of a short table.
      ASSERT_NE(row.editorType, -1) << at << ": the table ends early";
      EXPECT_EQ(row.propertyID, want.id) << at;
      EXPECT_EQ(row.page, t.page) << at;
      EXPECT_STREQ(row.label, want.label) << at;
      EXPECT_STREQ(row.pageTitle, t.title) << at;
      EXPECT_EQ(row.kind, want.kind) << at;
      EXPECT_EQ(row.editorType, want.editor) << at;
      EXPECT_EQ(row.choices, want.choices) << at;
      EXPECT_STREQ(row.attributeKey, want.key) << at;
      EXPECT_EQ(row.reserved, 0) << at;
    }
    // After the seven application data rows i is 7, and the row there must be the end row. A row
    // added to the table but not to kTables fails here.
    EXPECT_EQ(t.table[i].editorType, -1) << t.name << ": ends after its rows";
  }
}

TEST(DesignerPropertyTables, TheImageTypesAreBitmapAndIcon) {
  // The type row comes first on the image's page; without its choices the lines below would index
  // a null pointer.
  ASSERT_NE(imageDataTable[0].choices, nullptr);
  const PropertyChoice* choices = imageDataTable[0].choices;
  EXPECT_STREQ(choices[0].text, "Bitmap");
  EXPECT_EQ(choices[0].value, 1);
  EXPECT_STREQ(choices[1].text, "Icon");
  EXPECT_EQ(choices[1].value, 2);
  // A null text ends the list of choices, so a third image type would fail here.
  EXPECT_EQ(choices[2].text, nullptr);
}

}  // namespace
