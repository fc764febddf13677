#pragma once

#include <vector>

#include "model/Character.h"

class QPrinter;

// Prints each character's sheet as a designed page, each character from a
// new page: the layout SheetLayout.h describes, on one page where it fits,
// else on as many as it takes. The printer's margins are made at least
// 18 mm on every side, and nothing is drawn nearer the paper's edges. A
// single character's document is titled with its name and career, a party's
// "Party of N". False when the printer (or the PDF file) could not be opened.
bool PrintSheets(QPrinter& printer, const std::vector<chargen::Character>& characters);
