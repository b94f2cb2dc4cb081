// The fictional road's schedule step: the opening day, the schedule's
// length and shape, the all-star game and the playoff format, each written
// into the league as it is chosen. The playoff block follows the league's
// default format, worked out again before the page is shown.

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_rules.h"
#include "model/newgame/new_game_composition.h"
#include "model/newgame/wizard_schedule_rules.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// Lays out the schedule step as one two-column grid and carries the user's choices into the
// league. build_schedule_page prepares the league, sizes the grid by counting rows, then fills it
// according to the league's switches. The controls carry codes that handle_schedule_control maps
// back to settings. Both sides share the wizard's league id and its selector and field pointers,
// and the handler raises rebuild_requested where a setting can change which rows or texts are
// shown. The row count and the build must test the same conditions, since nothing else ties the
// grid's height to its contents.
constexpr int32_t SECTION_GAP = 8;
constexpr int32_t NAME_LENGTH = 50;
// Three characters hold a count such as 162 and keep typed text far below the range where the
// conversion could overflow.
constexpr int32_t GAMES_LENGTH = 3;
// Even halves: the stand-alone boxes of the first column take their whole
// caption.
constexpr int16_t FORM_WEIGHTS[2] = {1, 1};

constexpr const char* SCHEDULE_TEXT =
    "Please select your schedule and playoff options here. The game will try to load a pre-defined schedule if the "
    "settings match, otherwise the DUVA schedule generator will be used. Please note that only an even number of "
    "games is supported.";

// Each entry pairs a caption with the number it stands for, so the selected value goes to the
// league unconverted: "3 Games" gives 3.
constexpr WM_LIST_ITEM SERIES_LENGTHS[] = {
    {"1 Game", 1}, {"2 Games", 2}, {"3 Games", 3}, {"4 Games", 4}, {"5 Games", 5}};
constexpr WM_LIST_ITEM BEST_OF[] = {{"Best Of One", 1},
                                    {"Best Of Three", 3},
                                    {"Best Of Five", 5},
                                    {"Best Of Seven", 7},
                                    {"Best Of Nine", 9}};
// The order matters: the page drops the first entry by starting at MODES + 1, so the mode without
// wildcards has to stay first.
constexpr WM_LIST_ITEM MODES[] = {{"No Wildcards, Division Winners qualify", 0},
                                  {"Division Winners + Wildcard(s) qualify", 1}};

// Gives null for a missing database or world, an id of 0 or less, and a league marked deleted. The
// callers look the league up afresh each time, because the structure step builds it again under
// the same id and a kept pointer could go stale.
LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    LEAGUE* league = database && database->world && league_id > 0 ? database->world->get_league(league_id) : nullptr;
    return league && !league->deleted ? league : nullptr;
}

// A null control or one that is not a check box counts as off, so the handler then writes the
// setting as off.
bool checked(WM_SCREEN_OBJECT* control)
{
    auto* box = dynamic_cast<WM_CHECK_BOX*>(control);
    return box && box->is_checked();
}

// Custom playoffs hide the block just as disabled ones do; the heading and the "Disable Playoffs"
// box stay in either case.
bool shows_playoff_block(const LEAGUE& league)
{
    return !league.playoffs_disabled && !league.custom_playoffs;
}

// Bounds the round count by the size of the per-round arrays, since the page reads round_names and
// round_best_of at r - 1 for each round up to this number.
int32_t shown_rounds(const LEAGUE& league)
{
    return std::clamp<int32_t>(league.playoff_rounds, 0, LEAGUE_PLAYOFF_ROUNDS);
}

// The rows the page holds, so that the grid is as high as they are.
int32_t schedule_rows(const LEAGUE& league)
{
    // Each term mirrors rows made in build_schedule_page, so a row added there needs its count
    // here. Two sub-leagues, an automatic all-star date, and a split season offered but not
    // chosen, with three rounds, give 6 + 3 + 2 + 1 + 2 + 7 = 21 rows.
    int32_t rows = 5 + (league.sub_leagues.count == 2 ? 1 : 0);
    rows += 2 + (league.allstar_game ? 1 + (league.auto_schedule_allstar ? 0 : 1) : 0);
    rows += 2;
    if (shows_playoff_block(league)) {
        rows += wizard_offers_split_season(league) ? 1 : 0;
        // A split season drops the mode and the wildcard count, which are two rows.
        rows += league.split_season ? 0 : 2;
        rows += 1 + 2 * shown_rounds(league);
    }
    return rows;
}

