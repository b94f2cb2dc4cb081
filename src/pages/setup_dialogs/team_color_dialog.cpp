/*
 * Builds and runs the dialog in which a team's colours are edited, and passes the codes of its
 * pictures on to handle_picture_code(). The constructor finds the team, prepares the shared player
 * gs_temp_player and reads the colours before setup() lays out the grid, because the rows and
 * pictures are filled from them. After that, control arrives as codes: a button carries the dialog
 * as its user data, handle_callback() turns that back into an object and handle() sorts the code.
 * Help and OK take another path, to the opener's callback. For the top bar that callback reaches
 * the dialog through the global team_color_dialog, which also blocks a second opening until the
 * destructor clears it.
 */
#include "pages/setup_dialogs/team_color_dialog.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/team_picture_update.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/calendar_date.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_services.h"
#include "ui/app/basic_game_data.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/colour_picker.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

TEAM_COLOR_DIALOG* team_color_dialog = nullptr;

namespace {

constexpr int16_t DIALOG_WIDTH = 1000;
constexpr int32_t DIALOG_HEIGHT = 760;
constexpr int32_t DIALOG_HEIGHT_STEP = 50;
// handle() takes any code in this range, ends included, as a help topic before it looks at
// anything else. TEAM_COLOR_QUESTION_HELP (24000000) lies inside, which is why it has no case of
// its own. A new widget code must stay out of this range.
constexpr int32_t HELP_CODE_FIRST = 20000000;
constexpr int32_t HELP_CODE_LAST = 30000103;
constexpr int32_t PICKER_LOGO_SIDE = 150;
// The opener's own codes when the dialog is opened by the top bar.
constexpr int32_t BAR_CONFIRM_CODE = 1;
constexpr int32_t BAR_HELP_CODE = 3;

// The order is that of the colour rows: the index of a caption is the index into rows.colours. The
// first two are the rows that can be changed without the face generator, so moving an entry would
// put a caption on another colour.
constexpr const char* ROW_CAPTIONS[TEAM_COLOUR_ROWS] = {
    "Team color",         "Team text color",        "Ballcap main color",       "Ballcap visor color",
    "Jersey main color",  "Jersey secondary color", "Jersey pin stripes color", "Jersey away color",
};

// The function COLOUR_ROWS is given for storing its colours; owner is the dialog passed with it in
// the constructor. A count other than TEAM_COLOUR_ROWS is refused, as set_team_colours() gets a
// bare pointer and no length.
bool store_team_colours(void* owner, const uint32_t* colours, int32_t count)
{
    auto* dialog = static_cast<TEAM_COLOR_DIALOG*>(owner);
    return dialog && count == TEAM_COLOUR_ROWS && set_team_colours(dialog->team, colours);
}

// Without the face generator only the team and text colours are the
// user's to change.
bool row_without_face_generator(int32_t row)
{
    return row <= TEAM_ROW_TEXT;
}

// Takes the same parameter as row_without_face_generator() so that setup() can hand either one to
// rows.build().
bool row_with_face_generator(int32_t)
{
    return true;
}

}  // namespace

// The parameter team is the team's id and hides the member of the same name, so the body writes
// this->team for the pointer. An early return leaves grid null and the dialog without its rows,
// pictures and extra buttons.
TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG(int32_t confirm_code, void* page, int32_t team, int32_t help,
                                     WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, DIALOG_WIDTH, dialog_size_for_font(DIALOG_HEIGHT, DIALOG_HEIGHT_STEP),
                  "Team Colors, Logos and Uniforms",
                  DIALOG_BUTTON_LAYOUT{"Help", help, help, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"OK", confirm_code, confirm_code, DIALOG_BUTTON_POSITIVE}, callback),
      team_id(team),
      help_code(help),
      facegen_active(facegen_is_active()),
      rows(TEAM_COLOUR_ROWS, 0, &store_team_colours, this)
{
    // The opener's callback is told which page opened the dialog.
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button)
            slot.button->user_data = page;
    // Checked before the team is looked up, because both the lookup and the preview need the
    // database, and the preview picture is written to its person_pictures_folder.
    DATABASE* database = current_database;
    if (database == nullptr || database->person_pictures_folder == nullptr) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid db object");
        return;
    }
    this->team = database->get_team(team_id);
    // A deleted team counts as no team. The pointer is set back to null because the other methods
    // test team for null, not the deleted flag.
    if (this->team == nullptr || this->team->deleted) {
        this->team = nullptr;
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - invalid team id");
        return;
    }
    set_title_for_side(false);
    // gs_temp_player is shared and outlives the dialog: it is made once, used again by the next
    // dialog and not freed here. Its look is set anew for this team each time.
    if (gs_temp_player == nullptr)
        gs_temp_player = new (std::nothrow) PLAYER();
    if (gs_temp_player == nullptr) {
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - unable to create g_temp_player");
        return;
    }
    CALENDAR_DATE today;
    today.set_to_now();
    prepare_uniform_preview_player(gs_temp_player, this->team, today);
    // Has to come before setup(), which refreshes the rows from rows.colours.
    read_team_colours(*this->team, rows.colours);
    if (!setup())
        error_msgbox("TEAM_COLOR_DIALOG::TEAM_COLOR_DIALOG - unable to setup");
}

