// A season of days through the day loop, with games drawn at random: the
// figure tells what the loop itself costs around the games. "per_day" is
// the cost of one day.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/day_loop.h"
#include "model/world/season_test_world.h"

namespace {

constexpr int DAYS = 365;
constexpr int PLAYERS_PER_TEAM = 40;
constexpr int COACHES_PER_TEAM = 4;
constexpr int HUMAN_MANAGERS = 2;

std::string bench_root()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && tmp[0] ? tmp : "/tmp") + "/duva_season_bench_" + std::to_string(getpid());
}

// Every team gets an organisation of players (the first as many as its
// league's active limit on the active roster, all on the 40-man roster), a
// staff of coaches led by a manager, and the game human managers looking for
// a job, whom every team is asked about each day. A roster over the limit
// stops the first day for the user, as nothing repairs a computer team's
// roster yet.
void staff_the_teams(DATABASE* database)
{
    const int32_t teams = database->teams.count;
    for (int32_t t = 0; t < teams; ++t) {
        auto* team = static_cast<TEAM*>(database->teams.get(t));
        const LEAGUE* league = database->world->get_league(team->league_id);
        const int active_players = league ? league->rules_active_roster_limit : 0;
        for (int i = 0; i < PLAYERS_PER_TEAM; ++i) {
            auto* player = new PLAYER;
            player->date_of_birth.set_date(1 + i % 12, 1980 + i % 15, 1 + i % 28);
            player->position = static_cast<uint8_t>(i < 13 ? 1 : 2 + i % 8);
            player->set_team(team->team_id, team->league_id, team->team_id);
            database->add_player(player);
            team->rosters[ROSTER_ALL][i] = player->id;
            team->rosters[ROSTER_40_MAN][i] = player->id;
            if (i < active_players)
                team->rosters[ROSTER_ACTIVE][i] = player->id;
        }
        static const uint8_t jobs[COACHES_PER_TEAM] = {STAFF_JOB_MANAGER, STAFF_JOB_BENCH_COACH,
                                                       STAFF_JOB_PITCHING_COACH, STAFF_JOB_HITTING_COACH};
        for (uint8_t job : jobs) {
            auto* coach = new COACH;
            coach->date_of_birth.set_date(6, 1960, 15);
            coach->occupation = job;
            coach->set_team(team->team_id, team->league_id, team->team_id);
            database->set_coach(coach);
            if (job == STAFF_JOB_MANAGER)
                team->manager = coach->id;
        }
        team->build_organization_list();
    }
    for (int i = 0; i < HUMAN_MANAGERS; ++i) {
        auto* manager = new HUMAN_MANAGER;
        manager->date_of_birth.set_date(3, 1975, 9);
        // Out of a job they are offered jobs by letter; the one at the
        // controls would stop the days for each: the season runs unattended.
        manager->notify_personal_messages = 0;
        database->add_human_manager(manager);
    }
}

// Two leagues of 16 teams (16 games a day in season), 162 games from April;
// with people, 40 players and 4 coaches a team and 2 human managers.
void season_of_days(benchmark::State& state, bool with_games, bool with_people)
{
    int64_t games = 0;
    int64_t players = 0;
    int64_t days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* game = new SEASON_TEST_WORLD(bench_root(), 2013);
        for (int i = 0; i < 2; ++i) {
            LEAGUE* league = game->add_league(16, true);
            CALENDAR_DATE first;
            first.set_date(4, 2013, 1);
            if (with_games)
                game->schedule_season(league, first, 162);
        }
        if (with_people)
            staff_the_teams(game->database);
        games += game->world->scheduled_games.count;
        players += game->database->players.count;
        state.ResumeTiming();
        bool stopped = false;
        for (int day = 0; day < DAYS && !stopped; ++day, ++days)
            stopped = !advance_world(game->world, false);
        state.PauseTiming();
        delete game;
        state.ResumeTiming();
        if (stopped) {
            state.SkipWithError("a day stopped for the user");
            break;
        }
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["players"] =
        benchmark::Counter(static_cast<double>(players), benchmark::Counter::kAvgIterations);
    // The days run, a day that stopped among them.
    state.counters["per_day"] =
        benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SeasonOfDays(benchmark::State& state) { season_of_days(state, true, false); }
void BM_SeasonOfDaysWithoutGames(benchmark::State& state) { season_of_days(state, false, false); }
void BM_SeasonOfDaysWithPeople(benchmark::State& state) { season_of_days(state, true, true); }

}  // namespace

BENCHMARK(BM_SeasonOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDaysWithoutGames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDaysWithPeople)->Unit(benchmark::kMillisecond);
