#include "model/database/database.h"

#include <gtest/gtest.h>

#include "model/team/team.h"

namespace {

TEST(Database, LeagueAndFolderNames)
{
    struct CASE {
        const char* name;
        const char* league_name;
        const char* folder_name;
    } cases[] = {
        {"My League.lg", "My League", "My League.lg"},
        {"My League.LG", "My League", "My League.lg"},
        {nullptr, "", ".lg"},
        {".lg", ".lg", ".lg.lg"},  // three characters are not more than three
        {"Plain", "Plain", "Plain.lg"},
    };
    for (const CASE& c : cases) {
        DATABASE database(c.name);
        EXPECT_STREQ(database.league_name.c_str(), c.league_name);
        EXPECT_STREQ(database.folder_name.c_str(), c.folder_name);
    }
}

TEST(Database, TeamsByOneBasedId)
{
    DATABASE database("Teams.lg");
    for (int i = 0; i < 3; ++i)
        database.teams.add(new TEAM("City", "CTY", "Nicks"));
    EXPECT_EQ(database.get_team(0), nullptr);
    EXPECT_EQ(database.get_team(4), nullptr);
    EXPECT_EQ(database.get_team(-5), nullptr);
    EXPECT_EQ(database.get_team(3), database.teams.get(2));
    EXPECT_EQ(database.get_team(1), database.teams.get(0));
}

TEST(Database, ADeletedDatabaseIsNoLongerCurrent)
{
    DATABASE* database = new DATABASE("Gone.lg");
    current_database = database;
    creation_database = database;
    delete database;
    EXPECT_EQ(current_database, nullptr);
    EXPECT_EQ(creation_database, nullptr);
}

}  // namespace
