/*
 * Brings a loaded game saved in the older format up to date by editing its nations, teams, players
 * and leagues in memory. world_file_is_importable checks the folder beforehand,
 * convert_previous_version_world runs the steps in a fixed order, and
 * finish_previous_version_import rebuilds reports and rosters and saves. Converting a top league
 * raises money amounts from their present values, so a second run would raise them again. Failures
 * of the uniform switch and the report images are only logged.
 */
#include "model/database/previous_version_import.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/exchange/dat_file_header.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/team/team_player_roles.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/world/world_options.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

// The staff groups the previous version's bullpen lists were stored in:
// the groups the team's pitching staff shows the roles in (middle relief
// slots 8 to 11, setup 12 and 13, closers 16 and 17).
constexpr int32_t MIDDLE_RELIEF_SLOTS[] = {8, 9, 10, 11};
constexpr int32_t SETUP_SLOTS[] = {12, 13};
constexpr int32_t CLOSER_SLOTS[] = {16, 17};
// The usage options the previous version kept as the setup men's and the
// closers' ranks.
constexpr int16_t FIRST_SETUP_RANK = 2;
constexpr int16_t SECOND_SETUP_RANK = 1;
constexpr int16_t CLOSER_RANK = 2;

// A fielding experience above this counts as playing the position.
constexpr int32_t PLAYS_POSITION_EXPERIENCE = 150;
// The least internal ratings the current version's fielders need at these
// positions.
constexpr uint8_t CATCHER_ARM_AND_ABILITY_FLOOR = 41;
constexpr uint8_t THIRD_BASE_ARM_FLOOR = 81;
constexpr uint8_t SHORTSTOP_RANGE_FLOOR = 81;
constexpr uint8_t RIGHT_FIELD_ARM_FLOOR = 61;
constexpr int32_t SCOUTING_SHARES_WHOLE = 100;
constexpr int32_t INTERNATIONAL_SHARE_WHEN_NONE_LEFT = 10;
// Given up by both the amateur and the minor league share, so 2 x 5 pays for the 10 above.
constexpr int32_t SHARE_GIVEN_UP = 5;

// The previous version had no international free agency before the 2012
// season of a historical league.
constexpr int32_t FIRST_INTERNATIONAL_FA_SEASON = 2012;
constexpr int32_t INTERNATIONAL_LEVEL_NONE = 0;
constexpr int32_t INTERNATIONAL_LEVEL_FEW = 1;
constexpr int32_t INTERNATIONAL_LEVEL_DEFAULT = 2;
constexpr int32_t IMPORTED_COMPLEX_SIZE = 50;
// The major-league origins of the built-in table: a league of the United
// States without a home region and with the usual share of foreigners.
constexpr int32_t BUILT_IN_ORIGINS_NATION = 206;
constexpr int32_t BUILT_IN_ORIGINS_FOREIGNERS = 30;

void trace(const std::string& text)
{
    if (gs_trace_mode)
        add_to_log_file("import_prev", text.c_str());
}

PLAYER* player_of_slot(const DATABASE& database, int32_t player_id)
{
    // get_player gives null for 0 and for ids beyond the list.
    return player_id > 0 ? database.get_player(player_id) : nullptr;
}

void set_role(PLAYER* player, int16_t role)
{
    if (player)
        primary_role(player) = role;
}

void set_role_and_rank(PLAYER* player, int16_t role, int16_t rank)
{
    if (!player)
        return;
    primary_role(player) = role;
    usage_option(player) = rank;
}

void raise_to(uint8_t& rating, uint8_t floor)
{
    rating = std::max(rating, floor);
}

// Experience must exceed the limit: 150 does not count, 151 does. The player's listed position
// counts whatever his experience there.
bool plays_position(const PLAYER& player, int32_t position)
{
    return player.position == position || player.fielding_experience[position] > PLAYS_POSITION_EXPERIENCE;
}

