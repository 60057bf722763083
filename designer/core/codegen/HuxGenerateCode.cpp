// Writing the sources of the document's application: every check and every
// text first, then the three files in place together.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/codegen/HuxCodeValues.hpp"
#include "core/codegen/HuxSourceWriter.hpp"
#include "core/codegen/HuxWindowClasses.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxCodeSetData.hpp"
#include "foundation/HuxFileName.hpp"
#include "foundation/HuxI18n.hpp"
#include "foundation/HuxSystemCalls.hpp"

namespace {

constexpr const char* kMissingPairs =
    "You must provide values for the BASENAME, DATAFILES, PERSIST_NAME,\n"
    "and WINDOWS fields.  Please verify that these fields all have entries.";
constexpr const char* kCreateError = "Error creating file.\n";
constexpr const char* kMissingTemplate = "The code templates are missing from the designer's resource file.";

// Lets each exit of GenerateCode set the message and return its code in one statement; a caller
// that passes null gets the code alone.
int32_t Answer(std::string* message, int32_t answer, const std::string& text) {
  if (message != nullptr) *message = text;
  return answer;
}

// An empty value counts as missing, just like a pair that is not there.
bool HasValue(const DesignerApplicationData& data, const char* name) {
  const char* value = data.LookupPair(name);
  return value != nullptr && value[0] != '\0';
}

// The text in the local code set.
std::string ToLocal(const char* text) {
  if (currentCodeSet == nullptr) return text;
  char* local = currentCodeSet->IsoToLocal(text, nullptr, 0, 1);
  // If the conversion gives nothing the text is kept as it was; free() accepts the null.
  std::string converted = local != nullptr ? local : text;
  std::free(local);
  return converted;
}

// Takes the malloc() text; false when there is none.
bool Take(char* text, std::string& into) {
  if (text == nullptr) return false;
  into = ToLocal(text);
  std::free(text);
  return true;
}

}  // namespace

// Works on a copy of the pairs, so the data open on the sheet is not changed. WINDOW_CLASS is
// computed from the joined WINDOWS and replaces what the pair held; without WINDOWS it stays as
// copied.
void HuxDesignerPersistence::PreparePairs(const DesignerApplicationData& source, DesignerApplicationData& data) const {
  data.pairs = source.pairs;
  if (const char* windows = data.LookupPair("WINDOWS")) {
    // The words are copied before SetPair replaces the value that windows was looked up from.
    const std::string joined = HuxCodeValues::JoinWords(windows);
    data.SetPair("WINDOWS", joined.c_str());
    const std::string classes = HuxWindowClasses::Compute(FirstFileSystem(), joined);
    data.SetPair("WINDOW_CLASS", classes.empty() ? nullptr : classes.c_str());
  }
}

// The steps run from cheap to costly and the first failure returns. The writer gets its sources
// only once all three texts exist, so a missing template cannot leave a partly new set.
int32_t HuxDesignerPersistence::GenerateCode(std::string* message) {
  // The pairs as last applied on the sheet, else as stored.
  std::unique_ptr<HuxData> stored;
  const DesignerApplicationData* source = nullptr;
  if (designerControl != nullptr && designerControl->propertySheet != nullptr)
    source = dynamic_cast<const DesignerApplicationData*>(designerControl->propertySheet->editedData);
  if (source == nullptr) {
    // Only data read here belongs to stored and is freed on return; data taken from the sheet
    // stays the sheet's.
    stored.reset(DesignerApplicationData::Read(DesignerApplicationData::kStringID, this));
    source = dynamic_cast<const DesignerApplicationData*>(stored.get());
  }
  DesignerApplicationData data("", "", "");
  if (source != nullptr) PreparePairs(*source, data);

  // Tested before the refused values, so that an empty BASENAME is reported as missing and not as
  // a bad identifier.
  for (const char* name : {"BASENAME", "DATAFILES", "PERSIST_NAME", "WINDOWS"})
    if (!HasValue(data, name)) return Answer(message, generateMissingPair, kMissingPairs);
  const std::string refusedPair = HuxCodeValues::FindRefusedPair(data);
  if (!refusedPair.empty())
    return Answer(message, generateRefusedValue,
                  "The value of the field " + refusedPair + " cannot be used in the generated code.");

  const char* directory = data.LookupPair("DIRECTORY");
  const char* baseName = data.LookupPair("BASENAME");
  // Index 0 is the .hpp, 1 the .inc and 2 the .cpp, the order in which sources is filled below. A
  // missing DIRECTORY is passed on as an empty text.
  char paths[3][HUX_SYSTEM_NAME_SIZE];
  const char* const extensions[] = {".hpp", ".inc", ".cpp"};
  for (int i = 0; i < 3; ++i)
    if (!JoinPath(paths[i], sizeof paths[i], directory != nullptr ? directory : "", baseName, extensions[i]))
      return Answer(message, generateFileError, kCreateError);
  // Tried before any template is expanded, so a target that cannot be used ends the run early.
  if (!TestFileAccess(paths[2], true)) return Answer(message, generateFileError, kCreateError);

  std::vector<HuxSourceWriter::Source> sources(3);
  std::string refusedName;
  if (!Take(GenerateHppText(data), sources[0].text)) return Answer(message, generateMissingTemplate, kMissingTemplate);
  // A null text can also mean that a stored name is no identifier. GenerateIncText then puts that
  // name into refusedName, and the message names it instead of the templates.
  if (!Take(GenerateIncText(data, &refusedName), sources[1].text)) {
    if (!refusedName.empty())
      return Answer(message, generateRefusedValue,
                    "The name " + refusedName + " stored in the document cannot be used in the generated code.");
    return Answer(message, generateMissingTemplate, kMissingTemplate);
  }
  if (!Take(GenerateCppText(data), sources[2].text)) return Answer(message, generateMissingTemplate, kMissingTemplate);
  for (int i = 0; i < 3; ++i) sources[i].path = paths[i];

  HuxSourceWriter writer;
  // The three sources go in one call, and failedPath supplies the file name for the message.
  if (!writer.WriteAll(sources))
    return Answer(message, generateFileError, "Error writing file " + writer.failedPath + ".");
  return Answer(message, generateDone, "");
}
