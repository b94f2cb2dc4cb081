// The wizard's draft step on a league record: the values each operation
// takes, the correction of an early draft date, and what it refuses.

#include "model/newgame/wizard_draft_rules.h"

#include <gtest/gtest.h>

#include "model/league/league.h"
#include "platform/calendar_date.h"

namespace {

// Takes month, year, day, the order set_date uses: day(2, 2030, 15) is 15 February 2030.
CALENDAR_DATE day(int month, int year, int day_of_month)
{
    CALENDAR_DATE date;
    date.set_date(month, year, day_of_month);
    return date;
}

TEST(WizardDraftRules, AnEarlyDraftDateMovesToMarch)
{
    struct CASE {
        CALENDAR_DATE chosen;
        bool taken;
        bool moved;
        int month, day;
    };
    // 31 January shows that a day March has is kept. 1 March is the earliest date taken as it
    // stands. The unset date is refused, so its expected 9 June is the date the league held before
    // the call.
    const CASE cases[] = {
        {day(2, 2030, 15), true, true, 3, 15},  {day(1, 2030, 31), true, true, 3, 31},
        {day(2, 2030, 1), true, true, 3, 1},    {day(3, 2030, 1), true, false, 3, 1},
        {day(6, 2030, 5), true, false, 6, 5},   {CALENDAR_DATE{}, false, false, 6, 9},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.chosen.month) << "/" << int(c.chosen.day));
        LEAGUE league;
        league.draft_date = day(6, 2030, 9);
        // Starts as the opposite of the expected answer, so a call that never writes it fails the
        // case. That covers the refused date too, where false must be written.
        bool moved = !c.moved;
        EXPECT_EQ(set_wizard_draft_date(&league, c.chosen, &moved), c.taken);
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(league.draft_date.month, c.month);
        EXPECT_EQ(league.draft_date.day, c.day);
        EXPECT_EQ(league.draft_date.year, 2030);
    }
}

TEST(WizardDraftRules, DraftRoundsAreOneToFiftyAndOneMoreIsGenerated)
{
    struct CASE {
        int32_t rounds;
        bool taken;
        int shown, generated;
    };
    // Both ends of the range and the first values outside it: 50 rounds generate 51, while 0 and
    // 51 must leave both fields at their starting 7 and 8.
    const CASE cases[] = {{1, true, 1, 2}, {20, true, 20, 21}, {50, true, 50, 51}, {0, false, 7, 8}, {51, false, 7, 8}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.rounds);
        LEAGUE league;
        // No accepted case uses 7 rounds, so a value left unchanged cannot pass for one that was
        // set.
        league.rules_amateur_draft_rounds = 7;
        league.draft_generate_rounds = 8;
        EXPECT_EQ(set_wizard_draft_rounds(&league, c.rounds), c.taken);
        EXPECT_EQ(league.rules_amateur_draft_rounds, c.shown);
        EXPECT_EQ(league.draft_generate_rounds, c.generated);
    }
    // Five rounds are in range, so only the null league can cause this refusal.
    EXPECT_FALSE(set_wizard_draft_rounds(nullptr, 5));
}

TEST(WizardDraftRules, TheStandardSeasonIsARealSeasonOfALeagueNotFromHistory)
{
    struct CASE {
        bool historical;
        int32_t year;
        bool taken;
        int shown;
    };
    // The last case pairs a season accepted in the first with a historical league, so the refusal
    // can come only from the flag. Refused cases keep the 1990 set below.
    const CASE cases[] = {{false, 1905, true, 1905}, {false, 1871, true, 1871}, {false, 2013, true, 2013},
                          {false, 1870, false, 1990}, {false, 2014, false, 1990}, {true, 1905, false, 1990}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.historical << " " << c.year);
        LEAGUE league;
        league.historical_league = c.historical ? 1 : 0;
        league.historical_year = 1990;
        // Cleared first, so the check below shows that an accepted season switches the yearly
        // adjustment on and a refused one leaves it alone.
        league.auto_adjust_totals_modifiers = 0;
        EXPECT_EQ(set_wizard_standard_season(&league, c.year), c.taken);
        EXPECT_EQ(league.historical_year, c.shown);
        EXPECT_EQ(league.auto_adjust_totals_modifiers, c.taken ? 1 : 0);
    }
    // Without a standard season the newest comes; a historical league's
    // season is its own.
    for (auto [historical, shown] : {std::pair{false, 2013}, std::pair{true, 0}}) {
        LEAGUE league;
        league.historical_league = historical ? 1 : 0;
        league.historical_year = 0;
        prepare_wizard_standard_season(&league);
        EXPECT_EQ(league.historical_year, shown) << historical;
    }
}

TEST(WizardDraftRules, TheInauguralDraftBecomesTheNextDraft)
{
    LEAGUE league;
    // One league goes through all three steps, so switching off has to undo what switching on did,
    // and switching on again has to work from that state.
    for (bool held : {true, false, true}) {
        set_wizard_inaugural_draft(&league, held);
        EXPECT_EQ(league.start_fantasy_draft, held ? 1 : 0);
        EXPECT_EQ(league.next_draft_type, held ? 1 : 0);
    }
}

}  // namespace
