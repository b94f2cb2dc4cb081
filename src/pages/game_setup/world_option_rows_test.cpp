// The world-wide option rows on the bench's small game: the list codes that
// differ from the display order, typed numbers and their bounds, rows that
// follow other options, and what the new-game page does not do with a
// change that the game setup page follows up.

#include "pages/game_setup/world_option_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/newgame/new_game_options.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_test_support.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "platform/folder.h"
#include "ui/framework/file_chooser.h"
#include "ui/ui_codes.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/grid.h"
#include "pages/league_settings/wm_settings_grid.h"
#include "ui/wm/wm_test_bench.h"
#include "platform/local_user.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Takes the place of the on-screen grid when a view is built: it keeps the cells as the view hands
// them over, so a test can read a row's text, choices, selected value and enabled flag without any
// widgets.
class RECORDING_GRID final : public SETTINGS_GRID {
public:
    // Accepts whatever column count is asked for. Rows already recorded stay, so a recorder serves
    // one build; built() makes a fresh one for each call.
    bool begin(int32_t count) override
    {
        columns = count;
        return true;
    }
    void add_row(const std::vector<OPTION_CELL>& cells) override { rows.push_back(cells); }
    // Finds the control of a row by its code, first match in row order. Labels, headings and empty
    // cells are passed over, so the result is something the user can operate. The pointer leads
    // into rows: it holds while this grid lives and no further row is added.
    const OPTION_CELL* cell_of(int32_t code) const
    {
        for (const std::vector<OPTION_CELL>& row : rows)
            for (const OPTION_CELL& cell : row)
                if (cell.kind != OPTION_CELL_KIND::LABEL && cell.kind != OPTION_CELL_KIND::HEADING &&
                    cell.kind != OPTION_CELL_KIND::EMPTY && cell.control.code == code)
                    return &cell;
        return nullptr;
    }
    // Compares whole texts, not parts of them, and looks at cells of every kind, labels included.
    bool has_text(const std::string& text) const
    {
        for (const std::vector<OPTION_CELL>& row : rows)
            for (const OPTION_CELL& cell : row)
                if (cell.text == text)
                    return true;
        return false;
    }
    int32_t columns = 0;
    // One inner vector for each row handed over, in display order; a row may hold fewer cells than
    // the grid has columns.
    std::vector<std::vector<OPTION_CELL>> rows;
};

// The host through which the row functions reach the database and learn which page they serve.
// Instead of rebuilding or showing anything, it counts the rebuilds asked for and collects the
// error texts, so a test can check both.
class WORLD_HOST final : public LEAGUE_SETTINGS_HOST {
public:
    DATABASE* settings_database() override { return database; }
    SETTINGS_PAGE settings_page() const override { return page; }
    // Fixed at 0, as is the tab below: the world-wide rows are read and written here without a
    // league being chosen.
    int32_t selected_league_id() const override { return 0; }
    void select_league(int32_t) override {}
    int32_t selected_tab() const override { return 0; }
    NEW_GAME_COUNTS* structure_plan() override { return &plan; }
    void request_rebuild() override { ++rebuilds; }
    // A null text is recorded as an empty one, because a std::string must not be made from a null
    // pointer.
    void show_error(const char* text) override { errors.push_back(text ? text : ""); }

    DATABASE* database = nullptr;
    // Decides which rows answer and whether a change is followed up. Tests switch it to NEW_GAME
    // before they build or write; the setup page is the starting value.
    SETTINGS_PAGE page = SETTINGS_PAGE::SETUP;
    NEW_GAME_COUNTS plan;
    int32_t rebuilds = 0;
    std::vector<std::string> errors;
};

// Drives the rows without a page: values go in through write() or choose(), and results are read
// from the world's settings or from a freshly built RECORDING_GRID. Each test may change the
// settings at will, while the program-wide rating scales are put back afterwards.
class WorldOptionRows : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base class comes first, since it provides the database used on the following lines.
        CONTENT_PAGE_BENCH::SetUp();
        host.database = database;
        commissioner.set_commissioner_mode(true);
        // The database gets a plain pointer to a member of this fixture, so TearDown has to take
        // it out again before the fixture goes.
        database->active_human_manager = &commissioner;
        // The display scales belong to the program, not to the world. Scale rows written on the
        // setup page change them, so they are kept here for TearDown.
        saved_scales = get_rating_display_scales();
    }
    void TearDown() override
    {
        set_rating_display_scales(saved_scales);
        // Detached before the base class takes the bench down, so nothing there meets a manager
        // that belongs to this fixture.
        database->active_human_manager = nullptr;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // A reference to the live settings, not a copy: assigning WORLD_SETTINGS() to it puts every
    // option back to its default between cases.
    WORLD_SETTINGS& settings() { return database->world->settings; }

    RECORDING_GRID built(int32_t view)
    {
        RECORDING_GRID grid;
        // EXPECT rather than ASSERT, because an ASSERT can only leave a function that returns
        // void. After a failed build the grid still comes back, perhaps without rows, so callers
        // check cell_of() for null.
        EXPECT_TRUE(build_world_settings_tab(&host, view, &grid));
        return grid;
    }
    // The view of the page that holds the row.
    int32_t view_of(int32_t code) const
    {
        // All the new-game rows looked up through this helper stand in one view. The rows of the
        // source view are not covered; their test names that view itself.
        if (host.page == SETTINGS_PAGE::NEW_GAME)
            return NEW_GAME_SETUP_GAME_OPTIONS;
        // The codes rise from view to view, so comparing with each view's first code is enough,
        // highest first. ROW_UPDATE_PLAYER_PICTURES is 9017: below 10001 but not below 9001, hence
        // the player and picture view. Almanac codes start at 11001 and would come out as the AI
        // view, so they must not be passed here.
        return code >= ROW_LINEUP_SELECTION ? GAME_SETUP_VIEW_AI
               : code >= ROW_BATTER_AGING  ? GAME_SETUP_VIEW_PLAYERS_PICTURES
                                            : GAME_SETUP_VIEW_GLOBAL;
    }
    bool write(int32_t code, int32_t number, const char* text = nullptr)
    {
        // World rows need nothing beyond their code; the other two parts of the control stay 0.
        // List rows are written by number with a null text, typed rows by text with the number 0.
        const SETTINGS_CONTROL_ID control{code, 0, 0};
        return write_league_setting(&host, host.page, &control, SETTINGS_VALUE{number, text});
    }
    // The list item's stored value, chosen by its text as the user does.
    bool choose(int32_t code, const std::string& item)
    {
        // The list is built first and searched for the wording, so a missing row or item makes
        // this return false before anything is written. What gets written is the item's own value,
        // not its position.
        const RECORDING_GRID grid = built(view_of(code));
        // The grid is a named local because the list pointer leads into it; a temporary would be
        // gone by the next statement.
        const OPTION_CELL* list = grid.cell_of(code);
        if (!list)
            return false;
        for (const OPTION_CHOICE& choice : list->choices)
            if (choice.text == item)
                return write(code, choice.value);
        return false;
    }
    // The item the list shows after a rebuild.
    std::string shown_item(int32_t code)
    {
        // Builds the view again from the settings, so this tests the way back from the stored
        // value to the wording, independently of choose(). A missing row gives "(no list)", and a
        // selected value that matches no item gives "(none)", which keeps the two failures apart
        // in the test output.
        const RECORDING_GRID grid = built(view_of(code));
        const OPTION_CELL* list = grid.cell_of(code);
        if (!list)
            return "(no list)";
        for (const OPTION_CHOICE& choice : list->choices)
            if (choice.value == list->selected_value)
                return choice.text;
        return "(none)";
    }

    WORLD_HOST host;
    HUMAN_MANAGER commissioner;
    RATING_DISPLAY_SCALES saved_scales;
};

