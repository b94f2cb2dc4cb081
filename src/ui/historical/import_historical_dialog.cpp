/*
 * Builds and runs the form of options for importing historical players, teams or a league, one
 * grid whose rows depend on the mode. setup() makes the whole grid from the database's
 * historical_import settings, and each control reports through the static callbacks to handle(),
 * which passes its value on to those same settings at once instead of waiting for the confirm
 * button. A change that alters the rows themselves, such as a chosen file or a reloaded team list,
 * only raises needs_refresh. The next monitor() pass then throws the grid away and calls setup()
 * again, so whatever must outlive a rebuild is kept in the dialog or the database, not in a
 * control.
 */
#include "ui/framework/dialog_sizes.h"
#include "ui/historical/import_historical_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/historical/historical_import_settings.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/file_chooser.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/rect.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int16_t GRID_TOP = 16;
constexpr int16_t EDIT_MAXIMUM = 32;

// Any mode other than player or team gets the league title.
const char* mode_title(int32_t mode)
{
    switch (mode) {
    case HISTORICAL_OPTIONS_PLAYER:
        return "Historical Player Import Options";
    case HISTORICAL_OPTIONS_TEAM:
        return "Historical Team Import Options";
    default:
        return "Historical League Import Options";
    }
}

// The grid's rows as the form fills them: one column across, or a label
// and a control side by side.
class FORM_ROWS {
public:
    // Starts at row 0 and only moves down; the grid is borrowed and must outlive this helper.
    explicit FORM_ROWS(WM_GRID* grid) : grid(grid) {}

    // The grid is switched to one column just for this row and put back to two, because pair()
    // without weights and right_width() both count on two columns being set.
    void span(WM_SCREEN_OBJECT* object)
    {
        grid->set_columns(1, nullptr);
        place(0, object);
        grid->set_columns(2, nullptr);
        ++row;
    }
    // Weights, when given, hold for this row alone: {2, 1} gives the left cell two thirds and the
    // right cell one third, and the null call afterwards puts back the plain two columns. Either
    // object may be null, which leaves its cell unfilled but still uses up the row.
    void pair(WM_SCREEN_OBJECT* left, WM_SCREEN_OBJECT* right, const int16_t* weights = nullptr)
    {
        if (weights != nullptr)
            grid->set_columns(2, weights);
        place(0, left);
        place(1, right);
        if (weights != nullptr)
            grid->set_columns(2, nullptr);
        ++row;
    }
    void blank()
    {
        grid->set_columns(1, nullptr);
        grid->set_cell_object(0, row, nullptr);
        grid->set_columns(2, nullptr);
        ++row;
    }
    // The width of a control in the right column.
    int16_t right_width()
    {
        // This measures the row about to be filled, so a control sized by it has to be made before
        // the pair() call that places it moves on. The empty left cell is set first, ahead of
        // asking for the rectangle, and pair() fills it afterwards.
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->set_cell_object(0, row, nullptr);
        if (!grid->get_cell_rect(1, row, &x1, &y1, &x2, &y2))
            return clamp16(grid->width / 2);
        // Both edges belong to the cell, hence the + 1: x1 = 320 and x2 = 634 give 315. The width
        // never falls below 1.
        return clamp16(std::max(x2 - x1 + 1, 1));
    }

private:
    // Takes over the object: a cell that accepts it keeps it, and one that refuses it has it
    // deleted here. Callers must therefore finish setting up a control before passing it in and
    // not touch it afterwards.
    void place(int32_t column, WM_SCREEN_OBJECT* object)
    {
        if (object != nullptr && grid->set_cell_object(column, row, object) == nullptr)
            delete object;
    }

    WM_GRID* grid;
    int32_t row = 0;
};

}  // namespace

IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG(DATABASE* target, int32_t dialog_mode, const char* title,
                                                   const char* confirm_text, int32_t confirm_code,
                                                   const char* cancel_text, int32_t cancel_code,
                                                   WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(nullptr, -1, -1, dialog_size_for_font(640, IMPORT_HISTORICAL_DIALOG_FONT_STEP),
                  dialog_size_for_font(600, IMPORT_HISTORICAL_DIALOG_FONT_STEP), title,
                  DIALOG_BUTTON_LAYOUT{confirm_text, 0, confirm_code, DIALOG_BUTTON_POSITIVE},
                  DIALOG_BUTTON_LAYOUT{cancel_text, 0, cancel_code, DIALOG_BUTTON_NEGATIVE}, callback),
      mode(dialog_mode),
      database(target)
{
    // The confirm and cancel buttons call the callback given by the opener, and this is how that
    // callback receives the dialog.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    // The team list has to be loaded before setup(), which copies its names into the list box.
    if (mode == HISTORICAL_OPTIONS_TEAM)
        load_team_list();
    if (!setup())
        error_msgbox("IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG - unable to setup");
}

IMPORT_HISTORICAL_DIALOG::~IMPORT_HISTORICAL_DIALOG()
{
    // The chooser reports to this dialog: it goes first.
    if (file_dialog != nullptr)
        wm_remove_popup(this, file_dialog, true);
    file_dialog = nullptr;
}

// Null while no team is picked. The text belongs to the entry in team_list, so the pointer must
// not be kept across a reload of the list.
const char* IMPORT_HISTORICAL_DIALOG::selected_team_id() const
{
    if (selected_team < 0 || selected_team >= int32_t(team_list.size()))
        return nullptr;
    return team_list[size_t(selected_team)].id.c_str();
}

void IMPORT_HISTORICAL_DIALOG::load_team_list()
{
    team_list.clear();
    if (database != nullptr)
        team_list = load_historical_team_list(&database->historical_import.hist_folder,
                                              database->historical_import.hist_year);
    // The selection is an index into the list just replaced, so it would point at some other team
    // if it were kept.
    selected_team = -1;
}

// Safe to call repeatedly: it drops the former grid first and then builds a new one from the
// current settings. False means there is no form, either for want of a database or because the
// grid could not be made.
bool IMPORT_HISTORICAL_DIALOG::setup()
{
    track_dialog_usage(this, IMPORT_HISTORICAL_DIALOG_ID);
    if (options_grid != nullptr) {
        remove_child(options_grid, true, true);
        options_grid = nullptr;
    }
    if (database == nullptr)
        return false;
    const HISTORICAL_IMPORT_SETTINGS& options = database->historical_import;

    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The standard row height, or more when the skin's labels need it.
    WM_STYLE_SET* label_style = skin_style(STYLE_DIALOG_FORM_LABEL);
    WM_STYLE_SET* grid_style = skin_style(STYLE_DIALOG_FORM_GRID);
    int32_t row_height = std::max<int32_t>(gs_grid_row_height, 1);
    // The probe is measured and deleted, never shown; its text has both a tall letter and one that
    // reaches below the line. With a standard height of 20, a label 22 high and gaps of 2, rows
    // become 24. If the probe can't be made, the standard height stays.
    if (auto* probe = new (std::nothrow) WM_SCRIPT(label_style, 0, 0, -1, -1, "Ag")) {
        const int32_t gaps = grid_style != nullptr ? grid_style->cell_top_gap + grid_style->cell_bottom_gap : 0;
        row_height = std::max<int32_t>(row_height, probe->height + gaps);
        delete probe;
    }
    auto* grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(std::max(room_width - 3, 1)), clamp16(std::max(room_height - 3, GRID_TOP + 1)),
                clamp16(row_height), 2, nullptr, grid_style,
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return false;
    // A grid height of 560 with rows of 24 gives (560 - 16) / 24 = 22 rows to a page, and a very
    // low grid still gets one.
    grid->rows_per_page = clamp16(std::max<int32_t>((grid->height - GRID_TOP) / row_height, 1));

    auto label = [&](const char* text) -> WM_SCREEN_OBJECT* {
        return new (std::nothrow) WM_SCRIPT(label_style, 0, 0, -1, -1, text);
    };
    // The code is the option's id, which comes back to handle() when the box is clicked; a nonzero
    // state shows as checked.
    auto check = [&](const char* text, int32_t code, uint8_t state) -> WM_SCREEN_OBJECT* {
        auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, text, &handle_callback,
                                                    this, code);
        if (box != nullptr)
            box->set_checked(state != 0);
        return box;
    };
    FORM_ROWS rows(grid);
    auto edit = [&](const char* text, int32_t code) -> WM_SCREEN_OBJECT* {
        auto* made = new (std::nothrow) WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, rows.right_width(),
                                                     EDIT_MAXIMUM, text, &handle_callback, this, code);
        // The options follow every keystroke.
        if (made != nullptr)
            made->report_changes = 1;
        return made;
    };
    auto number = [&](int32_t value, int32_t code) { return edit(std::to_string(value).c_str(), code); };
    auto list = [&](int32_t code, std::initializer_list<const char*> items, int32_t selected) -> WM_LIST_BOX* {
        auto* box = new (std::nothrow)
            WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                        skin_style(STYLE_DIALOG_LIST_BOX_READOUT), 0, 0, clamp16(rows.right_width() - 1), 19,
                        &list_callback, this, code, skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
        // A list box without its popup can't offer choices, so it counts as not made and its cell
        // stays unfilled.
        if (box != nullptr && box->popup == nullptr) {
            delete box;
            return nullptr;
        }
        if (box == nullptr)
            return nullptr;
        // Items are numbered from 0 in the order given, and that number is the value handed on as
        // the option. "Peak Seasons of Career" is 2 in the potential list, so reordering or
        // inserting items changes what existing settings mean.
        int32_t value = 0;
        for (const char* item : items)
            box->add_item(item, false, value++);
        box->select_by_value(selected, true);
        return box;
    };

    // A chosen list file stands in for the typed player id and year, so those rows are left out
    // until the choice is cancelled.
    const bool with_file = !list_file_name.is_empty();
    rows.span(label(mode_title(mode)));
    if (mode == HISTORICAL_OPTIONS_PLAYER && !with_file)
        rows.pair(label("Enter Historical Player ID (i.e. kestra01):"),
                  edit(options.hist_player_id.c_str(), HISTORICAL_OPTION_PLAYER_ID));
    if (!with_file)
        rows.pair(label("Enter Season Year"), number(options.hist_year, HISTORICAL_OPTION_YEAR));
    if (mode == HISTORICAL_OPTIONS_PLAYER) {
        rows.blank();
        static const int16_t file_weights[] = {2, 1};
        auto* file_button = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1,
                      with_file ? list_file_name.c_str() : "Click here to select file.", nullptr, &handle_callback,
                      this, HISTORICAL_DIALOG_SELECT_FILE, WM_BUTTON_EVENT_CLICK);
        // The two thirds the note has, and the chosen file's name in its
        // button, end a longer text in "..." rather than cut it.
        auto* note = static_cast<WM_SCRIPT*>(
            label("OR select text file containing numerous entries (i.e. 'kestra01,1927')"));
        if (note != nullptr)
            note->elide = true;
        if (file_button != nullptr)
            file_button->elide = true;
        rows.pair(note, file_button, file_weights);
    }
    if (mode == HISTORICAL_OPTIONS_TEAM) {
        auto* refresh = new (std::nothrow)
            WM_BUTTON(skin_style(STYLE_DIALOG_BUTTON), 0, 0, -1, -1, "Refresh Teams List", nullptr, &handle_callback,
                      this, HISTORICAL_DIALOG_REFRESH_TEAMS, WM_BUTTON_EVENT_CLICK);
        // Made empty and filled below, since each team's value is its index in team_list. The
        // prompt has -1, the same value selected_team has when nothing is picked, so selecting by
        // selected_team shows either the prompt or the chosen team again after a rebuild.
        WM_LIST_BOX* teams = list(HISTORICAL_DIALOG_TEAM, {}, -1);
        if (teams != nullptr) {
            teams->add_item("Please select team", false, -1);
            for (size_t i = 0; i < team_list.size(); ++i)
                teams->add_item(team_list[i].shown.c_str(), false, int32_t(i));
            teams->select_by_value(selected_team, true);
        }
        rows.pair(refresh, teams);
    }
    if (mode == HISTORICAL_OPTIONS_LEAGUE) {
        rows.span(label("NOTE: Pre-1901 leagues start with an inaugural draft."));
        rows.span(check("Use random players from all eras instead of actual rosters", HISTORICAL_OPTION_ALL_ERAS,
                        options.hist_all_eras));
    }
    rows.span(check("Keep selected season's statistics in player career stats", HISTORICAL_OPTION_KEEP_SEASON_STATS,
                    options.hist_keep_season_stats));
    if (mode == HISTORICAL_OPTIONS_PLAYER)
        rows.span(check("Import player(s) into draft pool", HISTORICAL_OPTION_INTO_DRAFT_POOL,
                        options.hist_into_draft_pool));
    if (mode == HISTORICAL_OPTIONS_LEAGUE)
        rows.span(check("Import complete history", HISTORICAL_OPTION_COMPLETE_HISTORY, options.hist_complete_history));
    // The same option and field as the league's random players box, under another label; the two
    // modes never show both.
    if (mode == HISTORICAL_OPTIONS_TEAM)
        rows.span(check("Normalize ratings against neutral era", HISTORICAL_OPTION_ALL_ERAS, options.hist_all_eras));
    rows.pair(label("Base Current Ratings on..."),
              list(HISTORICAL_OPTION_NEUTRALIZED, {"Real Stats", "Neutralized Stats"}, options.hist_neutralized ? 1 : 0));
    rows.pair(label("Base Potential Ratings on..."),
              list(HISTORICAL_OPTION_POTENTIAL_BASIS,
                   {"Career Totals", "Remaining Years of Career", "Peak Seasons of Career", "Remaining Peak Seasons"},
                   options.hist_potential_basis));
    rows.pair(label("Base Fielding Ratings on..."),
              list(HISTORICAL_OPTION_FIELDING_BASIS, {"Imported Season", "3-Year Period", "Entire Career"},
                   options.hist_fielding_basis));
    rows.pair(label("Base Pitcher Stamina on..."),
              list(HISTORICAL_OPTION_STAMINA_BASIS, {"Imported Season", "3-Year Period", "Entire Career"},
                   options.hist_stamina_basis));
    rows.pair(label("Left/Right Split Ratings"),
              check("Generate random L/R Splits", HISTORICAL_OPTION_RANDOM_SPLITS, options.hist_random_splits));
    rows.blank();
    rows.span(label("Adjust Hitters Options"));
    rows.pair(label("Adjust Hitters with fewer than X At-Bat"),
              number(options.hist_adjust_hitters_ab, HISTORICAL_OPTION_ADJUST_HITTERS));
    rows.pair(label("Weaken Hitters with fewer than X At-Bat"),
              number(options.hist_weaken_hitters_ab, HISTORICAL_OPTION_WEAKEN_HITTERS));
    rows.blank();
    rows.span(label("Adjust Pitchers Options (Starting Pitchers get the quadruple number of IP applied)"));
    rows.pair(label("Adjust Pitchers with fewer than X Innings"),
              number(options.hist_adjust_pitchers_ip, HISTORICAL_OPTION_ADJUST_PITCHERS));
    rows.pair(label("Weaken Pitchers with fewer than X Innings"),
              number(options.hist_weaken_pitchers_ip, HISTORICAL_OPTION_WEAKEN_PITCHERS));

    // Remembered so that the next setup() can remove this grid before building another.
    options_grid = grid;
    add_child(grid, true);
    return true;
}

