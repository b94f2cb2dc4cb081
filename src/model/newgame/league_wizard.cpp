/*
 * Works directly on the WORLD, DATABASE and HUMAN_MANAGER it is given and keeps no state between
 * calls. The picture getter and setter share picture_row, so a setting is read from the field it
 * was written to, and the same row holds the setter's limits. The manager operations meet in the
 * age, which is worked out again when a birth date is stored. Discarding a league gathers its
 * players and child leagues first and deletes afterwards, because deletion changes what the
 * gathering reads.
 */
#include "model/newgame/league_wizard.h"

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/new_human_manager.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// Each setting's field and the values its list offers.
struct PICTURE_SETTING_ROW {
    // A pointer to member: it names a field of WORLD_SETTINGS without an object, and .* applies it
    // to one world's settings.
    int32_t WORLD_SETTINGS::*field;
    int32_t lowest;
    int32_t highest;
};

PICTURE_SETTING_ROW picture_row(WORLD_PICTURE_SETTING setting)
{
    switch (setting) {
    case WORLD_PICTURE_SETTING::PLAYER_PICTURES: return {&WORLD_SETTINGS::player_pictures_for, 0, 2};
    case WORLD_PICTURE_SETTING::COACH_PICTURES: return {&WORLD_SETTINGS::coach_pictures_for, 0, 1};
    case WORLD_PICTURE_SETTING::CREATE_PICTURES: return {&WORLD_SETTINGS::create_player_pictures, 0, 1};
    // The only list that starts at 1, so 0 is refused here although the other settings take it.
    case WORLD_PICTURE_SETTING::UPDATE_PICTURES: return {&WORLD_SETTINGS::update_player_pictures, 1, 2};
    case WORLD_PICTURE_SETTING::COLOUR_MODE: return {&WORLD_SETTINGS::face_color_mode, 0, 2};
    }
    // Reached just for a number cast to the enum that names no setting; that path then still
    // returns a usable row.
    return {&WORLD_SETTINGS::face_color_mode, 0, 2};
}

constexpr int32_t AUTO_SAVE_LOWEST = 1;
constexpr int32_t AUTO_SAVE_HIGHEST = 4;

}  // namespace

int32_t world_picture_setting(const WORLD& world, WORLD_PICTURE_SETTING setting)
{
    return world.settings.*picture_row(setting).field;
}

bool set_world_picture_setting(WORLD* world, WORLD_PICTURE_SETTING setting, int32_t value)
{
    const PICTURE_SETTING_ROW row = picture_row(setting);
    if (!world || value < row.lowest || value > row.highest)
        return false;
    world->settings.*row.field = value;
    return true;
}

void start_world_in_current_year(WORLD* world)
{
    if (world)
        world->settings.starting_year = world->current_date.year;
}

bool set_world_auto_save_frequency(WORLD* world, int32_t frequency)
{
    if (!world || frequency < AUTO_SAVE_LOWEST || frequency > AUTO_SAVE_HIGHEST)
        return false;
    world->settings.auto_save_frequency = uint8_t(frequency);
    return true;
}

bool set_wizard_game_name(DATABASE* database, const char* name)
{
    if (!database || !new_game_name_is_safe(name))
        return false;
    database->set_name(name);
    return true;
}

HUMAN_MANAGER* find_or_create_wizard_manager(DATABASE* database, const NEW_MANAGER_CHOICES& choices)
{
    if (!database || !database->world)
        return nullptr;
    // Empty slots are passed over, and a manager found here is returned as he is: the choices are
    // then not looked at.
    for (int32_t i = 0; i < database->human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i)))
            return manager;
    NEW_MANAGER_CHOICES chosen = choices;
    if (!database->world->get_nation(chosen.nation_id))
        chosen.nation_id = database->world->get_usa_nation_id();
    HUMAN_MANAGER* made = nullptr;
    if (create_human_manager(database, chosen, &made) != NEW_MANAGER_DONE || !made)
        return nullptr;
    made->age = int16_t(made->date_of_birth.years_between(database->world->current_date));
    made->renew_cipher_key();
    return made;
}

bool set_manager_nation(const WORLD& world, HUMAN_MANAGER* manager, int32_t nation_id)
{
    if (!manager || !world.get_nation(nation_id))
        return false;
    manager->nation_id = nation_id;
    return true;
}

bool set_manager_birth_date(HUMAN_MANAGER* manager, const CALENDAR_DATE& birth, const CALENDAR_DATE& today)
{
    // A birth on today itself passes, as the difference is then 0. An unset today skips the
    // comparison.
    if (!manager || !birth.is_set() || (today.is_set() && birth.days_since(today) > 0))
        return false;
    manager->date_of_birth = birth;
    manager->age = int16_t(birth.years_between(today));
    return true;
}

int32_t discard_wizard_league(DATABASE* database, int32_t league_id)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world || league_id < 1 || !world->get_league(league_id))
        return 0;
    // Its players are known before the league lets them go.
    std::vector<PLAYER*> held;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.get(i)); player && player->league_id == league_id)
            held.push_back(player);
    std::vector<int32_t> children;
    // Ids are gathered, not pointers, as the deletions below work by id and may change this list.
    // The test against its own id keeps a league that is its own parent from being deleted and
    // counted twice.
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
            league && league->parent_league_id == league_id && league->league_id != league_id)
            children.push_back(league->league_id);
    const bool remove = database == creation_database;
    for (int32_t child : children)
        database->delete_league(child, remove);
    database->delete_league(league_id, remove);
    for (PLAYER* player : held)
        player->deleted = 1;
    // The 1 is the league itself: 16 children give 17.
    return int32_t(children.size()) + 1;
}
