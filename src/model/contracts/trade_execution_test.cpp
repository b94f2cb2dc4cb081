// Carrying out a trade: what each side's texts list, the moves of players,
// picks and cash, the trade log, waivers after the deadline, and that a
// closed trade is never carried out again.

#include <gtest/gtest.h>

#include <string>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/mail/message_frame.h"
#include "model/transactions/draft.h"
#include "model/transactions/organisation_test_world.h"
#include "model/world/world.h"
#include "platform/txt_file_cache.h"

namespace {

// Carries out trades between top and a partner, through make_trade or execute_trade directly, and
// then looks for the traces: organisation, cash, text lines, the daily texts and the trade log.
// SetUp gives both clubs 5000000, turns the financial rules on and points the global text cache at
// the fixture's own, which is where count_lines finds what the trade wrote. make_trade can stop at
// the waiver step, while execute_trade goes straight to the moves; both leave a closed trade
// alone. Tests that loop over cases call SetUp for each, as a trade is closed once carried out.
class TradeExecution : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        // Without the financial rules carry_out_side neither moves the cash nor names it, and the
        // cash cases would read "nothing".
        league->rules_financials = 1;
        partner = add_team(1);
        partner->level = 1;
        top->finances.cash = 5000000;
        partner->finances.cash = 5000000;
        trade = TRADE();
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    size_t count_lines(int kind, int32_t owner, const std::string& text) const
    {
        size_t n = 0;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            // Kind and owner must both match, because one trade writes similar lines for the
            // league and for each club.
            if (!item.free && item.kind == kind && item.owner == owner &&
                std::string(item.buffer, size_t(item.length)).find(text) != std::string::npos)
                ++n;
        }
        return n;
    }

    // The same text goes into every entry of daily_texts, so reading the first one is enough.
    std::string top_text() const { return top->daily_texts[0].c_str(); }

    const TRADE_LOG* last_log() const
    {
        // At least one trade must have been logged, as an empty history would ask for index -1.
        return static_cast<const TRADE_LOG*>(database->trade_history.get(database->trade_history.count - 1));
    }

    TEAM* partner = nullptr;
    TRADE trade;
    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

}  // namespace

