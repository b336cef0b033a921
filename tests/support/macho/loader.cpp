// Loads a macOS library into this Linux program, which has the same processor and calling
// conventions. It knows only what our two linkers write, and refuses everything else.
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/allocations.h"
#include "support/macho/libsystem.h"
#include "support/system.h"

namespace {

// ---- The file's records. With uintptr_t, one layout serves both widths. ----

constexpr uint32_t segmentCommand = is64Bit ? 0x19 : 0x01;
constexpr uint32_t initialiserSection = 9;
constexpr uint32_t terminatorSection = 10;

struct alignas(uintptr_t) Header {
  uint32_t magic, processor, subtype, fileType, commandCount, commandBytes, flags;
};

struct Command {
  uint32_t kind, size;
};

struct Segment {
  Command command;
  char name[16];
  uintptr_t address, size, fileOffset, fileSize;
  uint32_t mostProtection, protection, sectionCount, flags;  // protections have mprotect's bits
};

struct Section {
  char name[16], segmentName[16];
  uintptr_t address, size;
  uint32_t fileOffset, alignment, relocations, relocationCount, flags, reserved[2];
};

struct Range {
  uint32_t offset, size;
};

struct LinkInfo {
  Command command;
  Range rebases, binds, weakBinds, lazyBinds, exports;
};

void require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error("Mach-O loader: " + std::string(otherwise));
}

void refuse(const std::string& what, uint32_t code) {
  std::ostringstream message;
  message << "unknown " << what << " 0x" << std::hex << code;
  require(false, message.str());
}

// Takes values off the front of a stretch of the file.
struct Reader {
  std::string_view rest;

  std::string_view bytes(size_t size) {
    require(size <= rest.size(), "the file ends too soon");
    return std::exchange(rest, rest.substr(size)).substr(0, size);
  }

  template <class Record>
  Record take() {
    Record record{};
    std::memcpy(&record, bytes(sizeof record).data(), sizeof record);
    return record;
  }

  // Seven bits in each byte, the lowest first. The top bit says that more follow.
  uintptr_t number() {
    uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      const auto byte = take<uint8_t>();
      value |= uint64_t{byte & 0x7FU} << shift;
      if (byte < 0x80) return static_cast<uintptr_t>(value);
    }
  }

  std::string text() {
    std::string text(bytes(rest.find('\0')));
    bytes(1);
    return text;
  }
};

// ---- A library in memory ----

class Image {
 public:
  // Maps and links the library, but runs none of its code.
  explicit Image(const std::string& path) {
    std::ostringstream content;
    require(bool(content << std::ifstream(path).rdbuf()), "can't read " + path);
    file_ = content.str();

    readCommands();
    map();
    rebase(read(info_.rebases));
    bind(read(info_.binds), false);
    bind(read(info_.lazyBinds), true);
    require(info_.weakBinds.size == 0, "weak binding is not supported");
    initialiser_ = onlyHook(initialiserSection, "initialiser");
    terminator_ = onlyHook(terminatorSection, "terminator");
  }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image() {
    terminator_();
    munmap(base_, size_);
  }

  void start() const { initialiser_(); }

  void* findExport(const std::string& name) const;

 private:
  using Hook = void (*)();

  Reader read(Range range) const {
    return {std::string_view(file_).substr(range.offset, range.size)};
  }

  void readCommands();
  void map();
  void rebase(Reader stream);
  void bind(Reader stream, bool isLazy);
  uintptr_t& pointerAt(uintptr_t address) const;
  Hook onlyHook(uint32_t sectionType, const std::string& what) const;

  std::string file_;
  std::vector<Segment> segments_;
  std::vector<Section> sections_;
  LinkInfo info_{};
  char* base_ = nullptr;
  size_t size_ = 0;
  Hook initialiser_ = nullptr;
  Hook terminator_ = nullptr;
};

void Image::readCommands() {
  Reader file{file_};
  const auto header = file.take<Header>();
  require(header.magic == (is64Bit ? 0xFEEDFACF : 0xFEEDFACE) &&
              header.processor == (is64Bit ? 0x1000007 : 7) && header.fileType == 6,
          "this is no dynamic library for this program's processor");

  for (uint32_t index = 0; index < header.commandCount; ++index) {
    const auto command = Reader(file).take<Command>();
    Reader body{file.bytes(command.size)};
    switch (command.kind) {
      case segmentCommand:
        segments_.push_back(body.take<Segment>());
        while (!body.rest.empty()) sections_.push_back(body.take<Section>());
        break;
      case 0x22:
      case 0x80000022:
        info_ = body.take<LinkInfo>();
        break;
      case 0x02:  // symbol table
      case 0x0B:  // dynamic symbol table
      case 0x0C:  // needed library
      case 0x0D:  // install name
      case 0x1B:  // UUID
      case 0x24:  // oldest system version
      case 0x26:  // function starts
      case 0x29:  // data in code
      case 0x2A:  // source version
      case 0x32:  // build version
        break;
      default:
        refuse("load command", command.kind);
    }
  }
}

