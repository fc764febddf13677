#include "cli/CommandLine.h"

#include <filesystem>
#include <iostream>
#include <ostream>

#include "cli/CheckData.h"
#include "cli/Generate.h"
#include "cli/Odds.h"

namespace chargen {

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

const std::string kUsage = std::string(
    "Usage:\n"
    "  chargen                    open the window\n"
    "  chargen check-data [DIR]   check the data files in DIR (default: the data the window reads)\n"
    "  chargen help               show this text\n") + kGenerateUsage + kOddsUsage;

int CheckDataCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 3) {
    err << "check-data takes at most one folder\n" << kUsage;
    return kUsageError;
  }
  std::error_code error;
  const std::filesystem::path folder =
      args.size() == 3 ? std::filesystem::path(args[2])
                       : DataFolder(std::filesystem::current_path(error), ProgramFolder());
  if (!std::filesystem::is_directory(folder, error)) {
    err << folder.string() << ": no such folder\n";
    return kUsageError;
  }
  const DataReport report = CheckData(FolderFiles(folder));
  for (const Finding& finding : report.Findings) out << FormatFinding(finding) << "\n";
  out << FormatSummary(report) << "\n";
  return report.Count(Finding::Severity::kError) == 0 ? kSuccess : kFailure;
}

int GenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  GenerateRequest request;
  try {
    request = ParseGenerate({args.begin() + 2, args.end()});
  } catch (const UsageError& error) {
    err << "chargen generate: " << error.what() << "\n";
    return kUsageError;
  }
  return RunGenerate(request, std::cin, out, err);
}

int OddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OddsRequest request;
  try {
    request = ParseOdds({args.begin() + 2, args.end()});
  } catch (const UsageError& error) {
    err << "chargen odds: " << error.what() << "\n" << kOddsUsage;
    return kUsageError;
  }
  return RunOdds(request, out, err);
}

}  // namespace

bool IsCommandLine(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  const std::string& first = args[1];
  // Other options starting with "-" belong to Qt and the window.
  return first == "help" || first == "--help" || first == "-h" || (!first.empty() && first[0] != '-');
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string& command = args.at(1);
  if (command == "check-data") return CheckDataCommand(args, out, err);
  if (command == "generate") return GenerateCommand(args, out, err);
  if (command == "odds") return OddsCommand(args, out, err);
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    return kSuccess;
  }
  err << "unknown command \"" << command << "\"\n" << kUsage;
  return kUsageError;
}

}  // namespace chargen
