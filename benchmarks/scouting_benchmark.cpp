// Scouting runs over a world of 5,000 generated players: a whole-world run
// of the agency and one human organisation's scouting director (forced, so
// both passes run; goal: 100 ms a run), and one scouting of one player
// (scout_player allocates nothing).

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <cstdlib>
#include <string>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/season_test_world.h"
#include "platform/game_random.h"
#include "scratch_folder.h"

namespace {

// With 40 players a team this gives 125 * 40 = 5,000 players, the divisor behind the per-player
// figure.
constexpr int TEAMS = 125;
constexpr int PLAYERS_PER_TEAM = 40;

std::string bench_root()
{
    return scratch_folder("duva_scouting_bench");
}

struct SCOUTING_WORLD {
    SEASON_TEST_WORLD game{bench_root(), 2013};
    COACH* director = nullptr;

    SCOUTING_WORLD()
    {
        LEAGUE* league = game.add_league(TEAMS, false);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        // Set by hand to a flat 100, as this setup does not work the averages out from the players
        // it generates.
        league->avg_rating_contact = league->avg_rating_gap = league->avg_rating_power = 100;
        league->avg_rating_eye = league->avg_rating_strikeouts = 100;
        league->avg_rating_stuff = league->avg_rating_movement = league->avg_rating_control = 100;
        DATABASE* database = game.database;
        // The name lists are filled before the first player is created, so the generator has names
        // to draw from.
        for (int i = 0; i < 400; ++i) {
            const std::string n = std::to_string(i);
            DATABASE::add_first_name(database, ("First" + n).c_str());
            DATABASE::add_last_name(database, ("Last" + n).c_str());
        }
        game.world->settings.complete_scouting = 1;
        // A fixed seed before the first draw makes the random sequence start alike in each run of
        // the program, which keeps timings comparable.
        duva_srand(1061);
        for (int32_t t = 0; t < database->teams.count; ++t) {
            auto* team = static_cast<TEAM*>(database->teams.get(t));
            team->finances.scouting_budget = 4000000;
            // The four shares add up to the whole budget: 35 + 35 + 20 + 10 = 100.
            team->finances.scouting_major = team->finances.scouting_amateur = 35;
            team->finances.scouting_minor = 20;
            team->finances.scouting_international = 10;
            for (int i = 0; i < PLAYERS_PER_TEAM; ++i) {
                PLAYER* player = create_random_player(0, database, league, CREATED_DEFAULT, 0, 0, 0, false, false);
                database->players.add(player);
                // The id is the count after the add, so ids run on without gaps; BM_ScoutPlayer
                // steps through them by number and relies on this.
                player->id = database->players.count;
                player->set_team(team->team_id, team->league_id, team->team_id);
                player->copy_ratings_to_listed();
            }
        }
        auto* human = static_cast<TEAM*>(database->teams.get(0));
        human->human_team = 1;
        director = new COACH;
        database->set_coach(director);
        director->team_id = human->team_id;
        director->league_id = human->league_id;
        director->scout_major = director->scout_minor = 150;
        director->scout_amateur = director->scout_international = 120;
        for (int i = 0; i < COACH_RANDOM_VALUES; ++i)
            director->coach_random_values[i] = 1000003 + 7919 * i;
        // Read only after set_coach has taken the director into the database, as the team refers
        // to him by id.
        human->head_scout = director->id;
        // The reports exist, as they do in a running game.
        game.world->update_scouting_reports(0, 1);
    }
};

// The first call builds the world, outside the timed loops; later calls return the same one. Both
// benchmarks share it, so dates moved on by one carry over to the next. The current database is
// set again on each call.
SCOUTING_WORLD& scouting_world()
{
    static SCOUTING_WORLD* world = new SCOUTING_WORLD;  // kept for the program's life
    current_database = world->game.database;
    return *world;
}

// The counter turns time into seconds per scouting: 2 * 5,000 = 10,000 scoutings an iteration, so
// a run of 100 ms shows as 10 microseconds.
void BM_WholeWorldScoutingRun(benchmark::State& state)
{
    SCOUTING_WORLD& w = scouting_world();
    for (auto _ : state) {
        // Each run falls on a new day, and the date is not set back between runs.
        w.game.world->current_date.add_days(1);
        w.game.world->update_scouting_reports(0, 1);
    }
    // Each run scouts every player twice: the agency and the director.
    state.counters["per_scouted_player"] =
        benchmark::Counter(2.0 * w.game.database->players.count,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeWorldScoutingRun)->Unit(benchmark::kMillisecond);

void BM_ScoutPlayer(benchmark::State& state)
{
    SCOUTING_WORLD& w = scouting_world();
    SCOUTING_REPORT report;
    int32_t player_id = 1;
    // Taken after the world and the report exist, so that their own allocations stay out of the
    // difference.
    const int64_t before = allocations.load();
    int64_t scouted = 0;
    for (auto _ : state) {
        SCOUTING_REPORT::scout_player(player_id, &report, w.director->id, false);
        // Wraps round the ids 1 to count: with 5,000 players, 4,999 leads to 5,000, and 5,000 %
        // 5,000 + 1 leads back to 1.
        player_id = player_id % w.game.database->players.count + 1;
        ++scouted;
    }
    // Read before the counters below are stored, since adding a named counter can itself allocate.
    const int64_t allocated = allocations.load() - before;
    state.counters["allocations_per_scouting"] = double(allocated) / double(scouted ? scouted : 1);
    // Tests the total, not the average: a single allocation in a million scoutings would hardly
    // show in the counter but still stops with an error.
    if (allocated != 0)
        state.SkipWithError("scout_player allocated");
}
BENCHMARK(BM_ScoutPlayer);

}  // namespace
