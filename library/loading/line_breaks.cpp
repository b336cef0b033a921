#include "loading/line_breaks.h"

#include <algorithm>
#include <cstddef>

namespace trandel {

LineBreakStyle detectLineBreakStyle(std::string_view piece) {
  // Many zero bytes mean little-endian UTF-16. Big-endian files thus keep LF, whatever they hold.
  constexpr std::ptrdiff_t manyZeros = 5;
  const size_t width = std::count(piece.begin(), piece.end(), '\0') >= manyZeros ? 2 : 1;
  const auto holds = [&](size_t at, char unit) {
    return at + width <= piece.size() && piece[at] == unit && (width == 1 || piece[at + 1] == 0);
  };

  for (size_t at = holds(0, '\n') ? width : 0; at + width < piece.size(); at += width) {
    if (holds(at, '\n')) return LineBreakStyle::lf;
    if (holds(at, '\r')) return holds(at + width, '\n') ? LineBreakStyle::crLf : LineBreakStyle::cr;
  }
  return LineBreakStyle::undecided;
}

}  // namespace trandel
