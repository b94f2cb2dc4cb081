// Moves onto the active, 40-man and reserve rosters: the limit of the day,
// the call-up pay, what an activation ends, and the flags the lists set.

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "model/contracts/player_contract.h"
#include "model/mail/mail_message.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/status_walk_keep.h"

namespace {

// Runs a team's roster moves in the small baseball world the fixture sets up, then reads back what
// each one left behind: list slots, player flags, contract fields, news texts and mail. The early
// tests make single placements on the active, 40-man and reserve rosters. The later ones call
// update_roster_status_flags on a top team, which brings flags and contracts into line with the
// lists of that team and its affiliates. The last group also reads a counter of steps that needed
// no walk. Table-driven tests share one world across their rows, so what a row does not set anew
// carries over from the row before.
class RosterMoves : public OrganisationTestWorld {};

// The limit depends on the league's state, the expanded-roster flag and whether the club is still
// playing. Once the playoffs are on, expansion no longer helps a club that is in a series: with 25
// active it is refused, while a club without a series gets its 26th man. The playoff roster rule
// gives the playing club that room back.
TEST_F(RosterMoves, ATopTeamIsHeldToTheLimitOfTheDay)
{
    struct CASE {
        const char* name;
        uint8_t state;
        bool expanded;
        bool playoff_rosters;
        bool in_playoffs;
        // Counted before the move, so 24 asks for a 25th man and 39 for a 40th. Each pair of rows
        // stands on either side of a limit.
        int already_active;
        bool placed;
    };
    const CASE cases[] = {
        {"regular season, room for one more", LEAGUE_STATE_REGULAR_SEASON, false, false, false, 24, true},
        {"regular season, full", LEAGUE_STATE_REGULAR_SEASON, false, false, false, 25, false},
        {"spring training counts the 40-man limit", LEAGUE_STATE_SPRING_TRAINING, false, false, false, 39, true},
        {"spring training, 40 active", LEAGUE_STATE_SPRING_TRAINING, false, false, false, 40, false},
        {"expanded rosters", LEAGUE_STATE_REGULAR_SEASON, true, false, false, 39, true},
        {"expanded rosters, full", LEAGUE_STATE_REGULAR_SEASON, true, false, false, 40, false},
        {"playoff club without playoff rosters", LEAGUE_STATE_PLAYOFFS, true, false, true, 25, false},
        {"club out of the playoffs", LEAGUE_STATE_PLAYOFFS, true, false, false, 25, true},
        {"playoff club with playoff rosters", LEAGUE_STATE_PLAYOFFS, true, true, true, 25, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The league outlives a row, so all three league settings are written every time; a
        // leftover flag would change the limit of the next row.
        league->league_state = c.state;
        league->rosters_expanded = c.expanded;
        league->postseason_roster_rules = c.playoff_rosters;
        // A new team for every row, because players filled in by an earlier row would count
        // towards the limit.
        TEAM* team = add_team(1);
        team->level = 1;
        // The league state alone does not put a club in the playoffs. It needs a series, here
        // against a second new team, and this is what separates the two 25-man rows played without
        // playoff rosters.
        if (c.in_playoffs)
            start_series(team, add_team(1));
        fill(team, ROSTER_ACTIVE, c.already_active);
        // Passing false keeps him off the active list. Already listed, he would take up a slot
        // himself and the move would prove nothing.
        PLAYER* player = player_of(team, false);

        // The answer, the list and the flag are checked together: a refused player must be neither
        // listed nor flagged.
        EXPECT_EQ(team->place_on_active_roster(player), c.placed);
        EXPECT_EQ(team->is_on_active_roster(player->id), c.placed);
        EXPECT_EQ(player->is_active, c.placed ? 1 : 0);
        EXPECT_EQ(team->transactions_text.c_str()[0] != 0, c.placed);  // a refusal writes nothing
    }
}

// The affiliate's league is given a limit of 25 and the team already stands at 30, so a limit
// applied here would be sure to refuse the 31st man.
TEST_F(RosterMoves, AnAffiliateHasNoLimit)
{
    minors->rules_active_roster_limit = 25;
    TEAM* affiliate = add_affiliate(2);
    fill(affiliate, ROSTER_ACTIVE, 30);
    PLAYER* player = player_of(affiliate, false);
    EXPECT_TRUE(affiliate->place_on_active_roster(player));
    EXPECT_TRUE(affiliate->is_on_active_roster(player->id));
}

// A player without a paid major-league contract gets a one-year minimum contract, but only from
// the day after opening day and not in spring training. The 100000 minor contract is untouched on
// April 1 and becomes a major one at MINIMUM_SALARY on April 2. A major-league option does not
// wait for the date: it turns into a major contract on either day and keeps its 300000.
TEST_F(RosterMoves, ACallUpIsPaidAsAMajorLeaguerFromTheDayAfterOpeningDay)
{
    struct CASE {
        const char* name;
        int day;  // of April 2014; opening day is the 1st
        uint8_t state;
        uint8_t is_major;
        uint8_t major_option;
        int32_t salary;
        uint8_t is_major_after;
        int32_t salary_after;
    };
    const CASE cases[] = {
        {"minor contract on opening day", 1, LEAGUE_STATE_REGULAR_SEASON, 0, 0, 100000, 0, 100000},
        {"minor contract a day later", 2, LEAGUE_STATE_REGULAR_SEASON, 0, 0, 100000, 1, MINIMUM_SALARY},
        {"major contract without pay", 2, LEAGUE_STATE_REGULAR_SEASON, 1, 0, 0, 1, MINIMUM_SALARY},
        {"major-league option keeps its salary", 2, LEAGUE_STATE_REGULAR_SEASON, 0, 1, 300000, 1, 300000},
        {"major-league option on opening day", 1, LEAGUE_STATE_REGULAR_SEASON, 0, 1, 300000, 1, 300000},
        {"spring training pays nothing", 2, LEAGUE_STATE_SPRING_TRAINING, 0, 0, 100000, 0, 100000},
        {"playoffs pay", 2, LEAGUE_STATE_PLAYOFFS, 0, 0, 100000, 1, MINIMUM_SALARY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        league->league_state = c.state;
        // The arguments run month, year, day.
        database->world->current_date.set_date(4, 2014, c.day);
        PLAYER* player = player_of(top, false);
        player->contract.is_major = c.is_major;
        player->contract.major_league_option = c.major_option;
        // Three years from 2013 differ from the one year from 2014 that a new minimum contract
        // writes, so the checks below can tell a rewritten contract from a kept one.
        player->contract.years = 3;
        player->contract.salary[0] = c.salary;
        player->contract.season_year = 2013;

        ASSERT_TRUE(top->place_on_active_roster(player));
        EXPECT_EQ(player->contract.is_major, c.is_major_after);
        // Holds for every row: an option that was set is used up by the activation, and one that
        // was not stays at zero.
        EXPECT_EQ(player->contract.major_league_option, 0);
        EXPECT_EQ(player->contract.salary[0], c.salary_after);
        // The expected salary doubles as the sign that a new contract was written. This works
        // while the salaries kept in the table, 100000 and 300000, differ from MINIMUM_SALARY.
        if (c.salary_after == MINIMUM_SALARY) {
            EXPECT_EQ(player->contract.years, 1);
            EXPECT_EQ(player->contract.season_year, 2014);
            EXPECT_EQ(player->contract.contract_team_id, top->team_id);
        } else {
            // The length is untouched, also where an option became a major contract.
            EXPECT_EQ(player->contract.years, 3);
        }
    }
}

// Two separate reasons for no pay, one in each pass. Pass 0 switches the league's finances off
// with no feeding league set; pass 1 switches them on but names a feeding league, so the first
// reason cannot hide the second.
TEST_F(RosterMoves, NoCallUpPayWithoutMoneyOrInAFeederLeague)
{
    // The day after opening day, so the date is not what holds the pay back.
    database->world->current_date.set_date(4, 2014, 2);
    for (int feeder = 0; feeder < 2; ++feeder) {
        league->rules_financials = uint8_t(feeder);
        league->feeding_league_id = int16_t(feeder ? 7 : 0);
        PLAYER* player = player_of(top, false);
        player->contract.is_major = 0;
        player->contract.salary[0] = 100000;
        ASSERT_TRUE(top->place_on_active_roster(player));
        // The pass number is printed on failure, since this loop has no trace of its own.
        EXPECT_EQ(player->contract.is_major, 0) << feeder;
        EXPECT_EQ(player->contract.salary[0], 100000) << feeder;
    }
}

// Designation, rehab and injury days end whatever the waiver is. The waiver itself ends only if it
// is both revocable and claimed, and then the claim is dropped and one message is sent.
TEST_F(RosterMoves, ActivationEndsDesignationRehabAndAClaimedRevocableWaiver)
{
    struct CASE {
        const char* name;
        uint8_t irrevocable;
        bool claimed;
        bool waiver_ends;
    };
    const CASE cases[] = {
        {"claimed revocable waiver", 0, true, true},
        {"irrevocable waiver", 1, true, false},
        {"unclaimed waiver", 0, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TEAM* claimant = add_team(1);
        claimant->human_team = 1;
        // Messages pile up over the rows, so each row counts from where it starts. The old count
        // is also the index of the first message added afterwards.
        const int32_t messages_before = database->messages.count;
        PLAYER* player = player_of(top, false);
        // Everything an activation has to clear starts at a non-zero value, so a zero afterwards
        // can only come from the move.
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 5;
        player->rehab_days_left = 10;
        player->injury_dl_left = 3;
        player->rehab_interrupted = 1;
        player->is_on_waivers = 1;
        player->irrevocable_waivers = c.irrevocable;
        player->days_on_waivers = 1;
        player->days_on_waivers_left = 2;
        player->claimed_team_id = c.claimed ? claimant->team_id : 0;

        ASSERT_TRUE(top->place_on_active_roster(player));
        EXPECT_EQ(player->designated_for_assignment, 0);
        EXPECT_EQ(player->days_on_dfa_left, 0);
        EXPECT_EQ(player->rehab_days_left, 0);
        EXPECT_EQ(player->injury_dl_left, 0);
        EXPECT_EQ(player->rehab_interrupted, 0);
        EXPECT_EQ(player->is_on_waivers, c.waiver_ends ? 0 : 1);
        // Zero has two sources here: the claim was dropped, or there never was one. Only the
        // irrevocable row still names the claimant.
        EXPECT_EQ(player->claimed_team_id, c.waiver_ends || !c.claimed ? 0 : claimant->team_id);
        EXPECT_EQ(player->days_on_waivers_left, c.waiver_ends ? 0 : 2);
        // A fatal check, because the lines below fetch the new message by its index and must not
        // run if none was added.
        ASSERT_EQ(database->messages.count, messages_before + (c.waiver_ends ? 1 : 0));
        if (c.waiver_ends) {
            KELM_STRING subject;
            static_cast<MAIL_MESSAGE*>(database->messages.get(messages_before))->get_subject(&subject);
            EXPECT_NE(std::string(subject.c_str()).find(" waiver claim no longer valid"), std::string::npos);
        }
    }
}

// Three activations that differ in one point each: an ordinary reserve at the top gains morale, a
// designated player at the top does not, and neither does a player activated by an affiliate.
TEST_F(RosterMoves, PromotionMoraleOnlyAtTheTopAndNotForADesignatedPlayer)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* reserve = player_of(top, false);
    PLAYER* designated = player_of(top, false);
    designated->designated_for_assignment = 1;
    PLAYER* minor_leaguer = player_of(affiliate, false);
    top->place_on_active_roster(reserve);
    top->place_on_active_roster(designated);
    affiliate->place_on_active_roster(minor_leaguer);
    EXPECT_GT(reserve->morale_team_transactions, 0);
    EXPECT_EQ(designated->morale_team_transactions, 0);
    EXPECT_EQ(minor_leaguer->morale_team_transactions, 0);
}

// The text is compared as a whole, so a second line or a different wording fails. That check has
// to come before the repeated placement.
TEST_F(RosterMoves, APlayerOfThisTeamIsPlacedWithOneLine)
{
    PLAYER* player = player_of(top, false);
    // Taken before the move, so the expected line is built from the player as he stood beforehand.
    const std::string link = player->get_html_link();
    ASSERT_TRUE(top->place_on_active_roster(player));
    EXPECT_EQ(std::string(top->major_transactions_text.c_str()), "Placed SS " + link + " on the active roster.\n");
    EXPECT_NE(std::string(top->league_news_text.c_str()).find("Placed SS "), std::string::npos);
    // Placed again: still one slot.
    top->place_on_active_roster(player);
    EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, player->id), 1);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 1);
}

