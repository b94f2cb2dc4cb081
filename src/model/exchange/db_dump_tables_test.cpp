// The drivers of the dump's tables over a small world: which records become
// rows, in which order, and the values the drivers set themselves.
#include "model/exchange/db_dump_engine.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/exchange/db_dump_test_support.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_history.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/league/player_league_leader.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/world/park.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/option_list.h"
#include "platform/sys/input.h"

namespace {

// One CSV table as its heading names it: each row by column name.
struct CSV_TABLE {
    // Empty until csv() meets the first line that is not blank, and so also the mark that no
    // heading has been read yet.
    std::vector<std::string> heading;
    // A line shorter than the heading leaves the names of its missing cells out of the map, so
    // at() throws for them instead of returning an empty value.
    std::vector<std::map<std::string, std::string>> rows;
};

// Cuts at each comma and knows nothing of quotes. A quoted cell keeps its quotes, which is why
// expected texts below are written like "\"Final\"", and a comma inside a cell moves the cells
// after it one place on. Read by column name only what stands before such a cell.
std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // getline gives no last cell when the line ends in a comma: "a,b," yields a and b and then
    // stops. This adds the empty third cell, so that a row whose last column is empty still has
    // that column.
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

// Each test fills the fixture's database by hand, calls one or more drivers of the engine and
// reads the files back through csv(). The drivers' return values and the files are checked
// together, since a driver may return true and still have written fewer rows.
class DumpDrivers : public DUMP_TEST_GAME {
protected:
    void SetUp() override
    {
        // The base is set up before the engine is made, and TearDown goes the other way round, so
        // the engine lives wholly within the base's setup.
        DUMP_TEST_GAME::SetUp();
        engine = new DB_DUMP_ENGINE(DUMP_KIND_CSV, &out, false, "drivers");
        // Done once, before a test touches a setting. The CSV tests set switches on
        // engine->settings afterwards and do not call this again; the SQL test below makes its own
        // engines and calls it after setting its switch.
        engine->read_statement_switches();
    }
    void TearDown() override
    {
        delete engine;
        DUMP_TEST_GAME::TearDown();
    }

    // Reads the file anew on each call, so the result is that of the latest dump. Tests that dump
    // the same table twice must call it, or column(), after each dump.
    CSV_TABLE csv(const char* table) const
    {
        CSV_TABLE result;
        std::istringstream lines(read(root / "out" / "csv" / (std::string(table) + ".csv")));
        std::string line;
        while (std::getline(lines, line)) {
            // getline leaves the carriage return of a CRLF ending in the line. Kept, it would
            // become part of the last cell, and the last column could not be found by its name.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            if (result.heading.empty()) {
                result.heading = split(line);
                continue;
            }
            const std::vector<std::string> cells = split(line);
            std::map<std::string, std::string> row;
            // Stops at the shorter of the two, so surplus cells are dropped and a short line never
            // reads past the end of its cells.
            for (size_t i = 0; i < cells.size() && i < result.heading.size(); i++)
                row[result.heading[i]] = cells[i];
            result.rows.push_back(row);
        }
        return result;
    }

    // Adds a game whose line score can be worked out again from the inning alone: side 0 scores 0,
    // 1, 2, 0, 1, 2 and side 1 scores 0, 1, 0, 1. The sixth inning, i = 5, thus gives 2 and 1.
    SCHEDULED_GAME* add_game(int32_t innings, bool played)
    {
        auto* game = new SCHEDULED_GAME();
        database->world->scheduled_games.add(game);
        // Taken after the add, so ids start at 1 and follow the order of the calls: the game at
        // index g of a list of cases has id g + 1.
        game->game_id = database->world->scheduled_games.count;
        game->played = played;
        game->innings = static_cast<uint8_t>(innings);
        // The second bound keeps a game of 45 innings from writing past its line score, while
        // game->innings still says 45 for the dump to deal with.
        for (int32_t i = 0; i < innings && i < SCHEDULED_GAME_INNINGS; i++) {
            game->line_score[0][i] = static_cast<uint8_t>(i % 3);
            game->line_score[1][i] = static_cast<uint8_t>(i % 2);
        }
        return game;
    }

    // The values of one column of a table, in row order.
    std::vector<std::string> column(const char* table, const char* name) const
    {
        std::vector<std::string> values;
        for (const auto& row : csv(table).rows)
            values.push_back(row.count(name) ? row.at(name) : "<none>");
        return values;
    }

    // A player in the slot of his id, as the game keeps them.
    PLAYER* add_player(int32_t id)
    {
        // The callers here add ids from 1 upwards without a gap, so that the order of adding and
        // the ids agree. Keep to that in new tests, as get_player() is later asked for players by
        // id.
        auto* player = new PLAYER();
        player->id = id;
        database->players.add(player);
        return player;
    }

    // Owned by the fixture: made in SetUp, deleted in TearDown. Tests use it but must not delete
    // it.
    DB_DUMP_ENGINE* engine = nullptr;
};

