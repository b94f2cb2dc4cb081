/*
 * Checks how a stored coach judges a team file section without applying it. Each test lets a
 * second coach, altered on purpose, write the bytes and hands them to check_team_file_data
 * together with the club. A section refused for its content must still be read to the end with no
 * device error, while one cut short must fail with the error set. The stored coach has to stay
 * with his team whatever the section says.
 */
#include "model/staff/coach.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/team/team.h"
#include "platform/data_device.h"

namespace {

// A club (team 1, league 1) with an affiliate (team 2, league 2) and a team
// of another organisation (team 3, league 1); the coach works for the club.
class CoachTeamFileCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old pointer has to be taken before the helper makes the new database current.
        saved = current_database;
        database = make_current_test_database("CoachSection.lg");
        for (int i = 0; i < 3; ++i) {
            auto* team = new TEAM;
            database->teams.add(team);
            team->team_id = database->teams.count;
            // Ids follow the count after each add, giving 1, 2 and 3; i == 1, team 2, is the one
            // put in league 2.
            team->league_id = i == 1 ? 2 : 1;
        }
        club = database->get_team(1);
        club->affiliates[0] = 2;
        database->get_team(2)->parent_team_id = 1;
        coach = new COACH;
        database->set_coach(coach);
        coach->set_team(1, 1, 1);
        club->manager = coach->id;
    }
    void TearDown() override
    {
        current_database = saved;
        delete database;
    }
    std::vector<uint8_t> section(void (*change)(COACH&))
    {
        COACH sender;
        sender.set_team(coach->team_id, coach->league_id, coach->organization_id);
        // Copied after set_team, so nothing that call does to last_team_id reaches the section.
        sender.last_team_id = coach->last_team_id;
        change(sender);
        MEMORY_DEVICE device;
        EXPECT_TRUE(sender.write_team_file_data(&device));
        return std::vector<uint8_t>(device.data(), device.data() + device.size());
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    TEAM* club = nullptr;
    COACH* coach = nullptr;
};

TEST_F(CoachTeamFileCheck, OnlySectionsWithinTheOrganisationPass)
{
    struct CASE {
        const char* what;
        void (*change)(COACH&);
        bool passes;
    };
    const CASE cases[] = {
        {"unchanged", [](COACH&) {}, true},
        {"moved to the affiliate", [](COACH& c) { c.set_team(2, 2, 1); }, true},
        {"let go", [](COACH& c) { c.make_free_agent(); }, true},
        {"moved to another organisation", [](COACH& c) { c.set_team(3, 1, 3); }, false},
        {"the affiliate in the wrong league", [](COACH& c) { c.set_team(2, 1, 1); }, false},
        {"a team that does not exist", [](COACH& c) { c.set_team(9, 0, 1); }, false},
        {"an absurd contract", [](COACH& c) { c.contract_years = 40; }, false},
        {"a task of no kind", [](COACH& c) { c.current_task.type = 99; }, false},
    };
    for (const CASE& c : cases) {
        const std::vector<uint8_t> bytes = section(c.change);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        EXPECT_EQ(c.passes, coach->check_team_file_data(&device, club)) << c.what;
        // Refusing the content is no read error: the device must stand at the end of the section,
        // ready for whatever follows.
        EXPECT_EQ(0, device.error) << c.what;
        EXPECT_EQ(0, device.remaining()) << c.what;
        EXPECT_EQ(1, coach->team_id) << c.what;
    }
}

TEST_F(CoachTeamFileCheck, ASectionCutShortFailsWithTheDeviceFlagged)
{
    const std::vector<uint8_t> bytes = section([](COACH&) {});
    // The bound leaves out the full length, which is the section that passes.
    for (size_t length = 0; length < bytes.size(); ++length) {
        MEMORY_DEVICE device(bytes.data(), int32_t(length));
        EXPECT_FALSE(coach->check_team_file_data(&device, club)) << length;
        EXPECT_EQ(1, device.error) << length;
    }
}

}  // namespace
