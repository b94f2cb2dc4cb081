// Round-robin seasons of generated clubs.

#include "model/world/round_robin.h"

#include <string>
#include <utility>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"

TEAM* add_round_robin_team(DATABASE* database, int32_t league_id, DIVISION* division, int16_t wins, int16_t losses)
{
    auto* team = new TEAM("City", "CTY", "Nicks");
    // Correct only while the ids run from 1 without gaps; the name below is built from it.
    team->team_id = database->teams.count + 1;
    team->name.set(("Team" + std::to_string(team->team_id)).c_str());
    team->league_id = league_id;
    team->standing.w = wins;
    team->standing.l = losses;
    team->standing.g = static_cast<int16_t>(wins + losses);
    // A club without games gets 0.0 instead of a division by zero; 9 wins and 3 losses give 0.75.
    team->standing.pct = team->standing.g ? static_cast<double>(wins) / team->standing.g : 0.0;
    database->teams.add(team);
    division->add_team_id(team->team_id);
    return team;
}

std::vector<int32_t> league_team_ids(const LEAGUE* league)
{
    std::vector<int32_t> ids;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        auto* sub_league = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(s));
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            auto* division = static_cast<DIVISION*>(sub_league->divisions.get(d));
            for (int32_t t = 0; t < division->team_ids.count; ++t)
                ids.push_back(*static_cast<int32_t*>(division->team_ids.get(t)));
        }
    }
    return ids;
}

void schedule_round_robin(WORLD* world, LEAGUE* league, const CALENDAR_DATE& first, int32_t games_per_team,
                          bool shuffled, int32_t rest_after)
{
    league->start_date = first;
    league->rules_schedule_games_per_team = static_cast<uint16_t>(games_per_team);
    // A copy, so shuffling and rotating leave the divisions' own order alone.
    std::vector<int32_t> ids = league_team_ids(league);
    if (shuffled) {
        // Swaps each place, from the last down to the second, with a random place at or before it;
        // four teams take three draws.
        for (size_t i = ids.size(); i > 1; --i)
            std::swap(ids[i - 1], ids[static_cast<size_t>(rand_in_range(0, static_cast<int32_t>(i) - 1))]);
    }
    // Team ids start at 1, so 0 can stand for the empty place.
    if (ids.size() % 2)
        ids.push_back(0);  // the team drawn against it rests
    const size_t n = ids.size();
    CALENDAR_DATE date = first;
    // The check on n keeps an empty league out of the rotation, where n - 1 would wrap around.
    for (int32_t round = 0; round < games_per_team && n >= 2; ++round) {
        for (size_t i = 0; i < n / 2; ++i) {
            // Pairs the ends inwards: 1 2 3 4 gives 1-4 and 2-3. The rotation then makes 1 4 2 3,
            // so 1-3 and 4-2, then 1 3 4 2, so 1-2 and 3-4. After n - 1 rounds the pairings
            // repeat.
            int32_t a = ids[i];
            int32_t b = ids[n - 1 - i];
            if (!a || !b)
                continue;
            auto* game = new SCHEDULED_GAME;
            game->league_id = league->league_id;
            game->home_team = round % 2 ? a : b;
            game->away_team = round % 2 ? b : a;
            game->day = static_cast<uint8_t>(date.day);
            game->month = static_cast<uint8_t>(date.month);
            game->year = static_cast<int16_t>(date.year);
            game->time = 1905;
            game->game_type = GAME_TYPE_REGULAR_SEASON;
            world->add_scheduled_game(game);
        }
        // Rotate every team but the first.
        int32_t last = ids[n - 1];
        for (size_t i = n - 1; i > 1; --i)
            ids[i] = ids[i - 1];
        ids[1] = last;
        date.add_days(1);
        // With rest_after 6, six game days are followed by one empty day, and the seventh round
        // falls on the eighth day.
        if (rest_after > 0 && (round + 1) % rest_after == 0)
            date.add_days(1);
    }
    world->add_event(first, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league->league_id, "OPENING DAY");
}
