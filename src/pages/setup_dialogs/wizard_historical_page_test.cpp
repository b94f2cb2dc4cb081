// The historical road's first step: the season chosen by era and year, the
// import options written as they are chosen, the recap of the season, and
// NEXT's import with its two error boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_player_import.h"
#include "model/league/league.h"
#include "pages/setup_dialogs/wizard_dialog_test_support.h"
#include "platform/folder.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/text_box.h"

namespace {

using namespace wizard_test;

// Gives each test a custom data folder with a recap file and an empty stats folder, and sets the
// season to 1927. An import started from this state fails for want of tables; tests that need it
// to succeed write the 1927 tables first.
class WizardHistoricalPage : public WizardDialog {
protected:
    void SetUp() override
    {
        // The base goes first: the root folder and the creation database used below are its own.
        WizardDialog::SetUp();
        fs::create_directories(root / "custom" / "misc");
        // The doubled backslash writes a backslash and an n into the file, which the recap turns
        // into a line break, while the plain \n ends the record. The second 1927 record is there
        // to show that only the first is used. The unnamed stream closes at the end of the
        // statement, so the file is complete from then on.
        std::ofstream(root / "custom" / "misc" / "historical_recaps.txt", std::ios::binary)
            << "1927,A first line.\\nA second line.\n1927,Not this one.\n";
        tables = root / "custom" / "stats";
        // The folder has to exist before the next step, because set_path_if_exists is asserted to
        // succeed.
        fs::create_directories(tables);
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(tables.c_str()));
        choose_historical_folder(*creation_database, folder);
        // Set straight in the database, so a wizard opened afterwards builds its page for 1927.
        creation_database->historical_import.hist_year = 1927;
    }
    WIZARD_DIALOG* open_historical()
    {
        // Each call opens a new wizard and expects it on the historical page, which is step 1
        // counted from 0.
        WIZARD_DIALOG* wizard = open(true);
        EXPECT_EQ(wizard->step, 1);
        return wizard;
    }
    // The texts of the content's paragraphs, top to bottom.
    static std::string paragraphs(WIZARD_DIALOG* wizard)
    {
        // The bar after each text keeps a search from matching across the end of one paragraph and
        // the start of the next.
        std::string all;
        for (HYPER_TEXT* each : widgets<HYPER_TEXT>(wizard))
            all += std::string(each->text) + "|";
        return all;
    }
    // Reads the stored option and not the list, so the tests see what was written and not merely
    // what is shown.
    int32_t year() const { return creation_database->historical_import.hist_year; }
    // A missing box gives an empty text, so a comparison fails with a message instead of crashing
    // on a null pointer.
    static std::string box_text(MESSAGE_BOX* box) { return box && box->text_box ? box->text_box->get_text() : ""; }

    // Empty after SetUp; write_1927_tables fills it for the tests whose import should succeed.
    fs::path tables;
};

TEST_F(WizardHistoricalPage, ShowsTheSeasonItsOptionsAndItsRecapAtEachTextSize)
{
    // Each text size has its own reference picture, since the layout depends on the size.
    for (auto [size, name] : {std::pair{0, "wizard_historical"}, std::pair{2, "wizard_historical_f2"}}) {
        SCOPED_TRACE(size);
        gs_font_size_modifier = size;
        WIZARD_DIALOG* wizard = open_historical();
        EXPECT_TRUE(button_on(wizard, WIZARD_CODE_NEXT));
        EXPECT_FALSE(button_on(wizard, WIZARD_CODE_ADVANCED));
        EXPECT_NE(paragraphs(wizard).find("A first line.\nA second line."), std::string::npos)
            << "the year's first recap line, in two lines";
        EXPECT_EQ(paragraphs(wizard).find("Not this one."), std::string::npos);
        EXPECT_TRUE(dialog_test::snapshot(name, dialog_test::rect_of(wizard)));
        // The wizard is closed before the size changes, so the next turn builds its page from the
        // start at the new size.
        close_popups();
    }
    // The size is a global; left at 2 it would carry over into the advanced picture below and into
    // later tests.
    gs_font_size_modifier = 0;
    // A folder of the same name on every machine, for the picture.
    FOLDER fixed;
    ASSERT_TRUE(fixed.set_path_if_exists("/tmp"));
    // The folder is chosen before the wizard is opened, because the page reads the stored path
    // while it is built.
    choose_historical_folder(*creation_database, fixed);
    WIZARD_DIALOG* wizard = open_historical();
    click_code(wizard, WIZARD_CODE_ADVANCED_VIEW);
    // Finding the year inside the sentence shows that the %y of the advanced text was replaced.
    EXPECT_NE(paragraphs(wizard).find("uses the stats from 1927 to the end"), std::string::npos);
    EXPECT_TRUE(dialog_test::snapshot("wizard_historical_advanced", dialog_test::rect_of(wizard)));
    // The same code as before: one button opens the advanced view, and its counterpart leads back.
    click_code(wizard, WIZARD_CODE_ADVANCED_VIEW);
    EXPECT_NE(list_of(wizard, WIZARD_CODE_OPTIMIZE_FOR), nullptr) << "back to the summary";
}

