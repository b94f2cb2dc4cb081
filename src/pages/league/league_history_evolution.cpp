// The league's evolution list on the history page: each change of the
// league with its date and description, edited in place, deleted, or added.

#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history_note.h"
#include "pages/league/league_history_page.h"
#include "platform/clamp16.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int16_t EVOLUTION_COLUMNS[3] = {-268, 8, 1};
constexpr int16_t DATE_SELECTOR_RIGHT = 328;
constexpr int16_t DATE_SELECTOR_BOTTOM = 20;
// Each entry's date selector offers this many years either side of its own.
constexpr int16_t YEARS_AROUND = 50;

// The index is the note's place in the league's own list, while row is its place on screen. The
// date selector, the text edit and the Delete button of a row carry the same index, and
// handle_evolution gets it back as its value.
void add_entry_row(WM_GRID* grid, int32_t row, int32_t index, const LEAGUE_HISTORY_NOTE& note)
{
    // The range of years moves with the note: one dated 1950 offers 1900 to 2000. If the selector
    // can't be made, the row still gets its description and its Delete button.
    auto* selector = new (std::nothrow) DATE_SELECTOR(
        &page_event_callback, widget_code(HISTORY_CODE_EVOLUTION_DATE), index, DATE_SELECTOR_RIGHT,
        DATE_SELECTOR_BOTTOM, note.date, int16_t(note.date.year - YEARS_AROUND),
        int16_t(note.date.year + YEARS_AROUND), "DIALOG");
    if (selector)
        put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, selector);
    else
        log_failed_widget("DATE_SELECTOR", "it could not be made");
    if (auto* edit = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                    WM_TEXT_EDIT_LAYOUT{.style = STYLE_DIALOG_TEXT_EDIT,
                                                                        .text = note.text.c_str(),
                                                                        .maximum_length = HISTORY_NOTE_TEXT_MAX,
                                                                        .code = HISTORY_CODE_EVOLUTION_TEXT,
                                                                        .value = index}))
        edit->report_changes = 1;
    make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{2}, GRID_ROW{row},
                                WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                 .caption = "Delete",
                                                 .code = HISTORY_CODE_EVOLUTION_DELETE,
                                                 .value = index});
}

}  // namespace

// Row 0 holds the headings and the entries start at row 1. The rows below them depend on how many
// entries were written, so row is counted rather than worked out from the list's count.
void LEAGUE_HISTORY_PAGE::create_league_evolution_view(LEAGUE& league)
{
    WM_GRID* grid = create_grid_with_background(
        panel_frame, 0, 0, clamp16(panel_frame->get_content_width() - 1),
        clamp16(panel_frame->get_content_height() - 1), gs_grid_row_height, 3, EVOLUTION_COLUMNS,
        skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Date");
    grid->add_text_cell(1, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Description");
    grid->add_text_cell(2, 0, skin_style(STYLE_GRID_TITLE_SMALL_RIGHT), "");
    // The stored order is latest first; the screen reads oldest first.
    league.sort_history_notes_latest_first();
    int32_t row = 1;
    // The sort has to come before this loop, because the indexes handed to the rows are places in
    // the sorted list. With three notes, index 2 goes to row 1, index 1 to row 2 and index 0 to
    // row 3. An empty slot uses up no row.
    for (int32_t index = league.history_notes.count - 1; index >= 0; --index)
        if (auto* note = static_cast<const LEAGUE_HISTORY_NOTE*>(league.history_notes.get(index)))
            add_entry_row(grid, row++, index, *note);
    // A blank row sets the button apart from the entries: after three entries it is row 4 and the
    // button is in row 5. In a league without notes they are rows 1 and 2.
    grid->add_text_cell(0, row++, skin_style(STYLE_BLANK), "");
    make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{0}, GRID_ROW{row},
                                WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL,
                                                 .caption = "Add New Entry",
                                                 .code = HISTORY_CODE_EVOLUTION_ADD});
    panel_frame->add_child(grid, true);
}

// Edits go straight into the league's notes, with no separate save step. The result is
// WM_RESULT_NONE in every case; a change in the number of rows is shown through request_refresh
// instead.
int32_t LEAGUE_HISTORY_PAGE::handle_evolution(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    LEAGUE* league = current_database ? current_database->get_league(current_league_id) : nullptr;
    if (!league)
        return WM_RESULT_NONE;
    switch (code) {
    case HISTORY_CODE_EVOLUTION_DATE:
        // The list is sorted again at the next build, so the indexes of
        // this build stay valid until then.
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object))
            league->set_history_note_date(value, selector->date);
        break;
    case HISTORY_CODE_EVOLUTION_TEXT:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            league->set_history_note_text(value, edit->get_text());
        break;
    case HISTORY_CODE_EVOLUTION_DELETE:
        // The refresh follows a removal that succeeded, and the new build hands out indexes that
        // fit the shorter list.
        if (league->remove_history_note(value))
            request_refresh();
        break;
    case HISTORY_CODE_EVOLUTION_ADD:
        // The new note has a placeholder text, and the refresh gives it a row where it can be
        // edited.
        league->add_history_note(NEW_EVOLUTION_TEXT, 0, 0);
        request_refresh();
        break;
    default: break;
    }
    return WM_RESULT_NONE;
}
