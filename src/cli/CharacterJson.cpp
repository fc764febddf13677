#include "cli/CharacterJson.h"

#include <nlohmann/json.hpp>

#include "careers/CareerFiles.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

Json ProfileJson(const Profile& profile) {
  Json object = Json::object();
  for (const CharacteristicName& characteristic : kProfileOrder) {
    object[std::string(characteristic.name)] = profile.*characteristic.member;
  }
  return object;
}

Json ListJson(const NumberedList& list, int from, int count) {
  Json array = Json::array();
  for (int i = from; i <= count; ++i) array.push_back(list[i]);
  return array;
}

Json ExitsJson(const Character& c) {
  Json exits = Json::array();
  if (c.ExitCount >= 1 && c.CareerExits[1] == kNoExits) return exits;
  for (int i = 1; i <= c.ExitCount; ++i) {
    exits.push_back({{"career", ExitCareerName(c.CareerExits[i])}, {"file_code", ExitFileCode(c.CareerExits[i])}});
  }
  return exits;
}

}  // namespace

std::string CharacterJson(const Character& c, int indent) {
  Json json = {
      {"name", c.Name},
      {"gender", c.Gender},
      {"race", c.Race},
      {"career_class", c.CareerClass},
      {"current_career", c.CareerPath[0]},
      {"career_path", ListJson(c.CareerPath, 1, c.CareerCount)},
      {"age", c.Age},
      {"fate_points", c.FatePoints},
      {"magick_points", c.MagickPoints},
      {"magick_level", c.MagickLevel},
      {"experience_used", c.ExperienceUsed},
      {"gold_crowns", c.GoldCrowns},
      {"silver_shillings", c.SilverShillings},
      {"initial_profile", ProfileJson(c.InitialProfile)},
      {"advances", ProfileJson(c.Advances)},
      {"current_profile", ProfileJson(c.CurrentProfile)},
      {"skills", ListJson(c.Skills, 1, c.SkillCount)},
      {"trappings", ListJson(c.Trappings, 1, c.TrappingCount)},
      {"career_exits", ExitsJson(c)},
  };
  // Texts from the data files may hold bytes that are not UTF-8.
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace chargen
