// The UTF-8 interface: texts are converted both ways, and each function has one result block.
#include "interface/variant.h"

namespace trandel::variant {
namespace {

char* translateBuffer;
char* compoundBuffer;

void releaseBlock(char*& block) { platform::release(Heap::blocks, std::exchange(block, nullptr)); }

}  // namespace

const TextView notLoadedText = u"NOINIT";
const TextView unknownCodeText = u"NOCODE";

const Encoding fileEncoding = Encoding::utf8Forced;

bool compoundAsksForLowerCase(intptr_t lower) { return lower != 0; }

void start() { platform::createHeap(Heap::blocks); }

void end() {
  releaseBlock(translateBuffer);
  releaseBlock(compoundBuffer);
  platform::destroyHeap(Heap::blocks);
}

bool takeText(const char* text, Text& argument) { return appendUtf8(argument, text); }

bool takePath(const char* text, Text& argument) {
  return appendUtf8(argument, text, platform::decodeUtf8Path);
}

const char* handOut(Function function, ThreadArea& /*area*/, TextView text) {
  char*& block = function == Function::translate ? translateBuffer : compoundBuffer;
  releaseBlock(block);

  const std::optional<size_t> size = platform::measureUtf8(text);
  if (size) block = static_cast<char*>(platform::reallocate(Heap::blocks, nullptr, *size + 1));
  if (block == nullptr) return nullptr;
  platform::encodeUtf8(text, block, *size);
  block[*size] = 0;
  return block;
}

}  // namespace trandel::variant
