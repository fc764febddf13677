#pragma once

#include <string>

namespace chargen {

// The four check marks of the Options menu, in their start-up state.
struct GenerationOptions {
  bool CompleteInitialCareer = true;
  bool AgingCharacter = true;
  bool StarterTrappings = false;
  bool KeepTrappings = false;
};

inline const std::string kRandom = "Random";

// What the creation dialog hands to the creation sequence: each choice is
// "Random" or the value itself.
struct CreationChoices {
  std::string Race = kRandom;
  std::string Gender = kRandom;
  std::string CareerClass = kRandom;
  std::string Career = kRandom;
  std::string Subcareer = kRandom;
};

}  // namespace chargen
