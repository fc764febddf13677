// The data checker on a folder made from the input: the text is cut at every
// NUL byte into the data files, in a fixed order of names.

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "check/CheckData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  static const char* const kNames[] = {
      "human-m.nam",  "human-f.nam",  "human-mc.nam", "human-fc.nam", "human-mo.nam",
      "human-fo.nam", "Elf-p.nam",    "Elf-sm.nam",   "Elf-sf.nam",   "Dwarf-m.nam",
      "Dwarf-f.nam",  "warrior.skl",  "ranger.skl",   "rogue.skl",    "academic.skl",
      "academic.car", "advanced.car", "artisans.car", "entertai.car", "magickal.car",
      "ranger.car",   "rogue.car",    "thieves.car",  "warrior.car"};
  // The names in name order, the order MemoryFiles keeps them in.
  static const std::array<std::size_t, std::size(kNames)> kByName = [] {
    std::array<std::size_t, std::size(kNames)> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
      return std::string_view(kNames[a]) < std::string_view(kNames[b]);
    });
    return order;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::array<std::string_view, std::size(kNames)> parts;
  std::size_t count = 0;
  for (std::size_t start = 0; count < parts.size() && start <= text.size(); ++count) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    parts[count] = text.substr(start, end - start);
    start = end + 1;
  }
  // The files past the last part are missing. Each file is a copy of its own,
  // so that a read past its end is caught, as it would be in a file read alone.
  MemoryFiles files;
  files.Reserve(count);
  for (const std::size_t file : kByName) {
    if (file < count) files.Add(kNames[file], std::string(parts[file]));
  }
  const DataReport report = CheckData(files);
  // Each finding as the command prints it, in one buffer as the command does.
  std::string line;
  for (const Finding& finding : report.Findings) {
    line.clear();
    AppendFinding(line, finding);
  }
  return 0;
}