// He starts on both the affiliate's full list and its active list, so each has a slot to give up.
// Team and organisation ids must both end at the top team, or he would belong to one club and be
// listed by another.
TEST_F(RosterMoves, AnAffiliatesPlayerCalledUpLeavesItsLists)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* player = player_of(affiliate, true);
    ASSERT_TRUE(top->place_on_active_roster(player));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(slots_holding(*affiliate, ROSTER_ALL, player->id), 0);
    EXPECT_EQ(slots_holding(*affiliate, ROSTER_ACTIVE, player->id), 0);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 1);
    EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, player->id), 1);
    EXPECT_EQ(player->is_active, 1);
}

// A second placement is refused rather than quietly accepted, unlike on the active roster, where a
// repeat is simply not listed twice.
TEST_F(RosterMoves, TheFortyManRosterTakesAPlayerOnceAndWithinItsLimit)
{
    PLAYER* player = player_of(top, true);
    const std::string link = player->get_html_link();
    EXPECT_TRUE(top->place_on_40_man_roster(player));
    EXPECT_EQ(player->is_on_secondary, 1);
    EXPECT_FALSE(top->place_on_40_man_roster(player));
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, player->id), 1);
    // Compared after both calls, so it also shows that the refused repeat wrote no line of its
    // own.
    EXPECT_EQ(std::string(top->transactions_text.c_str()), "Placed SS " + link + " on the 40-man roster.\n");
    EXPECT_STREQ(top->major_transactions_text.c_str(), "");  // not a major move

    TEAM* full = add_team(1);
    // All 40 places are taken, so the next man would be the 41st; he must be refused and left
    // unflagged.
    fill(full, ROSTER_40_MAN, 40);
    PLAYER* another = player_of(full, true);
    EXPECT_FALSE(full->place_on_40_man_roster(another));
    EXPECT_EQ(another->is_on_secondary, 0);
}

