// The load-game dialog's construction, layout, rows and frame; its
// commands, the list reload and the load are in load_game_dialog_actions.cpp.

#include "pages/inplay_dialogs/load_game_dialog.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <strings.h>

#include "model/database/saved_games.h"
#include "platform/clamp16.h"
#include "platform/file_helpers.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_base.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_manager.h"

// The dialog now open on a page, or null. open_load_game_dialog sets it, the destructor clears it,
// and the port functions at the end act through it.
LOAD_GAME_DIALOG* load_game_dialog = nullptr;

namespace {

constexpr int32_t BASE_WIDTH = 800;
// Beside the lists: the logo's side and the column it heads.
constexpr int32_t LOGO_SIDE = 150;
// Used sideways between the lists and the right column, and also downwards between the two lists
// and under the logo.
constexpr int32_t COLUMN_GAP = 8;
constexpr int32_t CAPTION_HEIGHT = 20;
constexpr int32_t FAVOURITE_ROW_HEIGHT = 20;
// Shares of the width for game name, league name and date: of 600 pixels they come to about 200,
// 300 and 100.
constexpr int16_t COLUMN_WEIGHTS[] = {2, 3, 1};

struct EXTRA_BUTTON {
    const char* caption;
    int32_t code;
};
// init adds these in this order, all as the "other" kind, which lets setup switch them off
// together.
constexpr EXTRA_BUTTON EXTRA_BUTTONS[] = {
    {"Delete", LOAD_GAME_CODE_DELETE},           {"Rename", LOAD_GAME_CODE_RENAME},
    {"Favorites", LOAD_GAME_CODE_FAVORITES},     {"Open folder", LOAD_GAME_CODE_OPEN_FOLDER},
    {"Restore from backup", LOAD_GAME_CODE_RESTORE},
};

// Null without a list, and an entry may be null too, so callers test the result before reading it.
SAVED_GAME_FILE* entry_at(int32_t index)
{
    return saved_games_list ? static_cast<SAVED_GAME_FILE*>(saved_games_list->get(index)) : nullptr;
}

// Two thirds of the screen and 20 more: a screen 1080 high gives 20 + 720 = 740.
int16_t dialog_height()
{
    return clamp16(20 + screen_image.height * 2 / 3);
}

bool any_game_listed()
{
    for (int32_t i = 0; saved_games_list && i < saved_games_list->count; ++i)
        if (const SAVED_GAME_FILE* game = entry_at(i); game && !game->deleted)
            return true;
    return false;
}

// Exactly the favourites' rows, with the list style's borders and spacing.
int32_t favourites_height(int32_t rows)
{
    // Without a style, borders and spacing count as 0. For three rows with borders of 2 and 2 and
    // a spacing of 1, the result is 4 + 3 * 21 = 67.
    const WM_STYLE_SET* style = skin_style(STYLE_DIALOG_LIST_GRID);
    const int32_t borders = style ? style->border_top_gap + style->border_bottom_gap : 0;
    const int32_t spacing = style ? style->y_spacing : 0;
    return borders + rows * (FAVOURITE_ROW_HEIGHT + spacing);
}

std::string date_text(const CALENDAR_DATE& date)
{
    // An unset date becomes a single space, so the cell is blank but its text is not empty.
    if (!date.is_set())
        return " ";
    char text[16];
    std::snprintf(text, sizeof(text), "%02d/%02d/%04d", date.month, date.day, int(date.year));
    return text;
}

}  // namespace

