#include "cli/Generate.h"

#include <ostream>

#include "careers/DataFiles.h"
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
    GenerateDice dice(request, in, err);
    // One command reads each data file once; the files do not change meanwhile.
    const CommandFiles files(request.Data);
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
