// Each thread's area: one block, which holds that thread's latest result in the 16-bit interface.
#pragma once

#include "base/text.h"

namespace trandel {

void startThreadAreas();

// Other threads may be ending just now, so their areas are left alone. On Windows those go with
// the string heap; elsewhere they stay for good.
void endThreadAreas();

// Copies `text` and a zero unit into the calling thread's area, where `text` may already lie. A
// failure leaves the area as it was.
[[nodiscard]] const char16_t* putInThreadArea(TextView text);

// Releases the calling thread's area if a large result has left it too big to keep.
void trimThreadArea();

}  // namespace trandel
