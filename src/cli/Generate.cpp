#include "cli/Generate.h"

#include <algorithm>
#include <ostream>

#include "careers/CareerFiles.h"
#include "careers/DataFiles.h"
#include "careers/Families.h"
#include "cli/Arguments.h"
#include "cli/CommandFailure.h"
#include "cli/GenerateDice.h"
#include "cli/OutputSinks.h"
#include "model/Error.h"
#include "model/ExitEntry.h"
#include "model/QuotedText.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen {

namespace {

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

// A basic career the user named must be in its class's table.
void RequireTableCareer(const DataFiles& files, const std::string& career_class,
                        const std::string& career, const std::string& option) {
  if (career == kRandom || career_class == kRandom) return;
  std::vector<std::string> careers;
  try {
    careers = ListBasicCareers(files.Open(ClassFileOf(career_class)));
  } catch (const Error&) {
    return;  // a fault of the data, which the run tells where it meets it
  }
  if (std::find(careers.begin(), careers.end(), career) != careers.end()) return;
  throw UsageError(option + ": no career " + Quoted(career) + " in the " + career_class +
                   " table; `chargen odds --race R --class " + career_class + "` lists them");
}

// A subcareer the user named must be one of its family's.
void RequireSubcareer(const std::string& career, const std::string& subcareer,
                      const std::string& option) {
  const CareerFamily* family = FamilyNamed(career);
  if (subcareer == kRandom || family == nullptr) return;
  const std::vector<std::string> names = SubcareerChoicesOf(*family);
  if (std::find(names.begin(), names.end(), subcareer) != names.end()) return;
  throw UsageError(option + ": no subcareer " + Quoted(subcareer) + " of " + family->Name +
                   "; choose one of " + Joined(names));
}

Character MakeCharacter(const GenerateRequest& request, const DataFiles& files, Dice& dice) {
  Character character;
  ProgramValues program;
  ResetCharacter(character, program);
  RunCreation(character, request.Choices, request.Options, files, dice);
  if (request.Name) character.Name = *request.Name;
  ApplyAdvances(character, request, files, dice);
  return character;
}

}  // namespace

void RequireKnownCareers(const CharacterRun& run, const DataFiles& files,
                         const CreationChoices* choices) {
  if (choices != nullptr) {
    RequireTableCareer(files, choices->CareerClass, choices->Career, "--career");
    RequireSubcareer(choices->Career, choices->Subcareer, "--subcareer");
  }
  for (const AdvancementChoices& advance : run.Advances) {
    if (advance.Mode == AdvanceMode::kNewBasicCareer)
      RequireTableCareer(files, advance.CareerClass, advance.NewCareer, "--advance");
    RequireSubcareer(advance.NewCareer, advance.Subcareer, "--advance");
  }
}

void ApplyAdvances(Character& character, const CharacterRun& run, const DataFiles& files,
                   Dice& dice) {
  for (const AdvancementChoices& advance : run.Advances) {
    RequireNamedExit(character, advance);
    RunAdvancement(character, advance, run.Options, files, dice);
  }
  character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
}

int RunGenerate(const GenerateRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err) {
  return RunTellingFailure(err, [&] {
    // One command reads each data file once; the files do not change meanwhile.
    const CommandFiles files(request.Data);
    RequireKnownCareers(request, files, &request.Choices);
    GenerateDice dice(request, in, err);
    std::unique_ptr<Sink> sink = OpenSink(request, request.Count > 1, out);
    for (std::int64_t i = 0; i < request.Count; ++i) {
      sink->Put(MakeCharacter(request, files, dice.Rolls()));
      // Whoever types the rolls sees each character as soon as its rolls are in.
      if (request.RollsFile) out.flush();
    }
    sink->Finish();
    dice.TellLeftOver(err);
    return kSuccess;
  });
}

int GenerateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  GenerateRequest request;
  try {
    request = ParseGenerate(args);
  } catch (const UsageError& error) {
    err << "chargen generate: " << error.what() << "\n";
    return kUsageStatus;
  }
  return RunGenerate(request, in, out, err);
}

}  // namespace chargen
