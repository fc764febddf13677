#pragma once

#include <vector>

#include "model/Character.h"

class QPrinter;

// Prints each character's sheet, exactly the text Save writes, in a
// monospaced font, each from a new page: on one page when a readable size
// fits it, else on as many as it takes. A single character's document is
// titled with its name and career. False when the printer (or the PDF file)
// could not be opened.
bool PrintSheets(QPrinter& printer, const std::vector<chargen::Character>& characters);
