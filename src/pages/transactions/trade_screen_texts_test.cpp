// The trade screen's own texts: every verdict's words and buttons, the
// item lists' " and", the budget sentences and the weakness report.

#include "pages/transactions/trade_screen_texts.h"

#include <gtest/gtest.h>

namespace {

// Checks the trade texts word for word against inputs and expected sentences. The money function
// here only puts a dollar sign before the number, so a negative amount reads "$-200" and the
// expected budget sentences don't depend on the league's own money format. The tests share no
// state; each builds its cases, calls one function and compares the whole text, blanks and line
// breaks included.
std::string money(int32_t amount)
{
    return "$" + std::to_string(amount);
}

// Both values of immediate are tried for 0 and -1, where the answer depends on it; the other
// verdicts appear once. A verdict of 2 covers the branch for 1 and above, the only one that also
// switches the search off.
TEST(TradeScreenTexts, EachVerdictHasItsWordsAndButtons)
{
    const std::string think =
        "OK, I have to think about this. Please submit this offer officially, I'll answer shortly.";
    struct CASE {
        int32_t verdict;
        bool immediate;
        std::string text;
        bool complete, submit, cash_read_only, search_off;
    } cases[] = {
        {2, false, "Yes, I agree. This proposal works for us.", true, false, true, true},
        {0, true, "Yes, I agree. This proposal works for us.", true, false, true, false},
        {0, false, think, false, true, false, false},
        {-1, true, "I cannot agree to this trade, but it's very close to being alright.", false, false, false, false},
        {-1, false, think, false, true, false, false},
        {-2, false, "That's not a fair deal, you have to offer us some more.", false, true, false, false},
        {-3, true,
         "That's not a good deal for us. If that's the best you have to offer, I guess we don't have anything to "
         "talk about.",
         false, false, false, false},
        {-4, false, "That's a very bad deal for us. I won't even bother discussing this", false, false, false, false},
        {-5, false, "You are kidding, right? I'd never accept this deal!", false, false, false, false},
        {-6, false, "I am sorry, but I will not accept trades that include vastly overpaid veterans!", false, false,
         false, false},
        {-7, false, "I am sorry, but unless you put an awesome offer on the table I will not trade <Al Bo:p#7>!",
         false, false, false, false},
        {-8, false, "I am sorry, but I will not accept trades that include players who will be free agents soon!",
         false, false, false, false},
        {-9, false, "I am sorry, a player you offer does not match our league rules!", false, false, false, false},
    };
    for (const CASE& c : cases) {
        // Every case passes the same player tag, but only the -7 text has a "%n" to take it.
        const TRADE_REACTION r = trade_reaction(c.verdict, c.immediate, "<Al Bo:p#7>");
        EXPECT_EQ(r.text, c.text) << c.verdict << " " << c.immediate;
        EXPECT_EQ(r.complete, c.complete) << c.verdict << " " << c.immediate;
        EXPECT_EQ(r.submit, c.submit) << c.verdict << " " << c.immediate;
        EXPECT_EQ(r.cash_read_only, c.cash_read_only) << c.verdict << " " << c.immediate;
        EXPECT_EQ(r.search_off, c.search_off) << c.verdict << " " << c.immediate;
    }
}

TEST(TradeScreenTexts, TheLastCommaOutsideANumberBecomesAnd)
{
    // The amounts are the hard part: in the third case the search from the end passes both commas
    // of "$1,000,000", which stand behind digits, and changes the one after ">".
    struct CASE {
        std::vector<std::string> items;
        std::string text;
    } cases[] = {
        {{}, "nothing"},
        {{"$1,000,000 in cash"}, "$1,000,000 in cash"},
        {{"a 24-year old shortstop <A:p#1>", "$1,000,000 in cash"},
         "a 24-year old shortstop <A:p#1> and $1,000,000 in cash"},
        {{"a 24-year old shortstop <A:p#1>", "a 30-year old catcher <B:p#2>", "a 1st round draft pick"},
         "a 24-year old shortstop <A:p#1>, a 30-year old catcher <B:p#2> and a 1st round draft pick"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(join_trade_items(c.items), c.text);
}

TEST(TradeScreenTexts, BudgetSentencesNameTheChangeAndBothTotals)
{
    // Each side gets an unchanged, a falling and a rising budget. From -100 to 400 is an
    // improvement of 500 and from 100 to -200 a drop of 300, so changes across zero are covered
    // too.
    struct CASE {
        bool ours;
        int32_t before, after;
        std::string text;
    } cases[] = {
        {true, 500, 500, " Our projected budget room of $500 is not touched by this deal."},
        {true, 500, 200, " Our projected budget room would drop by $300 to a total of $200."},
        {true, -100, 400, " Our projected budget room would improve by $500 to a total of $400."},
        {false, 500, 500, ""},
        {false, 100, -200, " Their projected budget room would drop by $300 to a total of $-200."},
        {false, 100, 250, " Their projected budget room would improve by $150 to a total of $250."},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(trade_budget_sentence(c.ours, c.before, c.after, &money), c.text) << c.before << " " << c.after;
}

TEST(TradeScreenTexts, TheWeaknessReportListsNeedsLineByLine)
{
    // Only grades below 0 count as needs, so a club with zeros throughout has no weaknesses.
    int32_t none[TEAM_POSITION_GRADES] = {};
    int32_t some[TEAM_POSITION_GRADES] = {};
    some[2] = -2;
    some[10] = -3;  // the designated hitter is never reported
    some[6] = -1;
    some[13] = -3;
    int32_t one[TEAM_POSITION_GRADES] = {};
    one[12] = -1;
    // The report follows the position table, not the order of the assignments, and the bad grade
    // on code 10 leaves no trace. Three needs give one comma and one " and".
    EXPECT_EQ(trade_needs_report("<Us:t#1>", some, "<Them:t#2>", none),
              "BREKKA reports that the <Us:t#1> have \na weakness at catcher,\na slight weakness at shortstop and\n"
              "a gaping hole with their closer.\n\nMeanwhile, the <Them:t#2> have no real weaknesses.\n \n \n \n ");
    // A single need ends in a period without any joining, and the same grades for both clubs give
    // the same wording twice.
    EXPECT_EQ(trade_needs_report("U", one, "T", one),
              "BREKKA reports that the U have \na slight weakness in their bullpen.\n\nMeanwhile, the T have \n"
              "a slight weakness in their bullpen.\n \n \n \n ");
}

}  // namespace
