// The pending-trades and trade-log texts: which proposals are pending, a
// club's standing when it traded, service time and the prospect note.

#include "pages/transactions/trade_log_texts.h"

#include <gtest/gtest.h>

#include "model/contracts/trade.h"

namespace {

TEST(TradeLogTexts, APendingProposalIsOpenAndWaitsForAnAnswerOrItsWaivers)
{
    // Each row sets all five flags. The closed one would be pending as "sent, not answered" if it
    // were still open, so it shows that closing comes first.
    struct CASE {
        const char* why;
        uint8_t proposed, answered, accepted, waiting, closed;
        bool pending;
    } cases[] = {
        {"sent, not answered", 1, 0, 0, 0, 0, true},
        {"sent and refused", 1, 1, 0, 0, 0, false},
        {"sent, accepted, not carried out", 1, 1, 1, 0, 0, false},
        {"agreed, waiting for waivers", 1, 1, 1, 1, 0, true},
        {"to a human, waiting for his answer", 0, 0, 1, 0, 0, true},
        {"an unsent draft", 0, 0, 0, 0, 0, false},
        {"closed", 1, 0, 0, 0, 1, false},
    };
    for (const CASE& c : cases) {
        TRADE trade;
        trade.proposed = c.proposed;
        trade.answered = c.answered;
        trade.accepted = c.accepted;
        trade.waiting_for_waivers = c.waiting;
        trade.closed = c.closed;
        EXPECT_EQ(trade_is_pending(trade), c.pending) << c.why;
    }
}

TEST(TradeLogTexts, StandingServiceAndProspectNotes)
{
    // These fractions are exact in a double, so comparing them with == in the code is reliable.
    // The space after \xBD ends the escape; a hex digit there would become part of it.
    struct STANDING {
        double gb;
        int32_t place;
        const char* text;
    } standings[] = {
        {0.0, 1, "1st Place"},
        {0.5, 2, "\xBD GB, 2nd Place"},
        {3.5, 3, "3\xBD GB, 3rd Place"},
        {12.0, 5, "12 GB, 5th Place"},
    };
    for (const STANDING& s : standings)
        EXPECT_EQ(trade_standing_text(s.gb, s.place), s.text) << s.gb;

    // 520 days are 3 * 172 = 516 and 4 more. 171 is one day short of a year, 0 gives the dash, and
    // 40 at 0 days a year must not be divided.
    struct SERVICE {
        int32_t days, per_year;
        const char* text;
    } services[] = {
        {520, 172, "3 y, 4 d"}, {171, 172, "0 y, 171 d"}, {0, 172, "-"}, {40, 0, "40 d"},
    };
    for (const SERVICE& s : services)
        EXPECT_EQ(trade_service_text(s.days, s.per_year), s.text) << s.days << " at " << s.per_year;

    // Both ends of the shown range, each with its neighbour just outside.
    struct NOTE {
        int32_t rank;
        const char* text;
    } notes[] = {{1, "#1 Prospect"}, {249, "#249 Prospect"}, {250, ""}, {0, ""}};
    for (const NOTE& n : notes)
        EXPECT_EQ(trade_prospect_note(n.rank), n.text) << n.rank;
}

}  // namespace
