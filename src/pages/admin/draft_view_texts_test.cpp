// The draft views' words and rules that need no screen: the draftee's age
// in days, the empty pick box, the slot bonus button, the count line and
// the rule lists.

#include "pages/admin/draft_view_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/transactions/draft.h"
#include "platform/calendar_date.h"

namespace {

// Checks the screen-free texts and rules against tables of cases, where a failing row reports its
// inputs or its reason. This helper takes month, year and day in that order, as set_date does, so
// date(6, 2024, 10) is 10 June 2024. The tests build their own dates, drafts, leagues and players
// and need no bench or database. Only the rule lists are shared, since they live in function
// statics, and the tests just read them.
CALENDAR_DATE date(int month, int year, int day)
{
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

TEST(DraftViewTexts, TheBirthLineCountsDaysSinceTheLastBirthday)
{
    // 2004 and 2024 are both leap years, so 10 June has the same day number in both and the
    // expected counts come straight from the difference in days.
    struct CASE {
        CALENDAR_DATE today;
        const char* text;
        const char* why;
    } cases[] = {
        {date(6, 2024, 10), "06/10/2004 - 20 years, 0 day", "his birthday is today"},
        {date(6, 2024, 11), "06/10/2004 - 20 years, 1 day", "yesterday: still no s"},
        {date(6, 2024, 12), "06/10/2004 - 20 years, 2 days", "from two days on the plural"},
        {date(6, 2024, 9), "06/10/2004 - 20 years, 364 days", "the day before: a year on"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(draftee_birth_text(date(6, 2004, 10), 20, c.today), c.text) << c.why;
    // The date part: month/day/year, empty for a date that is none.
    EXPECT_EQ(draftee_birth_text(date(3, 2004, 10), 20, date(3, 2024, 10)).substr(0, 10), "03/10/2004");
    // Only the first three characters are compared, which shows that the text opens with the
    // separator; the day count behind it does not matter here.
    EXPECT_EQ(draftee_birth_text(CALENDAR_DATE(), 0, date(1, 2024, 1)).substr(0, 3), " - ");
}

TEST(DraftViewTexts, TheEmptyPickBoxSaysWhoseTurnItIs)
{
    // The last row sets all three flags and expects the finished message, which pins the order in
    // which pick_box_message tests them.
    struct CASE {
        bool finished, commissioner, own_pick;
        const char* text;
    } cases[] = {
        {false, false, false, "Not your turn!"},
        {false, false, true, "DRAG & DROP A PLAYER HERE"},
        {false, true, false, "DRAG & DROP A PLAYER HERE"},  // a commissioner always may
        {true, true, true, "The Draft is finished!"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(pick_box_message(c.finished, c.commissioner, c.own_pick), c.text)
            << c.finished << c.commissioner << c.own_pick;
}

TEST(DraftViewTexts, TheSlotBonusIsOfferedOnlyInTheFirstFiveRoundsOfAnAdvancedFirstYearDraft)
{
    // The first row meets all the conditions at the highest allowed round. The others break one
    // condition at a time, so a failure points at the rule that changed.
    struct CASE {
        int32_t type;
        uint8_t financials, advanced;
        int32_t demand;
        int16_t round;
        bool offered;
        const char* why;
    } cases[] = {
        {DRAFT_TYPE_FIRST_YEAR, 1, 1, 100000, 5, true, "round 5 still has slots"},
        {DRAFT_TYPE_FIRST_YEAR, 1, 1, 100000, 6, false, "round 6: no slot"},
        {DRAFT_TYPE_FIRST_YEAR, 1, 1, 0, 1, false, "no demand"},
        {DRAFT_TYPE_FIRST_YEAR, 0, 1, 100000, 1, false, "no financial system"},
        {DRAFT_TYPE_FIRST_YEAR, 1, 0, 100000, 1, false, "no advanced signings"},
        {DRAFT_TYPE_FREE_AGENT, 1, 1, 100000, 1, false, "another draft"},
    };
    for (const CASE& c : cases) {
        // Draft, league and player are made anew for the row, so no field carries over from the
        // one before.
        DRAFT draft;
        draft.draft_type = c.type;
        draft.current_round = c.round;
        LEAGUE league;
        league.rules_financials = c.financials;
        league.advanced_draftee_signing = c.advanced;
        PLAYER player;
        player.amateur_value = c.demand;
        EXPECT_EQ(offers_slot_bonus_pick(draft, league, player), c.offered) << c.why;
    }
}

TEST(DraftViewTexts, APitcherIsNamedByHisRoleAndTheHitterByDh)
{
    PLAYER closer;
    closer.position = 1;
    closer.role = 13;
    EXPECT_EQ(draftee_position(closer), 13);
    EXPECT_STREQ(draftee_position_text(closer), "Closer");
    // The role is left unset on purpose: it is read only for position 1.
    PLAYER hitter;
    hitter.position = 10;
    EXPECT_STREQ(draftee_position_text(hitter), "DH");
    hitter.position = 9;
    EXPECT_STREQ(draftee_position_text(hitter), "Right Field");
}

TEST(DraftViewTexts, TheRuleListsOfferTheirWholeRangeWhateverTheLeague)
{
    // Holding the lists by reference is fine because they are function statics. The counts are one
    // above the highest value, since 0 is an entry too: 0 to 60 makes 61.
    struct CASE {
        const std::vector<WM_LIST_ITEM>& items;
        size_t count;
        const char* first;
        const char* second;
        const char* third;
        const char* last;
    } cases[] = {
        {protected_players_items(), 61, "No Players", "1 Player", "2 Players", "60 Players"},
        {auto_protect_items(), 7, "No Auto-Protect", "1 Year", "2 Years", "6 Years"},
        {pick_limit_items(), 26, "No Limit", "1 picked Player", "2 picked Players", "25 picked Players"},
    };
    for (const CASE& c : cases) {
        // An ASSERT rather than an EXPECT, because the lines below index the first three entries
        // and would read past the end of a shorter list.
        ASSERT_EQ(c.items.size(), c.count) << c.first;
        EXPECT_STREQ(c.items[0].text, c.first);
        EXPECT_STREQ(c.items[1].text, c.second);
        EXPECT_STREQ(c.items[2].text, c.third);
        EXPECT_STREQ(c.items.back().text, c.last);
        // A list box reports the chosen entry's value, so value and position must agree for "2
        // Players" to mean 2.
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(c.items[i].value, int32_t(i)) << c.first;
    }
    EXPECT_EQ(protected_count_text(3, 25), "3 players protected. Maximum is 25!");
}

}  // namespace
