// The draft screens' order listing and the expansion protection rules they
// show: rounds listed, rows of two picks, the serpentine order, the
// projection before the draft day, the pick limit per expansion club and
// who may still change a protection list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/season/daily_passes_test_world.h"
#include "model/staff/human_manager.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_order_listing.h"
#include "model/transactions/expansion_protection.h"
#include "platform/game_random.h"

namespace {

// Gives each test the league's amateur draft, and helpers that fill it with a plain order and turn
// the listed rows into short texts.
class DraftOrderListing : public DailyPassesWorld {
protected:
    void SetUp() override
    {
        DailyPassesWorld::SetUp();
        // Tests with a table of cases call SetUp again for each case, so the draft must be fetched
        // anew from the current league.
        draft = league->amateur_draft;
        draft->league_id = league->league_id;
    }

    // n teams, each holding its own place in every round.
    void order_of(int32_t n, int16_t rounds)
    {
        // Clubs of an earlier case must go first, or place_of would number the new ones after
        // them.
        teams.clear();
        for (int32_t i = 0; i < n; ++i)
            teams.push_back(add_league_team());
        draft->rounds = rounds;
        draft->clear_picks();
        // Place p of every round goes to teams[p - 1], so a straight listing shows the same number
        // on both sides of each colon.
        for (int32_t round = 1; round <= rounds; ++round)
            for (int32_t place = 1; place <= n; ++place)
                draft->picks.add(new DRAFT_PICK{round, place, teams[size_t(place - 1)]->team_id, 0});
    }

    // A round's rows as "left|right" places by the team's place in teams
    // ("-" for an empty half).
    std::string rows_text(const DRAFT_ORDER_ROUND& round) const
    {
        // Each half reads position:club, so "1:5|4:2" is position 1 held by the fifth club and
        // position 4 held by the second.
        std::string text;
        for (const DRAFT_ORDER_ROW& row : round.rows) {
            if (!text.empty())
                text += " ";
            text += std::to_string(row.left.position) + ":" + place_of(row.left.team) + "|";
            text += row.right.team ? std::to_string(row.right.position) + ":" + place_of(row.right.team) : "-";
        }
        return text;
    }

    // The 1-based place in teams, or "?" for a club that order_of did not add, null included.
    std::string place_of(const TEAM* team) const
    {
        for (size_t i = 0; i < teams.size(); ++i)
            if (teams[i] == team)
                return std::to_string(i + 1);
        return "?";
    }

    DRAFT* draft = nullptr;
    std::vector<TEAM*> teams;
};

TEST_F(DraftOrderListing, ThirtyRoundsListTheFirstTwentyFour)
{
    // Two clubs are enough, as only the number of rounds matters. Without compensation picks no
    // supplemental round joins the 24.
    order_of(2, 30);
    const std::vector<DRAFT_ORDER_ROUND> rounds = list_draft_order(*draft);
    ASSERT_EQ(rounds.size(), 24u);
    for (size_t i = 0; i < rounds.size(); ++i) {
        EXPECT_EQ(rounds[i].round, int32_t(i + 1));
        EXPECT_FALSE(rounds[i].supplemental);
    }
}

TEST_F(DraftOrderListing, RowsPutTheFirstHalfLeftAndTheSecondRight)
{
    struct CASE {
        int32_t teams;
        const char* rows;
    } cases[] = {
        {7, "1:1|5:5 2:2|6:6 3:3|7:7 4:4|-"},  // odd: the last right half empty
        {6, "1:1|4:4 2:2|5:5 3:3|6:6"},
        {1, "1:1|-"},
    };
    for (const CASE& c : cases) {
        // A fresh world for each case, so that the clubs of the case before do not count.
        SetUp();
        order_of(c.teams, 1);
        const std::vector<DRAFT_ORDER_ROUND> rounds = list_draft_order(*draft);
        ASSERT_EQ(rounds.size(), 1u) << c.teams;
        EXPECT_EQ(rows_text(rounds[0]), c.rows) << c.teams << " teams";
    }
}

TEST_F(DraftOrderListing, SerpentineEvenRoundsRunBackFromTheLastTeam)
{
    order_of(5, 3);
    draft->serpentine = 1;
    const std::vector<DRAFT_ORDER_ROUND> rounds = list_draft_order(*draft);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rows_text(rounds[0]), "1:1|4:4 2:2|5:5 3:3|-");
    // Position 1 shows pick 5 - 1 + 1 = 5 and position 4 shows pick 2. The middle position 3 stays
    // where it is.
    EXPECT_EQ(rows_text(rounds[1]), "1:5|4:2 2:4|5:1 3:3|-");
    EXPECT_EQ(rows_text(rounds[2]), "1:1|4:4 2:2|5:5 3:3|-");

