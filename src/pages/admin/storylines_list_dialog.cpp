/*
 * Shows the storylines of one database in a grid and lets the user start, trace, delete and import
 * them. Row cells and bottom buttons share one callback, which hands its code to handle(), and the
 * number alone tells a row from a command. Handlers don't rebuild the grid themselves: they change
 * the selection or the engine and set needs_refresh, and the next monitor() call builds the grid
 * anew from the engine. The rows point at the engine's own storylines, so they can be relied on
 * only until the engine drops one.
 */
#include "pages/admin/storylines_list_dialog.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/text/storyline.h"
#include "model/text/storyline_engine.h"
#include "model/text/storyline_start.h"
#include "model/text/storyline_xml.h"
#include "platform/clamp16.h"
#include "platform/date_texts.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "reports/storyline_debug_pages.h"
#include "ui/app/app_startup.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/widget_layouts.h"
#include "ui/framework/app_hooks.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 980;
constexpr int32_t BASE_HEIGHT = 600;
constexpr int32_t ROW_HEIGHT = 20;
// Below the table: the room the bottom buttons leave.
constexpr int32_t BELOW_GRID = 35;
constexpr int32_t LABEL_GAP = 8;
// Weights in the order of HEADERS. They add up to 41, so the 20 of the id column is just under
// half of the total.
constexpr int16_t COLUMN_WEIGHTS[STORYLINES_LIST_COLUMNS] = {20, 4, 4, 3, 2, 2, 2, 2, 2};
constexpr const char* HEADERS[STORYLINES_LIST_COLUMNS] = {"Storyline ID", "Trig", "Last", "Ongoing", "RD",
                                                          "Art",          "#",    "Inj",  "Cei"};
constexpr const char* INTRODUCTION =
    "The columns on the right show the date of last usage and the number of ongoing stories, required data objects "
    "and articles. ";
constexpr const char* NOT_ENABLED = "Storylines are not enabled in this database! ";
constexpr int32_t DATE_STYLE = 0;

struct BOTTOM_BUTTON {
    uint8_t type;
    const char* caption;
    int32_t code;
};
// Each code lies above STORYLINES_CODE_LAST_ROW, which is how handle() keeps a button apart from a
// row index.
constexpr BOTTOM_BUTTON BOTTOM_BUTTONS[] = {
    {DIALOG_BUTTON_HELP_KIND, "Help", STORYLINES_CODE_HELP},
    {DIALOG_BUTTON_OTHER, "Start SL", STORYLINES_CODE_START},
    {DIALOG_BUTTON_OTHER, "Start SL (ignore conditions)", STORYLINES_CODE_START_IGNORING},
    {DIALOG_BUTTON_OTHER, "Start trace", STORYLINES_CODE_TRACE},
    {DIALOG_BUTTON_OTHER, "Delete all SLs", STORYLINES_CODE_DELETE_ALL},
    {DIALOG_BUTTON_OTHER, "Import from clipboard", STORYLINES_CODE_IMPORT},
    {DIALOG_BUTTON_NEGATIVE, "Close", STORYLINES_CODE_CLOSE},
};

// Zero becomes empty text, so 3 gives "3" and 0 leaves the cell blank.
std::string count_text(uint32_t value)
{
    return value > 0 ? std::to_string(value) : std::string();
}

}  // namespace

// Builds the table without any widget, so it can be called with no dialog open. A null engine
// gives an empty list, which is what the dialog shows when it has no database. The storylines are
// not copied; each row borrows the engine's pointer.
std::vector<STORYLINE_LIST_ROW> storyline_list_rows(const STORYLINE_ENGINE* engine)
{
    std::vector<STORYLINE_LIST_ROW> rows;
    if (!engine)
        return rows;
    for (int32_t i = 0; i < engine->storylines.count; ++i) {
        STORYLINE* storyline = engine->storyline_at(i);
        // Empty slots are left out, so there can be fewer rows than the engine's count. Together
        // with the sort below this means that a row index is not an index into the engine.
        if (!storyline)
            continue;
        STORYLINE_LIST_ROW row;
        row.storyline = storyline;
        // Ongoing stories are looked up by id, so storylines sharing an id show the same number.
        const int32_t ongoing = count_ongoing_stories(storyline->id.c_str(), engine);
        // The nine texts must stay in the order of HEADERS. Data objects and articles print a
        // plain "0", while the ongoing, usage, injury and cei counts go blank at zero. The date
        // text is a temporary that lives until the end of this statement, by which time the cell
        // has its own copy.
        row.cells = {storyline->id.c_str(),
                     storyline->trigger_events.empty() ? "" : "X",
                     storyline->last_used.is_set() ? date_to_string(storyline->last_used, DATE_STYLE).c_str()
                                                   : "never",
                     ongoing > 0 ? std::to_string(ongoing) : "",
                     std::to_string(storyline->data_objects.count),
                     std::to_string(storyline->articles.count),
                     count_text(storyline->usage_count),
                     count_text(storyline->injury_count),
                     count_text(storyline->cei_count)};
        rows.push_back(std::move(row));
    }
    // The stable sort leaves storylines with equal ids in the engine's order, so they don't change
    // places between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [](const STORYLINE_LIST_ROW& a, const STORYLINE_LIST_ROW& b) {
        return compare_storyline_ids(a.storyline, b.storyline) < 0;
    });
    return rows;
}

