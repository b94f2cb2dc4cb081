// The daily clocks of an organisation: service days and years, option
// years, waiver run-outs with the roster run they bring, and returns from
// rehab assignments.

#include <string>

#include "model/league/league_event.h"
#include "model/transactions/organisation_test_world.h"

namespace {

// Fixture for the daily clocks: a top club with a Double-A affiliate. Tests set a player's
// counters, run update_player_roster_days() on the top club, and read back counters and lists.
class RosterDays : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        // Must come first: the base class sets up the leagues and clubs that the lines below
        // change.
        OrganisationTestWorld::SetUp();
        // Levels 2 to 6 count as minor, and the daily update returns early for a club in such a
        // league.
        league->league_level = 1;
        minors->league_level = 3;
        minors->league_state = LEAGUE_STATE_REGULAR_SEASON;
        double_a = add_affiliate(3);
    }

    // A player of the double-A club who keeps a place on the top club's
    // 40-man roster.
    PLAYER* optioned_player()
    {
        // His club is the affiliate but his 40-man place is at the top club: the mismatch
        // charge_option_year() looks for.
        PLAYER* player = player_of(double_a, true);
        put(top, ROSTER_40_MAN, player->id);
        return player;
    }

    // Nine active players of the top club, one at each position: enough for
    // a roster run to fill a lineup.
    void field_a_lineup()
    {
        for (int32_t position = 2; position <= 10; ++position)
            player_of(top, true)->position = uint8_t(position);
    }

    // The daily update returns nothing, so a filled lineup is the sign that it ended in a roster
    // run. This works only if the lineup was empty before.
    bool lineup_is_set() const
    {
        for (const LINEUP_SPOT& spot : top->lineups[0])
            if (spot.player_id != 0)
                return true;
        return false;
    }

    void days(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            top->update_player_roster_days();
            // The date moves after the update, so each pass counts as a new day. Tests that need
            // the same day twice call the update directly.
            database->world->current_date.add_days(1);
        }
    }

    TEAM* double_a = nullptr;
};

TEST_F(RosterDays, ServiceDaysStopAtTheLeaguesMinimumAndMakeYears)
{
    struct CASE {
        uint16_t minimum;
        int32_t days;
        int16_t career_days;
        uint8_t years;
    };
    // Years are career days divided by the minimum: 172 / 172 gives 1 and 100 / 172 gives 0. With
    // a minimum of 0 the division is skipped, and no day passes the "this year <= minimum" test
    // that credits career days.
    const CASE cases[] = {
        {172, 180, 172, 1},  // the season count goes on past the minimum
        {172, 100, 100, 0},
        {0, 30, 0, 5},       // no minimum: no career days, years untouched
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.minimum);
        SCOPED_TRACE(c.days);
        league->rules_min_service_days = c.minimum;
        PLAYER* player = player_of(top, true);
        put(top, ROSTER_40_MAN, player->id);
        // A starting value of 5 tells years that were recalculated, even to 0, from years left
        // alone.
        player->mlb_service_years = 5;
        player->secondary_service_years = 5;
        // Neither active nor on the 40-man roster: he earns professional service days but no major
        // league ones.
        PLAYER* reserve = player_of(top, false);
        days(c.days);
        EXPECT_EQ(player->mlb_service_days_this_year, c.days);
        EXPECT_EQ(player->mlb_service_days, c.career_days);
        EXPECT_EQ(player->secondary_service_days, c.career_days);
        EXPECT_EQ(player->mlb_service_years, c.years);
        EXPECT_EQ(player->secondary_service_years, c.years);
        EXPECT_EQ(player->pro_service_days, c.days);
        EXPECT_EQ(reserve->mlb_service_days_this_year, 0);
        EXPECT_EQ(reserve->pro_service_days, c.days);
        // The cases share one world, so both players leave before the next case adds its own.
        top->remove_player_from_roster_lists(true, player, true);
        top->remove_player_from_roster_lists(true, reserve, true);
    }
}

