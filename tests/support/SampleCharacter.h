#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Character.h"

namespace chargen::testing {

// The entries of a numbered list from 1, and its count.
inline void SetList(NumberedList& list, std::int32_t& count,
                    const std::vector<std::string>& entries) {
  list.Clear();
  count = 0;
  for (const std::string& entry : entries) list.Set(++count, entry);
}

// The career path from the first career to the current one, which is also
// entry 0.
inline void SetCareers(Character& c, const std::vector<std::string>& path) {
  SetList(c.CareerPath, c.CareerCount, path);
  c.CareerPath.Set(0, c.CareerPath[c.CareerCount]);
}

// Karl, a male Human Warrior in his first career, with every field a sheet
// shows filled in; a test changes what it looks at.
inline Character SampleCharacter(const std::string& career = "Watchman") {
  Character c;
  c.Name = "Karl";
  c.Gender = "Male";
  c.Race = "Human";
  c.RaceIndex = 1;
  c.CareerClass = "Warrior";
  SetCareers(c, {career});
  c.InitialProfile = {4, 31, 25, 3, 3, 6, 30, 1, 29, 30, 30, 30, 30, 30};
  c.CurrentProfile = c.InitialProfile;
  c.Advances = Difference(c.CurrentProfile, c.InitialProfile);
  c.ClassEligibility = {.Warrior = true, .Ranger = false, .Rogue = true, .Academic = true};
  c.NewCareer = career;  // as entering it left it
  c.Age = 20;
  c.FatePoints = 2;
  c.GoldCrowns = 12;
  SetList(c.Skills, c.SkillCount, {"Dodging"});
  SetList(c.Trappings, c.TrappingCount, {"Sword"});
  return c;
}

}  // namespace chargen::testing
