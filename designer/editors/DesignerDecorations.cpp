#include "editors/DesignerDecorations.hpp"

#include <iterator>

#include "objects/HuxWindow.hpp"

namespace {
constexpr int16_t kOrder[] = {1, 7, 8, 1006, 17};

// The decoration's place in the order; -1 for any other class.
int RankOf(int16_t classID) {
  for (int rank = 0; rank < static_cast<int>(std::size(kOrder)); ++rank)
    if (kOrder[rank] == classID) return rank;
  return -1;
}
}  // namespace

bool IsDecoration(int16_t classID) { return RankOf(classID) >= 0; }

bool PlaceDecoration(HuxWindow& window, HuxWindowObject* decoration) {
  if (decoration == nullptr) return false;
  const int rank = RankOf(decoration->GetClassID());
  if (rank < 0) return false;
  HuxWindowObject* earlier = nullptr;
  int earlierRank = -1;
  for (HuxWindowObject* object : window.SupportObjects()) {
    const int other = RankOf(object->GetClassID());
    if (other == rank) return false;
    if (other >= 0 && other < rank && other > earlierRank) {
      earlier = object;
      earlierRank = other;
    }
  }
  // After the earlier one is before its successor, or at the end.
  HuxElement* position = earlier != nullptr ? earlier->next : window.supportObjects.first;
  window.Add(decoration, static_cast<HuxWindowObject*>(position));
  return decoration->parent == &window;
}
