#include "check/CheckData.h"

#include <vector>

#include "check/CareerFileChecks.h"
#include "check/ExitWeb.h"
#include "check/Lints.h"
#include "check/ListChecks.h"
#include "check/PlacedText.h"
#include "model/CareerClasses.h"
#include "rules/NameLists.h"

namespace chargen {

DataReport CheckData(const DataFiles& files) {
  DataReport report;
  report.Findings.reserve(128);         // room for what a small data set cut short gives
  std::vector<PlacedText> list_skills;  // every named line of the skill lists, in file order
  for (const NameList& list : kNameLists) CheckNameList(files, list, report);
  for (const CareerClassFacts& career_class : kCareerClasses) {
    CheckSkillList(files, career_class.SkillList, report, list_skills);
  }
  std::vector<RecordTexts> texts;  // every record read, in file-code order
  const CareerFilesSeen career_files = ReadCareerFiles(files, report, texts);
  CheckCareerTables(career_files, report);
  CheckExits(career_files, report);
  CheckFamilies(career_files, report);
  // Careers cut off by an error would only be reported again as unreached,
  // and skills they teach as taught by none.
  if (report.Count(Finding::Severity::kError) == 0) {
    CheckReachable(career_files, report);
    report.Add(UntaughtSkills(list_skills, texts));
  }
  report.Add(LookAlikes(list_skills, texts));
  report.Add(KnownSynonyms(list_skills, texts));
  report.Add(MissilesWithoutAmmunition(texts));
  report.Add(UnreadReadingMatter(texts));
  report.TellFindingsNotShown();
  return report;
}

}  // namespace chargen
