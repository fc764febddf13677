// The data checker on a folder made from the input: the text is cut at every
// NUL byte into the data files, in a fixed order of names.

#include "FuzzInput.h"
#include "cli/CheckData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  static const char* const kNames[] = {
      "human-m.nam",  "human-f.nam",  "human-mc.nam", "human-fc.nam", "human-mo.nam", "human-fo.nam",
      "Elf-p.nam",    "Elf-sm.nam",   "Elf-sf.nam",   "Dwarf-m.nam",  "Dwarf-f.nam",  "warrior.skl",
      "ranger.skl",   "rogue.skl",    "academic.skl", "academic.car", "advanced.car", "artisans.car",
      "entertai.car", "magickal.car", "ranger.car",   "rogue.car",    "thieves.car",  "warrior.car"};
  // One copy of the input, which every file is a part of.
  const auto input = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  const std::string_view text = *input;
  MemoryFiles files;
  std::size_t start = 0;
  for (const char* name : kNames) {
    if (start > text.size()) break;  // the rest are missing
    const std::size_t end = std::min(text.find('\0', start), text.size());
    files.Add(name, input, text.substr(start, end - start));
    start = end + 1;
  }
  const DataReport report = CheckData(files);
  for (const Finding& finding : report.Findings) FormatFinding(finding);
  return 0;
}