// Lists whose stored values do not follow their order: the item chosen
// stores its own code, and the list shows that item again when rebuilt.
TEST_F(WorldOptionRows, ListItemsStoreTheirOwnCodes)
{
    // Exactly one of the two member pointers is set in each case, because some options are stored
    // in a byte and others in an int32_t. A negative code such as -2 for "Very Low" injuries needs
    // the wider one.
    struct CASE {
        int32_t code;
        const char* item;
        int32_t stored;
        uint8_t WORLD_SETTINGS::* byte;
        int32_t WORLD_SETTINGS::* word;
    };
    // The codes follow no common pattern. "YES" stores 0 in the cut-off row but 1 in the row for
    // potential below actual, and "2 to 8" stores 3, so a value worked out from the position or
    // the wording would go wrong.
    const CASE cases[] = {
        {ROW_ACTUAL_SCALE, "1 to 10", 2, &WORLD_SETTINGS::actual_ratings_scale, nullptr},
        {ROW_POTENTIAL_SCALE, "2 to 8", 3, &WORLD_SETTINGS::potential_ratings_scale, nullptr},
        {ROW_STAFF_SCALE, "20 to 80", 5, &WORLD_SETTINGS::staff_ratings_scale, nullptr},
        {ROW_BOX_SCORES_FROM, "All Major Leagues", 4, &WORLD_SETTINGS::box_scores_from, nullptr},
        {ROW_REPLAYS_FROM, "Human Leagues", 1, &WORLD_SETTINGS::replays_from, nullptr},
        {ROW_CUT_OFF_RATINGS, "No, cut off", 1, &WORLD_SETTINGS::cap_ratings_at_max, nullptr},
        {ROW_CUT_OFF_RATINGS, "YES", 0, &WORLD_SETTINGS::cap_ratings_at_max, nullptr},
        {ROW_POTENTIAL_BELOW_ACTUAL, "YES", 1, &WORLD_SETTINGS::show_potential_below_actual, nullptr},
        {ROW_OVERALL_DISPLAY, "None displayed", 2, &WORLD_SETTINGS::overall_rating_display, nullptr},
        {ROW_RETIRED_REPORTS, "Delete", 0, &WORLD_SETTINGS::keep_retired_reports, nullptr},
        {ROW_INJURY_FREQUENCY, "Very Low", -2, nullptr, &WORLD_SETTINGS::injury_frequency},
        {ROW_UPDATE_PLAYER_PICTURES, "Each Jan. 1st", 2, nullptr, &WORLD_SETTINGS::update_player_pictures},
        {ROW_LINEUP_SELECTION, "Sabermetric (Splits favored)", 0, &WORLD_SETTINGS::traditional_lineups, nullptr},
        {ROW_TRADING_PREFERENCE, "Heavily Favor Prospects", 2, nullptr, &WORLD_SETTINGS::trading_preference},
    };
    for (const SETTINGS_PAGE page : {SETTINGS_PAGE::SETUP, SETTINGS_PAGE::NEW_GAME}) {
        host.page = page;
        for (const CASE& c : cases) {
            SCOPED_TRACE(std::string(c.item) + (page == SETTINGS_PAGE::SETUP ? " setup" : " new game"));
            // Picture options need the face generator in a running game.
            if (page == SETTINGS_PAGE::SETUP && c.code == ROW_UPDATE_PLAYER_PICTURES)
                continue;
            // Back to the defaults before each case, so that a value left by the case or page
            // before cannot pass for this one's result.
            settings() = WORLD_SETTINGS();
            // Stops here if the item is missing or refused, since the stored value would then say
            // nothing about the list.
            ASSERT_TRUE(choose(c.code, c.item));
            // Reads whichever member the case names. The byte is widened to int32_t so both
            // branches are compared as the same type.
            EXPECT_EQ(c.byte ? int32_t(settings().*c.byte) : settings().*c.word, c.stored);
            EXPECT_EQ(shown_item(c.code), c.item);
        }
    }
}