TEST_F(RosterMoves, TheReserveKeepsOnlyTheRosterList)
{
    PLAYER* player = player_of(top, true);
    // Putting an id on a list does not set the player's flag, so both flags are set by hand to
    // give the move something to clear.
    put(top, ROSTER_40_MAN, player->id);
    player->is_active = 1;
    player->is_on_secondary = 1;
    EXPECT_TRUE(top->place_on_reserve_roster(player));
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 1);
    EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, player->id), 0);
    EXPECT_EQ(slots_holding(*top, ROSTER_40_MAN, player->id), 0);
    EXPECT_EQ(player->is_active, 0);
    EXPECT_EQ(player->is_on_secondary, 0);
    EXPECT_LT(player->morale_team_transactions, 0);  // the demotion's morale
    EXPECT_NE(std::string(top->transactions_text.c_str()).find(" on the reserve roster."), std::string::npos);
    EXPECT_FALSE(top->place_on_reserve_roster(nullptr));
}

// List and flag are set against each other on purpose: one player is listed but not flagged, the
// other flagged but not listed. The lists win both times. The same pass raises a salary under the
// minimum and takes a free agent off the lists.
TEST_F(RosterMoves, StatusFlagsFollowTheLists)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* active = player_of(top, true);
    put(top, ROSTER_40_MAN, active->id);
    active->designated_for_assignment = 1;
    active->contract.is_major = 1;
    active->contract.years = 2;
    // This year's 400000 is raised to the minimum while next year's 900000 stays, so salaries are
    // lifted year by year and never cut down to the minimum.
    active->contract.salary[0] = 400000;
    active->contract.salary[1] = 900000;

    PLAYER* reserve = player_of(top, false);
    reserve->is_active = 1;
    reserve->is_on_secondary = 1;
    reserve->designated_for_assignment = 1;
    reserve->was_on_dl = 1;

    // He is listed by the affiliate, not the top team, so the top team's pass has to reach into
    // its affiliates to remove him.
    PLAYER* gone = player_of(affiliate, true);
    gone->free_agent = 1;

    affiliate->update_roster_status_flags();  // an affiliate leaves everything alone
    // The wrong flag set above survives, which shows the affiliate's call did nothing before the
    // real pass runs.
    EXPECT_EQ(reserve->is_active, 1);

    top->update_roster_status_flags();
    EXPECT_EQ(active->is_active, 1);
    EXPECT_EQ(active->is_on_secondary, 1);
    EXPECT_EQ(active->designated_for_assignment, 0);  // active again: no longer designated
    EXPECT_EQ(active->contract.salary[0], MINIMUM_SALARY);
    EXPECT_EQ(active->contract.salary[1], 900000);

    EXPECT_EQ(reserve->is_active, 0);
    EXPECT_EQ(reserve->is_on_secondary, 0);
    EXPECT_EQ(reserve->designated_for_assignment, 1);  // still waiting for his assignment
    EXPECT_EQ(reserve->was_on_dl, 0);

    EXPECT_EQ(gone->team_id, 0);
    // The team he left is kept as his last team, although his current one is cleared.
    EXPECT_EQ(gone->last_team_id, affiliate->team_id);
    EXPECT_EQ(slots_holding(*affiliate, ROSTER_ALL, gone->id), 0);
}

