// The computer running a whole draft: a first-year player draft of 30
// teams, 40 rounds and a pool of 1,500 players, and an inaugural draft of
// the same league (goal: 3 s per draft). Each team has a scout, so every
// pick ranks its candidates through a scout's eyes. The counters give the
// picks made and the time per pick.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// Runs whole computer drafts and reports their cost per draft and per pick. A draft uses up its
// pool, so run_draft builds a new BENCH_WORLD for every iteration with the timer paused, lets the
// draft run to its end and then counts the drafted players. The same draft_type must choose the
// DRAFT object in the constructor and in run_draft, because only the chosen one is set up. The
// pool comes from plain arithmetic on the index, so it is the same for each run and both kinds of
// draft.
constexpr int TEAMS = 30;
constexpr int ROUNDS = 40;
// At one pick per team and round the draft makes 30 * 40 = 1,200 picks, so 300 players are left
// over and the last rounds still have a choice.
constexpr int POOL = 1500;

// Holds a league, its teams with a scout each, the pool and one draft that is ready to run. It
// sets current_database, so only one such world can be in use at a time.
struct BENCH_WORLD {
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    explicit BENCH_WORLD(int32_t draft_type)
    {
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("DraftBench.lg");
        database->world = new WORLD(database);
        current_database = database;
        database->world->current_date.set_date(6, 2014, 5);
        league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2014;
        league->draft_date.set_date(6, 2014, 5);
        database->world->leagues.add(league);
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int t = 0; t < TEAMS; ++t) {
            auto* team = new TEAM("City", "CTY", "Nicks");
            database->teams.add(team);
            team->team_id = database->teams.count;
            team->league_id = 1;
            team->finances.market = int16_t(1 + t % 8);
            division->add_team_id(team->team_id);
            auto* scout = new COACH;
            database->coaches.add(scout);
            scout->id = database->coaches.count;
            team->scouts[1] = scout->id;
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);

        // A pool of varied amateurs: every position, ages 17 to 23, ratings
        // and values spread by a simple mix of the index.
        for (int i = 0; i < POOL; ++i) {
            auto* p = new PLAYER;
            database->players.add(p);
            p->id = database->players.count;
            // 7919 shares no factor with 1000, so the first 1,000 players get every value from 0
            // to 999 once and the other 500 repeat the start. For i = 1 mix is 919: contact 20 +
            // 19 = 39 with talent 49, talent_value 919, overall_value 757, career_value 433.
            const int mix = (i * 7919) % 1000;
            p->age = int16_t(17 + i % 7);
            // The arguments are month, year and day; the day stops at 28, so it exists in every
            // month.
            p->date_of_birth.set_date(1 + i % 12, 2014 - p->age, 1 + i % 28);
            p->position = uint8_t(1 + i % 10);
            p->role = p->position == 1 ? uint8_t(11 + i % 3) : 0;
            p->college = uint8_t(i % 3 == 0);
            p->batting_ratings_overall.contact = uint8_t(20 + mix % 60);
            p->batting_ratings_talent.contact = uint8_t(30 + mix % 60);
            p->pitching_ratings_overall.stuff = uint8_t(20 + mix % 60);
            p->pitching_ratings_talent.stuff = uint8_t(30 + mix % 60);
            p->values.talent_value = int16_t(mix);
            p->values.overall_value = int16_t((mix * 3) % 1000);
            p->values.career_value = int16_t((mix * 7) % 1000);
            p->values.offensive_value = int16_t((mix * 11) % 1000);
            p->draft_eligible = 1;
            p->draft_league_id = draft_type == DRAFT_TYPE_FIRST_YEAR ? 1 : 0;
            // Every fourth player gets an amount. Their mix is a multiple of 4, so five amounts
            // from 100,000 to 1,700,000 occur: i = 4 has mix 676, which gives 100000 * 17.
            p->amateur_value = (i % 4 == 0) ? 100000 * (1 + mix % 20) : 0;
        }
        DRAFT* draft = draft_type == DRAFT_TYPE_FIRST_YEAR ? league->amateur_draft : league->inaugural_draft;
        draft->league_id = 1;
        draft->draft_type = draft_type;
        draft->rounds = ROUNDS;
        draft->serpentine = 1;
        // Comes last, when the teams, the pool and the draft's own settings are in place.
        draft->create_random_draft_order();
    }

    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }

    // The destructor deletes the database, so a copy would delete it a second time.
    BENCH_WORLD(const BENCH_WORLD&) = delete;
    BENCH_WORLD& operator=(const BENCH_WORLD&) = delete;
};

void run_draft(benchmark::State& state, int32_t draft_type)
{
    int64_t picks = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        BENCH_WORLD world(draft_type);
        DRAFT* draft =
            draft_type == DRAFT_TYPE_FIRST_YEAR ? world.league->amateur_draft : world.league->inaugural_draft;
        state.ResumeTiming();
        // This clock covers run_draft_to_end alone. The two time counters are taken from it and so
        // leave out building and destroying the world.
        const auto start = std::chrono::steady_clock::now();
        draft->run_draft_to_end();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!draft->finished)
            state.SkipWithError("the draft did not finish");
        for (int32_t i = 0; i < world.database->players.count; ++i) {
            const auto* p = static_cast<const PLAYER*>(world.database->players.get(i));
            // A player counts once, however he is marked. In the inaugural draft an
            // organization_id also shows a pick, since the pool starts without one; in the
            // first-year draft only draft_team_id counts.
            picks += p->draft_team_id != 0 || (draft_type != DRAFT_TYPE_FIRST_YEAR && p->organization_id != 0);
        }
        state.ResumeTiming();
    }
    // `picks` adds up over all iterations; kAvgIterations divides it by their number, while
    // us_per_pick uses the two totals as they are.
    state.counters["picks_per_draft"] = benchmark::Counter(static_cast<double>(picks), benchmark::Counter::kAvgIterations);
    state.counters["us_per_pick"] = picks > 0 ? seconds * 1e6 / static_cast<double>(picks) : 0.0;
    state.counters["s_per_draft"] = seconds / static_cast<double>(state.iterations());
}

void BM_FirstYearDraft(benchmark::State& state)
{
    run_draft(state, DRAFT_TYPE_FIRST_YEAR);
}
// One iteration is one whole draft, so the library does not repeat it to reach its minimum time.
BENCHMARK(BM_FirstYearDraft)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InauguralDraft(benchmark::State& state)
{
    run_draft(state, DRAFT_TYPE_INAUGURAL);
}
BENCHMARK(BM_InauguralDraft)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
