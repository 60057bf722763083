/*
 * Shows three generated sources, each on a notebook page as its template or as the finished text,
 * and owns the application data they are generated from. The table kPages drives it: a row joins a
 * page's events, buttons, text object and template name, so that showing and layout treat the
 * pages alike. ShowTemplate and ShowGenerated fill the same text object, each replacing what the
 * other put there. Cancelling, storing, reverting and the close query all run CloseSteps, which
 * takes the data off the property sheet while the view still exists.
 */
#include "core/documents/DesignerCodeView.hpp"

#include <cstdlib>
#include <cstring>

#include "core/app/DesignerControl.hpp"
#include "core/app/DesignerEvents.hpp"
#include "core/app/DesignerGlobals.hpp"
#include "core/backup/HuxDesignerStorage.hpp"
#include "core/codegen/HuxCodeTemplates.hpp"
#include "core/documents/DesignerApplicationData.hpp"
#include "core/persistence/HuxDesignerPersistence.hpp"
#include "core/sheet/HuxPropertySheet.hpp"
#include "foundation/HuxEventCodes.hpp"
#include "foundation/HuxEventManager.hpp"
#include "foundation/HuxFile.hpp"
#include "foundation/HuxStorage.hpp"
#include "foundation/HuxStrings.hpp"
#include "objects/HuxConstraint.hpp"
#include "objects/HuxGeometryManager.hpp"
#include "objects/HuxWindowManager.hpp"

namespace {
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 2;
constexpr int32_t kBottom = 3;
constexpr int32_t kHalfway = 48;  // per cent of the width

// Ties one edge of an object; with a reference, the edge goes to the reference's opposite side, so
// that a left edge meets a right one. A null object is passed over, so the callers need not test
// what they looked up.
void Attach(HuxGeometryManager& manager, HuxWindowObject* object, int32_t side, int32_t offset, uint8_t stretch,
            HuxWindowObject* reference = nullptr) {
  if (object == nullptr) return;
  auto* attachment = new HuxAttachment(object, side);
  attachment->SetOffset(offset);
  attachment->SetStretch(stretch);
  if (reference != nullptr) {
    attachment->SetReference(reference);
    attachment->SetOpposite(1);
  }
  manager.Add(attachment);
}

void AtHalfway(HuxGeometryManager& manager, HuxWindowObject* object) {
  if (object == nullptr) return;
  auto* relative = new HuxRelativeConstraint(object, kRight);
  relative->SetOffset(kHalfway);
  manager.Add(relative);
}

// How far the lower object's bottom lies below the upper one's, as the
// resource placed them (both in one unit): the room an edge attached to the
// view's bottom keeps for the row of buttons beneath it; at least one.
int32_t RoomBelow(const HuxWindowObject* upper, const HuxWindowObject* lower) {
  if (upper == nullptr || lower == nullptr) return 1;
  // With bottoms at 400 and 430 the room is 30; a lower object that ends level with the upper one,
  // or above it, gives 1.
  const int32_t room = lower->region.bottom - upper->region.bottom;
  return room > 1 ? room : 1;
}

// The generated button's left edge beside the template button's right one.
void SideBySide(HuxGeometryManager& manager, HuxWindowObject* first, HuxWindowObject* second) {
  AtHalfway(manager, first);
  // Without the first button the second has nothing to stand beside and gets no attachment.
  if (first != nullptr) Attach(manager, second, kLeft, 1, 0, first);
}
}  // namespace

const DesignerCodeView::Page DesignerCodeView::kPages[3] = {
    {kCppTemplate, "CPP_Template", "CPP_Generated", &DesignerCodeView::cppText, "ApplicationMain"},
    {kHppTemplate, "HPP_Template", "HPP_Generated", &DesignerCodeView::hppText, "Hpp"},
    {kIncTemplate, "INC_Template", "INC_Generated", &DesignerCodeView::incText, "Inc"},
};

// A page's generated event is its template event minus one, so -5501 finds the row whose template
// event is -5500. HandleEvent uses the result without a null test, so each code it passes must
// match a row.
const DesignerCodeView::Page* DesignerCodeView::PageOf(int32_t code) {
  for (const Page& page : kPages)
    if (code == page.templateEvent || code == page.templateEvent - 1) return &page;
  return nullptr;
}

DesignerCodeView::DesignerCodeView(const char* name, HuxObjectPersistence* persistence)
    : HuxWindow(name, persistence) {
  SetStringID(kStringID);
  // The three text pointers must be set before ShowTemplate and LayOut run, since both reach them
  // through the page table; a null one makes them skip that text.
  cppText = FindByStringID("CPP_Text");
  hppText = FindByStringID("HPP_Text");
  incText = FindByStringID("INC_Text");
  for (int32_t code : {kIncTemplate, kHppTemplate, kCppTemplate}) ShowTemplate(*PageOf(code));
  LayOut();
}

DesignerCodeView::~DesignerCodeView() {
  // The link back is cut first, so that the data holds no pointer to a dying view while it is
  // deleted.
  if (applicationData != nullptr) applicationData->codeView = nullptr;
  delete applicationData;
}

void DesignerCodeView::Select(const char* buttonName) {
  if (HuxWindowObject* button = FindByStringID(buttonName)) button->SetSelected(1);
}

void DesignerCodeView::ShowTemplate(const Page& page) {
  Select(page.templateButton);
  HuxWindowObject* text = this->*page.text;
  if (text == nullptr) return;
  char* read = HuxCodeTemplates::Read(page.templateName);
  text->SetText(read);
  std::free(read);
}

