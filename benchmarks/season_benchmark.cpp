// A season of days through the day loop, with games drawn at random: the
// figure tells what the loop itself costs around the games. "per_day" is
// the cost of one day. Last, a season of the computer general managers over
// 30 organisations of a top club and four affiliates, their clubs with the
// contracts, owners and budgets a new game gives them (goal: 1.5 s of their
// work in the year): the daily managers, the free-agent market and the
// trades, timed apart from the games around them. A season in which no
// club signs a major-league free agent or makes a trade is broken, not
// fast: it stops with an error and the program exits with 1, which the
// library's own exit code would not. BM_SeasonOffTheRecord plays the whole
// regular season of a generated 30-team, 162-game league off the record, as
// the totals calibration does (goal: at most 1.5 times what the day loop
// takes for the same season, which BM_SeasonOffTheRecordDayLoop measures).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "generated_organisations.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/fictional_teams.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/season/season_prediction.h"
#include "model/team/team.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/day_loop.h"
#include "model/world/engine_calibration.h"
#include "model/world/season_test_world.h"
#include "model/world/step_observer.h"
#include "platform/profiler.h"

namespace {

// Set by every benchmark of the program that stops with an error.
bool stopped_with_error = false;

void stop_with_error(benchmark::State& state, const char* why)
{
    stopped_with_error = true;
    state.SkipWithError(why);
}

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
            team->rosters.set(ROSTER_ALL, i, player->id);
            team->rosters.set(ROSTER_40_MAN, i, player->id);
            if (i < active_players)
                team->rosters.set(ROSTER_ACTIVE, i, player->id);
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
            stop_with_error(state, "a day stopped for the user");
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

// The computer general managers' year: 30 organisations of a top club
// (40 players) and four affiliates (32 players each) in five leagues of
// their own, each league's 162 games from April with playoffs at the top,
// and 300 free agents on the market; every day through the day loop from 1
// January. The day loop's laps time the daily managers and the trades; the
// free-agent step is timed from its start to the step after it. The
// seconds are the year's; "signings" the free agents who joined a club in
// the free-agent step, "major_signings" those who signed a major-league
// contract on any day (most answer an offer outside that step), "trades"
// the trades made.
constexpr int AI_ORGANISATIONS = 30;
constexpr int AI_AFFILIATES = 4;
constexpr int AI_FREE_AGENTS = 300;
// The day loop's lap stamps that close the managers' and the trades' steps.
constexpr int32_t LAP_STAMPS = 21;
constexpr int32_t LAP_MANAGERS = 15;
constexpr int32_t LAP_TRADES = 18;

// The free agents of one moment, to count afterwards those who have signed
// since: with a club, no longer free, and only major-league contracts when
// asked.
struct FREE_AGENT_MARKS {
    std::vector<uint8_t> was_free;

    void mark(const DATABASE* database)
    {
        const PTRARRAY& players = database->players;
        was_free.assign(size_t(players.count), 0);
        for (int32_t i = 0; i < players.count; ++i) {
            auto* p = static_cast<const PLAYER*>(players.get(i));
            was_free[size_t(i)] = p && p->free_agent && !p->retired;
        }
    }

    int64_t count_signed(const DATABASE* database, bool major_only) const
    {
        const PTRARRAY& players = database->players;
        int64_t signed_up = 0;
        for (int32_t i = 0; i < players.count && size_t(i) < was_free.size(); ++i) {
            auto* p = static_cast<const PLAYER*>(players.get(i));
            signed_up += was_free[size_t(i)] && p && !p->free_agent && p->team_id > 0 &&
                         (!major_only || p->contract.is_major);
        }
        return signed_up;
    }
};

struct FREE_AGENCY_CLOCK {
    DATABASE* database = nullptr;
    FREE_AGENT_MARKS marks;
    int64_t started = 0;
    int64_t ticks = 0;
    int64_t signings = 0;

