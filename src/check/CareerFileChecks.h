#pragma once

// The reading of the career files for the data check: every record, each
// reported where it cannot be read, and the career table of each class file,
// with the checks of those tables. What was read is kept for the checks of the
// exits between the files (check/ExitWeb.h).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "careers/CareerFiles.h"
#include "careers/DataFiles.h"
#include "check/DataReport.h"
#include "check/PlacedText.h"

namespace chargen {

// A record as the check has read it.
struct RecordSeen {
  int Line = 0;                    // of the name line
  std::vector<std::string> Exits;  // {"nil"} too for a record that could not be read
};

// What the check has read of one career file.
struct CareerFileSeen {
  std::string File;       // its plain name: "warrior.car"
  bool Read = false;      // it could be opened
  std::string Shown;      // the name it was found under
  bool HasTable = false;  // a class file whose career table was read
  std::vector<TableLine> Table;
  bool FaultyTable = false;  // with a table line that could not be read
  std::map<std::string, RecordSeen> Records;
};

// Every career file, in file-name order.
using CareerFilesSeen = std::vector<CareerFileSeen>;

// Reads every career file, in the order of their file codes, reporting each
// fault once and going on past it: a file that cannot be opened, a record read
// twice or cut short, a bad number in a record or a table, a table that runs on
// into the records. Records are counted in report.Careers; the skills and
// trappings of each record read are appended to texts.
CareerFilesSeen ReadCareerFiles(const DataFiles& files, DataReport& report,
                                std::vector<RecordTexts>& texts);

// The career file of that plain name if it could be opened; nullptr otherwise.
const CareerFileSeen* ReadFileNamed(const CareerFilesSeen& seen, std::string_view file);

// Whether the career file of that plain name was opened and holds a record of the career.
bool HasRecord(const CareerFilesSeen& seen, const std::string& file, const std::string& career);

// Checks each career table read: that it has lines and ends, that every line
// but the first can be drawn, that every column reaches 100, and that each
// career it names has a record in its file or is a family. A table with a line
// that could not be read has only its careers checked.
void CheckCareerTables(const CareerFilesSeen& seen, DataReport& report);

}  // namespace chargen
