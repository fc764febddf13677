/*
 * Checks how ResetCharacter prepares a used character for a new one, how NumberedList answers
 * reads outside its entries, and how Difference and kProfileOrder treat a profile. The reset test
 * starts from Lived(), then checks both what is cleared and what must survive.
 */
#include "model/Character.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

// The values differ from what a reset gives, so a cleared field can be told from a kept one; a new
// field needs a telling value here as well.
Character Lived() {
  Character c;
  c.Name = "Old Name";
  c.Age = 40;
  c.MagickPoints = 7;
  c.InitialProfile.I = 30;
  c.CurrentProfile.I = 40;
  c.ExperienceUsed = 300;
  c.MagickLevel = 2;
  c.CareerCount = 3;
  c.GoldCrowns = 12;
  c.SilverShillings = 5;
  // Entry 0 is filled too, because the reset empties that one and leaves 1 to 3.
  for (int i = 0; i <= 3; ++i) c.CareerPath.Set(i, "Career " + std::to_string(i));
  c.CareerExits.Set(1, "Scout  Ran");
  c.ExitCount = 1;
  c.Skills.Set(1, "Swimming");
  c.SkillCount = 1;
  c.Trappings.Set(1, "Rope");
  c.TrappingCount = 1;
  c.ClassTrappings.Set(1, "Knife");
  return c;
}

TEST(ResetCharacter, ClearsExactlyWhatANewCharacterNeedsCleared) {
  Character c = Lived();
  // A save name and a true Saved flag give the reset something to clear, while the start directory
  // has to survive.
  ProgramValues program{"/start", "/start/old.NPC", true};
  ResetCharacter(c, program);

  EXPECT_EQ(c.Name, "Newly Generated");
  EXPECT_EQ(c.CareerPath[0], "");
  EXPECT_EQ(c.CareerPath[1], "Career 1");  // entries above 0 are left alone
  EXPECT_EQ(c.CareerPath[3], "Career 3");
  EXPECT_EQ(c.CareerExits[1], "");
  EXPECT_EQ(c.Skills[1], "");
  EXPECT_EQ(c.Trappings[1], "");
  EXPECT_EQ(c.ExperienceUsed, 0);
  EXPECT_EQ(c.MagickLevel, 0);
  EXPECT_EQ(c.CareerCount, 1);
  EXPECT_EQ(c.GoldCrowns, 0);
  EXPECT_EQ(c.SilverShillings, 0);
  EXPECT_EQ(program.SaveFileName, "");
  EXPECT_FALSE(program.Saved);
  EXPECT_EQ(program.StartDirectory, "/start");

  // Everything else waits for the creation sequence to assign it.
  EXPECT_EQ(c.Age, 40);
  EXPECT_EQ(c.MagickPoints, 7);
  EXPECT_EQ(c.CurrentProfile.I, 40);
  // The counts stay at 1 although their entries now read empty, so count and list disagree until
  // creation assigns them.
  EXPECT_EQ(c.SkillCount, 1);
  EXPECT_EQ(c.TrappingCount, 1);
  EXPECT_EQ(c.ExitCount, 1);
  EXPECT_EQ(c.ClassTrappings[1], "Knife");
}

TEST(NumberedList, GrowsAsWrittenAndReadsEmptyBeyond) {
  NumberedList list;
  EXPECT_EQ(list[5], "");
  list.Set(150, "the 150th skill");  // far past any fixed capacity
  EXPECT_EQ(list[150], "the 150th skill");
  EXPECT_EQ(list[149], "");
  EXPECT_EQ(list[-1], "");
  EXPECT_EQ(list[151], "");
}

TEST(Profile, AdvancesAreCurrentMinusInitialByName) {
  Profile initial;
  initial.I = 30;
  initial.A = 1;
  Profile current = initial;
  current.I = 40;
  current.A = 2;
  const Profile advances = Difference(current, initial);
  EXPECT_EQ(advances.I, 10);
  EXPECT_EQ(advances.A, 1);
  EXPECT_EQ(advances.WS, 0);
  // The seventh of the sequence is I and the eighth A.
  EXPECT_EQ(kProfileOrder[6].name, "I");
  EXPECT_EQ(advances.*kProfileOrder[6].member, 10);
  EXPECT_EQ(kProfileOrder[7].name, "A");
}

}  // namespace
}  // namespace chargen
