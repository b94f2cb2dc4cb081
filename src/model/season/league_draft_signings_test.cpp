// Draft budgets of a league and the daily signings of a team's draft picks.

#include <gtest/gtest.h>

#include <string>

#include "model/league/league_historical_transaction.h"
#include "model/mail/mail_message.h"
#include "model/season/daily_passes_test_world.h"
#include "model/staff/human_manager.h"
#include "model/transactions/draft.h"
#include "model/transactions/team_transactions.h"
#include "model/world/association.h"
#include "model/world/school.h"
#include "platform/number_texts.h"
#include "platform/txt_file_cache.h"

namespace {

// Fixture for the budgets and the daily pass. Pool players carry only a value and a demand,
// whereas picks are also tied to a team and stand on its unsigned list.
class DraftSignings : public DailyPassesWorld {
protected:
    PLAYER* add_pool_player(int16_t value, int32_t demand)
    {
        PLAYER* player = add_player();
        player->draft_league_id = 1;
        player->values.overall_value = value;
        player->draft_demand = demand;
        return player;
    }

    // Ties the pick to the team from both sides: his draft_team_id names the team, and the team's
    // list receives a newly allocated copy of his id. The seeds are chosen so that he does not
    // refuse; tests about refusal overwrite them.
    PLAYER* add_pick(TEAM* team, int32_t round)
    {
        PLAYER* pick = add_player();
        pick->draft_league_id = 1;
        pick->draft_team_id = team->team_id;
        pick->draft_round = uint8_t(round);
        pick->seed1 = 1;
        pick->seed2 = 10;  // modulo 121 at least 10: may sign
        team->unsigned_draft_picks.add(new int32_t(pick->id));
        return pick;
    }

    // Puts the signing deadline of league 1 the given number of days ahead; 0 makes today the
    // deadline day.
    void deadline_in(int32_t days) { add_event(LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, 1, days); }
};

// With nobody in the pool the demands sum to 0, so the budget keeps its fallback of six times the
// salary at index 7. The same figure must reach the team as well as the league.
TEST_F(DraftSignings, AnEmptyPoolGivesSixTopSalaries)
{
    TEAM* team = add_league_team();
    league->recalculate_draft_budgets();
    EXPECT_EQ(league->team_draft_budget, int32_t(6 * league->rules_player_salary[7]));
    EXPECT_EQ(team->fixed_draft_budget, league->team_draft_budget);
}

// Checks the cut-off as well as the sum. Thirty teams with a limit of 25 count (25 + 5) x 30 = 900
// players, exactly the number added with value 50.
TEST_F(DraftSignings, TheBudgetSumsTheDemandsOfTheMostValuablePool)
{
    for (int i = 0; i < 30; ++i)
        add_league_team();
    league->rules_active_roster_limit = 25;
    for (int i = 0; i < 900; ++i)
        add_pool_player(50, 100000);
    // His demand equals that of the other 900 together, so counting him would double the share to
    // 6,600,000 and the test would fail clearly.
    add_pool_player(10, 90000000);  // the 901st most valuable: left out
    league->recalculate_draft_budgets();
    // 900 x 100,000 x 1.1 / 30 = 3,300,000, rounded up to the money step.
    const int32_t expected = round_up_money_amount(3300000, false);
    EXPECT_EQ(league->team_draft_budget, expected);
    // The last of the thirty teams is checked to show that the budget is handed out to the end of
    // the list.
    EXPECT_EQ(static_cast<TEAM*>(database->teams.get(29))->fixed_draft_budget, expected);
}

// The draws that hit and miss differ by one, so each case pins the exact edge of that day's chance
// and not just its rough size.
TEST_F(DraftSignings, TheComputersDailyChanceGrowsTowardsTheDeadline)
{
    struct CASE {
        int32_t days;
        int32_t draw;  // r that gives a first value of 1, then one that does not
        int32_t miss;
    };
    // 20 days: 1 in 60; 5 days: 1 in 5.
    const CASE cases[] = {{20, 546, 547}, {5, 6553, 6554}};
    for (const CASE& c : cases) {
        TEAM* team = add_league_team();
        deadline_in(c.days);
        PLAYER* pick = add_pick(team, 2);
        // The miss comes first because a hit empties the list. The same pick then serves for both
        // halves of the case.
        const int32_t miss[] = {c.miss};
        set_random_script(miss, 1);
        team->sign_draft_picks();
        EXPECT_EQ(team->unsigned_draft_picks.count, 1) << c.days;
        const int32_t hit[] = {c.draw};
        set_random_script(hit, 1);
        team->sign_draft_picks();
        EXPECT_EQ(team->unsigned_draft_picks.count, 0) << c.days;
        EXPECT_EQ(pick->team_id, team->team_id);
        // The next case adds its own deadline; the old one has to go so that the two do not
        // compete.
        database->world->league_events.remove_all();
    }
}

// A signing on the last day must not depend on luck. The scripted number is still the next one
// drawn afterwards, which proves that the pass used no random number.
TEST_F(DraftSignings, OnTheDeadlineDayPicksSignAtOnce)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    PLAYER* pick = add_pick(team, 3);
    static const int32_t marker[] = {4242};
    set_random_script(marker, 1);
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
    EXPECT_EQ(pick->team_id, team->team_id);
    EXPECT_EQ(duva_rand(), 4242);
}

