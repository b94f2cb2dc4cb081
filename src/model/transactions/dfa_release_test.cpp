// The end of a designation for assignment: back onto the active roster,
// outright to the first affiliate with room, or released; the morale of an
// outright and the log line of every handled player.

#include "model/transactions/dfa_release.h"

#include <gtest/gtest.h>

#include <string>

#include "model/transactions/organisation_test_world.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

// Runs release_dfa against a small organisation, a top team with two affiliates, and checks where
// a designated player ends up. The first test walks a table: a DFA_CASE row sets the player's
// contract, waivers, options, days left and the room on the rosters, and its OUTCOME selects the
// checks made after the call. The second test fixes the destination and compares the morale change
// between two affiliate levels. Both need the top team placed in a division before the call, and
// both read morale beforehand, because the checks are on differences.
enum OUTCOME { ACTIVE_AT_TOP, AT_FIRST_AFFILIATE, AT_SECOND_AFFILIATE, RELEASED, UNTOUCHED };

// One row of the table: the state before the call, the day passed to release_dfa, and the expected
// end. The rows are filled by position, so a new field must go into every row at the same place.
struct DFA_CASE {
    const char* what;
    bool major;
    bool on_waivers;
    // 0 means nobody claimed him; the claimed row uses 5.
    int32_t claimed_by;
    uint8_t waiver_days_left;
    int16_t options_used;
    bool top_roster_full;
    bool first_affiliate_full;
    // Matters when the first affiliate is full, since otherwise he is placed before the second is
    // needed.
    bool second_affiliate_unlimited;
    uint8_t dfa_days_left;
    int32_t day;
    OUTCOME outcome;
};

class DfaRelease : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        saved_trace = gs_trace_mode;
        saved_stream = gs_trace_stream;
        gs_trace_stream = nullptr;
        gs_trace_mode = true;
        gs_startup_log.set("");
    }

    void TearDown() override
    {
        gs_trace_mode = saved_trace;
        gs_trace_stream = saved_stream;
        gs_startup_log.set("");
        OrganisationTestWorld::TearDown();
    }

    bool saved_trace = false;
    DEBUG_STREAM* saved_stream = nullptr;

    // The top team in a division of its league: the release goes through
    // the leagues' teams.
    void place_top_in_its_league()
    {
        // The sub-league must exist before its division, and both before the team id is added
        // through index 0 of each.
        league->add_sub_league();
        league->add_division(0);
        static_cast<DIVISION*>(league->get_sub_league(0)->divisions.get(0))->add_team_id(top->team_id);
    }
};