// An era starts the season at its first year and lists its years; a year
// keeps its era. A season before 1901 notes its inaugural draft.
TEST_F(WizardHistoricalPage, TheEraAndYearListsChooseTheSeason)
{
    WIZARD_DIALOG* wizard = open_historical();
    struct CASE {
        int32_t code;
        int32_t value;
        int32_t year;
        int32_t era;
        int32_t years_listed;
    };
    // The cases run in this order on one wizard. Era 1 gives 1901 and the 20 years to 1920; 1915
    // then stays in era 1. Era 0 gives 1871 and the 30 years to 1900, and era 7 gives 2005 and the
    // 8 years to 2012.
    const CASE cases[] = {{WIZARD_CODE_ERA, 1, 1901, 1, 20},
                          {WIZARD_CODE_SEASON_YEAR, 1915, 1915, 1, 20},
                          {WIZARD_CODE_ERA, 0, 1871, 0, 30},
                          {WIZARD_CODE_ERA, 7, 2005, 7, 8}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.value);
        choose(wizard, c.code, c.value);
        EXPECT_EQ(year(), c.year);
        // The lists are looked up again for each case, because a change of season rebuilds the
        // page and a pointer from before it may no longer be valid.
        ASSERT_NE(list_of(wizard, WIZARD_CODE_ERA), nullptr);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_ERA)->selected_value, c.era);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_SEASON_YEAR)->item_count, c.years_listed);
        const WM_CHECK_BOX* history = control<WM_CHECK_BOX>(wizard, WIZARD_CODE_COMPLETE_HISTORY);
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->label->get_text(), "Import complete history up to " + std::to_string(c.year));
        // Both sides are truth values, so this checks two things at once: the note is there for
        // 1871 and absent for 1901, 1915 and 2005.
        EXPECT_EQ(paragraphs(wizard).find("NOTE: Pre-1901") != std::string::npos, c.year < 1901);
    }
}

