// A source of die results, as --rolls reads it: typed numbers or logged lines
// ("D100 -> 57"). The control bytes choose the dice asked for. Every roll
// given must fit its die; a source that cannot serve is an Error and nothing
// else, and counting what is left over never fails.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "cli/RollSources.h"
#include "model/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chargen::fuzz::FuzzInput input(data, size);
  std::istringstream source(input.Text());
  chargen::StreamDice dice(source, "rolls", true);
  std::ostringstream log;
  chargen::LoggingDice logged(dice, log);
  static constexpr int kDice[] = {2, 3, 4, 6, 8, 10, 20, 100};
  try {
    for (;;) {
      const int sides = kDice[input.Next(static_cast<int>(std::size(kDice))) - 1];
      const int result = logged.RollDie(sides);
      if (result < 1 || result > sides) std::abort();
    }
  } catch (const chargen::Error&) {
    // The source ran out or held something unusable: told, as it should be.
  } catch (const chargen::fuzz::FuzzInputExhausted&) {
  }
  (void)dice.LeftOver();
  return 0;
}