TEST_F(DumpDrivers, GamesScoreWritesEachPlayedInningAwayThenHome)
{
    // An inning gives two rows, one per side, so 9 innings make 18 and 12 make 24. The game of 45
    // gives 39 * 2 = 78, and a game not played gives none although its line score is filled.
    struct CASE {
        int32_t innings;
        bool played;
        size_t rows;
    };
    // A game longer than the dump's 39 innings writes those 39.
    const CASE cases[] = {{9, true, 18}, {12, true, 24}, {9, false, 0}, {0, true, 0}, {45, true, 78}};
    for (const CASE& c : cases)
        add_game(c.innings, c.played);
    // The argument picks the table: 1 is games_score, 0 is games, which the end of the test dumps.
    ASSERT_TRUE(engine->dump_games(1));
    const CSV_TABLE table = csv("games_score");
    EXPECT_EQ(table.heading, (std::vector<std::string>{"game_id", "team", "inning", "score"}));
    // Runs on over all games and is not reset, so the rows must lie in game order with nothing
    // between them. Games of no rows leave it where it is, and the check after the loops finds
    // rows too many.
    size_t at = 0;
    for (size_t g = 0; g < std::size(cases); g++) {
        SCOPED_TRACE(g);
        for (size_t r = 0; r < cases[g].rows; r++, at++) {
            ASSERT_LT(at, table.rows.size());
            const auto& row = table.rows[at];
            // Row 5 of a game, for example, is inning 5 / 2 + 1 = 3 and side 5 % 2 = 1, whose
            // score is (3 - 1) % 2 = 0.
            const int32_t inning = static_cast<int32_t>(r / 2) + 1;
            const int32_t side = static_cast<int32_t>(r % 2);
            EXPECT_EQ(row.at("game_id"), std::to_string(g + 1));
            EXPECT_EQ(row.at("inning"), std::to_string(inning));
            EXPECT_EQ(row.at("team"), std::to_string(side));
            EXPECT_EQ(row.at("score"), std::to_string(side == 0 ? (inning - 1) % 3 : (inning - 1) % 2));
        }
    }
    EXPECT_EQ(at, table.rows.size());

    // The games table has a row for each of the five, also for the one not played and the one
    // without innings.
    ASSERT_TRUE(engine->dump_games(0));
    EXPECT_EQ(csv("games").rows.size(), std::size(cases));
}

TEST_F(DumpDrivers, RosterRowsComeSlotBySlotAndDeletedTeamsGiveNone)
{
    auto* team = new TEAM();
    team->team_id = 1;
    team->rosters.set(ROSTER_ALL, 0, 11);
    team->rosters.set(ROSTER_ACTIVE, 0, 11);
    team->rosters.set(ROSTER_40_MAN, 0, 11);
    team->rosters.set(ROSTER_ALL, 1, 12);
    team->rosters.set(ROSTER_PLAYOFF, 2, 13);  // not dumped
    // The slots before and after it stay unset, and the single affiliation row expected below
    // shows that unset slots are passed over.
    team->affiliates[3] = 5;
    database->teams.add(team);
    auto* deleted = new TEAM();
    deleted->team_id = 2;
    deleted->deleted = 1;
    // The deleted team has both a roster entry and an affiliate, so it would show up in either
    // table if its flag were not heeded.
    deleted->rosters.set(ROSTER_ALL, 0, 21);
    deleted->affiliates[0] = 7;
    database->teams.add(deleted);

    ASSERT_TRUE(engine->dump_teams(10));
    const CSV_TABLE roster = csv("team_roster");
    std::vector<std::string> lists, players;
    for (const auto& row : roster.rows) {
        EXPECT_EQ(row.at("team_id"), "1");
        lists.push_back(row.at("list_id"));
        players.push_back(row.at("player_id"));
    }
    // Slot 0 is written for lists 1, 2 and 3 before slot 1 is looked at, where only list 1 has a
    // player. Going list by list would give 1, 1, 2, 3 instead. Player 13 of the playoff roster
    // appears nowhere.
    EXPECT_EQ(lists, (std::vector<std::string>{"1", "2", "3", "1"}));
    EXPECT_EQ(players, (std::vector<std::string>{"11", "11", "11", "12"}));

    ASSERT_TRUE(engine->dump_teams(9));
    const CSV_TABLE affiliations = csv("team_affiliations");
    ASSERT_EQ(affiliations.rows.size(), 1u);
    EXPECT_EQ(affiliations.rows[0].at("affiliated_team_id"), "5");
}

