/*
 * Reports how likely careers are, as text tables or JSON. ParseOdds turns the arguments into an
 * OddsRequest and refuses options that do not go together; RunOdds then opens the data files,
 * builds one odds::CareerOdds on them and passes it to the report the request asks for. The
 * reports leave the arithmetic to the odds code and do the layout, sharing WriteChances for tables
 * and Text for data strings in JSON. Just the exits report can fail by itself, with status 2 for a
 * career it cannot find; the other two leave the status at 0.
 */
#include "cli/Odds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>

#include <nlohmann/json.hpp>

#include "careers/DataFiles.h"
#include "careers/Families.h"
#include "cli/Arguments.h"
#include "cli/CommandFailure.h"
#include "model/CareerClasses.h"
#include "model/Error.h"
#include "model/Options.h"
#include "model/QuotedText.h"
#include "model/Races.h"
#include "odds/CareerOdds.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;
using odds::CareerChance;

constexpr int kMostCareers = 10'000;

// Gives eight characters for any chance from 0 to 1, to line up under the eight-character headings
// of WriteChances: 0.125 becomes "  12.50%" and 1 becomes " 100.00%". Rounding makes 0.00004 show
// as 0.00%, while the JSON reports carry the number unrounded.
std::string Percent(double chance) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f%%", 100.0 * chance);
  return text;
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A table of chances, highest first, with the career file of each.
void WriteChances(std::ostream& out, const std::vector<CareerChance>& chances,
                  const char* heading = "  Chance") {
  // Starts at the length of the heading "Career", so the File column stays in line when all names
  // are shorter.
  std::size_t width = 6;
  for (const CareerChance& chance : chances) width = std::max(width, chance.Career.size());
  out << heading << "  " << Padded("Career", width) << "  File\n";
  for (const CareerChance& chance : chances) {
    out << Percent(chance.Probability) << "  " << Padded(chance.Career, width) << "  "
        << chance.File << "\n";
  }
}

// A text of the data as JSON may hold it: a career named in Latin-1 is read
// as Latin-1, as the window reads it.
Json Text(const std::string& text) {
  // The JSON library's dump throws on a string that is not valid UTF-8, so texts from the data are
  // converted before they go in.
  return AsUtf8(text);
}

Json ChancesJson(const std::vector<CareerChance>& chances) {
  // An explicit array, because a default Json is null: no chances must come out as [].
  Json list = Json::array();
  for (const CareerChance& chance : chances) {
    list.push_back({{"career", Text(chance.Career)}, {"probability", chance.Probability}});
  }
  return list;
}

void InitialReport(const OddsRequest& request, odds::CareerOdds& odds, std::ostream& out) {
  // Worked out before anything is written, so a failure here leaves no half report on out.
  const std::vector<CareerChance> careers = odds.InitialCareers(request.Race, request.CareerClass);
  if (request.Output == OddsRequest::Format::kJson) {
    // Pairs that start with a string make a JSON object, and ordered_json keeps them in the order
    // written here.
    out << Json{{"race", Text(request.Race)},
                {"class", Text(request.CareerClass)},
                {"careers", ChancesJson(careers)}}
               .dump(2)
        << "\n";
    return;
  }
  out << "Initial careers: race " << request.Race << ", class " << request.CareerClass
      << ", career Random\n";
  WriteChances(out, careers);
}

int ExitsReport(const OddsRequest& request, odds::CareerOdds& odds, std::ostream& out,
                std::ostream& err) {
  const std::vector<odds::CareerPlace> places = odds.FindCareer(request.Career);
  // A family's name is not itself a career in the files, so a user who gives one is pointed to the
  // first of its subcareers.
  if (places.empty()) {
    err << "chargen odds: no career file holds a career \"" << request.Career << "\"";
    if (const CareerFamily* family = FamilyNamed(request.Career)) {
      err << "; " << family->Name << " is entered as one of its subcareers, such as \""
          << family->DieFaces.front() << "\"";
    }
    err << "\n";
    return 2;
  }
  // When several files hold the career, the exits come from the first; the text report just names
  // the others.
  const odds::CareerPlace& place = places.front();
  const std::vector<CareerChance> exits = odds.ExitCareers(place.Career, odds.ExitsOf(place));
  std::vector<std::vector<CareerChance>> basic;
  // basic[i] belongs to kRacesByColumn[i]; both output forms below pair them by index.
  for (const std::string& race : kRacesByColumn)
    basic.push_back(odds.BasicCareers(race, place.Career));

  if (request.Output == OddsRequest::Format::kJson) {
    Json by_race = Json::object();
    for (std::size_t i = 0; i < kRacesByColumn.size(); ++i)
      by_race[kRacesByColumn[i]] = ChancesJson(basic[i]);
    out << Json{{"career", Text(place.Career)}, {"exits", ChancesJson(exits)}, {"basic", by_race}}
               .dump(2)
        << "\n";
    return 0;
  }
  out << "Career " << place.Career << " (" << place.File << ")";
  // Starts at 1 because the first file is already in the brackets: three places read "(a); also in
  // b, c".
  for (std::size_t i = 1; i < places.size(); ++i)
    out << (i == 1 ? "; also in " : ", ") << places[i].File;
  out << "\n\nTrue Advancement, exit Random:\n";
  if (exits.empty()) {
    out << "  none: the career has no exits\n";
  } else {
    WriteChances(out, exits);
  }
  out << "\nNew Basic Career, class Random, career Random:\n";
  for (std::size_t i = 0; i < kRacesByColumn.size(); ++i) {
    out << (i == 0 ? "" : "\n") << kRacesByColumn[i] << "\n";
    WriteChances(out, basic[i]);
  }
  return 0;
}

