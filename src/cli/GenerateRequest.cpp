/*
 * Turns command-line arguments into a checked request for making characters, throwing UsageError
 * at the first thing wrong. ParseGenerate walks the arguments with one index: ParseRunOption gets
 * the first try, and what it does not know is read as a creation choice, the count or the name. An
 * option with a value moves the index onto it, and the loop then steps past. Checks between
 * options wait until the loop is done, so the order on the line does not matter to them. FinishRun
 * comes last: it settles the data folder and looks at the disk.
 */
#include "cli/GenerateRequest.h"

#include <sys/stat.h>

#include "careers/DataFiles.h"
#include "careers/Families.h"
#include "model/CareerClasses.h"
#include "model/CharacterName.h"
#include "model/QuotedText.h"
#include "model/Races.h"

namespace chargen {

namespace {

constexpr std::int64_t kMostCharacters = 100'000'000;

const std::vector<std::string> kRaceChoices = RaceChoices();
const std::vector<std::string> kClassChoices = CareerClassChoices();

// The choices the creation dialog would let through, checked as it checks them.
void CheckChoices(const CreationChoices& choices) {
  RequireOneOf("race", choices.Race, kRaceChoices);
  RequireOneOf("gender", choices.Gender, kGenderChoices);
  RequireOneOf("class", choices.CareerClass, kClassChoices);
  // Both names have passed the list checks above, so what is left to refuse is the pair.
  if (!RaceMayTakeClass(choices.Race, choices.CareerClass)) {
    throw UsageError("a " + choices.Race + " cannot be a " + choices.CareerClass);
  }
  if (choices.Career != kRandom && choices.CareerClass == kRandom) {
    throw UsageError("--career needs --class: an initial career is chosen from a class's careers");
  }
  if (choices.Subcareer != kRandom && FamilyNamed(choices.Career) == nullptr) {
    throw UsageError("--subcareer is only for the careers Entertainer, Thief and Artisan");
  }
}

// Keeps empty parts: n separators give n + 1 parts, so "A//B" becomes "A", "" and "B", and an
// empty text one empty part. ParseAdvanceWhat needs this to notice a name left out.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

void RequireFamilyForSubcareer(const std::string& career, const std::string& subcareer) {
  if (subcareer != kRandom && FamilyNamed(career) == nullptr) {
    throw UsageError("a subcareer is only for the careers Entertainer, Thief and Artisan, not \"" +
                     career + "\"");
  }
}

// exit, exit=NAME, exit=NAME/SUBCAREER, basic, basic=CLASS, basic=CLASS/NAME,
// basic=CLASS/NAME/SUBCAREER.
AdvancementChoices ParseAdvanceWhat(const std::string& what) {
  const std::size_t equals = what.find('=');
  // Without "=" equals is npos and the whole text is the mode. Parts is then empty, unlike for
  // "exit=", which has one empty part.
  const std::string mode = what.substr(0, equals);
  const std::vector<std::string> parts = equals == std::string::npos
                                             ? std::vector<std::string>{}
                                             : SplitAt(what.substr(equals + 1), '/');
  AdvancementChoices choices;
  // A part not written counts as Random: "basic=CLASS" has one part, so NewCareer and Subcareer
  // both become kRandom.
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : kRandom; };
  // Too many parts fail this test and end in the usage message below: "exit=A/B/C" has three where
  // exit takes two.
  if (mode == "exit" && parts.size() <= 2) {
    choices.Mode = AdvanceMode::kTrueAdvancement;
    choices.NewCareer = part(0);
    choices.Subcareer = part(1);
  } else if (mode == "basic" && parts.size() <= 3) {
    choices.Mode = AdvanceMode::kNewBasicCareer;
    choices.CareerClass = part(0);
    choices.NewCareer = part(1);
    choices.Subcareer = part(2);
    RequireOneOf("class", choices.CareerClass, kClassChoices);
    if (choices.NewCareer != kRandom && choices.CareerClass == kRandom) {
      throw UsageError("--advance " + what + ": a career needs its class");
    }
  } else {
    throw UsageError(
        "--advance takes exit, exit=NAME[/SUBCAREER], basic or basic=CLASS[/NAME[/SUBCAREER]], not "
        "\"" +
        what + "\"");
  }
  // The part lambda hands on an empty part as it is, so it is refused here: "exit=NAME/" splits
  // into NAME and an empty subcareer.
  for (const std::string& text : parts) {
    if (text.empty()) throw UsageError("--advance " + what + ": a part is empty");
  }
  RequireFamilyForSubcareer(choices.NewCareer, choices.Subcareer);
  return choices;
}

// Whether two paths name one file, through any link: same device, same inode.
bool SameFile(const struct stat& one, const std::filesystem::path& other) {
  struct stat info {};
  // stat follows symbolic links; a path that cannot be looked up counts as a different file.
  return ::stat(other.c_str(), &info) == 0 && info.st_dev == one.st_dev &&
         info.st_ino == one.st_ino;
}

// The output would replace a file the run reads, by any path or link to it: a
// data file, or the rolls.
void RefuseReplacingWhatIsRead(const CharacterRun& run) {
  struct stat output {};
  // Standard output, a path not there yet, and anything but a regular file, such as a folder, end
  // the check here.
  if (run.Output == "-" || ::stat(run.Output.c_str(), &output) != 0 || !S_ISREG(output.st_mode))
    return;
  auto refuse = [&](const std::string& what, const std::filesystem::path& read) {
    throw UsageError("--output " + Quoted(run.Output) + " is " + what + " " +
                     Quoted(read.string()) + ", which the run reads: name another file");
  };
  if (run.RollsFile && *run.RollsFile != "-" && SameFile(output, *run.RollsFile))
    refuse("the rolls file", *run.RollsFile);
  std::error_code error;
  // These forms report through error instead of throwing; a folder that cannot be listed simply
  // ends the loop.
  for (std::filesystem::directory_iterator it(run.Data, error), end; !error && it != end;
       it.increment(error)) {
    if (IsDataFileName(it->path()) && SameFile(output, it->path()))
      refuse("the data file", it->path());
  }
}

}  // namespace

