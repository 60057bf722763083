// Stand-in bodies until the browser lands.
#include "core/browser/HuxBrowseItem.hpp"

HuxBrowseItem::HuxBrowseItem(HuxBrowser* owner, const char* name, const char* recorded)
    : HuxTreeItem(nullptr, nullptr, name), browser(owner) {
  SetStringID(name);
  SetClassName(recorded);
}

HuxBrowseItem::HuxBrowseItem(HuxBrowser* owner, HuxStringData* text, const char* recorded)
    : HuxTreeItem(nullptr, nullptr, text), browser(owner) {
  SetClassName(recorded);
}

HuxBrowseItem::~HuxBrowseItem() = default;

void HuxBrowseItem::SetClassName(const char* name) { className = name != nullptr ? name : ""; }
uint8_t HuxBrowseItem::SetExpandable(uint8_t flag) { return HuxTreeItem::SetExpandable(flag); }
uint8_t HuxBrowseItem::SetExpanded(uint8_t flag) { return HuxTreeItem::SetExpanded(flag); }
int32_t HuxBrowseItem::Draw(HuxEventStruct& event, int32_t code) { return HuxTreeItem::Draw(event, code); }
std::string HuxBrowseItem::GetPath() { return {}; }
int32_t HuxBrowseItem::ChangeToDirectory() { return 0; }
int32_t HuxBrowseItem::LoadObject(HuxWindowObject*, HuxEventStruct&, int32_t) { return 0; }