    // The same stored picks list straight again, so the flag acts when listing and not on the
    // order itself.
    draft->serpentine = 0;  // straight: every round alike
    EXPECT_EQ(rows_text(list_draft_order(*draft)[1]), "1:1|4:4 2:2|5:5 3:3|-");
}

TEST_F(DraftOrderListing, AnExpansionDraftCountsOnlyItsNewClubsForTheSerpentine)
{
    // Four clubs join, but the eight picks made here are cleared below; only the last two clubs
    // draft.
    order_of(4, 2);
    teams[2]->expansion_flag = 1;
    teams[3]->expansion_flag = 1;
    draft->draft_type = DRAFT_TYPE_EXPANSION;
    draft->serpentine = 1;
    // Two places a round, the new clubs' order: place 2 then place 1.
    draft->clear_picks();
    // Places 1 and 2 go to teams[2] and teams[3], shown as clubs 3 and 4.
    for (int32_t round = 1; round <= 2; ++round)
        for (int32_t place = 1; place <= 2; ++place)
            draft->picks.add(new DRAFT_PICK{round, place, teams[size_t(place + 1)]->team_id, 0});
    // Two clubs count, so position 1 is pick 2, club 4. Counting all four would ask for pick 4,
    // which does not exist, and the row would vanish.
    EXPECT_EQ(rows_text(list_draft_order(*draft)[1]), "1:4|2:3");
}

TEST_F(DraftOrderListing, TheSupplementalRoundFollowsRoundOneNumberedOne)
{
    order_of(3, 2);
    // Added in no order of club or value (5, 9, 2), so that any sorting by the listing would show.
    draft->compensation_picks.add(new COMPENSATION_PICK{teams[2]->team_id, 5});
    draft->compensation_picks.add(new COMPENSATION_PICK{teams[0]->team_id, 9});
    draft->compensation_picks.add(new COMPENSATION_PICK{teams[1]->team_id, 2});
    const std::vector<DRAFT_ORDER_ROUND> rounds = list_draft_order(*draft);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0].round, 1);
    EXPECT_FALSE(rounds[0].supplemental);
    EXPECT_EQ(rounds[1].round, 1);
    EXPECT_TRUE(rounds[1].supplemental);
    // Three entries make two rows: positions 1 and 3 share the first, and position 2 stands alone.
    EXPECT_EQ(rows_text(rounds[1]), "1:3|3:2 2:1|-");  // in the stored order
    EXPECT_EQ(rounds[2].round, 2);
}

