#pragma once

// The data check: every data file the rules open, read as the rules read it,
// with every problem reported where it stands.

#include "careers/DataFiles.h"
#include "check/DataReport.h"

namespace chargen {

// Reads every data file the rules open and reports what is wrong, and where:
// the name lists, the skill lists, then the career files in the order of their
// file codes; then the career tables, the exits, the families; when nothing so
// far is an error, the careers never reached and the skills never taught; then
// the look-alike spellings and the missile weapons without ammunition.
DataReport CheckData(const DataFiles& files);

}  // namespace chargen
