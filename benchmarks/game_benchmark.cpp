// Whole games between two generated teams through sim_a_game on one core:
// games per second, pitches and plate appearances per game, microseconds
// per pitch and heap allocations per game. The teams' kept results are
// cleared, and the players' day turned before each game, outside the timed
// loop.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/league/league.h"
#include "model/narration/narration.h"
#include "model/player/batting_stats.h"
#include "model/player/stat_records.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/text/text_engine.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"


namespace {

struct BENCH_WORLD {
    DATABASE* database = nullptr;
    TEAM* teams[2] = {};

    BENCH_WORLD()
    {
        FOLDER data;
        data.set_path_if_exists("/tmp");
        add_path_macro("$MYCUSTDATA", &data);
        add_path_macro("$MYAPPDATA", &data);
        database = new DATABASE("GameBench.lg");
        database->world = new WORLD(database);
        current_database = database;
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->stats_detail = 3;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        database->world->leagues.add(league);
        database->world->settings.replays_from = SCOPE_NONE;
        database->world->settings.game_logs_from = SCOPE_NONE;
        database->world->settings.box_scores_from = SCOPE_NONE;
        for (int t = 0; t < 2; ++t) {
            TEAM* team = new TEAM("Club", "CLB", "Nicks");
            database->teams.add(team);
            team->team_id = t + 1;
            team->league_id = 1;
            give_generated_roster(database, team);
            teams[t] = team;
        }
    }
    ~BENCH_WORLD()
    {
        current_database = nullptr;
        delete database;
    }

    // The day turns before each game, as in a season of daily games: the
    // pitchers' counts move back a day, so the clubs take their starters in
    // turn rather than play on with the arms every game before has spent.
    void next_day()
    {
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.get(i)))
                player->shift_daily_pitch_counts();
    }

    // The players' game lines and plate-appearance records, which a league
    // that keeps every game line gathers game after game: dropped (each
    // list owns its records) so that thousands of games in a row leave the
    // players no longer a past than a season's; the narration reads it at
    // every batter.
    void forget_game_history()
    {
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.get(i));
            if (!player)
                continue;
            player->batting_game_logs.remove_all();
            player->pitching_game_logs.remove_all();
            player->plate_appearances.remove_all();
        }
    }

    void clear_kept()
    {
        for (TEAM* team : teams) {
            team->game_results.remove_all();  // owned: the results are deleted
            team->standing = TEAM_STANDING{};
        }
    }
};

// The installed text folder of the source tree: found through DUVA_TESTDATA
// as the tests find it, else beside this file.
std::string installed_text_folder()
{
    const char* test_data = std::getenv("DUVA_TESTDATA");
    const std::filesystem::path model = test_data ? std::filesystem::path(test_data)
                                                  : std::filesystem::path(__FILE__).parent_path().parent_path() / "src/model";
    return (model.parent_path().parent_path() / "data" / "text").lexically_normal().string();
}

// A fresh exhibition of the bench world's two clubs: the schedule entry a
// game leaves behind is rebuilt rather than reused.
void reset_exhibition(SCHEDULED_GAME* scheduled)
{
    scheduled->~SCHEDULED_GAME();
    new (scheduled) SCHEDULED_GAME();
    scheduled->league_id = 1;
    scheduled->home_team = 1;
    scheduled->away_team = 2;
    scheduled->time = 1905;
    scheduled->game_type = GAME_TYPE_EXHIBITION;
}

void BM_sim_a_game(benchmark::State& state)
{
    BENCH_WORLD world;
    duva_srand(12345);
    SCHEDULED_GAME scheduled;
    auto reset = [&] {
        reset_exhibition(&scheduled);
        world.next_day();
    };

    // Pitches and plate appearances per game, from games played the same
    // way with the GAME kept in hand.
    int64_t pitches = 0, pas = 0;
    const int sample = 200;
    for (int i = 0; i < sample; ++i) {
        reset();
        GAME_OPTIONS options;
        GAME* game = scheduled.create_game(&options);
        game->setup_game();
        game->start_game();
        while (!game->game_over) {
            game->sim_one_pitch(0);
            if (game->new_at_bat)  // the step ended a plate appearance
                ++pas;
        }
        pitches += game->pitches_thrown;
        game->finish_game();
        delete game;
    }
    world.clear_kept();

    int64_t games = 0;
    int64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        if (games % 1000 == 999)
            world.clear_kept();
        const int64_t before = allocations.load();
        state.ResumeTiming();
        sim_a_game(&scheduled);
        state.PauseTiming();
        allocs += allocations.load() - before;
        ++games;
        state.ResumeTiming();
    }
    const double per_game_pitches = double(pitches) / sample;
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    state.counters["pitches/game"] = per_game_pitches;
    state.counters["PAs/game"] = double(pas) / sample;
    state.counters["s/pitch"] =
        benchmark::Counter(double(games) * per_game_pitches, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/game"] = games ? double(allocs) / double(games) : 0.0;
}
BENCHMARK(BM_sim_a_game)->Unit(benchmark::kMicrosecond);

