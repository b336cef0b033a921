#include "interface/thread_area.h"

namespace trandel {
namespace {

constexpr size_t mostUnitsKept = 128 * size_t{1024};

// The head of a block, which the units follow. It owns nothing else, so that releasing it takes
// none of the library's code.
struct Area {
  size_t capacity;
  uintptr_t thread = platform::threadId();
  Area* next = nullptr;

  bool isLarge() const { return capacity > mostUnitsKept; }

  const char16_t* write(TextView text) {
    auto* units = reinterpret_cast<char16_t*>(this + 1);
    TextView::traits_type::move(units, text.data(), text.size());
    units[text.size()] = 0;
    return units;
  }
};

// In a process that had no slot to spare, the areas are in a list and last until library end.
bool hasSlot;
Area* listedAreas;

Area*& placeInList() {
  Area** place = &listedAreas;
  while (*place != nullptr && (*place)->thread != platform::threadId()) place = &(*place)->next;
  return *place;
}

// The calling thread's, or null.
Area* threadResultArea() {
  return hasSlot ? static_cast<Area*>(platform::threadBlock()) : placeInList();
}

// Gives the calling thread `area`, or none, and releases the one it had. A failure releases `area`.
bool replaceArea(Area* area) {
  Area* old = threadResultArea();
  bool replaced = true;
  if (hasSlot) {
    replaced = platform::setThreadBlock(area);
  } else {
    if (old != nullptr) placeInList() = old->next;
    if (area != nullptr) area->next = std::exchange(listedAreas, area);
  }
  platform::release(Heap::strings, replaced ? old : area);
  return replaced;
}

}  // namespace

void startThreadAreas() { hasSlot = platform::createThreadSlot(); }

void endThreadAreas() {
  if (std::exchange(hasSlot, false)) platform::deleteThreadSlot();
  while (listedAreas != nullptr) {
    platform::release(Heap::strings, std::exchange(listedAreas, listedAreas->next));
  }
}

const char16_t* putInThreadArea(TextView text) {
  Area* old = threadResultArea();
  const bool fits = old != nullptr && text.size() < old->capacity;
  if (fits && !old->isLarge()) return old->write(text);

  const size_t capacity = text.size() + 1;
  void* room = platform::reallocate(Heap::strings, nullptr, sizeof(Area) + 2 * capacity);
  if (room == nullptr) return fits ? old->write(text) : nullptr;
  auto* area = new (room) Area{capacity};
  const char16_t* result = area->write(text);
  return replaceArea(area) ? result : nullptr;
}

void trimThreadArea() {
  const Area* area = threadResultArea();
  if (area != nullptr && area->isLarge()) replaceArea(nullptr);
}

}  // namespace trandel
