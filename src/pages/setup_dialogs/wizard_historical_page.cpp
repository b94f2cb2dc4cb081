// The historical road's first step: the season to import, the history and
// players to take, and how the imported players are rated; its NEXT runs
// the import. Each choice is written into the database's import options as
// it is made.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/historical/historical_import_options.h"
#include "model/historical/historical_player_import.h"
#include "model/newgame/wizard_historical.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

// Vertical distances on the page are built from this: the full gap parts sections, and half of it,
// 4, parts blocks that belong together.
constexpr int32_t SECTION_GAP = 8;
// Ten characters are enough for every digit of the largest int32_t, 2147483647.
constexpr int32_t LIMIT_LENGTH = 10;
// Taken off the column's width for the recap; build_historical_summary keeps the result at 1 or
// more.
constexpr int32_t RECAP_NARROWER = 200;
constexpr int32_t HELP_IMPORT_FAILED = 20000024;
constexpr int32_t HELP_DATABASE_CHOOSER = 1026;
// A weights array needs one entry for each column of the grid that takes it: two here, three for
// the season row.
constexpr int16_t FORM_WEIGHTS[2] = {1, 1};
constexpr int16_t SEASON_WEIGHTS[3] = {2, 2, 1};  // the label, the era, the year
constexpr int16_t LIMIT_WEIGHTS[2] = {5, 1};      // the heads are long, the limits short

constexpr const char* SETTINGS_TEXT =
    "Please select the year you want your historical league to start in. Supported is any season between 1871 and "
    "2012. You may also import the entire history up to the year which results in a complete history section, "
    "leaderboards and records, but this makes the import take longer.";
// The %y in this text is a placeholder. It has to pass through with_year before it is shown, which
// the other texts here do not need.
constexpr const char* ADVANCED_TEXT =
    "Now please select a database, which players you want (actual or random) and the way DUVA generates player "
    "current & potential ratings for the imported players. 'Neutralized Stats' uses park-neutralized stats for "
    "current ratings. 'Career Totals' uses the entire career of the player, 'Remaining Career' uses the stats from %y "
    "to the end of the player's career, and 'Peak Seasons' bases the potential ratings only on the peak seasons of a "
    "players entire career. Further, you can specify if the game generates proper lefty/righty split ratings or even "
    "ratings.";
constexpr const char* LIMITS_TEXT =
    "You may now define playing time limits the game uses to properly adjust player ratings. If no limits are used, a "
    "player going 3-4 the entire year would get inflated ratings, and vice-versa.";
// Shown only when the import reports YEAR_OUT_OF_RANGE; any other failure shows IMPORT_ERROR_TEXT.
// Both spell the years out, so a change to the range of seasons has to be made in these texts too.
constexpr const char* YEAR_ERROR_TEXT =
    "Please make sure the year is between 1871 and 2012, and the path to the database is correct!";
constexpr const char* IMPORT_ERROR_TEXT =
    "The loading of the historical league failed. Please make sure the year is between 1871 and 2012, and the path to "
    "the database is correct!";

// The number beside each text is what the list reports and what is stored, whatever the order of
// the rows: here the first row stands for 1 and the second for 0.
constexpr WM_LIST_ITEM OPTIMIZE_FOR[] = {{"Single-Season Replay", 1}, {"Career Play", 0}};
// These numbers go into the import options unchanged and select the row again on the next build.
// Renumbering an entry would change the meaning of settings already stored.
constexpr WM_LIST_ITEM CURRENT_BASES[] = {{"Real Stats", 0}, {"Neutralized Stats", 1}};
constexpr WM_LIST_ITEM POTENTIAL_BASES[] = {{"Career Totals", 0},
                                            {"Remaining Years of Career", 1},
                                            {"Peak Seasons of Career", 2},
                                            {"Remaining Peak Seasons", 3}};
