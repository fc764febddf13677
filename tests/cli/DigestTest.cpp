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

// Recorded when the frozen copy became the data set as it was rewritten for
// sense at the table (skills that fit the kit, exits a game master accepts,
// names of one period): the copy changed, so every digest did.
const Case kCases[] = {
    {"sheets",
     {"--seed", "1", "--count", "2000"},
     "11be814468766af734d89a2323dfe3ee",
     "d41d8cd98f00b204e9800998ecf8427e"},
    {"json with advancements",
     {"--format", "json", "--seed", "1", "--count", "500", "--advance", "exit", "--advance",
      "basic"},
     "492e2e0901df35f077d380fb01ca9e29",
     "d41d8cd98f00b204e9800998ecf8427e"},
    {"options, chosen classes, roll log",
     {"--seed", "3", "--count", "200", "--starter-trappings", "--no-aging", "--class", "Rogue",
      "--advance", "basic=Academic", "--advance", "exit", "--advance", "exit", "--log-rolls"},
     "8ba349dea8f7e43eb30966a18455986c",
     "0248760b6b05d8beadc17ba38d91af0c"},
    // Incomplete careers cannot be advanced, so none is asked for.
    {"json, incomplete careers kept trappings",
     {"--format", "json", "--seed", "4", "--count", "300", "--no-complete-career",
      "--keep-trappings", "--race", "Elf"},
     "a240d1a312812d9816d76c26f8ddff4a",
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