TEAM_COLOR_DIALOG::~TEAM_COLOR_DIALOG()
{
    // Compared first, because a dialog made by some other opener is not the one the global points
    // to, and its end must not clear the pointer of a dialog that is still open.
    if (team_color_dialog == this)
        team_color_dialog = nullptr;
}

// The constructor passes false and gets the title without a side; switch_side() passes true after
// it has flipped away_side, so the title names the side now shown.
void TEAM_COLOR_DIALOG::set_title_for_side(bool switched)
{
    if (team == nullptr)
        return;
    // The side words come with the first switch.
    std::string title = !switched   ? "Team Colors, Logos and Uniforms - "
                        : away_side ? "Team Colors, Logos and Away Uniforms - "
                                    : "Team Colors, Logos and Home Uniforms - ";
    title += team->get_team_name_alt(true);
    set_title(title.c_str());
}

bool TEAM_COLOR_DIALOG::setup()
{
    track_dialog_usage(this, TEAM_COLOR_DIALOG_ID);
    // The size comes from the client area if there is one, otherwise from the dialog itself. The
    // grid leaves one pixel free at each edge: with a width of 1000 it runs from 1 to 998.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    grid = make_widget<WM_GRID>(nullptr, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(1, 1, room_width - 2,
                                                                                      room_height - 2),
                                                        .style = STYLE_DIALOG_FORM_GRID,
                                                        .scroll_bar_style = STYLE_DIALOG_FORM_GRID_SCROLLBAR,
                                                        .columns = 7,
                                                        .row_height = dialog_form_row_height() + 2});
    if (grid == nullptr)
        return false;
    COLOUR_ROWS::set_columns(grid);
    // build() gives back the first row after the colours. From here row is the running position:
    // each build function gets its address, fills its rows and leaves it on the next free one.
    int32_t row = rows.build(grid, 0, ROW_CAPTIONS, &handle_callback,
                             facegen_active ? &row_with_face_generator : &row_without_face_generator);
    grid->add_text_cell(0, row++, skin_style(STYLE_DIALOG_FORM_LABEL), " ");
    build_logo_section(&row);
    build_uniform_section(&row);
    build_style_row(&row);
    add_child(grid, true);
    // Over the grid, not in its cells: a cell's object is resized with the
    // grid's layout, and a picture keeps its own size.
    for (WM_IMAGE* picture : pictures) {
        if (picture) {
            picture->floats = 1;
            add_child(picture, false);
        }
    }
    for (int32_t r = 0; r < TEAM_COLOUR_ROWS; ++r)
        rows.update_row(r, COLOUR_ROW_REFRESH);
    // Zero means no search, no regenerating and no chain, so opening the dialog does not delete
    // the team's cap or jersey file. The loop visits each slot itself, with the preview last,
    // after the cap and jersey it depends on.
    for (int32_t slot = 0; slot < TEAM_PICTURE_SLOTS; ++slot)
        refresh_picture(slot, 0);
    add_extra_buttons();
    enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    return true;
}

void TEAM_COLOR_DIALOG::add_extra_buttons()
{
    struct EXTRA {
        const char* caption;
        int32_t code;
        const char* tip;
        bool shown;
    };
    // Without away uniforms in the database there is no button to switch, and away_side stays
    // false for the life of the dialog.
    const bool sides = current_database && current_database->away_uniforms_enabled;
    const EXTRA extras[] = {
        {"Switch to away uniforms", TEAM_COLOR_SWITCH_SIDE, nullptr, sides},
        {"Update this team's pictures NOW", TEAM_COLOR_UPDATE_PICTURES_NOW,
         "This team's players and coaches fictional pictures will be updated right now. That may need a few minutes.",
         facegen_active},
        {"Request pictures update", TEAM_COLOR_REQUEST_PICTURES,
         "Request update of this team's players and coaches fictional pictures. The pictures will be updated on "
         "demand.",
         facegen_active},
        {"Create team picture", TEAM_COLOR_CREATE_TEAM_PICTURE, "Create a picture of the active players and save it to disk.",
         facegen_active},
        {"Debug", TEAM_COLOR_DEBUG, "Show information about this teams picture data.", gs_developer_tools},
    };
    for (const EXTRA& extra : extras)
        if (extra.shown)
            add_button(nullptr, DIALOG_BUTTON_OTHER, extra.caption, 0, extra.code, &handle_callback, extra.tip);
    // Help and OK are in the same list but hold the opener's callback and page. The test on the
    // callback keeps their user data as the constructor set it.
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button && slot.callback == &handle_callback)
            slot.button->user_data = this;
}