// Typed numbers: the coefficient never becomes 0, the randomness stays in
// 1..200, a weight loses its fraction, an unreadable speed keeps the speed.
TEST_F(WorldOptionRows, TypedNumbersAreBoundedAsTheOptionsAsk)
{
    // Holds the typed text, whether the write reports success, and the option's value afterwards.
    // For a refused text the expected value is the option's default, for example 30 for the
    // ratings weight.
    struct CASE {
        int32_t code;
        const char* text;
        bool stored;
        double expected;
    };
    // Brings integer and floating options to one type so a single comparison serves them all. A
    // code not listed gives -1, which no case expects.
    auto value_of = [&](int32_t code) -> double {
        switch (code) {
        case ROW_FINANCIAL_COEFFICIENT: return settings().financial_coefficient;
        case ROW_TALENT_RANDOMNESS: return settings().talent_change_randomness;
        case ROW_RATINGS_WEIGHT: return settings().ratings_weight;
        case ROW_BATTER_AGING: return settings().batter_aging_speed;
        }
        return -1;
    };
    // Being out of range has two outcomes. A randomness of "300" is accepted and brought down to
    // 200, while a ratings weight of "300" is refused and stays at 30. The coefficient does both:
    // "0" and "abc" are accepted as 1.0, but "-3" is refused.
    const CASE cases[] = {
        {ROW_FINANCIAL_COEFFICIENT, "abc", true, 1.0},  {ROW_FINANCIAL_COEFFICIENT, "0", true, 1.0},
        {ROW_FINANCIAL_COEFFICIENT, "2.5", true, 2.5},  {ROW_FINANCIAL_COEFFICIENT, "-3", false, 1.0},
        {ROW_TALENT_RANDOMNESS, "0", true, 1},          {ROW_TALENT_RANDOMNESS, "300", true, 200},
        {ROW_TALENT_RANDOMNESS, "250", true, 200},      {ROW_TALENT_RANDOMNESS, "150", true, 150},
        {ROW_RATINGS_WEIGHT, "12.9", true, 12},         {ROW_RATINGS_WEIGHT, "150", true, 150},
        {ROW_RATINGS_WEIGHT, "x", true, 0},             {ROW_RATINGS_WEIGHT, "300", false, 30},
        {ROW_BATTER_AGING, "1.25", true, 1.25},         {ROW_BATTER_AGING, "", false, 1.0},
        {ROW_BATTER_AGING, "fast", false, 1.0},         {ROW_BATTER_AGING, "-1", false, 1.0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " \"" + c.text + "\"");
        // The refused cases count on this reset: their expected value is the default that the
        // write has to leave alone.
        settings() = WORLD_SETTINGS();
        // The number passed is 0 each time, so a result such as 150 can only come from the text.
        EXPECT_EQ(write(c.code, 0, c.text), c.stored);
        EXPECT_DOUBLE_EQ(value_of(c.code), c.expected);
    }
}

// Covers the wording of a fractional option in two views: 0.5 reads ".500" and 1.25 reads "1.250".
// The values are set directly in the settings, so only the display side is under test.
TEST_F(WorldOptionRows, DecimalsShowThreeDigitsWithoutALeadingZero)
{
    settings().batter_aging_speed = 0.5;
    settings().financial_coefficient = 1.25;
    const RECORDING_GRID grid = built(GAME_SETUP_VIEW_PLAYERS_PICTURES);
    // Ends the test if the row is missing, because the next line dereferences the pointer.
    ASSERT_NE(grid.cell_of(ROW_BATTER_AGING), nullptr);
    EXPECT_EQ(grid.cell_of(ROW_BATTER_AGING)->text, ".500");
    // Reading the text straight off the temporary grid works because that grid lives until the
    // whole expression has been evaluated.
    EXPECT_EQ(built(GAME_SETUP_VIEW_GLOBAL).cell_of(ROW_FINANCIAL_COEFFICIENT)->text, "1.250");
}

// Without the complete scouting system the accuracy reads exact and cannot
// be changed; the stored accuracy comes back with the system.
TEST_F(WorldOptionRows, ScoutingAccuracyFollowsTheScoutingSystem)
{
    // The new-game view holds both the scouting switch and the accuracy row, and there a change is
    // stored without the follow-up a running game gets.
    host.page = SETTINGS_PAGE::NEW_GAME;
    // The stored accuracy differs from the value shown while the system is off, so the checks
    // below can tell display and storage apart.
    settings().scouting_accuracy = -1;
    settings().complete_scouting = 0;
    RECORDING_GRID grid = built(NEW_GAME_SETUP_GAME_OPTIONS);
    ASSERT_NE(grid.cell_of(ROW_SCOUTING_ACCURACY), nullptr);
    // 3 is what the row displays with the system off; the setting itself still holds -1.
    EXPECT_EQ(grid.cell_of(ROW_SCOUTING_ACCURACY)->selected_value, 3);
    EXPECT_FALSE(grid.cell_of(ROW_SCOUTING_ACCURACY)->enabled);
    // The lock must hold for a direct write as well as for the greyed list, and the refused write
    // must leave the -1 in place instead of the 2 or the displayed 3.
    EXPECT_FALSE(write(ROW_SCOUTING_ACCURACY, 2));
    EXPECT_EQ(settings().scouting_accuracy, -1);

    EXPECT_TRUE(write(ROW_USE_SCOUTS, 1));
    // Exactly one rebuild: the refused write above asked for none, and switching the system on
    // asks for one because the accuracy row depends on it.
    EXPECT_EQ(host.rebuilds, 1);
    // The -1 stored before the system was off comes back as "Low" with nobody having chosen it
    // again.
    EXPECT_EQ(shown_item(ROW_SCOUTING_ACCURACY), "Low");
}

// Player development switched off: the speeds and the randomness cannot be
// typed into and the draft-eligible row is gone.
TEST_F(WorldOptionRows, DisabledDevelopmentLocksTheSpeeds)
{
    for (const uint8_t disabled : {0, 1}) {
        SCOPED_TRACE(int(disabled));
        // Set directly rather than through its row, so the test shows that view and writes follow
        // the setting itself, however it was changed.
        settings().development_disabled = disabled;
        const RECORDING_GRID grid = built(GAME_SETUP_VIEW_PLAYERS_PICTURES);
        // One aging speed, one development speed and the randomness are checked, from both the
        // batters' and the pitchers' side.
        for (const int32_t code : {ROW_BATTER_AGING, ROW_PITCHER_DEVELOPMENT, ROW_TALENT_RANDOMNESS}) {
            ASSERT_NE(grid.cell_of(code), nullptr);
            EXPECT_EQ(grid.cell_of(code)->enabled, !disabled);
        }
        // This row is left out of the view altogether, unlike the speeds, which stay visible but
        // disabled.
        EXPECT_EQ(grid.cell_of(ROW_DRAFT_ELIGIBLE_DISABLED) != nullptr, !disabled);
        // The same lock is checked on the write path: typing "2" succeeds with development on and
        // is refused with it off, whatever the view displays.
        EXPECT_EQ(write(ROW_BATTER_AGING, 0, "2"), !disabled);
    }
}

