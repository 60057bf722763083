// The stored scrolled window: the object and window records, then the four
// edges of the virtual area in the window's coordinate type.
#include "foundation/HuxFile.hpp"
#include "foundation/HuxRecordReader.hpp"
#include "objects/HuxScrolledWindow.hpp"

HUX_DEFINE_PERSISTENT_OBJECT_CLASS(HuxScrolledWindow, HuxWindow, 2010, "HuxScrolledWindow", 0)

void HuxScrolledWindow::WriteRecord(HuxFile& stream, HuxObjectPersistence&) {
  const HuxRegionStruct stored = VirtualRegionIn(coordinateType);
  for (int32_t edge : {stored.left, stored.top, stored.right, stored.bottom}) stream.Write(edge);
}

// The record is read whole before the area takes it.
void HuxScrolledWindow::ReadRecord(HuxFile& stream, HuxObjectPersistence&) {
  int32_t edges[4] = {};
  HuxRecordReader record(stream);
  for (int32_t& edge : edges) record.Read(edge);
  if (!record.Finish(*this)) return;
  virtualRegion.coordinateType = coordinateType;
  virtualRegion.left = edges[0];
  virtualRegion.top = edges[1];
  virtualRegion.right = edges[2];
  virtualRegion.bottom = edges[3];
}
