// What the DLL's entry point needs of the thread-local slot.
#pragma once

namespace trandel::platform {

// Releases the calling thread's block, if it has one.
void releaseThreadBlock();

}  // namespace trandel::platform
