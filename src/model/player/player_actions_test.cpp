// The hand actions on one player: retiring and coming back, the trading
// status and its news line, and the position a page sets. Each refusal
// leaves the player as he was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player_actions.h"
#include "model/team/team_test_world.h"
#include "platform/txt_file_cache.h"

namespace {

// One club with one player on it, and a text cache of the test's own in place of the global one,
// so that the lines an action writes can be read back and no other test sees them.
class PlayerActions : public TeamTestWorld {
protected:
    void SetUp() override
    {
        // The base class comes first: the database and world used below are its work.
        TeamTestWorld::SetUp();
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        // The argument order is month, year, day, so the game day is 10 June 2014.
        database->world->current_date.set_date(6, 2014, 10);
        club = add_team();
        player = add_player(6);
        // Rosters, active mark, team ids and the active list are separate records of the same
        // membership. All are filled here so that retiring has each of them to undo.
        put(club, ROSTER_ALL, player->id);
        put(club, ROSTER_ACTIVE, player->id);
        player->is_active = 1;
        player->set_team(club->team_id, club->league_id, club->team_id);
        player->date_of_birth.set_date(3, 1980, 1);
        // Deliberately not the age his birth date gives: 1 March 1980 makes him 34 on the game
        // day, so 30 means untouched and 34 means worked out again.
        player->age = 30;
        database->active_players.add(player);
    }

    void TearDown() override
    {
        // The global pointer goes back before the fixture and its cache member are destroyed;
        // otherwise it would point at a dead object.
        cache.used = -1;
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    // Texts of one file kind and one owner, in the order they were queued. An empty cache has used
    // at -1, so the loop does not run.
    std::vector<std::string> lines(int kind, int32_t owner) const
    {
        std::vector<std::string> found;
        // used is the index of the last item, not a count, hence the <=.
        for (int32_t i = 0; i <= cache.used; ++i) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind && item.owner == owner)
                found.emplace_back(item.buffer, size_t(item.length));
        }
        return found;
    }

    // Counts instead of stopping at the first match, so a double entry shows up as 2.
    int32_t times_active() const
    {
        int32_t times = 0;
        for (int32_t i = 0; i < database->active_players.count; ++i)
            times += database->active_players.data[i] == player ? 1 : 0;
        return times;
    }

    static bool on_roster(const TEAM* team, int roster, int32_t id)
    {
        for (int32_t slot : team->rosters[roster])
            if (slot == id)
                return true;
        return false;
    }

