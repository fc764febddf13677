#include "model/CharacterName.h"

#include "model/QuotedText.h"

namespace chargen {

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return "A name cannot be empty.";
  if (name.find_first_not_of(' ') == std::string_view::npos) return "A name cannot be only blanks.";
  if (name.size() > kLongestCharacterName) {
    return "A name may hold at most " + std::to_string(kLongestCharacterName) +
           " bytes; this one has " + std::to_string(name.size()) + ".";
  }
  if (IsPrintableUtf8(name)) return std::nullopt;
  // A control character is told before bytes that are no UTF-8, as the one a
  // user can find and remove.
  if (const std::string control = FirstControlCharacter(name); !control.empty())
    return "A name may not hold a control character; this one holds " + control + ".";
  return "A name must be UTF-8 text; this one holds bytes that are not.";
}

}  // namespace chargen
