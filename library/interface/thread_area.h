// The temporary strings of each thread that calls the library.
#pragma once

#include <atomic>

#include "lookup/compound.h"

namespace trandel {

// Reused from call to call, so that a lookup seldom allocates.
struct ThreadArea {
  Text firstArgument;
  Text secondArgument;
  Text lowered;
  CompoundTranslator compound;
  Text threadResultArea;  // the 16-bit interface only

  size_t bytesHeld() const {
    return firstArgument.bytesHeld() + secondArgument.bytesHeld() + lowered.bytesHeld() +
           compound.bytesHeld() + threadResultArea.bytesHeld();
  }
};

// Owns every thread's area, until that thread or the library ends.
class ThreadAreas {
 public:
  ThreadAreas() = default;
  ThreadAreas(const ThreadAreas&) = delete;
  ThreadAreas& operator=(const ThreadAreas&) = delete;
  ~ThreadAreas();

  // Takes the thread-local slot, and makes the area of the calling thread.
  void start();

  // The calling thread's area, made if need be.
  [[nodiscard]] ThreadArea* current();

 private:
  // The host keeps its calls apart, but threads end whenever they like. So a thread that ends only
  // empties its seat, for the next new thread to take; it never changes the list.
  struct Seat {
    Seat* next = nullptr;
    uintptr_t thread = 0;
    std::atomic<ThreadArea*> area{nullptr};
  };

  static void vacate(void* seat);
  Seat* ownSeat() const;
  [[nodiscard]] Seat* vacantSeat();

  Seat* seats_ = nullptr;
  bool hasSlot_ = false;
};

}  // namespace trandel