// Regular-season games as the day loop plays them: the two teams' league
// keeps its calibration totals, its single-game, season and career record
// books, the league's season totals and every game line and plate
// appearance (statistics detail 3). The games are the world's scheduled
// games, one a day from April 1 with alternating home parks, the world's
// date the game's day. After 162 games a new season starts outside the
// timed loop: the league's season moves on a year, the players' game
// lines and plate appearances of the season go as at a season's end, and
// the teams' results and standings are cleared; the record books and the
// players' season lines stay, as a league keeps them.
constexpr int REGULAR_SEASON_GAMES = 162;

struct REGULAR_SEASON_BENCH {
    BENCH_WORLD world;
    LEAGUE* league = nullptr;
    int32_t next = 0;  // the next game's place in the season

    REGULAR_SEASON_BENCH()
    {
        league = world.database->get_league(1);
        league->set_default_league_totals();
        league->season_year = 2025;
        league->rules_schedule_games_per_team = REGULAR_SEASON_GAMES;
        make_season();
    }

    void make_season()
    {
        WORLD* w = world.database->world;
        w->scheduled_games.remove_all();
        CALENDAR_DATE day;
        day.set_date(4, league->season_year, 1);
        for (int i = 0; i < REGULAR_SEASON_GAMES; ++i) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 1;
            game->home_team = 1 + i % 2;
            game->away_team = 2 - i % 2;
            game->time = 1905;
            game->game_type = GAME_TYPE_REGULAR_SEASON;
            game->day = day.day;
            game->month = day.month;
            game->year = day.year;
            w->add_scheduled_game(game);
            day.add_days(1);
        }
        next = 0;
    }

    void new_season()
    {
        for (int32_t i = 0; i < world.database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(world.database->players.get(i)))
                player->delete_stats_for_league(1);
        for (BATTING_STATS* line : league->season_batting)
            line->clear();
        league->season_pitching->clear();
        ++league->season_year;
        world.clear_kept();
        make_season();
    }

    // The pitches of a played game, from its pitchers' game lines.
    int64_t pitches_of(const SCHEDULED_GAME* game) const
    {
        int64_t pitches = 0;
        for (int32_t i = 0; i < world.database->players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(world.database->players.get(i));
            for (int32_t l = player ? player->pitching_game_logs.count - 1 : -1; l >= 0; --l) {
                const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_game_logs.get(l));
                if (line && line->game_id == game->game_id)
                    pitches += line->pi;
            }
        }
        return pitches;
    }

    // The next game of the season, its day the world's date.
    SCHEDULED_GAME* next_game()
    {
        if (next == REGULAR_SEASON_GAMES)
            new_season();
        WORLD* w = world.database->world;
        auto* game = static_cast<SCHEDULED_GAME*>(w->scheduled_games.get(next++));
        w->current_date = game->get_date();
        world.next_day();
        return game;
    }
};

void BM_sim_a_game_regular(benchmark::State& state)
{
    REGULAR_SEASON_BENCH bench;
    duva_srand(12345);
    // A season before timing fills the record books as a running league's
    // are; the timed games are the following seasons'. Its games are
    // played with the GAME in hand, so that a profile of sim_a_game holds
    // the timed games only.
    for (int i = 0; i < REGULAR_SEASON_GAMES; ++i) {
        GAME_OPTIONS options;
        GAME* game = bench.next_game()->create_game(&options);
        if (game->setup_game()) {
            game->start_game();
            while (!game->game_over)
                game->sim_one_pitch(0);
            game->finish_game();
        }
        delete game;
    }

    int64_t games = 0, pitches = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SCHEDULED_GAME* scheduled = bench.next_game();
        const int64_t before = allocations.load();
        state.ResumeTiming();
        sim_a_game(scheduled);
        state.PauseTiming();
        allocs += allocations.load() - before;
        pitches += bench.pitches_of(scheduled);
        ++games;
        state.ResumeTiming();
    }
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    state.counters["pitches/game"] = games ? double(pitches) / double(games) : 0.0;
    state.counters["s/pitch"] = benchmark::Counter(double(pitches), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/game"] = games ? double(allocs) / double(games) : 0.0;
}
BENCHMARK(BM_sim_a_game_regular)->Unit(benchmark::kMicrosecond);

