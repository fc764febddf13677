// The data-file reader: any text, read by any mix of numbers, texts after
// numbers and whole lines, ends without a crash or a hang.

#include "FuzzInput.h"
#include "careers/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chargen::fuzz::FuzzInput input(data, size);
  chargen::TextFile file("fuzz", input.Text());
  try {
    // Each step moves on or throws, so at most one step a character and one more.
    for (std::size_t step = 0; step <= input.Text().size() + 1 && !file.AtEnd(); ++step) {
      switch (input.Exhausted() ? 1 : input.Next(4)) {
        case 1:
          file.ReadNumber();
          break;
        case 2:
          file.ReadNumber();
          file.ReadTextAfterNumbers();
          break;
        case 3:
          file.ReadWholeLine();
          break;
        default:
          file.OnlyBlanksLeft();
          file.Line();
          break;
      }
    }
  } catch (const chargen::Error&) {
  }
  return 0;
}
