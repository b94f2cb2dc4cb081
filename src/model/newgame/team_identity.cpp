#include "model/newgame/team_identity.h"

#include <cctype>
#include <string>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

bool relocate_team(int32_t, TEAM*)
{
    return false;
}

namespace {

// The first letter of each word; a one-word name gives its first three.
std::string abbreviation_of(const std::string& name)
{
    std::string initials;
    std::string first_word;
    bool at_word_start = true;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte) || c == '-' || c == '.') {
            at_word_start = true;
            continue;
        }
        if (at_word_start)
            initials += static_cast<char>(std::toupper(byte));
        if (initials.size() == 1)
            first_word += static_cast<char>(std::toupper(byte));
        at_word_start = false;
    }
    if (initials.size() >= 2)
        return initials;
    return first_word.substr(0, 3);
}

}  // namespace

bool pick_new_team_identity(int32_t league_id, KELM_STRING* name, KELM_STRING* abbreviation, KELM_STRING*)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    NATION* nation = league ? world->get_nation(league->nation_id) : nullptr;
    if (!nation || !name || !abbreviation)
        return false;
    const int32_t city_id = draw_city_of_nation(*nation);
    const CITY* city = city_id > 0 ? world->get_city(nation->id, city_id) : nullptr;
    if (!city || city->name.is_empty())
        return false;
    name->set(city->name.c_str());
    abbreviation->set(abbreviation_of(city->name.c_str()).c_str());
    return true;
}
