#pragma once

#include <string>
#include <string_view>

namespace chargen {

// An exit entry is "<career name><two separators><file code>", split by
// position only: the name is the entry less its last five characters, the
// file code its last three. "nil" as the first entry marks a career without
// exits.
inline const std::string kNoExits = "nil";

// The career name of an entry; empty for one too short to hold a file code.
std::string_view ExitCareerName(std::string_view entry);

// The file code of an entry: its last three characters, or all of a shorter one.
std::string_view ExitFileCode(std::string_view entry);

// An entry as a list shows it (the sheet, the window): its career name, or the
// whole entry when it is too short to hold a file code, as "nil" is.
std::string_view ShownExit(std::string_view entry);

// An entry for the career of that name in the file of that code, with two
// blanks between them, as the career files write it.
std::string ExitEntryOf(std::string_view career, std::string_view file_code);

// Whether exits whose first entry is first_entry, count in all, lead anywhere:
// some entry, and not "nil" first.
bool LeadsSomewhere(std::string_view first_entry, int count);

}  // namespace chargen
