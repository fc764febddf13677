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

std::string DrawName(TextFile file, int sides, Dice& dice) {
  const int roll = dice.RollDie(sides);
  return WeightedDraw(std::move(file), roll).Text();
}

}  // namespace chargen
