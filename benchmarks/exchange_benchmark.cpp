// The CSV export and import of a generated game of 5,000 players, each with
// a season line (goals: export under 1 s, import under 2 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// Fills a database with one league, its teams and their players, then times writing it out and
// reading it back. GAME holds the whole fixture: its constructor builds the data and a scratch
// folder, and its destructor takes both down again. Each benchmark makes one before its loop, so
// the building is not timed, and the import first runs one export to have files to read.
constexpr int32_t TEAMS = 30;
constexpr int32_t PLAYERS = 5000;

// Replaces the global current_database for its lifetime and puts the earlier one back, so two of
// these may only be nested, the later one destroyed first.
struct GAME {
    GAME()
    {
        saved = current_database;
        database = make_current_test_database("ExchangeBenchmark.lg");
        const std::filesystem::path root = make_scratch_test_folder("exchange_benchmark");
        database->league_folder = new FOLDER;
        database->league_folder->set_path_if_exists(root.string().c_str());
        folder = root;
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2020;
        database->world->leagues.add(league);
        for (int32_t t = 0; t < TEAMS; ++t) {
            auto* team = new TEAM("Team", "TM", "Nick");
            database->teams.add(team);
            // Taken after the add, so ids start at 1 in an empty list; the roster search below
            // relies on 0 meaning a free slot.
            team->team_id = database->teams.count;
            team->league_id = 1;
            team->level = 1;
            team->prevent_any_moves = 1;
        }
        const char* last_names[] = {"Rivers", "Abbot", "Brooks", "Carter", "Diaz", "Evans", "Fox", "Gray"};
        for (int32_t i = 0; i < PLAYERS; ++i) {
            auto* player = new PLAYER;
            database->players.add(player);
            player->id = database->players.count;
            // Every third player gets position 1; the others get 2 to 9, for example i = 7 gives 2
            // + 7 = 9. Position 1 comes from the first branch only, and it also decides the role
            // and who gets a pitching line.
            player->position = uint8_t(i % 3 == 0 ? 1 : 2 + i % 8);
            player->role = player->position == 1 ? 12 : 0;
            player->set_last_name(database, last_names[i % 8]);
            player->set_first_name(database, "Sam");
            player->bats = player->throws = 1;
            // The arguments are month, year, day. Days stop at 28 so that the date exists in every
            // month; i = 40 gives May 13, 1990.
            player->date_of_birth.set_date(1 + i % 12, 1990 + i % 10, 1 + i % 28);
            for (BATTING_RATINGS* g : {&player->internal_batting_ratings_vsl, &player->internal_batting_ratings_vsr,
                                       &player->internal_batting_ratings_talent,
                                       &player->internal_batting_ratings_overall}) {
                g->contact = g->gap = g->eye = g->strikeouts = g->babip = g->hp = uint8_t(40 + i % 100);
                g->power = int16_t(40 + i % 100);
            }
            // Has to follow the loop above, which sets the splits it works from.
            player->calc_overall_ratings_from_splits();
            // Players are dealt round the teams: i = 31 goes to index 1. Of 5,000 players, 20
            // teams get 167 and 10 get 166.
            TEAM* team = static_cast<TEAM*>(database->teams.get(i % TEAMS));
            // The first free slot takes the player and the search stops. With no free slot
            // set_team is not called, though the season line below still names this team.
            for (int32_t& slot : team->rosters.edit(ROSTER_ALL))
                if (slot == 0) {
                    slot = player->id;
                    player->set_team(team->team_id, 1, team->team_id);
                    break;
                }
            auto* line = new BASIC_BATTING_STATS;
            line->year = 2020;
            line->team_id = team->team_id;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 100;
            line->ab = 400;
            // Runs from 100 to 149, so it stays below the 400 of ab.
            line->h = int16_t(100 + i % 50);
            player->batting_lines.add(line);
            if (player->position == 1) {
                auto* pitching = new BASIC_PITCHING_STATS;
                pitching->year = 2020;
                pitching->team_id = team->team_id;
                pitching->league_id = 1;
                pitching->level_id = 1;
                pitching->split_id = 1;
                pitching->ip = 150;
                pitching->ipf = 2;
                player->pitching_lines.add(pitching);
            }
            database->active_players.add(player);
        }
    }
    ~GAME()
    {
        delete database->league_folder;
        // Set to null before the database is deleted, so that its destructor cannot meet the freed
        // folder.
        database->league_folder = nullptr;
        current_database = saved;
        delete database;
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    DATABASE* database = nullptr;
    DATABASE* saved = nullptr;
    std::filesystem::path folder;
};

void BM_CsvExport(benchmark::State& state)
{
    GAME game;
    for (auto _ : state)
        if (!game.database->export_teams_and_leagues())
            state.SkipWithError("the export failed");
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CsvImport(benchmark::State& state)
{
    GAME game;
    // Done once, outside the timing. Each import then reads the same files into the same database,
    // which is not rebuilt between passes.
    if (!game.database->export_teams_and_leagues()) {
        state.SkipWithError("the export failed");
        return;
    }
    for (auto _ : state)
        if (!game.database->import_db())
            state.SkipWithError("the import failed");
}
BENCHMARK(BM_CsvImport)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