// Each control writes its option at once; "Single-Season Replay" rates
// fielding and stamina from the season, "Career Play" from three years.
TEST_F(WizardHistoricalPage, EachControlWritesItsImportOption)
{
    WIZARD_DIALOG* wizard = open_historical();
    // A reference into the database, so each check below reads what the control has just written.
    const HISTORICAL_IMPORT_SETTINGS& options = creation_database->historical_import;
    // Both choices are made in turn, the replay first, so the change back to career play has to
    // move the options from 0 to 1.
    choose(wizard, WIZARD_CODE_OPTIMIZE_FOR, 1);
    EXPECT_EQ(local_user.single_season_replay, 1);
    EXPECT_EQ(options.hist_fielding_basis, 0);
    EXPECT_EQ(options.hist_stamina_basis, 0);
    choose(wizard, WIZARD_CODE_OPTIMIZE_FOR, 0);
    EXPECT_EQ(local_user.single_season_replay, 0);
    EXPECT_EQ(options.hist_fielding_basis, 1);

    // The four basis lists, the limits and the splits box exist only in the advanced view.
    click_code(wizard, WIZARD_CODE_ADVANCED_VIEW);
    // The options differ in width: one is an int32_t and the others are single bytes. Each case
    // therefore sets one of the two pointers and leaves the other null.
    struct LIST_CASE {
        int32_t code;
        int32_t value;
        const int32_t* int_field;
        const uint8_t* byte_field;
    };
    // Fielding and stamina are set to 2, a value the "Optimize Player Ratings for..." list does
    // not write, so a result left over from the steps above cannot pass here.
    const LIST_CASE lists[] = {{WIZARD_CODE_POTENTIAL_BASIS, 3, &options.hist_potential_basis, nullptr},
                               {WIZARD_CODE_CURRENT_BASIS, 1, nullptr, &options.hist_neutralized},
                               {WIZARD_CODE_FIELDING_BASIS, 2, nullptr, &options.hist_fielding_basis},
                               {WIZARD_CODE_STAMINA_BASIS, 2, nullptr, &options.hist_stamina_basis}};
    for (const LIST_CASE& c : lists) {
        SCOPED_TRACE(c.code);
        choose(wizard, c.code, c.value);
        EXPECT_EQ(c.int_field ? *c.int_field : *c.byte_field, c.value);
    }
    struct LIMIT_CASE {
        int32_t code;
        const char* typed;
        const int32_t* field;
        int32_t stored;
    };
    // The -5 covers a negative entry, which is stored as 0.
    const LIMIT_CASE limits[] = {{WIZARD_CODE_ADJUST_HITTERS, "250", &options.hist_adjust_hitters_ab, 250},
                                 {WIZARD_CODE_WEAKEN_HITTERS, "-5", &options.hist_weaken_hitters_ab, 0},
                                 {WIZARD_CODE_ADJUST_PITCHERS, "35", &options.hist_adjust_pitchers_ip, 35},
                                 {WIZARD_CODE_WEAKEN_PITCHERS, "0", &options.hist_weaken_pitchers_ip, 0}};
    // The pitchers' limits may lie below the grid's view: typed through
    // the field's own report.
    for (const LIMIT_CASE& c : limits) {
        SCOPED_TRACE(c.code);
        WM_TEXT_EDIT* field = control<WM_TEXT_EDIT>(wizard, c.code);
        ASSERT_NE(field, nullptr);
        // The text is set first, because the handler reads it from the field when the report
        // arrives. The report is then made by hand, with the field, the wizard and the field's
        // code.
        field->set_text(c.typed);
        WIZARD_DIALOG::handle_callback(field, wizard, c.code);
        EXPECT_EQ(*c.field, c.stored);
    }
    // The value before the click is kept and its opposite expected, so the test does not depend on
    // the box's default.
    const uint8_t splits = options.hist_random_splits;
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_RANDOM_SPLITS));
    frames(2);
    EXPECT_EQ(options.hist_random_splits, splits ? 0 : 1);
}

// A season before 1871 is refused before anything is tried, and the box's
// OK closes the wizard; a folder without the tables fails with its box and
// leaves no league.
// The replay choice belongs to the person, not the wizard: the next wizard
// offers it again, and the import reads it from the profile.
TEST_F(WizardHistoricalPage, TheReplayChoiceIsRememberedForTheNextWizard)
{
    // Choosing 1 sets the replay flag in the profile. The second wizard has to show it although
    // nothing but that flag links the two.
    choose(open_historical(), WIZARD_CODE_OPTIMIZE_FOR, 1);
    close_popups();
    WIZARD_DIALOG* again = open_historical();
    ASSERT_NE(list_of(again, WIZARD_CODE_OPTIMIZE_FOR), nullptr);
    EXPECT_EQ(list_of(again, WIZARD_CODE_OPTIMIZE_FOR)->selected_value, 1);
}

// Two refusals with different texts. With 1927 and an empty folder the import fails and the
// general text appears; with 1860 the year's own text appears. Neither may leave a league behind,
// which the count taken at the start shows.
TEST_F(WizardHistoricalPage, NextRefusesAnEarlyYearAndReportsAFailedImport)
{
    WIZARD_DIALOG* wizard = open_historical();
    const int32_t before = leagues_in_world();
    press_next(wizard);
    MESSAGE_BOX* box = shown_box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error!");
    EXPECT_NE(box_text(box).find("The loading of the historical league failed."), std::string::npos);
    EXPECT_EQ(leagues_in_world(), before);
    // OK takes the wizard away together with the box, so no popup is left on top.
    press_dialog_button(box, "OK");
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr) << "OK closes the wizard";

    // The first wizard is gone, so the second half needs one of its own.
    wizard = open_historical();
    // Written past the controls, because the season lists offer no year before 1871. The page was
    // already built for 1927 by then.
    creation_database->historical_import.hist_year = 1860;
    press_next(wizard);
    box = shown_box();
    ASSERT_NE(box, nullptr);
    // The whole text is compared, so the general message, which contains much the same words,
    // cannot pass for it.
    EXPECT_EQ(box_text(box), "Please make sure the year is between 1871 and 2012, and the path to the database is "
                             "correct!");
    press_dialog_button(box, "OK");
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_EQ(leagues_in_world(), before);
}

