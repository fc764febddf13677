#pragma once

#include <stdexcept>
#include <string>

namespace chargen::testing {

// text with the first from replaced by to; from must be there, so that a
// sample changed since fails loudly rather than test nothing.
inline std::string With(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the sample");
  return text.replace(at, from.size(), to);
}

}  // namespace chargen::testing
