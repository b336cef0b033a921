// Expat delivers every line break as LF. Texts get back the kind that their file starts with.
#pragma once

#include <string_view>

namespace trandel {

enum class LineBreakStyle { undecided, lf, cr, crLf };

// The style of the first line break in a piece of a file. An LF at the very start may be the second
// half of a pair, and a CR at the very end the first half, so neither edge decides.
LineBreakStyle detectLineBreakStyle(std::string_view piece);

}  // namespace trandel
