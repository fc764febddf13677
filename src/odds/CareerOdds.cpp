// CareerOdds itself, and where the data holds its careers: the file of a
// career's record, its exits, and every career the data names. The reports
// are in InitialOdds.cpp, ExitOdds.cpp and BasicOdds.cpp, the steps they run
// in OddsSteps.cpp, the long run in LongRun.cpp.

#include "odds/CareerOdds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "careers/CareerFiles.h"
#include "careers/Families.h"
#include "model/CareerClasses.h"
#include "model/Error.h"
#include "odds/OddsSteps.h"

namespace chargen::odds {

namespace {

bool IsClassFile(const std::string& file) {
  for (const CareerClassFacts& career_class : kCareerClasses) {
    if (ClassFileOf(career_class.Name) == file) return true;
  }
  return false;
}

}  // namespace

void SortByChance(std::vector<CareerChance>& chances) {
  // Chances summed in different orders may differ in their last bits; they
  // count as equal, so that equal chances stand in name order.
  auto rounded = [](double chance) { return std::round(chance * 1e12); };
  std::sort(chances.begin(), chances.end(), [&](const CareerChance& a, const CareerChance& b) {
    if (rounded(a.Probability) != rounded(b.Probability)) {
      return rounded(a.Probability) > rounded(b.Probability);
    }
    if (a.Career != b.Career) return a.Career < b.Career;
    return a.File < b.File;
  });
}

CareerOdds::CareerOdds(const DataFiles& files) : impl_(std::make_unique<Impl>(files)) {}

CareerOdds::~CareerOdds() = default;

std::vector<CareerPlace> CareerOdds::FindCareer(const std::string& career) {
  std::vector<CareerPlace> places;
  const std::string name_line = "*" + career;
  for (const std::string& code : AllFileCodes()) {
    const std::string file_name = FileOfCode(code);
    try {
      TextFile file = impl_->files.Open(file_name);
      while (!file.AtEnd()) {
        if (file.WholeLine() == name_line) {
          places.push_back({career, file_name});
          break;
        }
      }
    } catch (const Error&) {
      // a file that cannot be read holds nothing the rules could enter
    }
  }
  return places;
}

const std::vector<std::string>& CareerOdds::ExitsOf(const CareerPlace& place) {
  return impl_->Record(place);
}

std::vector<CareerPlace> CareerOdds::AllCareers() {
  std::vector<CareerPlace> all;
  std::set<CareerPlace> seen;
  auto add = [&](const std::string& file, const std::string& career) {
    if (seen.insert({career, file}).second) all.push_back({career, file});
  };
  for (const std::string& code : AllFileCodes()) {
    const std::string file_name = FileOfCode(code);
    std::optional<TextFile> file;
    try {
      file = impl_->files.Open(file_name);
    } catch (const Error&) {
      continue;  // a file that cannot be read names no careers
    }
    if (IsClassFile(file_name)) {
      try {
        for (const TableLine& line : ReadCareerTable(*file)) {
          if (FamilyNamed(line.Career) == nullptr) add(file_name, line.Career);
        }
      } catch (const Error&) {
        // a table that cannot be read names nothing; its records still do
      }
    }
    try {
      while (!file->AtEnd()) {
        const std::string_view line = file->WholeLine();
        if (line.empty() || line.front() != '*') continue;
        const std::string career(line.substr(1));
        add(file_name, career);
        ReadRecordBody(*file, career);  // a record's own lines name no career
      }
    } catch (const Error&) {
      // where the next record starts is unknown
    }
  }
  return all;
}

}  // namespace chargen::odds
