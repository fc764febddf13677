#include "sheet/CharacterJson.h"

#include <nlohmann/json.hpp>

#include "model/Error.h"
#include "model/ExitEntry.h"
#include "sheet/CharacterJsonMembers.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;
using namespace character_json;

}  // namespace

// nlohmann-json finds these two beside Character.
void to_json(Json& json, const Character& c) {
  json = Json::object();
  for (const Member& member : kMembers) {
    Json& value = json[std::string(member.Key)];
    std::visit(Overloaded{
                   [&](const Text& m) { value = c.*m.Field; },
                   [&](const ListEntry& m) { value = (c.*m.List)[m.Number]; },
                   [&](const List& m) {
                     value = Json::array();
                     for (int i = 1; i <= c.*m.Count; ++i) value.push_back((c.*m.Entries)[i]);
                   },
                   [&](const Number& m) { value = c.*m.Field; },
                   [&](const ProfileOf& m) {
                     value = Json::object();
                     for (const auto& [field, name] : kProfileOrder)
                       value[std::string(name)] = (c.*m.Field).*field;
                   },
                   [&](const Exits&) {
                     value = Json::array();
                     if (!ExitsLead(c)) return;
                     for (int i = 1; i <= c.ExitCount; ++i) {
                       value.push_back({{kCareerKey, ExitCareerName(c.CareerExits[i])},
                                        {kFileCodeKey, ExitFileCode(c.CareerExits[i])}});
                     }
                   },
               },
               member.Field);
  }
}

void from_json(const Json& json, Character& c) {
  for (const Member& member : kMembers) {
    const Json& value = json.at(std::string(member.Key));
    std::visit(Overloaded{
                   [&](const Text& m) { c.*m.Field = value.get<std::string>(); },
                   [&](const ListEntry& m) { (c.*m.List).Set(m.Number, value.get<std::string>()); },
                   [&](const List& m) {
                     c.*m.Count = 0;
                     for (const Json& entry : value)
                       (c.*m.Entries).Set(++(c.*m.Count), entry.get<std::string>());
                   },
                   [&](const Number& m) { c.*m.Field = value.get<std::int32_t>(); },
                   [&](const ProfileOf& m) {
                     for (const auto& [field, name] : kProfileOrder) {
                       (c.*m.Field).*field = value.at(std::string(name)).get<std::int32_t>();
                     }
                   },
                   [&](const Exits&) {
                     c.ExitCount = 0;
                     for (const Json& exit : value) {
                       c.CareerExits.Set(++c.ExitCount,
                                         ExitEntryOf(exit.at(kCareerKey).get<std::string>(),
                                                     exit.at(kFileCodeKey).get<std::string>()));
                     }
                   },
               },
               member.Field);
  }
}

std::string CharacterJson(const Character& character, int indent) {
  // Texts from the data files may hold bytes that are not UTF-8.
  return Json(character).dump(indent, ' ', false, Json::error_handler_t::replace);
}

Character CharacterFromJson(std::string_view text) {
  try {
    return Json::parse(text).get<Character>();
  } catch (const Json::exception& error) {
    throw Error(std::string("no character's JSON: ") + error.what());
  }
}

}  // namespace chargen
