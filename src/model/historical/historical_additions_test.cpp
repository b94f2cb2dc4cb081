#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_player_import.h"
#include "model/historical/historical_test_world.h"
#include "model/player/player.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace {

// A Master line: the id in column 1, the birth year, month and day in 4 to
// 6, the names in 16 and 17, the debut date in 25.
std::string master_line(const char* id, const char* year, const char* month, const char* day)
{
    std::vector<std::string> fields(27);
    fields[1] = id;
    fields[4] = year;
    fields[5] = month;
    fields[6] = day;
    fields[16] = "Abe";
    fields[17] = id;
    fields[25] = "4/13/1920";
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

const char* const TABLES[] = {"Batting.csv",   "Pitching.csv",   "Fielding.csv",      "FieldingOF.csv",
                              "Fielding2.csv", "Batting2.csv",   "Pitching2.csv",     "FieldingOF2.csv",
                              "AllstarFull.csv", "UniNumbers.csv", "AwardsPlayers.csv", "HallOfFame.csv",
                              "Master.csv",    "Managers.csv"};

class HistoricalAdditions : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        database->world->current_date.set_date(4, 2015, 1);
        saved_league = current_league_id;
        current_league_id = league->league_id;
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        options.hist_league_id = 0;
        options.hist_all_eras = 0;
        options.hist_into_draft_pool = 0;
        for (const char* name : TABLES)
            write_file(name, "");
    }

    void TearDown() override
    {
        current_league_id = saved_league;
        HistoricalTestWorld::TearDown();
    }

    // The same Master rows as Master.csv and as the container.
    void write_master(const std::vector<std::string>& lines)
    {
        std::string csv = "lahmanID,playerID\n";
        RECORDS records;
        for (const std::string& line : lines) {
            csv += line + "\n";
            records.push_back({HVX_MASTER, line});
            records.push_back({HVX_BATTING, line.substr(2, line.find(',', 2) - 2) + ",1927,1,NYA"});
        }
        write_file("Master.csv", csv);
        write_file("historical_database.hvx", container_bytes(records));
    }

    // The players the import created, in creation order.
    std::vector<PLAYER*> created_since(int32_t count) const
    {
        std::vector<PLAYER*> found;
        for (int32_t i = count; i < database->players.count; ++i)
            found.push_back(static_cast<PLAYER*>(database->players.get(i)));
        return found;
    }

    // Runs the check for each source with a new importer per call, as the
    // game uses them: importer(tag) makes one.
    template <typename CHECK>
    void with_both_importers(CHECK check)
    {
        check(static_cast<HISTORICAL_IMPORTER*>(nullptr), "csv");
        check(static_cast<DB_HISTORICAL_IMPORTER*>(nullptr), "hvx");
    }

    int32_t saved_league = 0;
};

TEST_F(HistoricalAdditions, ListFileIdsInAnyCaseYearsOfOneOrMoreAndRepeats)
{
    write_master({master_line("abcde01", "1900", "6", "1"), master_line("fghij01", "1905", "3", "3")});
    write_file("players.txt",
               "ABCDE01,1927\n"   // found whatever its case
               "fghij01,0\n"      // year 0
               "fghij01,x\n"      // no number
               "fghij01\n"        // no year at all
               ",1927\n"          // no id
               "nobody01,1927\n"  // no row
               "abcde01,1930\n"   // the same player a second time
               + std::string(20000, 'z') + ",1927\n");  // longer than a line is read
    const FOLDER folder_of_list(database->historical_import.hist_folder);
    for (const uint8_t pool : {0, 1}) {
        database->historical_import.hist_into_draft_pool = pool;
        with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
            database->historical_import.hist_all_eras = 0;
            const int32_t before = database->players.count;
            ASSERT_TRUE(IMPORTER(database).import_players_from_file(&folder_of_list, "players.txt")) << kind;
            const std::vector<PLAYER*> players = created_since(before);
            ASSERT_EQ(players.size(), 2u) << kind;
            const int32_t seasons[] = {1927, 1930};
            for (size_t i = 0; i < players.size(); ++i) {
                const PLAYER* player = players[i];
                EXPECT_STREQ(player->historical_id.c_str(), "abcde01") << kind;
                EXPECT_EQ(player->historical_stats_year, seasons[i]) << kind;
                EXPECT_EQ(player->free_agent, 1) << kind;
                EXPECT_EQ(player->draft_eligible, pool) << kind;
                EXPECT_EQ(player->draft_league_id, league->league_id) << kind;
                // Aged as in his season: 27 in 1927, 30 in 1930, in the game's 2015.
                EXPECT_EQ(player->age, seasons[i] - 1900 - 1) << kind;
                EXPECT_EQ(player->college, pool) << kind;
            }
            EXPECT_EQ(database->historical_import.hist_league_id, league->league_id) << kind;
            EXPECT_EQ(database->historical_import.hist_all_eras, 1) << kind << ": rated against the neutral era";
        });
    }
}

