#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/world/park.h"

namespace {

constexpr int32_t LOSE = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t WIN = 0;               // 1 in every draw

// With a park of 10,000 seats and an average crowd of 3,000 the expected
// crowd is 600 + 40 I, so the park is 6 + 0.4 I percent full; with the
// last draws at 1 (one more fan, one fewer) the crowd is 100 P.
class Attendance : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        league.rules_average_attendance = 3000;
        league.rules_average_ticket_price = 10.0;
        league.rules_schedule_games_per_team = 162;
        league.visiting_gate_share = 0;
        league.rules_financials = 1;
        park.capacity = 10000;
        game->league = &league;
        game->park = &park;
        home = game->teams[1];
        away = game->teams[0];
        home->finances.fan_interest = 10;
        home->finances.ticket_price = 10.0;
        scheduled->time = 1305;
        scheduled->game_type = GAME_TYPE_EXHIBITION;
        on(7, 10);  // a Wednesday
    }

    void on(int month, int day) { database->world->current_date.set_date(month, 2024, day); }

    // A played regular-season home game: the home opener is behind them.
    void opener_played()
    {
        auto* played = new SCHEDULED_GAME;
        played->home_team = home->team_id;
        played->away_team = away->team_id;
        played->league_id = home->league_id;
        played->played = 1;
        database->world->scheduled_games.add(played);
    }

    // The steps' draws, then the weather-step draw at 2 (no change) and
    // the crowd's last two draws at 1.
    int32_t crowd_with(std::vector<int32_t> draws)
    {
        draws.push_back(raw_draw(2, 3));
        draws.push_back(WIN);
        draws.push_back(WIN);
        script(draws);
        game->compute_attendance();
        return game->attendance;
    }

    LEAGUE league;
    PARK park;
    TEAM* home = nullptr;
    TEAM* away = nullptr;
};

TEST_F(Attendance, TheDayTheHourAndTheKindOfGameSetHowFullThePark)
{
    struct CASE {
        const char* name;
        int16_t type;
        int month, day;
        uint16_t time;
        int32_t crowd;
    };
    // Interest 10: 10 percent before the day and hour.
    const CASE cases[] = {
        {"weekday day game", GAME_TYPE_EXHIBITION, 7, 10, 1305, 1000},  // 0, up to 10
        {"weekday evening", GAME_TYPE_EXHIBITION, 7, 10, 1700, 1500},
        {"Saturday day game", GAME_TYPE_EXHIBITION, 7, 13, 1305, 1900},
        {"Sunday day game", GAME_TYPE_EXHIBITION, 7, 14, 1305, 1800},
        {"All-Star on a weekday afternoon", GAME_TYPE_ALL_STAR, 7, 10, 1305, 9900},
        {"All-Star on a Saturday night", GAME_TYPE_ALL_STAR, 7, 13, 2000, 9900},
        {"playoff round 1", GAME_TYPE_PLAYOFF, 7, 10, 1700, 4500},
    };
    league.playoff_rounds = 3;
    league.playoff_round = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        scheduled->game_type = c.type;
        scheduled->time = c.time;
        on(c.month, c.day);
        EXPECT_EQ(crowd_with({}), c.crowd);
        EXPECT_EQ(scheduled->attendance, c.crowd);
    }
}

TEST_F(Attendance, TheLastPlayoffRoundSellsOutWhateverTheDrawsAndThePrice)
{
    league.playoff_rounds = 3;
    league.playoff_round = 2;
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    home->finances.ticket_price = 19.0;
    struct CASE {
        int32_t weather_draw, sky;
    };
    const CASE cases[] = {{WIN, 1}, {LOSE, 4}};
    for (const CASE& c : cases) {
        game->sky = c.sky;
        std::vector<int32_t> draws = {c.weather_draw};
        if (c.sky == 4)
            draws.push_back(LOSE);  // 20 off for the rain
        draws.insert(draws.end(), {WIN, WIN});
        script(draws);
        game->compute_attendance();
        EXPECT_EQ(game->attendance, 9900) << c.sky;
    }
}