// Pass after pass the flags follow the lists as they stand, an affiliate's
// 60-day list counting for the organisation: a list a player has left
// since the last pass no longer flags him.
TEST_F(RosterMoves, StatusFlagsFollowTheListsFromPassToPass)
{
    TEAM* affiliate = add_affiliate(2);
    PLAYER* up = player_of(top, true);
    PLAYER* hurt = player_of(affiliate, false);
    PLAYER* down = player_of(affiliate, true);
    // Overwrites the id with zero in place, so the other entries keep their slots.
    auto take_off = [](TEAM* team, int list, int32_t id) {
        std::ranges::replace(team->rosters.edit(list), id, 0);
    };
    struct CASE {
        const char* name;
        bool up_listed;    // on the top's active and 40-man lists
        bool hurt_listed;  // on the affiliate's 60-day list
    };
    // The order matters: each row starts from the flags the one before it left. "taken off" has
    // flags to clear only because "listed" set them, and the last row splits the two lists so that
    // one cannot stand in for the other.
    const CASE cases[] = {{"listed", true, true}, {"taken off", false, false}, {"listed again", true, true},
                          {"only the 60-day list", false, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Both players are taken off first in every row, so listing one again never gives him a
        // second slot.
        take_off(top, ROSTER_ACTIVE, up->id);
        take_off(top, ROSTER_40_MAN, up->id);
        take_off(affiliate, ROSTER_DL60, hurt->id);
        if (c.up_listed) {
            put(top, ROSTER_ACTIVE, up->id);
            put(top, ROSTER_40_MAN, up->id);
        }
        if (c.hurt_listed)
            put(affiliate, ROSTER_DL60, hurt->id);
        top->update_roster_status_flags();
        EXPECT_EQ(up->is_active, c.up_listed ? 1 : 0);
        EXPECT_EQ(up->is_on_secondary, c.up_listed ? 1 : 0);
        EXPECT_EQ(up->is_on_dl, 0);
        EXPECT_EQ(hurt->is_on_dl, c.hurt_listed ? 1 : 0);
        EXPECT_EQ(hurt->is_active, 0);
        // Active at the affiliate only: not on the top team's active roster.
        EXPECT_EQ(down->is_active, 0);
        EXPECT_EQ(down->is_on_dl, 0);
    }
}

// The step keeps the room of its player list from call to call: a pass over
// a small organisation after a big one touches only its own players.
TEST_F(RosterMoves, StatusFlagsOfAPassStayWithItsOrganisation)
{
    // Twelve players, every other one active, and the reserve below make a first pass over 13; the
    // other organisation then has a single player.
    for (int i = 0; i < 12; ++i)
        player_of(top, i % 2 == 0);
    PLAYER* reserve = player_of(top, false);
    top->update_roster_status_flags();
    EXPECT_EQ(reserve->is_active, 0);

    TEAM* other = add_team(1);
    other->level = 1;
    PLAYER* listed = player_of(other, true);
    // A wrong flag planted as a marker. If the small pass ran on into players left over from the
    // big one, it would be cleared.
    reserve->is_active = 1;  // left as it is by the other organisation's pass
    other->update_roster_status_flags();
    EXPECT_EQ(listed->is_active, 1);
    EXPECT_EQ(reserve->is_active, 1);

    // The top team's own pass does clear the marker, and leaves the other organisation's player
    // flagged.
    top->update_roster_status_flags();
    EXPECT_EQ(reserve->is_active, 0);
    EXPECT_EQ(listed->is_active, 1);
}

// A free agent still listed leaves the lists during the walk, and an
// active player is given a minimum contract: wherever they stand in the
// organisation's list, every other player of it is still flagged.
TEST_F(RosterMoves, StatusFlagsReachEveryoneAroundAFreeAgentLeaving)
{
    // First, middle and last of five: the places where removing an entry during the walk could
    // make it skip a neighbour or run past the end.
    for (size_t gone_at : {size_t(0), size_t(2), size_t(4)}) {
        SCOPED_TRACE(gone_at);
        TEAM* team = add_team(1);
        team->level = 1;
        std::vector<PLAYER*> players;
        for (size_t i = 0; i < 5; ++i) {
            players.push_back(player_of(team, true));
            // A full minimum contract for everyone, so that the one player changed below is the
            // only one in need of a new one.
            players.back()->contract.is_major = 1;
            players.back()->contract.years = 1;
            players.back()->contract.salary[0] = MINIMUM_SALARY;
        }
        players[gone_at]->free_agent = 1;
        // The player right after the one leaving, so both changes meet in the walk. The remainder
        // wraps round: with the last of five leaving, it is the first who needs a contract.
        players[(gone_at + 1) % 5]->contract.is_major = 0;  // given a minimum contract
        // Cleared so that a 1 afterwards can only have come from this pass.
        for (PLAYER* player : players)
            player->is_active = 0;
        team->update_roster_status_flags();
        for (size_t i = 0; i < players.size(); ++i) {
            SCOPED_TRACE(i);
            if (i == gone_at) {
                EXPECT_EQ(players[i]->team_id, 0);
                EXPECT_EQ(slots_holding(*team, ROSTER_ALL, players[i]->id), 0);
                continue;
            }
            EXPECT_EQ(players[i]->is_active, 1);
            EXPECT_EQ(players[i]->contract.is_major, 1);
        }
    }
}

// A second step over an organisation that nothing has touched since the
// last is not walked; each kind of change since makes the next step walk
// and set what the change asks for, and the step after that is not walked
// again.
TEST_F(RosterMoves, AStatusStepOverAnUntouchedOrganisationIsNotWalkedAgain)
{
    TEAM* affiliate = add_affiliate(2);
    // Two years already at the minimum leave the pass nothing to correct in this contract until a
    // row changes it.
    auto give_contract = [](PLAYER* player) {
        player->contract.is_major = 1;
        player->contract.years = 2;
        player->contract.salary[0] = MINIMUM_SALARY;
        player->contract.salary[1] = MINIMUM_SALARY;
    };
    PLAYER* active = player_of(top, true);
    put(top, ROSTER_40_MAN, active->id);
    give_contract(active);
    PLAYER* reserve = player_of(top, false);
    PLAYER* designated = player_of(top, false);
    designated->designated_for_assignment = 1;
    PLAYER* leaving = player_of(top, false);
    PLAYER* hurt = player_of(affiliate, false);
    put(affiliate, ROSTER_DL60, hurt->id);
    PLAYER* down = player_of(affiliate, true);
    auto take_off = [](TEAM* team, int list, int32_t id) { std::ranges::replace(team->rosters.edit(list), id, 0); };
    // Filled in by the last two rows when their change runs. The table is built before that and
    // captures these by reference, which is why their checks test the pointer first.
    PLAYER* made = nullptr;
    TEAM* second = nullptr;
    PLAYER* second_hurt = nullptr;

    struct CASE {
        const char* name;
        std::function<void()> change;
        std::function<bool()> walked;  // what only a walk sets
        // Left out by every row but the free agent's. Taking him off the list is itself a change
        // since the last step, so one more walk follows before a step can be served.
        bool lists_moved = false;      // the walk moved the lists: the step after it walks them once more
    };
    const CASE cases[] = {
        {"a reserve marked active", [&] { reserve->is_active = 1; }, [&] { return reserve->is_active == 0; }},
        {"an active player marked inactive", [&] { active->is_active = 0; },
         [&] { return active->is_active == 1 && active->is_on_secondary == 1; }},
        {"a reserve marked on the 40-man roster", [&] { reserve->is_on_secondary = 1; },
         [&] { return reserve->is_on_secondary == 0; }},
        {"a 40-man player marked off it", [&] { active->is_on_secondary = 0; },
         [&] { return active->is_on_secondary == 1 && active->is_active == 1; }},
        {"a 60-day player marked off it", [&] { hurt->is_on_dl = 0; }, [&] { return hurt->is_on_dl == 1; }},
        {"a reserve marked on the 60-day list", [&] { reserve->is_on_dl = 1; }, [&] { return reserve->is_on_dl == 0; }},
        {"yesterday's 60-day mark", [&] { reserve->was_on_dl = 1; }, [&] { return reserve->was_on_dl == 0; }},
        {"an active player designated", [&] { active->designated_for_assignment = 1; },
         [&] { return active->designated_for_assignment == 0; }},
        {"a designated player moved to the affiliate", [&] { designated->team_id = affiliate->team_id; },
         [&] { return designated->designated_for_assignment == 0; }},
        {"a listed player made a free agent", [&] { leaving->free_agent = 1; },
         [&] { return slots_holding(*top, ROSTER_ALL, leaving->id) == 0; }, true},
        {"a later year under the minimum", [&] { active->contract.salary[1] = 1; },
         [&] { return active->contract.salary[1] == MINIMUM_SALARY; }},
        {"an active player's salary this year cut to nothing", [&] { active->contract.salary[0] = 0; },
         [&] { return active->contract.salary[0] == MINIMUM_SALARY; }},
        {"an active player's contract made a minor-league one", [&] { active->contract.is_major = 0; },
         [&] { return active->contract.is_major == 1 && active->contract.salary[0] == MINIMUM_SALARY; }},
        {"the league's minimum raised", [&] { league->rules_minimum_salary = 2 * MINIMUM_SALARY; },
         [&] { return active->contract.salary[0] == 2 * MINIMUM_SALARY; }},
        {"a reserve put on the active roster", [&] { put(top, ROSTER_ACTIVE, reserve->id); },
         [&] { return reserve->is_active == 1; }},
        {"a reserve put on the 40-man roster", [&] { put(top, ROSTER_40_MAN, reserve->id); },
         [&] { return reserve->is_on_secondary == 1; }},
        {"the affiliate's 60-day list emptied", [&] { take_off(affiliate, ROSTER_DL60, hurt->id); },
         [&] { return hurt->is_on_dl == 0; }},
        {"a player made and listed, marked active",
         [&] {
             made = player_of(top, false);
             // A new player with a wrong flag: the walk must notice someone who did not exist at
             // the last step.
             made->is_active = 1;
         },
         [&] { return made && made->is_active == 0; }},
        {"an affiliate added with a 60-day player",
         [&] {
             second = add_affiliate(3);
             second_hurt = player_of(second, false);
             // The new affiliate brings its own 60-day list, so the step has to notice a change in
             // which teams belong, not just in the lists it already knew.
             put(second, ROSTER_DL60, second_hurt->id);
         },
         [&] { return second_hurt && second_hurt->is_on_dl == 1; }},
    };
    // The first pass settles the flags. Only then is there a state that the second call can find
    // untouched.
    top->update_roster_status_flags();
    uint64_t served = status_steps_served();
    top->update_roster_status_flags();
    EXPECT_EQ(status_steps_served(), served + 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for every row, as each one ends with a served step that raises the count.
        served = status_steps_served();
        c.change();
        top->update_roster_status_flags();
        // Checked together with the row's own condition: the step was not served, and the walk did
        // set what the change asked for.
        EXPECT_EQ(status_steps_served(), served);
        EXPECT_TRUE(c.walked());
        if (c.lists_moved) {
            top->update_roster_status_flags();
            EXPECT_EQ(status_steps_served(), served);
        }
        top->update_roster_status_flags();
        EXPECT_EQ(status_steps_served(), served + 1);
    }
    // Active only at the affiliate, all along.
    EXPECT_EQ(down->is_active, 0);
}

TEST_F(RosterMoves, BadInputChangesNothing)
{
    EXPECT_FALSE(top->place_on_active_roster(nullptr));
    EXPECT_FALSE(top->place_on_40_man_roster(nullptr));
    EXPECT_FALSE(top->add_player_to_active_roster(nullptr));
    PLAYER* player = player_of(top, false);
    // An id that matches no team does not block the move: he is placed all the same, takes this
    // team's id and holds one slot on its full list.
    player->team_id = 999;  // names no team
    EXPECT_TRUE(top->place_on_active_roster(player));
    EXPECT_EQ(player->team_id, top->team_id);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, player->id), 1);
}

}  // namespace
