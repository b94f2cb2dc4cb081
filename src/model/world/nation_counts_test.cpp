// The members counted for each nation: what counts and what is left out.

#include "model/world/nation_counts.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Builds one small world, counts it once and compares the totals.
TEST(NationCounts, OnlyPresentMembersCount)
{
    DATABASE database("Count.lg");
    // The count returns at once without a world. It reads nations and leagues from the world but
    // teams and players from the database, so both must be filled.
    database.world = new WORLD(&database);
    WORLD& world = *database.world;
    auto* home = new NATION;
    home->id = 3;
    // Without the reset at the start of the count, the one player who qualifies would make this
    // 100.
    home->player_count = 99;  // a count of an earlier page
    world.add_nation(home);
    auto* other = new NATION;
    other->id = 4;
    world.add_nation(other);
    for (int32_t i = 0; i < 2; ++i) {
        auto* league = new LEAGUE;
        league->league_id = i + 1;
        league->nation_id = 3;
        league->deleted = uint8_t(i);  // a deleted league counts too
        world.leagues.add(league);
    }
    // Of the two clubs the second is marked deleted, so the nation should end with one.
    for (int32_t deleted = 0; deleted < 2; ++deleted) {
        auto* team = new TEAM("Club", "Club", "Nick");
        database.add_team(team);
        team->nation_id = 3;
        team->deleted = uint8_t(deleted);
    }
    // Each row after the first differs from it in one field, so each exclusion is tested alone.
    // Nation 77 has no record, and its player must be skipped without disturbing the others.
    struct CASE {
        int32_t nation_id;
        int32_t team_id;
        bool retired, hidden, deleted;
    } players[] = {
        {3, 1, false, false, false},  // counted
        {3, 0, false, false, false},  // a free agent
        {3, 1, true, false, false},
        {3, 1, false, true, false},
        {3, 1, false, false, true},
        {4, 1, false, false, false},  // counted for the other nation
        {77, 1, false, false, false}, // a nation the world lacks
    };
    for (const CASE& c : players) {
        auto* player = new PLAYER();
        database.players.add(player);
        player->nation_id = c.nation_id;
        player->team_id = c.team_id;
        player->retired = c.retired;
        player->hidden = c.hidden;
        player->deleted = c.deleted;
    }
    count_nation_members(database);
    EXPECT_EQ(home->league_count, 2);
    EXPECT_EQ(home->team_count, 1);
    EXPECT_EQ(home->player_count, 1);
    // Both leagues carry nation id 3, so the reset to zero is all that happens here.
    EXPECT_EQ(other->league_count, 0);
    EXPECT_EQ(other->player_count, 1);
}

}  // namespace
