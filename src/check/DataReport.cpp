#include "check/DataReport.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "check/FindingText.h"

namespace chargen {

int DataReport::Count(Finding::Severity level) const {
  return static_cast<int>(
      std::count_if(Findings.begin(), Findings.end(),
                    [&](const Finding& finding) { return finding.Level == level; }));
}

void DataReport::AddError(const std::string& file, int line, std::string message) {
  Findings.push_back({Finding::Severity::kError, file, line, std::move(message)});
}

void DataReport::AddWarning(const std::string& file, int line, std::string message) {
  Findings.push_back({Finding::Severity::kWarning, file, line, std::move(message)});
}

void DataReport::AddError(const Error& failure) {
  AddError(failure.File(), failure.Line(), failure.Message());
}

void DataReport::Add(std::vector<Finding> findings) {
  for (Finding& finding : findings) Findings.push_back(std::move(finding));
}

std::string FormatFinding(const Finding& finding) {
  std::string text;
  text.reserve(finding.File.size() + finding_text::SizeOf(finding.Line) +
               std::string_view(": warning: ").size() + finding.Message.size());
  AppendFinding(text, finding);
  return text;
}

void AppendFinding(std::string& out, const Finding& finding) {
  const std::string_view level =
      finding.Level == Finding::Severity::kError ? ": error: " : ": warning: ";
  out += finding.File;
  if (finding.Line > 0) {
    out += ':';
    finding_text::Append(out, finding.Line);
  }
  out += level;
  out += finding.Message;
}

std::string FormatSummary(const DataReport& report) {
  auto count = [](int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(report.Files, "file") + ", " + count(report.Careers, "career") + ", " +
         count(report.Names, "name") + ", " + count(report.Skills, "skill") + ": " +
         count(report.Count(Finding::Severity::kError), "error") + ", " +
         count(report.Count(Finding::Severity::kWarning), "warning");
}

}  // namespace chargen
