#pragma once

#include <iosfwd>
#include <memory>

#include "cli/GenerateRequest.h"
#include "model/Character.h"

namespace chargen {

// Where the characters of one `generate` run go, one at a time, as sheets or
// JSON (several JSON characters in one place make one array).
class Sink {
 public:
  virtual ~Sink() = default;
  // Writes what the character adds. A failed write throws Error at once, so
  // that the run stops there rather than after the whole count.
  virtual void Put(const Character& character) = 0;
  // Ends the output and makes it lasting. A sink destroyed unfinished leaves
  // no file half written.
  virtual void Finish() = 0;
};

// The sink run.Output names: out for "-"; for a folder, one file per
// character named as Save As proposes; else one file, written whole or not at
// all. Several JSON characters in one place make an array. Throws Error when
// the file or folder cannot be opened.
std::unique_ptr<Sink> OpenSink(const CharacterRun& run, bool several, std::ostream& out);

}  // namespace chargen