// Whole games whose narration someone reads, as a watched game's is: the
// narration switch on and the log kept, every line made in memory and
// handed on after each step as the game screen does; nothing written to a
// file; the players' game history kept to at most a season's 162 games. The broadcast texts come from the least text engine (no text
// database: each operation says its category) or, for BM_GameNarrated
// with english:1, from the installed data/text/english.xml, its per-game
// state reset with each game as a watched game's is; BM_GameShortPbP
// makes the short log-style lines. Games per second, narration lines per
// game, seconds per line and heap allocations per game.
void narrated_games(benchmark::State& state, bool short_pbp, bool english)
{
    BENCH_WORLD world;
    TEXT_ENGINE* const engine_before = text_engine;
    std::unique_ptr<TEXT_ENGINE> engine;
    if (english) {
        engine = std::make_unique<TEXT_ENGINE>();
        FOLDER folder;
        if (!folder.set_path_if_exists(installed_text_folder().c_str()) || !engine->load_from_folder(&folder)) {
            state.SkipWithError("the installed english.xml could not be loaded");
            return;
        }
        text_engine = engine.get();
    }
    duva_srand(2468);
    narration_settings.short_pbp = short_pbp;
    SCHEDULED_GAME scheduled;
    int64_t games = 0, lines = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset_exhibition(&scheduled);
        world.next_day();
        if (games % 1000 == 999)
            world.clear_kept();
        if (games % 162 == 161)
            world.forget_game_history();
        const int64_t before = allocations.load();
        state.ResumeTiming();
        GAME_OPTIONS options;
        GAME* game = scheduled.create_game(&options);
        if (english)
            text_engine->reset_for_game();
        game->logs_in_scope = 1;
        game->setup_game();
        game->start_game();
        game->narration_on = 1;
        while (!game->game_over) {
            game->sim_one_pitch(0);
            lines += game->play_line_count();
            game->end_current_play();
        }
        game->finish_game();
        delete game;
        state.PauseTiming();
        allocs += allocations.load() - before;
        ++games;
        state.ResumeTiming();
    }
    narration_settings = NARRATION_SETTINGS{};
    text_engine = engine_before;
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    state.counters["lines/game"] = games ? double(lines) / double(games) : 0.0;
    state.counters["s/line"] =
        benchmark::Counter(double(lines), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/game"] = games ? double(allocs) / double(games) : 0.0;
}

void BM_GameNarrated(benchmark::State& state)
{
    narrated_games(state, false, state.range(0) != 0);
}
BENCHMARK(BM_GameNarrated)->ArgName("english")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GameShortPbP(benchmark::State& state)
{
    narrated_games(state, true, false);
}
BENCHMARK(BM_GameShortPbP)->Unit(benchmark::kMicrosecond);

// Whole games that keep their replay and their log, as a watched game or a
// background game in the replay scope does: the replay written to a
// temporary replays folder when each game is deleted. Games per second and
// bytes written per game.
void BM_game_with_replay(benchmark::State& state)
{
    BENCH_WORLD world;
    char pattern[] = "/tmp/game_benchmark_replays_XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    world.database->replays_folder = new FOLDER();
    world.database->replays_folder->set_path_if_exists(pattern);
    duva_srand(4321);
    SCHEDULED_GAME scheduled;
    reset_exhibition(&scheduled);
    const std::string replay_path = std::string(pattern) + "/replay_0.rpl";

    int64_t games = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset_exhibition(&scheduled);
        world.next_day();
        if (games % 1000 == 999)
            world.clear_kept();
        state.ResumeTiming();
        GAME_OPTIONS options;
        GAME* game = scheduled.create_game(&options);
        game->keep_replay = 1;
        game->logs_in_scope = 1;
        game->setup_game();
        game->start_game();
        while (!game->game_over)
            game->sim_one_pitch(0);
        game->finish_game();
        delete game;
        state.PauseTiming();
        struct stat info {};
        if (stat(replay_path.c_str(), &info) == 0)
            bytes += int64_t(info.st_size);
        ++games;
        state.ResumeTiming();
    }
    std::remove(replay_path.c_str());
    rmdir(pattern);
    state.counters["games/s"] = benchmark::Counter(double(games), benchmark::Counter::kIsRate);
    state.counters["bytes/game"] = games ? double(bytes) / double(games) : 0.0;
}
BENCHMARK(BM_game_with_replay)->Unit(benchmark::kMicrosecond);

// Resident set size in kilobytes, from /proc/self/statm; 0 when unreadable.
int64_t resident_kb()
{
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0;
    long pages_total = 0, pages_resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &pages_total, &pages_resident);
    std::fclose(file);
    return read == 2 ? int64_t(pages_resident) * 4 : 0;
}

// A season's worth of games (2,430) between the same two teams, regular
// season so that every result and standing is kept: how much the resident
// set grows over them, at the league's statistics detail given (0 keeps
// season lines only; 3 also every game line and plate appearance). The
// first 100 games warm the heap up.
void BM_season_memory(benchmark::State& state)
{
    BENCH_WORLD world;
    world.database->get_league(1)->stats_detail = static_cast<int32_t>(state.range(0));
    duva_srand(2430);
    int64_t growth = 0;
    for (auto _ : state) {
        int64_t start = 0;
        for (int i = 0; i < 2430 + 100; ++i) {
            if (i == 100)
                start = resident_kb();
            auto* scheduled = new SCHEDULED_GAME;
            scheduled->league_id = 1;
            scheduled->home_team = 1 + i % 2;
            scheduled->away_team = 2 - i % 2;
            scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
            world.next_day();
            sim_a_game(scheduled);
            delete scheduled;
        }
        growth = resident_kb() - start;
    }
    state.counters["RSS growth kB"] = double(growth);
}
BENCHMARK(BM_season_memory)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