// The new-game page only stores; the game setup page also copies the
// scales to the rating displays and has the evaluations made afresh.
TEST_F(WorldOptionRows, OnlyTheRunningGameFollowsAChangeUp)
{
    // One player's stored evaluation serves as the sign of whether a weight change has been
    // followed up.
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    // The settings are not reset between the passes. On the setup page both writes therefore
    // repeat the values the new-game pass stored, and the follow-up is expected all the same.
    for (const SETTINGS_PAGE page : {SETTINGS_PAGE::NEW_GAME, SETTINGS_PAGE::SETUP}) {
        const bool running = page == SETTINGS_PAGE::SETUP;
        SCOPED_TRACE(running);
        host.page = page;
        // Puts the displays back to their defaults, so the check below shows whether this pass
        // changed them.
        set_rating_display_scales(RATING_DISPLAY_SCALES{});
        // A recognizable mark: it is still there if nothing touched the evaluation, and 0 once the
        // evaluation has been dropped to be made afresh.
        player->values.stats_value = 77;
        ASSERT_TRUE(write(ROW_ACTUAL_SCALE, SCALE_1_TO_100));
        EXPECT_EQ(settings().actual_ratings_scale, SCALE_1_TO_100);
        // On the new-game page the displays must still show the default scale, although the
        // setting beside them has already changed.
        EXPECT_EQ(get_rating_display_scales().actual, running ? SCALE_1_TO_100 : RATING_DISPLAY_SCALES{}.actual);
        ASSERT_TRUE(write(ROW_CURRENT_YEAR_WEIGHT, 0, "40"));
        EXPECT_EQ(settings().current_year_stats_weight, 40);
        // The weight 40 is stored on both pages, but only the setup page clears the player's old
        // value from 77 to 0.
        EXPECT_EQ(player->values.stats_value, running ? 0 : 77);
    }
}

// A row answers only on the page whose view holds it, and a value outside
// its codes is refused with the setting kept.
TEST_F(WorldOptionRows, RowsOfAnotherViewOrValuesOutsideTheCodesAreRefused)
{
    struct CASE {
        SETTINGS_PAGE page;
        int32_t code;
        int32_t number;
    };
    // Two kinds of refusal. The first two values go to rows the new-game view lacks: a randomness
    // of 5 lies within 1..200, so only the page stands in its way. The other three go to setup
    // page rows with numbers that their lists do not offer.
    for (const CASE& c : {CASE{SETTINGS_PAGE::NEW_GAME, ROW_TALENT_RANDOMNESS, 5},
                          CASE{SETTINGS_PAGE::NEW_GAME, ROW_STORYLINES, 0},
                          CASE{SETTINGS_PAGE::SETUP, ROW_ACTUAL_SCALE, 7},
                          CASE{SETTINGS_PAGE::SETUP, ROW_AUTO_SAVE, 0},
                          CASE{SETTINGS_PAGE::SETUP, ROW_SCOUTING_ACCURACY, 4}}) {
        SCOPED_TRACE(c.code);
        host.page = c.page;
        settings() = WORLD_SETTINGS();
        // A copy, not a reference: settings() leads to the live object and would agree with itself
        // after any change.
        const WORLD_SETTINGS before = settings();
        // The number and the text "5" go along together, so a list row finds its bad number and a
        // typed row finds a readable text.
        EXPECT_FALSE(write(c.code, c.number, "5"));
        EXPECT_EQ(settings().talent_change_randomness, before.talent_change_randomness);
        EXPECT_EQ(settings().actual_ratings_scale, before.actual_ratings_scale);
        EXPECT_EQ(settings().auto_save_frequency, before.auto_save_frequency);
        EXPECT_EQ(settings().scouting_accuracy, before.scouting_accuracy);
        // The storylines switch is kept on the database, outside WORLD_SETTINGS, so it is not
        // covered by the reset above and is compared with 1 directly.
        EXPECT_EQ(database->storylines_enabled, 1);
    }
}

// The complexity is program-wide, any other value counting as 0; it and
// the database folder lock once the world has a league.
TEST_F(WorldOptionRows, TheComplexityLocksOnceTheWorldHasALeague)
{
    host.page = SETTINGS_PAGE::NEW_GAME;
    WORLD* world = database->world;
    // The pointers are collected first so the same leagues can be marked deleted here, brought
    // back one at a time, and restored at the end.
    std::vector<LEAGUE*> leagues;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        leagues.push_back(static_cast<LEAGUE*>(world->leagues.get(i)));
    // Marked leagues stay in the world's list but no longer count, which gives the state of a new
    // world before its first league.
    for (LEAGUE* league : leagues)
        league->deleted = 1;
    struct CASE {
        int32_t chosen, stored;
    };
    // Unlike most lists, this row accepts a value outside its codes: 7 and -1 both report success
    // and store 0. The last case leaves the complexity at 0, and the check after the lock relies
    // on that.
    for (const CASE& c : {CASE{2, 2}, CASE{1, 1}, CASE{7, 0}, CASE{-1, 0}}) {
        SCOPED_TRACE(c.chosen);
        EXPECT_TRUE(write(ROW_DATABASE_COMPLEXITY, c.chosen));
        // Read from the program-wide variable, since this option is not part of the world's
        // settings.
        EXPECT_EQ(world_database_complexity, c.stored);
    }
    // Recorded while the world counts as empty. The recording keeps its cells when the leagues
    // change, so it can be compared with the locked one further down.
    RECORDING_GRID open = built(NEW_GAME_SETUP_SOURCE_DATABASES);
    ASSERT_NE(open.cell_of(ROW_DATABASE_COMPLEXITY), nullptr);
    EXPECT_TRUE(open.cell_of(ROW_DATABASE_COMPLEXITY)->enabled);
    EXPECT_TRUE(open.has_text("(Default - only change if needed)"));

    // A single league that is not marked deleted is enough to lock the row, even though the others
    // are still marked.
    leagues.front()->deleted = 0;  // the first league is in
    RECORDING_GRID locked = built(NEW_GAME_SETUP_SOURCE_DATABASES);
    EXPECT_FALSE(locked.cell_of(ROW_DATABASE_COMPLEXITY)->enabled);
    // 2 was accepted while the world was empty, so the refusal here comes from the league and not
    // from the value; the 0 from the last case above must survive.
    EXPECT_FALSE(write(ROW_DATABASE_COMPLEXITY, 2));
    EXPECT_EQ(world_database_complexity, 0);

    // Each folder's caption stands above its path and its "..." sending the
    // folder's slot; only the database folder's locks with the league.
    struct FOLDER_BUTTON {
        // The caption finds the place in the view, the command carries the folder's slot, and the
        // flag tells whether the button still works once a league exists.
        const char* caption;
        int32_t command;
        bool enabled_with_league;
    };
    const FOLDER_BUTTON buttons[] = {
        {"Database folder (i.e. name files, world XML file):", SOURCE_CODE_CHOOSE_FOLDER + 0, false},
        {"Team logos folder:", SOURCE_CODE_CHOOSE_FOLDER + DATABASE_CUSTOM_LOGOS_FOLDER, true},
        {"Team jerseys folder:", SOURCE_CODE_CHOOSE_FOLDER + DATABASE_CUSTOM_JERSEYS_FOLDER, true},
        {"Team ballcaps folder:", SOURCE_CODE_CHOOSE_FOLDER + DATABASE_CUSTOM_BALLCAPS_FOLDER, true},
        {"Player photos folder:", SOURCE_CODE_CHOOSE_FOLDER + DATABASE_CUSTOM_PHOTOS_FOLDER, true},
    };
    // One table is checked against both recordings; the only difference allowed is the enabled
    // state.
    for (const bool with_league : {false, true}) {
        const RECORDING_GRID& grid = with_league ? locked : open;
        for (const FOLDER_BUTTON& b : buttons) {
            SCOPED_TRACE(std::string(b.caption) + (with_league ? " with a league" : ""));
            // Looks for the caption in a row's first cell. The folder's own row, with the path and
            // its button, is the one directly after it.
            const auto caption = std::find_if(grid.rows.begin(), grid.rows.end(), [&](const auto& cells) {
                return !cells.empty() && cells[0].text == b.caption;
            });
            ASSERT_NE(caption, grid.rows.end());
            // Makes sure a row follows the caption before it is dereferenced.
            ASSERT_NE(caption + 1, grid.rows.end());
            const std::vector<OPTION_CELL>& row = *(caption + 1);
            // The row must hold exactly the path and the button, since both are reached by index
            // below.
            ASSERT_EQ(row.size(), 2u);
            // With no custom folder chosen, this text stands where the path would be.
            EXPECT_EQ(row[0].text, "(Default - only change if needed)");
            EXPECT_EQ(row[1].kind, OPTION_CELL_KIND::COMMAND);
            EXPECT_EQ(row[1].text, "...");
            EXPECT_EQ(row[1].command, b.command);
            // Without a league every button is enabled. With one, the database folder gives !true
            // || false, so disabled, while the logos folder gives !true || true and stays enabled.
            EXPECT_EQ(row[1].enabled, !with_league || b.enabled_with_league);
        }
    }
    for (LEAGUE* league : leagues)
        league->deleted = 0;
}

