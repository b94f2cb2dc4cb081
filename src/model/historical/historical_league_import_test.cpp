#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/historical/csv_field_list.h"
#include "model/historical/db_entry.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_test_world.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

using namespace historical_tables;

// The 1927 fixture: two AL clubs and one NL club, six players (one of a club
// outside the league, one without a club of the season), one opening
// manager with ten earlier seasons, and the 1926 season's history with its
// World Series; St. Louis's franchise has no club in 1927.
class HistoricalLeagueImport : public HistoricalTestWorld {
protected:
    void SetUp() override
    {
        HistoricalTestWorld::SetUp();
        ASSERT_TRUE(point_historical_import_folder(database, league));
        HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
        options.hist_year = 1927;
        options.hist_complete_history = 1;
        options.hist_import_players = 1;
        options.hist_keep_season_stats = 0;
        // A world of its own: the league step builds the default one only
        // for a world without nations.
        auto* usa = new NATION;
        usa->name.set("The United States");
        usa->this_is_the_usa = 1;
        database->world->add_nation(usa);
        auto* canada = new NATION;
        canada->name.set("Canada");
        database->world->add_nation(canada);
        database->world->current_date.set_date(4, 1927, 1);
        ASSERT_TRUE(write_1927_tables(folder));
        saved_creation = creation_database;
        saved_year = last_import_year;
    }

    void TearDown() override
    {
        creation_database = saved_creation;
        last_import_year = saved_year;
        HistoricalTestWorld::TearDown();
    }

    TEAM* club(const LEAGUE* built, const char* abbr) const
    {
        for (int32_t i = 0; i < database->teams.count; ++i) {
            auto* team = static_cast<TEAM*>(database->teams.get(i));
            if (team && team->league_id == built->league_id && team->abbr.equals(abbr))
                return team;
        }
        return nullptr;
    }

