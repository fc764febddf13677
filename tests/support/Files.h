#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace chargen::testing {

// The whole content of a file, byte for byte.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace chargen::testing
