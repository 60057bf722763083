// The stored combo box: the object and window records, its flags, and its
// embedded list as the one object of its directory.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxComboBox.hpp"
#include "objects/HuxVtList.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxComboBox, HuxListWindow, 1008, "HuxComboBox", 2)

namespace {
constexpr uint16_t kViewOnlyBit = 0x1;
constexpr int32_t kObjectLevelType = 2;
}  // namespace

int32_t HuxComboBox::WriteSupportObjects(HuxObjectPersistence*) { return 0; }
int32_t HuxComboBox::WriteChildren(HuxObjectPersistence*) { return 0; }

void HuxComboBox::WriteRecord(HuxFile& stream, HuxObjectPersistence& persistence) {
  stream.Write(static_cast<uint16_t>(viewOnly ? kViewOnlyBit : 0));
  if (stream.error != 0 || persistence.error != 0) return;
  HuxPersistenceLevel level(&persistence, list->GetClassName(), list->GetClassID(), kObjectLevelType);
  list->Write(&persistence);
}

void HuxComboBox::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  uint16_t flags = 0;
  if (!HuxRecordReader(stream).Read(flags).Finish(*this)) return;
  viewOnly = (flags & kViewOnlyBit) != 0;
}

// The window read the stored list as one of its children.
void HuxComboBox::FinishReading(HuxObjectPersistence*) {
  HuxElement* stored = first;
  while (stored != nullptr && !stored->IsA(HuxVtList::classID)) stored = stored->next;
  if (stored != nullptr) {
    HuxList::Remove(stored);
    EmbedList(static_cast<HuxVtList*>(stored));
    return;
  }
  EmbedList(NewList(region.right - region.left, region.bottom - region.top));
}