// Used for both fielding and stamina. The "Optimize Player Ratings for..." list writes 0 or 1 of
// these numbers into both options, so the two places must agree.
constexpr WM_LIST_ITEM PERIOD_BASES[] = {{"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}};

// The wizard's codes and the import options they write.
struct OPTION_CODE {
    // The number the control was bound with, which comes back as the code in
    // handle_historical_control.
    int32_t code;
    int32_t option;
};
// For these the list's selected_value is the option's value. A new list of this kind needs a row
// here and its control on the page, but no new case in the handler.
constexpr OPTION_CODE LIST_OPTIONS[] = {
    {WIZARD_CODE_CURRENT_BASIS, HISTORICAL_OPTION_NEUTRALIZED},
    {WIZARD_CODE_POTENTIAL_BASIS, HISTORICAL_OPTION_POTENTIAL_BASIS},
    {WIZARD_CODE_FIELDING_BASIS, HISTORICAL_OPTION_FIELDING_BASIS},
    {WIZARD_CODE_STAMINA_BASIS, HISTORICAL_OPTION_STAMINA_BASIS},
};
// For these the option becomes 1 when the box is ticked and 0 when it is not.
constexpr OPTION_CODE BOX_OPTIONS[] = {
    {WIZARD_CODE_COMPLETE_HISTORY, HISTORICAL_OPTION_COMPLETE_HISTORY},
    {WIZARD_CODE_ALL_ERAS, HISTORICAL_OPTION_ALL_ERAS},
    {WIZARD_CODE_RANDOM_SPLITS, HISTORICAL_OPTION_RANDOM_SPLITS},
};
// For these the typed text itself is handed on, with 0 as the number, so the page does no parsing
// of its own.
constexpr OPTION_CODE LIMIT_OPTIONS[] = {
    {WIZARD_CODE_ADJUST_HITTERS, HISTORICAL_OPTION_ADJUST_HITTERS},
    {WIZARD_CODE_WEAKEN_HITTERS, HISTORICAL_OPTION_WEAKEN_HITTERS},
    {WIZARD_CODE_ADJUST_PITCHERS, HISTORICAL_OPTION_ADJUST_PITCHERS},
    {WIZARD_CODE_WEAKEN_PITCHERS, HISTORICAL_OPTION_WEAKEN_PITCHERS},
};

// List items hold bare character pointers, so the texts of the years must live somewhere that
// outlasts the building of the page. They are made once, on the first call, and stay unchanged
// until the program ends. The index is the year less the first season: counted from 1871, 1927 is
// at 56.
const std::vector<std::string>& year_texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        // Both ends are included, as every year an era lists is looked up here by its distance
        // from the first season.
        for (int32_t year = WIZARD_FIRST_HISTORICAL_SEASON; year <= WIZARD_LAST_HISTORICAL_SEASON; ++year)
            made.push_back(std::to_string(year));
        // The vector is complete before a pointer into it is handed out. Growing it later could
        // move the strings and leave the list items pointing at freed memory.
        return made;
    }();
    return texts;
}

// The text is taken by value, so the replacing works on a copy and the constant it came from keeps
// its placeholder.
std::string with_year(std::string text, int32_t year)
{
    const std::string shown = std::to_string(year);
    // The search goes on behind the digits just put in, so inserted text is not searched again.
    // With "%y to" and 1927, the match at 0 becomes "1927 to" and the next search starts at 4.
    for (size_t at = text.find("%y"); at != std::string::npos; at = text.find("%y", at + shown.size()))
        text.replace(at, 2, shown);
    return text;
}

// Every option this page writes goes through here. Lists and boxes pass a number and an empty
// text; the year and the playing time limits pass a text and 0. Without a database nothing is
// written and the result is false, which the callers on this page do not look at.
bool set_option(DATABASE* database, int32_t option, const char* text, int32_t value)
{
    return database &&
           set_historical_import_option(&database->historical_import, HISTORICAL_OPTIONS_LEAGUE, option, text, value,
                                        nullptr);
}

// The chooser of the database folder while it is shown.
SELECT_FILE_DIALOG* database_chooser = nullptr;

}  // namespace