// The library is linked for address 0 and never lies there, so a missing rebase shows.
void Image::map() {
  for (const Segment& segment : segments_) size_ = std::max(size_, segment.address + segment.size);
  void* base = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  require(base != MAP_FAILED, "can't map the segments");
  base_ = static_cast<char*>(base);
  for (const Segment& segment : segments_) {
    file_.copy(base_ + segment.address, segment.fileSize, segment.fileOffset);
    require(mprotect(base_ + segment.address, segment.size, int(segment.protection)) == 0,
            "can't protect a segment");
  }
}

// In both kinds of stream, a byte has an opcode in its upper half and an operand in its lower.
void Image::rebase(Reader stream) {
  uintptr_t address = 0;
  const auto slide = [&](uintptr_t count) {
    for (; count > 0; --count, address += sizeof address) pointerAt(address) += uintptr_t(base_);
  };
  while (!stream.rest.empty()) {
    const auto byte = stream.take<uint8_t>();
    const unsigned operand = byte & 0x0FU;
    switch (byte & 0xF0) {
      case 0x00:
        return;
      case 0x10:
        require(operand == 1, "a rebase is not of a pointer");
        break;
      case 0x20:
        address = segments_.at(operand).address + stream.number();
        break;
      case 0x30:
        address += stream.number();
        break;
      case 0x50:
        slide(operand);
        break;
      case 0x60:
        slide(stream.number());
        break;
      default:
        refuse("rebase opcode", byte);
    }
  }
}

void Image::bind(Reader stream, bool isLazy) {
  uintptr_t address = 0;
  std::string name;
  while (!stream.rest.empty()) {
    const auto byte = stream.take<uint8_t>();
    const unsigned operand = byte & 0x0FU;
    switch (byte & 0xF0) {
      case 0x00:  // the end, which each lazy import has to itself
        if (!isLazy) return;
        break;
      case 0x10:
        require(operand == 1, "an import is not from the first needed library");
        break;
      case 0x40:
        name = stream.text();
        break;
      case 0x50:
        require(operand == 1, "an import is not bound to a pointer");
        break;
      case 0x70:
        address = segments_.at(operand).address + stream.number();
        break;
      case 0x80:
        address += stream.number();
        break;
      case 0x90:
        pointerAt(address) = uintptr_t(findImport(name));
        address += sizeof address;
        break;
      default:
        refuse("bind opcode", byte);
    }
  }
}

uintptr_t& Image::pointerAt(uintptr_t address) const {
  const auto holds = [&](const Segment& segment) {
    return address - segment.address < segment.size && (segment.protection & PROT_WRITE) != 0;
  };
  require(std::any_of(segments_.begin(), segments_.end(), holds),
          "a pointer lies outside the data");
  return *reinterpret_cast<uintptr_t*>(base_ + address);
}

// The library would answer rightly without its hooks, so their absence must be an error here.
Image::Hook Image::onlyHook(uint32_t sectionType, const std::string& what) const {
  std::vector<Hook> hooks;
  for (const Section& section : sections_) {
    if ((section.flags & 0xFF) != sectionType) continue;
    for (uintptr_t at = 0; at < section.size; at += sizeof at) {
      hooks.push_back(reinterpret_cast<Hook>(pointerAt(section.address + at)));
    }
  }
  require(hooks.size() == 1,
          "wanted one module " + what + ", found " + std::to_string(hooks.size()));
  return hooks.front();
}

// The exports are a tree. Each edge adds a piece to the name, and a node may have an address.
void* Image::findExport(const std::string& name) const {
  std::string path;
  for (size_t offset = 0;;) {
    Reader node = read(info_.exports);
    node.bytes(offset);
    Reader symbol{node.bytes(node.number())};
    if (path == name) {
      require(symbol.number() == 0, name + " is no plain export");
      return base_ + symbol.number();
    }
    std::string longer;
    auto edges = node.take<uint8_t>();
    do {
      require(edges-- > 0, name + " is not exported");
      longer = path + node.text();
      offset = node.number();
    } while (name.rfind(longer, 0) != 0);
    path = longer;
  }
}

// The tests load one library at a time. One that is still there at exit ends then, as on a Mac.
std::optional<Image> image;

}  // namespace

void* loadModule(const std::string& path) {
  // The loader's own allocations are not the library's.
  const bool isWatched = allocations::insideLibrary.exchange(false);
  image.emplace(path);
  allocations::insideLibrary = isWatched;
  image->start();
  return &image;
}

void* findExport(void* /*module*/, const char* name) {
  return image->findExport('_' + std::string(name));
}

void unloadModule(void* /*module*/) { image.reset(); }

bool isModuleLoaded(const std::string& /*path*/) { return image.has_value(); }
