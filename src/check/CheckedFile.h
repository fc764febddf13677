#pragma once

// What the data check does with every file it reads, whatever the file holds:
// opens it, reporting a file that cannot be read and the slips of an editor,
// and reports a number that fails to read where it stands.

#include <optional>
#include <string>
#include <string_view>

#include "careers/DataFiles.h"
#include "careers/TextFile.h"
#include "check/DataReport.h"

namespace chargen {

// The file of that name, counted in report.Files, with the slips of an editor
// reported: a byte-order mark (the file is then given as if it had none) and
// line ends that are not all CR LF. Nothing, with the failure reported, when
// the file cannot be opened.
std::optional<TextFile> OpenToCheck(const DataFiles& files, const std::string& name,
                                    DataReport& report);

// Reports the token the reader stands on, which failed to read as a number, at
// its line (naming the letter when it is a letter typed for a digit), and moves
// the reader to the next line.
void ReportBadNumber(TextFile& file, DataReport& report);

// Whether the token holds a digit: one without any is no mistyped number but
// some other text.
bool HasDigit(std::string_view token);

}  // namespace chargen