// Both ends are included. Rows outside the range keep what they show, even where the team's value
// differs, so a refreshed picture updates just the colours that belong to it.
void TEAM_COLOR_DIALOG::read_rows_from_team(int32_t first, int32_t last)
{
    if (team == nullptr)
        return;
    uint32_t colours[TEAM_COLOUR_ROWS];
    read_team_colours(*team, colours);
    for (int32_t row = first; row <= last; ++row) {
        rows.colours[row] = colours[row];
        rows.update_row(row, COLOUR_ROW_REFRESH);
    }
}

bool TEAM_COLOR_DIALOG::update_colour_row(int32_t row, int32_t mode)
{
    return rows.update_row(row, mode);
}

bool TEAM_COLOR_DIALOG::apply_colour_codes()
{
    // The codes are applied first, so that the refresh below works on the team's final colours.
    // The changed flag decides whether the pictures of the team's people are touched at all;
    // closing an unchanged dialog leaves them alone.
    rows.apply_codes();
    if (team && changed && current_database)
        DATABASE::refresh_team_person_pictures(team, current_database);
    return true;
}

bool TEAM_COLOR_DIALOG::update_team_pictures(bool render_now)
{
    // With nothing to draw the answer is true, the same as for a finished run, but the changed
    // flag is left as it was.
    if (!facegen_active || team == nullptr)
        return true;
    const bool finished = update_team_person_pictures(team->team_id, render_now);
    // A stopped run leaves the change for the confirm step to mark.
    if (finished)
        changed = false;
    return finished;
}

// A box with one button whose code comes back to this dialog. The user data must be set here,
// since handle_callback() turns down a null dialog pointer. If there is no memory the message is
// dropped without a sign.
void TEAM_COLOR_DIALOG::show_box(const char* title, const char* text, int32_t ok_code)
{
    auto* box = new (std::nothrow) MESSAGE_BOX(&wm_skin, title, text, 0, ok_code, DIALOG_BUTTON_POSITIVE,
                                               &handle_callback);
    if (box == nullptr)
        return;
    for (DIALOG_BUTTON_SLOT& slot : box->buttons)
        if (slot.button)
            slot.button->user_data = this;
    wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
    box->show(true);
}

void TEAM_COLOR_DIALOG::not_available()
{
    show_box("Function not available",
             "This function is not available right now. This is typically because either Facegen is disabled on "
             "your machine, or you have elected not to use fictional faces.",
             TEAM_COLOR_BOX_OK);
}

int32_t TEAM_COLOR_DIALOG::open_picker(int32_t row)
{
    // The same limit as row_without_face_generator(), checked again where the code arrives.
    if (!facegen_active && row > TEAM_ROW_TEXT) {
        not_available();
        return WM_RESULT_NONE;
    }
    auto* made = new (std::nothrow) SELECT_COLOUR(&handle_callback, 0, TEAM_COLOR_PICKER_HELP, 0,
                                                  TEAM_COLOR_PICKER_TAKE, 0, TEAM_COLOR_PICKER_CLOSE);
    if (made == nullptr)
        return WM_RESULT_NONE;
    for (DIALOG_BUTTON_SLOT& slot : made->buttons)
        if (slot.button)
            slot.button->user_data = this;
    made->set_colour(rows.colours[row]);
    if (team)
        made->set_picture(team->get_logo_image(PICKER_LOGO_SIDE, PICKER_LOGO_SIDE));
    // picker and picker_row are what take_picked_colour() works from when the code of the popup's
    // button arrives. They stay set until the popup is taken or closed.
    picker = made;
    picker_row = row;
    wm_add_popup(made, wm_areas[WM_AREA_CONTENT], false);
    made->show(true);
    return WM_RESULT_NONE;
}