TEST_F(HistoricalAdditions, AListOrTablesThatDoNotOpenImportNothing)
{
    write_master({master_line("abcde01", "1900", "6", "1")});
    write_file("players.txt", "abcde01,1927\n");
    const FOLDER folder_of_list(database->historical_import.hist_folder);
    database->historical_import.hist_all_eras = 0;
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t before = database->players.count;
        EXPECT_FALSE(IMPORTER(database).import_players_from_file(&folder_of_list, "missing.txt")) << kind;
        EXPECT_EQ(database->players.count, before) << kind;
    });
    std::filesystem::remove(folder + "/Master.csv");
    std::filesystem::remove(folder + "/historical_database.hvx");
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t before = database->players.count;
        EXPECT_FALSE(IMPORTER(database).import_players_from_file(&folder_of_list, "players.txt")) << kind;
        database->historical_import.hist_player_id.set("abcde01");
        EXPECT_FALSE(IMPORTER(database).import_single_player()) << kind;
        EXPECT_EQ(database->players.count, before) << kind;
        EXPECT_EQ(database->historical_import.hist_league_id, 0) << kind;
    });
    EXPECT_EQ(database->historical_import.hist_all_eras, 0) << "a failed import sets no option";
}

// The transactions screen's import: a list file wins over the typed
// player, the container is read when historical_database.hvx is a regular
// file, and nothing but regular files is opened.
TEST_F(HistoricalAdditions, TheScreensImportTakesTheListFirstAndTheContainerByItsPresence)
{
    write_master({master_line("abcde01", "1900", "6", "1"), master_line("fghij01", "1905", "3", "3")});
    write_file("players.txt", "fghij01,1927\n");
    const FOLDER folder_of_list(database->historical_import.hist_folder);
    HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    options.hist_player_id.set("abcde01");
    auto imported = [&](const char* list) -> std::string {
        const int32_t before = database->players.count;
        if (!import_historical_players(*database, list, &folder_of_list))
            return "failed";
        std::string ids;
        for (const PLAYER* player : created_since(before))
            ids += (ids.empty() ? "" : " ") + std::string(player->historical_id.c_str());
        return ids;
    };
    EXPECT_EQ(imported("players.txt"), "fghij01") << "the list, not the typed player";
    // The list's import leaves its last id as the typed one.
    options.hist_player_id.set("abcde01");
    EXPECT_EQ(imported(""), "abcde01");

    // Master.csv lists another player than the container: the container is
    // read while it is a regular file, the tables once it is a folder.
    write_file("Master.csv", "lahmanID,playerID\n" + master_line("csvonly01", "1901", "1", "1") + "\n");
    options.hist_player_id.set("csvonly01");
    EXPECT_EQ(imported(""), "failed") << "read from the container";
    std::filesystem::remove(folder + "/historical_database.hvx");
    std::filesystem::create_directory(folder + "/historical_database.hvx");
    EXPECT_EQ(imported(""), "csvonly01") << "a folder of that name is no container";

    // Pipes are not read: neither as the list nor as a table.
    ASSERT_EQ(::mkfifo((folder + "/pipe.txt").c_str(), 0600), 0);
    EXPECT_EQ(imported("pipe.txt"), "failed");
    std::filesystem::remove(folder + "/Master.csv");
    ASSERT_EQ(::mkfifo((folder + "/Master.csv").c_str(), 0600), 0);
    EXPECT_EQ(imported(""), "failed");
    EXPECT_FALSE(historical_file_is_regular(&folder_of_list, "Master.csv"));
    EXPECT_TRUE(historical_file_is_regular(&folder_of_list, "players.txt"));
}

