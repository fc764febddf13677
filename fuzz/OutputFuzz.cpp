// The output writers: a character whose texts come from the input is written
// as a sheet, and as the control bytes choose (one input in sixteen each) as
// JSON, into a folder of sheets or over a file, on a RAM disk. The sheet must end every line in CR
// LF, the folder must get exactly one file of a name that fits, and a replaced file must hold
// exactly the text written.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "model/Error.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterSheet.h"
#include "sheet/FolderWriter.h"
#include "sheet/ReplacingFile.h"

// A small quarantine: freed memory is reused sooner, which spares the page
// faults of always fresh memory and doubles the runs a second.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, made once and removed at the end: it holds
// the replaced file and a folder of sheets, empty between runs.
const fs::path& Folder() {
  // Never destroyed, so that the removal at exit still finds it.
  static const fs::path* const folder = [] {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    auto* made = new fs::path(base / ("chargen-output-fuzz-" + std::to_string(::getpid())));
    fs::create_directories(*made / "sheets");
    return made;
  }();
  static const bool removed_at_exit = std::atexit([] {
                                        std::error_code error;
                                        fs::remove_all(Folder(), error);
                                      }) == 0;
  (void)removed_at_exit;
  return *folder;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  fuzz::FuzzInput input(data, size);
  // The text, split at line feeds, gives the character's texts in turn.
  std::vector<std::string> texts;
  std::string text;
  for (char c : input.Text()) {
    if (c == '\n') {
      texts.push_back(text);
      text.clear();
    } else {
      text += c;
    }
  }
  texts.push_back(text);
  std::size_t next = 0;
  auto take = [&] { return next < texts.size() ? texts[next++] : std::string(); };

  Character c;
  try {
    c.Name = take();
    c.Gender = take();
    c.Race = take();
    c.CareerClass = take();
    c.CareerCount = input.Next(4);
    for (int i = 0; i <= c.CareerCount; ++i) c.CareerPath.Set(i, take());
    c.ExitCount = input.Next(4) - 1;
    for (int i = 1; i <= c.ExitCount; ++i) c.CareerExits.Set(i, take());
    c.SkillCount = input.Next(4) - 1;
    for (int i = 1; i <= c.SkillCount; ++i) c.Skills.Set(i, take());
    c.TrappingCount = input.Next(4) - 1;
    for (int i = 1; i <= c.TrappingCount; ++i) c.Trappings.Set(i, take());
    c.Age = (input.Next(256) - 129) * (1 << 24);  // from the least 32-bit number up
  } catch (const fuzz::FuzzInputExhausted&) {
  }

  const std::string sheet = FormatSheet(c);
  if (sheet.size() < 2 || sheet.compare(sheet.size() - 2, 2, "\r\n") != 0) __builtin_trap();
  const std::string proposed = ProposedSheetName(c);
  if (proposed.size() > kLongestFileName || proposed.size() < 4 ||
      proposed.compare(proposed.size() - 4, 4, ".NPC") != 0) {
    __builtin_trap();
  }

  // A file, and JSON, cost far more than the rest.
  const int writer = input.Exhausted() ? 0 : input.Next(16);
  if (writer == 3) CharacterJson(c, -1);  // JSON too costs more than the sheet
  try {
    if (writer == 1) {
      FolderWriter folder(Folder() / "sheets");
      const std::string name = folder.Write(SheetFileStem(c), ".NPC", sheet);
      if (name.size() > kLongestFileName || name.find('/') != std::string::npos) __builtin_trap();
      if (ReadWhole(Folder() / "sheets" / name) != sheet) __builtin_trap();
      fs::remove(Folder() / "sheets" / name);
    } else if (writer == 2) {
      const fs::path target = Folder() / "replaced.NPC";
      WriteFileWhole(target, sheet);
      if (ReadWhole(target) != sheet) __builtin_trap();
    }
  } catch (const Error&) {
    // A name the file system refuses is reported, never a crash.
  }
  // Nothing left behind, whether the sheet was written or refused.
  if (writer == 1 && !fs::is_empty(Folder() / "sheets")) __builtin_trap();
  return 0;
}
