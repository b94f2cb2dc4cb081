/*
 * Checks the two list comparators for scheduled games, one through sort_list on a whole list and
 * one by direct calls on pairs. The first test needs a database with teams in current_database,
 * because the human-first order looks the clubs up there; the second works on bare games, since
 * the date order reads nothing but the game's own fields.
 */
#include "model/season/scheduled_game_comparators.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/list_order.h"

namespace {

// Games of a human club first (flag 0), then by date and start time from
// the earliest, the other way round for a non-zero flag.
TEST(ScheduledGameComparators, HumanClubsFirstThenTheEarliestGame)
{
    DATABASE database{"Games.lg"};
    DATABASE* saved = current_database;
    // The comparator finds teams through this global, so it must point at the local database while
    // sorting and go back to the saved one before that database is destroyed.
    current_database = &database;
    for (int32_t id = 1; id <= 3; ++id) {
        auto* team = new TEAM("Town", "TWN", "Nicks");
        team->team_id = id;
        team->human_team = id == 2 ? 1 : 0;
        database.teams.add(team);
    }
    struct SPEC {
        int32_t away, home;
        int day;
        uint16_t time;
    };
    const SPEC specs[] = {{1, 3, 10, 1905}, {1, 2, 12, 1305}, {3, 1, 9, 1905}, {2, 3, 12, 1205}, {3, 1, 10, 1305}};
    // Sized once and not grown: the list keeps the addresses of these elements.
    std::vector<SCHEDULED_GAME> games(5);
    PTRARRAY list;
    for (int i = 0; i < 5; ++i) {
        games[i].game_id = i + 1;
        games[i].away_team = specs[i].away;
        games[i].home_team = specs[i].home;
        games[i].day = uint8_t(specs[i].day);
        games[i].month = 6;
        games[i].year = 2030;
        games[i].time = specs[i].time;
        list.add(&games[i]);
    }
    auto ids = [&list] {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<const SCHEDULED_GAME*>(list.get(i))->game_id);
        return out;
    };
    sort_list(&list, compare_scheduled_games_human_first, 0);
    // Team 2 is human and plays in games 4 and 2, both on the 12th, at 1205 and 1305. The rest
    // follow by date: the 9th, then the 10th at 1305 and 1905.
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 2, 3, 5, 1}));
    sort_list(&list, compare_scheduled_games_human_first, 1);
    // The groups change places, but inside each the earliest game still leads.
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 5, 1, 4, 2}));
    list.remove_all();
    current_database = saved;
}

// Later first for flag 0; one day's games by their start time; a date the
// calendar does not have (31 April) has no place in the order.
TEST(ScheduledGameComparators, DatesThenStartTimesAndImpossibleDatesEqual)
{
    auto set = [](SCHEDULED_GAME& g, int day, int month, uint16_t time) {
        g.day = uint8_t(day);
        g.month = uint8_t(month);
        g.year = 2030;
        g.time = time;
    };
    SCHEDULED_GAME early, late, may, impossible;
    set(early, 30, 4, 1305);
    set(late, 30, 4, 1905);
    set(may, 1, 5, 1305);
    set(impossible, 31, 4, 1905);
    struct CASE {
        const SCHEDULED_GAME* a;
        const SCHEDULED_GAME* b;
        int32_t flag;
        int expected;
    };
    const CASE cases[] = {
        {&late, &early, 0, -1}, {&late, &early, 1, 1},  {&may, &late, 0, -1},
        {&may, &late, 1, 1},    {&early, &early, 0, 0}, {&impossible, &early, 0, 0},
        {&may, &impossible, 1, 0},
    };
    for (const CASE& c : cases) {
        // The list form takes its flag through a pointer; passing an address also selects that
        // overload over the one with a plain int.
        int32_t flag = c.flag;
        EXPECT_EQ(compare_scheduled_games_by_date(c.a, c.b, &flag), c.expected)
            << int(c.a->day) << "/" << int(c.a->month) << " " << c.a->time << " flag " << c.flag;
    }
}

}  // namespace