TEST_F(DumpDrivers, NationsWriteTheirTablesInOrderWithOneLanguageRowPerLanguage)
{
    WORLD* world = database->world;
    auto* nation = new NATION();
    nation->id = 4;
    nation->name.set("Norland");
    nation->set_language_weight(1, 500);
    nation->set_language_weight(2, 300);
    nation->set_language_weight(3, 200);
    world->nations.add(nation);
    // One call writes five tables: nations, states, continents, language_data and languages.
    ASSERT_TRUE(engine->dump_nations());
    const CSV_TABLE languages = csv("language_data");
    std::vector<std::string> ids;
    for (const auto& row : languages.rows) {
        // language_data may hold rows of other parents, so only those of nation 4 are counted.
        if (row.at("parent_id") != "4")
            continue;
        EXPECT_EQ(row.at("parent_table"), "3");
        ids.push_back(row.at("language_id"));
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(csv("nations").heading.size(), 14u);
    // The test adds no state and no continent itself, but their files must still carry a heading.
    for (const char* table : {"states", "continents", "languages"})
        EXPECT_FALSE(csv(table).heading.empty()) << table;
}

TEST_F(DumpDrivers, InUseSwitchesKeepThePlacesSomethingRefersTo)
{
    WORLD* world = database->world;
    for (int32_t id : {1, 2}) {
        auto* nation = new NATION();
        nation->id = id;
        world->nations.add(nation);
        auto* state = new STATE();
        state->id = id;
        state->nation = nation;
        world->states.add(state);
        auto* city = new CITY();
        city->id = id;
        city->nation = nation;
        world->cities.add(city);
    }
    // The team is the only record that names a place, and it names city 2 and nation 2. City 1 and
    // nation 1 are therefore what the switches should drop, and state 1 goes with its nation.
    auto* team = new TEAM();
    team->team_id = 1;
    team->city_id = 2;
    team->nation_id = 2;
    database->teams.add(team);
    for (const bool in_use : {false, true}) {
        SCOPED_TRACE(in_use);
        engine->settings->set_state(DUMP_SWITCH_CITIES_IN_USE, in_use ? 1 : 0);
        engine->settings->set_state(DUMP_SWITCH_NATIONS_IN_USE, in_use ? 1 : 0);
        ASSERT_TRUE(engine->dump_cities());
        ASSERT_TRUE(engine->dump_nations());
        struct EXPECTED {
            const char* table;
            const char* id_column;
        };
        for (const EXPECTED& e : {EXPECTED{"cities", "city_id"}, EXPECTED{"nations", "nation_id"},
                                  EXPECTED{"states", "state_id"}}) {
            SCOPED_TRACE(e.table);
            const CSV_TABLE table = csv(e.table);
            ASSERT_EQ(table.rows.size(), in_use ? 1u : 2u);
            // Holds in both passes: id 2 is the last of two rows with the switches off and the
            // only row with them on.
            EXPECT_EQ(table.rows.back().at(e.id_column), "2");
        }
    }
}

TEST_F(DumpDrivers, DeletedEventsStayAndEveryLeagueRowTellsTheRatingsShown)
{
    WORLD* world = database->world;
    for (int32_t i = 0; i < 2; i++) {
        auto* event = new LEAGUE_EVENT();
        event->league_id = 100;
        event->deleted = static_cast<uint8_t>(i);
        event->name.set("Opening Day");
        world->league_events.add(event);
    }
    for (int32_t id : {100, 101}) {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name.set("League");
        world->leagues.add(league);
    }
    ASSERT_TRUE(engine->dump_league_events());
    const CSV_TABLE events = csv("league_events");
    ASSERT_EQ(events.rows.size(), 2u);
    EXPECT_EQ(events.rows[0].at("deleted"), "0");
    EXPECT_EQ(events.rows[1].at("deleted"), "1");

    struct CASE {
        int32_t switch_on;
        const char* scouting_coach_id;
    };
    for (const CASE& c : {CASE{72, "-1"}, CASE{73, "-2"}, CASE{74, "0"}}) {
        SCOPED_TRACE(c.switch_on);
        // The switch of the pass before is not turned off here, yet each pass expects the value
        // that belongs to the switch just set. Both leagues must carry it.
        engine->settings->set_state(c.switch_on, 1);
        ASSERT_TRUE(engine->dump_leagues(0));
        const CSV_TABLE leagues = csv("leagues");
        ASSERT_EQ(leagues.rows.size(), 2u);
        for (const auto& row : leagues.rows)
            EXPECT_EQ(row.at("scouting_coach_id"), c.scouting_coach_id);
    }
}

TEST_F(DumpDrivers, MessageBodyComesLastWhenItsSwitchIsOn)
{
    auto* message = new MAIL_MESSAGE();
    message->message_id = 1;
    message->set_subject("Trade talk");
    message->set_body("The body");
    database->messages.add(message);
    for (const bool with_body : {false, true}) {
        SCOPED_TRACE(with_body);
        engine->settings->set_state(DUMP_SWITCH_MESSAGE_BODY, with_body ? 1 : 0);
        ASSERT_TRUE(engine->dump_messages());
        const CSV_TABLE messages = csv("messages");
        // The body adds one column at the end and moves none of the other 26, so text_is_modified
        // is last without it.
        ASSERT_EQ(messages.heading.size(), with_body ? 27u : 26u);
        EXPECT_EQ(messages.heading.back(), with_body ? "body" : "text_is_modified");
        ASSERT_EQ(messages.rows.size(), 1u);
        if (with_body) {
            EXPECT_EQ(messages.rows[0].at("body"), "\"The body\"");
        }
    }
}

TEST_F(DumpDrivers, MessageBodyIsMemoForAccessAndTextForMySql)
{
    struct CASE {
        int32_t kind;
        const char* file;
        const char* ending;
    };
    // Each ending takes in the body column and the primary key after it, so a match shows both the
    // column's type and that no other column follows it.
    const CASE cases[] = {
        {DUMP_KIND_ACCESS, "ms_access/messages.access.sql",
         "[body] MEMO, CONSTRAINT [message_id] PRIMARY KEY ([message_id]));"},
        {DUMP_KIND_MYSQL, "mysql/messages.mysql.sql", "`body` TEXT, PRIMARY KEY (`message_id`));"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        // The kind is fixed when an engine is made, so each case needs its own and the fixture's
        // CSV engine cannot serve. The switch is set before read_statement_switches(), and no
        // message is added, as only the table's definition is looked at.
        DB_DUMP_ENGINE sql(c.kind, &out, false, "drivers_sql");
        sql.settings->set_state(DUMP_SWITCH_MESSAGE_BODY, 1);
        sql.read_statement_switches();
        ASSERT_TRUE(sql.dump_messages());
        const std::string text = read(root / "out" / c.file);
        EXPECT_NE(text.find(c.ending), std::string::npos) << text;
    }
}

TEST_F(DumpDrivers, RatingViewsFillTheRowsAndLeaveThePlayerAsShownBefore)
{
    auto* player = new PLAYER();
    player->id = 1;
    // The two values differ so that the cell tells where it came from: 150 is the internal rating,
    // 40 the displayed one, and 0 neither.
    player->internal_batting_ratings_overall.contact = 150;
    player->batting_ratings_overall.contact = 40;  // what the user's scouts show
    database->players.add(player);
    struct CASE {
        int32_t switch_id;
        const char* contact;
    };
    for (const CASE& c : {CASE{73, "150"}, CASE{74, "0"}}) {
        SCOPED_TRACE(c.switch_id);
        engine->settings->set_state(c.switch_id, 1);
        ASSERT_TRUE(engine->dump_players(1));
        const CSV_TABLE rows = csv("players_batting");
        ASSERT_EQ(rows.rows.size(), 1u);
        EXPECT_EQ(rows.rows[0].at("batting_ratings_overall_contact"), c.contact);
        // Checked after each pass, because a view left behind by the first dump would otherwise
        // become what the second one starts from.
        EXPECT_EQ(player->batting_ratings_overall.contact, 40) << "the game shows what it showed before";
    }
}

TEST_F(DumpDrivers, UnknownTableTypesWriteNothing)
{
    // Types 0 to 8 of dump_players() are used by the tests of the player tables, so 9 is the first
    // past them. For dump_games() the types in use are 0 and 1. A driver answers a type it does
    // not know with false.
    EXPECT_FALSE(engine->dump_players(9));
    EXPECT_FALSE(engine->dump_teams(12));
    EXPECT_FALSE(engine->dump_team_history(-1));
    EXPECT_FALSE(engine->dump_human_managers(7));
    EXPECT_FALSE(engine->dump_games(2));
    EXPECT_FALSE(engine->dump_leagues(1));
}

// A league of two sub-leagues of three divisions with two teams each.
LEAGUE* add_structured_league(WORLD* world, int32_t id, bool deleted)
{
    auto* league = new LEAGUE();
    league->league_id = id;
    league->deleted = deleted ? 1 : 0;
    for (int32_t s = 0; s < 2; s++) {
        auto* sub = new SUB_LEAGUE();
        sub->id = s;
        // The first name holds a comma and quotes for the escaping check; the second is plain, so
        // its row can be read by column name.
        sub->name.set(s == 0 ? "North, \"old\"" : "South");
        sub->abbr.set(s == 0 ? "N" : "S");
        sub->designated_hitter = static_cast<uint8_t>(s);
        for (int32_t d = 0; d < 3; d++) {
            auto* division = new DIVISION();
            division->id = 7;  // the stored id is not the dumped one
            division->name.set("Div");
            // The id tells the place: 100 per sub-league, 10 per division, then 1 or 2. The second
            // team of the last division is 100 * 1 + 10 * 2 + 2 = 122. The league is not part of
            // it, so two leagues built here share the same team ids.
            division->add_team_id(100 * s + 10 * d + 1);
            division->add_team_id(100 * s + 10 * d + 2);
            sub->divisions.add(division);
        }
        league->sub_leagues.add(sub);
    }
    world->leagues.add(league);
    return league;
}

TEST_F(DumpDrivers, LeagueStructureNumbersDivisionsFromZeroUnderEachSubLeague)
{
    add_structured_league(database->world, 100, false);
    add_structured_league(database->world, 200, true);
    ASSERT_TRUE(engine->dump_sub_leagues());
    ASSERT_TRUE(engine->dump_divisions());
    ASSERT_TRUE(engine->dump_team_relations());

    const CSV_TABLE subs = csv("sub_leagues");
    EXPECT_EQ(subs.heading,
              (std::vector<std::string>{"league_id", "sub_league_id", "name", "abbr", "gender", "designated_hitter"}));
    ASSERT_EQ(subs.rows.size(), 2u) << "the deleted league gives none";
    // Row 1 is South, whose name has no comma at which split() would cut it.
    EXPECT_EQ(subs.rows[1].at("designated_hitter"), "1");

    const CSV_TABLE divisions = csv("divisions");
    std::vector<std::string> numbers;
    for (const auto& row : divisions.rows) {
        EXPECT_EQ(row.at("league_id"), "100");
        numbers.push_back(row.at("sub_league_id") + "/" + row.at("division_id"));
    }
    // The division number starts again at 0 under each sub-league and comes from the place in the
    // list; the stored id, 7 for each division, does not appear.
    EXPECT_EQ(numbers, (std::vector<std::string>{"0/0", "0/1", "0/2", "1/0", "1/1", "1/2"}));

    const CSV_TABLE relations = csv("team_relations");
    // Two sub-leagues of three divisions with two teams make 12 rows. Row 3 is the second team of
    // the second division, hence division 1 and team 12, and row 11 is the very last team.
    ASSERT_EQ(relations.rows.size(), 12u);
    EXPECT_EQ(relations.rows[3].at("division_id"), "1");
    EXPECT_EQ(relations.rows[3].at("team_id"), "12");
    EXPECT_EQ(relations.rows[11].at("team_id"), "122");

    // The name's comma and quotes go through the CSV escaping: one cell.
    const std::string text = read(root / "out" / "csv" / "sub_leagues.csv");
    EXPECT_EQ(text.find("North, \"old\""), std::string::npos) << text;
}

TEST_F(DumpDrivers, PlayoffTablesHoldFiftyRoundsAndEachSeriesOfLeaguesNotDeleted)
{
    for (const bool deleted : {false, true}) {
        LEAGUE* league = add_structured_league(database->world, deleted ? 200 : 100, deleted);
        league->playoff_mode = 1;
        // The first and the last of the fifty rounds are filled, so a loop that starts or ends one
        // round off shows in the cells checked below.
        league->round_best_of[0] = 5;
        league->round_best_of[49] = 9;
        league->round_names[49].set("Last");
        league->champion_team_id = 12;
        auto* series = new PLAYOFF_SERIES();
        series->team_id0 = 11;
        series->team_id1 = 12;
        series->winner = 12;
        series->finished = 1;
        series->best_of = 7;
        series->result0 = 3;
        series->result1 = 4;
        series->played = 7;
        league->playoff_series.add(series);
    }
    ASSERT_TRUE(engine->dump_league_playoffs());
    const CSV_TABLE playoffs = csv("league_playoffs");
    // The sum follows the layout of the heading, 109 columns in all. Five columns come first, so
    // the best_of columns take positions 5 to 54 and the round names 55 to 104.
    ASSERT_EQ(playoffs.heading.size(), 1u + 4u + 50u + 50u + 4u);
    EXPECT_EQ(playoffs.heading[5], "best_of0");
    EXPECT_EQ(playoffs.heading[54], "best_of49");
    EXPECT_EQ(playoffs.heading[55], "round_names0");
    EXPECT_EQ(playoffs.heading[104], "round_names49");
    ASSERT_EQ(playoffs.rows.size(), 1u);
    EXPECT_EQ(playoffs.rows[0].at("best_of0"), "5");
    EXPECT_EQ(playoffs.rows[0].at("best_of49"), "9");
    EXPECT_EQ(playoffs.rows[0].at("round_names49"), "\"Last\"");
    EXPECT_EQ(playoffs.rows[0].at("play_off_mode"), "1");
    EXPECT_EQ(playoffs.rows[0].at("winner"), "12");

    ASSERT_TRUE(engine->dump_league_playoff_fixtures());
    const CSV_TABLE fixtures = csv("league_playoff_fixtures");
    ASSERT_EQ(fixtures.rows.size(), 1u);
    const std::map<std::string, std::string> expected = {
        {"league_id", "100"}, {"team_id0", "11"}, {"team_id1", "12"}, {"winner", "12"}, {"finished", "1"},
        {"best_of", "7"},     {"played", "7"},    {"round", "0"},     {"result0", "3"}, {"result1", "4"},
    };
    // The whole row is compared as a map, so a column missing or added fails as well as a wrong
    // value. The round was not set on the series and is expected as 0.
    EXPECT_EQ(fixtures.rows[0], expected);
}

TEST_F(DumpDrivers, LeagueHistoryFollowsTheCurrentSubLeaguesAndAllStarsKeepTheirSlot)
{
    LEAGUE* two = add_structured_league(database->world, 100, false);
    LEAGUE* one = add_structured_league(database->world, 101, false);
    one->sub_leagues.remove_at(1);  // the list deletes it
    for (LEAGUE* league : {two, one}) {
        for (int32_t year : {2012, 2013}) {
            auto* history = new LEAGUE_HISTORY();
            history->league_id = league->league_id;
            history->year = year;
            // The first index is the sub-league: the hitter belongs to sub-league 1 and the
            // fielder to sub-league 0. Each row must show its own winner and 0 for the other one.
            history->hitter_award_winner[1] = 55;
            history->defense_award_winners[0][9] = 66;
            history->allstars[0][0] = 70;
            history->allstars[0][4] = 74;  // slots 1 to 3 empty
            history->allstars[1][29] = 99;
            league->histories.add(history);
        }
    }
    ASSERT_TRUE(engine->dump_league_history());
    const CSV_TABLE history = csv("league_history");
    ASSERT_EQ(history.heading.size(), 17u);
    EXPECT_EQ(history.heading.back(), "best_fielder_id9");
    std::vector<std::string> keys;
    for (const auto& row : history.rows) {
        keys.push_back(row.at("league_id") + "/" + row.at("year") + "/" + row.at("sub_league_id"));
        EXPECT_EQ(row.at("best_manager_id"), "0");
        EXPECT_EQ(row.at("best_fielder_id9"), row.at("sub_league_id") == "0" ? "66" : "0");
        EXPECT_EQ(row.at("best_hitter_id"), row.at("sub_league_id") == "1" ? "55" : "0");
    }
    // League 101 has one sub-league left, so it gets one row a year, although its histories still
    // hold winners and all-stars for the second.
    EXPECT_EQ(keys, (std::vector<std::string>{"100/2012/0", "100/2012/1", "100/2013/0", "100/2013/1", "101/2012/0",
                                              "101/2013/0"}));

    ASSERT_TRUE(engine->dump_league_history_all_star());
    const CSV_TABLE stars = csv("league_history_all_star");
    std::vector<std::string> slots;
    for (const auto& row : stars.rows)
        slots.push_back(row.at("league_id") + "/" + row.at("sub_league_id") + "/" + row.at("all_star_pos") + "=" +
                        row.at("all_star"));
    // Each group stands twice, once for 2012 and once for 2013, because the strings built above
    // leave the year out. The slot number is the position in the list: 74 stays at 4 and does not
    // move up to 1.
    const std::vector<std::string> expected = {
        "100/0/0=70", "100/0/4=74", "100/1/29=99", "100/0/0=70", "100/0/4=74", "100/1/29=99",
        "101/0/0=70", "101/0/4=74", "101/0/0=70", "101/0/4=74",
    };
    EXPECT_EQ(slots, expected);
}

TEST_F(DumpDrivers, GameLogsCountTaggedLinesAndReadLongLinesWhole)
{
    std::filesystem::create_directories(root / "texts");
    database->league_text_folder = new FOLDER();
    ASSERT_TRUE(database->league_text_folder->set_path_if_exists((root / "texts").c_str()));
    add_game(9, true);   // game 1: its log below
    add_game(9, true);   // game 2: no log file
    add_game(9, false)->deleted = 1;  // game 3: deleted, its file is not read
    const std::string long_text(300, 'x');
    // Binary mode writes "\n" and "\r\n" as they stand on any platform. The stream is a temporary
    // that closes at the end of the statement, so the file is complete before the dump reads it.
    std::ofstream(root / "texts" / "log_1.txt", std::ios::binary)
        << "[%T]\tTop of the 1st\n"
        << "an untagged line\n"
        << "[%B]\tBall one, \"high\"\r\n"
        << "[%Q]\tan unknown tag\n"
        << "[%N]\t" << long_text << "\n"
        << "[%F]\tFinal\n";
    std::ofstream(root / "texts" / "log_3.txt", std::ios::binary) << "[%T]\tnot dumped\n";

    ASSERT_TRUE(engine->dump_game_logs());
    const CSV_TABLE logs = csv("game_logs");
    EXPECT_EQ(logs.heading, (std::vector<std::string>{"game_id", "type", "line", "text"}));
    std::vector<std::string> seen;
    for (const auto& row : logs.rows) {
        EXPECT_EQ(row.at("game_id"), "1");
        // Line and type stand before the text in the heading, so they are read rightly even where
        // the text holds a comma that split() cuts at.
        seen.push_back(row.at("line") + ":" + row.at("type"));
    }
    // The untagged line gives no row and takes no number. The unknown tag does take one, 3, and
    // gets type 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:1", "2:2", "3:0", "4:3", "5:4"}));
    ASSERT_EQ(logs.rows.size(), 5u);
    // The 300 characters are cut to 255, and the next row is numbered 5, so the rest of the long
    // line was not taken for a line of its own.
    EXPECT_EQ(logs.rows[3].at("text"), "\"" + std::string(255, 'x') + "\"") << "one row, cut to the column";
    EXPECT_EQ(logs.rows[4].at("text"), "\"Final\"");
}

TEST_F(DumpDrivers, ProjectedStartersHaveNineColumnsAndNoRowOfADeletedTeam)
{
    for (const int32_t id : {1, 2}) {
        auto* team = new TEAM();
        team->team_id = id;
        team->deleted = id == 2 ? 1 : 0;
        database->teams.add(team);
    }
    ASSERT_TRUE(engine->dump_projected_starting_pitchers());
    const CSV_TABLE starters = csv("projected_starting_pitchers");
    ASSERT_EQ(starters.heading.size(), 9u);
    EXPECT_EQ(starters.heading[1], "starter_0");
    EXPECT_EQ(starters.heading[8], "starter_7");
    // Team 1 has no pitchers and still gets its row; only the deleted team is left out.
    ASSERT_EQ(starters.rows.size(), 1u);
    EXPECT_EQ(starters.rows[0].at("team_id"), "1");
}

// Each player table holds the players its rows are for: deleted players in
// none, hidden ones only where their statistics, awards, streaks and leader
// entries are kept, retired ones not where a current roster or contract is.
TEST_F(DumpDrivers, EachPlayerTableHoldsThePlayersItIsFor)
{
    // With complete scouting off, the scouted-ratings table gives one row per player, which is
    // what lets it stand among the cases below.
    database->world->settings.complete_scouting = 0;
    // One player of each state: 1 is plain, 2 deleted, 3 hidden and 4 retired. All get the same
    // records, so a difference between the tables can come only from that state.
    for (int32_t id = 1; id <= 4; id++) {
        PLAYER* player = add_player(id);
        player->deleted = id == 2;
        player->hidden = id == 3;
        player->retired = id == 4;
        // The line of 0 games gives no row but is counted in empty_stats_records, checked at the
        // end. If it were written, each player id would stand twice in the career batting table.
        for (const int16_t games : {int16_t(3), int16_t(0)}) {
            auto* batting = new BASIC_BATTING_STATS();
            batting->g = games;
            player->batting_lines.add(batting);
        }
        auto* game_batting = new BASIC_BATTING_STATS();
        game_batting->g = 1;
        player->batting_game_logs.add(game_batting);
        player->batting_vs_pitchers.add(new INDIVIDUAL_BATTING_STATS());
        player->plate_appearances.add(new SHORT_BATTING_STATS());
        auto* pitching = new BASIC_PITCHING_STATS();
        pitching->g = 2;
        player->pitching_lines.add(pitching);
        auto* game_pitching = new BASIC_PITCHING_STATS();
        game_pitching->g = 1;
        player->pitching_game_logs.add(game_pitching);
        auto* fielding = new BASIC_FIELDING_STATS();
        fielding->g = 2;
        player->fielding_lines.add(fielding);
        player->awards.add(new PLAYER_AWARD());
        player->streaks.add(new PLAYER_STREAK());
        player->league_leader_entries.add(new PLAYER_LEAGUE_LEADER());
    }
    struct CASE {
        int32_t switch_id;
        const char* table;
        std::vector<std::string> players;
    };
    // The three groups follow the states above: shown leaves out deleted and hidden players,
    // current also the retired one, and kept leaves out the deleted one alone.
    const std::vector<std::string> shown = {"1", "4"}, current = {"1"}, kept = {"1", "3", "4"};
    const CASE cases[] = {
        {28, "players", shown},
        {29, "players_batting", shown},
        {30, "players_pitching", shown},
        {31, "players_fielding", shown},
        {32, "players_roster_status", current},
        {33, "players_contract", current},
        {34, "players_contract_extension", current},
        {35, "players_value", current},
        {71, "players_scouted_ratings", shown},
        {36, "players_career_batting_stats", kept},
        {37, "players_game_batting", kept},
        {38, "players_individual_batting_stats", kept},
        {39, "players_at_bat_batting_stats", kept},
        {40, "players_career_pitching_stats", kept},
        {41, "players_game_pitching_stats", kept},
        {42, "players_career_fielding_stats", kept},
        {43, "players_awards", kept},
        {44, "players_streak", kept},
        {45, "players_league_leader", kept},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.table);
        // Switches 28 to 35 stand for types 0 to 7 of dump_players(), so 32 becomes type 4, and
        // switch 71 stands for type 8. dump_statistics() takes the switch number itself.
        if (c.switch_id <= 35)
            ASSERT_TRUE(engine->dump_players(c.switch_id - 28));
        else if (c.switch_id == 71)
            ASSERT_TRUE(engine->dump_players(8));
        else
            ASSERT_TRUE(engine->dump_statistics(c.switch_id));
        EXPECT_EQ(column(c.table, "player_id"), c.players);
    }
    // Only the second career batting line of each player still in the
    // statistics has no games.
    EXPECT_EQ(engine->empty_stats_records, 3);
}

// With the complete scouting system off the scouted-ratings table shows
// each player as he is displayed, no scout named; with it on, one row per
// view that exists: the agency's, then each organisation's director's.
TEST_F(DumpDrivers, ScoutedRatingsFollowTheScoutingSystem)
{
    WORLD* world = database->world;
    for (int32_t id = 1; id <= 3; id++) {
        PLAYER* player = add_player(id);
        // The internal value is the same for all three, while the displayed ones are 41, 42 and
        // 43. A row that shows 150 would therefore come from the wrong rating.
        player->internal_batting_ratings_overall.contact = 150;
        player->batting_ratings_overall.contact = static_cast<int16_t>(40 + id);
        player->retired = id == 3;
    }
    // Team 1 an organisation with a director, team 2 its affiliate, team 3
    // an all-star team, team 4 deleted, team 5 without a director: only
    // team 1 scouts for the dump.
    for (int32_t id = 1; id <= 5; id++) {
        auto* coach = new COACH();
        coach->id = id;
        coach->team_id = id;
        database->coaches.add(coach);
        auto* team = new TEAM();
        team->team_id = id;
        team->head_scout = id == 5 ? 0 : id;
        team->parent_team_id = id == 2 ? 1 : 0;
        team->allstar_team = id == 3;
        team->deleted = id == 4;
        database->teams.add(team);
    }
    const auto report = [&](int32_t scout, int32_t player) {
        auto* made = new SCOUTING_REPORT();
        made->scout_id = scout;
        made->player_id = player;
        database->add_scouting_report(made);
    };
    // The agency reports on player 2 alone, so below it must give one row and not one per player.
    // The scouts of teams 1 to 4 report on all three, which leaves it to the dump to drop those
    // who do not count.
    report(SCOUT_ID_AGENCY, 2);
    for (int32_t scout = 1; scout <= 4; scout++)
        for (int32_t player = 1; player <= 3; player++)
            report(scout, player);

    world->settings.complete_scouting = 0;
    ASSERT_TRUE(engine->dump_players(8));
    EXPECT_EQ(column("players_scouted_ratings", "player_id"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column("players_scouted_ratings", "batting_ratings_overall_contact"),
              (std::vector<std::string>{"41", "42", "43"}))
        << "as each player is displayed";
    for (const std::string& scout : column("players_scouted_ratings", "scouting_coach_id"))
        EXPECT_EQ(scout, "''") << "no scout named: the profile's empty value";

    world->settings.complete_scouting = 1;
    world->settings.scouting_accuracy = 0;
    ASSERT_TRUE(engine->dump_players(8));
    std::vector<std::string> views;
    for (const auto& row : csv("players_scouted_ratings").rows)
        views.push_back(row.at("scouting_coach_id") + ":" + row.at("player_id"));
    // The agency's view, -1, comes first, then director 1. Scouts 2 to 4 give nothing in spite of
    // their reports, and player 3 is left out as retired, although he has a row while complete
    // scouting is off.
    EXPECT_EQ(views, (std::vector<std::string>{"-1:2", "1:1", "1:2"}));
    for (int32_t id = 1; id <= 3; id++)
        EXPECT_EQ(database->get_player(id)->batting_ratings_overall.contact, 40 + id)
            << "the game shows what it showed before";

    // When every view is the truth each eligible player has a row for the
    // agency and one for the organisation.
    world->settings.scouting_accuracy = 3;
    ASSERT_TRUE(engine->dump_players(8));
    views.clear();
    for (const auto& row : csv("players_scouted_ratings").rows)
        views.push_back(row.at("scouting_coach_id") + ":" + row.at("player_id"));
    // With this accuracy no report is needed: the agency now has a row for player 1, on whom it
    // never reported.
    EXPECT_EQ(views, (std::vector<std::string>{"-1:1", "-1:2", "1:1", "1:2"}));
}

// The zone rating of a career fielding line is worked out on the side: the
// player's own fielding totals, which his pages show, are what they were.
TEST_F(DumpDrivers, CareerFieldingLeavesThePlayersTotalsAsShown)
{
    PLAYER* player = add_player(1);
    auto* line = new BASIC_FIELDING_STATS();
    line->g = 10;
    line->position = 6;
    line->plays = 40;
    line->plays_base = 30;
    player->fielding_lines.add(line);
    // Unlike anything in the line, which has 10 games, so a total overwritten or added to by the
    // dump would be seen.
    player->fielding_totals.zr = 4.5;
    player->fielding_totals.g = 99;
    ASSERT_TRUE(engine->dump_statistics(42));
    ASSERT_EQ(csv("players_career_fielding_stats").rows.size(), 1u);
    EXPECT_EQ(player->fielding_totals.zr, 4.5);
    EXPECT_EQ(player->fielding_totals.g, 99);
}

// Cities in use are birthplaces of every kind of person and the teams'
// cities; nations also those of leagues still in the game and of parks.
// Deleted persons, teams and parks count.
TEST_F(DumpDrivers, InUseFiltersFollowEveryRecordThatNamesAPlace)
{
    WORLD* world = database->world;
    // City, state and nation share each number, and each record below names a number of its own.
    // An id in the expected lists thus tells which record brought it in.
    for (int32_t id = 1; id <= 6; id++) {
        auto* nation = new NATION();
        nation->id = id;
        nation->set_language_weight(1, 1000);
        world->nations.add(nation);
        auto* state = new STATE();
        state->id = id;
        state->nation = nation;
        world->states.add(state);
        auto* city = new CITY();
        city->id = id;
        city->nation = nation;
        world->cities.add(city);
    }
    auto* continent = new CONTINENT();
    continent->id = 1;
    world->continents.add(continent);

    PLAYER* gone = add_player(1);
    gone->deleted = 1;
    gone->city_of_birth_id = 1;
    gone->nation_id = 1;
    auto* manager = new HUMAN_MANAGER();
    manager->id = 1;
    manager->city_of_birth_id = 2;
    manager->nation_id = 2;
    database->human_managers.add(manager);
    auto* team = new TEAM();
    team->team_id = 1;
    team->deleted = 1;
    team->city_id = 3;
    team->nation_id = 3;
    database->teams.add(team);
    auto* park = new PARK();
    park->deleted = 1;
    // The park and the league name a nation but no city, which is why the cities in use end at 3
    // while the nations go on to 5.
    park->nation_id = 4;
    database->parks.add(park);
    auto* league = new LEAGUE();
    league->league_id = 100;
    league->nation_id = 5;
    world->leagues.add(league);
    auto* deleted_league = new LEAGUE();
    deleted_league->league_id = 101;
    deleted_league->deleted = 1;
    deleted_league->nation_id = 6;  // no one else names nation 6
    world->leagues.add(deleted_league);

    struct CASE {
        bool in_use;
        std::vector<std::string> cities;
        std::vector<std::string> nations;
    };
    const CASE cases[] = {
        {false, {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
        {true, {"1", "2", "3"}, {"1", "2", "3", "4", "5"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.in_use);
        engine->settings->set_state(DUMP_SWITCH_CITIES_IN_USE, c.in_use ? 1 : 0);
        engine->settings->set_state(DUMP_SWITCH_NATIONS_IN_USE, c.in_use ? 1 : 0);
        ASSERT_TRUE(engine->dump_cities());
        ASSERT_TRUE(engine->dump_nations());
        EXPECT_EQ(column("cities", "city_id"), c.cities);
        EXPECT_EQ(column("nations", "nation_id"), c.nations);
        EXPECT_EQ(column("states", "state_id"), c.nations) << "a state goes with its nation";
        EXPECT_EQ(csv("continents").rows.size(), 1u);
        EXPECT_EQ(csv("language_data").rows.size(), 6u) << "one per nation, filtered or not";
        EXPECT_EQ(csv("languages").rows.size(), static_cast<size_t>(world->languages.count));
    }
}

// A geography file that cannot be made ends the geography there: the tables
// before it are whole, those after it not written.
TEST_F(DumpDrivers, AnUnopenableGeographyFileSkipsItAndTheTablesAfterIt)
{
    WORLD* world = database->world;
    auto* nation = new NATION();
    nation->id = 1;
    world->nations.add(nation);
    auto* continent = new CONTINENT();
    continent->id = 1;
    world->continents.add(continent);
    // A directory under the file's name makes opening the file fail. States come second, so
    // nations is already written, and the three tables after it must not exist.
    std::filesystem::create_directories(root / "out" / "csv" / "states.csv");  // in the way of the file
    EXPECT_FALSE(engine->dump_nations());
    EXPECT_EQ(column("nations", "nation_id"), (std::vector<std::string>{"1"}));
    for (const char* after : {"continents", "language_data", "languages"})
        EXPECT_FALSE(std::filesystem::exists(root / "out" / "csv" / (std::string(after) + ".csv"))) << after;
}

// The long place lists look for ESC every 500 places; the table then ends
// where it stopped, as a whole file.
TEST_F(DumpDrivers, EscapeWhileCitiesAreWrittenEndsTheTableAtTheNextPoll)
{
    for (int32_t id = 1; id <= 1200; id++) {
        auto* city = new CITY();
        city->id = id;
        database->world->cities.add(city);
    }
    // The key stays pressed for the whole dump, so the first poll ends it. That poll comes at
    // position 500 and not at 0, where the table would have ended after one row.
    last_key = VK_ESCAPE;
    // A stop by the user still returns true, since the table is a whole file; that the dump was
    // broken off is told by keep_going.
    ASSERT_TRUE(engine->dump_cities());
    last_key = -1;
    EXPECT_FALSE(engine->keep_going);
    const std::vector<std::string> ids = column("cities", "city_id");
    ASSERT_EQ(ids.size(), 501u) << "positions 0 to 500";
    EXPECT_EQ(ids.back(), "501");
}

// A message's text comes from its file when the body is dumped, and stays
// loaded; a message with no text has an empty body.
TEST_F(DumpDrivers, MessageBodyIsLoadedFromItsFileWhenDumped)
{
    std::filesystem::create_directories(root / "messages");
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists((root / "messages").c_str()));
    // Puts the global folder back when the test ends, also when an ASSERT leaves it early. It is
    // declared after folder and so destroyed before it, which keeps the global from pointing at a
    // folder that is gone.
    struct KEPT_FOLDER {
        const FOLDER* saved = message_text_folder;
        ~KEPT_FOLDER() { message_text_folder = saved; }
    } kept;
    message_text_folder = &folder;
    {
        // Lives only long enough to write its file. The message dumped later has the same id but
        // no text of its own, so its body can come from nowhere but that file.
        MAIL_MESSAGE stored;
        stored.message_id = 1;
        stored.set_subject("Stored");
        stored.set_body("From the file");
        ASSERT_TRUE(stored.save_text());
    }
    auto* unloaded = new MAIL_MESSAGE();
    unloaded->message_id = 1;
    database->messages.add(unloaded);
    auto* empty = new MAIL_MESSAGE();
    empty->message_id = 2;
    database->messages.add(empty);

    engine->settings->set_state(DUMP_SWITCH_MESSAGE_BODY, 1);
    EXPECT_EQ(unloaded->text_loaded, 0);
    ASSERT_TRUE(engine->dump_messages());
    // The expected cell ends in a backslash and an n, two characters and not a line break, so the
    // row stays on one line for csv() to read.
    EXPECT_EQ(column("messages", "body"), (std::vector<std::string>{"\"From the file\\n\"", "\"\""}));
    EXPECT_EQ(unloaded->text_loaded, 1) << "it stays loaded";
}

}  // namespace
