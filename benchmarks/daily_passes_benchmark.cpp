// The league's daily passes: one day of WORLD::process_daily_transactions
// (waivers, free agency, staff moves, draft-pick signings) for a league of
// 30 teams and 6,000 players, 1,000 of them free agents and 50 on waivers
// (goal: at most 1 ms per league-day), the league's value pass alone
// (goal: at most 5 ms), and the daily step of 1,000 coaches (every staff job
// of the 30 clubs, 640 free agents, ten seasons each, one human club whose
// scouting director works a task list and a standing task).
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// Times three daily passes over one generated league. BENCH_WORLD builds the database, makes it
// the current one and takes both away again, and each benchmark keeps one such world for its whole
// run. Nothing is reset between iterations, so a pass starts from what the pass before it left,
// and the figure is an average over a changing world rather than the cost of a first day. The
// value pass and the coach day also check after the loop that real work was timed.
constexpr int TEAMS = 30;
constexpr int PLAYERS = 6000;
constexpr int FREE_AGENTS = 1000;
// These are the first 50 of the 5,000 players on teams, not an extra group: clubs 1 to 20 get two
// of them and clubs 21 to 30 one.
constexpr int ON_WAIVERS = 50;

// The destructor deletes only `database`; `league` is a shortcut to the object added to
// world->leagues and is not deleted separately.
struct BENCH_WORLD {
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    BENCH_WORLD()
    {
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("DailyPassesBench.lg");
        database->world = new WORLD(database);
        current_database = database;
        database->world->current_date.set_date(6, 2014, 11);
        league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int t = 0; t < TEAMS; ++t) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            database->teams.add(team);
            // The id is the count after the add, so the team at index t has id t + 1. The players'
            // `1 + i % TEAMS` below and the club numbers in BM_coach_day count on ids running from
            // 1 to 30.
            team->team_id = database->teams.count;
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);

        // Indexes 0 to 4,999 go to clubs, 5,000 to 5,999 are free agents. Remainders of the index
        // make the same players on every run: i = 47 is 33 years old, has position 8 and contact
        // 67, belongs to club 18 and is on waivers.
        const int on_teams = PLAYERS - FREE_AGENTS;
        for (int i = 0; i < PLAYERS; ++i) {
            auto* p = new PLAYER;
            database->players.add(p);
            p->id = database->players.count;
            p->league_id = 1;
            p->age = int16_t(20 + i % 17);
            p->position = uint8_t(1 + i % 10);
            p->role = p->position == 1 ? uint8_t(11 + i % 2) : 0;
            p->batting_ratings_overall.contact = uint8_t(20 + i % 60);
            p->pitching_ratings_overall.stuff = uint8_t(20 + i % 60);
            if (i < on_teams) {
                const int32_t team_id = 1 + i % TEAMS;
                p->team_id = team_id;
                p->organization_id = team_id;
                p->is_on_waivers = i < ON_WAIVERS ? 1 : 0;
            } else {
                p->free_agent = 1;
            }
        }
    }

    ~BENCH_WORLD()
    {
        // Cleared before the delete, so that code run by the destructors cannot reach the dying
        // database through current_database.
        current_database = nullptr;
        delete database;
    }
};

void BM_daily_transactions(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state)
        world.database->world->process_daily_transactions();
}
BENCHMARK(BM_daily_transactions)->Unit(benchmark::kMicrosecond);

void BM_calculate_league_values(benchmark::State& state)
{
    BENCH_WORLD world;
    for (auto _ : state)
        world.league->calculate_league_values();
    // An empty list would mean that the loop had timed a pass without players.
    if (world.league->league_values_current.count == 0)
        state.SkipWithError("the value pass counted nobody");
}
BENCHMARK(BM_calculate_league_values)->Unit(benchmark::kMicrosecond);

constexpr int FREE_AGENT_COACHES = 640;
constexpr int SEASONS = 10;

// A team_id of 0 makes a free agent outside the league, another value a coach in league 1.
// Abilities and past clubs are worked out from coach->id, so set_coach comes before them.
COACH* add_coach(DATABASE* database, int32_t team_id, uint8_t occupation)
{
    auto* coach = new COACH;
    database->set_coach(coach);
    coach->date_of_birth.set_date(3, 1960, 4);
    coach->team_id = team_id;
    coach->league_id = team_id ? 1 : 0;
    coach->free_agent = team_id ? 0 : 1;
    coach->occupation = occupation;
    coach->position = COACH_ROLE_MANAGER;
    // One coach gets the same value, from 60 to 179, in all these abilities: id 130 gives 60 + 10
    // = 70.
    for (int16_t* ability : {&coach->teach_hitting, &coach->teach_pitching, &coach->teach_fielding,
                             &coach->handle_veterans, &coach->handle_rookies, &coach->scout_major,
                             &coach->scout_minor, &coach->scout_amateur, &coach->scout_international,
                             &coach->heal_legs, &coach->heal_arms, &coach->heal_back, &coach->heal_other,
                             &coach->heal_rest})
        *ability = int16_t(60 + coach->id % 120);
    // The seasons run from 2004 to 2013, the year before the world's date, each at the next club:
    // id 25 starts at club 26, is at 30 in 2008 and at 1 in 2009. The pct climbs from 0.40 to 0.56
    // and starts over after five seasons.
    for (int y = 0; y < SEASONS; ++y) {
        auto* season = new TEAM_HISTORY(1 + (coach->id + y) % TEAMS);
        season->year = 2004 + y;
        season->pct = 0.4 + (y % 5) * 0.04;
        coach->team_histories.add(season);
    }
    return coach;
}

void BM_coach_day(benchmark::State& state)
{
    BENCH_WORLD world;
    DATABASE* database = world.database;
    database->world->settings.complete_scouting = 1;
    database->world->settings.complete_coaching = 1;
    for (int t = 1; t <= TEAMS; ++t)
        for (uint8_t job = STAFF_JOB_GENERAL_MANAGER; job <= STAFF_JOB_TRAINER; ++job)
            add_coach(database, t, job);
    for (int i = 0; i < FREE_AGENT_COACHES; ++i)
        add_coach(database, 0, STAFF_JOB_NONE);
    TEAM* human = database->get_team(1);
    human->human_team = 1;
    COACH* director = add_coach(database, 1, STAFF_JOB_SCOUTING_DIRECTOR);
    human->head_scout = director->id;
    // Finished entries leave the list; the standing league task keeps him
    // at work once it is done.
    director->standing_task.type = COACH_TASK_SCOUT_LEAGUE;
    director->standing_task.data = 1;
    for (int32_t team = 2; team <= 4; ++team) {
        auto* task = new COACH_TASK;
        task->type = COACH_TASK_SCOUT_TEAM;
        task->data = team;
        task->days_left = 5;
        director->task_list.add(task);
    }
    // Comes after the standing task and the list are filled, so that there is work to start before
    // the first timed day.
    director->start_next_task();
    for (auto _ : state)
        database->world->update_persons_daily();
    // An idle director at the end would mean that some of the timed days had no scouting work in
    // them.
    if (!director->current_task.busy)
        state.SkipWithError("the scouting director stopped working");
}
BENCHMARK(BM_coach_day)->Unit(benchmark::kMicrosecond);

}  // namespace
