#pragma once

#include <string>
#include <vector>

#include "careers/DataFiles.h"

namespace chargen {

// One problem in the data files: an error stops some creation or advancement;
// a warning is legal data that is surely not meant.
struct Finding {
  enum class Severity { kError, kWarning };
  Severity Level = Severity::kError;
  std::string File;
  int Line = 0;  // 0: the file as a whole
  std::string Message;
};

struct DataReport {
  std::vector<Finding> Findings;
  int Files = 0;    // data files read
  int Careers = 0;  // career records
  int Names = 0;    // name list entries
  int Skills = 0;   // skill list lines

  int Count(Finding::Severity level) const;
};

// Reads every data file the rules open and reports what is wrong, and where.
DataReport CheckData(const DataFiles& files);

// "file:line: error: message", "file: warning: message", ...
std::string FormatFinding(const Finding& finding);

// The same appended to out: one buffer serves a whole report.
void AppendFinding(std::string& out, const Finding& finding);

// "13 files, 120 careers, 950 names, 180 skills: 0 errors, 1 warning"
std::string FormatSummary(const DataReport& report);

}  // namespace chargen