// List boxes call back with their own type, so this only adapts the signature; handle() finds the
// type again by a cast.
int32_t IMPORT_HISTORICAL_DIALOG::list_callback(WM_LIST_BOX* list_box, void* dialog, int32_t code)
{
    return handle_callback(list_box, dialog, code);
}

// Serves the form's controls and the file chooser's two buttons alike. The user data must be this
// dialog, as it is cast without a check of its type.
int32_t IMPORT_HISTORICAL_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    auto* self = static_cast<IMPORT_HISTORICAL_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("IMPORT_HISTORICAL_DIALOG::handle_callback - invalid import historical dialog");
        return 0;
    }
    if (sender == nullptr) {
        error_msgbox("IMPORT_HISTORICAL_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle(sender, code);
}

int32_t IMPORT_HISTORICAL_DIALOG::open_file_dialog()
{
    // One chooser at a time: a second click while it is open does nothing.
    if (file_dialog != nullptr)
        return 0;
    FOLDER start;
    start.set_path("$MYUSERDATA");
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Locate the text file click on OK...", &start, 0, "", "IMPORTTEXTFILE",
        DIALOG_BUTTON_LAYOUT{"OK", 0, HISTORICAL_DIALOG_FILE_CHOSEN, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, HISTORICAL_DIALOG_FILE_CANCELLED, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (chooser == nullptr)
        fatal_error_exit("import_historical_dialog::handle_callback - unable to create select file dialog");
    // The chooser's buttons use handle_callback, which casts their user data to this class, so
    // they must carry this dialog and not the chooser.
    for (DIALOG_BUTTON_SLOT& each : chooser->buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    file_dialog = chooser;
    wm_add_popup(chooser, this, false);
    chooser->show(true);
    return 0;
}

// Codes with their own action are dealt with in the switch and return there. Any other code is
// taken as an option id, and the sender's type decides how its value is read.
int32_t IMPORT_HISTORICAL_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    if (database == nullptr)
        return 0;
    HISTORICAL_IMPORT_SETTINGS* options = &database->historical_import;
    switch (code) {
    case HISTORICAL_DIALOG_REFRESH_TEAMS:
        load_team_list();
        // The rebuild waits for monitor() because setup() deletes the grid, and with it the button
        // whose click is still being handled here.
        needs_refresh = 1;
        return 0;
    case HISTORICAL_DIALOG_TEAM:
        // With 30 teams the values 0 to 29 are kept; the prompt's -1 and anything out of range
        // mean no team.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
            selected_team = list->selected_value >= 0 && list->selected_value < int32_t(team_list.size())
                                ? list->selected_value
                                : -1;
        return 0;
    case HISTORICAL_DIALOG_SELECT_FILE:
        return open_file_dialog();
    case HISTORICAL_DIALOG_FILE_CHOSEN: {
        if (file_dialog == nullptr)
            return 0;
        list_file_folder.copy_path(&file_dialog->current_folder);
        file_dialog->remember_recent_path();
        // The name is only a plain name in the chosen folder; the importer
        // opens it there.
        list_file_name = file_dialog->get_selected_file();
        // The result returned below asks for the popup's removal, so the pointer is dropped here
        // to keep the destructor from removing it again. Everything needed from the chooser is
        // read before this.
        file_dialog = nullptr;
        needs_refresh = 1;
        return WM_RESULT_REMOVE_POPUP;
    }
    case HISTORICAL_DIALOG_FILE_CANCELLED:
        // Cancelling also forgets a file chosen earlier, which brings the id and year rows back at
        // the rebuild.
        list_file_name.set("");
        file_dialog = nullptr;
        needs_refresh = 1;
        return WM_RESULT_REMOVE_POPUP;
    default:
        break;
    }
    if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender)) {
        // The setter may hand back a text to show in place of what was typed; an empty one leaves
        // the field as the user has it.
        KELM_STRING shown;
        set_historical_import_option(options, mode, code, edit->get_text(), 0, &shown);
        if (!shown.is_empty())
            edit->set_text(shown.c_str());
        return 0;
    }
    if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender)) {
        set_historical_import_option(options, mode, code, nullptr, box->is_checked() ? 1 : 0, nullptr);
        return 0;
    }
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
        set_historical_import_option(options, mode, code, nullptr, list->selected_value, nullptr);
    return 0;
}

// Each return path closes the key queue opened at the top, and a new early return must do so too.
int32_t IMPORT_HISTORICAL_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // The key is used up here, so the same press does not open the help page again on the next
        // pass.
        last_key = -1;
        open_help_page(this, 1, IMPORT_HISTORICAL_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    if (needs_refresh != 0) {
        // Cleared before the attempt, so a failed rebuild is reported once and not on every pass.
        needs_refresh = 0;
        if (!setup()) {
            error_msgbox("IMPORT_HISTORICAL_DIALOG::monitor - unable to refresh");
            close_key_queue();
            return 0;
        }
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
