// The whole CSV dump of a small world, every table switched on, against the
// committed files of exchange/testdata/dump_golden: a change to any table's
// columns, rows or text shows as the first differing line of its file.
// DUVA_UPDATE_GOLDEN=1 rewrites the files (look at the diff before
// committing it).
#include "model/exchange/db_dump_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/exchange/db_dump_test_support.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_history.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/option_list.h"
#include "platform/folder_tree.h"
#include "platform/game_random.h"
#include "platform/random.h"

namespace {

namespace fs = std::filesystem;

// Filled by note_text while the dump runs and emptied in SetUp, so the test sees the texts of its
// own run alone. It sits at namespace scope because the hook is a plain function pointer, which
// has no way to reach the fixture.
std::vector<std::string> shown_texts;
void note_text(const char* text, int32_t) { shown_texts.emplace_back(text); }

// The fixture brings the process to a known state before each run: random generators first, then
// the base set-up, the progress hooks and the world. TearDown puts the hooks back and closes the
// database before the base class takes its turn.
class DumpGolden : public DUMP_TEST_GAME {
protected:
    void SetUp() override
    {
        // The visor's draw below is the game rules' generator's, which the
        // seed there does not reach: it starts as in a fresh process, with
        // no scripted draws left by a test before.
        duva_srand(1);
        set_random_script(nullptr, 0);
        DUMP_TEST_GAME::SetUp();
        // The hooks belong to the whole process, so the set found here is kept for TearDown.
        // Without that, note_text would stay installed for the tests that run afterwards.
        saved_hooks = registered_progress_dialog_hooks();
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.set_text = &note_text;
        set_progress_dialog_hooks(hooks);
        shown_texts.clear();
        // The dump completes unset colours with a draw (the cap's visor): the
        // same draw whatever ran before in this process.
        seed_random_generator(&global_random_state, 2014);
        // The world is built after the random generators are seeded, so a draw made while its
        // records are set up is repeatable too.
        build_world();
    }
    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        // Open only for the dump: closing it must not save it.
        database->is_open = 0;
        DUMP_TEST_GAME::TearDown();
    }