// Builds the page from the stored options and keeps no copy of them, so a rebuild shows whatever
// was written last. The position top runs down the page: each block is placed at it and then moves
// it on by its own height and a gap.
void WIZARD_DIALOG::build_historical_settings_page()
{
    if (!database)
        return;
    // A league import never goes into the draft pool.
    set_option(database, HISTORICAL_OPTION_INTO_DRAFT_POOL, "", 0);
    // A reference, not a copy: the fields read below are those of the database itself.
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const int32_t year = options.hist_year;
    const int32_t row_height = dialog_form_row_height();
    int32_t top = add_paragraph("HISTORICAL LEAGUE SETTINGS", SECTION_GAP) + SECTION_GAP / 2;
    top = add_paragraph(SETTINGS_TEXT, top) + SECTION_GAP / 2;

    // The grid's height is its rows plus 2, and the same sum is added to top below, so the two
    // must change together.
    const int32_t rows = 1;
    if (WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                              rows * row_height + 2},
                                                                     .style = STYLE_GRID_BLANK,
                                                                     .columns = 3,
                                                                     .column_weights = SEASON_WEIGHTS,
                                                                     .row_height = row_height})) {
        const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
        grid->add_text_cell(0, 0, label, "Select Season");
        // An era's value is its index in WIZARD_ERAS, which the handler uses to find the era's
        // first year.
        std::vector<WM_LIST_ITEM> eras;
        for (int32_t i = 0; i < WIZARD_ERA_COUNT; ++i)
            eras.push_back({WIZARD_ERAS[i].text, i});
        // The era is not stored anywhere on this page; it is worked out from the year on each
        // build. That is why a year picked within an era leaves the era list where it was.
        bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{0},
                                                WM_LIST_BOX_LAYOUT{.items = eras.data(),
                                                                   .item_count = int32_t(eras.size()),
                                                                   .selected_value = wizard_era_of_year(year)}),
                  WIZARD_CODE_ERA);
        // Only the years of the shown era are listed, for example the 20 years from 1901 to 1920.
        // A season of another era is reached by choosing that era first.
        const WIZARD_ERA& era = WIZARD_ERAS[wizard_era_of_year(year)];
        std::vector<WM_LIST_ITEM> years;
        for (int32_t each = era.first_year; each <= era.last_year; ++each)
            years.push_back({year_texts()[size_t(each - WIZARD_FIRST_HISTORICAL_SEASON)].c_str(), each});
        bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{2}, GRID_ROW{0},
                                                WM_LIST_BOX_LAYOUT{.items = years.data(),
                                                                   .item_count = int32_t(years.size()),
                                                                   .selected_value = year}),
                  WIZARD_CODE_SEASON_YEAR);
    }
    // Added whether or not the grid could be made, so the blocks below keep their places.
    top += rows * row_height + 2 + SECTION_GAP / 2;
    if (year < 1901)
        top = add_paragraph("NOTE: Pre-1901 leagues start with an inaugural draft.", top) + SECTION_GAP / 2;
    // The caption is put together for this call and names the chosen year, one of the reasons a
    // change of year rebuilds the page.
    top = add_check_box(("Import complete history up to " + std::to_string(year)).c_str(),
                        options.hist_complete_history != 0, WIZARD_CODE_COMPLETE_HISTORY, top);
    top = add_check_box("Use random players from all eras instead of real rosters", options.hist_all_eras != 0,
                        WIZARD_CODE_ALL_ERAS, top) +
          SECTION_GAP;
    // Exactly one of the two views is built, and it comes last: the position it returns is not
    // used, because nothing follows it on the page.
    if (advanced_import_view)
        build_historical_advanced(top);
    else
        build_historical_summary(top);
}