int32_t TEAM_COLOR_DIALOG::take_picked_colour()
{
    if (picker && picker_row >= 0) {
        // The top byte is forced to FF whatever the picker delivers: 0x00123456 is kept as
        // 0xFF123456.
        rows.colours[picker_row] = picker->get_colour() | 0xFF000000u;
        rows.update_row(picker_row, COLOUR_ROW_REFRESH);
        changed = true;
        if (WM_SCREEN_AREA* area = wm_current_screen_area())
            area->rebuild_now = 1;
    }
    // Cleared together with the removal of the popup, so a later take code finds no picker and
    // changes no row.
    picker_row = -1;
    picker = nullptr;
    return WM_RESULT_REMOVE_POPUP;
}

int32_t TEAM_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void* dialog, int32_t code)
{
    if (dialog == nullptr) {
        error_msgbox("TEAM_COLOR_DIALOG::handle_callback - invalid dialog ptr");
        return WM_RESULT_NONE;
    }
    return static_cast<TEAM_COLOR_DIALOG*>(dialog)->handle(widget, code);
}

int32_t TEAM_COLOR_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    // Order matters in this function: help codes first, then the codes of the colour rows, then
    // the fixed codes below. What none of them knows goes to handle_picture_code().
    if (code >= HELP_CODE_FIRST && code <= HELP_CODE_LAST) {
        open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    int32_t row = 0, field = 0;
    if (rows.row_of_code(code, &row, &field)) {
        // The select field opens the picker, and the change is made later by take_picked_colour().
        // Any other field is typing, and it counts as a change only if take_typing() accepts it.
        if (field == COLOUR_ROW_SELECT_OFFSET)
            return open_picker(row);
        if (!rows.take_typing(code))
            return WM_RESULT_NONE;
        changed = true;
        return WM_RESULT_REBUILD_PAGE;
    }
    switch (code) {
    case TEAM_COLOR_PICKER_TAKE: return take_picked_colour();
    case TEAM_COLOR_PICKER_CLOSE:
        picker = nullptr;
        picker_row = -1;
        return WM_RESULT_REMOVE_POPUP;
    case TEAM_COLOR_PICKER_HELP: open_help_for_current_screen(TEAM_COLOR_PICKER_HELP_TOPIC); return WM_RESULT_NONE;
    case TEAM_COLOR_BOX_OK:
    // Shared by message boxes, the Debug box and the Cancel of the team picture question. Clearing
    // pending_regenerate does no harm there and makes a later Yes without a question do nothing.
    case TEAM_COLOR_QUESTION_NO: pending_regenerate = 0; return WM_RESULT_REMOVE_POPUP;
    case TEAM_COLOR_UPDATE_PICTURES_NOW: update_team_pictures(true); return WM_RESULT_NONE;
    case TEAM_COLOR_REQUEST_PICTURES: update_team_pictures(false); return WM_RESULT_NONE;
    default: return handle_picture_code(code);
    }
}

int32_t TEAM_COLOR_DIALOG::monitor()
{
    // The grid settles its rows after the pictures were placed.
    for (int32_t slot = 0; slot < TEAM_PICTURE_SLOTS; ++slot)
        centre_picture(slot);
    // The queue is opened and closed in pairs on both paths. F1 is taken out by setting last_key
    // to -1 before the queue is closed, so that the base class does not see the key as well.
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, TEAM_COLOR_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

namespace {

// Any code other than Help ends the dialog, but the colours are applied only for the confirm code.
// Applying comes before the pages are marked, so that they are drawn with the final colours.
int32_t bar_dialog_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    if (code == BAR_HELP_CODE) {
        open_help_for_current_screen(TEAM_COLOR_DIALOG_ID);
        return WM_RESULT_NONE;
    }
    if (code == BAR_CONFIRM_CODE && team_color_dialog)
        team_color_dialog->apply_colour_codes();
    mark_all_pages_for_update();
    return WM_RESULT_DROP_POPUPS;
}

}  // namespace

bool open_team_color_dialog(int32_t id)
{
    // A dialog that is still open makes this return false, because bar_dialog_callback() knows the
    // dialog only through the one global pointer.
    if (current_database == nullptr || current_database->get_team(id) == nullptr || team_color_dialog)
        return false;
    team_color_dialog =
        new (std::nothrow) TEAM_COLOR_DIALOG(BAR_CONFIRM_CODE, nullptr, id, BAR_HELP_CODE, &bar_dialog_callback);
    // A failed allocation leaves the global null, so the next attempt is not blocked.
    if (team_color_dialog == nullptr)
        return false;
    wm_add_popup(team_color_dialog, wm_areas[WM_AREA_CONTENT], false);
    team_color_dialog->show(true);
    return true;
}

void register_team_color_dialog()
{
    // The opener gets an id and a text; this dialog needs only the id, which is the team's.
    register_screen_opener("TEAM_COLOR_DIALOG", [](int32_t id, const char*) { return open_team_color_dialog(id); });
}