    void mark() { marks.mark(database); }
    void count() { signings += marks.count_signed(database, false); }
};

FREE_AGENCY_CLOCK free_agency_clock;

void time_free_agency(const char* service, int32_t, int32_t)
{
    FREE_AGENCY_CLOCK& clock = free_agency_clock;
    if (std::strcmp(service, "LEAGUE::run_daily_free_agency") == 0) {
        clock.mark();
        clock.started = read_performance_counter();
    } else if (clock.started != 0) {
        clock.ticks += read_performance_counter() - clock.started;
        clock.started = 0;
        clock.count();
    }
}

SEASON_TEST_WORLD* make_organisations_world()
{
    auto* game = new SEASON_TEST_WORLD(bench_root(), 2014);
    DATABASE* database = game->database;
    for (int level = 1; level <= 1 + AI_AFFILIATES; ++level) {
        LEAGUE* league = game->add_league(0, level == 1);
        league->league_level = uint8_t(level);
        league->parent_league_id = level == 1 ? 0 : 1;
        league->rules_active_roster_limit = 25;
        league->rules_schedule_games_per_team = 162;
        league->rules_amateur_draft_rounds = 20;
        league->rules_draft_pick_trading = 1;
        league->set_roster_composition_targets();
    }
    add_benchmark_names(database, 4903);
    TEAM* tops[AI_ORGANISATIONS] = {};
    add_generated_organisations(database, tops, AI_ORGANISATIONS, AI_AFFILIATES, 40, 32);
    LEAGUE* top_league = static_cast<LEAGUE*>(game->world->leagues.get(0));
    for (int i = 0; i < AI_FREE_AGENTS; ++i) {
        PLAYER* p = create_random_player(i % 2 ? 12 : 2 + i % 8, database, top_league, CREATED_DEFAULT, 0, 0, 0,
                                         false, false);
        database->players.add(p);
        p->id = database->players.count;
        p->free_agent = 1;
    }
    // As a new game does: the leagues' values are worked out from the
    // players before the clubs first manage their rosters and again after,
    // so the off-season's market is judged against real averages; then the
    // clubs get their owners, the players their contracts and the clubs the
    // budgets and revenues a new game gives them, the owner's fiscal
    // personality among the budget's terms. Without a budget the owner
    // refuses every major-league offer.
    game->world->update_league_values();
    for (TEAM* top : tops)
        top->ai_manage_roster(0, false, false);
    game->world->update_league_values();
    create_team_owners();
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        give_new_game_contracts_and_finances(static_cast<LEAGUE*>(game->world->leagues.get(i)));
    CALENDAR_DATE first;
    first.set_date(4, 2014, 1);
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        game->schedule_season(static_cast<LEAGUE*>(game->world->leagues.get(i)), first, 162);
    return game;
}

double lap_seconds(const LAP_SEQUENCE* laps, int32_t closing)
{
    const int64_t from = *static_cast<const int64_t*>(laps->stamps.get(closing - 1));
    const int64_t to = *static_cast<const int64_t*>(laps->stamps.get(closing));
    return double(to - from) / double(performance_counter_frequency);
}

void BM_SeasonOfTheComputerManagers(benchmark::State& state)
{
    double managers = 0;
    double trades_time = 0;
    int64_t days = 0;
    int64_t trades = 0;
    int64_t major_signings = 0;
    FREE_AGENT_MARKS day_marks;
    free_agency_clock = FREE_AGENCY_CLOCK();
    for (auto _ : state) {
        const int64_t major_signings_before = major_signings;
        state.PauseTiming();
        SEASON_TEST_WORLD* game = make_organisations_world();
        free_agency_clock.database = game->database;
        PERFORMANCE_PROFILER* saved_profiler = performance_profiler;
        performance_profiler = new PERFORMANCE_PROFILER;
        world_step_observer = time_free_agency;
        state.ResumeTiming();
        bool stopped = false;
        for (int day = 0; day < DAYS && !stopped; ++day, ++days) {
            state.PauseTiming();
            day_marks.mark(game->database);
            state.ResumeTiming();
            stopped = !advance_world(game->world, false);
            state.PauseTiming();
            major_signings += day_marks.count_signed(game->database, true);
            state.ResumeTiming();
            const LAP_SEQUENCE* laps = find_lap_sequence(performance_profiler, "advance_world");
            if (!stopped && laps && laps->stamps.count == LAP_STAMPS) {
                managers += lap_seconds(laps, LAP_MANAGERS);
                trades_time += lap_seconds(laps, LAP_TRADES);
            }
        }
        state.PauseTiming();
        world_step_observer = nullptr;
        delete performance_profiler;
        performance_profiler = saved_profiler;
        const int32_t season_trades = game->database->trade_history.count;
        trades += season_trades;
        delete game;
        state.ResumeTiming();
        if (stopped) {
            stop_with_error(state, "a day stopped for the user");
            break;
        }
        if (major_signings == major_signings_before) {
            stop_with_error(state, "no club signed a major-league free agent in the season");
            break;
        }
        if (season_trades == 0) {
            stop_with_error(state, "no club made a trade in the season");
            break;
        }
    }
    const double runs = double(state.iterations());
    const double free_agency = double(free_agency_clock.ticks) / double(performance_counter_frequency);
    state.counters["days"] = double(days) / runs;
    state.counters["signings"] = double(free_agency_clock.signings) / runs;
    state.counters["major_signings"] = double(major_signings) / runs;
    state.counters["trades"] = double(trades) / runs;
    state.counters["ai_s"] = (managers + free_agency + trades_time) / runs;
    state.counters["managers_s"] = managers / runs;
    state.counters["free_agency_s"] = free_agency / runs;
    state.counters["trades_s"] = trades_time / runs;
    // The daily managers and the free-agent step of an average day.
    state.counters["ai_day_ms"] = days ? 1000.0 * (managers + free_agency) / double(days) : 0.0;
}

// A fresh generated league for each run, made while the timer stands.
template <typename PLAY>
void play_generated_season(benchmark::State& state, PLAY play)
{
    int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CALIBRATION_OPTIONS options;  // seed 1, 30 teams, 162 games each
        CALIBRATION_LEAGUE league(bench_root(), options);
        const int64_t scheduled = league.world->scheduled_games.count;
        state.ResumeTiming();
        const bool complete = play(league);
        state.PauseTiming();
        games += scheduled;
        std::string why = league.stop_reason;
        state.ResumeTiming();
        if (!complete) {
            stop_with_error(state, why.empty() ? "the season stopped" : why.c_str());
            break;
        }
    }
    state.counters["games"] = double(games) / double(state.iterations());
}

