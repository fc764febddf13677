#include "rules/WeightedList.h"

namespace chargen {

WeightedDraw::WeightedDraw(TextFile file, int roll, int columns, int column) {
  bool read_any = false;
  std::string_view text;
  while (!file.OnlyBlanksLeft()) {
    std::int32_t threshold = 0;
    for (int i = 1; i <= columns; ++i) {
      const std::int32_t number = file.ReadNumber();
      if (i == column) threshold = number;
    }
    text = file.TextAfterNumbers();
    read_any = true;
    if (threshold >= roll) {
      drawn_ = true;
      break;
    }
  }
  if (!read_any) throw file.ErrorHere(io_message::kEndOfFile);
  text_ = text;
}

WeightedDraw::WeightedDraw(const NumberedLines& lines, int roll, int column) {
  // A column the lines do not have reads as 0 on every line.
  const bool column_read = column >= 1 && column <= lines.Columns();
  const std::size_t line =
      column_read ? lines.FirstReaching(column, roll) : (roll <= 0 ? 0 : lines.Size());
  if (line < lines.Size()) {
    drawn_ = true;
    text_ = lines.Text(line);
    return;
  }
  // Past the last line lies a bad number, or the end of the file, where a
  // draw that has read a line ends with the last text read.
  if (lines.Size() == 0 || lines.Stopped()) lines.ThrowPastEnd();
  text_ = lines.Text(lines.Size() - 1);
}

std::string DrawName(const ParsedFile& file, int sides, Dice& dice) {
  const int roll = dice.RollDie(sides);
  return WeightedDraw(file.Lines(1), roll).Text();
}

std::string DrawName(TextFile file, int sides, Dice& dice) {
  const int roll = dice.RollDie(sides);
  return WeightedDraw(std::move(file), roll).Text();
}

}  // namespace chargen
