// Completing a trade the user agreed: the notice by his league's rules, the
// waiver trade that only waits, the real-time day that blocks it, the
// achievements of trading for a star, and the checks before it.

#include "model/contracts/trade_completion.h"

#include <gtest/gtest.h>

#include <string>

#include "model/contracts/trade.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/transactions/organisation_test_world.h"
#include "model/world/world.h"

namespace {

// Builds a small world with two clubs and a human manager, runs the trade functions on it and
// checks the result code, the notice, the rosters and the achievements. The fixture's trade has
// the manager's club on side 0 and the partner on side 1, so players added by received are the
// ones the manager gets. Tests set league rules or flags first, add players next and complete the
// trade last, because those settings decide the outcome. Table tests that complete trades call
// SetUp again for each case, since a completed trade is closed and cannot be used twice.
class TradeCompletion : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        partner = add_team(1);
        partner->level = 1;
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        manager->team_id = top->team_id;
        manager->league_id = top->league_id;
        top->human_team = 1;
        top->human_id = manager->id;
        // Reset here because table tests run SetUp repeatedly on one fixture object; otherwise the
        // players and closed flag of the previous case would carry over.
        trade = TRADE();
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so a test that ends while the real-time day is
        // on does not leave the flag set.
        database->world->rts_running = 0;
        OrganisationTestWorld::TearDown();
    }

    // A player of the partner on side 1, with the awards of the league
    // (award id and year).
    PLAYER* received(std::initializer_list<std::pair<int32_t, int16_t>> awards, int32_t award_league = 1)
    {
        // He starts in the partner's organisation, so a trade that is carried out has to move him;
        // the tests for blocked and closed trades check that he stayed.
        PLAYER* player = player_of(partner, true);
        for (const auto& [award_id, year] : awards) {
            auto* award = new PLAYER_AWARD();
            award->league_id = award_league;
            award->award_id = uint8_t(award_id);
            award->year = year;
            player->awards.add(award);
        }
        trade.add_player(1, player->id);
        return player;
    }

    // Adds up the count fields of matching entries rather than counting entries, so the total is 2
    // whether two awards of a kind are kept as two entries or as one with a count of 2.
    int32_t achievement_count(int32_t kind) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < manager->achievements.count; ++i) {
            const auto* achievement = static_cast<const ACHIEVEMENT*>(manager->achievements.get(i));
            if (achievement && achievement->kind == kind)
                count += achievement->count;
        }
        return count;
    }

    TEAM* partner = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    TRADE trade;
};

}  // namespace

