// A temporary directory of language files.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using Entries = std::vector<std::pair<std::string, std::string>>;

// Nothing is escaped, so markup in a key or text reaches the file as it is.
inline std::string languageFile(const Entries& entries) {
  std::string content = "<r>\n";
  for (const auto& [key, text] : entries) {
    content.append("  <s n=\"").append(key).append("\">").append(text).append("</s>\n");
  }
  return content + "</r>\n";
}

class Folder {
 public:
  Folder() {
    // create_directory returns false if the name is taken, and another is drawn, so no two folders
    // share a directory.
    do {
      const std::string name = "trandel-" + std::to_string(std::random_device()());
      root_ = std::filesystem::temp_directory_path() / name;
    } while (!std::filesystem::create_directory(root_));
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    // A destructor must not throw, so a failed removal is let go.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::string path() const { return root_.u8string(); }

  std::filesystem::path operator/(const std::string& name) const {
    // Names are UTF-8 on every platform. A plain path would read them in the code page on Windows.
    return root_ / std::filesystem::u8path(name);
  }

  void write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((*this / name).parent_path());
    std::ofstream file;
    // Set before opening, so that a failed open throws too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(*this / name, std::ios::binary);
    // Flushing makes a write error throw here. The stream's destructor would swallow it.
    file << content << std::flush;
  }

  // Writes files that each hold their own name as the text of the key FILE.
  void writeNamed(const std::vector<std::string>& names) const {
    for (const std::string& name : names) write(name, languageFile({{"FILE", name}}));
  }

 private:
  std::filesystem::path root_;
};