    PLAYER* player(const char* id) const
    {
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* found = static_cast<PLAYER*>(database->players.get(i));
            if (found && found->historical_id.equals(id))
                return found;
        }
        return nullptr;
    }

    bool active(const PLAYER* wanted) const
    {
        for (int32_t i = 0; i < database->active_players.count; ++i)
            if (database->active_players.get(i) == wanted)
                return true;
        return false;
    }

    std::vector<std::string> roster(const TEAM* team) const
    {
        std::vector<std::string> ids;
        for (int32_t i = 0; i < database->players.count; ++i) {
            const auto* found = static_cast<const PLAYER*>(database->players.get(i));
            if (found && found->team_id == team->team_id)
                ids.push_back(found->historical_id.c_str());
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    COACH* coach(int32_t id) const
    {
        return id > 0 && id <= database->coaches.count ? static_cast<COACH*>(database->coaches.get(id - 1)) : nullptr;
    }

    DATABASE* saved_creation = nullptr;
    int32_t saved_year = 0;
};

using NAMES = std::vector<std::string>;

TEST_F(HistoricalLeagueImport, NewGameOf1927HasItsRostersHistoryAndManager)
{
    creation_database = database;
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.import());
    LEAGUE* built = database->world->get_league(importer.league_id);
    ASSERT_NE(built, nullptr);
    TEAM* yankees = club(built, "NYA");
    TEAM* athletics = club(built, "PHA");
    TEAM* pirates = club(built, "PIT");
    ASSERT_TRUE(yankees && athletics && pirates);

    EXPECT_EQ(roster(yankees), (NAMES{"gehrilo01", "ruthba01"}));
    EXPECT_EQ(roster(athletics), NAMES{"simmoal01"});
    EXPECT_EQ(roster(pirates), NAMES{"wanerpa01"});
    // A player of a club outside the league is the league's free agent.
    PLAYER* hornsby = player("hornsro01");
    ASSERT_NE(hornsby, nullptr);
    EXPECT_EQ(hornsby->free_agent, 1);
    EXPECT_EQ(hornsby->team_id, 0);
    EXPECT_EQ(hornsby->last_league_id, built->league_id);
    // A listed player without a club of the season is retired, kept with
    // his id, and off the active list.
    PLAYER* retired = player("oldtimer01");
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->retired, 1);
    EXPECT_GT(retired->id, 0);
    EXPECT_EQ(database->players.get(retired->id - 1), retired);
    EXPECT_FALSE(active(retired));
    EXPECT_TRUE(active(player("ruthba01")));
    // A new game keeps the players' ages of the season.
    EXPECT_EQ(player("ruthba01")->date_of_birth.year, 1895);
    EXPECT_EQ(player("ruthba01")->age, 31);

    // The opening manager: ten earlier seasons and this one.
    COACH* huggins = coach(yankees->manager);
    ASSERT_NE(huggins, nullptr);
    EXPECT_STREQ(huggins->get_last_name().c_str(), "Huggins");
    EXPECT_STREQ(huggins->get_nick_name().c_str(), "Skip");
    EXPECT_EQ(huggins->experience, 11);
    EXPECT_EQ(huggins->teach_hitting, 148);
    EXPECT_EQ(huggins->handle_players, 148);
    EXPECT_EQ(huggins->team_id, yankees->team_id);
    EXPECT_EQ(huggins->organization_id, yankees->team_id);
    EXPECT_EQ(huggins->league_id, built->league_id);
    EXPECT_EQ(huggins->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(huggins->position, COACH_ROLE_MANAGER);
    EXPECT_EQ(huggins->contract_years, 3);
    EXPECT_EQ(huggins->contract_salary, int32_t(3 * built->rules_average_coach_salary));
    EXPECT_EQ(huggins->height, 168);
    EXPECT_EQ(huggins->bats, 2);
    EXPECT_EQ(huggins->date_of_birth.year, 1878);
    // A replacement and a club outside the league get nobody.
    EXPECT_EQ(athletics->manager, 0);
    EXPECT_EQ(pirates->manager, 0);
    EXPECT_EQ(database->coaches.count, 1);

    // Every season from 1871 to the one before.
    ASSERT_EQ(built->histories.count, 1926 - 1871 + 1);
    EXPECT_EQ(static_cast<LEAGUE_HISTORY*>(built->histories.get(0))->year, 1871);
    const LEAGUE_HISTORY* last = built->find_history(1926);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(built->find_history(1927), nullptr);
    // St. Louis's franchise is no club of 1927: an inactive club without
    // park or city holds its season, the champion's.
    TEAM* cardinals = database->find_team_by_hist_franchise_id("STL", built->league_id, true);
    ASSERT_NE(cardinals, nullptr);
    EXPECT_EQ(cardinals->deleted, 1);
    EXPECT_EQ(cardinals->park_id, 0);
    EXPECT_EQ(cardinals->city_id, 0);
    EXPECT_EQ(last->champion_team_id, cardinals->team_id);
    ASSERT_EQ(cardinals->history.count, 1);
    const auto* cardinals_1926 = static_cast<const TEAM_HISTORY*>(cardinals->history.get(0));
    EXPECT_EQ(cardinals_1926->won_playoffs, 1);
    EXPECT_EQ(cardinals_1926->made_playoffs, 1);
    EXPECT_EQ(cardinals_1926->sub_league_id, 1);
    // The World Series: first club column 2, second column 4, the second
    // the winner, the wins of columns 5 and 6.
    ASSERT_EQ(last->playoff_series.count, 1);
    const auto* series = static_cast<const PLAYOFF_SERIES*>(last->playoff_series.get(0));
    EXPECT_EQ(series->team_id0, pirates->team_id);
    EXPECT_EQ(series->team_id1, yankees->team_id);
    EXPECT_EQ(series->winner, yankees->team_id);
    EXPECT_EQ(series->result0, 3);
    EXPECT_EQ(series->result1, 4);
    EXPECT_EQ(series->best_of, 7);
    EXPECT_EQ(series->finished, 1);
    EXPECT_STREQ(last->round_names[0].c_str(), "World Series");
    EXPECT_STREQ(last->round_names[1].c_str(), "World Series");
    EXPECT_EQ(last->playoff_rounds, 1);
    // An inactive club is never found for a series; 1902's is never read.
    const auto* series_1925 = static_cast<const PLAYOFF_SERIES*>(built->find_history(1925)->playoff_series.get(0));
    ASSERT_NE(series_1925, nullptr);
    EXPECT_EQ(series_1925->team_id0, 0);
    EXPECT_EQ(built->find_history(1902)->playoff_series.count, 0);
    // A season without AL or NL rows still has its two empty sub-leagues.
    const LEAGUE_HISTORY* first = built->find_history(1871);
    ASSERT_EQ(first->structure.count, 2);
    EXPECT_EQ(first->champion_team_id, 0);
}