TEST_F(HistoricalAdditions, TheFolderIsChosenOncePerGame)
{
    EXPECT_FALSE(historical_folder_chosen(*database));
    const FOLDER chosen(folder.c_str());
    auto* other = new DATABASE("Other.lg");
    choose_historical_folder(*other, chosen);
    EXPECT_TRUE(historical_folder_chosen(*other));
    EXPECT_FALSE(historical_folder_chosen(*database));
    EXPECT_STREQ(other->historical_import.hist_folder.path, chosen.path);
    delete other;
    // A game made later where the old one lay asks again.
    auto* next = new DATABASE("Next.lg");
    EXPECT_FALSE(historical_folder_chosen(*next));
    delete next;
}

TEST_F(HistoricalAdditions, SinglePlayerIsAsOldNowAsInHisSeason)
{
    write_master({master_line("abcde01", "1900", "6", "1"), master_line("young01", "1920", "5", "5")});
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        database->historical_import.hist_player_id.set("ABCDE01");
        const int32_t before = database->players.count;
        IMPORTER first(database);
        ASSERT_TRUE(first.import_single_player()) << kind;
        std::vector<PLAYER*> players = created_since(before);
        ASSERT_EQ(players.size(), 1u) << kind;
        const PLAYER* player = players[0];
        EXPECT_EQ(player->date_of_birth.year, 1988) << kind;
        EXPECT_EQ(player->date_of_birth.month, 6) << kind;
        EXPECT_EQ(player->date_of_birth.day, 1) << kind;
        EXPECT_EQ(player->age, 26) << kind;
        EXPECT_EQ(player->free_agent, 1) << kind;
        EXPECT_EQ(player->draft_eligible, 0) << kind;
        EXPECT_EQ(first.league_id, league->league_id) << kind;

        // Seven in his season: born 21 years and his experience before now.
        database->historical_import.hist_player_id.set("young01");
        ASSERT_TRUE(IMPORTER(database).import_single_player()) << kind;
        players = created_since(before + 1);
        ASSERT_EQ(players.size(), 1u) << kind;
        EXPECT_EQ(players[0]->date_of_birth.year, 2015 - players[0]->experience - 21) << kind;
        EXPECT_GE(players[0]->age, 15) << kind;

        // An id without a row has no tables to load.
        database->historical_import.hist_player_id.set("nobody01");
        EXPECT_FALSE(IMPORTER(database).import_single_player()) << kind;
        EXPECT_EQ(database->players.count, before + 2) << kind;
    });
}


// ---- A historical club added to the running league

