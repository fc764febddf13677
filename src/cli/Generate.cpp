#include "cli/Generate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>

#include "careers/CareerFiles.h"
#include "careers/DataFiles.h"
#include "careers/Families.h"
#include "cli/CharacterJson.h"
#include "cli/DescriptorStream.h"
#include "cli/RollSources.h"
#include "model/CareerClasses.h"
#include "model/Character.h"
#include "model/Error.h"
#include "model/Dice.h"
#include "model/QuotedText.h"
#include "model/Races.h"
#include "rules/CareerClass.h"
#include "rules/Race.h"
#include "sequences/Creation.h"
#include "sheet/CharacterSheet.h"
#include "sheet/FolderWriter.h"
#include "sheet/ReplacingFile.h"

namespace chargen {

namespace {

constexpr std::int64_t kMostCharacters = 100'000'000;

const std::vector<std::string> kRaceChoices = RaceChoices();
const std::vector<std::string> kGenderChoices = {kRandom, "Female", "Male"};
const std::vector<std::string> kClassChoices = CareerClassChoices();

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

void RequireOneOf(const std::string& what, const std::string& value, const std::vector<std::string>& accepted) {
  for (const std::string& choice : accepted) {
    if (value == choice) return;
  }
  throw UsageError("unknown " + what + " \"" + value + "\": choose one of " + Joined(accepted));
}

template <typename Number>
Number ParseNumber(const std::string& flag, const std::string& text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || text.empty()) {
    throw UsageError(flag + " needs a whole number, not \"" + text + "\"");
  }
  return value;
}

// The choices the creation dialog would let through, checked as it checks them.
void CheckChoices(const CreationChoices& choices) {
  RequireOneOf("race", choices.Race, kRaceChoices);
  RequireOneOf("gender", choices.Gender, kGenderChoices);
  RequireOneOf("class", choices.CareerClass, kClassChoices);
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
    throw UsageError("a subcareer is only for the careers Entertainer, Thief and Artisan, not \"" + career + "\"");
  }
}

// exit, exit=NAME, exit=NAME/SUBCAREER, basic, basic=CLASS, basic=CLASS/NAME,
// basic=CLASS/NAME/SUBCAREER.
AdvancementChoices ParseAdvance(const std::string& what) {
  const std::size_t equals = what.find('=');
  const std::string mode = what.substr(0, equals);
  const std::vector<std::string> parts =
      equals == std::string::npos ? std::vector<std::string>{} : SplitAt(what.substr(equals + 1), '/');
  AdvancementChoices choices;
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : kRandom; };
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
    throw UsageError("--advance takes exit, exit=NAME[/SUBCAREER], basic or basic=CLASS[/NAME[/SUBCAREER]], not \"" +
                     what + "\"");
  }
  for (const std::string& text : parts) {
    if (text.empty()) throw UsageError("--advance " + what + ": a part is empty");
  }
  RequireFamilyForSubcareer(choices.NewCareer, choices.Subcareer);
  return choices;
}

// A named exit must be one of the current career's: the window would look for
// it in the file of some earlier exit.
void RequireNamedExit(const Character& character, const AdvancementChoices& choices) {
  if (choices.Mode != AdvanceMode::kTrueAdvancement || choices.NewCareer == kRandom) return;
  if (!HasTrueAdvancements(character)) return;  // refused by the advancement itself
  std::vector<std::string> exits;
  for (int i = 1; i <= character.ExitCount; ++i) {
    exits.emplace_back(ExitCareerName(character.CareerExits[i]));
    if (exits.back() == choices.NewCareer) return;
  }
  for (std::string& exit : exits) exit = Escaped(exit);
  throw Error(Quoted(choices.NewCareer) + " is no exit of " + Quoted(character.CareerPath[0]) +
                     ", whose exits are " + Joined(exits));
}

// What one character, or the start and end of the roster, looks like.
class RosterText {
 public:
  RosterText(OutputFormat format, bool several) : format_(format), several_(several) {}