// A top league's international free-agent levels as the current version
// reads them, and the day their signing period opens.
void set_international_free_agency(DATABASE& database, LEAGUE& league)
{
    // A historical league in 2011 has all four levels cleared; one in 2012, or a non-historical
    // league of any year, is judged by its share of foreigners.
    const bool before_international_fa =
        league.historical_league && league.season_year < FIRST_INTERNATIONAL_FA_SEASON;
    if (before_international_fa || league.foreigner_percentage == 0) {
        league.intl_amateur_fa_amount = INTERNATIONAL_LEVEL_NONE;
        league.intl_discoveries_amount = INTERNATIONAL_LEVEL_NONE;
        league.independent_fa_amount = INTERNATIONAL_LEVEL_NONE;
        league.intl_established_fa_amount = INTERNATIONAL_LEVEL_NONE;
    } else if (league.foreigner_percentage > 0) {
        // intl_established_fa_amount is not written in this branch and keeps its loaded value.
        const uint8_t level = league.has_minor_leagues() ? INTERNATIONAL_LEVEL_DEFAULT : INTERNATIONAL_LEVEL_FEW;
        league.intl_amateur_fa_amount = level;
        league.intl_discoveries_amount = level;
        league.independent_fa_amount = level;
    }
    // With the amateur level at none, neither the date nor the event is made. The world is checked
    // here too because convert_league can be called on its own.
    if (league.intl_amateur_fa_amount == 0 || !database.world)
        return;
    const CALENDAR_DATE& today = database.world->current_date;
    CALENDAR_DATE opening;
    // The arguments are month, year, day. On 1 July 2024 the opening stays that day; on 2 July
    // 2024 it moves to 1 July 2025, so the event never lies in the past.
    opening.set_date(7, today.year, 1);
    if (!today.is_on_or_before_day(opening))
        opening.set_date(7, today.year + 1, 1);
    league.intl_fa_reveal_date = opening;
    database.world->add_event(opening, LEAGUE_EVENT_INTL_SIGNING_PERIOD, league.league_id,
                              INTERNATIONAL_SIGNING_EVENT_TEXT);
}

// Adds amount / divisor in whole units, so 1000 with divisor 4 gives 1250. The room left below the
// type's maximum is compared before adding, because an unsigned sum would wrap; an amount without
// that room becomes the maximum.
template <typename MONEY>
MONEY grown_by(MONEY amount, MONEY divisor)
{
    const MONEY growth = amount / divisor;
    return amount > std::numeric_limits<MONEY>::max() - growth ? std::numeric_limits<MONEY>::max()
                                                                : MONEY(amount + growth);
}

}  // namespace

bool world_file_is_importable(const FOLDER* league_folder, int32_t* version)
{
    const int32_t found = league_folder ? check_dat_file_magic(league_folder) : -1;
    if (version)
        *version = found;
    return found == IMPORTABLE_WORLD_PROGRAM_VERSION;
}

void delete_nation_player_pools(DATABASE& database)
{
    for (int32_t i = 0; i < database.world->nations.count; ++i) {
        auto* nation = static_cast<NATION*>(database.world->nations.get(i));
        if (!nation)
            continue;
        // The pool holds ids, so the players are looked up first; the list is cleared afterwards
        // so that the nation keeps no ids of deleted players.
        for (int32_t player_id : nation->player_ids)
            DATABASE::delete_player(player_of_slot(database, player_id));
        nation->player_ids.clear();
    }
}

void enable_away_uniforms(DATABASE& database)
{
    if (!set_picture_switch(&database, PICTURE_SWITCH_AWAY_UNIFORMS, true))
        add_to_log_file("import_prev", "the away uniforms could not be switched on in the game's settings");
}

