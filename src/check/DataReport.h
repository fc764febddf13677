#pragma once

// What the data check found, in the order it found it, and how the command
// prints it.

#include <string>
#include <utility>
#include <vector>

#include "model/Error.h"

namespace chargen {

// One problem in the data files: an error stops some creation or advancement;
// a warning is legal data that is surely not meant; a note tells of findings
// not shown.
struct Finding {
  enum class Severity { kError, kWarning, kNote };
  Severity Level = Severity::kError;
  std::string File;
  int Line = 0;  // 0: the file as a whole
  std::string Message;
};

// A file's findings beyond this many are counted, not kept: a file of a
// million broken lines is told by its first ones and how many more there are,
// in memory and words that do not grow with it.
inline constexpr int kMostFindingsShownPerFile = 100;

struct DataReport {
  std::vector<Finding> Findings;  // in the order the checks found them, which is the order printed
  int Files = 0;                  // data files read
  int Careers = 0;                // career records
  int Names = 0;                  // name list entries
  int Skills = 0;                 // skill list lines

  // The findings of that severity, those not kept included.
  int Count(Finding::Severity level) const;

  // Each appends a finding after those already found, or counts it when its
  // file has had kMostFindingsShownPerFile already.
  void AddError(const std::string& file, int line, std::string message);
  void AddWarning(const std::string& file, int line, std::string message);
  // The error a reader met, where it met it.
  void AddError(const Error& failure);
  void Add(std::vector<Finding> findings);
  void Add(Finding finding);

  // Appends, for each file with findings not kept, a note saying how many
  // more errors and warnings it has. Called once, when the check is done.
  void TellFindingsNotShown();

 private:
  struct PerFile {
    int shown = 0;
    int errors_not_shown = 0;
    int warnings_not_shown = 0;
  };
  std::vector<std::pair<std::string, PerFile>> per_file_;  // in the order first met
  int errors_not_shown_ = 0;
  int warnings_not_shown_ = 0;
};

// "file:line: error: message", "file: warning: message", ...
std::string FormatFinding(const Finding& finding);

// The same appended to out: one buffer serves a whole report.
void AppendFinding(std::string& out, const Finding& finding);

// "13 files, 120 careers, 950 names, 180 skills: 0 errors, 1 warning"
std::string FormatSummary(const DataReport& report);

}  // namespace chargen