std::string OutputValue(const std::vector<std::string>& args, std::size_t& i) {
  std::string output = OptionValue(args, i);
  // OpenSink looks at the last character of Output, which needs a text that is not empty.
  if (output.empty())
    throw UsageError("--output needs a file or folder name, or - for standard output");
  return output;
}

bool ParseRunOption(const std::vector<std::string>& args, std::size_t& i, CharacterRun& run) {
  // Bound to the option's own element, so it still names the option after OptionValue has moved i.
  const std::string& flag = args[i];
  if (flag == "--data") {
    run.Data = OptionValue(args, i);
    // FinishRun takes an empty Data to mean that --data was not given, so an empty value let
    // through would silently become the default folder.
    if (run.Data.empty()) throw UsageError("--data needs a folder");
  } else if (flag == "--no-aging") {
    run.Options.AgingCharacter = false;
  } else if (flag == "--starter-trappings") {
    run.Options.StarterTrappings = true;
  } else if (flag == "--keep-trappings") {
    run.Options.KeepTrappings = true;
  } else if (flag == "--seed") {
    run.Seed = ParseNumber<std::uint64_t>(flag, OptionValue(args, i));
  } else if (flag == "--rolls") {
    run.RollsFile = OptionValue(args, i);
  } else if (flag == "--log-rolls") {
    run.LogRolls = true;
  } else if (flag == "--format") {
    const std::string& format = OptionValue(args, i);
    if (format == "sheet") {
      run.Format = OutputFormat::kSheet;
    } else if (format == "json") {
      run.Format = OutputFormat::kJson;
    } else {
      throw UsageError("--format is sheet or json, not \"" + format + "\"");
    }
  } else if (flag == "--output") {
    run.Output = OutputValue(args, i);
  } else if (flag == "--advance") {
    // Repeated --advance options add up in the order given, where a repeated --seed or --format
    // replaces the earlier value.
    run.Advances.push_back(ParseAdvanceWhat(OptionValue(args, i)));
  } else {
    // i has not moved, so the caller can try the same argument against its own options.
    return false;
  }
  return true;
}

void FinishRun(CharacterRun& run) {
  if (run.Seed && run.RollsFile) throw UsageError("give --seed or --rolls, not both");
  std::error_code error;
  // Must come before the checks below, which both look at run.Data.
  if (run.Data.empty())
    run.Data = DataFolder(std::filesystem::current_path(error), ProgramFolder());
  if (!std::filesystem::is_directory(run.Data, error)) {
    throw UsageError("the data folder \"" + run.Data.string() + "\" does not exist");
  }
  RefuseReplacingWhatIsRead(run);
}

GenerateRequest ParseGenerate(const std::vector<std::string>& args) {
  GenerateRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (ParseRunOption(args, i, request)) continue;
    if (flag == "--race") {
      request.Choices.Race = OptionValue(args, i);
    } else if (flag == "--gender") {
      request.Choices.Gender = OptionValue(args, i);
    } else if (flag == "--class") {
      request.Choices.CareerClass = OptionValue(args, i);
    } else if (flag == "--career") {
      request.Choices.Career = OptionValue(args, i);
    } else if (flag == "--subcareer") {
      request.Choices.Subcareer = OptionValue(args, i);
    } else if (flag == "--no-complete-career") {
      request.Options.CompleteInitialCareer = false;
    } else if (flag == "--count") {
      request.Count = ParseNumber<std::int64_t>(flag, OptionValue(args, i), 1, kMostCharacters);
    } else if (flag == "--name") {
      request.Name = OptionValue(args, i);
      if (const std::optional<std::string> problem = NameProblem(*request.Name))
        throw UsageError("--name " + Quoted(*request.Name) + ": " + *problem);
    } else {
      throw UsageError("unknown option \"" + flag + "\"");
    }
  }
  // FinishRun makes this check too; here it comes ahead of any complaint about the choices.
  if (request.Seed && request.RollsFile) throw UsageError("give --seed or --rolls, not both");
  if (!request.Options.CompleteInitialCareer && !request.Advances.empty()) {
    throw UsageError(
        "--advance needs the initial career completed: a character whose initial career was not "
        "completed cannot be advanced (drop --no-complete-career)");
  }
  CheckChoices(request.Choices);
  FinishRun(request);
  return request;
}

}  // namespace chargen
