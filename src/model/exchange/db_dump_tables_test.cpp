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
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/option_list.h"

namespace {

// One CSV table as its heading names it: each row by column name.
struct CSV_TABLE {
    std::vector<std::string> heading;
    std::vector<std::map<std::string, std::string>> rows;
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

class DumpDrivers : public DUMP_TEST_GAME {
protected:
    void SetUp() override
    {
        DUMP_TEST_GAME::SetUp();
        engine = new DB_DUMP_ENGINE(DUMP_KIND_CSV, &out, false, "drivers");
        engine->read_statement_switches();
    }
    void TearDown() override
    {
        delete engine;
        DUMP_TEST_GAME::TearDown();
    }

    CSV_TABLE csv(const char* table) const
    {
        CSV_TABLE result;
        std::istringstream lines(read(root / "out" / "csv" / (std::string(table) + ".csv")));
        std::string line;
        while (std::getline(lines, line)) {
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
            for (size_t i = 0; i < cells.size() && i < result.heading.size(); i++)
                row[result.heading[i]] = cells[i];
            result.rows.push_back(row);
        }
        return result;
    }

    SCHEDULED_GAME* add_game(int32_t innings, bool played)
    {
        auto* game = new SCHEDULED_GAME();
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        game->played = played;
        game->innings = static_cast<uint8_t>(innings);
        for (int32_t i = 0; i < innings; i++) {
            game->line_score[0][i] = static_cast<uint8_t>(i % 3);
            game->line_score[1][i] = static_cast<uint8_t>(i % 2);
        }
        return game;
    }

    DB_DUMP_ENGINE* engine = nullptr;
};

TEST_F(DumpDrivers, GamesScoreWritesEachPlayedInningAwayThenHome)
{
    struct CASE {
        int32_t innings;
        bool played;
        size_t rows;
    };
    const CASE cases[] = {{9, true, 18}, {12, true, 24}, {9, false, 0}, {0, true, 0}};
    for (const CASE& c : cases)
        add_game(c.innings, c.played);
    ASSERT_TRUE(engine->dump_games(1));
    const CSV_TABLE table = csv("games_score");
    EXPECT_EQ(table.heading, (std::vector<std::string>{"game_id", "team", "inning", "score"}));
    size_t at = 0;
    for (size_t g = 0; g < std::size(cases); g++) {
        SCOPED_TRACE(g);
        for (size_t r = 0; r < cases[g].rows; r++, at++) {
            ASSERT_LT(at, table.rows.size());
            const auto& row = table.rows[at];
            const int32_t inning = static_cast<int32_t>(r / 2) + 1;
            const int32_t side = static_cast<int32_t>(r % 2);
            EXPECT_EQ(row.at("game_id"), std::to_string(g + 1));
            EXPECT_EQ(row.at("inning"), std::to_string(inning));
            EXPECT_EQ(row.at("team"), std::to_string(side));
            EXPECT_EQ(row.at("score"), std::to_string(side == 0 ? (inning - 1) % 3 : (inning - 1) % 2));
        }
    }
    EXPECT_EQ(at, table.rows.size());

    ASSERT_TRUE(engine->dump_games(0));
    EXPECT_EQ(csv("games").rows.size(), std::size(cases));
}

TEST_F(DumpDrivers, RosterRowsComeSlotBySlotAndDeletedTeamsGiveNone)
{
    auto* team = new TEAM();
    team->team_id = 1;
    team->rosters[ROSTER_ALL][0] = 11;
    team->rosters[ROSTER_ACTIVE][0] = 11;
    team->rosters[ROSTER_40_MAN][0] = 11;
    team->rosters[ROSTER_ALL][1] = 12;
    team->rosters[ROSTER_PLAYOFF][2] = 13;  // not dumped
    team->affiliates[3] = 5;
    database->teams.add(team);
    auto* deleted = new TEAM();
    deleted->team_id = 2;
    deleted->deleted = 1;
    deleted->rosters[ROSTER_ALL][0] = 21;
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
    ASSERT_TRUE(engine->dump_nations());
    const CSV_TABLE languages = csv("language_data");
    std::vector<std::string> ids;
    for (const auto& row : languages.rows) {
        if (row.at("parent_id") != "4")
            continue;
        EXPECT_EQ(row.at("parent_table"), "3");
        ids.push_back(row.at("language_id"));
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(csv("nations").heading.size(), 14u);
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
    const CASE cases[] = {
        {DUMP_KIND_ACCESS, "ms_access/messages.access.sql",
         "[body] MEMO, CONSTRAINT [message_id] PRIMARY KEY ([message_id]));"},
        {DUMP_KIND_MYSQL, "mysql/messages.mysql.sql", "`body` TEXT, PRIMARY KEY (`message_id`));"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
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
        EXPECT_EQ(player->batting_ratings_overall.contact, 40) << "the game shows what it showed before";
    }
}

TEST_F(DumpDrivers, UnknownTableTypesWriteNothing)
{
    EXPECT_FALSE(engine->dump_players(9));
    EXPECT_FALSE(engine->dump_teams(12));
    EXPECT_FALSE(engine->dump_team_history(-1));
    EXPECT_FALSE(engine->dump_human_managers(7));
    EXPECT_FALSE(engine->dump_games(2));
    EXPECT_FALSE(engine->dump_leagues(1));
}

}  // namespace