// Refusal depends on the pick's seed, his round, the team's market and whether the two ids add up
// to an odd number. The pass runs on the deadline day, so the daily chance cannot be what keeps
// him unsigned.
TEST_F(DraftSignings, AReluctantLateRoundPickOfASmallMarketNeverSigns)
{
    TEAM* team = add_league_team();  // team id 1
    team->finances.market = 3;
    deadline_in(0);
    add_player();  // the pick gets an even id, odd with the team's
    PLAYER* pick = add_pick(team, 2);
    // 242 is 2 x 121, so the remainder is 0 and falls below the 10 that add_pick uses for a
    // willing player.
    pick->seed2 = 242;  // modulo 121 is 0
    // The case rests on this parity, so the test stops here if the ids are ever handed out
    // differently.
    ASSERT_EQ((team->team_id + pick->id) % 2, 1);
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    team->finances.market = 6;
    PLAYER* even = add_pick(team, 2);
    even->seed2 = 242;
    team->sign_draft_picks();
    // Two picks were on the list and one is left. As the later one is on the team, the first still
    // holds out after the market has risen to 6.
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    EXPECT_EQ(even->team_id, team->team_id);
}

// A budget too small for the bonus does not block the signing. It drops to 0 and not below, while
// the expenses show the whole bonus.
TEST_F(DraftSignings, ABonusAboveTheBudgetEmptiesItAndIsPaidInFull)
{
    TEAM* team = add_league_team();
    team->finances.draft_budget = 100000;
    deadline_in(0);
    PLAYER* pick = add_pick(team, 1);
    pick->amateur_value = 500000;
    team->sign_draft_picks();
    ASSERT_EQ(pick->team_id, team->team_id);
    EXPECT_EQ(team->finances.draft_budget, 0);
    // Expenses above the 100,000 that was available show that the payment was not cut down to the
    // budget. The next check makes sure the same amount is booked as draft spending.
    EXPECT_GT(team->finances.player_expenses, 100000);
    EXPECT_EQ(team->finances.player_expenses, team->finances.draft_signing_spent);
    EXPECT_EQ(pick->signing_record_a.value1, 0);
}

// One pick goes through three runs, each of the first two with one of the settings off. The last
// run signs him, so it was the setting and not the pick that held the earlier runs back.
TEST_F(DraftSignings, ThePassNeedsAdvancedSigningsAndFinancials)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    add_pick(team, 1);
    league->advanced_draftee_signing = 0;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    league->advanced_draftee_signing = 1;
    league->rules_financials = 0;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    league->rules_financials = 1;
    league->run_draft_pick_signings();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
}