TEST_F(DfaRelease, EachCaseEndsWhereThePlayerBelongs)
{
    // The last three rows test the day limit. With 2 days left and day 2 he is handled, with 3
    // left and day 2 he is not. Day -4 counts as 0, so a player with 1 day left stays designated.
    const DFA_CASE cases[] = {
        {"major, off waivers: back on the active roster", true, false, 0, 0, 0, false, false, false, 0, 0,
         ACTIVE_AT_TOP},
        {"major, off waivers, no room: released", true, false, 0, 0, 0, true, false, false, 0, 0, RELEASED},
        {"major, claimed on waivers: released", true, true, 5, 0, 0, false, false, false, 0, 0, RELEASED},
        {"major, waivers still running: released", true, true, 0, 2, 0, false, false, false, 0, 0, RELEASED},
        {"major, waivers ran out unclaimed: outright", true, true, 0, 0, 0, false, false, false, 0, 0,
         AT_FIRST_AFFILIATE},
        {"minor, options used up: released", false, false, 0, 0, 3, false, false, false, 0, 0, RELEASED},
        {"minor, off waivers: outright", false, false, 0, 0, 1, false, false, false, 0, 0, AT_FIRST_AFFILIATE},
        {"minor, first affiliate full: the next one", false, false, 0, 0, 0, false, true, true, 0, 0,
         AT_SECOND_AFFILIATE},
        {"minor, every affiliate full: released", false, false, 0, 0, 0, false, true, false, 0, 0, RELEASED},
        {"minor, waivers still running: released", false, true, 0, 1, 0, false, false, false, 0, 0, RELEASED},
        {"days left within the day asked", false, false, 0, 0, 0, false, false, false, 2, 2, AT_FIRST_AFFILIATE},
        {"more days left than asked", false, false, 0, 0, 0, false, false, false, 3, 2, UNTOUCHED},
        {"a negative day counts as 0", false, false, 0, 0, 0, false, false, false, 1, -4, UNTOUCHED},
    };
    for (const DFA_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        place_top_in_its_league();
        TEAM* first = add_affiliate(2);
        TEAM* second = add_affiliate(3);
        LEAGUE* second_league = add_league(3);
        // The second affiliate gets a league of its own, so its roster limit can differ from the
        // first one's.
        second->league_id = 3;
        second_league->parent_league_id = 1;
        // A limit of 0 means no limit, so a team holding 25 players still has room; with 25 the
        // same team is full.
        second_league->rules_active_roster_limit = c.second_affiliate_unlimited ? 0 : 25;
        // Both affiliates are filled together, which leaves the second one's league limit to
        // decide between an outright and a release.
        if (c.first_affiliate_full) {
            fill(first, ROSTER_ALL, 25);
            fill(second, ROSTER_ALL, 25);
        }
        if (c.top_roster_full)
            fill(top, ROSTER_ACTIVE, 25);

        PLAYER* player = player_of(top, false);
        player->personality_loyalty = 0;
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = c.dfa_days_left;
        // This flag on the contract, not the level of his team, makes him a major-league or
        // another player here.
        player->contract.is_major = c.major ? 1 : 0;
        player->is_on_waivers = c.on_waivers ? 1 : 0;
        player->claimed_team_id = c.claimed_by;
        player->days_on_waivers_left = c.waiver_days_left;
        player->options_used = c.options_used;
        const int32_t morale_before = player->morale_team_transactions;
        // Emptied after the setup, so that text found below was written by release_dfa.
        gs_startup_log.set("");

        release_dfa(c.day);

        const std::string log = gs_startup_log.c_str();
        // The line names release_player for players who are kept as well, so finding it proves
        // that he was handled, not that he was released.
        const bool logged = log.find("MANAGER_HOME_PAGE::release_dfa: Called team->release_player(p) for Springfield, ") !=
                            std::string::npos;
        EXPECT_EQ(logged, c.outcome != UNTOUCHED) << log;
        switch (c.outcome) {
        case ACTIVE_AT_TOP:
            EXPECT_EQ(player->team_id, top->team_id);
            // Exactly one slot: 0 would mean he was lost, 2 that he was entered twice.
            EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, player->id), 1);
            EXPECT_EQ(player->designated_for_assignment, 0);
            break;
        case AT_FIRST_AFFILIATE:
        case AT_SECOND_AFFILIATE: {
            // Both affiliates share these checks, including the morale drop of 500, although one
            // is at level 2 and the other at level 3.
            TEAM* to = c.outcome == AT_FIRST_AFFILIATE ? first : second;
            EXPECT_EQ(player->team_id, to->team_id);
            EXPECT_EQ(player->league_id, to->league_id);
            // The outright changes his team and league, but he still belongs to the top team's
            // organisation.
            EXPECT_EQ(player->organization_id, top->team_id);
            EXPECT_EQ(slots_holding(*to, ROSTER_ALL, player->id), 1);
            EXPECT_EQ(slots_holding(*to, ROSTER_ACTIVE, player->id), 1);
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 0);
            EXPECT_EQ(player->designated_for_assignment, 0);
            // Down from the organisation's top team.
            EXPECT_EQ(player->morale_team_transactions - morale_before, -500);
            break;
        }
        case RELEASED:
            EXPECT_EQ(player->team_id, 0);
            EXPECT_EQ(player->free_agent, 1);
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 0);
            break;
        case UNTOUCHED:
            EXPECT_EQ(player->team_id, top->team_id);
            // The designation must survive, so that a later call can still handle him.
            EXPECT_EQ(player->designated_for_assignment, 1);
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 1);
            break;
        }
    }
}

// The morale of an outright compares the club he leaves with the affiliate:
// up a level 23, down a level 22.
TEST_F(DfaRelease, OutrightMoraleFollowsTheLevels)
{
    struct LEVEL_CASE {
        int32_t from_level;
        int32_t to_level;
        int32_t change;
    };
    // A lower number is a higher level: from 3 to 2 is a move up and gains 200, from 2 to 3 is a
    // move down and costs 300.
    const LEVEL_CASE cases[] = {{3, 2, 200}, {2, 3, -300}};
    for (const LEVEL_CASE& c : cases) {
        SCOPED_TRACE(c.from_level);
        SetUp();
        place_top_in_its_league();
        TEAM* to = add_affiliate(c.to_level);
        TEAM* from = add_affiliate(c.from_level);
        // His own club has no room: the other affiliate takes him.
        fill(from, ROSTER_ALL, 25);
        PLAYER* player = player_of(from, false);
        player->personality_loyalty = 0;
        player->age = 28;
        player->designated_for_assignment = 1;
        // Without a major-league contract he takes the outright route rather than returning to an
        // active roster.
        player->contract.is_major = 0;
        const int32_t before = player->morale_team_transactions;
        // Day 0 reaches players with no days left, so this relies on player_of leaving
        // days_on_dfa_left at 0. He is on an affiliate, so the call must look beyond the top
        // team's own players.
        release_dfa(0);
        EXPECT_EQ(player->team_id, to->team_id);
        EXPECT_EQ(player->morale_team_transactions - before, c.change);
    }
}

}  // namespace
