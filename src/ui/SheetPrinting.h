#pragma once

#include "model/Character.h"

class QPrinter;

// Prints the character's sheet, exactly the text Save writes, in a monospaced
// font: on one page when a readable size fits it, else on as many as it takes.
// The document is titled with the character's name and career. False when
// the printer (or the PDF file) could not be opened.
bool PrintSheet(QPrinter& printer, const chargen::Character& character);
