// A document's whole round with the designer's real pieces together: a new
// document, a designed window stored into it and saved, the document closed
// and opened again, the window opened from the browser, moved by the arrow
// key, closed with Yes to its question, saved, and read back where it was
// moved to, with its size kept. The designer's own resource file supplies the
// browser and the dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/browser/HuxBrowseItem.hpp"
#include "core/browser/HuxBrowser.hpp"
#include "core/persistence/DesignerTables.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "designer_app_support.hpp"
#include "editors/DesignerWindows.hpp"
#include "foundation/HuxInputCodes.hpp"
#include "platform/headless/HuxHeadless.hpp"

#ifdef VORN_DESIGNER_RESOURCE

namespace {

constexpr int32_t kDoubleClick = 1012;

class DocumentFlowTest : public designertest::ControlTest {
 protected:
  DocumentFlowTest() {
    HuxDisplay::cellWidth = 8;
    HuxDisplay::cellHeight = 20;
    Make();
    Show();
    resource.reset(new designertest::DesignerResourceScope());
  }
  // The windows the designer opened go before the main window; the
  // resource globals come back.
  ~DocumentFlowTest() override {
    designertest::DeleteOpenedWindows(Manager(), control);
    resource.reset();
  }

  // The window as the document holds it, read by the framework's reader.
  HuxRegionStruct StoredRegion(const std::string& path, const char* name) {
    HuxStorage storage(path.c_str(), HUX_STORAGE_READ);
    EXPECT_EQ(storage.error, 0);
    HuxDesignerPersistence reading(&storage, frameworkDataTable, frameworkObjectTable);
    storage.ChangeDirectory("~HuxWindow", nullptr, 0);
    std::unique_ptr<HuxElement> window(HuxWindow::Read(name, &reading));
    auto* read = dynamic_cast<HuxWindow*>(window.get());
    EXPECT_NE(read, nullptr);
    return read != nullptr ? read->region : HuxRegionStruct();
  }

  static int32_t Width(const HuxRegionStruct& region) { return region.right - region.left; }
  static int32_t Height(const HuxRegionStruct& region) { return region.bottom - region.top; }

  std::unique_ptr<designertest::DesignerResourceScope> resource;
};

TEST_F(DocumentFlowTest, AWindowMovedByKeyIsStoredSavedAndReadBackWhereItWasMoved) {
  const std::string path = temp.Path("flow.vrn");
  ASSERT_EQ(control->OpenFile(path.c_str(), 0), 0);
  ASSERT_NE(control->browser, nullptr);

  // A designed window shown and stored into the new document, then saved.
  auto* designed = new DesignerWindow(4, 3, 30, 8);
  designed->SetStringID("MAIN");
  Manager().Add(designed, nullptr);
  EXPECT_EQ(designed->storedPath, "~HuxWindow~MAIN");
  designed->SendSelf(D_STORE);
  ASSERT_EQ(control->SaveFile(true), 0);
  const HuxRegionStruct before = StoredRegion(path, "MAIN");
  EXPECT_EQ(before.left, 4);
  EXPECT_EQ(before.top, 3);
  EXPECT_EQ(Width(before), 29) << "30 cells, the right edge inclusive";
  delete Manager().Subtract(designed);
  ASSERT_EQ(control->CloseFile(), 0);

  // Opened again: the browser shows the class folder; the window opens from
  // its row.
  ASSERT_EQ(control->OpenFile(path.c_str(), 1), 0);
  control->browser->SelectItem("~HuxWindow~MAIN");
  HuxBrowseItem* item = control->browser->FindItem("~HuxWindow~MAIN");
  ASSERT_NE(item, nullptr);
  HuxEventStruct click(kDoubleClick, 0);
  HuxBrowseItem::LoadObject(item, click, kDoubleClick);
  HuxWindowObject* opened = control->FindOpenObject("~HuxWindow~MAIN");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(control->selection, opened) << "the opened window is the selection";

  // One Right key moves it one cell; closing asks, Yes stores it.
  HuxEventStruct right(HUX_KEYBOARD_DEVICE, 0x27);
  right.modifiers = HUX_KEY_PRESSED;
  opened->HandleEvent(right);
  HuxHeadlessQueueModalAnswer(S_DLG_YES);
  EXPECT_EQ(opened->SendSelf(S_QUERY_CLOSE), 0);
  delete Manager().Subtract(opened);
  ASSERT_EQ(control->SaveFile(true), 0);
  ASSERT_EQ(control->CloseFile(), 0);

  const HuxRegionStruct after = StoredRegion(path, "MAIN");
  EXPECT_EQ(after.left - before.left, 1) << "one cell to the right";
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(Width(after), Width(before)) << "a move keeps the width";
  EXPECT_EQ(Height(after), Height(before)) << "a move keeps the height";
}

}  // namespace

#endif  // VORN_DESIGNER_RESOURCE