// The views as the user sees them on the bench's game.
class WorldOptionViews : public CONTENT_PAGE_BENCH {
protected:
    // Unlike the fixture above, the tests here show real pages on the bench, send them commands
    // and read their widgets, so no separate host is needed.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        commissioner.set_commissioner_mode(true);
        database->active_human_manager = &commissioner;
    }
    void TearDown() override
    {
        // The manager is a member of this fixture, so the database has to let go of it before the
        // bench is taken down.
        database->active_human_manager = nullptr;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The new-game page looks for a free game name in the saved games.
    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    HUMAN_MANAGER commissioner;
};

// Compares the whole view with a stored picture. It covers the layout that cell by cell checks
// would miss.
TEST_F(WorldOptionViews, TheGameSetupPageShowsTheGlobalOptions)
{
    register_game_setup_page();
    // Set before the page is made, so the view is built with the 1.5 already in place.
    database->world->settings.financial_coefficient = 1.5;
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_GLOBAL));
    ASSERT_NE(page->settings_grid, nullptr);
    // The page has to be drawn once before its picture can be compared.
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("setup_global_options", 0, 160, 1023, 719));
}

// The picture functions under the picture options: every league's people,
// the current league's block with its abbreviation, and the team resets;
// without a running face generator every heading says so and no button
// can be pressed.
TEST_F(WorldOptionViews, ThePlayerAndPictureViewListsThePictureFunctions)
{
    register_game_setup_page();
    // Puts the program-wide current league back when the test ends, also when an ASSERT leaves it
    // early. The old value is taken as the object is made, so this has to stand before the
    // assignment below.
    struct CURRENT_LEAGUE {
        int32_t saved = current_league_id;
        ~CURRENT_LEAGUE() { current_league_id = saved; }
    } restore;
    current_league_id = 1;
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_PLAYERS_PICTURES));
    ASSERT_NE(page->settings_grid, nullptr);
    WM_GRID* grid = page->settings_grid->grid();
    ASSERT_NE(grid, nullptr);
    // Each button's text and whether it can be pressed, in the order of the rows.
    std::vector<std::pair<std::string, bool>> buttons;
    int32_t first_function_row = -1;
    // Goes through all the cells of the four columns. The cast gives null for other widgets and
    // for empty cells, so only buttons are collected.
    for (int32_t row = 0; row < grid->row_count; ++row)
        for (int32_t column = 0; column < 4; ++column)
            if (const auto* button =
                    dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}))) {
                buttons.emplace_back(button->get_text(), button->enabled);
                // Remembers only the first row with such a button; the check for a negative value
                // keeps later rows from replacing it.
                if (first_function_row < 0 && std::string(button->get_text()).starts_with("Update / Generate All"))
                    first_function_row = row;
            }
    const auto find = [&](const std::string& text) {
        return std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.first == text; });
    };
    // Its abbreviation is part of the button text looked for next, so the league has to be found
    // first.
    const LEAGUE* league = database->get_league(current_league_id);
    ASSERT_NE(league, nullptr);
    // One button from each group: the players of all leagues, the current league's own block, and
    // the team resets.
    for (const std::string& text : {std::string("Generate New Player Pictures"),
                                    "Update / Generate Coach Pictures for " + std::string(league->abbr.c_str()),
                                    std::string("Reset all jersey textures")}) {
        SCOPED_TRACE(text);
        const auto found = find(text);
        ASSERT_NE(found, buttons.end());
        EXPECT_FALSE(found->second) << "no face generator runs on the bench";
    }
    // Only its presence is checked here, not whether it can be pressed.
    EXPECT_NE(find("Update Baseball Cards"), buttons.end());
    // The functions must not open the view, since the options stand above them. The starting value
    // -1 fails here too, so a missing button is noticed.
    EXPECT_GT(first_function_row, 0);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("setup_picture_functions", 0, 160, 1023, 719));
}

TEST_F(WorldOptionViews, TheNewGamePageShowsTheNewWorldsOptions)
{
    // The local user's choice outlives the test, so it is kept here and written back at the end.
    const uint8_t saved_wizard = local_user.new_game_option;
    local_user.new_game_option = 0;
    register_new_game_pages();
    prepare_new_game_page();
    // The page works on the creation database, so it has to exist after the preparation and before
    // the page is made.
    ASSERT_NE(creation_database, nullptr);
    NEW_GAME_PAGE_ARGS args;
    args.setup_tab = NEW_GAME_SETUP_GAME_OPTIONS;
    GAME_CREATE_NEW_GAME_PAGE* page = show(new GAME_CREATE_NEW_GAME_PAGE(args));
    ASSERT_NE(page->world_grid, nullptr);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("new_game_options", 0, 160, 1023, 719));
    local_user.new_game_option = saved_wizard;
}

