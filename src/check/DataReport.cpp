/*
 * Gathers what a data check finds and turns it into printed lines. The adders end in Add(Finding),
 * which keeps a file's first findings and past the cap only counts them, both by file and in
 * total. Count puts those totals back in, and TellFindingsNotShown turns the counts by file into
 * closing notes, so it belongs after the last finding. The formatting functions only read what was
 * gathered.
 */
#include "check/DataReport.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "check/FindingText.h"

namespace chargen {

int DataReport::Count(Finding::Severity level) const {
  const auto shown = std::count_if(Findings.begin(), Findings.end(),
                                   [&](const Finding& finding) { return finding.Level == level; });
  if (level == Finding::Severity::kNote) return static_cast<int>(shown);
  // A file with 130 errors has 100 of them in Findings; the other 30 come from errors_not_shown_,
  // so the result is 130.
  return static_cast<int>(shown) +
         (level == Finding::Severity::kError ? errors_not_shown_ : warnings_not_shown_);
}

void DataReport::Add(Finding finding) {
  // Few files have findings: a short list, searched from its newest end.
  auto file = std::find_if(per_file_.rbegin(), per_file_.rend(),
                           [&](const auto& entry) { return entry.first == finding.File; });
  if (file == per_file_.rend()) {
    per_file_.emplace_back(finding.File, PerFile{});
    // The emplace_back may have moved the entries, so the old iterator must not be used again; the
    // new entry is the last one, where rbegin points.
    file = per_file_.rbegin();
  }
  PerFile& counts = file->second;
  if (counts.shown < kMostFindingsShownPerFile) {
    ++counts.shown;
    Findings.push_back(std::move(finding));
  } else if (finding.Level == Finding::Severity::kError) {
    ++counts.errors_not_shown;
    ++errors_not_shown_;
  } else {
    ++counts.warnings_not_shown;
    ++warnings_not_shown_;
  }
}

void DataReport::AddError(const std::string& file, int line, std::string message) {
  Add(Finding{Finding::Severity::kError, file, line, std::move(message)});
}

void DataReport::AddWarning(const std::string& file, int line, std::string message) {
  Add(Finding{Finding::Severity::kWarning, file, line, std::move(message)});
}

void DataReport::AddError(const Error& failure) {
  AddError(failure.File(), failure.Line(), failure.Message());
}

void DataReport::Add(std::vector<Finding> findings) {
  for (Finding& finding : findings) Add(std::move(finding));
}

void DataReport::TellFindingsNotShown() {
  for (const auto& [file, counts] : per_file_) {
    if (counts.errors_not_shown + counts.warnings_not_shown == 0) continue;
    auto count = [](int n, const char* what) {
      return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    // With 3 errors and 1 warning not shown this becomes "and 3 more errors and 1 more warning in
    // this file, not shown: mend these first".
    std::string more = "and ";
    if (counts.errors_not_shown > 0) more += count(counts.errors_not_shown, "more error");
    if (counts.errors_not_shown > 0 && counts.warnings_not_shown > 0) more += " and ";
    if (counts.warnings_not_shown > 0) more += count(counts.warnings_not_shown, "more warning");
    more += " in this file, not shown: mend these first";
    // Pushed past Add on purpose: the file has used up its room by now, so Add would count the
    // note instead of keeping it.
    Findings.push_back({Finding::Severity::kNote, file, 0, std::move(more)});
  }
}

std::string FormatFinding(const Finding& finding) {
  std::string text;
  // ": warning: " is the longest of the three labels, and the room for the number covers the colon
  // before it too.
  text.reserve(finding.File.size() + finding_text::SizeOf(finding.Line) +
               std::string_view(": warning: ").size() + finding.Message.size());
  AppendFinding(text, finding);
  return text;
}

void AppendFinding(std::string& out, const Finding& finding) {
  const std::string_view level = finding.Level == Finding::Severity::kError     ? ": error: "
                                 : finding.Level == Finding::Severity::kWarning ? ": warning: "
                                                                                : ": note: ";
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
