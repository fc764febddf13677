/*
 * Puts the chance of each career into the tooltips of a dialog's list. The Show functions get the
 * chances from CareerOdds, and ShowTips matches them to the box's items by name, so the box must
 * be filled before the call. Where the data files are used, a chargen::Error makes ClearTips empty
 * the tips instead.
 */
#include "ui/OddsTips.h"

#include <QComboBox>
#include <map>
#include <vector>

#include "model/Error.h"
#include "odds/CareerOdds.h"
#include "ui/Controls.h"

namespace {

using chargen::odds::ItemChance;

// "a Dwarf", "an Elf".
std::string WithArticle(const std::string& word) {
  // Goes by the first letter, in upper case only; an empty word gets "a ".
  const bool vowel = !word.empty() && std::string("AEIOU").find(word.front()) != std::string::npos;
  return (vowel ? "an " : "a ") + word;
}

// 0.125 becomes "12.50%".
QString Percent(double probability) {
  return QString::number(100.0 * probability, 'f', 2) + QLatin1Char('%');
}

// Gives each item of box (after "Random") the tooltip of its chance, or none.
void ShowTips(QComboBox* box, const std::vector<ItemChance>& chances, const QString& what) {
  std::map<std::string, double> chance_of;
  // An item listed twice carries the chance of its name on each line.
  for (const ItemChance& chance : chances) chance_of[chance.Item] = chance.Probability;
  for (int i = 0; i < box->count(); ++i) {
    const auto chance =
        i == 0 ? chance_of.end() : chance_of.find(ItemBytes(box, i));  // item 0: "Random"
    // An item without a chance keeps this empty value, which removes a tip left from an earlier
    // call.
    QVariant tip;
    if (chance != chance_of.end()) {
      // Zero means listed but never drawn, and so differs from a missing chance. A very small
      // chance still shows as "0.00%".
      tip = chance->second > 0.0 ? Percent(chance->second) + " " + what
                                 : QStringLiteral("Never drawn at random; choose it to have it");
    }
    box->setItemData(i, tip, Qt::ToolTipRole);
  }
}

void ClearTips(QComboBox* box) {
  for (int i = 0; i < box->count(); ++i) box->setItemData(i, QVariant(), Qt::ToolTipRole);
}

}  // namespace

void ShowInitialCareerOdds(QComboBox* careers, const chargen::DataFiles& files,
                           const std::string& race_choice, const std::string& career_class) {
  try {
    chargen::odds::CareerOdds odds(files);
    // With "Random" the race is left out: "a Warrior of any race" against "a Dwarf Warrior".
    const std::string who = race_choice == "Random" ? WithArticle(career_class) + " of any race"
                                                    : WithArticle(race_choice + " " + career_class);
    ShowTips(careers, odds.InitialItems(race_choice, career_class), ToQt("for " + who));
  } catch (const chargen::Error&) {
    ClearTips(careers);
  }
}

void ShowExitOdds(QComboBox* careers, const chargen::Character& character) {
  // Works from the character alone, with no data files, and catches nothing here.
  ShowTips(careers, chargen::odds::CareerOdds::ExitItems(character),
           QStringLiteral("of random advancements"));
}

void ShowBasicCareerOdds(QComboBox* careers, const chargen::DataFiles& files,
                         const chargen::Character& character, const std::string& career_class) {
  try {
    chargen::odds::CareerOdds odds(files);
    ShowTips(careers, odds.BasicItems(character.Race, career_class),
             ToQt("of random " + career_class + " careers for " + WithArticle(character.Race)));
  } catch (const chargen::Error&) {
    ClearTips(careers);
  }
}