// Without players the import builds the league and runs the managers' step;
// the loader reads no table, so no player comes and no manager is known.
TEST_F(HistoricalLeagueImport, WithoutPlayersOnlyTheLeagueAndManagersStepsRun)
{
    database->historical_import.hist_import_players = 0;
    const int32_t players = database->players.count;
    std::vector<std::string> steps;
    static std::vector<std::string>* seen = nullptr;
    seen = &steps;
    const HISTORICAL_IMPORT_OBSERVER saved = historical_import_observer;
    historical_import_observer = [](const char* service, int32_t, int32_t) { seen->push_back(service); };
    HISTORICAL_IMPORTER importer(database);
    const bool imported = importer.import();
    historical_import_observer = saved;
    ASSERT_TRUE(imported);
    EXPECT_EQ(database->players.count, players);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "HISTORICAL_IMPORTER::import_managers"), steps.end());
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "HISTORICAL_IMPORTER::import_rosters"), steps.end());
    EXPECT_NE(database->world->get_league(importer.league_id), nullptr);
    EXPECT_EQ(database->coaches.count, 0);
}

// A season imported into a running game keeps each player's age of the
// season in the game's year, the retired player's too.
TEST_F(HistoricalLeagueImport, RunningGameMovesBirthYearsToTheGamesYear)
{
    creation_database = nullptr;
    database->world->current_date.set_date(4, 1990, 1);
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.import());
    EXPECT_EQ(player("ruthba01")->date_of_birth.year, 1895 + 1990 - 1927);
    EXPECT_EQ(player("ruthba01")->age, 32);
    EXPECT_EQ(player("oldtimer01")->date_of_birth.year, 1880 + 1990 - 1927);
}

// A damaged or missing table fails the import before any player or history
// is made.
TEST_F(HistoricalLeagueImport, AMissingTableFailsBeforeAnyPlayerIsMade)
{
    for (const char* name : {"Master.csv", "Managers.csv", "Batting.csv"}) {
        TearDown();
        SetUp();
        std::filesystem::remove(folder + "/" + name);
        const int32_t players = database->players.count;
        HISTORICAL_IMPORTER importer(database);
        EXPECT_FALSE(importer.import()) << name;
        EXPECT_EQ(database->players.count, players) << name;
        EXPECT_EQ(database->coaches.count, 0) << name;
        const LEAGUE* built = database->world->get_league(importer.league_id);
        ASSERT_NE(built, nullptr) << name;
        EXPECT_EQ(built->histories.count, 0) << name;
    }
}

// The history step alone, on a Teams table of its own.
class HistoricalPostseason : public HistoricalLeagueImport {
protected:
    void SetUp() override
    {
        HistoricalLeagueImport::SetUp();
        std::string text;
        for (const std::string& row : {
                 teams_row(1899, "NL", "BSN", "ATL", "", 95, 57, "Boston Beaneaters"),
                 teams_row(1901, "NL", "BSN", "ATL", "", 69, 69, "Boston Beaneaters"),
                 teams_row(1949, "AL", "NYA", "NYY", "", 97, 57, "New York Yankees"),
                 teams_row(1950, "AL", "NYA", "NYY", "", 98, 56, "New York Yankees"),
                 teams_row(1950, "NL", "PHI", "PHI", "", 91, 63, "Philadelphia Phillies"),
                 teams_row(1985, "AL", "NYA", "NYY", "E", 90, 72, "New York Yankees", {{32, "4375"}}),
                 teams_row(1985, "AL", "BOS", "BOS", "E", 85, 77, "Boston Red Sox"),
                 teams_row(1985, "AL", "TOR", "TOR", "E", 85, 75, "Toronto Blue Jays"),
                 teams_row(1985, "AL", "KCA", "KCR", "W", 91, 71, "Kansas City Royals"),
                 teams_row(1995, "AL", "KCA", "KCR", "W", 70, 74, "Kansas City Royals"),
             })
            text += row + "\n";
        write_file("Teams.csv", text);
        write_file("SeriesPost.csv", "");
    }