TEST_F(DraftOrderListing, TheTransactionsLimitsListTwentyFiveRoundsAndNoLoneSupplemental)
{
    // The limits of the transactions page; the case with a default DRAFT_ORDER_LIMITS shows how
    // the draft screen differs.
    const DRAFT_ORDER_LIMITS transactions{.rounds = TRANSACTIONS_DRAFT_ORDER_ROUNDS,
                                          .supplemental_needs_round_two = true};
    struct CASE {
        const char* why;
        int16_t rounds;
        bool compensation;
        DRAFT_ORDER_LIMITS limits;
        const char* listed;  // each round's number, "S" the supplemental
    } cases[] = {
        {"thirty rounds: the first 25", 30, false, transactions,
         "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"},
        {"one round: no supplemental round after it", 1, true, transactions, "1"},
        {"two rounds: the supplemental between them", 2, true, transactions, "1 S 2"},
        {"the draft screen shows it after a lone round", 1, true, DRAFT_ORDER_LIMITS{}, "1 S"},
        {"no rounds: nothing", 0, true, transactions, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        order_of(2, c.rounds);
        if (c.compensation)
            draft->compensation_picks.add(new COMPENSATION_PICK{teams[0]->team_id, 5});
        std::string listed;
        // Joins the rounds in listed order, which also checks where the supplemental round stands
        // and not just that it is there.
        for (const DRAFT_ORDER_ROUND& round : list_draft_order(*draft, c.limits))
            listed += (listed.empty() ? "" : " ") +
                      (round.supplemental ? std::string("S") : std::to_string(round.round));
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(DraftOrderListing, ARowWhoseLeftPickIsMissingIsLeftOut)
{
    order_of(4, 1);
    // Four picks pair as 1 with 3 and 2 with 4. Place 4 still names a real club, yet it disappears
    // along with the left place 2.
    draft->find_pick(1, 1)->team_id = 0;    // no team id
    draft->find_pick(1, 2)->team_id = 999;  // no such team
    draft->find_pick(1, 3)->team_id = 0;    // the right half of the first row
    EXPECT_EQ(rows_text(list_draft_order(*draft)[0]), "");
    // Place 1 brings its row back; place 3 still has no club, so the right half is empty.
    draft->find_pick(1, 1)->team_id = teams[0]->team_id;
    EXPECT_EQ(rows_text(list_draft_order(*draft)[0]), "1:1|-");
}

TEST_F(DraftOrderListing, TheOrderIsProjectedOnlyOnADayWithoutTheFirstYearDraft)
{
    order_of(3, 1);
    // Worst record first gives the order 3 2 1, the reverse of the stored one, so a rebuilt order
    // is easy to tell from the old.
    teams[0]->standing.pct = 0.6;
    teams[1]->standing.pct = 0.5;
    teams[2]->standing.pct = 0.4;
    // Team 3 gives its pick to team 1; applied for the view, kept queued.
    draft->add_pick_transfer(teams[2]->team_id, teams[0]->team_id, 1, true);

    // With the draft today nothing may change: neither the records nor the queued transfer touch
    // place 1.
    LEAGUE_EVENT* today = add_event(LEAGUE_EVENT_FIRST_YEAR_DRAFT, league->league_id, 0);
    EXPECT_FALSE(project_draft_order(*draft));
    EXPECT_EQ(draft->find_pick(1, 1)->team_id, teams[0]->team_id);  // the stored order stands

    // The event is now neither today nor ahead, so the keys come from the standings: 600, 500 and
    // 400.
    today->start_date.subtract_days(3);  // a draft held earlier: the standings decide
    ASSERT_TRUE(project_draft_order(*draft));
    // The transfer was applied to the order and still waits in the queue.
    EXPECT_EQ(draft->pick_transfers.count, 1);
    const DRAFT_PICK* first = draft->find_pick(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->team_id, teams[0]->team_id);  // the worst club's pick, traded
    // Club 1 also keeps its own pick, last as the best record, and so holds two of the three.
    EXPECT_EQ(draft->find_pick(1, 3)->team_id, teams[0]->team_id);

    // Projecting again never moves a second pick for the one transfer.
    ASSERT_TRUE(project_draft_order(*draft));
    EXPECT_EQ(draft->find_pick(1, 2)->team_id, teams[1]->team_id);
}

// ---- The expansion rules.

class ExpansionProtection : public DailyPassesWorld {
protected:
    // clubs clubs, expansion of them new.
    void clubs(int32_t count, int32_t expansion)
    {
        // The new clubs come first, so clubs(30, 2) marks the first two added.
        for (int32_t i = 0; i < count; ++i)
            add_league_team()->expansion_flag = i < expansion ? 1 : 0;
    }

    PLAYER* member(TEAM* team, uint8_t service)
    {
        PLAYER* player = add_player();
        player->pro_service_years = service;
        // Membership is set on both sides, in the club's roster and in the player's own team
        // fields.
        put(team, ROSTER_ALL, player->id);
        player->set_team(team->team_id, team->league_id, team->team_id);
        return player;
    }

    HUMAN_MANAGER* manager_of(TEAM* team, bool commissioner)
    {
        duva_srand(7);  // the access code is drawn
        // Handed to the database and not freed here.
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->set_commissioner_mode(commissioner);
        manager->team_id = team ? team->team_id : 0;
        return manager;
    }
};

TEST_F(ExpansionProtection, ThePickLimitPerExpansionClub)
{
    // The old clubs times the limit, shared among the new clubs and rounded down; -1 means there
    // is no limit to show.
    struct CASE {
        int32_t teams, expansion, limit, per_club;
    } cases[] = {
        {30, 2, 3, 42},  // 28 x 3 / 2
        {30, 3, 2, 18},  // 27 x 2 / 3
        {30, 4, 1, 6},   // 26 / 4, whole numbers
        {30, 2, 0, -1},  // no limit: no line
        {30, 0, 3, -1},  // no expansion club: no line
    };
    for (const CASE& c : cases) {
        // Without a fresh world the clubs of all cases would add up.
        SetUp();
        clubs(c.teams, c.expansion);
        league->expansion_pick_limit = uint8_t(c.limit);
        EXPECT_EQ(expansion_picks_per_club(*league), c.per_club)
            << c.teams << " clubs, " << c.expansion << " new, limit " << c.limit;
    }
}

TEST_F(ExpansionProtection, AutoProtectionTakesOutThoseWithoutEnoughService)
{
    clubs(1, 0);
    TEAM* club = database->get_team(1);
    // Three service years stand right at the limit set below, four just above it and none at the
    // bottom.
    PLAYER* three = member(club, 3);
    PLAYER* four = member(club, 4);
    PLAYER* none = member(club, 0);
    four->draft_protected = 1;  // already protected players stay listed

    PTRARRAY listed;
    league->expansion_auto_protect_years = 3;
    list_protection_candidates(*club, *league, &listed);
    // The players with 3 and 0 years are protected by the rule and need no place on the list, so
    // only the one with 4 is left.
    ASSERT_EQ(listed.count, 1);
    EXPECT_EQ(listed.get(0), four);

    league->expansion_auto_protect_years = 0;  // no limit: the whole organisation
    // The same array is used again: 3 and not 4 entries show that each call fills it anew.
    list_protection_candidates(*club, *league, &listed);
    EXPECT_EQ(listed.count, 3);
    // With the rule off, even a player without any service is not protected by it.
    EXPECT_TRUE(is_auto_protected(*none, *league) == false);
    league->expansion_auto_protect_years = 3;
    EXPECT_TRUE(is_auto_protected(*three, *league));

    // Lists by the protection mark alone, which only this one player carries.
    list_protected_players(*club, &listed);
    ASSERT_EQ(listed.count, 1);
    EXPECT_EQ(listed.get(0), four);
}

TEST_F(ExpansionProtection, WhoMayStillChangeAList)
{
    clubs(2, 0);
    TEAM* own = database->get_team(1);
    TEAM* other = database->get_team(2);
    struct CASE {
        bool commissioner;
        bool own_team;
        bool submitted;
        bool may;
        const char* why;
    } cases[] = {
        {false, true, false, true, "his club's open list"},
        {false, true, true, false, "handed in: closed to him"},
        {false, false, false, false, "another club"},
        {true, false, true, true, "the commissioner changes any list"},
        {true, true, false, true, "the commissioner's own club"},
    };
    for (const CASE& c : cases) {
        // The manager runs the first club in every case; own_team picks whose list he tries to
        // change.
        HUMAN_MANAGER* manager = manager_of(own, c.commissioner);
        TEAM* club = c.own_team ? own : other;
        // This flag marks the list as handed in, which closes it to the club's manager but not to
        // a commissioner.
        club->draft_page_flag = c.submitted ? 1 : 0;
        EXPECT_EQ(may_edit_protection_list(manager, *club), c.may) << c.why;
        // The cases share two clubs without a new SetUp, so a flag left set would close the list
        // for the next case and for the check after the loop.
        club->draft_page_flag = 0;
    }
    EXPECT_FALSE(may_edit_protection_list(nullptr, *own)) << "no manager";
}

}  // namespace
