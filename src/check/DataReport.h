#pragma once

// What the data check found, in the order it found it, and how the command
// prints it.

#include <string>
#include <vector>

#include "model/Error.h"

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
  std::vector<Finding> Findings;  // in the order the checks found them, which is the order printed
  int Files = 0;                  // data files read
  int Careers = 0;                // career records
  int Names = 0;                  // name list entries
  int Skills = 0;                 // skill list lines

  // The findings of that severity.
  int Count(Finding::Severity level) const;

  // Each appends a finding after those already found.
  void AddError(const std::string& file, int line, std::string message);
  void AddWarning(const std::string& file, int line, std::string message);
  // The error a reader met, where it met it.
  void AddError(const Error& failure);
  void Add(std::vector<Finding> findings);
};

// "file:line: error: message", "file: warning: message", ...
std::string FormatFinding(const Finding& finding);

// The same appended to out: one buffer serves a whole report.
void AppendFinding(std::string& out, const Finding& finding);

// "13 files, 120 careers, 950 names, 180 skills: 0 errors, 1 warning"
std::string FormatSummary(const DataReport& report);

}  // namespace chargen
