// The teams' contract decisions that the season calendar asks for.

#include <algorithm>
#include <cmath>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/world/world.h"
#include "model/player/player.h"
#include "model/team/team.h"

// Least version: does nothing; the computer's extension offers come with the
// general managers' AI.
void TEAM::ai_offer_extensions(bool, bool) {}

// Least version: does nothing; the computer's international-complex review
// comes with the general managers' AI.
void TEAM::manage_international_complex(bool) {}

void TEAM::release_temporary_players()
{
    for (int32_t i = game_roster_list.count - 1; i >= 0; i--) {
        const PLAYER* player = static_cast<const PLAYER*>(game_roster_list.get(i));
        if (player && player->temporary_player)
            game_roster_list.remove_at(i);
    }
}

void TEAM::enforce_major_league_contracts()
{
    DATABASE* database = current_database;
    if (parent_team_id != 0 || database == nullptr || database->world == nullptr)
        return;
    const LEAGUE* league = database->get_league(league_id);
    if (league == nullptr || !league->rules_financials)
        return;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS)
        return;
    // The opening day's rosters still settle; their contracts wait a day.
    if (database->world->current_date.days_since(league->start_date) == 0)
        return;
    for (const int list : {ROSTER_ACTIVE, ROSTER_40_MAN}) {
        for (const int32_t id : rosters[list]) {
            PLAYER* p = id != 0 ? database->get_player(id) : nullptr;
            if (p == nullptr)
                continue;
            PLAYER_CONTRACT& c = p->contract;
            const int32_t year = std::min<int32_t>(c.current_year, PLAYER_CONTRACT_MAX_YEARS - 1);
            const bool valid = c.is_major && int64_t(c.salary[year]) >= int64_t(league->rules_minimum_salary);
            if (!valid) {
                if (c.major_league_option) {
                    c.is_major = 1;
                    c.major_league_option = 0;
                    // The rest of the season at the major-league salary; a
                    // league without a schedule length charges nothing.
                    if (standing.g > 0 && league->rules_schedule_games_per_team > 0) {
                        const int64_t owed = std::llround(double(standing.g) * double(c.salary[0]) /
                                                          double(league->rules_schedule_games_per_team));
                        finances.player_expenses = int32_t(
                            std::clamp<int64_t>(int64_t(finances.player_expenses) + owed, INT32_MIN, INT32_MAX));
                    }
                } else {
                    c = PLAYER_CONTRACT(league_id);
                }
                c.contract_team_id = team_id;
                c.season_year = league->season_year;
            }
            c.player_id = p->id;
        }
    }
}
