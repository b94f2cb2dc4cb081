// The modifier rows below the strategy rows against a recording grid: the
// three-decimal texts, what a typed modifier or total writes, and the
// blocks a minor league keeps.

#include "pages/league_settings/league_modifier_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_rules.h"
#include "pages/league_settings/settings_tab_test_support.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Sets up a league and a minor league below it, because several rows depend on the parent. The
// host edits the top league, so write_at changes that one; the minor league is looked at through
// build alone.
class LeagueModifierRows : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueModifierRows() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_STRATEGY) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        top = add_league(100);
        minor = add_league(101, 100, 0, 1);
        host.league_id = top->league_id;
    }
    // Many fields share one row code, so the control's id also needs the index of the modifier or
    // total. The write goes through write_league_setting on the host's current page.
    bool write_at(int32_t code, int32_t index, const char* text)
    {
        const SETTINGS_CONTROL_ID control{code, 0, index};
        return write_league_setting(&host, host.page, &control, SETTINGS_VALUE{0, text});
    }
    LEAGUE* top = nullptr;
    LEAGUE* minor = nullptr;
};

TEST(ModifierText, ShowsThreeDecimalsWithoutALeadingZero)
{
    struct CASE {
        double value;
        const char* text;
    };
    // The cases cover both ways of cutting the zero, a number that keeps its leading digit, zero
    // itself, and rounding: 12.3456 becomes 12.346.
    for (const CASE& c : {CASE{0.5, ".500"}, CASE{1.0, "1.000"}, CASE{0.0, ".000"}, CASE{-0.5, "-.500"},
                          CASE{12.3456, "12.346"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(modifier_text(c.value), c.text);
    }
}

// A typed modifier is its leading decimal number; a text that is no number
// keeps the modifier and says why.
TEST_F(LeagueModifierRows, ATypedModifierIsItsLeadingNumber)
{
    struct CASE {
        const char* text;
        bool stored;
        double expected;
    };
    // The order matters: the empty text and "abc" expect the 1.2 that "1.2.3" stored before them.
    const CASE cases[] = {
        {".500", true, 0.5}, {"1.000", true, 1.0}, {"1.2.3", true, 1.2}, {"", true, 1.2}, {"abc", false, 1.2},
        {"-0.25", true, -0.25},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        // Errors are cleared for each case, so the last check sees its own: a message has to
        // appear exactly when the text was refused.
        host.errors.clear();
        EXPECT_EQ(write_at(ROW_MODIFIER_VALUE, LEAGUE_MODIFIER_CREATION_POWER, c.text), c.stored);
        EXPECT_DOUBLE_EQ(top->player_creation_modifier_power, c.expected);
        EXPECT_EQ(host.errors.empty(), c.stored);
    }
    // Position 6 has to land in element 6 of the league's range array, which ties the index
    // arithmetic of the layout to the stored field.
    ASSERT_TRUE(write_at(ROW_MODIFIER_POSITION, LEAGUE_MODIFIER_POSITION_RANGE_FIRST + 6, "0.9"));
    EXPECT_DOUBLE_EQ(top->mod_position_range[6], 0.9);
}

TEST_F(LeagueModifierRows, OnlyAtBatsWalksAndHitByPitchesMakeThePlateAppearances)
{
    top->league_totals_ab = 5000;
    top->league_totals_bb = 400;
    top->league_totals_hp = 50;
    // The start is consistent: 5000 at bats, 400 walks and 50 hit by pitches make 5450.
    top->league_totals_pa = 5450;
    ASSERT_TRUE(write_at(ROW_MODIFIER_TOTAL, LEAGUE_RULE_TOTAL_HITS, "1300"));
    EXPECT_EQ(top->league_totals_h, 1300);
    ASSERT_TRUE(write_at(ROW_MODIFIER_TOTAL, LEAGUE_RULE_TOTAL_WALKS, "500"));
    // With 500 walks the sum is 5000 + 500 + 50 = 5550; the 1300 hits do not enter it.
    EXPECT_EQ(top->league_totals_pa, 5550);
}

TEST_F(LeagueModifierRows, AMinorLeagueKeepsNoTraditionalModifiers)
{
    const RECORDING_GRID composed = build(top, NEW_GAME);
    // Headings are recorded in capitals while row labels keep their case, hence the two spellings
    // in these checks.
    EXPECT_TRUE(composed.shows("TRADITIONAL DUVA PLAYER CREATION MODIFIERS"));
    EXPECT_TRUE(composed.shows("(1.000 EQUALS MODERN-DAY PERFORMANCE)"));
    EXPECT_TRUE(composed.shows("Batting Contact"));
    EXPECT_EQ(composed.text_beside("Batting Contact"), "1.000");

    // The flag is set on the parent before the minor league is built, because the lock is worked
    // out from the parent during the build.
    top->auto_adjust_totals_modifiers = 1;
    const RECORDING_GRID farm = build(minor, SETUP);
    EXPECT_FALSE(farm.shows("Batting Contact"));
    EXPECT_FALSE(farm.shows("Automatically import historical player-creation modifiers"));
    EXPECT_TRUE(farm.shows("SABERMETRIC PLAYER CREATION MODIFIERS"));
    EXPECT_TRUE(farm.shows("Fielding Ground Double-Plays"));
    // Its parent adjusts its totals itself: the engine follows the parent.
    const OPTION_CELL* control = farm.cell_of(ROW_MODIFIER_ENGINE_CONTROL);
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->enabled);
    EXPECT_EQ(control->text, "Automatically control in-game engine (only recommended for minors/feeders)");
}

}  // namespace