void DesignerCodeView::ShowGenerated(const Page& page) {
  Select(page.generatedButton);
  // WINDOW_CLASS follows from WINDOWS and the document's windows, so it is worked out anew before
  // the pairs are read; the other two pages leave it as it is.
  if (page.templateEvent == kCppTemplate && applicationData != nullptr) applicationData->ComputeWindowClass();
  HuxWindowObject* text = this->*page.text;
  if (text == nullptr) return;
  if (applicationData == nullptr) {
    text->SetText("");
    return;
  }
  // The text the sources would get, from the pairs as they are now.
  HuxDesignerPersistence persistence(designerControl != nullptr ? designerControl->documentStorage : nullptr);
  // The generators are handed this scratch object, prepared from the edited one, and not the
  // edited one itself.
  DesignerApplicationData data("", "", "");
  persistence.PreparePairs(*applicationData, data);
  char* generated = page.templateEvent == kCppTemplate   ? persistence.GenerateCppText(data)
                    : page.templateEvent == kHppTemplate ? persistence.GenerateHppText(data)
                                                         : persistence.GenerateIncText(data);
  text->SetText(generated != nullptr ? generated : "");
  std::free(generated);
}

// Takes the view off the window list and, if the sheet still edits its data, clears the sheet and
// the selection. It does not close the window: kCancel posts that as a separate event.
void DesignerCodeView::CloseSteps() {
  if (designerControl == nullptr) return;
  designerControl->RemoveWindowListEntry(this);
  HuxPropertySheet* sheet = designerControl->propertySheet;
  if (sheet == nullptr || applicationData == nullptr || sheet->editedData != applicationData) return;
  // The data's deselection would post this view's closing again: the view
  // closes itself.
  HuxWindowObject* shown = applicationData->codeView;
  // With codeView null, PostCodeViewClosing finds no view and posts nothing while the sheet and
  // the selection are cleared.
  applicationData->codeView = nullptr;
  sheet->Reset();
  designerControl->SelectData(nullptr);
  // Restored because the view still exists: without it OpenCodeView would build a second one, and
  // the data could no longer refresh this one.
  applicationData->codeView = shown;
}

void DesignerCodeView::PostClosing(const char* name) {
  HuxEventManager* manager = HuxEventManager::eventManager;
  if (manager == nullptr) return;
  HuxEventStruct close(A_CLOSE_WINDOW, 0);
  // The event outlives this call, so it carries its own copy of the name; the copy is freed here
  // only when the queue refuses the event.
  close.text = DuplicateString(name);
  if (!manager->Put(close, HUX_GET_NEWEST)) std::free(close.text);
}

int32_t DesignerCodeView::HandleEvent(HuxEventStruct& event) {
  switch (event.type) {
    case kCppTemplate:
    case kHppTemplate:
    case kIncTemplate:
      ShowTemplate(*PageOf(event.type));
      return event.type;
    case kCppGenerated:
    case kHppGenerated:
    case kIncGenerated:
      ShowGenerated(*PageOf(event.type));
      return event.type;
    case kGenerate:
      // Comes before D_GENERATE_CODE, so that the pairs hold the current window classes when
      // generation starts.
      if (applicationData != nullptr) applicationData->ComputeWindowClass();
      if (designerControl != nullptr) designerControl->SendSelf(D_GENERATE_CODE);
      return event.type;
    case kCancel:
      CloseSteps();
      PostClosing(stringID);
      return event.type;
    case D_QUERY_CHANGED:
      return applicationData != nullptr ? applicationData->HandleEvent(event) : event.type;
    case D_STORE:
      // Without data or a document persistence nothing is written and no change is reported, but
      // the closing steps still run.
      if (applicationData != nullptr && designerControl != nullptr && designerControl->documentPersistence != nullptr) {
        applicationData->Write(designerControl->documentPersistence);
        designerControl->SendSelf(D_ADD_CHANGE);
      }
      CloseSteps();
      return event.type;
    case D_REVERT:
      CloseSteps();
      return event.type;
    case S_QUERY_CLOSE:
      CloseSteps();
      return 0;
    default:
      return HuxWindow::HandleEvent(event);
  }
}

// The notebook fills the view above the two buttons, which share its
// bottom; on each page the text fills the page below its two buttons.
void DesignerCodeView::LayOut() {
  HuxWindowObject* notebook = FindByStringID("CodeNotebook");
  HuxWindowObject* generate = FindByStringID("GenerateButton");
  HuxWindowObject* cancel = FindByStringID("CancelButton");
  auto* manager = new HuxGeometryManager();
  Attach(*manager, notebook, kRight, 0, 1);
  // The notebook's bottom stays as far above the view's as the resource put it above the Generate
  // button's, which keeps the button row free when the view is resized.
  Attach(*manager, notebook, kBottom, RoomBelow(notebook, generate), 1);
  Attach(*manager, generate, kBottom, 0, 0);
  Attach(*manager, cancel, kBottom, 0, 0);
  SideBySide(*manager, generate, cancel);
  Add(manager);
  for (const Page& page : kPages) {
    HuxWindowObject* text = this->*page.text;
    // Each page window gets a manager of its own, found through its text's parent; where the text
    // is missing or its parent is no HuxWindow, the page keeps the resource's layout.
    auto* pageWindow = text != nullptr ? dynamic_cast<HuxWindow*>(text->parent) : nullptr;
    if (pageWindow == nullptr) continue;
    auto* pageManager = new HuxGeometryManager();
    Attach(*pageManager, text, kRight, 0, 1);
    Attach(*pageManager, text, kBottom, 0, 1);
    SideBySide(*pageManager, FindByStringID(page.templateButton), FindByStringID(page.generatedButton));
    pageWindow->Add(pageManager);
  }
}
