// The coach page's strategy preferences: his roster philosophy and his
// in-game tendencies as a column of sliders. Only a commissioner moves
// them; each move reaches the page, which hands it to the model.

#include <new>
#include <string>

#include "model/staff/coach.h"
#include "model/staff/coach_edits.h"
#include "pages/coach/coach_page.h"
#include "pages/player/player_page.h"
#include "platform/kelm_string.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/panel_slider.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Space left between the right edge of the personal details and the left edge of the strategy
// grid.
constexpr int32_t GAP = 4;

// A section row has a title only; a slider row the preference it moves.
struct STRATEGY_ROW {
    const char* label;  // the section's title, or the row's label (none on the philosophy rows)
    const char* left;
    const char* right;
    int32_t preference;  // -1 for a section
};
// The index here is also the grid row, so the order of the entries is the order on the page: row 0
// is the first section title, rows 1 to 5 the philosophy sliders, row 7 "Stealing Bases". The
// view's test addresses that slider by its row, so an entry inserted above it moves the test's
// target too.
constexpr STRATEGY_ROW STRATEGY_ROWS[] = {
    {"Overall Roster Strategy", nullptr, nullptr, -1},
    {nullptr, "Favor Veterans", "Favor Prospects", COACH_PREFERENCE_VETERANS_TO_PROSPECTS},
    {nullptr, "Favor Pitching", "Favor Hitting", COACH_PREFERENCE_PITCHING_TO_HITTING},
    {nullptr, "Favor Defense", "Favor Offense", COACH_PREFERENCE_DEFENSE_TO_OFFENSE},
    {nullptr, "Favor Speed", "Favor Power", COACH_PREFERENCE_SPEED_TO_POWER},
    {nullptr, "Favor AVG", "Favor OBP", COACH_PREFERENCE_AVG_TO_OBP},
    {"Offensive Strategy Tendencies", nullptr, nullptr, -1},
    {"Stealing Bases", "Never", "Frequently", COACH_PREFERENCE_STEALING},
    {"Base-Running", "Conservative", "Aggressive", COACH_PREFERENCE_RUNNING},
    {"Use Hit & Run", "Never", "Frequently", COACH_PREFERENCE_HIT_RUN},
    {"Use Run & Hit", "Never", "Frequently", COACH_PREFERENCE_RUN_HIT},
    {"Sacrifice Bunt", "Never", "Frequently", COACH_PREFERENCE_BUNT},
    {"Bunt for a Hit", "Never", "Frequently", COACH_PREFERENCE_BUNT_HIT},
    {"Use Squeeze Bunt Play", "Never", "Frequently", COACH_PREFERENCE_SQUEEZE},
    {"Pitching & Defensive Strategy Tendencies", nullptr, nullptr, -1},
    {"Pitch Around", "Never", "Frequently", COACH_PREFERENCE_PITCH_AROUND},
    {"Intentional Walk", "Never", "Frequently", COACH_PREFERENCE_INTENTIONAL_WALK},
    {"Hold Baserunners", "Never", "Frequently", COACH_PREFERENCE_HOLD_RUNNER},
    {"Guard Lines", "Never", "Frequently", COACH_PREFERENCE_GUARD_LINES},
    {"Play Infield In", "Never", "Frequently", COACH_PREFERENCE_INFIELD_IN},
    {"Play Corners In", "Never", "Frequently", COACH_PREFERENCE_CORNERS_IN},
    {"Use Infield Shift", "Never", "Frequently", COACH_PREFERENCE_SHIFT_IF},
    {"Substitution Strategy Tendencies", nullptr, nullptr, -1},
    {"Use Pinch Runners", "Never", "Frequently", COACH_PREFERENCE_PINCH_RUN},
    {"Pinch-Hit for Position Players", "Never", "Frequently", COACH_PREFERENCE_PINCH_HIT_POSITION},
    {"Pinch-Hit for Pitchers", "Never", "Frequently", COACH_PREFERENCE_PINCH_HIT_PITCHER},
    {"Hook Starting Pitchers", "Quick", "Slow", COACH_PREFERENCE_HOOK_START},
    {"Hook Relievers", "Quick", "Slow", COACH_PREFERENCE_HOOK_RELIEF},
    {"Favor L/R Matchup", "Don't Care", "Prefer", COACH_PREFERENCE_LR_MATCHUP},
};
// Left text, slider, right text.
constexpr int16_t PHILOSOPHY_WEIGHTS[3] = {3, 5, 3};
// Label, left text, slider, right text. The grid is also created with these four.
constexpr int16_t TENDENCY_WEIGHTS[4] = {5, 2, 5, 2};

