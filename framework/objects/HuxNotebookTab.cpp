#include "objects/HuxNotebookTab.hpp"

#include "objects/HuxTitle.hpp"
#include "objects/HuxWindow.hpp"

HuxNotebookTab::HuxNotebookTab() : HuxWindowObject(0, 0, 0, 0) {
  supportObject = 1;
  ownOSWindow = 0;
  coordinateType = region.coordinateType = 2;
}

HuxNotebookTab::HuxNotebookTab(const HuxNotebookTab& source) : HuxWindowObject(source) {
  for (HuxElement* e = source.supportObjects.first; e != nullptr; e = e->next)
    supportObjects.Add(static_cast<HuxWindowObject*>(e)->Duplicate());
  FindTitle();
}

HuxWindowObject* HuxNotebookTab::Duplicate() const { return new HuxNotebookTab(*this); }

void HuxNotebookTab::FindTitle() {
  title = nullptr;
  for (HuxElement* e = supportObjects.first; e != nullptr && title == nullptr; e = e->next)
    if (e->IsA(HuxTitle::classID)) title = static_cast<HuxTitle*>(e);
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
  for (HuxElement* e = page.supportObjects.first; e != nullptr;) {
    HuxElement* following = e->next;
    if (IsTaken(e->numberID)) {
      auto* object = static_cast<HuxWindowObject*>(e);
      if (page.Subtract(object) == object && object->parent == nullptr) supportObjects.Add(object);
    }
    e = following;
  }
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