// The import builds the league of the season, the world starts in it, and
// the names step follows with no minor league ticked.
TEST_F(WizardHistoricalPage, NextImportsTheLeagueAndMovesToItsNames)
{
    // The tables must be in place before NEXT is pressed, since that press runs the import.
    ASSERT_TRUE(historical_tables::write_1927_tables(tables.string()));
    WIZARD_DIALOG* wizard = open_historical();
    const int32_t before = leagues_in_world();
    press_next(wizard);
    // An error box would lie on top of the wizard, so finding this wizard shown means that the
    // import reported no failure.
    ASSERT_EQ(shown_wizard(), wizard) << "no error box";
    EXPECT_EQ(wizard->step, 2);
    // An assertion, because the league is looked up by this id in the next lines.
    ASSERT_GT(wizard->league_id, 0);
    EXPECT_EQ(leagues_in_world(), before + 1);
    const LEAGUE* league = creation_database->world->get_league(wizard->league_id);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->historical_league, 1);
    // The world's starting year follows the season that was imported, which SetUp set to 1927.
    EXPECT_EQ(creation_database->world->settings.starting_year, 1927);
    for (bool level : wizard->minor_levels)
        EXPECT_FALSE(level);
    EXPECT_NE(control<WM_TEXT_EDIT>(wizard, WIZARD_CODE_LEAGUE_NAME), nullptr) << "the names page";
    EXPECT_FALSE(button_on(wizard, WIZARD_CODE_PREVIOUS)) << "the import cannot be taken back";
}

// After the import: the third step's real transactions take the minor
// leagues away; without them, full minor-league rosters decide whether
// fictional players can be blocked.
TEST_F(WizardHistoricalPage, TheThirdStepWeighsRealTransactionsAgainstMinorLeagues)
{
    // Two presses are needed: the first imports and goes from step 1 to 2, the second leads from
    // the names to step 3.
    ASSERT_TRUE(historical_tables::write_1927_tables(tables.string()));
    WIZARD_DIALOG* wizard = open_historical();
    press_next(wizard);
    press_next(wizard);
    ASSERT_EQ(wizard->step, 3);
    LEAGUE* league = creation_database->world->get_league(wizard->league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_NE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_TRANSACTIONS), nullptr) << "a season after 1900";
    // Real lineups cannot be chosen while real transactions are off; the box becomes usable
    // further down, once they are ticked.
    EXPECT_FALSE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_LINEUPS)->is_enabled());
    EXPECT_TRUE(dialog_test::snapshot("wizard_historical_rules", dialog_test::rect_of(wizard)));

    // Minor leagues ticked first are cleared by the real transactions.
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_MINOR_LEVEL + 2));
    frames(2);
    ASSERT_TRUE(wizard->minor_levels[0]);
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_TRANSACTIONS));
    frames(3);
    EXPECT_EQ(league->use_historical_transactions, 1);
    EXPECT_FALSE(wizard->minor_levels[0]);
    // The box is not just unticked but gone: the rebuilt page has no minor-league section while
    // real transactions are on.
    EXPECT_EQ(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_MINOR_LEVEL + 2), nullptr) << "no minor-league section";
    EXPECT_TRUE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_LINEUPS)->is_enabled());
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_LINEUPS));
    frames(2);
    EXPECT_EQ(league->use_historical_lineups, 1);
    // The second click unticks real transactions, which has to clear the lineups option as well as
    // its own.
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_REAL_TRANSACTIONS));
    frames(3);
    EXPECT_EQ(league->use_historical_lineups, 0) << "no real lineups without the transactions";

    struct CASE {
        int32_t code;
        uint8_t ghosts, block;
        bool block_enabled;
    };
    // Each case starts from the state the one before it left. The first click ticks full rosters,
    // so ghost players go from 1 to 0 and blocking becomes possible. The second turns blocking on.
    // The third unticks full rosters, which brings ghost players back to 1, clears blocking and
    // disables its box.
    const CASE cases[] = {{WIZARD_CODE_FULL_MINOR_ROSTERS, 0, 0, true},
                          {WIZARD_CODE_BLOCK_FICTIONAL, 0, 1, true},
                          {WIZARD_CODE_FULL_MINOR_ROSTERS, 1, 0, false}};
    // The starting state is written straight into the league, so the cases do not depend on what
    // the import chose.
    league->allow_ghost_players = 1;
    league->block_fictional_players = 0;
    // The boxes were built from the old values; without this rebuild the first click would act on
    // a page that does not match the league.
    wizard->rebuild_requested = true;
    frames(2);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        click_centre(control<WM_CHECK_BOX>(wizard, c.code));
        frames(3);
        EXPECT_EQ(league->allow_ghost_players, c.ghosts);
        EXPECT_EQ(league->block_fictional_players, c.block);
        // Looked up afresh, as each click may have rebuilt the page and replaced its boxes.
        EXPECT_EQ(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_BLOCK_FICTIONAL)->is_enabled(), c.block_enabled);
    }
}