    // A league of the import year to hang the history on.
    LEAGUE* history_of(int32_t year, uint8_t keep, HISTORICAL_IMPORTER* importer)
    {
        database->historical_import.hist_year = year;
        database->historical_import.hist_keep_season_stats = keep;
        auto* built = new LEAGUE;
        built->league_id = 100;
        database->world->leagues.add(built);
        importer->league_id = built->league_id;
        imported = importer->import_postseason();
        return built;
    }

    const TEAM_HISTORY* season(const char* franchise, int32_t year)
    {
        const TEAM* team = database->find_team_by_hist_franchise_id(franchise, 100, true);
        for (int32_t i = 0; team && i < team->history.count; ++i) {
            const auto* entry = static_cast<const TEAM_HISTORY*>(team->history.get(i));
            if (entry->year == year)
                return entry;
        }
        return nullptr;
    }

    bool imported = false;
};

TEST_F(HistoricalPostseason, LastSeasonFollowsTheKeepSeasonOption)
{
    struct CASE {
        int32_t year;
        uint8_t keep;
        int32_t last;
    } cases[] = {{1950, 0, 1949}, {1950, 1, 1950}, {1871, 0, 0}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        HISTORICAL_IMPORTER importer(database);
        const LEAGUE* built = history_of(c.year, c.keep, &importer);
        const int32_t seasons = c.last ? c.last - 1871 + 1 : 0;
        // Before 1871 there is no season and no row: nothing is written.
        EXPECT_EQ(imported, seasons > 0);
        ASSERT_EQ(built->histories.count, seasons) << c.year << int(c.keep);
        if (seasons) {
            EXPECT_EQ(static_cast<const LEAGUE_HISTORY*>(built->histories.get(seasons - 1))->year, c.last);
        }
    }
}

TEST_F(HistoricalPostseason, StandingsDivisionsAndLinesOfPastSeasons)
{
    HISTORICAL_IMPORTER importer(database);
    const LEAGUE* built = history_of(1996, 0, &importer);
    ASSERT_TRUE(imported);
    // Games behind: 90-72, 85-77 and 85-75 over 162, 162 and 160 games.
    EXPECT_DOUBLE_EQ(season("NYY", 1985)->gb, 0.0);
    EXPECT_DOUBLE_EQ(season("BOS", 1985)->gb, 5.0);
    EXPECT_DOUBLE_EQ(season("TOR", 1985)->gb, 4.0);
    // The NL is the second sub-league only from 1901.
    EXPECT_EQ(season("ATL", 1899)->sub_league_id, 0);
    EXPECT_EQ(season("ATL", 1901)->sub_league_id, 1);
    // A West club is division 1 before three divisions, 2 after.
    EXPECT_EQ(season("KCR", 1985)->division_id, 1);
    EXPECT_EQ(season("KCR", 1995)->division_id, 2);
    // Outs recorded as innings and thirds.
    EXPECT_EQ(season("NYY", 1985)->pitching_stats.ip, 1458);
    EXPECT_EQ(season("NYY", 1985)->pitching_stats.ipf, 1);
    EXPECT_DOUBLE_EQ(season("NYY", 1985)->pct, 90.0 / 162.0);
    // 1985's AL: an eastern and a western division.
    const LEAGUE_HISTORY* year_1985 = built->find_history(1985);
    ASSERT_NE(year_1985, nullptr);
    const auto* al = static_cast<const SUB_LEAGUE*>(year_1985->structure.get(0));
    ASSERT_EQ(al->divisions.count, 2);
    EXPECT_STREQ(al->get_division(0)->name.c_str(), "Eastern Division");
    EXPECT_STREQ(al->get_division(1)->name.c_str(), "Western Division");
    EXPECT_EQ(al->get_division(0)->team_ids.count, 3);
    // Every club of the past is an inactive club of the league.
    EXPECT_EQ(database->find_team_by_hist_franchise_id("TOR", 100, true)->nation_id,
              database->world->get_nation_id_by_name("Canada"));
}