TEST_F(Attendance, RainAndADearTicketKeepFansAway)
{
    // A rainy weekday afternoon at twice the average price: the percent
    // loses 10 for the afternoon, 10 + 1..10 for the rain, and is divided
    // by 2 (1.9 above 80, 1.8 above 90).
    home->finances.ticket_price = 20.0;
    struct CASE {
        int16_t interest;
        uint16_t time;
        int32_t sky, rain_draw;
        int32_t crowd;
    };
    const CASE cases[] = {
        {50, 1305, 4, 5, 1000},   // 26 - 10 - 15 = 1, halved, then at least 10
        {100, 1305, 4, 1, 1250},  // 46 - 10 - 11 = 25, halved
        {190, 1900, 1, 0, 2550},  // interest counts up to 100: 46 + 5, halved
        {200, 1900, 1, 0, 2550},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "interest " << c.interest << " sky " << c.sky);
        home->finances.fan_interest = c.interest;
        scheduled->time = c.time;
        game->sky = c.sky;
        std::vector<int32_t> draws = {raw_draw(2, 3)};
        if (c.sky == 4)
            draws.push_back(raw_draw(c.rain_draw, 10));
        draws.insert(draws.end(), {WIN, WIN});
        script(draws);
        game->compute_attendance();
        EXPECT_EQ(game->attendance, c.crowd);
    }
}

TEST_F(Attendance, AFullerParkForgivesADearTicketALittle)
{
    // A small park fills up: 2,000 seats make the expected crowd of
    // interest I 30 + 2 I percent, capped at 115; evening +5.
    park.capacity = 2000;
    scheduled->time = 1900;
    home->finances.ticket_price = 20.0;  // twice the average
    struct CASE {
        int16_t interest;
        int32_t crowd;
    };
    const CASE cases[] = {
        {5, 450},     // 45 / 2 = 22.5 percent
        {22, 790},    // 79 / 2
        {23, 853},    // 81 / 1.9
        {28, 1011},   // 91 / 1.8
        {100, 1333},  // 115 + 5 = 120 / 1.8
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.interest);
        home->finances.fan_interest = c.interest;
        EXPECT_EQ(crowd_with({}), c.crowd);
    }
}

TEST_F(Attendance, TheRaceForThePennantDrawsTheCrowd)
{
    // Weekday evening: 10 + 5 = 15 percent before the race.
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    scheduled->time = 1900;
    struct CASE {
        const char* name;
        int16_t played;
        double behind;
        std::vector<int32_t> draws;
        int32_t crowd;  // a hundred times the percent
    };
    const CASE cases[] = {
        {"last game", 162, 2, {}, 7500},
        {"nine left, three behind", 155, 3, {raw_draw(5, 5)}, 2800},
        {"twenty left, leading", 142, 0, {raw_draw(3, 3)}, 2900},
        {"fourteen left, five behind", 150, 5, {WIN}, 2100},
        {"twenty left, eight behind, below the line", 142, 8, {}, 1050},  // 15 - 4.5 = 10.5
        {"fifty left, two behind", 112, 2, {}, 1800},
        {"a hundred left, one behind", 62, 1, {raw_draw(2, 2)}, 1900},
        {"a hundred left, nine behind", 62, 9, {}, 1000},  // 15 - 6
        {"a hundred left, seven behind", 62, 7, {}, 1200},
        {"a hundred left, four behind", 62, 4, {}, 1500},
        {"a hundred left, leading", 62, 0, {WIN}, 2100},
    };
    opener_played();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        home->standing.g = c.played;
        home->standing.gb = c.behind;
        home->standing.pct = 0.6;
        EXPECT_EQ(crowd_with(c.draws), c.crowd);
    }
}

TEST_F(Attendance, TheHomeOpenerDoublesTheCrowd)
{
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    scheduled->time = 1900;
    home->standing.gb = 4;
    // 15 percent, doubled, nothing for four games behind.
    EXPECT_EQ(crowd_with({}), 3000);
    // A home game of another league is not this season's opener.
    auto* elsewhere = new SCHEDULED_GAME;
    elsewhere->home_team = home->team_id;
    elsewhere->league_id = home->league_id + 1;
    elsewhere->played = 1;
    database->world->scheduled_games.add(elsewhere);
    EXPECT_EQ(crowd_with({}), 3000);
    opener_played();
    EXPECT_EQ(crowd_with({}), 1500);
}