    TEAM* club = nullptr;
    PLAYER* player = nullptr;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(PlayerActions, RetiringAndComingBackLeaveHimOnceAmongTheActivePlayers)
{
    // From here the steps build on each other: the refused second retirement and the return both
    // need the state this call leaves.
    ASSERT_TRUE(retire_player_by_hand(*database, *player, 2014));
    EXPECT_TRUE(player->retired);
    EXPECT_EQ(player->retirement_year, 2014);
    EXPECT_FALSE(on_roster(club, ROSTER_ALL, player->id)) << "he leaves his club first";
    EXPECT_EQ(times_active(), 0);

    // Retired already: a second retirement would move his year and write
    // another line.
    EXPECT_FALSE(retire_player_by_hand(*database, *player, 2016));
    // The refused call asked for 2016; the year of the first retirement must survive.
    EXPECT_EQ(player->retirement_year, 2014);

    const CALENDAR_DATE today = database->world->current_date;
    ASSERT_TRUE(unretire_player(*database, *player, &today));
    EXPECT_FALSE(player->retired);
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(player->age, 34) << "aged again on the game day";
    // Exactly one: 0 would mean he was not put back, 2 that he was added twice.
    EXPECT_EQ(times_active(), 1);

    // Leaving his club writes its own line first.
    const std::vector<std::string> history = lines(TXT_PLAYER_HISTORY, player->id);
    // The two lines are read from the end, so whatever the release wrote before them does not
    // matter.
    ASSERT_GE(history.size(), 2u);
    EXPECT_NE(history[history.size() - 2].find("Retired from professional baseball."), std::string::npos);
    EXPECT_NE(history.back().find("Retired from retirement."), std::string::npos);
}

TEST_F(PlayerActions, OnlyARetiredPlayerComesBack)
{
    // A player still on his club is no free agent: coming back would mark
    // him one while his club keeps him.
    EXPECT_FALSE(unretire_player(*database, *player, nullptr));
    EXPECT_FALSE(player->free_agent);
    EXPECT_EQ(player->age, 30);
    EXPECT_EQ(times_active(), 1);
    // The refusal has to come before the history line is written, or a line would be left here.
    EXPECT_TRUE(lines(TXT_PLAYER_HISTORY, player->id).empty());

    // Deleted but not retired, so this reaches the second half of the guard in
    // retire_player_by_hand.
    player->deleted = 1;
    EXPECT_FALSE(retire_player_by_hand(*database, *player, 2014)) << "a deleted player cannot retire";
    EXPECT_FALSE(player->retired);
}

TEST_F(PlayerActions, TradingStatusWritesTheNewsOnlyForTheBlock)
{
    // kept is the status expected afterwards. Each round starts from 1, so the refused 3 and -1
    // expect 1 again.
    struct CASE {
        int32_t status;
        bool accepted;
        uint8_t kept;
        size_t news_lines;
        const char* why;
    };
    const CASE cases[] = {
        {0, true, 0, 0, "available writes no news"},
        {1, true, 1, 0, "untouchable writes no news"},
        {2, true, 2, 1, "on the block tells the club's news"},
        {3, false, 1, 0, "no such status: he stays as he was"},
        {-1, false, 1, 0, "no such status: he stays as he was"},
    };
    for (const CASE& c : cases) {
        player->trade_status = 1;
        // Empties the cache each round; the line written for status 2 would otherwise be counted
        // in the rounds after it.
        cache.used = -1;
        EXPECT_EQ(set_trade_status(*player, club, c.status), c.accepted) << c.why;
        EXPECT_EQ(player->trade_status, c.kept) << c.why;
        EXPECT_EQ(lines(TXT_TEAM_NEWS, club->team_id).size(), c.news_lines) << c.why;
    }
    cache.used = -1;
    EXPECT_TRUE(set_trade_status(*player, nullptr, TRADE_STATUS_ON_THE_BLOCK)) << "no club: no line, still set";
    EXPECT_EQ(player->trade_status, TRADE_STATUS_ON_THE_BLOCK);
    // Still -1, so no line of any kind or owner was queued, not merely none for this club.
    EXPECT_EQ(cache.used, -1);
}

TEST_F(PlayerActions, APageSetsOnlyARealPosition)
{
    // Both edges and their neighbours: 1 and 10 pass, 0 and 11 fail, and -3 would turn into a
    // large positive number if it were narrowed before the test.
    const struct {
        int32_t position;
        bool accepted;
    } cases[] = {{0, false}, {1, true}, {10, true}, {11, false}, {-3, false}};
    for (const auto& c : cases) {
        // Back to 6 each round, so a refusal must read 6 and cannot pass on the value of an
        // earlier round.
        player->position = 6;
        EXPECT_EQ(set_player_position(*player, c.position), c.accepted) << c.position;
        EXPECT_EQ(player->position, c.accepted ? c.position : 6) << c.position;
    }
}

TEST_F(PlayerActions, FiveYearsOlderMovesTheBirthYearAndTheAge)
{
    // Ages are counted on 10 June 2014. Born 1 March 1975 he has had his birthday and is 39; born
    // 1 September 1975 he has not and is 38; born 28 February 1979 he is 35.
    const struct {
        const char* why;
        int month, year, day;  // born
        bool done;
        int born_year, born_day, age;
    } cases[] = {
        {"a birthday already past this year", 3, 1980, 1, true, 1975, 1, 39},
        {"a birthday still to come", 9, 1980, 1, true, 1975, 1, 38},
        {"29 February of a year five back without it", 2, 1984, 29, true, 1979, 28, 35},
        {"no birth date", 0, 0, 0, false, 0, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh date is unset. The row with year 0 leaves it so, which is the refusal for a
        // missing birth date.
        player->date_of_birth = CALENDAR_DATE();
        if (c.year)
            player->date_of_birth.set_date(c.month, c.year, c.day);
        player->age = 30;
        EXPECT_EQ(make_player_older(*player, database->world->current_date), c.done);
        EXPECT_EQ(player->date_of_birth.year, c.born_year);
        EXPECT_EQ(player->date_of_birth.day, c.born_day);
        EXPECT_EQ(player->age, c.age);
    }
}

TEST_F(PlayerActions, ClearingThePerformanceLeavesNoStatsPartInHisValues)
{
    // All three start above zero, so the zeros below prove both the clearing and that calc_values
    // did not fill them again.
    player->values.stats_value = 900;
    player->values.pitching_stats_value = 700;
    player->values.stats_mod = 40;
    clear_performance_values(*player);
    EXPECT_EQ(player->values.stats_value, 0);
    EXPECT_EQ(player->values.pitching_stats_value, 0);
    EXPECT_EQ(player->values.stats_mod, 0);
    EXPECT_EQ(player->is_changed, 1);
}

}  // namespace
