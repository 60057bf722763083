// The stored MDI window: the object and window records, then its part in
// the interface as a 16-bit word of which only the low 4 bits are used.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxMDIWindow.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxMDIWindow, HuxWindow, 2011, "HuxMDIWindow", 0)

void HuxMDIWindow::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  stream.Write(static_cast<uint16_t>(mdiType & 0xF));
}

void HuxMDIWindow::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  uint16_t type = 0;
  if (!HuxRecordReader(stream).Read(type).Finish(*this)) return;
  mdiType = type & 0xF;
}