  std::string Begin() const { return Array() ? "[\n" : ""; }
  // Appends what one character adds to the output to out.
  void Next(const Character& character, std::string& out) {
    if (format_ == OutputFormat::kSheet) {
      AppendSheet(character, out);
      return;
    }
    if (Array() && written_++ > 0) out += ",\n";
    AppendCharacterJson(character, out);
    if (!Array()) out += '\n';
  }
  // What one character adds, in a buffer of its own.
  std::string Next(const Character& character) {
    std::string text;
    Next(character, text);
    return text;
  }
  std::string End() const { return Array() ? "\n]\n" : ""; }

 private:
  bool Array() const { return format_ == OutputFormat::kJson && several_; }

  OutputFormat format_;
  bool several_;
  int written_ = 0;
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Put(const Character& character) = 0;
  virtual void Finish() = 0;
};

class StreamSink final : public Sink {
 public:
  StreamSink(std::ostream& out, RosterText text) : out_(out), text_(std::move(text)) { Write(text_.Begin()); }
  void Put(const Character& character) override {
    buffer_.clear();  // one buffer for every character
    text_.Next(character, buffer_);
    Write(buffer_);
  }
  void Finish() override {
    Write(text_.End());
    out_.flush();
    Check();
  }

 private:
  // A failed write stops the run at once, not after the whole count.
  void Write(const std::string& text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    Check();
  }
  void Check() const {
    if (!out_) throw Error(StreamFailure(out_), "standard output");
  }
  std::ostream& out_;
  RosterText text_;
  std::string buffer_;
};

class FileSink final : public Sink {
 public:
  FileSink(const std::filesystem::path& path, RosterText text) : file_(path), text_(std::move(text)) {
    file_.Write(text_.Begin());
  }
  void Put(const Character& character) override {
    buffer_.clear();  // one buffer for every character
    text_.Next(character, buffer_);
    file_.Write(buffer_);
  }
  void Finish() override {
    file_.Write(text_.End());
    file_.Commit();
  }

 private:
  ReplacingFile file_;
  RosterText text_;
  std::string buffer_;
};

// One file per character, named as Save As proposes.
class FolderSink final : public Sink {
 public:
  FolderSink(const std::filesystem::path& folder, OutputFormat format) : folder_(folder), format_(format) {}
  void Put(const Character& character) override {
    RosterText text(format_, false);
    folder_.Write(SheetFileStem(character), format_ == OutputFormat::kJson ? ".json" : ".NPC", text.Next(character));
  }
  void Finish() override { folder_.Finish(); }

 private:
  FolderWriter folder_;
  OutputFormat format_;
};

std::unique_ptr<Sink> OpenSink(const GenerateRequest& request, std::ostream& out) {
  RosterText text(request.Format, request.Count > 1);
  if (request.Output == "-") return std::make_unique<StreamSink>(out, std::move(text));
  std::error_code error;
  if (std::filesystem::is_directory(request.Output, error)) {
    return std::make_unique<FolderSink>(request.Output, request.Format);
  }
  return std::make_unique<FileSink>(request.Output, std::move(text));
}

std::unique_ptr<Dice> OpenDice(const GenerateRequest& request, std::istream& in, std::ostream& err) {
  // Rolls are read as they are needed: from a pipe or a terminal that may
  // never end, the left-over results are not counted.
  if (request.RollsFile) {
    if (*request.RollsFile == "-") {
      struct stat info {};
      const bool counted = &in != &std::cin || (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode));
      return std::make_unique<StreamDice>(in, "standard input", counted);
    }
    auto file = std::make_unique<std::ifstream>(*request.RollsFile, std::ios::binary);
    if (!*file) throw Error::FromErrno(errno, *request.RollsFile);
    std::error_code error;
    const bool counted = std::filesystem::is_regular_file(*request.RollsFile, error);
    return std::make_unique<StreamDice>(std::move(file), *request.RollsFile, counted);
  }
  std::uint64_t seed = 0;
  if (request.Seed) {
    seed = *request.Seed;
  } else {
    seed = SeededDice::ClockSeed();
    err << "seed " << seed << " (--seed " << seed << " makes these characters again)\n";
  }
  return std::make_unique<SeededDice>(seed);
}

}  // namespace

