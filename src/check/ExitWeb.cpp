/*
 * Follows the exits between career files and reports those that lead nowhere and the careers that
 * nothing leads to. CheckExits looks at each exit by itself through CheckExit, CheckFamilies looks
 * for the records behind a family's name, and CheckReachable walks from the class tables along the
 * exits. They share no state: each works on the records already read and adds to the report. A
 * career is told apart by its file and name together, since one name may stand in two files.
 */
#include "check/ExitWeb.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "careers/CareerFiles.h"
#include "careers/CareerRules.h"
#include "careers/Families.h"
#include "check/FindingText.h"
#include "model/ExitEntry.h"

namespace chargen {

namespace {

using finding_text::InQuotes;
using finding_text::Message;

// A career as the rules reach it: the file it is read from and its name.
using Place = std::pair<std::string, std::string>;

// "Aca, Adv, ...".
const std::string& KnownCodes() {
  static const std::string codes = [] {
    std::string all;
    for (const std::string& code : AllFileCodes()) all += (all.empty() ? "" : ", ") + code;
    return all;
  }();
  return codes;
}

// For each subcareer of the family, in order, what the check says when no
// record of it is found: data sets cut short miss most of them, so these
// messages are built once.
const std::vector<std::string>& NoRecordOf(const CareerFamily& family) {
  // The outer list runs in the order of CareerFamilies() and each inner one in the order of
  // SubcareersOf, so both can be looked up by position.
  static const std::vector<std::vector<std::string>> messages = [] {
    std::vector<std::vector<std::string>> all;
    for (const CareerFamily& each : CareerFamilies()) {
      std::vector<std::string>& of_family = all.emplace_back();
      for (const std::string& subcareer : SubcareersOf(each)) {
        of_family.push_back(Message("there is no record of ", InQuotes{subcareer}, ", which the ",
                                    each.Name, " family can enter"));
      }
    }
    return all;
  }();
  // The position comes from the address, so family must be an element of CareerFamilies() itself;
  // a copy of one would give a meaningless index.
  return messages[static_cast<std::size_t>(&family - CareerFamilies().data())];
}

void CheckExit(const CareerFilesSeen& seen, const std::string& shown, int line,
               const std::string& entry, DataReport& report) {
  const std::string code(ExitFileCode(entry));
  const std::string& target = FileOfCode(code);
  const std::string career(ExitCareerName(entry));
  // An empty file name is how an unknown file code shows; without a target there is nothing more
  // to check.
  if (target.empty()) {
    report.AddError(shown, line,
                    Message("the exit ", InQuotes{entry}, " names the file code ", InQuotes{code},
                            ", which is none of ", KnownCodes()));
    return;
  }
  if (FamilyNamed(career) != nullptr) return;  // its subcareers are checked with the family
  // Only a warning, so the check goes on: the same exit can still be reported below for having no
  // record.
  if (code == "Mag" && CareerLevel(career) == 0) {
    report.AddWarning(
        shown, line,
        Message("the exit to ", InQuotes{career},
                " takes a magickal career without a level (\"Level 1\" to \"Level 4\"): it gives "
                "no magick points"));
  }
  // A target file that was not read gives a null pointer and no finding here, or each exit into it
  // would be reported as well.
  if (const CareerFileSeen* in_target = ReadFileNamed(seen, target);
      in_target != nullptr && in_target->Records.count(career) == 0) {
    report.AddError(shown, line,
                    Message("the exit ", InQuotes{entry}, " leads to ", InQuotes{career},
                            ", which has no record in ", InQuotes{target}));
  }
}

}  // namespace

void CheckExits(const CareerFilesSeen& seen, DataReport& report) {
  for (const CareerFileSeen& file : seen) {
    for (const auto& [career, record] : file.Records) {
      // Exits must hold at least one entry. A record that could not be read holds just "nil", so
      // it passes here without a finding.
      if (record.Exits.front() == kNoExits) {
        if (record.Exits.size() > 1) {
          report.AddWarning(
              file.Shown, record.Line + 2,
              "the exits after \"nil\" are never taken: \"nil\" marks a career without exits");
        }
        continue;
      }
      for (std::size_t i = 0; i < record.Exits.size(); ++i) {
        CheckExit(seen, file.Shown, record.Line + 1 + static_cast<int>(i), record.Exits[i], report);
      }
      const std::string& name = career;
      const bool only_itself =
          std::all_of(record.Exits.begin(), record.Exits.end(), [&](const std::string& entry) {
            // The file must match as well as the name, since a career of the same name in another
            // file is a different place to go.
            return ExitCareerName(entry) == name && FileOfCode(ExitFileCode(entry)) == file.File;
          });
      if (only_itself) {
        report.AddWarning(file.Shown, record.Line,
                          Message(InQuotes{career},
                                  " exits only to itself: an advancement from it enters it again"));
      }
    }
  }
}

void CheckFamilies(const CareerFilesSeen& seen, DataReport& report) {
  for (const CareerFamily& family : CareerFamilies()) {
    const CareerFileSeen* file = ReadFileNamed(seen, family.File);
    if (file == nullptr) continue;  // the missing file is reported already
    const std::vector<std::string>& subcareers = SubcareersOf(family);
    for (std::size_t i = 0; i < subcareers.size(); ++i) {
      // The same index serves the subcareer and its message, because NoRecordOf was built in this
      // order.
      if (file->Records.count(subcareers[i]) == 0)
        report.AddError(file->Shown, 0, NoRecordOf(family)[i]);
    }
  }
}

void CheckReachable(const CareerFilesSeen& seen, DataReport& report) {
  std::set<Place> reached;
  std::vector<Place> to_visit;
  // Puts a place on the visiting list only when it is new to reached, so careers that exit to each
  // other in a circle do not keep the walk going. A family's name stands for its subcareers in the
  // family's own file, whatever file was passed in.
  auto reach = [&](const std::string& file, const std::string& career) {
    if (const CareerFamily* family = FamilyNamed(career)) {
      for (const std::string& subcareer : SubcareersOf(*family)) {
        if (reached.insert({family->File, subcareer}).second)
          to_visit.push_back({family->File, subcareer});
      }
    } else if (reached.insert({file, career}).second) {
      to_visit.push_back({file, career});
    }
  };
  for (const CareerFileSeen& file : seen) {
    if (!file.HasTable) continue;
    for (const TableLine& line : file.Table) reach(file.File, line.Career);
  }
  while (!to_visit.empty()) {
    // The place is copied out, not referred to, because pop_back destroys the element and reach
    // may then grow the vector.
    const auto [file, career] = to_visit.back();
    to_visit.pop_back();
    const CareerFileSeen* read = ReadFileNamed(seen, file);
    if (read == nullptr) continue;
    const auto record = read->Records.find(career);
    // A place without a record is a dead end here; missing records are the business of the other
    // checks.
    if (record == read->Records.end() || record->second.Exits.front() == kNoExits) continue;
    for (const std::string& entry : record->second.Exits) {
      reach(FileOfCode(ExitFileCode(entry)), std::string(ExitCareerName(entry)));
    }
  }
  // Records come in order of name within a file, not in order of line.
  for (const CareerFileSeen& file : seen) {
    for (const auto& [career, record] : file.Records) {
      if (reached.count({file.File, career}) == 0) {
        report.AddWarning(
            file.Shown, record.Line,
            Message(InQuotes{career}, " is never reached: no class table and no exit leads to it"));
      }
    }
  }
}

}  // namespace chargen
