// The engine's results at fixed seeds, byte for byte: a season of the
// calibration league through the day loop, and a thousand games between
// two generated clubs that keep their replays. Each is summed as CRC-32s
// of the stored records (every game's result and line score, every
// player's, team's and league's record with all their statistic lines and
// game lines, every replay) and a few plain totals, and compared with
// testdata/engine_golden.txt. A change meant to leave the play untouched
// must leave this file untouched; DUVA_UPDATE_GOLDEN=1 rewrites it for a
// change that means to alter the play (say why in its commit).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/generated_roster.h"
#include "model/team/team.h"
#include "model/world/engine_calibration.h"
#include "model/world/game_options.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/file_crc.h"
#include "platform/game_random.h"

namespace {

std::string golden_path()
{
    const char* testdata = std::getenv("DUVA_TESTDATA");
    return std::string(testdata ? testdata : ".") + "/play/testdata/engine_golden.txt";
}

std::string scratch_root(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

// The CRC-32 of records written one after another, and how many bytes.
struct RECORD_SUM {
    uint32_t crc = 0;
    int64_t bytes = 0;

    bool add(DATA_DEVICE_CLIENT* record)
    {
        MEMORY_DEVICE device;
        if (!record->put_to_data_device(&device) || device.error)
            return false;
        crc = update_crc32(crc, device.size(), device.data());
        bytes += device.size();
        return true;
    }

    std::string text() const
    {
        char line[48];
        std::snprintf(line, sizeof line, "%08x %lld", crc, static_cast<long long>(bytes));
        return line;
    }
};

// Every player's, team's and league's stored record of the database.
void add_database_lines(std::ostringstream& out, const char* prefix, DATABASE* database)
{
    RECORD_SUM players, teams, leagues;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.get(i))) {
            ASSERT_TRUE(players.add(player)) << "player " << player->id;
        }
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(database->teams.get(i))) {
            ASSERT_TRUE(teams.add(team)) << "team " << team->team_id;
        }
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(database->world->leagues.get(i))) {
            ASSERT_TRUE(leagues.add(league)) << "league " << league->league_id;
        }
    out << prefix << " players " << players.text() << "\n";
    out << prefix << " teams " << teams.text() << "\n";
    out << prefix << " leagues " << leagues.text() << "\n";
}

void add_batting_line(std::ostringstream& out, const char* prefix, const BATTING_STATS& b)
{
    out << prefix << " batting pa " << b.pa << " ab " << b.ab << " r " << b.r << " h " << b.h << " d " << b.d
        << " t " << b.t << " hr " << b.hr << " bb " << b.bb << " k " << b.k << " hp " << b.hp << "\n";
}

void add_pitching_line(std::ostringstream& out, const char* prefix, const PITCHING_STATS& p)
{
    out << prefix << " pitching bf " << p.bf << " ip " << p.ip << " r " << p.r << " ha " << p.ha << " hra " << p.hra
        << " bb " << p.bb << " k " << p.k << "\n";
}

// The calibration league's season at seed 1 (30 teams, 162 games each).
std::string calibration_season_lines()
{
    std::ostringstream out;
    const std::string root = scratch_root("engine_golden_season");
    {
        CALIBRATION_OPTIONS options;
        CALIBRATION_LEAGUE season(root, options);
        EXPECT_TRUE(season.play_season()) << season.stop_reason;
        RECORD_SUM games;
        for (int32_t i = 0; i < season.world->scheduled_games.count; ++i)
            if (auto* game = static_cast<SCHEDULED_GAME*>(season.world->scheduled_games.get(i))) {
                EXPECT_TRUE(games.add(game)) << "game " << game->game_id;
            }
        out << "season games " << season.games_played() << " runs " << season.result_runs() << "\n";
        out << "season schedule " << games.text() << "\n";
        add_batting_line(out, "season", *season.league->season_batting[0]);
        add_pitching_line(out, "season", *season.league->season_pitching);
        add_database_lines(out, "season", season.database);
    }
    std::filesystem::remove_all(root);
    return out.str();
}

// A thousand games of two generated clubs of a league that keeps every
// game line, home and away in turn, at seed 31; each keeps its replay,
// summed in blocks of a hundred games with the games' results.
std::string thousand_games_lines()
{
    std::ostringstream out;
    // Seeded before the clubs are made: each club draws its own seeds.
    duva_srand(31);
    DATABASE* database = make_current_test_database("EngineGolden.lg");
    add_two_generated_teams(database, 1);
    LEAGUE* league = database->get_league(1);
    league->stats_detail = 3;
    league->set_default_league_totals();
    GAME_OPTIONS options;
    options.background_game = 1;
    RECORD_SUM block_games, block_replays, all_replays;
    int64_t runs = 0;
    for (int n = 0; n < 1000; ++n) {
        // A game a day: the players' counts of the day before move back,
        // as the day loop moves them, so the arms rest between games.
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.get(i)))
                player->shift_daily_pitch_counts();
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1 + n % 2;
        scheduled->away_team = 2 - n % 2;
        database->world->add_scheduled_game(scheduled);
        GAME* game = scheduled->create_game(&options);
        if (!game || !game->setup_game()) {
            ADD_FAILURE() << "game " << n << " was not set up";
            delete game;
            break;
        }
        game->keep_replay = 1;
        game->start_game();
        for (int steps = 0; !game->game_over && steps < 5000; ++steps)
            game->sim_one_pitch(0);
        EXPECT_TRUE(game->game_over) << "game " << n;
        game->finish_game();
        // The replay is summed here and never written to a file.
        if (game->replay) {
            EXPECT_TRUE(block_replays.add(game->replay));
            EXPECT_TRUE(all_replays.add(game->replay));
            delete game->replay;
            game->replay = nullptr;
        }
        delete game;
        EXPECT_TRUE(block_games.add(scheduled));
        runs += scheduled->runs[0] + scheduled->runs[1];
        if (n % 100 == 99) {
            char line[120];
            std::snprintf(line, sizeof line, "games %d-%d results %s replays %s\n", n - 98, n + 1,
                          block_games.text().c_str(), block_replays.text().c_str());
            out << line;
            block_games = RECORD_SUM{};
            block_replays = RECORD_SUM{};
        }
    }
    out << "games runs " << runs << " replays " << all_replays.text() << "\n";
    add_batting_line(out, "games", *league->season_batting[0]);
    add_database_lines(out, "games", database);
    delete database;
    current_database = nullptr;
    return out.str();
}

TEST(EngineGolden, SeededSeasonAndGamesMatchTheGoldenFile)
{
    const std::string actual = calibration_season_lines() + thousand_games_lines();
    const std::string path = golden_path();
    const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
    if (update && update[0] == '1') {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden file " << path;
    std::ostringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(actual, expected.str());
}

}  // namespace