// Joins the counts above zero with commas: 2 new storylines and 3 new articles give "added 2 new
// SLs, added 3 new articles". With no engine, or with all four counts at zero, the text is empty.
std::string storyline_import_summary(const STORYLINE_ENGINE* engine)
{
    if (!engine)
        return std::string();
    std::string text;
    const auto part = [&text](int32_t count, const char* before, const char* after) {
        if (count <= 0)
            return;
        // The comma depends on the text so far and not on the part's position, so a skipped first
        // part leaves no comma at the front.
        if (!text.empty())
            text += ", ";
        text += before + std::to_string(count) + after;
    };
    part(engine->new_storylines, "added ", " new SLs");
    part(engine->replaced_storylines, " overwrote ", " SLs");
    part(engine->new_articles, "added ", " new articles");
    part(engine->replaced_articles, " overwrote ", " articles");
    return text;
}

STORYLINES_LIST_DIALOG::STORYLINES_LIST_DIALOG(DATABASE* open_database)
    : DIALOG_BASE("AVAILABLE STORYLINES", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      database(open_database)
{
    track_dialog_usage(this, STORYLINES_LIST_DIALOG_ID);
    // The buttons are made without user data and get this dialog in the loop below. Without it
    // handle_callback would report an invalid dialog and ignore the click.
    for (const BOTTOM_BUTTON& each : BOTTOM_BUTTONS)
        add_button(&wm_skin, each.type, each.caption, 0, each.code, &handle_callback, nullptr);
    // The buttons answer this dialog.
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button)
            slot.button->user_data = this;
    prepare();
}

// The destructor still uses the database, so the database has to outlive the dialog.
STORYLINES_LIST_DIALOG::~STORYLINES_LIST_DIALOG()
{
    // A start that ignored conditions never outlives the list.
    if (database)
        end_ignoring_storyline_conditions(database);
}

// Makes only the label and fixes where the grid begins. The grid itself comes with the first
// monitor() call, because needs_refresh is left set.
void STORYLINES_LIST_DIALOG::prepare()
{
    selected_row = -1;
    // The flag changes only the wording of the label; the list and the buttons do not look at it.
    const bool enabled = database && database->storylines_enabled;
    const std::string text = std::string(enabled ? "" : NOT_ENABLED) + INTRODUCTION;
    const int32_t room_width = client ? client->width : width;
    auto* label = make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {0, 4, room_width - 2, 0},
                                                               .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                               .text = text.c_str()});
    // The label is asked for with height 0 and its real height is read back here. A label 30 high
    // puts the grid at 4 + 30 + 8 = 42; with no label a row's height stands in, giving 32.
    grid_top = 4 + (label ? label->height : ROW_HEIGHT) + LABEL_GAP;
    needs_refresh = true;
}