// The button to the detailed options, what the ratings are made for, and
// the season's recap.
int32_t WIZARD_DIALOG::build_historical_summary(int32_t top)
{
    const int32_t row_height = dialog_form_row_height();
    // The database is used without a check. The caller has already returned when there is none,
    // and any new caller has to do the same.
    const int32_t year = database->historical_import.hist_year;
    WM_GRID* grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                          3 * row_height + 2},
                                                                 .style = STYLE_GRID_BLANK,
                                                                 .columns = 2,
                                                                 .column_weights = FORM_WEIGHTS,
                                                                 .row_height = row_height});
    // Without the grid the rest of the summary is left out too, and top goes back unmoved.
    if (!grid)
        return top;
    auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                               WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                                .caption = "Show Advanced Options"});
    bind(button, WIZARD_CODE_ADVANCED_VIEW);
    const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
    grid->add_text_cell(0, 1, label, "Optimize Player Ratings for...");
    // The selection comes from the user's profile and not from the import options, so it carries
    // over from one wizard to the next. Anything other than 0 in the profile selects the value 1.
    bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{1},
                                            WM_LIST_BOX_LAYOUT{.items = OPTIMIZE_FOR,
                                                               .item_count = int32_t(std::size(OPTIMIZE_FOR)),
                                                               .selected_value = local_user.single_season_replay ? 1 : 0}),
              WIZARD_CODE_OPTIMIZE_FOR);
    // The heading takes the last of the grid's three rows, which puts it directly above the recap.
    grid->add_text_cell(0, 2, label, (std::to_string(year) + " Season Recap:").c_str());
    top += 3 * row_height + 2 + SECTION_GAP / 2;
    KELM_STRING recap;
    get_historical_recap(year, &recap);
    const int32_t left = column_left();
    const int32_t width = std::max(column_width() - RECAP_NARROWER, 1);
    // The height is not known until the text is set, so the box starts with its bottom at its top.
    // The right edge is inclusive: a left of 20 and a width of 300 give 319.
    auto* text = new (std::nothrow)
        HYPER_TEXT("WIZARD", clamp16(left), clamp16(top), clamp16(left + width - 1), clamp16(top));
    if (!text)
        return top;
    // The recap is the user's file: no tag of it becomes a link.
    text->set_text(plain_hyper_text(recap.c_str()).c_str());
    // This has to follow set_text, since content_height is the height of the text just set. The
    // floor of 1 keeps an empty recap from giving a height of zero.
    text->resize(clamp16(width), clamp16(std::max<int32_t>(text->content_height, 1)), true);
    content->add_child(text, true);
    return top + text->height;
}

