#pragma once

#include <filesystem>
#include <string>

#include "model/Character.h"

namespace chargen {

// The caption of the main window, which closes every sheet.
inline const std::string kWindowCaption = "VRKL Character Generator v0.9";

// The character sheet, byte for byte: lines ending in CR LF, the last one
// too. Uses Advances as it stands (the refresh keeps it current).
std::string FormatSheet(const Character& character);

// Appends the same bytes to out: for a run of many sheets through one buffer.
void AppendSheet(const Character& character, std::string& out);

// The file name Save As proposes: "<current career>.<name>.NPC", the career
// and name cut short where the whole would be too long for a file name.
std::string ProposedSheetName(const Character& character);

// The name of the character's sheet in a folder of sheets, less its extension:
// the proposal, with '/', '\\' and NUL (which would make it a path, or cut it
// short) as '_'.
std::string SheetFileStem(const Character& character);

// Writes the sheet to program.SaveFileName and sets Saved. The sheet is written
// to a new file beside the target and moved over it only once every byte is
// written, so a save that fails leaves an earlier sheet whole; it then throws
// Error and leaves Saved as it was.
void SaveCharacter(const Character& character, ProgramValues& program);

}  // namespace chargen