// Throws the old grid away and fills a new one, so no cell has to be updated in place. It needs
// grid_top from prepare(). A grid or cell that can't be made goes to fatal_error_exit, and the
// return value is true.
bool STORYLINES_LIST_DIALOG::refresh()
{
    // -1 means there is no position to restore, as on the first build or when the old grid held
    // nothing but its titles.
    int32_t kept_scroll = -1;
    if (grid) {
        if (grid->row_count > 1)
            kept_scroll = grid->scroll_position();
        remove_child(grid, true, true);
        grid = nullptr;
    }
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The lower bound of 1 keeps the size positive in a tiny window. With a room 600 high and
    // grid_top at 42 the grid gets 600 - 35 - 42 = 523.
    grid = make_widget<WM_GRID>(
        this, WM_GRID_LAYOUT{.rect = {0, grid_top, std::max(room_width - 2, 1), std::max(room_height - BELOW_GRID - grid_top, 1)},
                             .style = STYLE_GRID_DEFAULT_ROW_HIGHLIGHT,
                             .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                             .columns = STORYLINES_LIST_COLUMNS,
                             .column_weights = COLUMN_WEIGHTS,
                             .row_height = ROW_HEIGHT});
    if (!grid)
        fatal_error_exit("STORYLINES_LIST_DIALOG::setup - unable to create grid");
    for (int32_t column = 0; column < STORYLINES_LIST_COLUMNS; ++column)
        grid->add_text_cell(column, 0, skin_style(STYLE_GRID_TITLE_LEFT), HEADERS[column]);

    // The rows are read afresh, so storylines deleted or imported since the last build are
    // accounted for here.
    rows = storyline_list_rows(database ? database->storyline_engine : nullptr);
    // The selection is a position in the sorted list, and one past the new end is dropped before
    // it is used as an index.
    if (selected_row >= int32_t(rows.size()))
        selected_row = -1;
    for (int32_t i = 0; i < int32_t(rows.size()); ++i) {
        const WM_STYLE_SET* style =
            skin_style(i == selected_row ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
        // Every cell of a row sends the same code i, so a click in any column selects the row.
        // Grid row 0 holds the titles, hence i + 1 for the position but plain i for the code.
        for (int32_t column = 0; column < STORYLINES_LIST_COLUMNS; ++column) {
            const std::string& text = rows[size_t(i)].cells[size_t(column)];
            if (!grid->add_button_cell(column, i + 1, text.empty() ? " " : text.c_str(), style, &handle_callback,
                                       this, i, WM_BUTTON_EVENT_CLICK))
                fatal_error_exit("STORYLINES_LIST_DIALOG::setup - unable to create button");
        }
    }
    // Restored only now, when the new grid has its rows again.
    if (kept_scroll >= 0)
        grid->set_scroll_position(kept_scroll);
    const bool chosen = selected_row >= 0;
    enable_buttons_by_code(chosen, STORYLINES_CODE_START);
    enable_buttons_by_code(chosen, STORYLINES_CODE_START_IGNORING);
    set_button_text(STORYLINES_CODE_TRACE, gs_sl_trace_mode ? "Open trace" : "Start trace");
    return true;
}

// Moves an existing selection by one step and stops at both ends without wrapping. With three
// rows, going down from 2 gives 3, which is ignored; with nothing selected the call does nothing.
void STORYLINES_LIST_DIALOG::move_selection(int32_t step)
{
    const int32_t next = selected_row + step;
    if (selected_row < 0 || next < 0 || next >= int32_t(rows.size()))
        return;
    selected_row = next;
    needs_refresh = true;
}

int32_t STORYLINES_LIST_DIALOG::monitor()
{
    if (needs_refresh) {
        // Cleared before the rebuild, so a request made during refresh() survives until the next
        // call.
        needs_refresh = false;
        if (!refresh()) {
            error_msgbox("STORYLINES_LIST_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (last_key == VK_DOWN || last_key == VK_UP) {
        const int32_t step = last_key == VK_DOWN ? 1 : -1;
        // The key is used up here, so one press moves one row. The new highlight appears with the
        // next call, which finds needs_refresh set.
        last_key = -1;
        move_selection(step);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

int32_t STORYLINES_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code)
{
    if (!widget) {
        error_msgbox("STORYLINES_LIST_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* dialog = static_cast<STORYLINES_LIST_DIALOG*>(user_data);
    if (!dialog) {
        error_msgbox("STORYLINES_LIST_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return dialog->handle(code);
}

// The first call switches the trace on; later calls write the debug pages and open their folder.
// Nothing in this method switches the trace off again, which is why the button then reads "Open
// trace".
void STORYLINES_LIST_DIALOG::toggle_trace()
{
    if (!gs_sl_trace_mode) {
        gs_sl_trace_mode = true;
        // The stream is global and made once, so it stays in use after this dialog has closed.
        if (!gs_sl_trace_stream)
            gs_sl_trace_stream = new (std::nothrow) DEBUG_STREAM("storyline_trace");
        if (!gs_sl_trace_stream)
            msgbox("Storyline trace", "Unable to create storyline trace object");
        else if (set_trace_channel_enabled(gs_sl_trace_stream, true))
            msgbox("Storyline trace", "Storyline trace activated");
        else
            msgbox("Storyline trace", "Unable to activate storyline trace");
        return;
    }
    // Reached when the mode is on but no stream exists, for instance after the creation above
    // failed.
    if (!gs_sl_trace_stream) {
        msgbox("Storyline trace", "Storyline object not loaded");
        return;
    }
    FOLDER debug;
    if (!debug.set_to_macro("$MYUSERDATA", false, nullptr, true) || !debug.enter_sub_folder("debug", false)) {
        msgbox("Storyline trace", "Could not open debug folder");
        return;
    }
    write_storyline_debug_pages(database ? database->storyline_engine : nullptr);
    open_folder_in_explorer(&debug);
}

void STORYLINES_LIST_DIALOG::start_selected(bool ignore_conditions)
{
    // handle() can be called with a start code whatever the state of the buttons, so the selection
    // is checked again here. The database is tested first because the league lookup needs it.
    if (!database || selected_row < 0 || selected_row >= int32_t(rows.size()) || !DATABASE::get_main_league(database))
        return;
    // The trace goes on before the start so that the start itself can be traced. The user
    // therefore sees the trace box ahead of the result.
    if (!gs_sl_trace_mode)
        toggle_trace();
    switch (start_chosen_storyline(database, rows[size_t(selected_row)].storyline, ignore_conditions)) {
    case STORYLINE_STARTED:
        msgbox("Success", "Successfully started storyline.");
        break;
    case STORYLINE_STARTED_IGNORING_CONDITIONS:
        msgbox("Success",
               "Successfully started storyline, but DUVA ignored all conditions. So the data objects probably do not "
               "match the story (i.e. a player with good work ethic might miss a game).");
        break;
    case STORYLINE_NOT_STARTED_IGNORING_CONDITIONS:
        msgbox("Failure", "Could not start storyline, even after ignoring all conditions.");
        break;
    case STORYLINE_NOT_STARTED:
        msgbox("Failure", "Could not start storyline. Probably the conditions did not match.");
        break;
    case STORYLINE_NOT_STARTABLE:
        break;
    }
    needs_refresh = true;
}

int32_t STORYLINES_LIST_DIALOG::handle(int32_t code)
{
    if (code >= 0 && code <= STORYLINES_CODE_LAST_ROW) {
        selected_row = code;
        needs_refresh = true;
        return WM_RESULT_NONE;
    }
    if (code >= 20000000 && code <= 30000103) {
        app_open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    STORYLINE_ENGINE* engine = database ? database->storyline_engine : nullptr;
    switch (code) {
    case STORYLINES_CODE_CLOSE:
        // The dialog does not remove itself; the result asks the caller to do it, and the
        // destructor runs with that removal.
        return WM_RESULT_REMOVE_POPUP;
    case STORYLINES_CODE_HELP:
        open_help_page(this, 1, STORYLINES_LIST_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    case STORYLINES_CODE_TRACE:
        toggle_trace();
        needs_refresh = true;
        return WM_RESULT_NONE;
    case STORYLINES_CODE_DELETE_ALL:
        if (engine)
            engine->reset();
        // Until the next refresh the rows still point at storylines the engine has dropped.
        // Clearing the selection keeps start_selected() away from them.
        selected_row = -1;
        needs_refresh = true;
        return WM_RESULT_NONE;
    case STORYLINES_CODE_IMPORT:
        if (engine && import_from_clipboard(engine))
            msgbox("Importing storylines", "Successfully imported storyline data:", MESSAGE_BOX_BUTTONS_OK,
                   storyline_import_summary(engine).c_str());
        else
            msgbox("Importing storylines", "Importing storylines failed.");
        // The list is rebuilt after a failed import too, so it shows whatever the engine holds
        // now.
        needs_refresh = true;
        return WM_RESULT_NONE;
    case STORYLINES_CODE_START:
    case STORYLINES_CODE_START_IGNORING:
        start_selected(code == STORYLINES_CODE_START_IGNORING);
        return WM_RESULT_NONE;
    default:
        return WM_RESULT_NONE;
    }
}

// Returns false when no database is open or the dialog can't be allocated. The dialog is added to
// the content area before it is shown, and from then on the window manager keeps it.
bool open_storylines_list_dialog()
{
    if (!current_database)
        return false;
    auto* dialog = new (std::nothrow) STORYLINES_LIST_DIALOG(current_database);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_storylines_list_dialog()
{
    // The opener takes an id and a text by its signature but uses neither, since the list has no
    // variants.
    register_screen_opener("STORYLINES_LIST_DIALOG", [](int32_t, const char*) { return open_storylines_list_dialog(); });
}
