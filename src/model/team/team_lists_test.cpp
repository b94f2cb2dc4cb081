#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/folder.h"

namespace {

// Each working list holds the players of its roster list in slot order; the
// organisation list is the club's own roster list followed by those of its
// existing affiliates. Empty slots, unknown players and unknown affiliates
// are skipped.
TEST(TeamLists, RosterDlAndOrganizationLists)
{
    const char* home = std::getenv("DUVA_HOME");
    std::string base = std::string(home && home[0] ? home : "/tmp") + "/team_lists";
    std::filesystem::create_directories(base);
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists(base.c_str()));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE database("TeamLists.lg");
    current_database = &database;
    for (int i = 0; i < 3; ++i) {
        TEAM* team = new TEAM("City", "CTY", "Nicks");
        database.teams.add(team);
        team->team_id = database.teams.count;
    }
    for (int i = 0; i < 5; ++i) {
        PLAYER* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
    }
    TEAM* parent = database.get_team(1);
    TEAM* high = database.get_team(2);
    TEAM* low = database.get_team(3);
    parent->affiliates[0] = low->team_id;
    parent->affiliates[3] = high->team_id;
    parent->affiliates[4] = 99;
    parent->rosters.set(ROSTER_ALL, 0, 1);
    parent->rosters.set(ROSTER_ALL, 5, 2);
    parent->rosters.set(ROSTER_ALL, 6, 77);
    parent->rosters.set(ROSTER_ACTIVE, 0, 5);  // only the roster list counts
    low->rosters.set(ROSTER_ALL, 1, 3);
    high->rosters.set(ROSTER_ALL, 0, 4);
    parent->player_list.add(database.get_player(5));

    parent->build_organization_list();
    ASSERT_EQ(parent->player_list.count, 4);
    const int32_t expected[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<PLAYER*>(parent->player_list.get(i))->id, expected[i]);

    parent->rosters.set(ROSTER_DL60, 2, 5);
    parent->rosters.set(ROSTER_DL60, 3, 88);
    parent->build_60_day_dl_list();
    ASSERT_EQ(parent->player_list.count, 1);
    EXPECT_EQ(static_cast<PLAYER*>(parent->player_list.get(0))->id, 5);

    parent->build_roster_list();
    ASSERT_EQ(parent->player_list.count, 2);
    EXPECT_EQ(static_cast<PLAYER*>(parent->player_list.get(1))->id, 2);
    current_database = nullptr;
    parent->build_roster_list();  // no database: an empty list
    EXPECT_EQ(parent->player_list.count, 0);
}

}  // namespace