// Returns a std::string because the buffer of the local KELM_STRING ends with this function. The
// caller's c_str() is valid only until the end of the statement that calls it.
std::string upper(const char* text)
{
    KELM_STRING upper_text(text);
    upper_text.to_upper();
    return upper_text.c_str();
}

}  // namespace

// Builds the personal details, then one grid beside them from STRATEGY_ROWS. Each slider works
// directly on an element of the page's preference_values, which is filled here from the coach.
void COACH_PAGE::create_strategy_view(COACH& coach)
{
    create_personal_details(coach);
    const int32_t left = details_width + GAP;
    const int16_t rows = int16_t(std::size(STRATEGY_ROWS));
    // The rows share the grid's height, so that every tendency shows on a
    // screen too low for the standard rows (the grid has no scroll bar).
    WM_GRID* grid = create_styled_grid_with_background(
        frame, int16_t(left), 0, int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1), 4,
        TENDENCY_WEIGHTS, rows, skin_style(STYLE_GRID_DEFAULT_ONLY_USED), skin_style(STYLE_BLANK));
    // Without a grid the page keeps the personal details alone.
    if (!grid)
        return;
    frame->add_child(grid, true);
    // Read once per build: a slider keeps the permission it was constructed with, so a change of
    // the rights shows only when the view is built again.
    const bool commissioner = user_has_commissioner_rights();
    for (int16_t row = 0; row < rows; ++row) {
        const STRATEGY_ROW& entry = STRATEGY_ROWS[row];
        if (entry.preference < 0) {
            grid->set_columns(1, nullptr);
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), upper(entry.label).c_str());
            continue;
        }
        // The missing label alone tells a philosophy row from a tendency row, so a tendency entry
        // must have one.
        const bool philosophy = entry.label == nullptr;
        // The column layout changes from row to row, so it is set before the row's first cell is
        // added.
        grid->set_columns(philosophy ? 3 : 4, philosophy ? PHILOSOPHY_WEIGHTS : TENDENCY_WEIGHTS);
        // Runs along the row: the slider lands in column 1 on a philosophy row and in column 2 on
        // a tendency row, after the label and the left text.
        int32_t column = 0;
        if (!philosophy)
            grid->add_text_cell(column++, row, skin_style(STYLE_PANEL_PROFILE_LABEL), entry.label);
        grid->add_text_cell(column++, row, skin_style(philosophy ? STYLE_GRID_ENTRY_LEFT : STYLE_GRID_ENTRY),
                            entry.left);
        const COACH_PREFERENCE_RANGE range = coach_preference_range(entry.preference);
        // The value is loaded before the slider is constructed on its address. The slider holds a
        // pointer into the page, so the array has to outlive it.
        preference_values[entry.preference] = get_coach_preference(coach, entry.preference);
        if (auto* slider = new (std::nothrow) PANEL_SLIDER(&preference_values[entry.preference], range.lowest,
                                                           range.highest, commissioner)) {
            // The code carries the preference as an offset from COACH_CODE_PREFERENCE_FIRST, which
            // lets a single callback serve all the sliders.
            slider->set_change_callback(&page_event_callback, widget_code(COACH_CODE_PREFERENCE_FIRST + entry.preference));
            // A slider that finds no place in the grid still belongs to this function and is
            // deleted here.
            if (!put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row}, slider))
                delete slider;
        }
        // Counted even when no slider was made, so that the right text stays in its own column.
        ++column;
        grid->add_text_cell(column, row, skin_style(philosophy ? STYLE_GRID_ENTRY_RIGHT : STYLE_GRID_ENTRY),
                            entry.right);
    }
}
