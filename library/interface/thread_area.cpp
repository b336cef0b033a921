#include "interface/thread_area.h"

namespace trandel {
namespace {

template <class Object>
[[nodiscard]] Object* create() {
  void* room = platform::reallocate(Heap::strings, nullptr, sizeof(Object));
  return room != nullptr ? new (room) Object() : nullptr;
}

template <class Object>
void destroy(Object* object) {
  if (object != nullptr) object->~Object();
  platform::release(Heap::strings, object);
}

}  // namespace

ThreadAreas::~ThreadAreas() {
  // The slot goes first: a thread that ends later must not call into a library that is gone.
  if (hasSlot_) platform::deleteThreadSlot();
  while (seats_ != nullptr) {
    vacate(seats_);
    destroy(std::exchange(seats_, seats_->next));
  }
}

void ThreadAreas::start() {
  hasSlot_ = platform::createThreadSlot(vacate);
  static_cast<void>(current());  // if this fails, the thread's first call tries again
}

ThreadArea* ThreadAreas::current() {
  if (const Seat* seat = ownSeat()) return seat->area;

  Seat* seat = vacantSeat();
  if (seat == nullptr) return nullptr;
  auto* area = create<ThreadArea>();
  if (area == nullptr || (hasSlot_ && !platform::setThreadValue(seat))) {
    destroy(area);
    return nullptr;
  }
  seat->thread = platform::threadId();
  seat->area = area;
  return area;
}

void ThreadAreas::vacate(void* seat) { destroy(static_cast<Seat*>(seat)->area.exchange(nullptr)); }

ThreadAreas::Seat* ThreadAreas::ownSeat() const {
  if (hasSlot_) return static_cast<Seat*>(platform::threadValue());

  // The process had no slot to spare. Areas are then found by search, and last until library end.
  Seat* seat = seats_;
  while (seat != nullptr && seat->thread != platform::threadId()) seat = seat->next;
  return seat;
}

ThreadAreas::Seat* ThreadAreas::vacantSeat() {
  for (Seat* seat = seats_; seat != nullptr; seat = seat->next) {
    if (seat->area == nullptr) return seat;
  }
  auto* seat = create<Seat>();
  if (seat != nullptr) seat->next = std::exchange(seats_, seat);
  return seat;
}

}  // namespace trandel