// The fourth step: development, expansion and the yearly financials.
TEST_F(WizardHistoricalPage, TheFourthStepSetsTheSeasonsAhead)
{
    ASSERT_TRUE(historical_tables::write_1927_tables(tables.string()));
    WIZARD_DIALOG* wizard = open_historical();
    // NEXT is pressed until the seasons page is reached; from step 1 that is three presses, and
    // the first of them runs the import.
    while (wizard->step < 4)
        press_next(wizard);
    LEAGUE* league = creation_database->world->get_league(wizard->league_id);
    ASSERT_NE(league, nullptr);
    EXPECT_TRUE(dialog_test::snapshot("wizard_historical_seasons", dialog_test::rect_of(wizard)));
    const WORLD_SETTINGS& settings = creation_database->world->settings;
    struct CASE {
        int32_t value;
        uint8_t recalc, disabled;
    };
    // Value 2 recalculates the ratings and turns development off, 0 does neither, and 1
    // recalculates with development left on. In this order each case has to change at least one
    // flag that the case before it set.
    for (const CASE& c : {CASE{2, 1, 1}, CASE{0, 0, 0}, CASE{1, 1, 0}}) {
        SCOPED_TRACE(c.value);
        choose(wizard, WIZARD_CODE_DEVELOPMENT, c.value);
        EXPECT_EQ(league->recalc_ratings, c.recalc);
        // No column of its own in the table: this flag has to follow recalc_ratings in each case.
        EXPECT_EQ(league->roles_on_real_stats, c.recalc);
        EXPECT_EQ(settings.development_disabled, c.disabled);
        EXPECT_EQ(list_of(wizard, WIZARD_CODE_DEVELOPMENT)->selected_value, c.value);
    }
    // From a league that does not expand.
    league->auto_expand = 0;
    league->expansion_mode = 0;
    wizard->rebuild_requested = true;
    frames(2);
    // The expansion draft depends on expansion itself: its box stays disabled until automatic
    // expansion is ticked.
    EXPECT_FALSE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_EXPANSION_DRAFT)->is_enabled());
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_AUTO_EXPAND));
    frames(3);
    EXPECT_EQ(league->auto_expand, 1);
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_EXPANSION_DRAFT));
    frames(3);
    EXPECT_EQ(league->expansion_mode, 1);
    // Unticking automatic expansion has to take the draft chosen above with it, and not merely
    // disable its box.
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_AUTO_EXPAND));
    frames(3);
    EXPECT_EQ(league->expansion_mode, 0) << "no expansion draft without expansion";
    EXPECT_FALSE(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_EXPANSION_DRAFT)->is_enabled());
    // Only a change is expected, not a given value, so the import's own setting may be either one.
    const uint8_t financials = league->import_financial_settings;
    click_centre(control<WM_CHECK_BOX>(wizard, WIZARD_CODE_IMPORT_FINANCIALS));
    frames(2);
    EXPECT_NE(league->import_financial_settings, financials);
}

}  // namespace
