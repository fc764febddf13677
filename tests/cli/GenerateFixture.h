#pragma once

// The fixture of the `chargen generate` tests: a data folder of the tiny data
// set in a scratch folder, and the command run on it as the command line runs it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Generate.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"
#include "support/TinyData.h"

namespace chargen {

// A data folder on disk, written from the tiny data set.
class GenerateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "data");
    for (const auto& [name, content] : testing::TinyContents()) {
      std::ofstream(folder_ / "data" / name, std::ios::binary) << content;
    }
  }

  struct Result {
    int status;
    std::string out, err;
  };
  // `chargen generate --data DATA args...`, reading input for --rolls -.
  Result Generate(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--data", Data()});
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = GenerateCommand(args, in, out, err);
    return {status, out.str(), err.str()};
  }
  std::string Data() const { return (folder_ / "data").string(); }
  static std::string Read(const std::filesystem::path& path) { return testing::ReadFile(path); }
  // What standard error says of wrong arguments.
  static std::string Misused(const std::string& message) {
    return "chargen generate: " + message + "\n";
  }

  testing::ScratchFolder folder_{"chargen-generate"};
};

}  // namespace chargen