// A Teams line: year, league, club and franchise ids, the full name in
// column 40, the park in 41 and the batting park factor in 43.
std::string teams_line(const char* league_code, const char* id, const char* name, const char* factor)
{
    std::vector<std::string> fields(46);
    fields[0] = "1927";
    fields[1] = league_code;
    fields[2] = id;
    fields[3] = std::string(id) + "F";
    fields[40] = name;
    fields[41] = std::string(name) + " Park";
    fields[43] = factor;
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

class HistoricalTeamImport : public HistoricalAdditions {
protected:
    void SetUp() override
    {
        HistoricalAdditions::SetUp();
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
        league->rules_financials = 1;
        WORLD* world = database->world;
        usa = add_nation("The United States");
        usa->this_is_the_usa = 1;
        canada = add_nation("Canada");
        for (const char* city : {"New York", "Arlington", "Los Angeles", "Texas"})
            add_city(usa, city);
        add_city(canada, "Toronto");
        (void)world;
    }

    NATION* add_nation(const char* name)
    {
        auto* nation = new NATION;
        nation->name.set(name);
        database->world->add_nation(nation);
        return nation;
    }

    void add_city(NATION* nation, const char* name)
    {
        auto* state = new STATE;
        state->name.set(name);
        database->world->add_state(state, nation);
        auto* city = new CITY;
        city->name.set(name);
        city->population = 100000;
        database->world->add_city(nation, city, state);
    }

    // The Teams rows as Teams.csv and as the container, with the players'
    // Master and Batting rows.
    void write_tables(const std::vector<std::string>& teams, const std::vector<std::string>& masters,
                      const std::vector<std::string>& batting)
    {
        std::string teams_csv = "yearID,lgID,teamID\n";
        std::string master_csv = "lahmanID,playerID\n";
        std::string batting_csv;
        RECORDS records;
        for (const std::string& line : teams) {
            teams_csv += line + "\n";
            records.push_back({HVX_TEAMS, line});
        }
        for (const std::string& line : masters) {
            master_csv += line + "\n";
            records.push_back({HVX_MASTER, line});
        }
        for (const std::string& line : batting) {
            batting_csv += line + "\n";
            records.push_back({HVX_BATTING, line});
        }
        write_file("Teams.csv", teams_csv);
        write_file("Master.csv", master_csv);
        write_file("Batting.csv", batting_csv);
        write_file("historical_database.hvx", container_bytes(records));
    }

    TEAM* last_team() const { return static_cast<TEAM*>(database->teams.get(database->teams.count - 1)); }

    int32_t city_id(const NATION* nation, const char* name) const
    {
        return database->world->get_city_id_by_name(name, nation->id);
    }

    NATION* usa = nullptr;
    NATION* canada = nullptr;
};

TEST_F(HistoricalTeamImport, ClubFromItsRowWithNameHomeAndPark)
{
    struct CASE {
        const char* league_code;
        const char* id;
        const char* name;
        const char* factor;
        const char* city;
        const char* nickname;
        const char* nation;
        const char* home;  // the city whose id the club gets; null none
        double factors;
        bool by_csv;
    } cases[] = {
        {"AL", "NYA", "New York Yankees", "96", "New York", "Yankees 1927", "The United States", "New York", 0.98,
         true},
        {"AL", "TOR", "Toronto Blue Jays", "110", "Toronto", "Blue Jays 1927", "Canada", "Toronto", 1.05, true},
        {"AL", "TEX", "Texas Rangers", "100", "Texas", "Rangers 1927", "The United States", "Arlington", 1.0, true},
        {"AL", "CAL", "California Angels", "", "California", "Angels 1927", "The United States", "Los Angeles",
         0.5, true},
        {"NL", "HOU", "Houston Colt 45 s", "100", "Houston Colt 45", "s 1927", "The United States", nullptr, 1.0,
         true},
        {"FL", "BAL", "Baltimore Terrapins", "100", "Baltimore", "Terrapins 1927", "The United States", nullptr,
         1.0, false},
    };
    std::vector<std::string> teams;
    std::vector<std::string> masters;
    std::vector<std::string> batting;
    for (const CASE& c : cases) {
        teams.push_back(teams_line(c.league_code, c.id, c.name, c.factor));
        const std::string player = std::string(c.id) + "pl01";
        masters.push_back(master_line(player.c_str(), "1900", "6", "1"));
        batting.push_back(player + ",1927,1," + c.id);
    }
    write_tables(teams, masters, batting);
    for (const CASE& c : cases) {
        with_both_importers([&](auto* tag, const char* kind) {
            using IMPORTER = std::remove_pointer_t<decltype(tag)>;
            const bool container = std::is_same_v<IMPORTER, DB_HISTORICAL_IMPORTER>;
            const int32_t teams_before = database->teams.count;
            const int32_t parks_before = database->parks.count;
            const int32_t players_before = database->players.count;
            IMPORTER importer(database);
            const bool imported = importer.import_teams(0, 0, KELM_STRING(c.id));
            ASSERT_EQ(imported, container || c.by_csv) << c.id << " " << kind;
            if (!imported) {
                EXPECT_EQ(database->teams.count, teams_before) << c.id << " " << kind;
                EXPECT_EQ(database->parks.count, parks_before) << c.id << " " << kind;
                return;
            }
            ASSERT_EQ(database->teams.count, teams_before + 1) << c.id << " " << kind;
            EXPECT_EQ(database->parks.count, parks_before + 1) << c.id << " " << kind << ": one park a club";
            const TEAM* team = last_team();
            EXPECT_STREQ(team->name.c_str(), c.city) << c.id << " " << kind;
            EXPECT_STREQ(team->nickname.c_str(), c.nickname) << c.id << " " << kind;
            EXPECT_STREQ(team->abbr.c_str(), c.id) << c.id << " " << kind;
            EXPECT_STREQ(team->historical_id.c_str(), c.id) << c.id << " " << kind;
            EXPECT_STREQ(team->historical_franchise_id.c_str(), (std::string(c.id) + "F").c_str()) << c.id;
            EXPECT_EQ(team->league_id, league->league_id) << c.id << " " << kind;
            EXPECT_EQ(team->level, 1) << c.id << " " << kind;
            const NATION* nation = database->world->get_nation(team->nation_id);
            ASSERT_NE(nation, nullptr) << c.id << " " << kind;
            EXPECT_STREQ(nation->name.c_str(), c.nation) << c.id << " " << kind;
            EXPECT_EQ(team->city_id, c.home ? city_id(nation, c.home) : 0) << c.id << " " << kind;
            if (c.home) {
                EXPECT_GT(team->city_id, 0) << c.id << " " << kind;
            }
            const PARK* park = database->get_park(team->park_id);
            ASSERT_NE(park, nullptr) << c.id << " " << kind;
            EXPECT_STREQ(park->name.c_str(), (std::string(c.name) + " Park").c_str()) << c.id << " " << kind;
            for (double factor : {park->avg, park->avg_l, park->avg_r, park->d, park->t, park->hr, park->hr_r,
                                  park->hr_l})
                EXPECT_DOUBLE_EQ(factor, c.factors) << c.id << " " << kind;
            // His one player signed, as old now as he was in 1927.
            ASSERT_EQ(database->players.count, players_before + 1) << c.id << " " << kind;
            const auto* player = static_cast<const PLAYER*>(database->players.get(players_before));
            EXPECT_EQ(player->organization_id, team->team_id) << c.id << " " << kind;
            EXPECT_EQ(player->date_of_birth.year, 1988) << c.id << " " << kind;
            EXPECT_EQ(player->age, 26) << c.id << " " << kind;
            EXPECT_NE(team->owner, 0) << c.id << " " << kind;
            EXPECT_GT(team->finances.ticket_price, 0) << c.id << " " << kind;
        });
    }
}

TEST_F(HistoricalTeamImport, NothingIsMadeUnlessTheClubAndItsPlayersLoad)
{
    write_tables({teams_line("AL", "NYA", "New York Yankees", "100"), teams_line("AL", "BOS", "Boston Red Sox", "100")},
                 {master_line("ruthba01", "1895", "2", "6")}, {"ruthba01,1927,1,NYA", "ghost01,1927,1,BOS"});
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t teams_before = database->teams.count;
        const int32_t parks_before = database->parks.count;
        struct REFUSED {
            const char* id;
            int32_t sub_league;
            int32_t division;
            const char* why;
        } refused[] = {
            {"CHA", 0, 0, "no row of the year"},
            {"", 0, 0, "no id"},
            {"nya", 0, 0, "another id in another case"},
            {"NYA", 0, 1, "no such division"},
            {"NYA", 1, 0, "no such sub-league"},
        };
        for (const REFUSED& r : refused) {
            IMPORTER importer(database);
            EXPECT_FALSE(importer.import_teams(r.sub_league, r.division, KELM_STRING(r.id))) << r.why << " " << kind;
        }
        // No player of the club in the statistics: its tables do not load.
        write_file("Batting.csv", "ruthba01,1927,1,NYA\n");
        write_file("historical_database.hvx",
                   container_bytes({{HVX_TEAMS, teams_line("AL", "BOS", "Boston Red Sox", "100")},
                                    {HVX_MASTER, master_line("ruthba01", "1895", "2", "6")},
                                    {HVX_BATTING, "ruthba01,1927,1,NYA"}}));
        IMPORTER unloaded(database);
        EXPECT_FALSE(unloaded.import_teams(0, 0, KELM_STRING("BOS"))) << kind;
        EXPECT_EQ(database->teams.count, teams_before) << kind;
        EXPECT_EQ(database->parks.count, parks_before) << kind;
        EXPECT_EQ(database->historical_import.hist_league_id, 0) << kind;
        // A damaged container reads nothing.
        write_file("historical_database.hvx", container_bytes({}, 2000000000));
        write_file("Teams.csv", "1927\n");
        IMPORTER damaged(database);
        EXPECT_FALSE(damaged.import_teams(0, 0, KELM_STRING("NYA"))) << kind;
        EXPECT_EQ(database->teams.count, teams_before) << kind;
    });
}

