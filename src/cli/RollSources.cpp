#include "cli/RollSources.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace chargen {

namespace {

bool ParseInt(const std::string& token, int& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;
  const auto [stop, error] = std::from_chars(first, last, value);
  return error == std::errc() && stop == last && first != last;
}

}  // namespace

ScriptedDice ReadRolls(std::istream& in, const std::string& source) {
  std::vector<int> results;
  std::vector<int> dice;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    auto refuse = [&](const std::string& what) {
      throw DiceScriptError(source + ":" + std::to_string(number) + ": " + what);
    };
    int sides = 0;
    int result = 0;
    if (tokens.size() == 3 && tokens[0].size() > 1 && tokens[0][0] == 'D' && tokens[1] == "->") {
      if (!ParseInt(tokens[0].substr(1), sides) || sides < 1) refuse("\"" + tokens[0] + "\" is no die");
      if (!ParseInt(tokens[2], result)) refuse("\"" + tokens[2] + "\" is no die result");
      results.push_back(result);
      dice.push_back(sides);
      continue;
    }
    for (const std::string& token : tokens) {
      if (!ParseInt(token, result)) refuse("\"" + token + "\" is no die result");
      results.push_back(result);
      dice.push_back(0);
    }
  }
  return ScriptedDice(std::move(results), std::move(dice));
}

int LoggingDice::RollDie(int sides) {
  const int result = dice_.RollDie(sides);
  log_ << 'D' << sides << " -> " << result << '\n';
  return result;
}

}  // namespace chargen
