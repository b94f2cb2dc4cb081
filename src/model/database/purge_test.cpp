#include "model/database/purge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

class Purge : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("DUVA_HOME");
        std::string base = home && home[0] ? home : "/tmp";
        fs::create_directories(base);
        std::string pattern = base + "/purge_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root = name.data();
        FOLDER* league_folder = new FOLDER();
        ASSERT_TRUE(league_folder->set_path_if_exists(root.c_str()));
        add_path_macro("$MYCUSTDATA", league_folder);
        add_path_macro("$MYAPPDATA", league_folder);
        database = new DATABASE("Purge.lg");
        database->league_folder = league_folder;
        database->world = new WORLD(database);
        database->person_pictures_folder = make_folder("pictures");
        database->profile_pictures_folder = make_folder("profiles");
        database->player_text_folder = make_folder("text/players");
        database->team_text_folder = make_folder("text/teams");
        database->league_text_folder = make_folder("text/leagues");
        database->html_players_folder = make_folder("html/players");
        saved_stream = gs_trace_stream;
        saved_trace = gs_trace_mode;
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");
        current_database = database;
        creation_database = nullptr;
    }

    void TearDown() override
    {
        if (HasFailure())
            std::printf("log:\n%s\n", gs_startup_log.c_str());
        delete database;
        current_database = nullptr;
        creation_database = nullptr;
        gs_trace_stream = saved_stream;
        gs_trace_mode = saved_trace;
        gs_startup_log.set("");
        fs::remove_all(root);
    }

    FOLDER* make_folder(const char* relative)
    {
        fs::create_directories(root + "/" + relative);
        FOLDER* folder = new FOLDER();
        EXPECT_TRUE(folder->set_path_if_exists((root + "/" + relative).c_str()));
        return folder;
    }

    void write(const std::string& relative, const std::string& text) const
    {
        std::ofstream out(root + "/" + relative, std::ios::binary | std::ios::trunc);
        out << text;
    }

    std::string read(const std::string& relative) const
    {
        std::ifstream in(root + "/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool exists(const std::string& relative) const { return fs::exists(root + "/" + relative); }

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

    PLAYER* add_player(bool deleted)
    {
        PLAYER* player = new PLAYER();
        player->id = database->players.count + 1;
        player->deleted = deleted;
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

    bool log_has(const std::string& text) const
    {
        return std::string(gs_startup_log.c_str()).find(text) != std::string::npos;
    }

    std::string root;
    DATABASE* database = nullptr;
    DEBUG_STREAM* saved_stream = nullptr;
    bool saved_trace = false;
};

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
    write("text/players/player_2_news.txt", "gone\n");
    write("text/leagues/league_1_news.txt",
          "<Cy:player#3> and <Bo:player#2> and <Al:player#1>; ../players/player_3.html\n");
    write("html/players/player_3.html", "old page");
    SCHEDULED_GAME* game = new SCHEDULED_GAME();
    game->winning_pitcher = 3;
    game->losing_pitcher = 1;
    game->save_pitcher = 2;
    database->world->scheduled_games.add(game);

    int32_t teams = -1, players = -1, coaches = -1;
    ASSERT_TRUE(purge_deleted_persons_and_teams(&teams, &players, &coaches));
    EXPECT_EQ(teams, 0);
    EXPECT_EQ(players, 1);
    EXPECT_EQ(coaches, 0);

    ASSERT_EQ(database->players.count, 2);
    EXPECT_EQ(database->players.get(0), first);
    EXPECT_EQ(database->players.get(1), third);
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(third->face->person_id, 2);

    std::vector<std::string> logs = files_starting("", "id_changelog_");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].find(':'), std::string::npos);
    EXPECT_EQ(read(logs[0]), "player\tchange\t1\t1\nplayer\tdelete\t2\t0\nplayer\tchange\t3\t2\n");

    EXPECT_EQ(read("pictures/player_1.jpg"), "one");
    EXPECT_EQ(read("pictures/player_2.jpg"), "three");
    EXPECT_FALSE(exists("pictures/player_3.jpg"));
    EXPECT_FALSE(exists("pictures/player_3_away.png"));
    EXPECT_EQ(files_starting("pictures", "player_").size(), 2u);  // no ".save" left
    EXPECT_EQ(read("profiles/player_2.png"), "profile three");

    EXPECT_FALSE(exists("text/players/player_2_news.txt"));
    EXPECT_FALSE(exists("text/players/player_3_history.txt"));
    EXPECT_EQ(read("text/players/player_2_history.txt"), "Traded for <Bo Two:player#2>, see <Cy:player#2>\n");
    EXPECT_EQ(read("text/leagues/league_1_news.txt"),
              "<Cy:player#2> and <Bo:player#2> and <Al:player#1>; ../players/player_2.html\n");
    EXPECT_TRUE(files_starting("text/leagues", "league_1_news.txt.").empty());
    EXPECT_FALSE(exists("html/players/player_3.html"));

    EXPECT_EQ(game->winning_pitcher, 2);
    EXPECT_EQ(game->losing_pitcher, 1);
    EXPECT_EQ(game->save_pitcher, 2);  // the removed player's id stays
    EXPECT_TRUE(log_has("Deleted players: 1"));
}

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
    write("pictures/coach_2.jpg", "jpg");
    write("pictures/coach_2.png", "png");
    write("text/players/player_1_news.txt", "<A:player#1>\n");
    SCOUTING_SET* set = new SCOUTING_SET();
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

    gs_startup_log.set("");
    static_cast<LEAGUE*>(database->world->leagues.get(0))->deleted = 1;
    log_database_info(database);
    EXPECT_TRUE(log_has("Number of Leagues: 1(plus deleted: 1)\n"));
}

TEST(PurgeTextLine, LinksAndReportPathsMoveOnceToTheirNewIds)
{
    // Player 1 removed: 2 becomes 1, 3 becomes 2. Team 1 removed: 2 becomes 1.
    ID_CHANGE_MAP map;
    map.add_pair(ID_KIND_PLAYER, 1, 2);
    map.add_pair(ID_KIND_PLAYER, 2, 3);
    map.add_pair(ID_KIND_TEAM, 1, 2);
    map.add_pair(ID_KIND_COACH, 4, 9);
    struct CASE {
        const char* line;
        const char* expected;
    };
    const CASE cases[] = {
        {"<C:player#3> then <B:player#2>", "<C:player#2> then <B:player#1>"},
        {"<A:player#1> was removed", "<A:player#1> was removed"},
        {"<T:team#2> <U:team#1> <K:coach#9>", "<T:team#1> <U:team#1> <K:coach#4>"},
        {"../players/player_3.html ../teams/team_2.html ../coaches/coach_9.html",
         "../players/player_2.html ../teams/team_1.html ../coaches/coach_4.html"},
        {"<Open:player#3 no end", "<Open:player#3 no end"},
        {"<Odd:player#x3>", "<Odd:player#x3>"},
        {"", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(update_ids_in_text_line(c.line, &map), c.expected) << c.line;
}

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
    EXPECT_EQ(read("text/players/player_12_news.txt.save"), "<X:player#12>\n");
    EXPECT_TRUE(log_has("player_12_news.txt.save"));
}

}  // namespace
