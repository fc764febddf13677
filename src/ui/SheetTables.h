#pragma once

#include <vector>

#include "ui/SheetBlocks.h"
#include "ui/SheetContent.h"

// The sheet's two ruled tables, each a block the width of the page.

// The profile as a ruled table: a header of the characteristics' names over
// the rows, each labelled. A value too wide for its cell is set smaller.
SheetBlock ProfileTable(const SheetContent& content, qreal width, const SheetStyle& style);

// The facts side by side in ruled cells, each caption over its value.
SheetBlock FactStrip(const std::vector<SheetFact>& facts, qreal width, const SheetStyle& style);
