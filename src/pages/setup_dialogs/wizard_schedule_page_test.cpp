// The fictional road's schedule step: what it shows for the league's
// structure and switches, and each control's value in the league.

#include <gtest/gtest.h>

#include "model/league/league.h"
#include "pages/setup_dialogs/wizard_dialog_test_support.h"
#include "ui/framework/date_selector.h"

namespace {

using namespace wizard_test;

class WizardSchedulePage : public WizardDialog {
protected:
    // The fictional road with d divisions in each sub-league, no minor
    // leagues, walked to its schedule step.
    WIZARD_DIALOG* open_schedule(int32_t divisions = 2)
    {
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
        if (divisions != 2) {
            choose(wizard, WIZARD_CODE_DIVISIONS_FIRST, divisions);
            choose(wizard, WIZARD_CODE_DIVISIONS_SECOND, divisions);
        }
        std::fill(std::begin(wizard->minor_levels), std::end(wizard->minor_levels), false);
        while (wizard->step < 5 && shown_wizard() == wizard)
            press_next(wizard);
        EXPECT_EQ(wizard->step, 5);
        return wizard;
    }
    LEAGUE* league_of(const WIZARD_DIALOG* wizard) const
    {
        return creation_database->world->get_league(wizard->league_id);
    }
    void click_box(WIZARD_DIALOG* wizard, int32_t code)
    {
        WM_CHECK_BOX* box = control<WM_CHECK_BOX>(wizard, code);
        ASSERT_NE(box, nullptr) << code;
        click_centre(box);
        frames(3);
    }
};

TEST_F(WizardSchedulePage, ShowsTheScheduleAllStarGameAndPlayoffsAtEachTextSize)
{
    for (auto [size, name] : {std::pair{0, "wizard_schedule"}, std::pair{2, "wizard_schedule_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open_schedule();
        EXPECT_STREQ(wizard->get_title(), "FICTIONAL LEAGUE CREATION WIZARD - STEP 5 OUT OF 7");
        EXPECT_NE(wizard->season_start_selector, nullptr);
        EXPECT_NE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_INTER_LEAGUE), nullptr) << "two sub-leagues";
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        close_popups();
    }
}

// Three divisions cannot be halved nor filled by their winners alone;
// four can, and one sub-league plays no other.
TEST_F(WizardSchedulePage, ThePlayoffBlockFollowsTheDivisions)
{
    struct CASE {
        int32_t divisions;
        bool split_offered;
        int32_t modes;
    };
    for (const CASE& c : {CASE{3, false, 1}, CASE{4, true, 2}}) {
        SCOPED_TRACE(c.divisions);
        WIZARD_DIALOG* wizard = open_schedule(c.divisions);
        EXPECT_EQ(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_SPLIT_SEASON) != nullptr, c.split_offered);
        WM_LIST_BOX* modes = list_of(wizard, WIZARD_CODE_PLAYOFF_MODE);
        ASSERT_NE(modes, nullptr);
        EXPECT_EQ(modes->item_count, c.modes);
        EXPECT_EQ(modes->selected_value, c.modes == 1 ? 1 : league_of(wizard)->playoff_mode);
        close_popups();
    }
    WIZARD_DIALOG* wizard = open();
    click_code(wizard, WIZARD_CODE_FICTIONAL_ROAD);
    choose(wizard, WIZARD_CODE_STRUCTURE, 4);
    std::fill(std::begin(wizard->minor_levels), std::end(wizard->minor_levels), false);
    while (wizard->step < 5)
        press_next(wizard);
    EXPECT_EQ(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_INTER_LEAGUE), nullptr);
}

// "Hold All-Star Game" off hides the automatic box and the date; the
// automatic date hides the date entry; the playoffs off hide their block.
TEST_F(WizardSchedulePage, SwitchesHideWhatHangsOnThem)
{
    WIZARD_DIALOG* wizard = open_schedule();
    LEAGUE* league = league_of(wizard);
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->allstar_game, 1);
    ASSERT_EQ(league->auto_schedule_allstar, 1);
    struct CASE {
        int32_t code;
        bool auto_box, date, rounds;
    };
    const CASE cases[] = {
        {WIZARD_CODE_AUTO_ALLSTAR, true, true, true},      // automatic off: the date shows
        {WIZARD_CODE_ALLSTAR_GAME, false, false, true},    // no game: neither
        {WIZARD_CODE_ALLSTAR_GAME, true, true, true},      // back, still chosen by hand
        {WIZARD_CODE_PLAYOFFS_DISABLED, true, true, false},
        {WIZARD_CODE_PLAYOFFS_DISABLED, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        click_box(wizard, c.code);
        EXPECT_EQ(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_AUTO_ALLSTAR) != nullptr, c.auto_box);
        EXPECT_EQ(wizard->allstar_date_selector != nullptr, c.date);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_ROUND_BEST_OF + 1) != nullptr, c.rounds);
    }
    EXPECT_EQ(league->allstar_game, 1);
    EXPECT_EQ(league->auto_schedule_allstar, 0);
    EXPECT_EQ(league->playoffs_disabled, 0);
}