// The signing can fail for lack of a roster place, and then nothing may be paid and the pick must
// stay on the list for another day.
TEST_F(DraftSignings, APickWithoutRoomStaysUnsignedAndUnpaid)
{
    TEAM* team = add_league_team();
    deadline_in(0);
    // Each place of the full roster gets a nonzero id, which leaves no free slot for the pick.
    for (int32_t& slot : team->rosters.edit(ROSTER_ALL))
        slot = 9999;
    PLAYER* pick = add_pick(team, 1);
    // An amateur value that would lead to a bonus, so that expenses of 0 mean something.
    pick->amateur_value = 500000;
    team->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 1);
    EXPECT_EQ(team->finances.player_expenses, 0);
    EXPECT_EQ(pick->team_id, 0);
}

TEST_F(DraftSignings, WhoDecidesThePicks)
{
    // On the deadline day the computer signs at once; a pick whose team's
    // manager decides waits for an offer he has not made.
    struct CASE {
        bool historical_replay;
        bool human;
        bool delegated;
        bool signs;
        int32_t letters;  // the manager hears of a signing; no answer yet is not told
    };
    // In order: the computer decides, a historical replay, a manager who decides himself, and a
    // manager who leaves transactions to the computer. Only the first and last sign, and only the
    // last has somebody to write to.
    const CASE cases[] = {{false, false, false, true, 0},
                          {true, false, false, false, 0},
                          {false, true, false, false, 0},
                          {false, true, true, true, 1}};
    // Stays on for all four cases, which shows that a historical league still signs normally
    // unless its recorded transactions are in use.
    league->historical_league = 1;
    for (const CASE& c : cases) {
        league->use_historical_transactions = c.historical_replay;
        league->historical_transactions.remove_all();
        // The replay case gets a recorded transaction in addition to the setting; the other cases
        // run with an empty list.
        if (c.historical_replay)
            league->historical_transactions.add(new LEAGUE_HISTORICAL_TRANSACTION);
        TEAM* team = add_league_team();
        if (c.human) {
            auto* manager = new HUMAN_MANAGER;
            database->add_human_manager(manager);
            manager->team_id = team->team_id;
            manager->computer_control[AI_KIND_TRANSACTIONS] = c.delegated;
            team->human_team = 1;
            team->human_id = manager->id;
        }
        deadline_in(0);
        PLAYER* pick = add_pick(team, 1);
        // Each case adds a team and the team ids differ, so the seed is set to make seed and team
        // id add up to 2 every time.
        pick->seed1 = 2 - team->team_id;  // never refuses for his signability
        // Messages pile up across the cases, so letters are counted against this starting number.
        const int32_t mails = database->messages.count;
        team->sign_draft_picks();
        EXPECT_EQ(team->unsigned_draft_picks.count, c.signs ? 0 : 1)
            << c.historical_replay << c.human << c.delegated;
        // An assertion that stops the test, because the lines below read the last message and need
        // it to exist.
        ASSERT_EQ(database->messages.count - mails, c.letters) << c.human << c.delegated;
        if (c.letters) {
            auto* letter = static_cast<MAIL_MESSAGE*>(database->messages.get(database->messages.count - 1));
            EXPECT_EQ(letter->recipient_id, team->human_id);
            EXPECT_NE(std::string(letter->body_text()->c_str()).find(" he was convinced by your offer!"),
                      std::string::npos);
        }
        database->world->league_events.remove_all();
    }
    league->historical_transactions.remove_all();
}

}  // namespace