// Builds the rows of one grid top to bottom; every control reports to the
// wizard.
class SCHEDULE_FORM {
public:
    SCHEDULE_FORM(WIZARD_DIALOG* wizard, WM_GRID* grid) : wizard(wizard), grid(grid) {}

    void head(const char* text)
    {
        grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), text);
    }
    // Leaves row where it is, so the control or value that follows lands beside the caption in
    // column 1 and moves on. Two labels in a row would write to the same cell.
    void label(const std::string& text) { grid->add_text_cell(0, row, skin_style(STYLE_WIZARD_FORM_LABEL), text.c_str()); }
    void value_text(const std::string& text)
    {
        grid->add_text_cell(1, row++, skin_style(STYLE_WIZARD_FORM_LABEL), text.c_str());
    }
    // Takes a full row in either column. In column 0 its own caption serves as the label; in
    // column 1 it follows a call to label.
    void check_box(int32_t column, const char* caption, bool on, int32_t code)
    {
        auto* box = make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{column}, GRID_ROW{row++},
            WM_CHECK_BOX_LAYOUT{.style = STYLE_WIZARD_CHECK_BOX, .caption = caption, .checked = on});
        report_to_wizard(box, code);
    }
    // With each_change false the field's report_changes is cleared, which the games count relies
    // on. The row is used up even when the field could not be made and null is returned.
    WM_TEXT_EDIT* edit(const char* text, int32_t maximum, int32_t code, bool each_change = true)
    {
        auto* field = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row++},
                                                     WM_TEXT_EDIT_LAYOUT{.text = text, .maximum_length = maximum});
        report_to_wizard(field, code);
        if (field)
            field->report_changes = each_change ? 1 : 0;
        return field;
    }
    // Unlike check_box and edit, this does not connect the control to the wizard; the page passes
    // the result to bind_list with its code.
    WM_LIST_BOX* list(const WM_LIST_ITEM* items, int32_t count, int32_t selected)
    {
        return make_cell_widget<WM_LIST_BOX>(
            grid, GRID_COLUMN{1}, GRID_ROW{row++},
            WM_LIST_BOX_LAYOUT{.items = items, .item_count = count, .selected_value = selected});
    }
    // A date entry offering the years from first to last.
    DATE_SELECTOR* date(const CALENDAR_DATE& shown, int32_t first, int32_t last, int32_t code)
    {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The selector needs its size when constructed, so the cell is measured first, while row
        // still points at it. An empty rectangle still yields a size of at least 1 by 1.
        grid->get_cell_rect(1, row, &x1, &y1, &x2, &y2);
        auto* selector = new (std::nothrow)
            DATE_SELECTOR(&WIZARD_DIALOG::handle_callback, wizard, code, clamp16(std::max(x2 - x1, 1)),
                          clamp16(std::max(y2 - y1, 1)), shown, clamp16(first), clamp16(last), nullptr);
        // Once the grid accepts the selector it is no longer deleted here; if the grid refuses it,
        // it is still ours and is freed, and the caller gets null.
        if (selector && !grid->set_cell_object(1, row, selector)) {
            delete selector;
            selector = nullptr;
        }
        // Moves on even after a failure, so the next label does not overwrite this row's caption.
        ++row;
        return selector;
    }

    int32_t row = 0;

private:
    void report_to_wizard(WM_SCREEN_OBJECT* control, int32_t code)
    {
        if (!control)
            return;
        control->event_callback = &WIZARD_DIALOG::handle_callback;
        control->user_data = wizard;
        control->callback_code = code;
    }

    WIZARD_DIALOG* wizard;
    WM_GRID* grid;
};

}  // namespace

