#include "editors/DesignerDocumentEntries.hpp"

#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "foundation/HuxBitmapData.hpp"
#include "foundation/HuxIconData.hpp"
#include "foundation/HuxPlatformServices.hpp"
#include "objects/HuxButton.hpp"
#include "objects/HuxComboBox.hpp"

namespace {
constexpr int32_t kChoiceWidth = 30;
constexpr int32_t kLeftJustified = 0;

HuxButton* NewChoice(const char* text) {
  auto* choice = new HuxButton(0, 0, kChoiceWidth, 1, text, nullptr, HuxButton::kFlat);
  choice->SetHzJustify(kLeftJustified);
  return choice;
}

// The reading constructor reads at the root of the class's directory; the
// persistence's error is its own again afterwards, so that a failed read
// never fails the next write.
template <class Data>
Data* ReadPicture(const char* name) {
  // Without persistence or with an empty name nothing is read, and the result is null with a beep.
  HuxDesignerPersistence* persistence = designerControl != nullptr ? designerControl->documentPersistence : nullptr;
  Data* data = nullptr;
  if (persistence != nullptr && name != nullptr && name[0] != '\0') {
    // Cleared so that an error left from earlier work does not reach this read.
    persistence->error = 0;
    data = new Data(name, persistence);
    // Half-read data is deleted here; a non-null result is a newly allocated object.
    if (data->error != 0) {
      delete data;
      data = nullptr;
    }
    persistence->error = 0;
  }
  if (data == nullptr) SoundBeep();
  return data;
}
}  // namespace

// Null when the target is no combo box, so the caller has to test it.
HuxComboBox* ChoiceEditorOf(const HuxEventStruct& event) {
  // The target field holds any object, as the framework's key routing does.
  return dynamic_cast<HuxComboBox*>(reinterpret_cast<HuxWindowObject*>(event.targetWindow));
}

void StartChoices(HuxComboBox& list) {
  list.SetAutoSort(1);
  list.DeleteAll();
  HuxButton* none = NewChoice("<none>");
  none->SetBordered(0);
  list.Add(none);
}

HuxButton* AddChoice(HuxComboBox& list, const char* text) {
  HuxButton* choice = NewChoice(text);
  choice->SetAutoSize(0);
  list.Add(choice);
  return choice;
}

void AddEntryChoices(HuxComboBox& list, const char* classDirectory) {
  HuxDesignerStorage* storage = designerControl != nullptr ? designerControl->documentStorage : nullptr;
  // The class directory is looked up from "~"; if either change fails, the list keeps the choices
  // it has.
  if (storage == nullptr || storage->ChangeDirectory("~", nullptr, 0) != 0 ||
      storage->ChangeDirectory(classDirectory, nullptr, 0) != 0)
    return;
  HuxFindStruct entry;
  for (int32_t found = storage->FindFirstEntry(&entry, "*", nullptr, 0); found == 0;
       found = storage->FindNextEntry(&entry, "*", nullptr, 0))
    if (entry.name != nullptr) AddChoice(list, entry.name);
  storage->EndFind(&entry);
}

bool IsNamed(const HuxData* data, const char* name) {
  // Missing data, a missing identifier and a null name all count as no match.
  return data != nullptr && data->stringID != nullptr && name != nullptr && std::strcmp(data->stringID, name) == 0;
}

HuxBitmapData* ReadDocumentBitmap(const char* name) { return ReadPicture<HuxBitmapData>(name); }

HuxIconData* ReadDocumentIcon(const char* name) { return ReadPicture<HuxIconData>(name); }