void LongRunReport(const OddsRequest& request, odds::CareerOdds& odds, std::ostream& out) {
  const odds::LongRun run = odds::LongRunShares(odds, request.Careers);
  if (request.Output == OddsRequest::Format::kJson) {
    // The JSON takes run.Shares as it stands, shares of 0 included; the text report below filters
    // them out.
    Json shares = Json::array();
    for (const odds::CareerShare& share : run.Shares) {
      shares.push_back(
          {{"career", Text(share.Career)}, {"file", Text(share.File)}, {"share", share.Share}});
    }
    Json files = Json::array();
    for (const odds::FileShare& file : run.Files)
      files.push_back({{"file", Text(file.File)}, {"share", file.Share}});
    out << Json{{"careers", run.Careers}, {"shares", shares}, {"files", files}}.dump(2) << "\n";
    return;
  }
  // Shares are put into CareerChance form so that WriteChances can print them, with the share in
  // the place of the probability. Careers with share 0 are left to the Unreached list at the end.
  std::vector<CareerChance> reached;
  for (const odds::CareerShare& share : run.Shares) {
    if (share.Share > 0) reached.push_back({share.Career, share.File, share.Share});
  }
  out << "Long run: each career's share of the first " << run.Careers
      << " careers of characters created at random and advanced by random exits\n";
  WriteChances(out, reached, "   Share");
  out << "\nShare per career file:\n";
  for (const odds::FileShare& file : run.Files)
    out << Percent(file.Share) << "  " << file.File << "\n";
  out << "\nNever reached (share 0): " << run.Unreached.size()
      << (run.Unreached.size() == 1 ? " career" : " careers") << "\n";
  for (const odds::CareerPlace& place : run.Unreached)
    out << "  " << place.Career << "  (" << place.File << ")\n";
}

}  // namespace

OddsRequest ParseOdds(const std::vector<std::string>& args) {
  OddsRequest request;
  std::error_code error;
  // Set before the loop so that --data replaces it. An empty --data is not a folder and is refused
  // by the check at the end.
  request.Data = DataFolder(std::filesystem::current_path(error), ProgramFolder());
  // These record that an option was given, which its value cannot show: "--long-run --race Random"
  // is refused although Race still equals its default.
  bool race_or_class = false;
  bool careers_given = false;
  bool career_given = false;
  bool long_run = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--data") {
      request.Data = OptionValue(args, i);
    } else if (flag == "--race") {
      request.Race = OptionValue(args, i);
      race_or_class = true;
    } else if (flag == "--class") {
      request.CareerClass = OptionValue(args, i);
      race_or_class = true;
    } else if (flag == "--career") {
      request.Career = OptionValue(args, i);
      career_given = true;
    } else if (flag == "--long-run") {
      long_run = true;
    } else if (flag == "--careers") {
      request.Careers = ParseNumber<int>(flag, OptionValue(args, i), 1, kMostCareers);
      careers_given = true;
    } else if (flag == "--format") {
      const std::string& format = OptionValue(args, i);
      if (format == "text") {
        request.Output = OddsRequest::Format::kText;
      } else if (format == "json") {
        request.Output = OddsRequest::Format::kJson;
      } else {
        throw UsageError("--format is text or json, not \"" + format + "\"");
      }
    } else {
      throw UsageError("unknown option \"" + flag + "\"");
    }
  }
  if (career_given && long_run) throw UsageError("give --career or --long-run, not both");
  if ((career_given || long_run) && race_or_class) {
    throw UsageError(std::string(career_given ? "--career" : "--long-run") +
                     " takes no --race or --class: its report covers every race and class");
  }
  if (careers_given && !long_run) throw UsageError("--careers is for --long-run");
  if (career_given && request.Career.empty()) throw UsageError("--career needs a career name");
  // The races accepted are those with a column, plus Random, which is the default and so has to
  // pass as well.
  std::vector<std::string> races_by_column(kRacesByColumn.begin(), kRacesByColumn.end());
  races_by_column.insert(races_by_column.begin(), kRandom);
  RequireOneOf("race", request.Race, races_by_column);
  RequireOneOf("class", request.CareerClass, CareerClassChoices());
  if (!RaceMayTakeClass(request.Race, request.CareerClass)) {
    throw UsageError("a " + request.Race + " cannot be a " + request.CareerClass);
  }
  // The checks above have ruled out --career together with --long-run, so the order of these tests
  // decides nothing.
  request.Kind = long_run       ? OddsRequest::Report::kLongRun
                 : career_given ? OddsRequest::Report::kExits
                                : OddsRequest::Report::kInitial;
  if (!std::filesystem::is_directory(request.Data, error)) {
    throw UsageError("the data folder \"" + request.Data.string() + "\" does not exist");
  }
  return request;
}

int RunOdds(const OddsRequest& request, std::ostream& out, std::ostream& err) {
  return RunTellingFailure(err, [&] {
    // The files stay as they are for the run, as for a batch of characters.
    const CommandFiles files(request.Data);
    // Declared after files, on which it is built, so it is destroyed first.
    odds::CareerOdds odds(files);
    int status = 0;
    switch (request.Kind) {
      case OddsRequest::Report::kInitial:
        InitialReport(request, odds, out);
        break;
      case OddsRequest::Report::kExits:
        status = ExitsReport(request, odds, out, err);
        break;
      case OddsRequest::Report::kLongRun:
        LongRunReport(request, odds, out);
        break;
    }
    // Buffered output may fail only when flushed, so the stream is tested after this. The throw
    // stays inside the lambda, where RunTellingFailure can report it, and overrides the status the
    // report gave.
    out.flush();
    if (!out) throw Error(io_message::kDiskFull, "standard output");
    return status;
  });
}

}  // namespace chargen