// Without a usable league the page stays empty. The rows are added strictly top to bottom, because
// the form has just one running row number.
void WIZARD_DIALOG::build_schedule_page()
{
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return;
    // Has to come before schedule_rows and the controls, as both read the league this call may
    // change.
    prepare_wizard_schedule(database, league, !on_game_being_created());
    const int32_t start = database->world->settings.starting_year;
    const int32_t row_height = dialog_form_row_height();
    const int32_t top = add_paragraph(SCHEDULE_TEXT, SECTION_GAP) + SECTION_GAP;
    // Keeps room for four rows even when the text above leaves less. With rows 20 high, content
    // 400 high and top at 100, the room is 292, so 21 rows wanting 422 get a grid 292 high.
    const int32_t room = std::max(content->height - top - SECTION_GAP, row_height * 4);
    WM_GRID* grid = make_widget<WM_GRID>(
        content, WM_GRID_LAYOUT{.rect = {column_left(), top, column_width(),
                                         std::min(schedule_rows(*league) * row_height + 2, room)},
                                .style = STYLE_GRID_BLANK,
                                .columns = 2,
                                .column_weights = FORM_WEIGHTS,
                                .row_height = row_height});
    if (!grid)
        return;
    SCHEDULE_FORM form(this, grid);

    form.head("Schedule Options");
    form.label("Season Start Date");
    season_start_selector = form.date(league->preferred_start_date, start, start, WIZARD_CODE_SEASON_START);
    form.label("Number of Games per Team");
    // Given with Return or on leaving the page: a count passed on the way
    // while typing (16 on the way to 162) is not the user's.
    games_field = form.edit(std::to_string(league->rules_schedule_games_per_team).c_str(), GAMES_LENGTH,
                            WIZARD_CODE_GAMES_PER_TEAM, false);
    form.label("Schedule Balance");
    form.check_box(1, "Use Balanced Schedule Format", league->rules_schedule_balanced != 0,
                   WIZARD_CODE_BALANCED_SCHEDULE);
    form.label("Select Typical Series Length");
    bind_list(form.list(SERIES_LENGTHS, int32_t(std::size(SERIES_LENGTHS)), league->rules_schedule_typical_series),
              WIZARD_CODE_TYPICAL_SERIES);
    if (league->sub_leagues.count == 2) {
        form.label("Interleague Play");
        form.check_box(1, "Enabled", league->rules_schedule_inter_league != 0, WIZARD_CODE_INTER_LEAGUE);
    }

    form.head("All-Star-Game Options");
    form.check_box(0, "Hold All-Star Game", league->allstar_game != 0, WIZARD_CODE_ALLSTAR_GAME);
    if (league->allstar_game) {
        form.check_box(0, "Automatically Schedule All-Star Game", league->auto_schedule_allstar != 0,
                       WIZARD_CODE_AUTO_ALLSTAR);
        if (!league->auto_schedule_allstar) {
            form.label("All-Star Game Date");
            allstar_date_selector = form.date(league->allstar_date, start + 1, start, WIZARD_CODE_ALLSTAR_DATE);
        }
    }

    form.head("Playoff Options");
    form.check_box(0, "Disable Playoffs", league->playoffs_disabled != 0, WIZARD_CODE_PLAYOFFS_DISABLED);
    // Returning here matches schedule_rows, which counts just the two rows above when the block is
    // hidden.
    if (!shows_playoff_block(*league))
        return;
    if (wizard_offers_split_season(*league)) {
        form.label("Split Season Format");
        form.check_box(1, "Enabled", league->split_season != 0, WIZARD_CODE_SPLIT_SEASON);
    }
    if (!league->split_season) {
        form.label("Play-Off Mode");
        // Where the winners alone cannot fill the playoffs, the list starts at the second entry
        // and holds only value 1. With three divisions per sub-league one mode is offered, with
        // four both.
        const bool winners_only = wizard_offers_division_winners_only(*league);
        bind_list(form.list(winners_only ? MODES : MODES + 1, winners_only ? 2 : 1, league->playoff_mode),
                  WIZARD_CODE_PLAYOFF_MODE);
        form.label("Number of Wildcards per Sub-League");
        form.value_text(std::to_string(league->playoff_wildcards));
    }
    form.label("Number of Playoff Rounds");
    form.value_text(std::to_string(league->playoff_rounds));
    // Rounds are numbered from 1 in captions and codes but stored from 0: round 2 uses
    // WIZARD_CODE_ROUND_NAME + 2 and round_names[1]. The handler subtracts the same 1 again.
    for (int32_t r = 1; r <= shown_rounds(*league); ++r) {
        const std::string number = std::to_string(r);
        form.label("Name of Round " + number);
        form.edit(league->round_names[r - 1].c_str(), NAME_LENGTH, WIZARD_CODE_ROUND_NAME + r);
        form.label("Best Of in Round " + number);
        bind_list(form.list(BEST_OF, int32_t(std::size(BEST_OF)), league->round_best_of[r - 1]),
                  WIZARD_CODE_ROUND_BEST_OF + r);
    }
}