TEST_F(RosterDays, AnOptionedPlayerIsChargedOnceASeasonAtMostThreeTimesNeverOnRehab)
{
    struct CASE {
        const char* name;
        uint8_t state;
        bool spring_training_begins;
        int16_t used_before;
        int16_t rehab_days;
        int16_t used_after;
    };
    // Outside the regular season and spring training no charge is made. The first day of spring
    // training is left out too, and three used years fail the "less than 3" test.
    const CASE cases[] = {
        {"regular season", LEAGUE_STATE_REGULAR_SEASON, false, 0, 0, 1},
        {"spring training", LEAGUE_STATE_SPRING_TRAINING, false, 1, 0, 2},
        {"spring training's first day", LEAGUE_STATE_SPRING_TRAINING, true, 0, 0, 0},
        {"three used", LEAGUE_STATE_REGULAR_SEASON, false, 3, 0, 3},
        {"on rehab", LEAGUE_STATE_REGULAR_SEASON, false, 0, 10, 0},
        {"playoffs", LEAGUE_STATE_PLAYOFFS, false, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league->league_state = c.state;
        // The event is dated today, so it marks only this case; the date moves on at the end of
        // the loop.
        if (c.spring_training_begins)
            database->world->add_event(database->world->current_date, LEAGUE_EVENT_SPRING_TRAINING_BEGINS, 1, "");
        PLAYER* player = optioned_player();
        player->options_used = c.used_before;
        player->rehab_days_left = c.rehab_days;
        // The first call sets option_used_this_year, which blocks the charge in the second.
        top->update_player_roster_days();  // same day twice: still one charge
        top->update_player_roster_days();
        EXPECT_EQ(player->options_used, c.used_after);
        // A 40-man player of the top club itself is never optioned.
        PLAYER* own = player_of(top, true);
        // He is on the 40-man roster as well, but his team id is that of the top club, so the
        // first condition of the charge fails.
        put(top, ROSTER_40_MAN, own->id);
        top->update_player_roster_days();
        EXPECT_EQ(own->options_used, 0);
        double_a->remove_player_from_roster_lists(true, player, true);
        top->remove_player_from_roster_lists(true, own, true);
        // The affiliate's lists are already cleared; this takes him off the 40-man roster of the
        // top club.
        top->remove_id_from_roster_lists(player->id);
        database->world->current_date.add_days(1);
    }
}

TEST_F(RosterDays, AnUnclaimedWaiverRunningOutReworksTheRoster)
{
    struct CASE {
        const char* name;
        uint8_t days_left;
        int32_t claimed_by;
        uint8_t irrevocable;
        uint8_t exempt;
        uint8_t keep;
        bool roster_run;
    };
    // Only a period that reaches 0 unclaimed brings a roster run, and only an irrevocable one also
    // sets the exemption. The keep mark goes at 0 whether he was claimed or not, so with two days
    // left it stays.
    const CASE cases[] = {
        {"revocable, unclaimed", 1, 0, 0, 0, 0, true},
        {"irrevocable, unclaimed", 1, 0, 1, 1, 0, true},
        {"claimed", 1, 7, 1, 0, 0, false},
        {"two days left", 2, 0, 1, 0, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new world: a lineup set by an earlier roster run would make
        // lineup_is_set() true for the claimed case.
        TearDown();
        SetUp();
        field_a_lineup();
        // Kept off the 40-man roster, because the update clears both marks for players on it and
        // would hide what the waiver count does.
        PLAYER* player = player_of(top, false);
        player->is_on_waivers = 1;
        player->days_on_waivers = 4;
        player->days_on_waivers_left = c.days_left;
        player->claimed_team_id = c.claimed_by;
        player->irrevocable_waivers = c.irrevocable;
        player->keep_on_40_man = 1;
        top->update_player_roster_days();
        EXPECT_EQ(player->days_on_waivers_left, c.days_left - 1);
        EXPECT_EQ(player->days_on_waivers, 5);
        EXPECT_EQ(player->exempt_from_40_man, c.exempt);
        EXPECT_EQ(player->keep_on_40_man, c.keep);
        EXPECT_EQ(lineup_is_set(), c.roster_run);
    }
}

TEST_F(RosterDays, RehabReturnsOfComputerAndHumanClubs)
{
    struct CASE {
        const char* name;
        uint8_t state;
        bool human;
        int16_t days_left;
        int16_t days_after;
        bool returns;
    };
    // In the playoffs the counter drops by one and is then set to 0, so 5 days end at once, even
    // for a human club. A human club's last day is held before that step, so a counter of 1 stays
    // at 1.
    const CASE cases[] = {
        {"computer, last day", LEAGUE_STATE_REGULAR_SEASON, false, 1, 0, true},
        {"computer, days to go", LEAGUE_STATE_REGULAR_SEASON, false, 5, 4, false},
        {"human, last day waits", LEAGUE_STATE_REGULAR_SEASON, true, 1, 1, false},
        {"computer, playoffs", LEAGUE_STATE_PLAYOFFS, false, 5, 0, true},
        {"human, playoffs", LEAGUE_STATE_PLAYOFFS, true, 5, 0, true},
        {"human, playoffs, last day waits", LEAGUE_STATE_PLAYOFFS, true, 1, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        league->league_state = c.state;
        top->human_team = c.human ? 1 : 0;
        PLAYER* player = optioned_player();
        player->rehab_days_left = c.days_left;
        top->update_player_roster_days();
        EXPECT_EQ(player->rehab_days_left, c.days_after);
        EXPECT_EQ(double_a->is_on_active_roster(player->id), !c.returns);
        // He starts with only a 40-man entry at the top club, so an entry in the full list can
        // come only from the return.
        EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), c.returns ? 1 : 0);
        EXPECT_EQ(slots_holding(*double_a, ROSTER_ALL, player->id), c.returns ? 0 : 1);
        EXPECT_TRUE(top->is_on_40_man_roster(player->id));
        const std::string line = std::string("SS ") + player->get_html_link() + " returns from his rehab assignment.";
        EXPECT_EQ(std::string(top->transactions_text.c_str()).find(line) != std::string::npos, c.returns);
        EXPECT_EQ(player->team_id, c.returns ? top->team_id : double_a->team_id);
    }
}

TEST_F(RosterDays, OnlyTopClubsOfProfessionalLeaguesAreProcessed)
{
    PLAYER* player = optioned_player();
    // One day left makes any processing visible: a computer club would take it to 0 and bring him
    // back.
    player->rehab_days_left = 1;
    // Returns early because an affiliate has a parent team; its players are counted through the
    // top club.
    double_a->update_player_roster_days();  // an affiliate
    EXPECT_EQ(player->rehab_days_left, 1);

    // A parentless club of a Double-A league.
    league->league_level = 3;
    top->update_player_roster_days();
    EXPECT_EQ(player->rehab_days_left, 1);
    // Back to the top level, so that only the draft-feeding id can stop the next call.
    league->league_level = 1;
    league->feeding_into_league_id = 9;
    top->update_player_roster_days();
    EXPECT_EQ(player->rehab_days_left, 1);
    // Still 0 after three calls, so none of them got as far as crediting a day.
    EXPECT_EQ(player->pro_service_days, 0);
}

TEST_F(RosterDays, AReturnWithoutRoomAtTheTopClubLeavesHimWhereHeIs)
{
    PLAYER* player = optioned_player();
    player->rehab_days_left = 1;
    // return_from_rehab() checks for room before it removes him from the affiliate, so a full list
    // stops the move with nothing changed.
    fill(top, ROSTER_ALL, TEAM_ROSTER_SLOTS);
    top->prevent_any_moves = 1;  // no roster run to move him afterwards
    // The counter still runs down to 0 here; only the move and its transaction line are left out.
    top->update_player_roster_days();
    EXPECT_EQ(slots_holding(*double_a, ROSTER_ALL, player->id), 1);
    EXPECT_TRUE(double_a->is_on_active_roster(player->id));
    EXPECT_EQ(player->team_id, double_a->team_id);
    EXPECT_TRUE(top->is_on_40_man_roster(player->id));
    EXPECT_EQ(std::string(top->transactions_text.c_str()).find("returns from his rehab"), std::string::npos);
}

}  // namespace
