#include "loading/file_selection.h"

#include "loading/file_name.h"

namespace trandel {
namespace {

using platform::Outcome;

constexpr intptr_t newest = 0;

struct Selection {
  FileIndex& fileIndex;
  TextView directory;
  intptr_t wantedVersion;
};

TextView withoutTrailing(TextView text, char16_t unit) {
  return {text.data(), text.find_last_not_of(unit) + 1};
}

[[nodiscard]] bool offerFile(const Selection& selection, TextView name, Text code) {
  // Even a code that gets no file is entered, which fixes its place in the walk order.
  FileIndexEntry* entry = selection.fileIndex.findOrInsert(code.view());
  if (entry == nullptr) return false;

  // Versions start at 1: a name without one never beats a new entry's 0.
  const intptr_t version = versionOf(name);
  const bool wantsNewest = selection.wantedVersion == newest;
  const bool wins = wantsNewest ? version > entry->version : version == selection.wantedVersion;
  if (!wins) return true;

  Text path;
  for (const TextView part : {selection.directory, platform::pathSeparator, name}) {
    if (!path.append(part)) return false;
  }
  // A requested file is recorded as version 0, so it gives way when the newest is asked for later.
  *entry = {std::move(code), wantsNewest ? version : 0, std::move(path)};
  return true;
}

[[nodiscard]] bool offerFileForEachCode(void* selection, TextView name) {
  const size_t codeCount = codeCountOf(name);
  for (size_t index = 0; index < codeCount; ++index) {
    Text code;
    if (!readCode(name, index, code)) return false;
    if (!offerFile(*static_cast<Selection*>(selection), name, std::move(code))) return false;
  }
  return true;
}

}  // namespace

Outcome selectFiles(FileIndex& fileIndex, TextView directory, TextView pattern, intptr_t version) {
  // This leaves nothing of "/", which therefore names no directory.
  directory = withoutTrailing(withoutTrailing(directory, u'/'), u'\\');
  const Outcome tested = platform::testDirectory(directory);
  if (tested != Outcome::done) return tested;

  // A directory that can't be listed counts as an empty one.
  Selection selection{fileIndex, directory, version};
  const Outcome listed = platform::listFiles(directory, pattern, offerFileForEachCode, &selection);
  return listed == Outcome::noMemory ? listed : Outcome::done;
}

}  // namespace trandel