TEST_F(Attendance, DamagedOrEmptyValuesGiveASmallCrowdAndLoseNothing)
{
    struct CASE {
        const char* name;
        int32_t capacity;
        double average_price, price;
        int32_t crowd;
        double price_after;
    };
    const CASE cases[] = {
        // No seats: only the fixed steps, and never fewer than 10.
        {"no seats", 0, 10.0, 10.0, 10, 10.0},
        {"negative seats", -500, 10.0, 10.0, 10, 10.0},
        // No average price to compare with: the team's price is kept.
        {"no average price", 10000, 0.0, 500.0, 1000, 500.0},
        // A price above ten times the average is lowered in the record.
        // 0 percent divided by a ratio of 10, then at least 10.
        {"price far above", 10000, 10.0, 1000.0, 1000, 100.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        park.capacity = c.capacity;
        league.rules_average_ticket_price = c.average_price;
        home->finances.ticket_price = c.price;
        const int32_t capacity_draws = c.capacity >= 100 ? 1 : 0;
        std::vector<int32_t> draws = {raw_draw(2, 3)};
        for (int i = 0; i < capacity_draws; ++i)
            draws.push_back(WIN);
        draws.push_back(WIN);
        script(draws);
        game->compute_attendance();
        EXPECT_EQ(game->attendance, c.crowd);
        EXPECT_EQ(home->finances.ticket_price, c.price_after);
    }
    // Never fewer than 10, even when the draw takes more than came.
    park.capacity = 50;
    script({raw_draw(2, 3), LOSE});
    game->compute_attendance();
    EXPECT_EQ(game->attendance, 10);
}

TEST_F(Attendance, TheGateIsSharedAndBookedByTheKindOfGame)
{
    // 10,100 seats, an All-Star crowd of 99 percent: 9,999 + 2 - 1 =
    // 10,000 fans at 10.00: a gate of 100,000.
    park.capacity = 10100;
    struct CASE {
        const char* name;
        int16_t type;
        uint8_t share, finances;
        int32_t parent;
        int32_t home_gate, away_gate, home_playoff, away_playoff, home_attendance;
    };
    const CASE cases[] = {
        {"shared 40", GAME_TYPE_ALL_STAR, 40, 1, 0, 60000, 40000, 0, 0, 10000},
        {"not shared", GAME_TYPE_ALL_STAR, 0, 1, 0, 100000, 0, 0, 0, 10000},
        {"playoff", GAME_TYPE_PLAYOFF, 40, 1, 0, 0, 0, 60000, 40000, 10000},
        {"exhibition", GAME_TYPE_EXHIBITION, 40, 1, 0, 0, 0, 0, 0, 0},
        {"spring training", GAME_TYPE_SPRING_TRAINING, 40, 1, 0, 0, 0, 0, 0, 0},
        {"no finances", GAME_TYPE_ALL_STAR, 40, 0, 0, 0, 0, 0, 0, 10000},
        {"a minor league", GAME_TYPE_ALL_STAR, 40, 1, 7, 0, 0, 0, 0, 10000},
    };
    league.playoff_rounds = 1;  // the last round: 200 percent, then 99
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        for (TEAM* team : {home, away})
            team->finances = TEAM_FINANCES{};
        home->finances.fan_interest = 10;
        home->finances.ticket_price = 10.0;
        scheduled->game_type = c.type;
        league.visiting_gate_share = c.share;
        league.rules_financials = c.finances;
        league.parent_league_id = c.parent;
        // Only the exhibition and spring games see the weekday afternoon;
        // they come to 0 percent, then 10: 1,010 + 2 - 1.
        script({raw_draw(1, 3), raw_draw(2, 101), WIN});
        game->compute_attendance();
        const bool sold_out = c.type == GAME_TYPE_ALL_STAR || c.type == GAME_TYPE_PLAYOFF;
        EXPECT_EQ(game->attendance, sold_out ? 10000 : 1011);
        EXPECT_EQ(home->finances.gate_revenue, c.home_gate);
        EXPECT_EQ(away->finances.gate_revenue, c.away_gate);
        EXPECT_EQ(home->finances.playoff_revenue, c.home_playoff);
        EXPECT_EQ(away->finances.playoff_revenue, c.away_playoff);
        EXPECT_EQ(home->finances.attendance, c.home_attendance);
        EXPECT_EQ(away->finances.attendance, 0);
    }
}

TEST_F(Attendance, ARegularSeasonGameSellsMerchandiseOnlyWithASeasonLength)
{
    // Market 5 and loyalty 10: M = 6.5; interest 50: K = 0.065; a scale of
    // 10,000,000: 10,562,500 a season, two 162nds of it a home game.
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    opener_played();
    home->finances.market = 5;
    home->finances.fan_loyalty = 10;
    home->finances.fan_interest = 50;
    league.average_merchandising_revenue = 10000000;
    struct CASE {
        uint16_t season_games;
        int32_t merchandising;
    };
    const CASE cases[] = {{162, 130401}, {0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.season_games);
        home->finances.merchandising_revenue = 0;
        league.rules_schedule_games_per_team = c.season_games;
        home->standing.gb = 4;
        home->standing.g = 0;
        crowd_with({});
        EXPECT_EQ(home->finances.merchandising_revenue, c.merchandising);
        EXPECT_EQ(away->finances.merchandising_revenue, 0);
        EXPECT_EQ(home->finances.player_expenses, 0);
    }
}

}  // namespace
