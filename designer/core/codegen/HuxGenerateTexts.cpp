// The three generated texts: a template of the resource storage expanded
// with one macro per application-data pair, and for the include file the
// tables of what the document stores.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/HuxMacroLanguage.hpp"
#include "core/HuxSymbol.hpp"
#include "core/codegen/HuxCodeTemplates.hpp"
#include "core/codegen/HuxCodeValues.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"

namespace {

void AddPairMacros(HuxMacroLanguage& language, const DesignerApplicationData& data) {
  for (const DesignerApplicationData::Pair& pair : data.pairs)
    language.Add(new HuxMacro(pair.name.c_str(), pair.value ? pair.value->c_str() : nullptr));
}

// The template expanded with the pair macros and the extra ones; null when
// the template is missing.
char* Expand(const char* templateName, const DesignerApplicationData& data,
             const std::vector<std::pair<const char*, std::string>>& extra = {}) {
  char* templateText = HuxCodeTemplates::Read(templateName);
  if (templateText == nullptr) return nullptr;
  HuxMacroLanguage language;
  AddPairMacros(language, data);
  for (const auto& [name, value] : extra) language.Add(new HuxMacro(name, value.c_str()));
  char* text = language.RunMacros(templateText);
  std::free(templateText);
  return text;
}

// "\t{ %d, %s::className, %s::Read },\r\n" per row; false when a class name
// is no identifier (then it goes into refused).
bool ClassLines(const HuxReadFunctionStruct* rows, std::string& lines, std::string& refused) {
  for (const HuxReadFunctionStruct* row = rows; row != nullptr && row->classID != -1; ++row) {
    const char* name = row->className != nullptr ? row->className : "";
    if (!HuxCodeValues::IsIdentifier(name)) {
      refused = name;
      return false;
    }
    lines.append("\t{ ").append(std::to_string(row->classID)).append(", ").append(name).append("::className, ");
    lines.append(name).append("::Read },\r\n");
  }
  return true;
}

// "\t{ HUX_ITEXT(\"%s\"), %s },\r\n" per row, appended piece by piece: a
// table may have thousands of rows.
bool NameLines(const HuxNameStruct* rows, std::string& lines, std::string& refused) {
  for (const HuxNameStruct* row = rows; row != nullptr && row->name != nullptr; ++row) {
    if (!HuxCodeValues::IsIdentifier(row->name)) {
      refused = row->name;
      return false;
    }
    lines.append("\t{ HUX_ITEXT(\"").append(row->name).append("\"), ").append(row->name).append(" },\r\n");
  }
  return true;
}

}  // namespace

char* HuxDesignerPersistence::GenerateHppText(const DesignerApplicationData& data) { return Expand("Hpp", data); }

char* HuxDesignerPersistence::GenerateCppText(const DesignerApplicationData& data) {
  return Expand("ApplicationMain", data);
}

char* HuxDesignerPersistence::GenerateIncText(const DesignerApplicationData& data, std::string* refusedName) {
  ScanStorage();
  std::string lines[5];
  std::string refused;
  const bool named = ClassLines(objectClasses, lines[0], refused) && ClassLines(dataClasses, lines[1], refused) &&
                     NameLines(userFunctions, lines[2], refused) && NameLines(userObjects, lines[3], refused) &&
                     NameLines(compareFunctions, lines[4], refused);
  if (!named) {
    if (refusedName != nullptr) *refusedName = refused;
    return nullptr;
  }
  static const char* const kTableMacros[] = {"OBJECT_TABLE", "DATA_TABLE", "USER_FUNCTION_TABLE",
                                             "USER_OBJECT_TABLE", "COMPARE_FUNCTION_TABLE"};
  std::vector<std::pair<const char*, std::string>> tables;
  for (int i = 0; i < 5; ++i)
    if (!lines[i].empty()) tables.emplace_back(kTableMacros[i], lines[i]);
  return Expand("Inc", data, tables);
}