// The database folder, the four rating bases, the splits and the playing
// time limits.
int32_t WIZARD_DIALOG::build_historical_advanced(int32_t top)
{
    // As in the summary, the database must be there; the settings page checks it before it calls
    // this.
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;
    const int32_t row_height = dialog_form_row_height();
    const WM_STYLE_SET* label = skin_style(STYLE_WIZARD_FORM_LABEL);
    // The lambda takes top by reference, so each grid lands where top stands at the moment of the
    // call. That lets one helper place both the button's grid and the five-row grid further down.
    auto make_grid = [&](int32_t rows) {
        return make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                     rows * row_height + 2},
                                                            .style = STYLE_GRID_BLANK,
                                                            .columns = 2,
                                                            .column_weights = FORM_WEIGHTS,
                                                            .row_height = row_height});
    };
    // Bound with the same code as the summary's "Show Advanced Options" button; the handler simply
    // flips the view, so one code serves both ways.
    if (WM_GRID* grid = make_grid(1))
        bind(make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                         WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON, .caption = "Show Summary"}),
             WIZARD_CODE_ADVANCED_VIEW);
    top += row_height + 2 + SECTION_GAP / 2;
    top = add_paragraph(with_year(ADVANCED_TEXT, options.hist_year).c_str(), top) + SECTION_GAP / 2;
    // Five rows: the folder in row 0 and the four rating lists below it.
    WM_GRID* grid = make_grid(5);
    if (grid) {
        bind(make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{0},
                                         WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON,
                                                          .caption = "Select Path to Database"}),
             WIZARD_CODE_DATABASE_FOLDER);
        // A long path keeps its start and ends in "...".
        if (auto* path = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(1, 0, label, options.hist_folder.path)))
            path->elide = true;
        // Each row joins a caption, the list's items, the stored value to select and the code to
        // bind. The counts are written by hand and must match the item arrays above: 2, 4, 3 and
        // 3.
        const struct {
            const char* caption;
            const WM_LIST_ITEM* items;
            int32_t count;
            int32_t selected;
            int32_t code;
        } lists[] = {
            {"Base Current Ratings on...", CURRENT_BASES, 2, options.hist_neutralized, WIZARD_CODE_CURRENT_BASIS},
            {"Base Potential Ratings on...", POTENTIAL_BASES, 4, options.hist_potential_basis,
             WIZARD_CODE_POTENTIAL_BASIS},
            {"Base Fielding Ratings on...", PERIOD_BASES, 3, options.hist_fielding_basis, WIZARD_CODE_FIELDING_BASIS},
            {"Base Pitcher Stamina on...", PERIOD_BASES, 3, options.hist_stamina_basis, WIZARD_CODE_STAMINA_BASIS},
        };
        // Row 0 holds the folder, so list i goes into row i + 1.
        for (int32_t i = 0; i < 4; ++i) {
            grid->add_text_cell(0, i + 1, label, lists[i].caption);
            bind_list(make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{1}, GRID_ROW{i + 1},
                                                    WM_LIST_BOX_LAYOUT{.items = lists[i].items,
                                                                       .item_count = lists[i].count,
                                                                       .selected_value = lists[i].selected}),
                      lists[i].code);
        }
    }
    top += 5 * row_height + 2 + SECTION_GAP / 2;
    top = add_check_box("Generate random L/R Splits", options.hist_random_splits != 0, WIZARD_CODE_RANDOM_SPLITS, top) +
          SECTION_GAP / 2;
    top = add_paragraph(LIMITS_TEXT, top) + SECTION_GAP / 2;
    // The rows scroll where the page has no room for all six.
    const int32_t room = std::max(content->height - top - SECTION_GAP / 2, 2 * row_height + 2);
    grid = make_widget<WM_GRID>(content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                                                 std::min(6 * row_height + 2, room)},
                                                        .style = STYLE_GRID_BLANK,
                                                        .columns = 2,
                                                        .column_weights = LIMIT_WEIGHTS,
                                                        .row_height = row_height});
    if (!grid)
        return top;
    // For a row with a caption, value is the limit shown in its field. For a head it only tells
    // the two heads apart: 0 for the hitters, 1 for the pitchers.
    const struct {
        const char* caption;  // null: a head
        int32_t value;
        int32_t code;
    } limits[] = {
        {nullptr, 0, 0},
        {"Adjust Hitters with fewer than X At-Bat", options.hist_adjust_hitters_ab, WIZARD_CODE_ADJUST_HITTERS},
        {"Weaken Hitters with fewer than X At-Bat", options.hist_weaken_hitters_ab, WIZARD_CODE_WEAKEN_HITTERS},
        {nullptr, 1, 0},
        {"Adjust Pitchers with fewer than X Innings", options.hist_adjust_pitchers_ip, WIZARD_CODE_ADJUST_PITCHERS},
        {"Weaken Pitchers with fewer than X Innings", options.hist_weaken_pitchers_ip, WIZARD_CODE_WEAKEN_PITCHERS},
    };
    for (int32_t row = 0; row < 6; ++row) {
        // A head has no field and no code to bind, so the loop goes on before either is made.
        if (!limits[row].caption) {
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT),
                                limits[row].value == 0
                                    ? "Adjust Hitters Options"
                                    : "Adjust Pitchers Options (Starters get the quadruple number of IP applied)");
            continue;
        }
        grid->add_text_cell(0, row, label, limits[row].caption);
        auto* field = make_cell_widget<WM_TEXT_EDIT>(
            grid, GRID_COLUMN{1}, GRID_ROW{row},
            WM_TEXT_EDIT_LAYOUT{.text = std::to_string(limits[row].value).c_str(), .maximum_length = LIMIT_LENGTH});
        bind(field, limits[row].code);
        // With this set the field reports its changes, and handle_historical_control stores the
        // limit from such a report. NEXT does not have to collect the fields.
        if (field)
            field->report_changes = 1;
    }
    // The grid's own height is used here and not six rows, because it may have been cut to the
    // room left.
    return top + grid->height;
}

