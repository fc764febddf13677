#pragma once

// The checks of the web of exits between the career files: exits that lead
// nowhere, families whose subcareers have no record, and careers no way leads to.

#include "check/CareerFileChecks.h"
#include "check/DataReport.h"

namespace chargen {

// Checks every exit of every record read: that its file code names a career
// file, that its career has a record there (or is a family), that an exit to a
// magickal career names its level, that nothing follows "nil", and that a
// record does not exit only to itself.
void CheckExits(const CareerFilesSeen& seen, DataReport& report);

// Reports each subcareer of a family that has no record in the family's file,
// when that file was read.
void CheckFamilies(const CareerFilesSeen& seen, DataReport& report);

// Reports every record that no way reaches: from a class table (which the
// dialogs offer and the draws use), then from exit to exit, a family's bare
// name reaching each of its subcareers.
void CheckReachable(const CareerFilesSeen& seen, DataReport& report);

}  // namespace chargen