void set_first_caps_and_count_teams(DATABASE& database)
{
    int32_t active = 0;
    int32_t deleted = 0;
    for (int32_t i = 0; i < database.teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database.teams.get(i));
        if (!team)
            continue;
        // The conditional picks which counter is incremented. Deleted teams get their cap set as
        // well.
        ++(team->deleted ? deleted : active);
        team->home_cap_template = team->home_jersey_template == -1 ? int16_t(-1) : int16_t(1);
    }
    trace("Number of teams is " + std::to_string(active) + " plus " + std::to_string(deleted) + " deleted teams.");
}

void convert_team_scouting_shares(TEAM& team)
{
    TEAM_FINANCES& money = team.finances;
    if (team.allstar_team || team.parent_team_id != 0 || money.scouting_budget <= 0)
        return;
    // Summed in 64 bits so that large stored shares cannot overflow. Shares of 50, 20 and 20 leave
    // 10 for international scouting.
    const int64_t others = int64_t(money.scouting_major) + money.scouting_minor + money.scouting_amateur;
    // Shares that already fill more than the whole leave the international
    // scouting nothing rather than a negative share.
    money.scouting_international = int32_t(std::max<int64_t>(0, SCOUTING_SHARES_WHOLE - others));
    // Shares of 40, 30 and 30 leave nothing: international becomes 10, amateur and minor league
    // drop to 25 each, and the major league share stays. A share below 5 stops at zero.
    if (money.scouting_international == 0) {
        money.scouting_international = INTERNATIONAL_SHARE_WHEN_NONE_LEFT;
        money.scouting_amateur = std::max(0, money.scouting_amateur - SHARE_GIVEN_UP);
        money.scouting_minor = std::max(0, money.scouting_minor - SHARE_GIVEN_UP);
    }
}

void convert_team_bullpen_roles(const DATABASE& database, const TEAM& team)
{
    if (team.allstar_team)
        return;
    // The order of the groups matters, as a later one overwrites an earlier: a pitcher in slots 8
    // and 16 ends as a closer with rank 2. Middle relievers keep the usage option they had.
    for (int32_t slot : MIDDLE_RELIEF_SLOTS)
        set_role(player_of_slot(database, team.pitching_slots[slot]), int16_t(STAFF_ROLE_MIDDLE));
    set_role_and_rank(player_of_slot(database, team.pitching_slots[SETUP_SLOTS[0]]), int16_t(STAFF_ROLE_SETUP),
                      FIRST_SETUP_RANK);
    set_role_and_rank(player_of_slot(database, team.pitching_slots[SETUP_SLOTS[1]]), int16_t(STAFF_ROLE_SETUP),
                      SECOND_SETUP_RANK);
    for (int32_t slot : CLOSER_SLOTS)
        set_role_and_rank(player_of_slot(database, team.pitching_slots[slot]), int16_t(STAFF_ROLE_CLOSER), CLOSER_RANK);
}

void convert_team_scouting_and_bullpen(DATABASE& database)
{
    for (int32_t i = 0; i < database.teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database.teams.get(i));
        if (!team)
            continue;
        // Done before the deleted check, so deleted teams lose their reports too.
        team->delete_scouting_reports();
        if (team->deleted)
            continue;
        convert_team_scouting_shares(*team);
        convert_team_bullpen_roles(database, *team);
    }
}

void raise_fielding_floors(PLAYER& player)
{
    FIELDING_RATINGS& ratings = player.internal_fielding_ratings;
    // Each position is tested separately, so a player who plays several gets every matching floor.
    // Ratings are only raised: a catcher's arm of 30 becomes 41, one of 60 stays.
    if (plays_position(player, POSITION_CATCHER)) {
        raise_to(ratings.catcher_arm, CATCHER_ARM_AND_ABILITY_FLOOR);
        raise_to(ratings.catcher_ability, CATCHER_ARM_AND_ABILITY_FLOOR);
    }
    if (plays_position(player, POSITION_THIRD_BASE))
        raise_to(ratings.infield_arm, THIRD_BASE_ARM_FLOOR);
    if (plays_position(player, POSITION_SHORTSTOP))
        raise_to(ratings.infield_range, SHORTSTOP_RANGE_FLOOR);
    if (plays_position(player, POSITION_RIGHT_FIELD))
        raise_to(ratings.outfield_arm, RIGHT_FIELD_ARM_FLOOR);
}

