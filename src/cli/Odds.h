#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/Options.h"
#include "odds/LongRun.h"

namespace chargen {

// What `chargen odds` was asked for.
struct OddsRequest {
  enum class Report { kInitial, kExits, kLongRun };
  enum class Format { kText, kJson };

  Report Kind = Report::kInitial;
  std::filesystem::path Data;  // by default the folder the window would read
  std::string Race = kRandom;
  std::string CareerClass = kRandom;
  std::string Career;  // the exits report
  int Careers = odds::kLongRunCareers;
  Format Output = Format::kText;
};

// Reads the arguments after "odds". Throws UsageError.
OddsRequest ParseOdds(const std::vector<std::string>& args);

// Works the report out and writes it to out. Returns the exit status: 0; 1 for
// a data fault (told as generating a character would tell it); 2 for a career
// that no career file holds.
int RunOdds(const OddsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace chargen