TEST_F(HistoricalPostseason, MissingOrDamagedFilesWriteNothing)
{
    struct CASE {
        const char* file;
        const char* text;  // null: the file is removed
    } cases[] = {{"Teams.csv", nullptr}, {"SeriesPost.csv", nullptr}, {"Teams.csv", "1901\n"}, {"Teams.csv", ""}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        if (c.text)
            write_file(c.file, c.text);
        else
            std::filesystem::remove(folder + "/" + c.file);
        const int32_t teams = database->teams.count;
        database->historical_import.hist_year = 1950;
        auto* built = new LEAGUE;
        built->league_id = 100;
        database->world->leagues.add(built);
        HISTORICAL_IMPORTER importer(database);
        importer.league_id = 100;
        EXPECT_FALSE(importer.import_postseason()) << c.file;
        EXPECT_EQ(built->histories.count, 0) << c.file;
        EXPECT_EQ(database->teams.count, teams) << c.file;
    }
}

// The all-eras position plan: the usual settings give 44 players a club,
// the strategy and the rotation move relievers and bench players.
TEST(HistoricalRosterPlan, SlotCountsFollowRotationAndStrategy)
{
    struct CASE {
        int16_t rotation;
        int16_t relievers;
        int16_t stamina;
        std::vector<int32_t> counts;  // slots 2 to 15
    } cases[] = {
        {5, 2, -1, {2, 1, 1, 1, 1, 1, 1, 1, 1, 6, 7, 3, 3, 15}},
        {5, 1, 0, {2, 1, 1, 1, 1, 1, 1, 1, 1, 6, 7, 3, 3, 15}},
        {1, -2, 1, {2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 5, 6, 6, 15}},
        {5, -2, 2, {2, 1, 1, 1, 1, 1, 1, 1, 1, 6, 1, 6, 6, 15}},
        // More starters than the staff holds: no reliever.
        {12, 2, 0, {2, 1, 1, 1, 1, 1, 1, 1, 1, 13, 0, 3, 3, 15}},
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.rotation_size = c.rotation;
        league.strategy_relievers = c.relievers;
        league.strategy_stamina = c.stamina;
        std::vector<int32_t> counts;
        for (int32_t slot = 2; slot <= 15; ++slot)
            counts.push_back(std::max(0, historical_roster_slot_count(league, slot)));
        EXPECT_EQ(counts, c.counts) << c.rotation << " " << c.relievers << " " << c.stamina;
    }
    LEAGUE usual;
    int32_t total = 0;
    for (int32_t slot = 2; slot <= 15; ++slot)
        total += historical_roster_slot_count(usual, slot);
    EXPECT_EQ(total, 44);
    EXPECT_EQ(historical_roster_slot_count(usual, 1), 0);
    EXPECT_EQ(historical_roster_slot_count(usual, 16), 0);
}

