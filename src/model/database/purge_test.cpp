/*
 * Runs the purge on small databases built in memory over a temporary folder, then checks the
 * records, files, log text and message boxes it leaves. The fixture points the global database,
 * version and trace variables at its own values before a test and puts the saved ones back
 * afterwards, so tests do not affect one another. A typical test adds records with ids counted
 * from 1, marks some deleted, writes files that carry the old ids, calls the purge and compares
 * everything with the new ids. Two tests call the text file step directly with a hand-made id map,
 * and the line rewriting is tested without the fixture.
 */
#include "model/database/purge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/contracts/trade.h"
#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace fs = std::filesystem;

namespace {

// Texts of the boxes titled "Error", oldest first. It is a global because the message box handler
// is a plain function; SetUp and TearDown empty it so that no box carries over into the next test.
std::vector<std::string> error_boxes;

// Takes the place of the real message box while a test runs, so nothing waits for a user. Boxes
// with another title are answered but not recorded.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    // The title is tested for null first because building a std::string from a null pointer is
    // undefined; a null text is recorded as an empty string, so the box still counts.
    if (title && std::string(title) == "Error")
        error_boxes.push_back(text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// Owns one database and one temporary directory per test. The helpers build records and files that
// agree with each other, and all their paths are relative to that directory.
class Purge : public ::testing::Test {
protected:
    // Builds the directory first, then the database on top of it, and only then makes the database
    // current. Each global is saved before it is overwritten, since TearDown restores from those
    // copies.
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        // An unset and an empty DUVA_HOME are treated alike: both fall back to /tmp.
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/purge_XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer with a
        // terminating zero. The name it fills in is unique, which lets several runs share the same
        // base directory.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        // The same object serves as the league folder and as the target of both path macros, so
        // files reached by either way land in the test's own directory.
        FOLDER* league_folder = new FOLDER();
        ASSERT_TRUE(league_folder->set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", league_folder);
        add_path_macro("$MYAPPDATA", league_folder);
        database = new DATABASE("Purge.lg");
        database->league_folder = league_folder;
        database->settings_folder = make_folder("settings");
        database->world = new WORLD(database);
        // The purge ends with a save: the game is open and written in the
        // newest layouts.
        database->is_open = 1;
        saved_data_version = loaded_data_version;
        loaded_data_version = WORLD_DATA_VERSION;
        // The current values must be copied out before the written ones are copied in, or TearDown
        // would have nothing to go back to. The apply call follows each change of the table, here
        // and in TearDown.
        std::copy(world_class_versions, world_class_versions + WORLD_CLASS_VERSION_COUNT, saved_classes);
        std::copy(world_class_versions_written, world_class_versions_written + WORLD_CLASS_VERSION_COUNT,
                  world_class_versions);
        apply_world_class_versions();
        saved_contract_version = contract_record_version;
        contract_record_version = PLAYER_CONTRACT_VERSION;
        set_game_message_box_handler(record_box);
        error_boxes.clear();
        database->person_pictures_folder = make_folder("pictures");
        database->profile_pictures_folder = make_folder("profiles");
        database->player_text_folder = make_folder("text/players");
        database->team_text_folder = make_folder("text/teams");
        database->league_text_folder = make_folder("text/leagues");
        database->html_players_folder = make_folder("html/players");
        // Checks of the log read gs_startup_log, so it is emptied here along with the trace
        // settings; otherwise a search could match text from an earlier test.
        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");
        // The purge takes its database from this global, not from an argument. A null
        // creation_database stands for a game in progress; one test sets it to cover a game still
        // being created.
        current_database = database;
        creation_database = nullptr;
        // Saved because the purge renumbers this global too, as the test of team references shows.
        saved_team_id = current_team_id;
    }

    // Undoes SetUp. The database is deleted while its directory still exists and before the
    // version globals go back to their old values; the directory goes last.
    void TearDown() override
    {
        // The log is printed only for a failed test, and it has to happen here because the text is
        // cleared further down.
        if (HasFailure())
            std::printf("log:\n%s\n", gs_startup_log.c_str());
        set_game_message_box_handler(nullptr);
        error_boxes.clear();
        database->is_open = 0;
        delete database;
        loaded_data_version = saved_data_version;
        std::copy(saved_classes, saved_classes + WORLD_CLASS_VERSION_COUNT, world_class_versions);
        apply_world_class_versions();
        contract_record_version = saved_contract_version;
        current_database = nullptr;
        creation_database = nullptr;
        current_team_id = saved_team_id;
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        fs::remove_all(root);
    }

    // Creates the directory before pointing a new FOLDER at it, since the path is only accepted if
    // it exists. The check is an EXPECT because a fatal assertion cannot be used in a function
    // that returns a value.
    FOLDER* make_folder(const char* relative)
    {
        fs::create_directories(root + "/" + relative);
        FOLDER* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists((root + "/" + relative).c_str()));
        return folder;
    }

    // Binary mode keeps the bytes exactly as given, so line ends can be compared. The directory
    // must already exist, because an ofstream does not create one.
    void write(const std::string& relative, const std::string& text) const
    {
        std::ofstream out(root + "/" + relative, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // A file that cannot be opened reads as an empty string, the same as an empty file. Where that
    // difference matters, check with exists or test the result for being non-empty.
    std::string read(const std::string& relative) const
    {
        std::ifstream in(root + "/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& relative) const { return fs::exists(root + "/" + relative); }

    // Returns bare names in no particular order, so tests compare the count, or use the first name
    // only after checking that there is just one. An rfind from position 0 can match only at the
    // start of the name. An empty relative path lists the root.
    std::vector<std::string> files_starting(const std::string& relative, const std::string& prefix) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root + "/" + relative)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0)
                names.push_back(name);
        }
        return names;
    }

    // The id is the count before adding plus one, so the player with id n sits at index n - 1.
    // That matches the dense numbering a purge produces, and the tests can write old ids as plain
    // numbers: the second call gives player 2.
    PLAYER* add_player(bool deleted)
    {
        PLAYER* player = new PLAYER();
        player->id = database->players.count + 1;
        player->deleted = deleted;
        // The face carries its own copy of the id, so the purge has to change it together with the
        // player's.
        player->face = new PERSON_FACE(player->id, 0);
        database->players.add(player);
        return player;
    }

    COACH* add_coach(bool deleted)
    {
        COACH* coach = new COACH();
        coach->id = database->coaches.count + 1;
        coach->deleted = deleted;
        database->coaches.add(coach);
        return coach;
    }

    // The history entry is what decides whether a deleted team can be purged: with one the team
    // stays, without one it goes.
    TEAM* add_team(bool deleted, bool with_history)
    {
        TEAM* team = new TEAM();
        team->team_id = database->teams.count + 1;
        team->deleted = deleted;
        if (with_history)
            team->history.add(new TEAM_HISTORY(team->team_id));
        database->teams.add(team);
        return team;
    }

    // Searches everything logged since the text was last emptied, so a test that logs the same
    // summary twice has to clear it in between.
    bool log_has(const std::string& text) const
    {
        return std::string(gs_startup_log.c_str()).find(text) != std::string::npos;
    }

    std::string root;
    DATABASE* database = nullptr;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
    int32_t saved_data_version = -1;
    int32_t saved_classes[WORLD_CLASS_VERSION_COUNT] = {};
    int32_t saved_contract_version = 0;
    int32_t saved_team_id = 0;
};

// Player 2 goes, so 3 becomes 2 and 1 stays. This covers the three outcomes for an id, and the
// hardest one is that the freed number 2 is taken over at once by another player.
TEST_F(Purge, RemovingOnePlayerOfThreeRenumbersPicturesTextsAndRecords)
{
    PLAYER* first = add_player(false);
    add_player(true);
    PLAYER* third = add_player(false);
    write("pictures/player_1.jpg", "one");
    write("pictures/player_2.jpg", "two");
    write("pictures/player_3.jpg", "three");
    write("pictures/player_3_away.png", "away");
    write("profiles/player_3.png", "profile three");
    write("text/players/player_3_history.txt", "Traded for <Bo Two:player#2>, see <Cy:player#3>\n");
    // This file belongs to the removed player. If it survived, its name would make it a news file
    // of the player who is now number 2.
    write("text/players/player_2_news.txt", "gone\n");
    write("text/leagues/league_1_news.txt",
          "<Cy:player#3> and <Bo:player#2> and <Al:player#1>; ../players/player_3.html\n");
    write("html/players/player_3.html", "old page");
    SCHEDULED_GAME* game = new SCHEDULED_GAME();
    // One pitcher moves (3 to 2), one keeps his id (1) and one is removed (2 to 0).
    game->winning_pitcher = 3;
    game->losing_pitcher = 1;
    game->save_pitcher = 2;
    database->world->scheduled_games.add(game);

    // Starting at -1 shows that the purge writes the counts even when they are 0.
    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    EXPECT_EQ(teams, 0);
    EXPECT_EQ(players, 1);
    EXPECT_EQ(coaches, 0);

    ASSERT_EQ(database->players.count, 2);
    // Comparing pointers proves that the survivors are the same objects in the same order; only
    // their ids change.
    EXPECT_EQ(database->players.get(0), first);
    EXPECT_EQ(database->players.get(1), third);
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(third->face->person_id, 2);

    std::vector<std::string> logs = files_starting("", "id_changelog_");
    ASSERT_EQ(logs.size(), 1u);
    // Windows does not allow a colon in a file name, so a time written with colons could not be
    // part of it.
    EXPECT_EQ(logs[0].find(':'), std::string::npos);
    // Each line holds the kind, the action, the old id and the new id. A player whose id stays the
    // same is listed as well, and a removed one gets 0 as his new id.
    EXPECT_EQ(read(logs[0]), "player\tchange\t1\t1\nplayer\tdelete\t2\t0\nplayer\tchange\t3\t2\n");

    EXPECT_EQ(read("pictures/player_1.jpg"), "one");
    // The content shows whose picture it is: the removed player's "two" has given way to "three",
    // although the file name existed before.
    EXPECT_EQ(read("pictures/player_2.jpg"), "three");
    EXPECT_FALSE(exists("pictures/player_3.jpg"));
    EXPECT_FALSE(exists("pictures/player_3_away.png"));
    EXPECT_EQ(files_starting("pictures", "player_").size(), 2u);  // no ".save" left
    EXPECT_EQ(read("profiles/player_2.png"), "profile three");

    EXPECT_FALSE(exists("text/players/player_2_news.txt"));
    EXPECT_FALSE(exists("text/players/player_3_history.txt"));
    // A link to the removed player names no one, not the player who took
    // his number.
    EXPECT_EQ(read("text/players/player_2_history.txt"), "Traded for <Bo Two:player#0>, see <Cy:player#2>\n");
    EXPECT_EQ(read("text/leagues/league_1_news.txt"),
              "<Cy:player#2> and <Bo:player#0> and <Al:player#1>; ../players/player_2.html\n");
    EXPECT_TRUE(files_starting("text/leagues", "league_1_news.txt.").empty());
    // Report pages are dropped rather than renamed, so there is no renumbered page to look for.
    EXPECT_FALSE(exists("html/players/player_3.html"));

    EXPECT_EQ(game->winning_pitcher, 2);
    EXPECT_EQ(game->losing_pitcher, 1);
    EXPECT_EQ(game->save_pitcher, 0);  // the removed player, not the one now numbered 2
    EXPECT_TRUE(log_has("Deleted players: 1"));
}

// Having nothing to remove counts as success: the result is true and the counts are 0. The deleted
// team with history is in the list to show that the deleted mark alone does not start a purge.
TEST_F(Purge, NothingToPurgeChangesNothing)
{
    add_team(false, false);
    TEAM* kept = add_team(true, true);  // deleted, but with history
    add_player(false);
    add_coach(false);
    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    EXPECT_EQ(teams, 0);
    EXPECT_EQ(players, 0);
    EXPECT_EQ(coaches, 0);
    EXPECT_TRUE(log_has("Found no deleted teams, players or coaches! Exiting without any action."));
    EXPECT_TRUE(log_has("Deleted teams with history which can NOT be purged: 1"));
    ASSERT_EQ(database->teams.count, 2);
    EXPECT_EQ(database->teams.get(1), kept);
    EXPECT_TRUE(kept->deleted);
    EXPECT_TRUE(files_starting("", "id_changelog_").empty());
}

// Ids, divisions, scouting records and pictures are renumbered as in a running game, while the
// change log and the text files are left out. Of the three teams, 1 is removed, 2 becomes 1, and
// the deleted 3 survives as 2 because it has history.
TEST_F(Purge, TeamsAndCoachesOfTheDatabaseBeingCreated)
{
    creation_database = database;
    add_team(true, false);
    TEAM* second = add_team(false, false);
    add_team(true, true);
    second->history.add(new TEAM_HISTORY(2));
    LEAGUE* league = new LEAGUE();
    SUB_LEAGUE* sub_league = new SUB_LEAGUE();
    DIVISION* division = new DIVISION();
    division->add_team_id(2);
    division->add_team_id(3);
    division->add_team_id(7);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    database->world->leagues.add(league);
    add_coach(true);
    COACH* coach = add_coach(false);
    // The same coach has a picture in two formats, and both must follow him from id 2 to 1.
    write("pictures/coach_2.jpg", "jpg");
    write("pictures/coach_2.png", "png");
    write("text/players/player_1_news.txt", "<A:player#1>\n");
    SCOUTING_SET* set = new SCOUTING_SET();
    // The scout is a coach, and his id is stored in the set and again in each report, so both
    // copies have to go from 2 to 1. The report's team is looked up among the teams instead: 3
    // becomes 2.
    set->scout_id = 2;
    SCOUTING_REPORT* report = new SCOUTING_REPORT();
    report->scout_id = 2;
    report->team_id = 3;
    set->reports.add(report);
    database->scouting_sets.add(set);

    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    EXPECT_EQ(teams, 1);
    EXPECT_EQ(players, 0);
    EXPECT_EQ(coaches, 1);
    ASSERT_EQ(database->teams.count, 2);
    EXPECT_EQ(second->team_id, 1);
    EXPECT_EQ(static_cast<TEAM*>(database->teams.get(1))->team_id, 2);
    EXPECT_EQ(static_cast<TEAM_HISTORY*>(second->history.get(0))->team_id, 1);
    EXPECT_EQ(coach->id, 1);
    EXPECT_EQ(read("pictures/coach_1.jpg"), "jpg");
    EXPECT_EQ(read("pictures/coach_1.png"), "png");
    EXPECT_EQ(files_starting("pictures", "coach_").size(), 2u);
    EXPECT_EQ(set->scout_id, 1);
    EXPECT_EQ(report->scout_id, 1);
    EXPECT_EQ(report->team_id, 2);
    // Teams 2 and 3 became 1 and 2; 7 names no team and leaves the division.
    ASSERT_EQ(division->team_ids.count, 2);
    EXPECT_EQ(division->get_team_id(0), 1);
    EXPECT_EQ(division->get_team_id(1), 2);
    // A game being created has no change log and no text files to rewrite.
    EXPECT_TRUE(files_starting("", "id_changelog_").empty());
    EXPECT_EQ(read("text/players/player_1_news.txt"), "<A:player#1>\n");
}

TEST_F(Purge, DatabaseSummaryLines)
{
    database->world->leagues.add(new LEAGUE());
    database->world->leagues.add(new LEAGUE());
    // Of the three players one is deleted and one hidden. Neither is part of the main number,
    // which is why the summary says 1 and lists the others in brackets.
    add_player(true);
    add_player(false)->hidden = 1;
    add_player(false);
    add_coach(true);
    PURGEABLE_DATA found = log_database_info(database);
    EXPECT_FALSE(found.teams);
    EXPECT_TRUE(found.players);
    EXPECT_TRUE(found.coaches);
    EXPECT_TRUE(log_has("deleted data: Number of Leagues: 2\n"));
    EXPECT_TRUE(log_has("Number of Players: 1 (plus deleted: 1, hidden: 1)\n"));
    EXPECT_TRUE(log_has("Number of Coaches: 0 (plus deleted: 1)\n"));

    // Emptied so that the next check can only match the second summary.
    gs_startup_log.set("");
    static_cast<LEAGUE*>(database->world->leagues.get(0))->deleted = 1;
    log_database_info(database);
    EXPECT_TRUE(log_has("Number of Leagues: 1(plus deleted: 1)\n"));
}

// Needs no database or files, because the line is rewritten from the map alone.
TEST(PurgeTextLine, LinksAndReportPathsMoveOnceToTheirNewIds)
{
    // Player 1 removed: 2 becomes 1, 3 becomes 2. Team 1 removed: 2 becomes 1.
    ID_CHANGE_MAP map;
    map.add_removed(ID_KIND_PLAYER, 1);
    // The new id comes before the old one: this pair moves player 2 to 1.
    map.add_pair(ID_KIND_PLAYER, 1, 2);
    map.add_pair(ID_KIND_PLAYER, 2, 3);
    map.add_removed(ID_KIND_TEAM, 1);
    map.add_pair(ID_KIND_TEAM, 1, 2);
    map.add_pair(ID_KIND_COACH, 4, 9);
    struct CASE {
        const char* line;
        const char* expected;
    };
    // The first case catches a rewrite done in several passes: 3 becomes 2, and a second pass
    // would turn that into 1. An id the map does not know stays as it is, unlike a removed one,
    // which becomes 0. A link mark counts only with digits after the # and a closing >, so the two
    // malformed ones come back unchanged.
    const CASE cases[] = {
        {"<C:player#3> then <B:player#2>", "<C:player#2> then <B:player#1>"},
        {"<A:player#1> was removed", "<A:player#0> was removed"},
        {"<N:player#8> is unknown to the map", "<N:player#8> is unknown to the map"},
        {"<T:team#2> <U:team#1> <K:coach#9>", "<T:team#1> <U:team#0> <K:coach#4>"},
        {"../players/player_3.html ../teams/team_2.html ../coaches/coach_9.html",
         "../players/player_2.html ../teams/team_1.html ../coaches/coach_4.html"},
        {"<Open:player#3 no end", "<Open:player#3 no end"},
        {"<Odd:player#x3>", "<Odd:player#x3>"},
        {"", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(update_ids_in_text_line(c.line, &map), c.expected) << c.line;
}

// Calls the folder step on its own, with a map that moves player 12 to 7. File name and content
// must both change, and a file with another extension must keep its old id.
TEST_F(Purge, TextFilesOfAFolder)
{
    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_PLAYER, 7, 12);
    const FOLDER* folder = database->player_text_folder;
    write("text/players/player_12_history.txt", "<X:player#12>\n");
    write("text/players/notes.dat", "<X:player#12>\n");

    // A prefix naming no kind touches nothing.
    EXPECT_FALSE(update_ids_in_text_files(folder, &map, "odd files", "park_"));
    EXPECT_TRUE(exists("text/players/player_12_history.txt"));

    ASSERT_TRUE(update_ids_in_text_files(folder, &map, "player text files", "player_"));
    EXPECT_EQ(read("text/players/player_7_history.txt"), "<X:player#7>\n");
    EXPECT_FALSE(exists("text/players/player_12_history.txt"));
    EXPECT_FALSE(exists("text/players/player_12_history.txt.save"));
    EXPECT_EQ(read("text/players/notes.dat"), "<X:player#12>\n");

    // A line longer than the read buffer keeps its one line end.
    std::string long_line(20000, 'a');
    // The link lies behind 20000 other characters, so it has to be found beyond the first buffer.
    // The file keeps its name this time, since 7 is a new id and the map holds only 12 as an old
    // one.
    write("text/players/player_7_history.txt", long_line + "<Y:player#12>\nnext\n");
    ASSERT_TRUE(update_ids_in_text_files(folder, &map, "player text files", "player_"));
    EXPECT_EQ(read("text/players/player_7_history.txt"), long_line + "<Y:player#7>\nnext\n");
}

TEST_F(Purge, AFailedTextFileKeepsTheSavedOriginals)
{
    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_PLAYER, 7, 12);
    write("text/players/player_12_news.txt", "<X:player#12>\n");
    // The output name is taken by a folder, so the file cannot be written.
    fs::create_directories(root + "/text/players/player_7_news.txt");
    EXPECT_FALSE(update_ids_in_text_files(database->player_text_folder, &map, "player text files", "player_"));
    // The original is renamed before the result is written, so a failed write leaves its text
    // complete under the ".save" name. The log must name that file so that it can be found again.
    EXPECT_EQ(read("text/players/player_12_news.txt.save"), "<X:player#12>\n");
    EXPECT_TRUE(log_has("player_12_news.txt.save"));
}

// Player 2 of 3 removed: 3 becomes 2 in every record that names him, and a
// reference to the removed 2 becomes 0 instead of naming the new 2.
TEST_F(Purge, EveryReferenceToAPlayerMovesAndOneToTheRemovedPlayerIsCleared)
{
    TEAM* team = add_team(false, false);
    TEAM* other = add_team(false, false);
    PLAYER* first = add_player(false);
    add_player(true);
    PLAYER* third = add_player(false);
    first->team_id = third->team_id = 1;
    // The two entries in ROSTER_ALL cover an id that stays and one that moves; the entry in
    // ROSTER_ACTIVE names the removed player and must end as 0.
    team->rosters.set(ROSTER_ALL, 0, 1);
    team->rosters.set(ROSTER_ALL, 1, 3);
    team->rosters.set(ROSTER_ACTIVE, 0, 2);
    team->lineups[0][0] = LINEUP_SPOT{3, 7};
    // The position beside the removed player's id must be cleared too. Otherwise the spot would
    // hold a fielding position with no player in it.
    team->lineups[0][1] = LINEUP_SPOT{2, 6};
    team->depth_charts[1][4].starter = 3;
    team->depth_charts[1][4].backups[0] = DEPTH_CHART_BACKUP{2, 5, 0};
    team->pitching_slots[0] = 3;
    // Lists of ids behave differently from fixed slots: the removed player's entry is taken out
    // instead of being set to 0, so only the moved id is left. The manager's recently visited
    // players follow the same rule.
    team->not_interested_list.add(new int32_t(2));
    team->not_interested_list.add(new int32_t(3));
    third->contract.player_id = 3;

    SHORT_BATTING_STATS* appearance = new SHORT_BATTING_STATS();
    appearance->opponent_player_id = 2;
    appearance->team_id = 1;
    first->plate_appearances.add(appearance);
    INDIVIDUAL_BATTING_STATS* versus = new INDIVIDUAL_BATTING_STATS();
    versus->opponent_id = 3;
    first->batting_vs_pitchers.add(versus);

    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->add_recently_visited(2);
    manager->add_recently_visited(3);

    SCHEDULED_GAME* game = new SCHEDULED_GAME();
    game->home_team = 1;
    game->away_team = 2;
    game->winning_pitcher = 3;
    game->save_pitcher = 2;
    database->world->scheduled_games.add(game);
    // A removed player does not end a trade: his slot becomes 0 and the trade stays open. Only a
    // removed team drops it.
    TRADE* trade = new TRADE();
    trade->team_id[0] = 1;
    trade->team_id[1] = 2;
    trade->player_id[0][0] = 3;
    trade->player_id[1][0] = 2;
    database->trades.add(trade);
    MAIL_MESSAGE* message = new MAIL_MESSAGE();
    message->player_id[0] = 3;
    message->player_id[1] = 2;
    database->messages.add(message);
    CONTRACT_OFFER* offer = new CONTRACT_OFFER();
    offer->player_id = 3;
    database->contract_offers.add(offer);

    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    ASSERT_EQ(players, 1);
    ASSERT_EQ(database->teams.get(0), team);
    ASSERT_EQ(database->teams.get(1), other);

    struct CASE {
        const char* what;
        int32_t actual;
        int32_t expected;
    };
    const CASE cases[] = {
        {"roster slot 1", team->rosters[ROSTER_ALL][0], 1},
        {"roster slot 2", team->rosters[ROSTER_ALL][1], 2},
        {"active slot of the removed player", team->rosters[ROSTER_ACTIVE][0], 0},
        {"lineup spot", team->lineups[0][0].player_id, 2},
        {"lineup position", team->lineups[0][0].position, 7},
        {"removed lineup spot", team->lineups[0][1].player_id, 0},
        {"removed lineup position", team->lineups[0][1].position, 0},
        {"depth chart starter", team->depth_charts[1][4].starter, 2},
        {"removed depth chart backup", team->depth_charts[1][4].backups[0].player_id, 0},
        {"removed backup's starts", team->depth_charts[1][4].backups[0].starts, 0},
        {"pitching slot", team->pitching_slots[0], 2},
        {"trade list size", team->not_interested_list.count, 1},
        {"trade list entry", *static_cast<int32_t*>(team->not_interested_list.get(0)), 2},
        {"own contract", third->contract.player_id, 2},
        {"pitcher faced, removed", appearance->opponent_player_id, 0},
        {"batter's team", appearance->team_id, 1},
        {"pitcher faced", versus->opponent_id, 2},
        {"visited players", manager->recently_visited.count, 1},
        {"visited player", manager->get_recently_visited(0), 2},
        {"winning pitcher", game->winning_pitcher, 2},
        {"save pitcher, removed", game->save_pitcher, 0},
        {"trade player", trade->player_id[0][0], 2},
        {"trade player, removed", trade->player_id[1][0], 0},
        {"message player", message->player_id[0], 2},
        {"message player, removed", message->player_id[1], 0},
        {"contract offer", offer->player_id, 2},
    };
    // A non-fatal check with the name of the field reports every wrong reference in one run
    // instead of stopping at the first.
    for (const CASE& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // The purge ends with a save, so no error box means that this went through as well.
    EXPECT_TRUE(error_boxes.empty());
}

// Team 1 of 2 removed: team 2 becomes 1 for its players, managers and
// coaches; a reference to the removed team becomes 0 and an open trade with
// it is gone.
TEST_F(Purge, EveryReferenceToATeamMovesAndATradeWithTheRemovedTeamIsDropped)
{
    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    database->world->leagues.add(league);
    add_team(true, false);
    TEAM* kept = add_team(false, false);
    kept->league_id = 1;
    kept->affiliates[0] = 1;
    // This 1 is a player id, although team 1 is the one being removed. It must stay 1, which fails
    // if the ids of one kind are looked up among those of another. The coach id in the team's
    // manager field tests the same thing.
    kept->rosters.set(ROSTER_ALL, 0, 1);
    PLAYER* player = add_player(false);
    // The six team fields of the player alternate between the surviving team 2, which must become
    // 1, and the removed team 1, which must become 0, so a field that is skipped shows up either
    // way.
    player->team_id = 2;
    player->organization_id = 2;
    player->last_team_id = 1;
    player->draft_team_id = 2;
    player->claimed_team_id = 1;
    player->discovered_by_team_id = 2;
    player->contract.contract_team_id = 2;
    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
    line->team_id = 2;
    player->batting_lines.add(line);
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->team_id = 2;
    manager->organization_id = 2;
    manager->last_team_id = 1;
    COACH* coach = add_coach(false);
    coach->team_id = 2;
    kept->manager = coach->id;

    TRADE* trade = new TRADE();
    trade->team_id[0] = 1;
    trade->team_id[1] = 2;
    trade->player_id[1][0] = 1;
    database->trades.add(trade);
    MAIL_MESSAGE* message = new MAIL_MESSAGE();
    message->team_id[0] = 2;
    message->team_id[1] = 1;
    database->messages.add(message);
    SCHEDULED_GAME* game = new SCHEDULED_GAME();
    game->home_team = 2;
    game->away_team = 1;
    database->world->scheduled_games.add(game);
    // This global lies outside the database and still has to follow the team; with the old id it
    // would name a team that no longer exists.
    current_team_id = 2;

    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    ASSERT_EQ(teams, 1);
    ASSERT_EQ(database->teams.count, 1);
    EXPECT_EQ(kept->team_id, 1);

    struct CASE {
        const char* what;
        int32_t actual;
        int32_t expected;
    };
    const CASE cases[] = {
        {"player's team", player->team_id, 1},
        {"player's organisation", player->organization_id, 1},
        {"player's last team, removed", player->last_team_id, 0},
        {"drafting team", player->draft_team_id, 1},
        {"claiming team, removed", player->claimed_team_id, 0},
        {"discovering team", player->discovered_by_team_id, 1},
        {"contract team", player->contract.contract_team_id, 1},
        {"batting line team", line->team_id, 1},
        {"manager's team", manager->team_id, 1},
        {"manager's organisation", manager->organization_id, 1},
        {"manager's last team, removed", manager->last_team_id, 0},
        {"coach's team", coach->team_id, 1},
        {"team's manager", kept->manager, 1},
        {"affiliate, removed", kept->affiliates[0], 0},
        {"roster", kept->rosters[ROSTER_ALL][0], 1},
        {"message team", message->team_id[0], 1},
        {"message team, removed", message->team_id[1], 0},
        {"home team", game->home_team, 1},
        {"away team, removed", game->away_team, 0},
        {"team the screens show", current_team_id, 1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // The trade named team 1 on one side and team 2 on the other; left with
    // the old ids it would now be a trade of the kept team with itself.
    EXPECT_EQ(database->trades.count, 0);
}

// Files an earlier purge left behind when it failed: the current text file
// is the one renumbered, and the leftovers are kept aside, not lost.
TEST_F(Purge, LeftoverSaveFilesOfAnEarlierPurgeNeverReplaceCurrentFiles)
{
    add_player(false);
    add_player(true);
    add_player(false);
    // x has a current file and a leftover, while y has only a leftover. A step that took any
    // ".save" file for its own would overwrite x.txt with the stale text and bring y.txt back.
    write("text/leagues/x.txt", "newer <C:player#3>\n");
    write("text/leagues/x.txt.save", "stale <C:player#2>\n");
    write("text/leagues/y.txt.save", "only the leftover\n");
    write("pictures/player_3.jpg", "current three");
    write("pictures/player_1.jpg.save", "picture an earlier purge kept");

    // Null is accepted for each of the counts when the caller does not want them.
    ASSERT_TRUE(purge_deleted_persons_and_teams(nullptr, nullptr, nullptr));
    EXPECT_EQ(read("text/leagues/x.txt"), "newer <C:player#2>\n");
    // The link in the leftover still says 2, since a file moved aside is not rewritten.
    EXPECT_EQ(read("text/leagues/x.txt.save.stale"), "stale <C:player#2>\n");
    EXPECT_EQ(read("text/leagues/y.txt.save.stale"), "only the leftover\n");
    EXPECT_FALSE(exists("text/leagues/y.txt"));
    EXPECT_FALSE(exists("text/leagues/x.txt.save"));
    EXPECT_TRUE(log_has("x.txt.save was left by an earlier purge; it is kept as x.txt.save.stale"));

    EXPECT_EQ(read("pictures/player_2.jpg"), "current three");
    // Player 1 has no current picture, and the leftover must not be turned into one even though
    // its name fits him.
    EXPECT_FALSE(exists("pictures/player_1.jpg"));
    EXPECT_EQ(read("pictures/player_1.jpg.save.stale"), "picture an earlier purge kept");

    // A second leftover of the same name does not replace the first.
    write("text/leagues/x.txt.save", "second leftover\n");
    ID_CHANGE_MAP map;
    // The empty map changes no ids, which leaves moving the leftover aside as the only effect to
    // check. The empty prefix means the file names carry no id.
    ASSERT_TRUE(update_ids_in_text_files(database->league_text_folder, &map, "league text files", ""));
    EXPECT_EQ(read("text/leagues/x.txt.save.stale"), "stale <C:player#2>\n");
    // With ".stale" already taken, the next leftover gets a number at the end, so both texts are
    // kept.
    EXPECT_EQ(read("text/leagues/x.txt.save.stale2"), "second leftover\n");
    EXPECT_EQ(read("text/leagues/x.txt"), "newer <C:player#2>\n");
}

// The final save fails for real: a writer finds a folder where its file
// goes. The purge says so, names the last good save and returns false; the
// league's files are that save, not a half-written one.
TEST_F(Purge, AFailedFinalSaveIsReportedWithTheBackupAndReturnsFalse)
{
    add_player(false);
    add_player(true);
    add_player(false);
    // This save must succeed first: it provides the good files that the failed save is compared
    // with at the end.
    ASSERT_TRUE(database->save_database(false));
    std::string good_players = read("players.dat");
    // Without this check the comparisons below could pass on nothing, because read gives an empty
    // string for a file that is not there.
    ASSERT_FALSE(good_players.empty());
    fs::remove(root + "/faces.dat");
    // A directory of that name cannot be opened for writing, so the save fails without relying on
    // permissions.
    fs::create_directories(root + "/faces.dat");
    error_boxes.clear();

    int32_t teams = -1, players = -1, coaches = -1;
    EXPECT_FALSE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    // The counts are filled in even though the call returns false, because the removal itself has
    // already happened in memory.
    EXPECT_EQ(players, 1);
    ASSERT_FALSE(error_boxes.empty());
    const std::string& box = error_boxes.back();
    EXPECT_EQ(box.rfind("Errors occurred. To find out what happened, restore from backup", 0), 0u) << box;
    EXPECT_NE(box.find("The purged game could not be saved"), std::string::npos) << box;
    EXPECT_NE(box.find(root + "/auto-save"), std::string::npos) << box;
    // players.dat itself could have been written, since only faces.dat is blocked. It must still
    // hold the old save, so that the league's files belong together, and the backup must hold the
    // same bytes.
    EXPECT_EQ(read("players.dat"), good_players);
    EXPECT_EQ(read("auto-save/players.dat"), good_players);
}

}  // namespace