// Walks the order in which the notice is chosen: the DFA period wins over minor leagues, minor
// leagues over neither. The last case has both rules set but no league for the manager, which must
// give the reserve roster.
TEST_F(TradeCompletion, TheNoticeSaysWhereTheManagersLeaguePutThePlayers)
{
    const std::string dfa = "designated for assignment (players with major league contracts)";
    struct CASE {
        const char* name;
        uint16_t dfa_period;
        bool minors;
        bool manager_in_league;
        const char* expected;
    } cases[] = {
        {"a DFA period, no minor leagues: designated", 10, false, true, "designated for assignment"},
        {"a DFA period and minor leagues: designated", 10, true, true, "designated for assignment"},
        {"no DFA period, minor leagues: the active roster", 0, true, true, "placed on your active roster"},
        {"neither: the reserve roster", 0, false, true, "placed on your reserve roster"},
        {"the manager's league missing: the reserve roster", 10, true, false, "placed on your reserve roster"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_dfa_period_length = c.dfa_period;
        // Parent 1 puts the minor league under the league being tested; 0 detaches it, so the
        // league has no minors for this case.
        minors->parent_league_id = c.minors ? 1 : 0;
        if (!c.manager_in_league)
            manager->league_id = 4242;
        // A player without awards is enough here, since only the wording of the notice is checked.
        received({});
        const TRADE_COMPLETION completion = complete_trade(&trade, manager);
        EXPECT_EQ(completion.result, TRADE_COMPLETION_DONE);
        EXPECT_EQ(completion.help_topic, TRADE_COMPLETED_HELP_TOPIC);
        // rfind with position 0 can match only at the start, so a result of 0 proves that the
        // notice begins with this text. The part that depends on the rules is searched for
        // separately below.
        EXPECT_EQ(completion.text.rfind("The trade has been completed!\nAny players you received in the trade have been ", 0),
                  0u) << completion.text;
        EXPECT_NE(completion.text.find(c.expected), std::string::npos) << completion.text;
        EXPECT_EQ(trade.closed, 1);
    }
}

// The years are measured against 2014: awards of 2014 and 2013 count, those of 2012 do not. The
// first case has both kinds of award and expects 1 and 0, so the All-Star achievement must not be
// added on top of Player of the Year.
TEST_F(TradeCompletion, TradingForAStarEarnsOneAchievementEach)
{
    struct CASE {
        const char* name;
        std::initializer_list<std::pair<int32_t, int16_t>> awards;
        int32_t award_league;
        int32_t player_of_the_year, all_star;
    } cases[] = {
        {"hitter award last year and an All-Star: Player of the Year only", {{9, 2014}, {5, 2013}}, 1, 1, 0},
        {"pitcher award this year", {{4, 2014}}, 1, 1, 0},
        {"an All-Star this year", {{9, 2014}}, 1, 0, 1},
        {"awards two years ago count for nothing", {{5, 2012}, {9, 2012}}, 1, 0, 0},
        {"awards of another league count for nothing", {{5, 2014}, {9, 2014}}, 2, 0, 0},
        {"a player of the week is no star", {{0, 2014}}, 1, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Kept so that the achievement's text can be compared with this player's own link tag
        // below.
        const PLAYER* star = received(c.awards, c.award_league);
        ASSERT_EQ(complete_trade(&trade, manager).result, TRADE_COMPLETION_DONE);
        EXPECT_EQ(achievement_count(ACHIEVEMENT_TRADED_FOR_PLAYER_OF_THE_YEAR), c.player_of_the_year);
        EXPECT_EQ(achievement_count(ACHIEVEMENT_TRADED_FOR_ALL_STAR), c.all_star);
        if (c.player_of_the_year) {
            // Entry 0 is the one to read because the manager is new in each case and these cases
            // expect a single achievement.
            const auto* achievement = static_cast<const ACHIEVEMENT*>(manager->achievements.get(0));
            EXPECT_STREQ(achievement->text.c_str(), star->get_link_tag(true).c_str());
        }
    }
    // Two stars received: one achievement each time.
    SetUp();
    // One hitter award of this year and one pitcher award of last year: both qualify, and the
    // expected total of 2 shows that the achievement is given per player, not per trade.
    received({{5, 2014}});
    received({{4, 2013}});
    ASSERT_EQ(complete_trade(&trade, manager).result, TRADE_COMPLETION_DONE);
    EXPECT_EQ(achievement_count(ACHIEVEMENT_TRADED_FOR_PLAYER_OF_THE_YEAR), 2);
}

// The late-season flag, a waiver period of 7 and a player of the manager's club on the 40-man
// roster together make this a waiver trade.
TEST_F(TradeCompletion, AWaiverTradeOnlyWaitsAndEarnsNothing)
{
    league->trading_deadline = 1;
    league->rules_waiver_period_length = 7;
    PLAYER* mine = player_of(top, true);
    put(top, ROSTER_40_MAN, mine->id);
    mine->is_on_secondary = 1;
    trade.add_player(0, mine->id);
    // His awards would earn an achievement if the trade were done, so the count of 0 at the end
    // shows that waiting earns nothing.
    received({{5, 2014}, {9, 2014}});
    const TRADE_COMPLETION completion = complete_trade(&trade, manager);
    EXPECT_EQ(completion.result, TRADE_COMPLETION_WAIVERS);
    EXPECT_EQ(completion.help_topic, TRADE_WAIVERS_HELP_TOPIC);
    EXPECT_EQ(completion.text.rfind("This is a waiver trade, all players who have to clear waivers", 0), 0u);
    EXPECT_EQ(trade.waiting_for_waivers, 1);
    // The outgoing player must still belong to his old club: a waiting trade moves nobody.
    EXPECT_EQ(mine->organization_id, top->team_id);
    EXPECT_EQ(manager->achievements.count, 0);
}

// The same trade is tried twice, first blocked and then closed. Being blocked must leave it open,
// so that it can be made once the day has ended.
TEST_F(TradeCompletion, NothingHappensDuringARealTimeDayOrToAClosedTrade)
{
    const PLAYER* coming = received({{5, 2014}});
    database->world->rts_running = 1;
    TRADE_COMPLETION completion = complete_trade(&trade, manager);
    EXPECT_EQ(completion.result, TRADE_COMPLETION_BLOCKED);
    EXPECT_EQ(completion.text, "Transactions are not allowed during an active real time simulation.");
    EXPECT_EQ(coming->organization_id, partner->team_id);
    EXPECT_EQ(trade.closed, 0);
    database->world->rts_running = 0;

    // The flag is off again by now, so it is the closed state alone that stops the trade.
    trade.closed = 1;
    completion = complete_trade(&trade, manager);
    EXPECT_EQ(completion.result, TRADE_COMPLETION_NOT_MADE);
    EXPECT_TRUE(completion.text.empty()) << "a closed trade is no waiver trade";
    EXPECT_EQ(coming->organization_id, partner->team_id);
    EXPECT_EQ(manager->achievements.count, 0);
    EXPECT_EQ(complete_trade(nullptr, manager).result, TRADE_COMPLETION_NOT_MADE);
}

TEST_F(TradeCompletion, PlayersWhoLeftTheirSideAreClearedFromTheTrade)
{
    PLAYER* stays = player_of(top, true);
    PLAYER* released = player_of(top, true);
    trade.add_player(0, stays->id);
    trade.add_player(0, released->id);
    PLAYER* moved = received({});
    // Written straight into the slot to get an id without a player behind it; such a slot has to
    // be cleared like that of a departed player.
    trade.player_id[1][1] = 4242;  // names nobody
    released->organization_id = 0;
    // He now belongs to the manager's club but is still listed on side 1. Membership is checked
    // against the club of his own side, so being in the other club of the trade does not keep him.
    moved->organization_id = top->team_id;
    EXPECT_TRUE(clear_departed_trade_players(&trade));
    // The player who stayed keeps slot 0 and the cleared slot becomes 0.
    EXPECT_EQ(trade.player_id[0][0], stays->id);
    EXPECT_EQ(trade.player_id[0][1], 0);
    EXPECT_EQ(trade.player_id[1][0], 0);
    EXPECT_EQ(trade.player_id[1][1], 0);
    // Slots that already hold 0 do not count as cleared, so a second call reports no change.
    EXPECT_FALSE(clear_departed_trade_players(&trade)) << "nothing left to clear";
}

// The limits are inclusive: a deadline today or in seven days gives an immediate answer, one in
// eight days or yesterday does not. Developer tools override even a league without trading.
TEST_F(TradeCompletion, AnAnswerIsImmediateInTheMeetingsOrTheLastWeekBeforeTheDeadline)
{
    CALENDAR_DATE today;
    today.set_date(7, 2014, 24);
    struct CASE {
        const char* name;
        uint8_t meetings, past_deadline, trading;
        int32_t days_to_deadline;  // -100: no deadline date
        bool developer_tools;
        bool immediate;
    } cases[] = {
        {"winter meetings", 1, 0, 1, -100, false, true},
        {"deadline today", 0, 0, 1, 0, false, true},
        {"deadline in seven days", 0, 0, 1, 7, false, true},
        {"deadline in eight days", 0, 0, 1, 8, false, false},
        {"deadline yesterday", 0, 0, 1, -1, false, false},
        {"past the deadline", 0, 1, 1, 3, false, false},
        {"no trading", 0, 0, 0, 3, false, false},
        {"no deadline date", 0, 0, 1, -100, false, false},
        {"developer tools", 0, 0, 0, -100, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // This loop does not run SetUp, so each case writes all the league fields it depends on;
        // one left out would keep the value of the case before.
        league->winter_meetings = c.meetings;
        league->trading_deadline = c.past_deadline;
        league->rules_trading = c.trading;
        // A default date stands for no deadline. It is set first, and cases with a real deadline
        // replace it.
        league->trade_deadline_date = CALENDAR_DATE();
        if (c.days_to_deadline != -100) {
            league->trade_deadline_date.set_date(7, 2014, 24);
            if (c.days_to_deadline >= 0)
                league->trade_deadline_date.add_days(c.days_to_deadline);
            else
                league->trade_deadline_date.subtract_days(-c.days_to_deadline);
        }
        EXPECT_EQ(trade_answer_is_immediate(league, today, c.developer_tools), c.immediate);
    }
    // Without a league there is no calendar to consult, and the answer is not immediate.
    EXPECT_FALSE(trade_answer_is_immediate(nullptr, today, false));
}

// Follows one trade through its states: empty, filled, submitted, withdrawn. Each refused call is
// made in the state that should refuse it, so the order of the lines matters.
TEST_F(TradeCompletion, AnOfferIsSubmittedOnceAndAWithdrawnTradeIsNeverMade)
{
    EXPECT_FALSE(submit_trade_offer(&trade)) << "an empty trade";
    received({});
    ASSERT_TRUE(submit_trade_offer(&trade));
    EXPECT_EQ(trade.proposed, 1);
    // Submitting stamps the trade with the world's current date.
    EXPECT_TRUE(trade.date.equals(database->world->current_date));
    EXPECT_FALSE(submit_trade_offer(&trade)) << "submitted already";
    ASSERT_TRUE(withdraw_trade(&trade));
    EXPECT_FALSE(withdraw_trade(&trade));
    // Withdrawing closes the trade, and complete_trade then turns it down like any closed one.
    EXPECT_EQ(complete_trade(&trade, manager).result, TRADE_COMPLETION_NOT_MADE);
    EXPECT_FALSE(submit_trade_offer(nullptr));
    EXPECT_FALSE(withdraw_trade(nullptr));
}