TEST_F(HistoricalTeamImport, ClubWhosePlayersHaveNoMasterRowsStillGetsOwnerAndFinances)
{
    write_tables({teams_line("AL", "BOS", "Boston Red Sox", "100")}, {master_line("ruthba01", "1895", "2", "6")},
                 {"ghost01,1927,1,BOS"});
    with_both_importers([&](auto* tag, const char* kind) {
        using IMPORTER = std::remove_pointer_t<decltype(tag)>;
        const int32_t players_before = database->players.count;
        IMPORTER importer(database);
        ASSERT_TRUE(importer.import_teams(0, 0, KELM_STRING("BOS"))) << kind;
        const TEAM* team = last_team();
        EXPECT_STREQ(team->nickname.c_str(), "Red Sox 1927") << kind;
        EXPECT_EQ(database->players.count, players_before) << kind;
        EXPECT_NE(team->owner, 0) << kind;
        EXPECT_GT(team->finances.ticket_price, 0) << kind;
        EXPECT_EQ(database->historical_import.hist_league_id, league->league_id) << kind;
    });
}

TEST(HistoricalImportMessages, TitleAndTextByResult)
{
    struct CASE {
        HISTORICAL_IMPORT_MESSAGE message;
        const char* title;
        const char* text;
    } cases[] = {
        {historical_player_import_message(false, true), "Error!", "The historical player import failed!"},
        {historical_player_import_message(true, true), "Information",
         "The historical player import succeeded! The imported player(s) is/are now in the draft pool."},
        {historical_player_import_message(true, false), "Information",
         "The historical player import succeeded! The imported player(s) is/are now a free agent."},
        {historical_team_import_message(false), "Error!", "The historical team import failed!"},
        {historical_team_import_message(true), "Information", "The historical team import succeeded!"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(c.message.title, c.title);
        EXPECT_STREQ(c.message.text, c.text);
    }
}

}  // namespace
