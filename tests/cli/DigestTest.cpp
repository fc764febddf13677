// Fixed-seed runs of `generate` on a frozen copy of the data set, checked
// against the MD5 digests of their output as first recorded: any change to a
// roll, a sheet byte, a JSON byte or a roll log shows here. The copy in
// tests/data/frozen-data never changes, so edits to the shipped data do not.
// scripts/digest-check runs the long versions of the same commands.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/Generate.h"
#include "support/Md5.h"

namespace chargen {
namespace {

struct Case {
  const char* what;
  std::vector<std::string> args;  // after "generate --data FROZEN"
  const char* out_md5;
  const char* err_md5;  // of standard error, where the roll log goes
};

// The JSON digests are of the character file, recorded when the JSON gained
// the members a later advancement reads (scripts/digest-check says how the
// change was checked); the sheets' and the roll logs' are as first recorded.
const Case kCases[] = {
    {"sheets",
     {"--seed", "1", "--count", "2000"},
     "bd9438adef0edfc74d18e0093f6a2c92",
     "d41d8cd98f00b204e9800998ecf8427e"},
    {"json with advancements",
     {"--format", "json", "--seed", "1", "--count", "500", "--advance", "exit", "--advance",
      "basic"},
     "0fcf25d45a540be980f5384061975193",
     "d41d8cd98f00b204e9800998ecf8427e"},
    {"options, chosen classes, roll log",
     {"--seed", "3", "--count", "200", "--starter-trappings", "--no-aging", "--class", "Rogue",
      "--advance", "basic=Academic", "--advance", "exit", "--advance", "exit", "--log-rolls"},
     "39d1dc077cd0258f8b7e4bf68196374b",
     "079db0c4d3469c0081ea18896d787851"},
    // Incomplete careers cannot be advanced: this digest is of the run before
    // the parsed readers, with the same arguments.
    {"json, incomplete careers kept trappings",
     {"--format", "json", "--seed", "4", "--count", "300", "--no-complete-career",
      "--keep-trappings", "--race", "Elf"},
     "75c0949570a68519a69ecdf4bba9473c",
     "d41d8cd98f00b204e9800998ecf8427e"},
};

TEST(DigestTest, FixedSeedRunsGiveTheirRecordedBytes) {
  for (const Case& c : kCases) {
    std::vector<std::string> args = {"--data", CHARGEN_FROZEN_DATA_DIR};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const GenerateRequest request = ParseGenerate(args);
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(RunGenerate(request, in, out, err), 0) << c.what << ": " << err.str();
    EXPECT_EQ(testing::Md5(out.str()), c.out_md5) << c.what;
    EXPECT_EQ(testing::Md5(err.str()), c.err_md5) << c.what;
  }
}

TEST(DigestTest, Md5IsMd5) {
  EXPECT_EQ(testing::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(testing::Md5("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(testing::Md5(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
}

}  // namespace
}  // namespace chargen
