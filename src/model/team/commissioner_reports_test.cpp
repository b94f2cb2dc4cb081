// The commissioner's reports: the clubs they walk (top leagues, by name,
// no affiliates), a farm player on DFA under his parent, every illegal
// roster, and the team file's state by the day.

#include "model/team/commissioner_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_test_world.h"
#include "model/world/world.h"

namespace {

// Clubs go into league 1 unless a test names another league, and ids() turns the result into team
// ids so that a failed comparison prints readable numbers.
class CommissionerReports : public TeamTestWorld {
protected:
    TEAM* club(const char* name, int32_t league_id = 1)
    {
        TEAM* team = add_team(league_id);
        team->name.set(name);
        return team;
    }
    static std::vector<int32_t> ids(const std::vector<TEAM*>& teams)
    {
        std::vector<int32_t> listed;
        for (const TEAM* team : teams)
            listed.push_back(team->team_id);
        return listed;
    }
};

}  // namespace

// Each club that must be left out breaks one condition of the walk: a parent club, the all-star
// flag, the deleted flag, a league with a parent, or a deleted league.
TEST_F(CommissionerReports, TheClubsOfTopLeaguesByNameWithoutAffiliates)
{
    LEAGUE* minor = add_league(2);
    minor->parent_league_id = 1;
    LEAGUE* second = add_league(3);
    LEAGUE* gone = add_league(4);
    gone->deleted = 1;
    TEAM* zebras = club("Zebras");
    TEAM* apes = club("Apes");
    TEAM* apes_too = club("Apes");  // the same name: by id
    // Aardvarks would sort ahead of both Apes, so a farm club let through would show up at the
    // very front.
    TEAM* farm = club("Aardvarks");
    farm->parent_team_id = zebras->team_id;
    club("Stars")->allstar_team = 1;
    club("Ghosts")->deleted = 1;
    club("Minors", minor->league_id);
    TEAM* bears = club("Bears", second->league_id);
    club("Lost", gone->league_id);
    // Byte order: a capital before a small letter, a Latin-1 byte last.
    TEAM* accent = club("\xC9toiles");
    TEAM* small = club("apes");
    // Bears comes last although B sorts before Z, because its league follows league 1 and names
    // are compared only within a league.
    EXPECT_EQ(ids(commissioner_report_teams(*database)),
              (std::vector<int32_t>{apes->team_id, apes_too->team_id, zebras->team_id, small->team_id,
                                    accent->team_id, bears->team_id}));
}

TEST_F(CommissionerReports, AFarmPlayerOnDfaIsReportedUnderHisOrganisation)
{
    TEAM* parent = club("Owls");
    TEAM* farm = club("Owlets");
    farm->parent_team_id = parent->team_id;
    // The link is set from both ends: parent_team_id keeps the farm out of the club walk, and the
    // affiliates slot names it in the parent.
    parent->affiliates[0] = farm->team_id;
    PLAYER* up = add_player();
    PLAYER* down = add_player();
    // On the parent's roster but without the DFA flag, so a count of two rows also shows that
    // unflagged players are skipped.
    PLAYER* fine = add_player();
    parent->rosters.set(ROSTER_ALL, 0, up->id);
    parent->rosters.set(ROSTER_ALL, 1, fine->id);
    farm->rosters.set(ROSTER_ALL, 0, down->id);
    up->designated_for_assignment = 1;
    down->designated_for_assignment = 1;
    down->days_on_dfa_left = 2;
    const std::vector<DFA_REPORT_ROW> rows = dfa_report_rows(*database);
    // An assertion rather than an expectation, since the lines below index rows[0] and rows[1].
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].player, up);
    EXPECT_EQ(rows[1].player, down);
    EXPECT_EQ(rows[1].organization, parent);
}

TEST_F(CommissionerReports, TheTeamFileIsCurrentFromTheDayItWasMade)
{
    TEAM* team = club("Owls");
    CALENDAR_DATE today;
    today.set_date_time(5, 2021, 10, 9, 0, 0);
    // Read before any date is set on the team, the only moment in this test when the file counts
    // as never made.
    EXPECT_EQ(team_file_state(*team, today), TEAM_FILE_NEVER);
    struct CASE {
        const char* why;
        int32_t days_after_today;
        int32_t hour;
        TEAM_FILE_STATE state;
    };
    const CASE cases[] = {
        {"today, earlier in the day", 0, 1, TEAM_FILE_CURRENT},
        {"today, later in the day", 0, 23, TEAM_FILE_CURRENT},
        {"a day before", -1, 23, TEAM_FILE_OLD},
        {"a day later (a clock ahead)", 1, 0, TEAM_FILE_CURRENT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The third argument is the day, so the offsets move it from 10 to 9 or 11 and stay inside
        // the month.
        team->team_file_date.set_date_time(5, 2021, 10 + c.days_after_today, c.hour, 0, 0);
        EXPECT_EQ(team_file_state(*team, today), c.state);
    }
}
