#include "objects/HuxNotebookTab.hpp"

#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"

HuxNotebookTab::HuxNotebookTab() : HuxWindowObject(0, 0, 0, 0) {
  supportObject = 1;
  ownOSWindow = 0;
  coordinateType = region.coordinateType = 2;
}

HuxNotebookTab::HuxNotebookTab(const HuxNotebookTab& source) : HuxWindowObject(source) {
  for (HuxWindowObject* object : HuxObjectRange<>(source.supportObjects)) supportObjects.Add(object->Duplicate());
  FindTitle();
}

HuxWindowObject* HuxNotebookTab::Duplicate() const { return new HuxNotebookTab(*this); }

void HuxNotebookTab::FindTitle() {
  title = nullptr;
  for (HuxWindowObject* object : HuxObjectRange<>(supportObjects))
    if (object->IsA(HuxTitle::classID)) {
      title = static_cast<HuxTitle*>(object);
      break;
    }
}

const char* HuxNotebookTab::GetText() { return title != nullptr ? title->GetText() : nullptr; }

int32_t HuxNotebookTab::SetText(const char* text) {
  if (title == nullptr) return 10;
  const int32_t answer = title->SetText(text);
  if (osHandle != nullptr) SendSelf(S_REDISPLAY);
  return answer;
}

// The decorations leave the page (their native windows with it). One the
// page does not give up (a page that holds its objects in a list of its
// own) stays the page's.
void HuxNotebookTab::TakeSupportObjects(HuxWindow& page) {
  for (HuxWindowObject* object : page.SupportObjects())
    if (IsTaken(object->numberID) && page.Subtract(object) == object && object->parent == nullptr)
      supportObjects.Add(object);
  FindTitle();
}

// One the page does not take back (a tree item takes only sub-items) has
// no holder left and goes.
void HuxNotebookTab::ReturnSupportObjects(HuxWindow& page) {
  while (HuxElement* e = supportObjects.last) {
    supportObjects.Remove(e);
    auto* object = static_cast<HuxWindowObject*>(e);
    object->previous = object->next = nullptr;
    page.Add(object, static_cast<HuxWindowObject*>(page.supportObjects.first));
    if (object->parent == nullptr) delete object;
  }
  title = nullptr;
}