namespace {

// Fixture for LEAGUE::sign_draft_picks, with picks left over at the deadline and colleges that may
// take them. Unless a test calls add_college, the world has no college and lost picks go back to
// the pool.
class DraftDeadline : public DailyPassesWorld {
protected:
    // Gives the draft fields nonzero values so that a test can see them being wiped. The default
    // age of 21 is below the limit of 24 and within the college maximums used here.
    PLAYER* add_lost_pick(TEAM* team, int32_t round, int32_t pick_in_round, int32_t age = 21)
    {
        PLAYER* pick = add_player();
        pick->draft_league_id = 1;
        pick->draft_team_id = team->team_id;
        pick->draft_round = uint8_t(round);
        pick->draft_pick = uint8_t(pick_in_round);
        pick->draft_year = 2014;
        pick->draft_demand = 250000;
        pick->age = uint8_t(age);
        team->unsigned_draft_picks.add(new int32_t(pick->id));
        return pick;
    }

    // A college league feeding league 1, with one team; its players may be
    // at most max_age years old.
    TEAM* add_college(int32_t max_age)
    {
        LEAGUE* college_league = add_league(database->world->leagues.count + 1);
        college_league->feeding_league_id = 1;
        // The level is set on the league and again on the team because the deadline code looks at
        // both: the league's when it gathers the colleges, the team's when it checks a player's
        // former club.
        college_league->league_level = 9;
        college_league->roster_age_maximum = uint8_t(max_age);
        auto* sub_league = new SUB_LEAGUE;
        auto* college_division = new DIVISION;
        sub_league->divisions.add(college_division);
        college_league->sub_leagues.add(sub_league);
        TEAM* college = add_team(college_league->league_id);
        college->level = 9;
        college_division->add_team_id(college->team_id);
        return college;
    }
};

// There is no college here, so the lost pick must come out eligible for the same league's next
// draft, with his draft place, year and demand cleared and the failed signing marked.
TEST_F(DraftDeadline, UnsignedPicksAreLostAndReturnToThePool)
{
    TEAM* team = add_league_team();
    PLAYER* pick = add_lost_pick(team, 4, 7);
    team->unsigned_draft_picks.add(new int32_t(9999));  // names nobody: dropped with the list
    league->draft_signing_period = 1;
    league->sign_draft_picks();
    EXPECT_EQ(team->unsigned_draft_picks.count, 0);
    EXPECT_EQ(league->draft_signing_period, 0);
    EXPECT_EQ(pick->draft_team_id, 0);
    EXPECT_EQ(pick->draft_round, 0);
    EXPECT_EQ(pick->draft_year, 0);
    EXPECT_EQ(pick->draft_demand, 0);
    EXPECT_EQ(pick->draft_eligible, 1);
    EXPECT_EQ(pick->draft_league_id, 1);
    EXPECT_EQ(pick->failed_draft_signing, 1);
    EXPECT_EQ(pick->team_id, 0);
}

TEST_F(DraftDeadline, EarlyRoundsAndSupplementalPicksAreCompensated)
{
    struct CASE {
        int32_t round;
        bool supplemental;
        int32_t compensation_picks;  // supplemental round, value 0
        int32_t extra_picks;         // behind the lost place of the round
    };
    // Round 3 is the last that earns an extra pick. The two fourth-round cases differ only in the
    // supplemental mark, which alone decides whether there is compensation.
    const CASE cases[] = {{1, false, 0, 1}, {3, false, 0, 1}, {4, true, 1, 0}, {4, false, 0, 0}, {6, false, 0, 0}};
    for (const CASE& c : cases) {
        DRAFT* draft = league->amateur_draft;
        // All cases share one draft object, so entries from the case before have to be removed.
        // The earlier teams add nothing, as their lists were emptied at their own deadline.
        draft->clear_compensation_picks();
        draft->clear_extra_picks();
        TEAM* team = add_league_team();
        PLAYER* pick = add_lost_pick(team, c.round, 7);
        pick->draft_supplemental = c.supplemental;
        league->sign_draft_picks();
        ASSERT_EQ(draft->compensation_picks.count, c.compensation_picks) << c.round;
        ASSERT_EQ(draft->extra_picks.count, c.extra_picks) << c.round;
        if (c.compensation_picks) {
            const auto* entry = static_cast<const COMPENSATION_PICK*>(draft->compensation_picks.get(0));
            EXPECT_EQ(entry->team_id, team->team_id);
            EXPECT_EQ(entry->order_value, 0);
        }
        if (c.extra_picks) {
            const auto* extra = static_cast<const DRAFT_PICK*>(draft->extra_picks.get(0));
            EXPECT_EQ(extra->team_id, team->team_id);
            EXPECT_EQ(extra->round, c.round);
            // One place behind the lost pick 7.
            EXPECT_EQ(extra->pick_in_round, 8);
            EXPECT_EQ(extra->supplemental, 1);
        }
    }
}

// Both players are too old for the only college, so age alone separates them: 25 is past the limit
// and leaves the game, 24 is still allowed back into the pool.
TEST_F(DraftDeadline, APickNoCollegeTakesLeavesTheGameAfterTwentyFour)
{
    TEAM* team = add_league_team();
    add_college(22);  // takes nobody older than 22
    PLAYER* old_pick = add_lost_pick(team, 2, 3, 25);
    PLAYER* young_pick = add_lost_pick(team, 2, 4, 24);
    league->sign_draft_picks();
    // A deleted player can still be read here; deletion shows as a mark on the object.
    EXPECT_EQ(old_pick->deleted, 1);
    EXPECT_EQ(old_pick->retired, 1);
    EXPECT_EQ(old_pick->draft_eligible, 0);
    EXPECT_EQ(young_pick->deleted, 0);
    EXPECT_EQ(young_pick->retired, 0);
    EXPECT_EQ(young_pick->draft_eligible, 1);
    EXPECT_EQ(young_pick->draft_league_id, 1);
    EXPECT_EQ(young_pick->team_id, 0);
}

TEST_F(DraftDeadline, ACollegeSignsAPickYoungEnough)
{
    TEAM* team = add_league_team();
    // With a single college the random choice has only one possible result, so no script is
    // needed.
    TEAM* drawn = add_college(23);
    PLAYER* pick = add_lost_pick(team, 5, 1, 21);
    league->sign_draft_picks();
    EXPECT_EQ(pick->team_id, drawn->team_id);
    EXPECT_EQ(pick->draft_eligible, 0);
    EXPECT_EQ(pick->college_used, 1);

    // His own college takes him back whatever the draw, and a player who
    // went to college once may go again.
    TEAM* other = add_college(23);
    PLAYER* again = add_lost_pick(team, 5, 2, 21);
    again->college_used = 1;
    again->last_team_id = other->team_id;
    // The scripted 0 selects the first college. Ending up at the second therefore proves that the
    // former team overrides the draw.
    static const int32_t first_college[] = {0};
    set_random_script(first_college, 1);
    league->sign_draft_picks();
    EXPECT_EQ(again->team_id, other->team_id);
    EXPECT_EQ(again->draft_eligible, 0);
}

// The first pick has not used college and receives the only school. The second has used it, so his
// school 77 must survive although another school could be picked.
TEST_F(DraftDeadline, WithoutCollegesAPickGetsASchoolOnce)
{
    auto* school = new SCHOOL;
    school->school_id = 1;
    school->college = 1;
    school->frequency = 3;
    school->nation_ID = league->nation_id;
    database->world->add_school(school);
    TEAM* team = add_league_team();
    PLAYER* pick = add_lost_pick(team, 2, 1);
    league->sign_draft_picks();
    EXPECT_EQ(pick->college_used, 1);
    EXPECT_EQ(pick->school_id, 1);
    EXPECT_EQ(pick->draft_eligible, 1);

    PLAYER* schooled = add_lost_pick(team, 2, 2);
    schooled->college_used = 1;
    schooled->school_id = 77;
    league->sign_draft_picks();
    EXPECT_EQ(schooled->school_id, 77);
}

// One letter covers all of a team's lost picks, and each kind has its own wording: a regular early
// pick, a supplemental one and a late one without compensation. The rounds and places in it show
// that it was written before those fields were wiped.
TEST_F(DraftDeadline, AHumanRunTeamIsToldOfItsCompensation)
{
    auto* manager = new HUMAN_MANAGER;
    database->add_human_manager(manager);
    TEAM* team = add_league_team();
    team->human_team = 1;
    team->human_id = manager->id;
    manager->team_id = team->team_id;
    PLAYER* first = add_lost_pick(team, 1, 12);
    PLAYER* supplemental = add_lost_pick(team, 1, 3);
    supplemental->draft_supplemental = 1;
    PLAYER* late = add_lost_pick(team, 6, 2);
    // The computer's team loses a first-round pick too, yet the message count stays at one.
    TEAM* computer = add_league_team();
    add_lost_pick(computer, 1, 1);
    league->sign_draft_picks();

    ASSERT_EQ(database->messages.count, 1);
    auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
    EXPECT_EQ(message->recipient_id, manager->id);
    EXPECT_STREQ(message->subject_text()->c_str(), "Compensation Picks Received");
    const std::string body = message->body_text()->c_str();
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // letter begins.
    EXPECT_EQ(body.rfind("You have failed to sign the following draft picks, hence you will be awarded adequate "
                         "compensation picks next year:\n\n",
                         0),
              0u);
    EXPECT_NE(body.find(std::string(first->get_link_tag(true).c_str()) + ", Round 1, Pick 12\n"), std::string::npos);
    EXPECT_NE(body.find(std::string(supplemental->get_link_tag(true).c_str()) + ", Round 1 (Supplemental Pick)\n"),
              std::string::npos);
    EXPECT_NE(body.find(std::string(late->get_link_tag(true).c_str()) + ", Round 6, Pick 2 (No compensation pick!)\n"),
              std::string::npos);
}

// The cache marks an empty queue with -1. The assertion before the call makes sure that something
// was waiting, so the -1 afterwards comes from the flush.
TEST_F(DraftDeadline, TheTextFilesAreWrittenOutFirst)
{
    TXT_FILE_CACHE cache(16);
    TXT_FILE_CACHE* saved = gs_txt_file_cache;
    gs_txt_file_cache = &cache;
    CALENDAR_DATE today = database->world->current_date;
    cache.add_line_to_txt_file("Traded.", TXT_LEAGUE_TRANSACTIONS, 1, &today);
    ASSERT_NE(cache.used, -1);
    league->sign_draft_picks();  // no team: nothing queued afterwards
    EXPECT_EQ(cache.used, -1);
    gs_txt_file_cache = saved;
}

// While the draft is shared, entries added through any member are kept by the draft of the league
// that joined first, here league 2. The calls go through the second member to make the redirection
// visible.
TEST_F(DraftDeadline, AnAssociationsSharedDraftKeepsTheQueuedPicks)
{
    LEAGUE* first = add_league(2);
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // The id is taken after the association has been added, so it is the one-based place in the
    // list.
    association->association_id = database->world->associations.count;
    association->add_league(first->league_id);
    association->add_league(league->league_id);
    association->shared_amateur_draft = 1;
    league->amateur_draft->add_compensation_pick(5, 0);
    league->amateur_draft->add_extra_pick(5, 3, 2);
    EXPECT_EQ(first->amateur_draft->compensation_picks.count, 1);
    EXPECT_EQ(first->amateur_draft->extra_picks.count, 1);
    EXPECT_EQ(league->amateur_draft->compensation_picks.count, 0);

    // With sharing switched off, the same call must land in the league's own draft again.
    association->shared_amateur_draft = 0;
    league->amateur_draft->add_compensation_pick(5, 0);
    EXPECT_EQ(league->amateur_draft->compensation_picks.count, 1);
}

}  // namespace