TEST_F(TradeExecution, EachSideListsWhatItGives)
{
    PLAYER* mine = player_of(top, true);
    mine->age = 27;
    struct CASE {
        bool player;
        int32_t round;
        int32_t cash;
        const char* why;
    } cases[] = {
        {false, 0, 1250000, "cash alone: the amount and \" in cash\""},
        {true, 2, 1500000, "three items: \" and\" before the last, the amount's commas kept"},
    };
    for (const CASE& c : cases) {
        SetUp();
        if (c.player) {
            mine = player_of(top, true);
            mine->age = 27;
            trade.add_player(0, mine->id);
        }
        trade.draft_round[0][0] = c.round;
        trade.cash[0] = c.cash;
        const std::string cash = money_text(c.cash) + " in cash";
        // The amount must contain a comma for the case to mean anything: closing the list turns
        // its last separator into " and" and has to leave the commas within the amount alone.
        ASSERT_NE(cash.find(','), std::string::npos);
        trade.execute_trade();
        const std::string text = top_text();
        EXPECT_EQ(text.rfind("Traded ", 0), 0u) << c.why;
        // The partner's side is empty in both cases, and close_list writes an empty side as
        // "nothing".
        EXPECT_NE(text.find(" getting nothing in return.\n"), std::string::npos) << c.why << ": " << text;
        if (c.player) {
            EXPECT_NE(text.find("27-year-old "), std::string::npos) << text;
            // Player, pick and cash come in this order, with a comma between the first two and "
            // and" before the last.
            EXPECT_NE(text.find(", a 2nd round draft pick and " + cash + " to the "), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Traded " + cash + " to the "), 0u) << text;
        }
        EXPECT_EQ(top->finances.cash, 5000000 - c.cash) << c.why;
        EXPECT_EQ(partner->finances.cash, 5000000 + c.cash) << c.why;
        // The giver's trade balance starts at 0 and goes negative, to -1250000 in the first case.
        EXPECT_EQ(top->finances.cash_from_trades, -c.cash) << c.why;
        EXPECT_EQ(trade.closed, 1);
    }
}

// A listed player who is gone by the time the trade is carried out (no
// such player, or released) leaves no empty item in the side's list.
TEST_F(TradeExecution, APlayerGoneSinceLeavesNoEmptyItem)
{
    for (const bool released : {false, true}) {
        SetUp();
        if (released) {
            PLAYER* mine = player_of(top, true);
            trade.add_player(0, mine->id);
            // Clearing the team after he was added stands for a release between agreement and
            // execution; carry_out_side then only takes him off the giver's lists.
            mine->team_id = 0;
        } else {
            // No player is found under this id, so the slot is passed over before a separator is
            // counted.
            trade.player_id[0][0] = 9999;
        }
        trade.draft_round[0][0] = 2;
        trade.execute_trade();
        const std::string text = top_text();
        // The pick must be the first item of the list; had the lost player been counted, the text
        // would start with a separator.
        EXPECT_EQ(text.find("Traded a 2nd round draft pick to the "), 0u) << released << ": " << text;
    }
}

TEST_F(TradeExecution, APlayerMovesWithHisContractAndEveryTrace)
{
    PLAYER* mine = player_of(top, true);
    mine->contract.is_major = 1;
    mine->contract.years = 2;
    // The first contract year is the current one, so this salary must turn up both in his moved
    // contract and in the log.
    mine->contract.salary[0] = 900000;
    PLAYER* theirs = player_of(partner, true);
    trade.add_player(0, mine->id);
    trade.add_player(1, theirs->id);
    trade.trade_id = 1;
    ASSERT_TRUE(make_trade(&trade));
    EXPECT_EQ(mine->organization_id, partner->team_id);
    EXPECT_EQ(theirs->organization_id, top->team_id);
    // The receiver takes him with his own contract and makes no new one, so the salary is
    // unchanged.
    EXPECT_EQ(mine->contract.salary[0], 900000);
    EXPECT_EQ(mine->was_traded, 1);
    EXPECT_EQ(trade.closed, 1);
    EXPECT_NE(std::string(top->players_lost.c_str()).find(" (Trade).\n"), std::string::npos);
    EXPECT_EQ(count_lines(TXT_LEAGUE_TRANSACTIONS, league->league_id, " traded "), 1u);
    EXPECT_EQ(count_lines(TXT_TEAM_ALL_TRANSACTIONS, partner->team_id, "Traded "), 1u);
    // The line can still be built after the move because it takes the clubs from the trade, not
    // from where the player is now.
    EXPECT_EQ(trade.history_line(0, mine->id).rfind("Was traded by the ", 0), 0u);
    EXPECT_NE(trade.history_line(0, mine->id).find(" in exchange for "), std::string::npos);

    ASSERT_EQ(database->trade_history.count, 1);
    const TRADE_LOG* log = last_log();
    EXPECT_EQ(log->salary[0][0], 900000);
    EXPECT_EQ(log->player_id[1][0], theirs->id);
    EXPECT_NE(std::string(log->summary.c_str()).find(" trade "), std::string::npos);

    // A closed trade is never carried out again.
    EXPECT_FALSE(make_trade(&trade));
    trade.execute_trade();
    EXPECT_EQ(database->trade_history.count, 1);
    EXPECT_EQ(mine->organization_id, partner->team_id);
}

// Only a major-league player who stood on the giver's 40-man roster comes
// with a claim on a 40-man place; every traded player carries the trade
// mark.
TEST_F(TradeExecution, APlayerOffAFortyManRosterKeepsAPlaceThere)
{
    const struct {
        bool major;
        bool on_forty_man;
        uint8_t keep;
        const char* why;
    } cases[] = {
        {true, true, 1, "a major-league contract off the 40-man roster"},
        {false, true, 0, "a minor-league contract, though on the 40-man roster"},
        {true, false, 0, "a major-league contract off no 40-man roster"},
    };
    for (const auto& c : cases) {
        SetUp();
        PLAYER* mine = player_of(top, true);
        mine->contract.is_major = c.major ? 1 : 0;
        mine->contract.years = 1;
        // The roster place has to exist before the trade, since move_player reads it before taking
        // him off the giver's lists.
        if (c.on_forty_man)
            put(top, ROSTER_40_MAN, mine->id);
        trade.add_player(0, mine->id);
        trade.cash[1] = 100;
        ASSERT_TRUE(make_trade(&trade)) << c.why;
        EXPECT_EQ(mine->organization_id, partner->team_id) << c.why;
        // Both conditions are needed: a major-league contract and a place on the giver's 40-man
        // roster. Either one alone leaves the mark at 0.
        EXPECT_EQ(mine->keep_on_40_man, c.keep) << c.why;
        EXPECT_EQ(mine->was_traded, 1) << c.why;
    }
}

// Right after an inaugural draft the clubs' texts are left unwritten; the
// league's line, the log and the move are not (the texts of an ordinary
// day: APlayerMovesWithHisContractAndEveryTrace).
TEST_F(TradeExecution, TheDraftsAftermathWritesNoTeamTexts)
{
    database->draft_aftermath = 1;
    PLAYER* mine = player_of(top, true);
    trade.add_player(0, mine->id);
    trade.cash[1] = 100;
    trade.execute_trade();
    database->draft_aftermath = 0;
    EXPECT_EQ(count_lines(TXT_TEAM_TRANSACTIONS, top->team_id, "Traded "), 0u);
    EXPECT_EQ(count_lines(TXT_TEAM_ALL_TRANSACTIONS, partner->team_id, "Traded "), 0u);
    // The daily texts are checked besides the cache, as write_team_texts fills both and the
    // aftermath skips it as a whole.
    EXPECT_EQ(top_text().find("Traded "), std::string::npos) << top_text();
    EXPECT_EQ(count_lines(TXT_LEAGUE_TRANSACTIONS, league->league_id, " traded "), 1u);
    EXPECT_EQ(database->trade_history.count, 1);
    EXPECT_EQ(mine->organization_id, partner->team_id);
    EXPECT_EQ(trade.closed, 1);
}

TEST_F(TradeExecution, ACrossLeagueTradeTellsBothLeaguesAndMovesNoPick)
{
    LEAGUE* other = add_league(3);
    other->rules_financials = 1;
    TEAM* abroad = add_team(3);
    abroad->level = 1;
    trade.team_id[1] = abroad->team_id;
    // The draft is there so that a transfer could be recorded; a count of 0 then shows that the
    // pick was held back because the leagues differ.
    league->amateur_draft = new DRAFT();
    trade.draft_round[0][0] = 1;
    trade.add_player(1, player_of(abroad, true)->id);
    trade.execute_trade();
    EXPECT_EQ(league->amateur_draft->pick_transfers.count, 0);
    // The pick is all top offers, and it is neither moved nor named, so the line says "nothing"
    // even though the trade lists a round.
    EXPECT_EQ(count_lines(TXT_LEAGUE_TRANSACTIONS, league->league_id, " traded nothing to the "), 1u);
    // The second league gets the line only because its id differs; within one league it is written
    // once.
    EXPECT_EQ(count_lines(TXT_LEAGUE_TRANSACTIONS, other->league_id, " traded nothing to the "), 1u);
    // The log names the pick all the same.
    EXPECT_NE(std::string(last_log()->summary.c_str()).find(" trade a 1st round draft pick to the "),
              std::string::npos);

    // Within one league the pick changes hands.
    SetUp();
    league->amateur_draft = new DRAFT();
    trade.draft_round[0][0] = 1;
    trade.cash[1] = 100;
    trade.execute_trade();
    // Both clubs are in one league again, so the first-round pick is entered as a single transfer
    // to the partner.
    EXPECT_EQ(league->amateur_draft->pick_transfers.count, 1);
}

TEST_F(TradeExecution, AfterTheDeadlineFortyManPlayersClearWaiversFirst)
{
    league->trading_deadline = 1;
    league->rules_waiver_period_length = 7;
    PLAYER* mine = player_of(top, true);
    // Only players on the giver's 40-man roster are put on waivers, so without this place he would
    // not be.
    put(top, ROSTER_40_MAN, mine->id);
    mine->is_on_secondary = 1;
    trade.add_player(0, mine->id);
    trade.cash[1] = 100;
    // False here means postponed, not refused: the player is on waivers, nothing has moved and the
    // trade stays open.
    EXPECT_FALSE(make_trade(&trade));
    EXPECT_EQ(trade.waiting_for_waivers, 1);
    EXPECT_EQ(mine->is_on_waivers, 1);
    // He is placed on revocable waivers, so the mark for irrevocable ones stays 0.
    EXPECT_EQ(mine->irrevocable_waivers, 0);
    EXPECT_EQ(mine->organization_id, top->team_id);
    // Once he has cleared, the waiver step carries the trade out.
    EXPECT_TRUE(make_trade(&trade));
    EXPECT_EQ(mine->organization_id, partner->team_id);
}
