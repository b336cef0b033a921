// Library start and end. Start asks for nothing that it can't do without, so it can't fail.
#include "state.h"

#include "interface/variant.h"

namespace trandel {
namespace {

// Raw storage, so that no constructor or destructor runs but from the two functions below.
alignas(State) std::byte storage[sizeof(State)];

}  // namespace

State& state() { return *std::launder(reinterpret_cast<State*>(storage)); }

void initLibrary() {
  platform::createHeap(Heap::tables);
  platform::createHeap(Heap::strings);
  variant::start();
  new (storage) State();
}

void endLibrary() {
  state().~State();
  new (storage) State();  // while a process exits, other libraries' finalisers may still call
  variant::end();
  platform::destroyHeap(Heap::strings);
  platform::destroyHeap(Heap::tables);
}

}  // namespace trandel