// The result tells whether the code belongs to this page, not whether something was written. A
// known code from a control of another type returns true and changes nothing; an unknown code
// returns false.
bool WIZARD_DIALOG::handle_historical_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    const WIZARD_STEP* shown = current_step();
    // The codes count only while this page is the one shown, and past this point the database is
    // known to be there.
    if (!shown || shown->page != WIZARD_PAGE::HISTORICAL_SETTINGS || !database)
        return false;
    // A cast that does not fit gives null, so each branch below tests the pointer it needs before
    // reading from it.
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    auto* box = dynamic_cast<WM_CHECK_BOX*>(control);
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(control);
    for (const OPTION_CODE& each : LIST_OPTIONS)
        if (each.code == code) {
            if (list)
                set_option(database, each.option, "", list->selected_value);
            return true;
        }
    for (const OPTION_CODE& each : BOX_OPTIONS)
        if (each.code == code) {
            if (box)
                set_option(database, each.option, "", box->is_checked() ? 1 : 0);
            return true;
        }
    for (const OPTION_CODE& each : LIMIT_OPTIONS)
        if (each.code == code) {
            // The text goes on as typed, and the option's setter turns it into a number; a typed
            // -5, for instance, is stored as 0.
            if (field)
                set_option(database, each.option, field->get_text(), 0);
            return true;
        }
    switch (code) {
    case WIZARD_CODE_ERA:
    // The two lists share one path because both end in a year. They differ in what their value
    // means: an index into WIZARD_ERAS for the era, the year itself for the season.
    case WIZARD_CODE_SEASON_YEAR: {
        if (!list)
            return true;
        const int32_t value = list->selected_value;
        const bool era = code == WIZARD_CODE_ERA;
        // Checked before the value is used as an index, as a value outside the table would read
        // past its ends.
        if (era && (value < 0 || value >= WIZARD_ERA_COUNT))
            return true;
        // Era 1 gives its first year, 1901; the season list's 1915 stays 1915.
        const int32_t year = era ? WIZARD_ERAS[value].first_year : value;
        set_option(database, HISTORICAL_OPTION_YEAR, std::to_string(year).c_str(), 0);
        // The list of years, the pre-1901 note, the history box's caption and the recap all depend
        // on the year. The rebuild is only asked for here; the page is not rebuilt within this
        // call.
        rebuild_requested = true;
        return true;
    }
    case WIZARD_CODE_OPTIMIZE_FOR:
        if (!list)
            return true;
        // A replay rates the season itself; careers look at three years.
        local_user.single_season_replay = list->selected_value == 1 ? 1 : 0;
        // Both options are overwritten, so a finer choice made in the advanced view, such as
        // "Entire Career", is lost when this list is used. No rebuild is needed: the lists showing
        // these two options are in the other view, which reads them afresh when it is built.
        set_option(database, HISTORICAL_OPTION_FIELDING_BASIS, "", local_user.single_season_replay ? 0 : 1);
        set_option(database, HISTORICAL_OPTION_STAMINA_BASIS, "", local_user.single_season_replay ? 0 : 1);
        return true;
    case WIZARD_CODE_ADVANCED_VIEW:
        // Only the view changes. The options are already stored, so nothing has to be carried from
        // one view to the other.
        advanced_import_view = !advanced_import_view;
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_DATABASE_FOLDER: open_database_chooser(); return true;
    default: return false;
    }
}