// Each "..." of the new-game page's source view opens the chooser of its
// folder; "Select" makes the chosen folder the new world's, "Cancel" keeps
// what was, and both have the pages rebuilt. The database folder cannot be
// chosen once the world holds a league.
TEST_F(WorldOptionViews, TheSourceViewsButtonsChooseTheNewWorldsFolders)
{
    // Set to 0 for the length of the test and written back near its end, because it belongs to the
    // program's user and not to the bench.
    const uint8_t saved_wizard = local_user.new_game_option;
    local_user.new_game_option = 0;
    register_new_game_pages();
    prepare_new_game_page();
    ASSERT_NE(creation_database, nullptr);
    NEW_GAME_PAGE_ARGS args;
    args.setup_tab = NEW_GAME_SETUP_SOURCE_DATABASES;
    GAME_CREATE_NEW_GAME_PAGE* page = show(new GAME_CREATE_NEW_GAME_PAGE(args));
    ASSERT_NE(page->world_grid, nullptr);
    WM_TEST_BENCH::frame();
    // Taken before any folder is chosen, so the picture has the default text in each folder row.
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("new_game_sources", 0, 160, 1023, 719));

    // A game keeps custom folders inside its data folders: the custom data
    // folder is a scratch one here.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    // Needs to exist on disk before the next lines, because set_path_if_exists() reports failure
    // for a folder that is not there.
    const std::filesystem::path custom_data = make_scratch_test_folder("custom_data");
    FOLDER custom_data_folder;
    ASSERT_TRUE(custom_data_folder.set_path_if_exists(custom_data.c_str()));
    add_path_macro("$MYCUSTDATA", &custom_data_folder);
    // Lies inside the scratch custom data folder, where a game's custom folders belong, and is
    // created at once so the chooser can be pointed to it.
    const std::filesystem::path chosen = custom_data / "chosen_jerseys";
    std::filesystem::create_directories(chosen);
    struct CASE {
        // The slot is added to the first chooser command; title and key are what the opened
        // chooser has to carry for that folder.
        int32_t slot;
        const char* title;
        const char* key;
        bool select;
    };
    // Only the jerseys folder is confirmed with "Select"; the other four are cancelled. The check
    // after the loop therefore expects one filled slot and can tell a folder stored in the wrong
    // slot.
    const CASE cases[] = {
        {0, "Select custom database folder", "DATABASE_FOLDER", false},
        {DATABASE_CUSTOM_LOGOS_FOLDER, "Select custom logos folder", "LOGOS_FOLDER", false},
        {DATABASE_CUSTOM_JERSEYS_FOLDER, "Select custom jerseys folder", "JERSEYS_FOLDER", true},
        {DATABASE_CUSTOM_BALLCAPS_FOLDER, "Select custom ballcaps folder", "BALLCAPS_FOLDER", false},
        {DATABASE_CUSTOM_PHOTOS_FOLDER, "Select custom photos folder", "PHOTOS_FOLDER", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.title);
        // Opening the chooser changes nothing in the world yet, so no rebuild is asked for.
        EXPECT_EQ(page->handle_page(nullptr, SOURCE_CODE_CHOOSE_FOLDER + c.slot, 0), WM_RESULT_NONE);
        SELECT_FILE_DIALOG* chooser = page->folder_chooser;
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser, wm_topmost_shown_popup());
        EXPECT_STREQ(chooser->base_title.c_str(), c.title);
        // Each folder remembers its recent path under a key of its own, such as
        // "JERSEYS_FOLDER_RECENT_PATH".
        EXPECT_EQ(std::string(chooser->recent_key.c_str()), std::string(c.key) + "_RECENT_PATH");
        EXPECT_TRUE(chooser->mode_flags & FILE_CHOOSER_FOLDER_ONLY);
        // A second click while it is open opens no second chooser.
        page->handle_page(nullptr, SOURCE_CODE_CHOOSE_FOLDER + c.slot, 0);
        // The same pointer as before shows that the second click neither replaced nor closed the
        // open chooser.
        EXPECT_EQ(page->folder_chooser, chooser);
        if (c.select) {
            // Sets the chooser's folder directly, as if the user had browsed to it; the "Select"
            // command then takes it from there.
            ASSERT_TRUE(chooser->current_folder.set_path_if_exists(chosen.c_str()));
            EXPECT_EQ(page->handle_page(nullptr, SOURCE_CODE_SELECT_FOLDER, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
        } else {
            EXPECT_EQ(page->handle_page(nullptr, SOURCE_CODE_FOLDER_CANCEL, 0), WM_RESULT_REBUILD_PAGES_DROP_POPUPS);
        }
        // The page has to forget the closed chooser, or the next case's click would count as a
        // second click on an open one.
        EXPECT_EQ(page->folder_chooser, nullptr);
    }
    for (int32_t slot = 0; slot < DATABASE_CUSTOM_FOLDERS; ++slot) {
        const FOLDER* folder = creation_database->custom_folders[slot];
        if (slot != DATABASE_CUSTOM_JERSEYS_FOLDER) {
            // A null entry means that no custom folder is set, so each cancelled slot must still
            // be empty.
            EXPECT_EQ(folder, nullptr) << slot;
            continue;
        }
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(std::filesystem::path(folder->path), chosen);
    }
    // Built through the page's own host, so the rows read the creation database the buttons have
    // just changed.
    RECORDING_GRID view;
    ASSERT_TRUE(build_world_settings_tab(&page->settings_host, NEW_GAME_SETUP_SOURCE_DATABASES, &view));
    EXPECT_TRUE(view.has_text(chosen.string()));

    // With a league in the world the database folder stays as it is.
    page->handle_page(nullptr, NEW_GAME_CODE_ADD_FICTIONAL_LEAGUE, 0);
    // The lock below says something only if the league has really arrived, so the test stops here
    // otherwise.
    ASSERT_FALSE(world_holds_no_league(creation_database->world));
    // The result is the same as for a button that opens its chooser, so it is the null chooser on
    // the next line that shows the refusal.
    EXPECT_EQ(page->handle_page(nullptr, SOURCE_CODE_CHOOSE_FOLDER + 0, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->folder_chooser, nullptr);
    EXPECT_EQ(creation_database->custom_folders[0], nullptr);
    RECORDING_GRID locked;
    ASSERT_TRUE(build_world_settings_tab(&page->settings_host, NEW_GAME_SETUP_SOURCE_DATABASES, &locked));
    ASSERT_NE(locked.cell_of(ROW_DATABASE_COMPLEXITY), nullptr);
    EXPECT_FALSE(locked.cell_of(ROW_DATABASE_COMPLEXITY)->enabled);
    // The other folders may still change.
    EXPECT_EQ(page->handle_page(nullptr, SOURCE_CODE_CHOOSE_FOLDER + DATABASE_CUSTOM_PHOTOS_FOLDER, 0),
              WM_RESULT_NONE);
    // The photos folder does not depend on the leagues, so its chooser still opens; it is
    // cancelled afterwards to leave no popup behind.
    EXPECT_NE(page->folder_chooser, nullptr);
    page->handle_page(nullptr, SOURCE_CODE_FOLDER_CANCEL, 0);

    local_user.new_game_option = saved_wizard;
    // With an error code the removal reports a failure instead of throwing, so leftovers on disk
    // cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(custom_data, ignored);
}

// A dump's "Edit Profile" writes the profile with the dump's defaults when
// there is none, and opens the same file unchanged the next time.
TEST_F(WorldOptionViews, EditingADumpProfileWritesItsDefaultsFirst)
{
    register_game_setup_page();
    const std::filesystem::path settings = make_scratch_test_folder("dump_profiles");
    // Owned by this test: the database only borrows it as its settings folder until the old one is
    // put back.
    auto* folder = new FOLDER;
    ASSERT_TRUE(folder->set_path_if_exists(settings.c_str()));
    FOLDER* saved_folder = database->settings_folder;
    database->settings_folder = folder;
    current_database = database;
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_ALMANAC));
    // The file that belongs to the monthly MySQL dump, the profile with offset 2 from the first
    // edit command.
    const std::filesystem::path file = settings / "db_monthly_dump_mysql.cfg";
    // Reads the whole file in binary, so two readings are equal only if each byte is, line ends
    // included.
    auto contents = [&] {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Makes sure the file found after the click was written by the click.
    ASSERT_FALSE(std::filesystem::exists(file));
    page->handle_page(nullptr, GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 2, 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_NE(page->dump_editor, nullptr);
    EXPECT_EQ(page->dump_editor->format, EDIT_PROFILE_FORMAT_MYSQL);
    const std::string first = contents();
    EXPECT_FALSE(first.empty());
    // Cancelling closes the editor but leaves the profile: the defaults were written when the
    // editor opened, not when it was saved.
    EXPECT_EQ(page->handle_page(nullptr, EDIT_PROFILE_CODE_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->dump_editor, nullptr);

    page->handle_page(nullptr, GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 2, 0);
    ASSERT_NE(page->dump_editor, nullptr);
    // A profile that exists is opened as it stands; writing the defaults again must not touch it.
    EXPECT_EQ(contents(), first);
    EXPECT_EQ(page->handle_page(nullptr, EDIT_PROFILE_CODE_SAVE, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->dump_editor, nullptr);
    // Only the profile asked for is written; the other dumps get no file from this.
    EXPECT_FALSE(std::filesystem::exists(settings / "db_monthly_dump_csv.cfg"));

    // The old folder goes back before the scratch one is deleted, so the database does not keep a
    // pointer to freed memory.
    database->settings_folder = saved_folder;
    delete folder;
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
}

// The almanac view: each switch with its "Edit Profile" beside it, the
// standard profiles' captions with their "Load Profile"; the almanac's
// "Edit Profile" opens its report settings, whose "Save settings" writes
// them and whose "Cancel" writes nothing.
TEST_F(WorldOptionViews, TheAlmanacViewsButtonsStandBesideTheirSwitches)
{
    register_game_setup_page();
    const std::filesystem::path settings = make_scratch_test_folder("almanac_settings");
    auto* folder = new FOLDER;
    ASSERT_TRUE(folder->set_path_if_exists(settings.c_str()));
    FOLDER* saved_folder = database->settings_folder;
    database->settings_folder = folder;
    current_database = database;
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_ALMANAC));
    ASSERT_NE(page->settings_grid, nullptr);
    WM_GRID* grid = page->settings_grid->grid();
    ASSERT_NE(grid, nullptr);
    // A caption expected in column 0, and the button text and command expected in column 1 of the
    // same row.
    struct BESIDE {
        const char* caption;
        const char* button;
        int32_t command;
    };
    // The dump commands count monthly before yearly, and within each CSV, Access, MySQL: yearly
    // Access is 3 + 1 = 4. A shifted offset would open another dump's profile under the right
    // caption.
    const BESIDE rows[] = {
        {"Archive HTML reports annually", "Edit Profile", GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE},
        {"Standard profile 'complete almanac'", "Load Profile", GAME_SETUP_CODE_ALMANAC_COMPLETE},
        {"Standard profile 'box scores & game logs only'", "Load Profile", GAME_SETUP_CODE_ALMANAC_BOX_SCORES},
        {"Monthly data dump to CSV file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 0},
        {"Monthly data dump to Access file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 1},
        {"Monthly data dump to MySQL file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 2},
        {"Yearly data dump to CSV file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 3},
        {"Yearly data dump to Access file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 4},
        {"Yearly data dump to MySQL file", "Edit Profile", GAME_SETUP_CODE_EDIT_DUMP_PROFILE + 5},
    };
    // Captions come from different widgets: a switch has its text in a label, which may be null,
    // and a standard profile's row has plain text. Any other cell, or none, gives an empty string
    // that matches no caption.
    const auto text_of = [](const WM_SCREEN_OBJECT* cell) -> std::string {
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(cell))
            return box->label ? box->label->get_text() : "";
        if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
            return button->get_text();
        if (const auto* script = dynamic_cast<const WM_SCRIPT*>(cell))
            return script->get_text();
        return "";
    };
    for (const BESIDE& r : rows) {
        SCOPED_TRACE(r.caption);
        int32_t found = -1;
        // Ends at the first row with the caption; found stays -1 if there is none, and the ASSERT
        // below catches that.
        for (int32_t row = 0; row < grid->row_count && found < 0; ++row)
            if (text_of(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row})) == r.caption)
                found = row;
        ASSERT_GE(found, 0);
        const auto* button = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{found}));
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->get_text(), r.button);
        // The button carries its command as a number inside the user data pointer, so it is cast
        // back before comparing.
        EXPECT_EQ(reinterpret_cast<intptr_t>(button->user_data), r.command);
    }
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("setup_almanac_options", 0, 160, 1023, 719));

    // The name matches the settings set the dialog reports below, placed in the scratch settings
    // folder.
    const std::filesystem::path file = settings / "reports_set_season_almanac.cfg";
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE, 0), WM_RESULT_NONE);
    FTP_UPLOAD_DIALOG* dialog = page->almanac_settings;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->kind, FTP_UPLOAD_ALMANAC_SETTINGS);
    EXPECT_STREQ(dialog->set_name.c_str(), "reports_set_season_almanac");
    page->handle_page(nullptr, GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE, 0);
    EXPECT_EQ(page->almanac_settings, dialog) << "one dialog at a time";
    // Clears whatever opening the dialog may have written, so a file found after "Cancel" could
    // only come from the cancelling. Removing a file that is not there is no error.
    std::filesystem::remove(file);
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_ALMANAC_SETTINGS_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->almanac_settings, nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Opens the dialog again, as "Cancel" closed the first one; "Save settings" is then the step
    // expected to bring the file back.
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_EDIT_ALMANAC_PROFILE, 0), WM_RESULT_NONE);
    ASSERT_NE(page->almanac_settings, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_ALMANAC_SETTINGS_SAVE, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(page->almanac_settings, nullptr);
    EXPECT_TRUE(std::filesystem::exists(file));

    // The scratch folder is taken out of the database before it is deleted, in the same order as
    // in the dump profile test.
    database->settings_folder = saved_folder;
    delete folder;
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
}