    // Two nations (one nobody names), three cities (one nobody was born
    // in), a league and a deleted one, two teams, a player of each kind and
    // a 12-inning game with its log.
    void build_world()
    {
        database->is_open = 1;
        WORLD* world = database->world;
        auto* continent = new CONTINENT();
        continent->id = 1;
        continent->name.set("Nordica");
        world->continents.add(continent);
        // Nation 2 is named by the deleted league alone, so with the nations-in-use switch on,
        // Sudland and its state Dunes get no row in nations and states. Both nations are given a
        // language weight, and language_data ignores that switch, so Sudland can still appear
        // there.
        for (int32_t id = 1; id <= 2; id++) {
            auto* nation = new NATION();
            nation->id = id;
            nation->name.set(id == 1 ? "Norland" : "Sudland");
            nation->set_language_weight(1, 1000);
            world->nations.add(nation);
            auto* state = new STATE();
            state->id = id;
            state->name.set(id == 1 ? "Fjordia" : "Dunes");
            state->nation = nation;
            world->states.add(state);
        }
        for (int32_t id = 1; id <= 3; id++) {
            auto* city = new CITY();
            city->id = id;
            city->name.set(id == 1 ? "Bergvik" : id == 2 ? "Osterby" : "Nowhere");
            // Index 0 is Norland, the nation in use, yet that does not help city 3: dump_cities
            // looks at the city's own id, and Nowhere is left out because no person or team names
            // it.
            city->nation = static_cast<NATION*>(world->nations.get(0));
            world->cities.add(city);
        }

        // The deleted league gets the same sub-leagues and divisions as the live one, so a
        // league-structure table that stopped skipping deleted leagues would show extra rows for
        // 101.
        for (const int32_t id : {100, 101}) {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name.set(id == 100 ? "Golden League" : "Gone League");
            league->abbr.set(id == 100 ? "GL" : "XL");
            league->nation_id = id == 100 ? 1 : 2;  // only the deleted league names nation 2
            league->deleted = id == 101;
            for (int32_t s = 0; s < 2; s++) {
                auto* sub = new SUB_LEAGUE();
                sub->id = s;
                sub->name.set(s == 0 ? "North" : "South");
                sub->abbr.set(s == 0 ? "N" : "S");
                auto* division = new DIVISION();
                division->name.set("Only");
                // Sub-league 0 holds team 1 and sub-league 1 holds team 2, which agrees with the
                // sub_league_id of id - 1 given to the teams below.
                division->add_team_id(s + 1);
                sub->divisions.add(division);
                league->sub_leagues.add(sub);
            }
            world->leagues.add(league);
        }
        auto* history = new LEAGUE_HISTORY();
        history->league_id = 100;
        history->year = 2013;
        history->hitter_award_winner[0] = 1;
        history->allstars[0][0] = 1;
        static_cast<LEAGUE*>(world->leagues.get(0))->histories.add(history);
        auto* event = new LEAGUE_EVENT();
        event->league_id = 100;
        event->name.set("Opening Day");
        world->league_events.add(event);

        for (int32_t id = 1; id <= 2; id++) {
            auto* team = new TEAM();
            team->team_id = id;
            team->league_id = 100;
            team->sub_league_id = id - 1;
            team->name.set(id == 1 ? "Bergvik" : "Osterby");
            // The comma and the double quotes in the second nickname bring the CSV escaping of
            // texts into the golden files.
            team->nickname.set(id == 1 ? "Gulls" : "Elks, \"the\"");
            team->abbr.set(id == 1 ? "BRG" : "OST");
            team->city_id = id;
            team->nation_id = 1;
            // Each team's one player carries the team's own id and sits in slot 0 of two lists, so
            // team_roster shows him under list_id 1 and again under list_id 2.
            team->rosters.set(ROSTER_ALL, 0, id);
            team->rosters.set(ROSTER_ACTIVE, 0, id);
            database->teams.add(team);
        }

        // 1 active, 2 hidden, 3 retired, 4 deleted.
        for (int32_t id = 1; id <= 4; id++) {
            auto* player = new PLAYER();
            player->id = id;
            player->team_id = id <= 2 ? id : 0;
            player->league_id = id <= 2 ? 100 : 0;
            player->hidden = id == 2;
            player->retired = id == 3;
            player->deleted = id == 4;
            player->city_of_birth_id = id == 4 ? 2 : 1;
            player->nation_id = 1;
            player->internal_batting_ratings_overall.contact = static_cast<int16_t>(100 + id);
            player->set_nick_name(id == 1 ? "Ace" : "");
            // The second line of each pair has no games: the dump counts it in empty_stats_records
            // and writes no row for it. Players 1 to 3 thus give three career batting rows out of
            // six lines, and player 4, being deleted, is passed over before his lines are looked
            // at.
            for (const int16_t games : {int16_t(12), int16_t(0)}) {
                auto* batting = new BASIC_BATTING_STATS();
                batting->year = 2014;
                batting->team_id = 1;
                batting->league_id = 100;
                batting->level_id = 1;
                // The war column is calculated for split 1 alone, so these split 0 lines are
                // dumped with a war of 0.
                batting->split_id = 0;
                batting->g = games;
                player->batting_lines.add(batting);
            }
            auto* fielding = new BASIC_FIELDING_STATS();
            fielding->year = 2014;
            fielding->team_id = 1;
            fielding->league_id = 100;
            fielding->position = 6;
            fielding->g = 12;
            player->fielding_lines.add(fielding);
            auto* award = new PLAYER_AWARD();
            award->league_id = 100;
            award->award_id = 9;
            player->awards.add(award);
            database->players.add(player);
        }

        auto* coach = new COACH();
        coach->id = 1;
        coach->team_id = 1;
        coach->city_of_birth_id = 1;
        coach->nation_id = 1;
        database->coaches.add(coach);
        auto* manager = new HUMAN_MANAGER();
        manager->id = 1;
        manager->city_of_birth_id = 2;
        manager->nation_id = 1;
        database->human_managers.add(manager);
        auto* park = new PARK();
        park->name.set("Harbour Field");
        park->nation_id = 1;
        database->parks.add(park);
        auto* message = new MAIL_MESSAGE();
        message->message_id = 1;
        message->set_subject("Welcome");
        message->set_body("Welcome to the Golden League.");
        database->messages.add(message);

        // Game 1 is played and gives a row in games and 12 x 2 = 24 rows in games_score. Game 2 is
        // not played, so it shows up in games alone.
        for (int32_t id = 1; id <= 2; id++) {
            auto* game = new SCHEDULED_GAME();
            game->game_id = id;
            game->league_id = 100;
            game->home_team = 1;
            game->away_team = 2;
            game->day = static_cast<uint8_t>(id);
            game->month = 4;
            game->year = 2014;
            game->played = id == 1;
            game->innings = id == 1 ? 12 : 0;
            for (int32_t i = 0; i < game->innings; i++) {
                game->line_score[0][i] = static_cast<uint8_t>(i == 11 ? 1 : 0);
                game->line_score[1][i] = static_cast<uint8_t>(i == 3 ? 1 : 0);
            }
            world->scheduled_games.add(game);
        }
        // The folder has to exist before set_path_if_exists is asked to take it. dump_game_logs
        // later opens log_1.txt in it, a name made from the game's id.
        fs::create_directories(root / "texts");
        database->league_text_folder = new FOLDER();
        ASSERT_TRUE(database->league_text_folder->set_path_if_exists((root / "texts").c_str()));
        // Four of the five lines have the tab at index 4 and become rows 1 to 4 with types 1, 2, 3
        // and 4. "not tagged" has a letter there and is skipped without using up a number. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // dump reads it.
        std::ofstream(root / "texts" / "log_1.txt", std::ios::binary)
            << "[%T]\tTop of the 1st\n[%B]\tBall one\nnot tagged\n[%N]\tA single to left\n[%F]\tFinal, 2-1 in 12\n";
    }