// Opens the chooser and returns at once. The answer comes later through handle_database_chooser,
// which finds the dialog by the pointer kept in database_chooser.
void WIZARD_DIALOG::open_database_chooser()
{
    FOLDER start;
    // The application's own stats folder is tried only when the custom data folder could not be
    // set.
    if (!start.set_path("$MYCUSTDATA/stats", false))
        start.set_path("$MYAPPDATA/stats", false);
    init_favourite_folders();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select Master.csv or historical_database.hvx file from database folder...", &start, "Master.csv",
        FILE_CHOOSER_START_AT_RECENT, "", "DATABASE",
        DIALOG_BUTTON_LAYOUT{"Help", 0, WIZARD_CODE_FOLDER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Confirm", 0, WIZARD_CODE_FOLDER_CONFIRM, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, WIZARD_CODE_EARLY_DRAFT_OK, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (!chooser)
        fatal_error_exit("WIZARD_DIALOG::handle_callback - unable to create select file dialog");
    // The callback is a static function, so each button carries the wizard it belongs to. Slots
    // without a button are passed over. This is done before the dialog is shown, so no press can
    // arrive without it.
    for (DIALOG_BUTTON_SLOT& slot : chooser->buttons)
        if (slot.button)
            slot.button->user_data = this;
    database_chooser = chooser;
    wm_add_popup(chooser, this, false);
    chooser->show(true);
}

// Help returns 0 and leaves the chooser open behind the help page. The other path ends in the
// result that asks for the popup to be removed.
int32_t WIZARD_DIALOG::handle_database_chooser(WM_SCREEN_OBJECT*, int32_t code)
{
    if (code == WIZARD_CODE_FOLDER_HELP) {
        open_help_page(this, 1, HELP_DATABASE_CHOOSER, nullptr);
        return 0;
    }
    // The kept pointer is cleared before the popup is removed, so it does not stay behind pointing
    // at a dialog that is gone.
    SELECT_FILE_DIALOG* chooser = database_chooser;
    database_chooser = nullptr;
    if (chooser && database) {
        chooser->remember_recent_path();
        // The folder is written into the database first and the rebuild asked for after it,
        // because the advanced view prints the stored path.
        choose_historical_folder(*database, chooser->current_folder);
        rebuild_requested = true;
    }
    return WM_RESULT_REMOVE_POPUP;
}

// Runs the import with the options already stored in the database; only the replay choice is
// added, from the user's profile. On success the wizard moves on, and on failure it stays on its
// step and shows an error.
void WIZARD_DIALOG::import_historical_league()
{
    int32_t imported = 0;
    const WIZARD_IMPORT_RESULT result =
        import_wizard_historical_league(database, on_game_being_created(), local_user.single_season_replay != 0,
                                        &imported);
    // The league's id in imported is used only past this check; on failure the wizard's own
    // league_id stays as it was.
    if (result != WIZARD_IMPORT_RESULT::IMPORTED) {
        show_import_error(result == WIZARD_IMPORT_RESULT::YEAR_OUT_OF_RANGE ? YEAR_ERROR_TEXT : IMPORT_ERROR_TEXT);
        rebuild_requested = true;
        return;
    }
    // Its minor leagues are chosen on the third step, none ticked before.
    std::fill(std::begin(minor_levels), std::end(minor_levels), false);
    // The id is set along with the step, since the steps that follow work on this league. Steps
    // count from 0, so 2 is the third.
    league_id = imported;
    step = 2;
    rebuild_requested = true;
    mark_all_pages_for_update();
}

void WIZARD_DIALOG::show_import_error(const char* text)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX("Error!", text, DIALOG_BUTTON_LAYOUT{"Help", 0, HELP_IMPORT_FAILED, DIALOG_BUTTON_HELP_KIND},
                    DIALOG_BUTTON_LAYOUT{"OK", 0, WIZARD_CODE_DISCARD, DIALOG_BUTTON_POSITIVE}, DIALOG_BUTTON_LAYOUT{},
                    &handle_callback);
    // When the dialog cannot be made, the plain message box still shows the text, though without
    // the Help button.
    if (!box) {
        msgbox("Error!", text);
        return;
    }
    // As with the folder chooser, the buttons need the wizard before the box is shown, because the
    // shared callback is static.
    for (DIALOG_BUTTON_SLOT& each : box->buttons)
        if (each.button)
            each.button->user_data = this;
    wm_add_popup(box, this, false);
    box->show(true);
}
