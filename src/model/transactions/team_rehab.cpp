// The daily clocks of an organisation's players: roster flags, service days
// and option years, the waiver, designation and rehab counters, and the
// players who come back from a rehab assignment.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/roster_id_set.h"
#include "model/world/world.h"

namespace {

constexpr int16_t MAX_OPTION_YEARS = 3;

// A league whose players go into another league's draft instead of playing
// a professional season of their own.
bool feeds_a_draft(const LEAGUE& league)
{
    return league.feeding_league_id != 0 || league.feeding_into_league_id != 0;
}

bool is_minor_level(const LEAGUE& league)
{
    return league.league_level >= 2 && league.league_level <= 6;
}

template <typename T>
void raise(T& counter)
{
    if (counter < std::numeric_limits<T>::max())
        ++counter;
}

// An optioned 40-man player is charged one option year a season, at most
// three in all; a player on a rehab assignment is not optioned.
void charge_option_year(PLAYER& player, int32_t team_id)
{
    if (player.team_id != team_id && player.rehab_days_left == 0 && player.is_on_secondary &&
        !player.option_used_this_year && player.options_used < MAX_OPTION_YEARS) {
        player.option_used_this_year = 1;
        ++player.options_used;
    }
}

void credit_major_league_day(PLAYER& player, int32_t minimum)
{
    raise(player.mlb_service_days_this_year);
    if (player.mlb_service_days_this_year <= minimum)
        raise(player.mlb_service_days);
}

void credit_40_man_day(PLAYER& player, int32_t minimum)
{
    raise(player.secondary_service_days_this_year);
    if (player.secondary_service_days_this_year <= minimum)
        raise(player.secondary_service_days);
}

void credit_season_day(PLAYER& player, int32_t team_id, int32_t minimum)
{
    if (player.is_active)
        credit_major_league_day(player, minimum);
    if (player.is_on_secondary)
        credit_40_man_day(player, minimum);
    const bool interrupted_rehab = player.designated_for_assignment && player.rehab_interrupted;
    if ((player.is_on_dl && player.team_id == team_id) || player.rehab_days_left > 0 || interrupted_rehab) {
        credit_major_league_day(player, minimum);
        raise(player.dl_days_this_year);
        if (player.is_on_dl60 || player.rehab_days_left > 0 || interrupted_rehab)
            credit_40_man_day(player, minimum);
    }
    if (minimum > 0) {
        player.mlb_service_years = uint8_t(std::min(player.mlb_service_days / minimum, 255));
        player.secondary_service_years = uint8_t(std::min(player.secondary_service_days / minimum, 255));
    }
    charge_option_year(player, team_id);
    raise(player.pro_service_days);
    raise(player.pro_service_days_this_year);
}

// True when a waiver period ran out unclaimed today.
bool count_waiver_day(PLAYER& player)
{
    bool ran_out = false;
    if (player.days_on_waivers_left > 0) {
        --player.days_on_waivers_left;
        if (player.days_on_waivers_left == 0 && player.claimed_team_id == 0) {
            ran_out = true;
            if (player.irrevocable_waivers)
                player.exempt_from_40_man = 1;
        }
    }
    if (player.days_on_waivers_left == 0)
        player.keep_on_40_man = 0;
    raise(player.days_on_waivers);
    return ran_out;
}

void return_from_rehab(TEAM& team, PLAYER& player)
{
    // He leaves his rehab club only for a roster list that can take him;
    // otherwise he stays where he is and the roster run finds him there.
    if (!roster_list_has_room(&team, ROSTER_ALL, player.id))
        return;
    if (player.team_id != team.team_id)
        if (TEAM* rehab_team = current_database ? current_database->get_team(player.team_id) : nullptr)
            rehab_team->remove_player_from_roster_lists(true, &player, true);
    if (!team.add_player_to_active_roster(&player))
        return;
    player.was_on_dl = 1;
    const std::string line =
        std::string(player_position_text(player)) + " " + player.get_html_link() + " returns from his rehab assignment.";
    team.add_transaction_line(line.c_str(), true, true);
}

}  // namespace

void TEAM::update_player_roster_days()
{
    DATABASE* database = current_database;
    if (database == nullptr || database->world == nullptr || parent_team_id != 0)
        return;
    WORLD* world = database->world;
    const LEAGUE* own = database->get_league(league_id);
    if (own && (feeds_a_draft(*own) || is_minor_level(*own)))
        return;
    const LEAGUE* rules = get_parent_league(league_id, database);
    update_roster_status_flags();
    if (rules == nullptr || feeds_a_draft(*rules))
        return;

    const uint8_t state = rules->league_state;
    // The event list is only worth a look in spring training.
    const bool spring_training_begins =
        state == LEAGUE_STATE_SPRING_TRAINING &&
        world->is_event_today(true, own ? league_id : 0, LEAGUE_EVENT_SPRING_TRAINING_BEGINS);
    const int32_t minimum = rules->rules_min_service_days;

    // Returns from rehab change the lists the organisation list is built
    // from: walk a copy, kept between calls so a day allocates nothing.
    static thread_local std::vector<PLAYER*> players;
    players.clear();
    build_organization_list(true);
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(player_list.get(i)))
            players.push_back(player);

    // Nothing below moves a player into or out of the complex.
    ROSTER_ID_SET complex;
    complex.gather(rosters[ROSTER_INTERNATIONAL]);
    bool changed = false;
    for (PLAYER* player : players) {
        const int32_t id = player->id;
        // The flags refresh above set these three for every player but the
        // complex's; the organisation-wide disabled-list look is the dear one.
        const bool in_complex = complex.complete() ? complex.contains(id) : is_in_international_complex(id);
        if (in_complex) {
            player->is_active = is_on_active_roster(id) ? 1 : 0;
            player->is_on_secondary = is_on_40_man_roster(id) ? 1 : 0;
            player->is_on_dl = is_on_60_day_dl(id, false) ? 1 : 0;
        }
        if (player->is_on_secondary) {
            player->keep_on_40_man = 0;
            player->exempt_from_40_man = 0;
        }
        if (in_complex)
            continue;

        if (state == LEAGUE_STATE_SPRING_TRAINING && !spring_training_begins)
            charge_option_year(*player, team_id);
        else if (state == LEAGUE_STATE_REGULAR_SEASON)
            credit_season_day(*player, team_id, minimum);

        if (player->is_on_waivers && count_waiver_day(*player))
            changed = true;
        if (player->designated_for_assignment && player->days_on_dfa_left > 0)
            --player->days_on_dfa_left;

        // A human club's manager ends the assignment himself: it waits at
        // its last day for him.
        if (player->rehab_days_left > 0 && (!human_team || player->rehab_days_left != 1)) {
            --player->rehab_days_left;
            if (state == LEAGUE_STATE_PLAYOFFS)
                player->rehab_days_left = 0;
            if (player->rehab_days_left == 0) {
                return_from_rehab(*this, *player);
                changed = true;
            }
        }
    }
    if (changed)
        ai_manage_roster(1, false, false);
}
