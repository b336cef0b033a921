// The UTF-8 interface: texts are converted both ways, and each function has one result block.
#include "interface/variant.h"

namespace trandel::variant {
namespace {

char* translateBuffer;
char* compoundBuffer;

void releaseBlock(char*& block) { platform::release(Heap::blocks, std::exchange(block, nullptr)); }

std::optional<TextView> decodeInto(Scratch& scratch, std::string_view bytes,
                                   decltype(&platform::decodeUtf8) decode) {
  // Decoded UTF-8 never has more units than bytes: an ASCII byte gives one unit, a four-byte
  // sequence two.
  char16_t* units = scratch.room(bytes.size());
  const std::optional<size_t> size = units != nullptr ? decode(bytes, units) : std::nullopt;
  return size ? std::optional(TextView(units, *size)) : std::nullopt;
}

}  // namespace

const TextView notLoadedText = u"NOINIT";
const TextView unknownCodeText = u"NOCODE";

const Encoding fileEncoding = Encoding::utf8Forced;

bool compoundAsksForLowerCase(intptr_t lower) { return lower != 0; }

void start() { platform::createHeap(Heap::blocks); }

void end() {
  // The blocks go before their heap, and their pointers become null, so neither leads into a
  // destroyed heap.
  releaseBlock(translateBuffer);
  releaseBlock(compoundBuffer);
  platform::destroyHeap(Heap::blocks);
}

std::optional<TextView> takeText(const char* text, Scratch& scratch) {
  return decodeInto(scratch, text, platform::decodeUtf8);
}

std::optional<TextView> takePath(const char* text, Scratch& scratch) {
  return decodeInto(scratch, text, platform::decodeUtf8Path);
}

const char* handOut(Function function, TextView text) {
  char*& block = function == Function::translate ? translateBuffer : compoundBuffer;
  // The old block can go first, because `text` is in 16-bit units and never lies in it. This also
  // leaves null for the check below, which so catches a failed measuring as well as a failed
  // allocation.
  releaseBlock(block);

  const std::optional<size_t> size = platform::measureUtf8(text);
  if (size) block = static_cast<char*>(platform::reallocate(Heap::blocks, nullptr, *size + 1));
  if (block == nullptr) return nullptr;
  platform::encodeUtf8(text, block, *size);
  block[*size] = 0;
  return block;
}

// A result lasts until its own function hands out the next, so a call without a text ends none.
void handOutNothing() {}

}  // namespace trandel::variant
