#include "cli/Advance.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "careers/DataFiles.h"
#include "cli/CommandFailure.h"
#include "cli/Generate.h"
#include "cli/GenerateDice.h"
#include "cli/OutputSinks.h"
#include "model/Error.h"
#include "model/QuotedText.h"
#include "sheet/CharacterFile.h"

namespace chargen {

namespace {

namespace fs = std::filesystem;

// Whether a and b are one file: the output would replace an input.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// A FILE argument: anything but an option, or anything at all after "--".
bool TakeFile(const std::string& arg, bool& options_ended, std::vector<fs::path>& files) {
  if (arg == "--" && !options_ended) {
    options_ended = true;
    return true;
  }
  if (arg == "-" && !options_ended) {
    throw UsageError("a character file is read from a plain file, never from standard input (-)");
  }
  if (options_ended || arg.empty() || arg[0] != '-') {
    files.emplace_back(arg);
    return true;
  }
  return false;
}

// A sheet holds no character file's contents: writing sheets over a
// character file would lose the character.
void RefuseSheetsOverInput(const std::string& output, const std::vector<fs::path>& files,
                           const std::string& remedy) {
  if (output == "-") return;
  for (const fs::path& file : files) {
    if (SameFile(output, file)) {
      throw UsageError("--output " + output + " is a character file read here; sheets over it " +
                       "would lose the character (" + remedy + ")");
    }
  }
}

// Each file's characters in turn, the next file opened only when one is done,
// so that any number of files take one descriptor.
class Characters {
 public:
  explicit Characters(const std::vector<fs::path>& files) : files_(files) { OpenNext(); }

  // Whether the output is an array: more than one file, or a file of an array.
  bool Several() const { return files_.size() > 1 || reader_->HoldsArray(); }

  bool Next(Character& character) {
    while (!reader_->Next(character)) {
      if (next_ == files_.size()) return false;
      OpenNext();
    }
    where_ = reader_->Name() + (reader_->HoldsArray() ? " [" + std::to_string(index_) + "]" : "");
    ++index_;
    return true;
  }

  // Whether path is one of the files.
  bool Reads(const fs::path& path) const {
    return std::any_of(files_.begin(), files_.end(),
                       [&](const fs::path& file) { return SameFile(path, file); });
  }

  // Which character Next read last: its file, and its place in an array.
  const std::string& Where() const { return where_; }

 private:
  void OpenNext() {
    reader_ = std::make_unique<CharacterFileReader>(files_[next_++]);
    index_ = 0;
  }

  const std::vector<fs::path>& files_;
  std::size_t next_ = 0;
  std::unique_ptr<CharacterFileReader> reader_;
  std::size_t index_ = 0;
  std::string where_;
};

// Reads each character, changes it, and writes it where run says. Nothing
// is written to a file or folder unless every character was read and
// changed: the characters are held until then where the output is a folder
// (whose files would each last at once) or one of the files read (which must
// stay as it was until then, even where it is written in place); a single
// output file is replaced only at the end anyway.
template <typename Change>
void WriteEach(const CharacterRun& run, Characters& characters, std::ostream& out, Change change) {
  std::error_code error;
  const bool hold =
      run.Output != "-" && (fs::is_directory(run.Output, error) || characters.Reads(run.Output));
  std::unique_ptr<Sink> sink;
  if (!hold) sink = OpenSink(run, characters.Several(), out);
  std::vector<Character> held;
  Character character;
  while (characters.Next(character)) {
    change(character);
    if (hold) {
      held.push_back(character);
    } else {
      sink->Put(character);
    }
  }
  if (hold) {
    sink = OpenSink(run, characters.Several(), out);
    for (const Character& changed : held) sink->Put(changed);
  }
  sink->Finish();
}

}  // namespace

AdvanceRequest ParseAdvance(const std::vector<std::string>& args) {
  AdvanceRequest request;
  request.Format = OutputFormat::kJson;  // what advance reads, so that it may go on
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (TakeFile(args[i], options_ended, request.Files)) continue;
    if (!ParseRunOption(args, i, request)) throw UsageError("unknown option \"" + args[i] + "\"");
  }
  if (request.Files.empty()) throw UsageError("name at least one character file to advance");
  if (request.Advances.empty()) request.Advances.push_back(AdvancementChoices{});  // a random exit
  if (request.Format == OutputFormat::kSheet) {
    RefuseSheetsOverInput(request.Output, request.Files, "drop --format sheet");
  }
  FinishRun(request);
  return request;
}

int RunAdvance(const AdvanceRequest& request, std::istream& in, std::ostream& out,
               std::ostream& err) {
  return RunTellingFailure(err, [&] {
    Characters characters(request.Files);
    const CommandFiles files(request.Data);
    RequireKnownCareers(request, files, nullptr);
    GenerateDice dice(request, in, err);
    WriteEach(request, characters, out, [&](Character& character) {
      try {
        ApplyAdvances(character, request, files, dice.Rolls());
      } catch (const Error&) {
        err << "chargen: " << characters.Where() << ": " << Quoted(character.Name)
            << " was not advanced:\n";
        throw;
      }
      // Whoever types the rolls sees each character as soon as its rolls are in.
      if (request.RollsFile) out.flush();
    });
    dice.TellLeftOver(err);
    return kSuccess;
  });
}

int AdvanceCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  AdvanceRequest request;
  try {
    request = ParseAdvance(args);
  } catch (const UsageError& error) {
    err << "chargen advance: " << error.what() << "\n";
    return kUsageStatus;
  }
  return RunAdvance(request, in, out, err);
}

int SheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<fs::path> files;
  CharacterRun run;
  try {
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (TakeFile(args[i], options_ended, files)) continue;
      if (args[i] != "--output") throw UsageError("unknown option \"" + args[i] + "\"");
      run.Output = OutputValue(args, i);
    }
    if (files.empty()) throw UsageError("name at least one character file");
    RefuseSheetsOverInput(run.Output, files, "name another file");
  } catch (const UsageError& error) {
    err << "chargen sheet: " << error.what() << "\n";
    return kUsageStatus;
  }
  return RunTellingFailure(err, [&] {
    Characters characters(files);
    WriteEach(run, characters, out, [](Character&) {});
    return kSuccess;
  });
}

}  // namespace chargen