// Rows of every era fill the clubs by the plan; each row serves once.
TEST_F(HistoricalLeagueImport, AllErasFillEveryClubByThePlan)
{
    database->historical_import.hist_all_eras = 1;
    database->historical_import.hist_complete_history = 0;
    std::string master = "lahmanID,playerID,managerID\n";
    constexpr int ROWS = 3 * 44 + 5;
    for (int i = 0; i < ROWS; ++i) {
        COLUMNS fits = {{34, "1"}, {35, "2"}, {36, "3"}, {46, "150"}};
        for (int c = 47; c <= 54; ++c)
            fits[c] = "200";
        const std::string id = "era" + std::to_string(i) + "x01";
        master += master_row(i + 1, id.c_str(), 1900 + i % 60, "Any", "Player", fits) + "\n";
    }
    master += master_row(ROWS + 1, "x", 1900, "Short", "Id") + "\n";  // an id too short to be picked
    write_file("Master.csv", master);
    duva_srand(141);
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.import());
    const LEAGUE* built = database->world->get_league(importer.league_id);
    std::set<std::string> seen;
    for (const char* abbr : {"NYA", "PHA", "PIT"}) {
        const std::vector<std::string> ids = roster(club(built, abbr));
        EXPECT_EQ(ids.size(), 44u) << abbr;
        for (const std::string& id : ids)
            EXPECT_TRUE(seen.insert(id).second) << id << " used twice";
    }
    EXPECT_EQ(seen.count("x"), 0u);
    EXPECT_EQ(importer.master_rows.count, ROWS + 1 - 3 * 44);
}

TEST_F(HistoricalLeagueImport, AllErasWithoutRowsPicksNobody)
{
    database->historical_import.hist_all_eras = 1;
    database->historical_import.hist_complete_history = 0;
    write_file("Master.csv", "lahmanID,playerID,managerID\n");
    const int32_t players = database->players.count;
    HISTORICAL_IMPORTER importer(database);
    ASSERT_TRUE(importer.import());
    EXPECT_EQ(database->players.count, players);
    EXPECT_FALSE(importer.import_players(0));
}

// The container importer counts the seasons before the import year only.
TEST_F(HistoricalLeagueImport, ContainerManagerCountsEarlierSeasons)
{
    HISTORICAL_IMPORTER csv(database);
    ASSERT_TRUE(csv.import_league());
    DB_HISTORICAL_IMPORTER container(database);
    container.league_id = csv.league_id;
    auto add = [&](uint8_t code, const std::string& line) {
        std::string fields;
        std::stringstream in(line);
        for (std::string field; std::getline(in, field, ',');)
            fields += field + "\t";
        auto* entry = new DB_ENTRY;
        ASSERT_TRUE(entry->set_text(code, fields.c_str()));
        container.entries.add(entry);
    };
    for (int year = 1917; year <= 1927; ++year)
        add(16, "huggimi01," + std::to_string(year) + ",NYA,AL,1");
    add(0, line_of({{0, "7"}, {2, "huggimi01"}, {4, "1878"}, {16, "Miller"}, {17, "Huggins"}, {20, "NULL"}}));
    add(0, line_of({{0, "8"}, {1, "ruthba01"}, {2, "x"}}));  // no manager: a one-letter id
    ASSERT_TRUE(container.import_managers());
    ASSERT_EQ(database->coaches.count, 1);
    const COACH* huggins = coach(1);
    EXPECT_EQ(huggins->experience, 10);
    EXPECT_EQ(huggins->teach_pitching, 140);
    EXPECT_EQ(huggins->nick_name, nullptr);
}

TEST(HistoricalManagers, NicknamesAndAbilities)
{
    EXPECT_EQ(historical_manager_nickname("Skip;Boss"), "Skip");
    EXPECT_EQ(historical_manager_nickname("Skip/Boss"), "Skip");
    EXPECT_EQ(historical_manager_nickname("NULL"), "");
    EXPECT_EQ(historical_manager_nickname(""), "");
    EXPECT_EQ(historical_manager_ability(11), 148);
    EXPECT_EQ(historical_manager_ability(10), 140);
    EXPECT_EQ(historical_manager_ability(17), 196);
    EXPECT_EQ(historical_manager_ability(18), 200);
    EXPECT_EQ(historical_manager_ability(250), 200);
}