std::string saved_game_backup_text(const SAVED_GAME_FILE& game)
{
    if (!game.backup_date.is_set())
        return "There is NO BACKUP for this league! Click on 'Help' to learn how to make backups of your saved games.";
    // The age is measured between dates inside the game, not by when the backup was made;
    // backup_date is only shown to the user.
    const int32_t days = game.game_date.days_since(game.backup_game_date);
    if (days == 0)
        return "The backup, made on " + date_text(game.backup_date) + ", is up-to-date.";
    std::string text = "The backup is " + std::to_string(days) + " game days old";
    // Below ten days the sentence ends in a plain full stop.
    if (days < 10)
        return text + ".";
    // One exclamation mark for every 20 days, at least one and at most ten: 10 days give 1, 100
    // give 5, and 200 or more give 10.
    return text + std::string(size_t(std::clamp(days / 20, 1, 10)), '!');
}

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG()
    : DIALOG_BASE(&wm_skin, dialog_size_for_font(BASE_WIDTH), dialog_height(), "LOAD GAME",
                  DIALOG_BUTTON_LAYOUT{"Help", LOAD_GAME_HELP_TOPIC, 0, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"OK", LOAD_GAME_CODE_OK, 0, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{"Cancel", LOAD_GAME_CODE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                  &page_event_callback, &page_event_callback, &page_event_callback)
{
    // Comes first because it reloads the list that the search below reads. The game last loaded is
    // then selected before setup, so its row is highlighted from the start.
    init();
    for (int32_t i = 0; saved_games_list && i < saved_games_list->count; ++i) {
        const SAVED_GAME_FILE* game = entry_at(i);
        if (game && !game->deleted && game->last_loaded) {
            selected_id = game->id;
            break;
        }
    }
    if (!setup()) {
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - unable to setup");
        return;
    }
    // Only noted here; monitor shows the message once the dialog is running.
    no_league_folders = !any_game_listed();
}

// A dialog without title or size, used to look a game up by name. Case is ignored, the first match
// wins, and a null name matches a game whose name is empty. No match leaves selected_id at -1.
LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(const char* game_name) : DIALOG_BASE("", 0, 0)
{
    init();
    for (int32_t i = 0; saved_games_list && i < saved_games_list->count; ++i) {
        const SAVED_GAME_FILE* game = entry_at(i);
        if (!game || game->deleted)
            continue;
        const bool matches = game_name ? strcasecmp(game->game_name.c_str(), game_name) == 0
                                       : game->game_name.length() == 0;
        if (matches) {
            selected_id = game->id;
            break;
        }
    }
    // Remembered before setup, because fill_lists chooses a game by itself when none is selected.
    const bool matched = selected_id >= 0;
    if (!setup())
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - unable to setup");
    // The list's own choice (a sole game, the open one) is no answer to a name.
    if (!matched)
        selected_id = -1;
}

// Shared by both constructors. Without a saved games list it stops early, so no extra buttons are
// added and the folder is not set.
void LOAD_GAME_DIALOG::init()
{
    track_dialog_usage(this, LOAD_GAME_DIALOG_ID);
    if (!saved_games_list) {
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - missing saved games list");
        return;
    }
    for (const EXTRA_BUTTON& extra : EXTRA_BUTTONS)
        add_button(nullptr, DIALOG_BUTTON_OTHER, extra.caption, 0, extra.code, &handle_callback, nullptr);
    // Only the extra buttons need this pointer, as they report to handle_callback; Help, OK and
    // Cancel were given page_event_callback in the base constructor.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr && each.type == DIALOG_BUTTON_OTHER)
            each.button->user_data = this;
    // The result is kept because the destructor saves the list into this folder, and logos are
    // read from below it, only if the path was set.
    folder_ready = saved_games_folder.set_path("$SAVEDGAMES");
    reload_saved_games_list(false);
}

LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG()
{
    // The list is written back whenever a dialog goes away, including one made only to look up a
    // name.
    if (saved_games_list && folder_ready && !save_saved_games_list(saved_games_list, &saved_games_folder))
        error_msgbox("LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG - unable to save the saved games list");
    // A lookup dialog can be destroyed while another is open on a page; the comparison keeps it
    // from clearing the other's pointer.
    if (load_game_dialog == this)
        load_game_dialog = nullptr;
}

// Looked up by id on each call, so no pointer to an entry is held across a reload of the list.
// Callers must expect null.
SAVED_GAME_FILE* LOAD_GAME_DIALOG::selected_game() const
{
    return find_saved_game_by_id(selected_id);
}

std::string LOAD_GAME_DIALOG::chosen_folder() const
{
    const SAVED_GAME_FILE* game = selected_game();
    return game ? game->folder_name.c_str() : "";
}

// ---- Layout ------------------------------------------------------------------------

WM_SCRIPT* LOAD_GAME_DIALOG::make_caption(int32_t top, const char* text)
{
    return make_widget<WM_SCRIPT>(this, WM_LABEL_LAYOUT{.rect = {0, top, right_column_x - COLUMN_GAP, CAPTION_HEIGHT},
                                                       .style = STYLE_DIALOG_LABEL_LEFT_ALIGNED,
                                                       .text = text});
}

// A positive count of rows asks for the favourites' fixed row height; 0 asks for the general grid
// row height. Both top and bottom belong to the grid, and right_column_x must have been set
// already.
WM_GRID* LOAD_GAME_DIALOG::make_grid(int32_t top, int32_t bottom, int32_t rows)
{
    const int32_t row_height = rows > 0 ? FAVOURITE_ROW_HEIGHT : std::max<int32_t>(gs_grid_row_height, 1);
    auto* grid = new (std::nothrow)
        WM_GRID(0, clamp16(top), clamp16(std::max(right_column_x - COLUMN_GAP, 1)), clamp16(std::max(bottom, top + 1)),
                clamp16(row_height), 3, COLUMN_WEIGHTS, skin_style(STYLE_DIALOG_LIST_GRID),
                skin_style(STYLE_DIALOG_LIST_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return nullptr;
    // The bottom line is included, hence the 1: from 20 to 86 with rows of 20 gives 67 / 20 = 3
    // rows. A space lower than one row still counts as one.
    grid->rows_per_page = clamp16(std::max<int32_t>((bottom - top + 1) / row_height, 1));
    add_child(grid, true);
    return grid;
}

void LOAD_GAME_DIALOG::remove_lists()
{
    // Takes the member by reference, so one lambda serves captions and grids alike and leaves each
    // pointer null for the next setup.
    const auto remove = [this](auto*& widget) {
        if (widget)
            remove_child(widget, true, true);
        widget = nullptr;
    };
    remove(favorites_label);
    remove(favorites_grid);
    remove(other_label);
    remove(games_grid);
}

// Lays the dialog out anew from the list and the selection, and may be run as often as needed.
// Lists are rebuilt each time, while the logo and the text are created once and kept. A missing
// saved games list is not an error: there is simply nothing to show.
bool LOAD_GAME_DIALOG::setup()
{
    remove_lists();
    if (!saved_games_list)
        return true;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // A client 800 wide puts the right column at 800 - 150 - 2 = 648; a narrow one never brings it
    // below 150.
    right_column_x = clamp16(std::max(room_width - LOGO_SIDE - 2, LOGO_SIDE));
    const int32_t favourites = count_favourite_saved_games();
    int32_t others = 0;
    for (int32_t i = 0; i < saved_games_list->count; ++i)
        if (const SAVED_GAME_FILE* game = entry_at(i); game && !game->deleted && !game->favourite)
            ++others;

    int32_t y = 0;
    lists_top = 0;
    // A list without games gets neither caption nor grid, so the list below moves up to the top.
    if (favourites > 0) {
        favorites_label = make_caption(y, "Favorite Saved Games");
        if (!favorites_label)
            fatal_error_exit("LOAD_GAME_DIALOG::setup - unable to create favorites_script");
        y += CAPTION_HEIGHT;
        lists_top = clamp16(y);
        // The last line inside the grid, so the next caption starts one line and a gap further
        // down.
        const int32_t bottom = y + favourites_height(favourites) - 1;
        favorites_grid = make_grid(y, bottom, favourites);
        if (!favorites_grid)
            fatal_error_exit("LOAD_GAME_DIALOG::setup - unable to create favorites_grid");
        y = bottom + 1 + COLUMN_GAP;
    }
    if (others > 0) {
        other_label = make_caption(y, favourites > 0 ? "Other Saved Games" : "Saved Games");
        if (!other_label)
            fatal_error_exit("LOAD_GAME_DIALOG::setup - unable to create games_script");
        y += CAPTION_HEIGHT;
        // lists_top is the top of the uppermost grid, which the logo lines up with; favourites, if
        // present, have already set it.
        if (favourites == 0)
            lists_top = clamp16(y);
        // This list takes all the height that is left.
        games_grid = make_grid(y, room_height - 2, 0);
        if (!games_grid)
            fatal_error_exit("LOAD_GAME_DIALOG::setup - unable to create grid");
    }
    // Everything extra goes off first; update_buttons, at the end of fill_lists, turns on what
    // fits the selection.
    enable_buttons(false, DIALOG_BUTTON_OTHER);

    if (!logo) {
        logo = new (std::nothrow) WM_IMAGE(right_column_x, lists_top, LOGO_SIDE, LOGO_SIDE, nullptr, nullptr, 0, 0);
        if (logo) {
            add_child(logo, true);
            // Stays hidden until show_selected has loaded a picture into it.
            logo->hide(false, true);
        }
        const int32_t text_top = lists_top + LOGO_SIDE + COLUMN_GAP;
        // The light text style: black text would not show on the dialog.
        info_text = new (std::nothrow) HYPER_TEXT("", right_column_x, clamp16(text_top),
                                                  clamp16(room_width - 1), clamp16(std::max(room_height - 1, text_top)));
        if (info_text)
            add_child(info_text, true);
    }
    // Has to be last: it writes into the grids, the logo and the text made above.
    return fill_lists();
}

// ---- Rows ----------------------------------------------------------------------------

void LOAD_GAME_DIALOG::add_rows(WM_GRID* grid, SAVED_GAME_FILE* game, int32_t row)
{
    // Every column is a button that carries the game's id, so a click anywhere in the row refers
    // to the same game. The highlight is fixed when the row is made, so a new selection shows only
    // after another setup.
    const bool chosen = game->id == selected_id;
    const WM_STYLE_SET* style = skin_style(chosen ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
    const std::string league = game->main_league_name.length() > 0 ? game->main_league_name.c_str() : " ";
    const std::string texts[] = {game->game_name.c_str(), league, date_text(game->game_date)};
    for (int32_t column = 0; column < 3; ++column)
        if (!grid->add_button_cell(column, row, texts[column].c_str(), style, &handle_callback, this, game->id,
                                   WM_BUTTON_EVENT_CLICK))
            fatal_error_exit("LOAD_GAME_DIALOG::setup - unable to create game button");
}

void LOAD_GAME_DIALOG::show_selected(SAVED_GAME_FILE* game)
{
    bool shown = false;
    logo_loaded = false;
    if (logo && game->main_league_logo_file.length() > 0 && game->folder_name.length() > 0 &&
        is_plain_file_name(game->main_league_logo_file.c_str())) {
        // The copy walks down into the game's folder. saved_games_folder itself has to stay where
        // it is, because the destructor saves the list there.
        FOLDER pictures(saved_games_folder);
        if (folder_ready && pictures.enter_sub_folder(game->folder_name.c_str(), false) &&
            pictures.enter_path("news/html/images"))
            shown = load_image(&logo->picture, &pictures, game->main_league_logo_file.c_str(), LOGO_SIDE, LOGO_SIDE);
    }
    logo_loaded = shown;
    if (logo) {
        // The dialog's own show shows every child: without a picture the
        // view is cleared as well as hidden, so it never shows the last one.
        if (shown) {
            logo->show(true);
        } else {
            if (logo->picture.has_pixels())
                logo->picture.clear(0, true);
            logo->hide(false, true);
        }
    }
    if (info_text) {
        // The summary holds the league's name: a "<" of it would start a
        // link in the hyper-text and swallow the rest, the backup note too.
        const std::string text = plain_hyper_text(game->summary.c_str()) + "\n\n" + saved_game_backup_text(*game);
        info_text->set_text(text.c_str());
    }
}

// Puts one row per named game into its grid, settles the selection if there is none, and brings
// the right column and buttons into line with it.
bool LOAD_GAME_DIALOG::fill_lists()
{
    // 0 means no selected row, 1 the favourites and 2 the other games; monitor and move_selection
    // depend on it.
    selection_grid = 0;
    if (!saved_games_list)
        return true;
    // Counted ahead of the main loop, which must know at its first game whether that game is the
    // only one.
    int32_t listed = 0;
    for (int32_t i = 0; i < saved_games_list->count; ++i)
        if (const SAVED_GAME_FILE* game = entry_at(i); game && !game->deleted)
            ++listed;
    int32_t favourite_row = 0, other_row = 0, selected_row = -1;
    for (int32_t i = 0; i < saved_games_list->count; ++i) {
        SAVED_GAME_FILE* game = entry_at(i);
        if (!game || game->deleted)
            continue;
        // Without a selection, a sole game or the one now open is taken. This stands before the
        // check for an empty name, so a nameless game can be selected although it gets no row.
        if (selected_id < 0 && (listed == 1 || game->id == current_game_id))
            selected_id = game->id;
        if (game->game_name.length() == 0)
            continue;
        WM_GRID* grid = game->favourite ? favorites_grid : games_grid;
        // A reference, so the increment at the end of the loop advances the counter of this game's
        // own grid.
        int32_t& row = game->favourite ? favourite_row : other_row;
        if (game->id == selected_id) {
            selection_grid = game->favourite ? 1 : 2;
            selected_row = row;
            show_selected(game);
        }
        if (grid)
            add_rows(grid, game, row);
        ++row;
    }
    // Row 0 is in view without scrolling.
    if (selected_row >= 1) {
        if (WM_GRID* grid = selection_grid == 1 ? favorites_grid : games_grid)
            grid->scroll_to_row(selected_row);
    }
    if (selection_grid == 0 && info_text)
        info_text->set_text("");
    // Comes last because the loop above may have changed the selection.
    update_buttons();
    return true;
}

void LOAD_GAME_DIALOG::update_buttons()
{
    const bool chosen = selected_game() != nullptr;
    enable_buttons_by_code(chosen, LOAD_GAME_CODE_OK);
    // The game now open can be neither deleted nor renamed.
    for (const int32_t code : {LOAD_GAME_CODE_DELETE, LOAD_GAME_CODE_RENAME})
        enable_buttons_by_code(chosen && selected_id != current_game_id, code);
    for (const int32_t code : {LOAD_GAME_CODE_FAVORITES, LOAD_GAME_CODE_OPEN_FOLDER})
        enable_buttons_by_code(chosen, code);
    // Restoring needs no selection, so it is offered even when the list is empty.
    enable_buttons_by_code(true, LOAD_GAME_CODE_RESTORE);
}

// ---- The frame -------------------------------------------------------------------------

bool LOAD_GAME_DIALOG::move_selection(int32_t step)
{
    // Moves selected_id to the next or previous game of the same grid and redraws nothing; monitor
    // calls setup after a true result. False means the end was reached or nothing was selected.
    const SAVED_GAME_FILE* chosen = selected_game();
    if (!chosen || !saved_games_list)
        return false;
    int32_t at = -1;
    for (int32_t i = 0; i < saved_games_list->count; ++i)
        if (entry_at(i) == chosen)
            at = i;
    // The search stays in the selection's grid and does not wrap.
    for (int32_t i = at + step; i >= 0 && i < saved_games_list->count; i += step) {
        const SAVED_GAME_FILE* game = entry_at(i);
        // Both grids share one list, so games of the other grid are stepped over. With favourites
        // at 0 and 3, one step down from 0 passes 1 and 2 and selects 3.
        if (game && !game->deleted && game->game_name.length() > 0 && (game->favourite != 0) == (selection_grid == 1)) {
            selected_id = game->id;
            return true;
        }
    }
    return false;
}

// Works through the requests left by the callbacks one after another, then the keys. An early
// return leaves the later requests set for the next frame.
int32_t LOAD_GAME_DIALOG::monitor()
{
    if (click_seen) {
        click_seen = false;
        last_click_time = get_tick_count();
    }
    // A double click counts as pressing OK and is handled before any rebuild.
    if (double_click) {
        double_click = false;
        return press_button(DIALOG_BUTTON_POSITIVE);
    }
    if (refresh_requested) {
        // Cleared before setup, so a failed refresh is reported once and not on every frame.
        refresh_requested = false;
        if (!setup()) {
            error_msgbox("LOAD_GAME_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    // Restoring closes the dialog by way of Cancel. The flag stays set here, because
    // take_restore_request is what reads and clears it.
    if (restore_requested)
        return press_button(DIALOG_BUTTON_NEGATIVE);
    if (no_league_folders) {
        // Cleared ahead of the message, so it appears once only.
        no_league_folders = false;
        msgbox("Attention",
               "There are no league folders in your Saved Games folder. Close this dialog and create a new league, "
               "or click the Restore button to restore a league from a backup file",
               MESSAGE_BOX_BUTTONS_OK, nullptr, "no_league_folder_exist");
        return 0;
    }
    if (rebuild_requested) {
        rebuild_requested = false;
        if (!setup()) {
            error_msgbox("LOAD_GAME_DIALOG::monitor - unable to rebuild");
            return 0;
        }
    }
    open_key_queue();
    if (selection_grid != 0 && (last_key == VK_DOWN || last_key == VK_UP)) {
        const int32_t step = last_key == VK_DOWN ? 1 : -1;
        // The key is used up here, so the base dialog does not act on it too. setup then redraws
        // the highlight and scrolls to the new row, and is skipped when the selection could not
        // move.
        last_key = -1;
        if (move_selection(step))
            setup();
        close_key_queue();
        return 0;
    }
    // Runs while the key queue is still open, so the base dialog can read the keys not used above.
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

// ---- Openers ---------------------------------------------------------------------------

bool open_load_game_dialog(WM_PAGE_BASE* page)
{
    if (!page)
        return false;
    auto* dialog = new (std::nothrow) LOAD_GAME_DIALOG();
    if (!dialog)
        return false;
    page->add_screen_object(false, dialog);
    dialog->show(true);
    // Set only after the dialog is on the page and shown, so the port functions never reach one
    // that is half opened.
    load_game_dialog = dialog;
    return true;
}

namespace {

bool open_requested_load_game_dialog(const LOAD_GAME_DIALOG_REQUEST& request)
{
    return open_load_game_dialog(request.page);
}

// Gives false when no dialog is open, as well as when the load itself fails.
bool load_choice()
{
    return load_game_dialog && load_game_dialog->load_selected_game();
}

// Reports a restore request once: reading it clears it, so a second call gives false until the
// button is used again.
bool take_restore_request()
{
    if (!load_game_dialog || !load_game_dialog->restore_requested)
        return false;
    load_game_dialog->restore_requested = false;
    return true;
}

}  // namespace

// Must run before the dialog is asked for through its class or its port, since both are filled in
// here.
void register_load_game_dialog()
{
    register_screen_opener<LOAD_GAME_DIALOG_REQUEST>(LOAD_GAME_DIALOG_CLASS, &open_requested_load_game_dialog);
    load_game_dialog_port.load_choice = &load_choice;
    load_game_dialog_port.take_restore_request = &take_restore_request;
}