void convert_players(DATABASE& database)
{
    for (int32_t i = 0; i < database.players.count; ++i) {
        auto* player = static_cast<PLAYER*>(database.players.get(i));
        if (!player)
            continue;
        // The deleted flag is read again after this call, so a player it marks deleted gets no
        // further conversion.
        if (player->hidden && !player->deleted)
            DATABASE::delete_player(player);
        if (player->deleted)
            continue;
        // Applies to a player who must stay active and whose last organisation differs from his
        // present one: last 5, present 9 stores 5.
        if (!player->retired && !player->free_agent && player->must_be_active &&
            player->last_organization_id != player->organization_id)
            player->rule_5_original_team_id = player->last_organization_id;
        if (!player->retired)
            raise_fielding_floors(*player);
    }
}

void convert_league(DATABASE& database, LEAGUE& league)
{
    // Leagues below another take none of the money or free-agent changes; those with a feeding
    // league id only get their player origins reset.
    if (league.parent_league_id != 0) {
        if (league.feeding_league_id != 0)
            league.set_default_player_origins(false, false);
        return;
    }
    if (league.feeding_league_id == 0)
        set_international_free_agency(database, league);
    if (!league.historical_import_path.is_empty()) {
        std::string path = league.historical_import_path.c_str();
        if (const size_t at = path.find("13"); at != std::string::npos) {
            path.replace(at, 2, "14");
            league.historical_import_path.set(path.c_str());
        }
    }
    league.rules_average_national_media_contract = grown_by<uint32_t>(league.rules_average_national_media_contract, 4);
    league.average_scouting_budget = grown_by<uint32_t>(league.average_scouting_budget, 2);
    // Doubled in 64 bits and then clamped, since twice the baseline may not fit: 1,500,000,000
    // gives 2,147,483,647.
    league.intl_amateur_signing_cap =
        int32_t(std::clamp<int64_t>(int64_t(league.slot_bonus_baseline) * 2, 0, std::numeric_limits<int32_t>::max()));
    league.intl_complex_limit = IMPORTED_COMPLEX_SIZE;
    league.origin_default_random = league.foreigner_percentage;
    const bool built_in = league.nation_id == BUILT_IN_ORIGINS_NATION && league.region_id == 0 &&
                          league.foreigner_percentage == BUILT_IN_ORIGINS_FOREIGNERS;
    league.set_default_player_origins(built_in, false);
}

void convert_leagues(DATABASE& database)
{
    for (int32_t i = 0; i < database.world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(database.world->leagues.get(i));
        if (league && !league->deleted)
            convert_league(database, *league);
    }
}

PREVIOUS_VERSION_RESULT convert_previous_version_world(DATABASE& database)
{
    // Checked before the first change, because delete_nation_player_pools and convert_leagues use
    // the world without a check of their own.
    if (!database.is_open || !database.world)
        return PREVIOUS_VERSION_NOT_LOADED;
    delete_nation_player_pools(database);
    enable_away_uniforms(database);
    set_first_caps_and_count_teams(database);
    convert_team_scouting_and_bullpen(database);
    convert_players(database);
    convert_leagues(database);
    return PREVIOUS_VERSION_CONVERTED;
}

bool finish_previous_version_import(DATABASE& database)
{
    if (!database.is_open || !database.world)
        return false;
    database.world->update_scouting_reports(0, 1);
    database.world->auto_manage_all_rosters(1);
    // A failed save returns before the images are installed and the game is marked; the reports
    // and rosters made above stay changed in memory.
    if (!database.save_database(false))
        return false;
    if (!install_report_images(&database))
        add_to_log_file("import_prev", "the report style sheet could not be installed");
    database.world->settings.game_just_created = 1;
    return true;
}