// Beard weights are written on Return only (a field left keeps its typed
// text unwritten), into every hair colour's list; beards are off while the
// styles weigh nothing.
TEST_F(WorldOptionViews, BeardWeightsAreWrittenOnReturnIntoEveryColour)
{
    register_game_setup_page();
    // Only the question whether a generator runs is answered, with yes. That is enough for the
    // view to offer the beard fields.
    FACE_GENERATOR_HOOKS generator;
    generator.is_active = [] { return true; };
    set_face_generator_hooks(generator);
    // Every hair colour's list gets the same two styles in the same order, so style 0 is the
    // goatee and style 1 the full beard in each. The ids count from 1 and the weights start at 0.
    for (BEARD_LIST& list : beard_lists)
        for (const char* name : {"Goatee", "Full Beard"}) {
            auto* style = new BEARD_STYLE;
            style->id = list.count + 1;
            style->weight = 0;
            style->name.set(name);
            list.add(style);
        }
    WORLD_SETTINGS& settings = database->world->settings;
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_PLAYERS_PICTURES));
    // The view's field of the control, found among the grid's cells.
    auto field_of = [&](const SETTINGS_CONTROL_ID& control) -> WM_TEXT_EDIT* {
        // The grid is asked for anew on each call, since a handled command may have the page
        // rebuild its view and replace the fields of the step before.
        WM_GRID* grid = page->settings_grid ? page->settings_grid->grid() : nullptr;
        for (int32_t row = 0; grid && row < grid->row_count; ++row)
            for (int32_t column = 0; column < 4; ++column) {
                WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
                // Cells without a control give null, so they are skipped before the comparison.
                const SETTINGS_CONTROL_ID* id = cell ? page->settings_grid->control_of(cell) : nullptr;
                if (id && *id == control)
                    return dynamic_cast<WM_TEXT_EDIT*>(cell);
            }
        return nullptr;
    };
    // What is typed into which field, whether Return follows, and the two weights and the beard
    // switch expected in the settings afterwards.
    struct STEP {
        SETTINGS_CONTROL_ID control;
        const char* typed;
        bool returned;
        int16_t goatee, full;
        uint8_t enabled;
    };
    // The steps build on each other. The full beard's 5 stays while the goatee goes from 40000,
    // held at 32767 as the most an int16_t takes, back to 0, so beards remain on. Only when the
    // full beard goes to 0 as well does the switch turn off. In the first step it stays on
    // although both weights are 0, because nothing was written.
    const STEP steps[] = {
        {{ROW_BEARD_STYLE, 0, 1}, "5", false, 0, 0, 1},  // left: nothing written
        {{ROW_BEARD_STYLE, 0, 1}, "5", true, 0, 5, 1},
        {{ROW_BEARD_STYLE, 0, 0}, "40000", true, 32767, 5, 1},
        {{ROW_BEARD_STYLE, 0, 0}, "0", true, 0, 5, 1},
        {{ROW_BEARD_STYLE, 0, 1}, "0", true, 0, 0, 0},
        {{ROW_NO_BEARD, 0, 0}, "60", true, 0, 0, 0},
    };
    // On before the first step, so the switch going off later is the work of the written weights.
    settings.beards_enabled = 1;
    for (const STEP& step : steps) {
        SCOPED_TRACE(std::string(step.typed) + (step.returned ? " with Return" : " left"));
        WM_TEXT_EDIT* field = field_of(step.control);
        ASSERT_NE(field, nullptr);
        field->set_text(step.typed);
        // Return reaches the page as a change command with the field as its sender. Leaving the
        // field is played by a refresh with no sender, which must not pick up the typed text.
        if (step.returned)
            page->handle_page(field, LEAGUE_SETTINGS_CODE_CHANGE, 0);
        else
            page->handle_page(nullptr, GAME_SETUP_CODE_REFRESH, 0);
        // A weight typed once has to arrive in every colour's list, not just in the first.
        for (const BEARD_LIST& list : beard_lists) {
            EXPECT_EQ(list.style(0)->weight, step.goatee);
            EXPECT_EQ(list.style(1)->weight, step.full);
        }
        EXPECT_EQ(settings.beards_enabled, step.enabled);
        WM_TEST_BENCH::frame();
    }
    // The 60 typed into the row without a beard ends up in this setting and not in any style's
    // weight.
    EXPECT_EQ(settings.beard_frequency, 60);
    // The lists and the generator hooks are program-wide, so both are emptied again; other tests
    // count on no generator running.
    clear_beard_lists();
    set_face_generator_hooks({});
}

// "Apply Changes Now" ends with its message also when nothing changed.
TEST_F(WorldOptionViews, ApplyingTheWeightsAlwaysEndsWithItsMessage)
{
    register_game_setup_page();
    GAME_SETUP_PAGE* page = show(new GAME_SETUP_PAGE(1, GAME_SETUP_VIEW_AI));
    // Counted beforehand, so the check holds whatever popups the bench already shows.
    const int32_t before = wm_count_shown_popups();
    EXPECT_EQ(page->handle_page(nullptr, GAME_SETUP_CODE_APPLY_WEIGHTS, 0), WM_RESULT_NONE);
    WM_TEST_BENCH::frame();
    // Exactly one more popup, the closing message, although no weight was changed before the
    // command.
    EXPECT_EQ(wm_count_shown_popups(), before + 1);
}

}  // namespace