// What each control writes into the league. The count of games is given
// with Return: one the generator cannot pair is not taken and the field
// shows the league's again.
TEST_F(WizardSchedulePage, ControlsReachTheLeague)
{
    WIZARD_DIALOG* wizard = open_schedule(4);
    LEAGUE* league = league_of(wizard);
    ASSERT_NE(league, nullptr);
    league->rules_schedule_games_per_team = 140;
    struct TYPED {
        const char* text;
        int32_t stored;
    };
    for (const TYPED& c : {TYPED{"162", 162}, TYPED{"15", 162}, TYPED{"250", 162}, TYPED{"4x", 162}, TYPED{"", 162},
                           TYPED{"40", 40}}) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(wizard->games_field, nullptr);
        type_into(wizard->games_field, c.text);
        EXPECT_EQ(league->rules_schedule_games_per_team, c.text == std::string("162") ? 140 : 162)
            << "not while typing";
        WM_TEST_BENCH::press(SDLK_RETURN);
        frames(2);
        EXPECT_EQ(league->rules_schedule_games_per_team, c.stored);
        EXPECT_STREQ(wizard->games_field->get_text(), std::to_string(c.stored).c_str());
    }
    choose(wizard, WIZARD_CODE_TYPICAL_SERIES, 4);
    EXPECT_EQ(league->rules_schedule_typical_series, 4);
    for (auto [code, field] : {std::pair{WIZARD_CODE_BALANCED_SCHEDULE, &league->rules_schedule_balanced},
                               std::pair{WIZARD_CODE_INTER_LEAGUE, &league->rules_schedule_inter_league}}) {
        SCOPED_TRACE(code);
        const uint8_t before = *field;
        click_box(wizard, code);
        EXPECT_EQ(*field, before ? 0 : 1);
    }

    // The rounds of the default format; a split season and the modes give
    // the league its format again.
    const int32_t rounds = league->playoff_rounds;
    ASSERT_GE(rounds, 2);
    choose(wizard, WIZARD_CODE_ROUND_BEST_OF + 2, 9);
    EXPECT_EQ(league->round_best_of[1], 9);
    type_into(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_ROUND_NAME + 1), "Quarter Finals");
    EXPECT_STREQ(league->round_names[0].c_str(), "Quarter Finals");
    choose(wizard, WIZARD_CODE_PLAYOFF_MODE, 1);
    EXPECT_EQ(league->playoff_mode, 1);
    EXPECT_GT(league->playoff_wildcards, 0);
    click_box(wizard, WIZARD_CODE_SPLIT_SEASON);
    EXPECT_EQ(league->split_season, 1);
    EXPECT_EQ(league->playoff_wildcards, 0);
    EXPECT_EQ(list_of(wizard, WIZARD_CODE_PLAYOFF_MODE), nullptr) << "a split season has no mode";

    ASSERT_NE(wizard->season_start_selector, nullptr);
    CALENDAR_DATE opening;
    opening.set_date(4, creation_database->world->settings.starting_year, 9);
    wizard->season_start_selector->set_date(opening);
    WIZARD_DIALOG::handle_callback(wizard->season_start_selector, wizard, WIZARD_CODE_SEASON_START);
    EXPECT_TRUE(league->preferred_start_date.equals(opening));
    EXPECT_FALSE(league->start_date.is_earlier_than(opening)) << "opening day follows";
}

// A count typed and never given with Return still counts when NEXT leaves
// the page.
TEST_F(WizardSchedulePage, NextTakesACountTypedWithoutReturn)
{
    WIZARD_DIALOG* wizard = open_schedule();
    ASSERT_NE(wizard->games_field, nullptr);
    type_into(wizard->games_field, "120");
    press_next(wizard);
    EXPECT_EQ(wizard->step, 6);
    EXPECT_EQ(league_of(wizard)->rules_schedule_games_per_team, 120);
}

}  // namespace