// A count the generator cannot pair, or a text that is no count, is not
// taken: the field shows the league's count again.
void WIZARD_DIALOG::commit_games_per_team()
{
    LEAGUE* league = league_of(database, league_id);
    if (!games_field || !league)
        return;
    const char* text = games_field->get_text();
    char* end = nullptr;
    const long typed = std::strtol(text, &end, 10);
    // The whole text must be a number: "" leaves end at text, and "4x" stops at the x. The range
    // is checked on the long, before it is narrowed to int32_t.
    const bool whole = end != text && *end == 0 && typed >= 0 && typed <= WIZARD_MOST_GAMES;
    // The setter has the last word: 15 passes the test above but is refused as odd, and a league
    // at 162 shows 162 again.
    if (!whole || !set_wizard_games_per_team(league, int32_t(typed)))
        games_field->set_text(std::to_string(league->rules_schedule_games_per_team).c_str());
}

// Returns false when another page is shown, the league is gone or the code is not one of this
// page's; true means the event is dealt with, even if nothing was stored.
bool WIZARD_DIALOG::handle_schedule_control(WM_SCREEN_OBJECT* control, int32_t code)
{
    const WIZARD_STEP* shown = current_step();
    if (!shown || shown->page != WIZARD_PAGE::SCHEDULE)
        return false;
    LEAGUE* league = league_of(database, league_id);
    if (!league)
        return false;
    // The date entries report through their own lists: known by the entry.
    if (season_start_selector && (control == season_start_selector || code == WIZARD_CODE_SEASON_START)) {
        set_new_game_league_date(*league, NEW_GAME_LEAGUE_DATE::SEASON_START, season_start_selector->date);
        return true;
    }
    if (allstar_date_selector && (control == allstar_date_selector || code == WIZARD_CODE_ALLSTAR_DATE)) {
        set_new_game_league_date(*league, NEW_GAME_LEAGUE_DATE::ALL_STAR_GAME, allstar_date_selector->date);
        return true;
    }
    const bool running = !on_game_being_created();
    auto* list = dynamic_cast<WM_LIST_BOX*>(control);
    // The round codes form open ranges above their base, so the best-of, round name and
    // playoffs-disabled codes must keep this order with space for every round between them.
    if (code > WIZARD_CODE_ROUND_BEST_OF && code < WIZARD_CODE_ROUND_NAME) {
        // A rebuild is asked for only when the league reports the length as set.
        if (list && set_league_round_best_of(league, code - WIZARD_CODE_ROUND_BEST_OF - 1, list->selected_value))
            rebuild_requested = true;
        return true;
    }
    if (code > WIZARD_CODE_ROUND_NAME && code < WIZARD_CODE_PLAYOFFS_DISABLED) {
        if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(control))
            set_league_round_name(league, code - WIZARD_CODE_ROUND_NAME - 1, field->get_text());
        return true;
    }
    switch (code) {
    case WIZARD_CODE_GAMES_PER_TEAM: commit_games_per_team(); return true;
    case WIZARD_CODE_BALANCED_SCHEDULE: set_wizard_balanced_schedule(league, checked(control)); return true;
    case WIZARD_CODE_TYPICAL_SERIES:
        if (list)
            set_wizard_typical_series(league, list->selected_value);
        return true;
    case WIZARD_CODE_INTER_LEAGUE: set_wizard_inter_league(league, checked(control)); return true;
    // The automatic box and the date row depend on this switch, so the page needs new rows. The
    // handler only raises the flag and does not rebuild while the control is still reporting.
    case WIZARD_CODE_ALLSTAR_GAME:
        set_wizard_allstar_game(league, checked(control));
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_AUTO_ALLSTAR:
        set_wizard_auto_allstar_date(league, checked(control));
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_PLAYOFFS_DISABLED:
        set_league_rule(database, league, LEAGUE_RULE_PLAYOFFS_DISABLED, checked(control) ? 1 : 0, running);
        rebuild_requested = true;
        return true;
    case WIZARD_CODE_SPLIT_SEASON:
        set_league_rule(database, league, LEAGUE_RULE_SPLIT_SEASON, checked(control) ? 1 : 0, running);
        rebuild_requested = true;
        return true;
    // The mode can change the wildcards and rounds, which are shown as plain text and would stay
    // outdated without a rebuild.
    case WIZARD_CODE_PLAYOFF_MODE:
        if (list)
            set_league_rule(database, league, LEAGUE_RULE_PLAYOFF_MODE, list->selected_value, running);
        rebuild_requested = true;
        return true;
    default: return false;
    }
}
