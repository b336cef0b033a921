// What the file functions need to know of the coder, so that a name is never converted in part.
#pragma once

#include <string_view>

namespace trandel::platform {

// Strict UTF-8, without the surrogate forms that decoding accepts.
bool isValidUtf8(std::string_view bytes);

// Whether encoding reaches the end, which it doesn't past an unpaired high surrogate.
bool encodesWhole(std::u16string_view units);

}  // namespace trandel::platform