void BM_SeasonOffTheRecord(benchmark::State& state)
{
    play_generated_season(state, [&state](CALIBRATION_LEAGUE& league) {
        if (!sim_league_season_for_calibration(league.league))
            return false;
        // Every game counted once in the exhibition lines: nothing was
        // skipped or played twice.
        state.PauseTiming();
        int64_t decisions = 0;
        for (int32_t i = 0; i < league.database->teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(league.database->teams.get(i)))
                decisions += team->predicted_record.wins + team->predicted_record.losses;
        const bool whole = decisions == 2 * int64_t(league.world->scheduled_games.count);
        state.ResumeTiming();
        if (!whole)
            league.stop_reason = "the off-the-record season did not play every game once";
        return whole;
    });
}

void BM_SeasonOffTheRecordDayLoop(benchmark::State& state)
{
    play_generated_season(state, [](CALIBRATION_LEAGUE& league) { return league.play_season(); });
}

}  // namespace

BENCHMARK(BM_SeasonOffTheRecord)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOffTheRecordDayLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDaysWithoutGames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfDaysWithPeople)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonOfTheComputerManagers)->Iterations(1)->Unit(benchmark::kMillisecond);

// The library's main, and an exit code that tells a benchmark stopped with
// an error.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return stopped_with_error ? 1 : 0;
}