GenerateRequest ParseGenerate(const std::vector<std::string>& args) {
  GenerateRequest request;
  std::error_code error;
  bool data_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--data") {
      request.Data = OptionValue(args, i);
      data_given = true;
    } else if (flag == "--race") {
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
    } else if (flag == "--no-aging") {
      request.Options.AgingCharacter = false;
    } else if (flag == "--starter-trappings") {
      request.Options.StarterTrappings = true;
    } else if (flag == "--keep-trappings") {
      request.Options.KeepTrappings = true;
    } else if (flag == "--count") {
      request.Count = ParseNumber<std::int64_t>(flag, OptionValue(args, i));
      if (request.Count < 1 || request.Count > kMostCharacters) {
        throw UsageError("--count must be from 1 to " + std::to_string(kMostCharacters));
      }
    } else if (flag == "--seed") {
      request.Seed = ParseNumber<std::uint64_t>(flag, OptionValue(args, i));
    } else if (flag == "--rolls") {
      request.RollsFile = OptionValue(args, i);
    } else if (flag == "--log-rolls") {
      request.LogRolls = true;
    } else if (flag == "--format") {
      const std::string& format = OptionValue(args, i);
      if (format == "sheet") {
        request.Format = OutputFormat::kSheet;
      } else if (format == "json") {
        request.Format = OutputFormat::kJson;
      } else {
        throw UsageError("--format is sheet or json, not \"" + format + "\"");
      }
    } else if (flag == "--output") {
      request.Output = OptionValue(args, i);
      if (request.Output.empty()) throw UsageError("--output needs a file or folder name, or - for standard output");
    } else if (flag == "--advance") {
      request.Advances.push_back(ParseAdvance(OptionValue(args, i)));
    } else {
      throw UsageError("unknown option \"" + flag + "\"");
    }
  }
  if (request.Seed && request.RollsFile) throw UsageError("give --seed or --rolls, not both");
  if (!request.Options.CompleteInitialCareer && !request.Advances.empty()) {
    throw UsageError("--advance needs the initial career completed: a character whose initial career was not "
                     "completed cannot be advanced (drop --no-complete-career)");
  }
  CheckChoices(request.Choices);
  if (!data_given) request.Data = DataFolder(std::filesystem::current_path(error), ProgramFolder());
  if (!std::filesystem::is_directory(request.Data, error)) {
    throw UsageError("the data folder \"" + request.Data.string() + "\" does not exist");
  }
  return request;
}

int RunGenerate(const GenerateRequest& request, std::istream& in, std::ostream& out, std::ostream& err) {
  try {
    std::unique_ptr<Dice> source = OpenDice(request, in, err);
    std::unique_ptr<Dice> logged;
    if (request.LogRolls) logged = std::make_unique<LoggingDice>(*source, err);
    Dice& dice = logged ? *logged : *source;
    // One command reads each data file once; the files do not change meanwhile.
    const CommandFiles files(request.Data);
    std::unique_ptr<Sink> sink = OpenSink(request, out);
    for (std::int64_t i = 0; i < request.Count; ++i) {
      Character character;
      ProgramValues program;
      ResetCharacter(character, program);
      RunCreation(character, request.Choices, request.Options, files, dice);
      for (const AdvancementChoices& advance : request.Advances) {
        RequireNamedExit(character, advance);
        RunAdvancement(character, advance, request.Options, files, dice);
      }
      character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
      sink->Put(character);
      // Whoever types the rolls sees each character as soon as its rolls are in.
      if (request.RollsFile) out.flush();
    }
    sink->Finish();
    if (auto* rolls = dynamic_cast<StreamDice*>(source.get())) {
      if (const std::size_t left = rolls->LeftOver(); left > 0) err << "note: " << left << " die results were left over\n";
    }
    return 0;
  } catch (const Error& error) {
    err << "chargen: " << error.what() << "\n";
  } catch (const std::filesystem::filesystem_error& error) {
    const Error failure = Error::FromErrno(error.code().value(), error.path1().filename().string());
    err << "chargen: " << failure.what() << "\n";
  }
  return 1;
}

}  // namespace chargen