    // Reads in binary mode, so line ends are compared byte for byte on every platform. The extra
    // parentheses around the first iterator keep the declaration from being parsed as a function.
    static std::string read_file(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    PROGRESS_DIALOG_HOOKS saved_hooks;
};

TEST_F(DumpGolden, EveryTableOfASmallWorldIsWrittenAsTheGoldenFiles)
{
    {
        // The inner block ends the engine's life before the output folder is listed and its files
        // are compared.
        DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "golden");
        ASSERT_NE(engine.settings, nullptr);
        // Switches on ids 3 to 63, 71 and 76 to 80, which takes in each id that dump_entry maps to
        // a table. The other ids keep the state the engine gave them.
        for (int32_t id = 3; id <= 80; id++)
            if (id < 64 || id == 71 || id >= 76)
                engine.settings->set_state(id, 1, true);
        engine.settings->set_state(DUMP_SWITCH_CITIES_IN_USE, 1, true);
        engine.settings->set_state(DUMP_SWITCH_NATIONS_IN_USE, 1, true);
        ASSERT_TRUE(engine.dump());
        // The total counts each switch that is not 0, including those that choose an option and
        // not a table, and the progress text is expected to use the same number.
        int32_t total = 0;
        for (int32_t id = 0; id <= 80; id++)
            total += engine.settings->get_state(id) != 0;
        ASSERT_FALSE(shown_texts.empty());
        EXPECT_EQ(shown_texts.front(), "1/" + std::to_string(total) + ": Leagues 1 (lines: 0)");
    }

    const char* testdata = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(testdata, nullptr);
    const fs::path golden = fs::path(testdata) / "exchange/testdata/dump_golden";
    const fs::path dumped = root / "out" / "csv";
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dumped))
        names.insert(entry.path().filename().string());
    // There are 66 table switches: 3 to 63, 71, 76, 77, 78 and 80. The nations switch writes five
    // tables where the others write one, so the count is 66 + 4 = 70. A new table has to raise
    // this number.
    EXPECT_EQ(names.size(), 70u) << "one file per table";

    const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
    if (update && update[0] == '1') {
        // The folder is emptied first, so the file of a table that is no longer dumped does not
        // linger. The comparison below still runs, now against the files just copied.
        fs::remove_all(golden);
        fs::create_directories(golden);
        for (const std::string& name : names)
            fs::copy_file(dumped / name, golden / name);
    }
    std::set<std::string> expected_names;
    for (const auto& entry : fs::directory_iterator(golden))
        expected_names.insert(entry.path().filename().string());
    EXPECT_EQ(names, expected_names) << golden << " (DUVA_UPDATE_GOLDEN=1 writes it)";

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A name without a golden file has already failed the comparison of the two sets, so it is
        // passed over here and not reported twice.
        if (!expected_names.count(name))
            continue;
        const std::string got = read_file(dumped / name);
        const std::string want = read_file(golden / name);
        if (got == want)
            continue;
        std::istringstream a(got), b(want);
        std::string got_line, want_line;
        for (int32_t line = 1;; line++) {
            const bool more_got = static_cast<bool>(std::getline(a, got_line));
            const bool more_want = static_cast<bool>(std::getline(b, want_line));
            if (!more_got && !more_want)
                break;
            // A file that ends before the other counts as a difference too. The loop stops at the
            // first one, since a single added row would make the lines after it differ as well.
            if (!more_got || !more_want || got_line != want_line) {
                ADD_FAILURE() << "line " << line << " differs\n  got:  " << got_line << "\n  want: " << want_line;
                break;
            }
        }
    }
}

}  // namespace
