#pragma once

// The checks of the name lists and the skill lists: that every roll finds an
// entry, and that every entry can be drawn.

#include <string>
#include <vector>

#include "careers/DataFiles.h"
#include "check/DataReport.h"
#include "check/PlacedText.h"
#include "rules/NameLists.h"

namespace chargen {

// Checks the name list: its thresholds reach its die, each entry rises above
// those before it and has a name, no entry stands past the die, and a compound
// list can give two different names. Its entries are counted in report.Names.
void CheckNameList(const DataFiles& files, const NameList& list, DataReport& report);

// Checks the skill list of that file name: each race's column reaches 100,
// every line can be drawn by some race and names a skill, and each race can
// draw enough different skills. Its lines are counted in report.Skills; each
// line that names a skill is appended to skills, in file order.
void CheckSkillList(const DataFiles& files, const std::string& list, DataReport& report,
                    std::vector<PlacedText>& skills);

}  // namespace chargen