// The debut class's photos: first_last in lower case, dots dropped, blanks
// as underscores, ".png" before ".jpg", and nothing outside the folders.
TEST_F(HistoricalLeagueImport, DebutClassPhotosStayInsideTheirFolders)
{
    HISTORICAL_IMPORTER league_step(database);
    ASSERT_TRUE(league_step.import_league());
    const std::string photos = folder + "/photos";
    const std::string pictures = folder + "/pictures";
    std::filesystem::create_directories(photos);
    std::filesystem::create_directories(pictures);
    delete database->photos_folder;
    database->photos_folder = new FOLDER;
    ASSERT_TRUE(database->photos_folder->set_path_if_exists(photos.c_str()));
    delete database->person_pictures_folder;
    database->person_pictures_folder = new FOLDER;
    ASSERT_TRUE(database->person_pictures_folder->set_path_if_exists(pictures.c_str()));
    std::ofstream(photos + "/j_doe_jr.png") << "png";
    std::ofstream(photos + "/ann_roe.jpg") << "jpg";
    std::ofstream(folder + "/evil.png") << "outside";

    HISTORICAL_IMPORTER importer(database);
    for (const std::string& line : {master_row(1, "doejo01", 1905, "J.", "Doe Jr"),
                                    master_row(2, "roean01", 1905, "Ann", "Roe"),
                                    master_row(3, "evilx01", 1905, "../..", "evil")}) {
        auto* row = new PTRARRAY(15);
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        make_csv_field_list(row, text.data());
        importer.master_rows.add(row);
    }
    EXPECT_TRUE(importer.import_players(1));
    EXPECT_EQ(historical_photo_name(player("doejo01")), "j_doe_jr");
    EXPECT_EQ(historical_photo_name(player("evilx01")), "__evil");
    EXPECT_TRUE(std::filesystem::exists(pictures + "/j_doe_jr.png"));
    EXPECT_TRUE(std::filesystem::exists(pictures + "/ann_roe.jpg"));
    EXPECT_FALSE(std::filesystem::exists(pictures + "/ann_roe.png"));
    std::vector<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(pictures))
        copied.push_back(entry.path().filename().string());
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (NAMES{"ann_roe.jpg", "j_doe_jr.png"}));
    // Rookies of the season: on the club of their team, or free agents.
    EXPECT_EQ(player("doejo01")->draft_eligible, 0);
    EXPECT_EQ(player("doejo01")->free_agent, 1);
}

}  // namespace

namespace {

// A debut class for the draft pool: eligible for the league's draft, a year
// older than in their season, and one too young for it born 21 years before
// the game's year.
TEST_F(HistoricalLeagueImport, DraftPoolClassIsEligibleForTheLeaguesDraft)
{
    HISTORICAL_IMPORTER league_step(database);
    ASSERT_TRUE(league_step.import_league());
    HISTORICAL_IMPORTER importer(database);
    for (const std::string& line : {master_row(1, "poolaa01", 1905, "Al", "Pool"),
                                    master_row(2, "poolbb01", 1911, "Bo", "Pool", {{5, "12"}, {6, "31"}})}) {
        auto* row = new PTRARRAY(15);
        std::vector<char> text(line.begin(), line.end());
        text.push_back('\0');
        make_csv_field_list(row, text.data());
        importer.master_rows.add(row);
    }
    EXPECT_TRUE(importer.import_players(0));
    for (const char* id : {"poolaa01", "poolbb01"}) {
        const PLAYER* prospect = player(id);
        ASSERT_NE(prospect, nullptr) << id;
        EXPECT_EQ(prospect->draft_eligible, 1) << id;
        EXPECT_EQ(prospect->draft_league_id, league_step.league_id) << id;
        EXPECT_EQ(prospect->free_agent, 1) << id;
        EXPECT_EQ(prospect->team_id, 0) << id;
    }
    EXPECT_EQ(player("poolaa01")->date_of_birth.year, 1906);
    EXPECT_EQ(player("poolaa01")->age, 21);
    EXPECT_EQ(player("poolaa01")->college, 1);
    // 15 on 1 January of his season, 14 once a year younger in the pool.
    EXPECT_EQ(player("poolbb01")->date_of_birth.year, 1927 - 21);
    EXPECT_EQ(player("poolbb01")->age, 20);
}

}  // namespace
