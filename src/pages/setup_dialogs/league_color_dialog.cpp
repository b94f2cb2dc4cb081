#include "pages/setup_dialogs/league_color_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_look_edits.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/app/app_services.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/colour_picker.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

LEAGUE_COLOR_DIALOG* league_color_dialog = nullptr;

namespace {

constexpr int32_t DIALOG_WIDTH = 640;
constexpr int32_t DIALOG_HEIGHT = 440;
constexpr int32_t LOGO_SIDE = 150;
constexpr int32_t LOGO_ROW_HEIGHT = 160;
constexpr int32_t PICKER_HELP_TOPIC = 1012;
constexpr int32_t CHOOSER_HELP_ID = 1026;
constexpr int32_t OPENER_HELP_TOPIC = 1011;
constexpr int32_t HELP_CODE_FIRST = 20000000;
constexpr int32_t HELP_CODE_LAST = 30000103;
constexpr int32_t QUESTION_HELP_CODE = 24000000;
constexpr int16_t FIVE_COLUMNS[5] = {1, 1, 1, 1, 1};
constexpr int16_t THREE_COLUMNS[3] = {1, 1, 1};
constexpr const char* ROW_CAPTIONS[2] = {"League color", "League text color"};

bool store_league_colours(void* owner, const uint32_t* colours, int32_t count)
{
    auto* dialog = static_cast<LEAGUE_COLOR_DIALOG*>(owner);
    return dialog && count == 2 && set_league_colours(dialog->league, colours[0], colours[1]);
}

void bind_buttons(DIALOG_BASE* dialog, void* owner)
{
    for (DIALOG_BUTTON_SLOT& slot : dialog->buttons)
        if (slot.button && slot.callback == &LEAGUE_COLOR_DIALOG::handle_callback)
            slot.button->user_data = owner;
}

void show_popup(WM_SCREEN_OBJECT* popup)
{
    wm_add_popup(popup, wm_areas[WM_AREA_CONTENT], false);
    popup->show(true);
}

void raise_area_refresh()
{
    if (WM_SCREEN_AREA* area = wm_current_screen_area())
        area->rebuild_now = 1;
}

}  // namespace

LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG(int32_t league_id, void* opener, WM_EVENT_CALLBACK callback)
    : DIALOG_BASE(&wm_skin, -1, -1, dialog_size_for_font(DIALOG_WIDTH), dialog_size_for_font(DIALOG_HEIGHT),
                  "LEAGUE COLORS & LOGO",
                  DIALOG_BUTTON_LAYOUT{"Help", LEAGUE_COLOR_HELP, LEAGUE_COLOR_HELP, DIALOG_BUTTON_HELP_KIND},
                  DIALOG_BUTTON_LAYOUT{"OK", LEAGUE_COLOR_OK, LEAGUE_COLOR_OK, DIALOG_BUTTON_POSITIVE}, callback),
      rows(2, LEAGUE_COLOR_CODE_BASE, &store_league_colours, this)
{
    for (DIALOG_BUTTON_SLOT& slot : buttons)
        if (slot.button)
            slot.button->user_data = opener;
    if (current_database == nullptr || current_database->world == nullptr) {
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid db object");
        return;
    }
    league = current_database->world->get_league(league_id);
    if (league == nullptr || league->deleted) {
        league = nullptr;
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - invalid league id");
        return;
    }
    rows.colours[0] = league->get_background_color();
    rows.colours[1] = league->get_text_color();
    if (!setup())
        error_msgbox("LEAGUE_COLOR_DIALOG::LEAGUE_COLOR_DIALOG - unable to setup");
}

LEAGUE_COLOR_DIALOG::~LEAGUE_COLOR_DIALOG()
{
    if (league_color_dialog == this)
        league_color_dialog = nullptr;
}

bool LEAGUE_COLOR_DIALOG::setup()
{
    track_dialog_usage(this, LEAGUE_COLOR_DIALOG_ID);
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
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    COLOUR_ROWS::set_columns(grid);
    grid->add_text_cell(0, 0, label, " ");
    int32_t row = rows.build(grid, 1, ROW_CAPTIONS, &handle_callback, nullptr);
    grid->add_text_cell(0, row++, label, " ");
    grid->set_columns(5, FIVE_COLUMNS);
    const struct {
        int32_t column;
        const char* caption;
        int32_t code;
        const char* tip;
    } buttons_row[] = {
        {1, "Find", LEAGUE_COLOR_FIND,
         "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find "
         "anything."},
        {2, "Load", LEAGUE_COLOR_LOAD,
         "Select a file manually. It will automatically be copied to your database folder and renamed."},
        {3, "Regenerate", LEAGUE_COLOR_REGENERATE,
         "Deletes the currently used file from disk and generates a new default logo."},
    };
    for (const auto& b : buttons_row)
        if (auto* button = make_cell_widget<WM_BUTTON>(
                grid, GRID_COLUMN{b.column}, GRID_ROW{row},
                WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON, .caption = b.caption, .value = b.code,
                                 .tool_tip = b.tip, .callback = &handle_callback}))
            button->user_data = this;
    ++row;
    grid->set_columns(3, THREE_COLUMNS);
    grid->set_row_height(int16_t(LOGO_ROW_HEIGHT + grid->style.y_spacing + grid->style.cell_top_gap +
                                 grid->style.cell_bottom_gap));
    holder = make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{1}, GRID_ROW{row}, WM_LABEL_LAYOUT{});
    add_child(grid, true);
    // Over the grid, not in a cell, so the grid's layout keeps its size.
    logo = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.callback = nullptr});
    if (logo) {
        logo->floats = 1;
        add_child(logo, false);
    }
    rows.update_row(0, COLOUR_ROW_REFRESH);
    rows.update_row(1, COLOUR_ROW_REFRESH);
    refresh_logo(false);
    enable_buttons(true, DIALOG_BUTTON_HELP_KIND);
    enable_buttons(true, DIALOG_BUTTON_POSITIVE);
    return true;
}

void LEAGUE_COLOR_DIALOG::read_rows_from_league()
{
    if (league == nullptr)
        return;
    rows.colours[0] = league->get_background_color();
    rows.colours[1] = league->get_text_color();
    rows.update_row(0, COLOUR_ROW_REFRESH);
    rows.update_row(1, COLOUR_ROW_REFRESH);
}

bool LEAGUE_COLOR_DIALOG::update_colour_row(int32_t row, int32_t mode)
{
    return rows.update_row(row, mode);
}

void LEAGUE_COLOR_DIALOG::centre_logo()
{
    if (holder == nullptr || logo == nullptr || !holder->shown || holder->width < 1)
        return;
    const int16_t left = int16_t(holder->x + (holder->width - logo->width) / 2);
    const int16_t top = int16_t(holder->y + (holder->height - logo->height) / 2);
    if (logo->x != left || logo->y != top)
        logo->move_to(left, top);
}

void LEAGUE_COLOR_DIALOG::refresh_logo(bool search)
{
    if (logo == nullptr || league == nullptr)
        return;
    DATABASE* database = current_database;
    if (database && search) {
        find_or_make_league_logo(database, league);
        read_rows_from_league();
    }
    const IMAGE* picture =
        league->get_logo_image(database ? database->league_logos_folder : nullptr, LOGO_SIDE, LOGO_SIDE);
    if (picture && picture->has_pixels()) {
        logo->picture.copy_image(picture);
        int32_t w = picture->width, h = picture->height;
        if (w > LOGO_SIDE || h > LOGO_SIDE) {
            if (w >= h) {
                h = std::max<int32_t>(1, h * LOGO_SIDE / w);
                w = LOGO_SIDE;
            } else {
                w = std::max<int32_t>(1, w * LOGO_SIDE / h);
                h = LOGO_SIDE;
            }
            logo->picture.scale_to(w, h);
        }
        logo->resize(int16_t(w), int16_t(h), false);
        logo->show(false);
    } else {
        logo->hide(false, false);
    }
    centre_logo();
}

bool LEAGUE_COLOR_DIALOG::load_logo_file(const FOLDER* folder, const char* file_name)
{
    if (pending_load != LEAGUE_COLOR_LOAD || league == nullptr)
        return true;
    const int32_t result = install_league_logo_file(current_database, league, folder, file_name);
    if (result == PICTURE_FILE_BAD_NAME)
        error_msgbox("LEAGUE_COLOR_DIALOG::load_logo_file - the file name cannot be used");
    if (result == PICTURE_FILE_NOT_SAVED)
        error_msgbox("LEAGUE_COLOR_DIALOG::load_logo_file - the picture could not be read or saved in the league folder");
    if (result == PICTURE_FILE_DONE) {
        read_rows_from_league();
        refresh_logo(true);
    }
    return true;
}

bool LEAGUE_COLOR_DIALOG::apply_colour_codes()
{
    rows.apply_codes();
    return true;
}

int32_t LEAGUE_COLOR_DIALOG::open_picker(int32_t row)
{
    auto* made = new (std::nothrow) SELECT_COLOUR(&handle_callback, 0, LEAGUE_COLOR_PICKER_HELP, 0,
                                                  LEAGUE_COLOR_PICKER_TAKE, 0, LEAGUE_COLOR_PICKER_CLOSE);
    if (made == nullptr)
        return WM_RESULT_NONE;
    bind_buttons(made, this);
    made->set_colour(rows.colours[row]);
    if (league)
        made->set_picture(league->get_logo_image(current_database ? current_database->league_logos_folder : nullptr,
                                                 LOGO_SIDE, LOGO_SIDE));
    picker = made;
    picker_row = row;
    show_popup(made);
    return WM_RESULT_NONE;
}

int32_t LEAGUE_COLOR_DIALOG::open_chooser()
{
    pending_load = LEAGUE_COLOR_LOAD;
    FOLDER start;
    select_macro_folder(&start, "$MYCUSTDATA");
    init_favourite_folders();
    auto* made = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select league logo file...", &start, "", FILE_CHOOSER_PICTURES_ONLY | FILE_CHOOSER_START_AT_RECENT, "",
        "LEAGUELOGO", DIALOG_BUTTON_LAYOUT{"Help", 0, LEAGUE_COLOR_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", 0, LEAGUE_COLOR_CHOOSER_LOAD, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, LEAGUE_COLOR_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (made == nullptr)
        fatal_error_exit("LEAGUE_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    bind_buttons(made, this);
    chooser = made;
    show_popup(made);
    return WM_RESULT_NONE;
}

int32_t LEAGUE_COLOR_DIALOG::take_chosen_file()
{
    if (chooser) {
        FOLDER folder;
        folder.copy_path(&chooser->current_folder);
        const KELM_STRING chosen = chooser->get_selected_file();
        chooser->remember_recent_path();
        load_logo_file(&folder, chosen.c_str());
        raise_area_refresh();
    }
    chooser = nullptr;
    pending_load = 0;
    return WM_RESULT_REMOVE_POPUP;
}

int32_t LEAGUE_COLOR_DIALOG::ask_regenerate()
{
    pending_regenerate = LEAGUE_COLOR_REGENERATE;
    auto* box = new (std::nothrow) MESSAGE_BOX(
        "Question", "Do you really want to delete the current league logo and regenerate it using the current colors?",
        DIALOG_BUTTON_LAYOUT{"Help", 0, QUESTION_HELP_CODE, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Yes", 0, LEAGUE_COLOR_QUESTION_YES, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"No", 0, LEAGUE_COLOR_QUESTION_NO, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (box == nullptr)
        return WM_RESULT_NONE;
    bind_buttons(box, this);
    show_popup(box);
    return WM_RESULT_NONE;
}

int32_t LEAGUE_COLOR_DIALOG::regenerate()
{
    if (pending_regenerate == LEAGUE_COLOR_REGENERATE && league) {
        KELM_STRING name;
        if (delete_league_logo_file(current_database, league, &name) == PICTURE_FILE_NOT_DELETED)
            error_msgbox((std::string("Sorry, could not delete the file '") + name.c_str() +
                          "'. Maybe it's write-protected or in use?")
                             .c_str());
        refresh_logo(true);
    }
    pending_regenerate = -1;
    return WM_RESULT_REMOVE_POPUP;
}

int32_t LEAGUE_COLOR_DIALOG::handle_callback(WM_SCREEN_OBJECT*, void* dialog, int32_t code)
{
    if (dialog == nullptr) {
        error_msgbox("LEAGUE_COLOR_DIALOG::handle_callback - invalid dialog ptr");
        return WM_RESULT_NONE;
    }
    return static_cast<LEAGUE_COLOR_DIALOG*>(dialog)->handle(code);
}

int32_t LEAGUE_COLOR_DIALOG::handle(int32_t code)
{
    if (code >= HELP_CODE_FIRST && code <= HELP_CODE_LAST) {
        open_help_for_current_screen(code);
        return WM_RESULT_NONE;
    }
    int32_t row = 0, field = 0;
    if (rows.row_of_code(code, &row, &field)) {
        if (field == COLOUR_ROW_SELECT_OFFSET)
            return open_picker(row);
        return rows.take_typing(code) ? WM_RESULT_REBUILD_PAGE : WM_RESULT_NONE;
    }
    switch (code) {
    case LEAGUE_COLOR_PICKER_TAKE:
        if (picker && picker_row >= 0) {
            rows.colours[picker_row] = picker->get_colour() | 0xFF000000u;
            rows.update_row(picker_row, COLOUR_ROW_REFRESH);
        }
        picker = nullptr;
        picker_row = -1;
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_COLOR_PICKER_CLOSE:
        picker = nullptr;
        picker_row = -1;
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_COLOR_QUESTION_NO: pending_regenerate = -1; return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_COLOR_PICKER_HELP: open_help_for_current_screen(PICKER_HELP_TOPIC); return WM_RESULT_NONE;
    case LEAGUE_COLOR_FIND:
        refresh_logo(true);
        raise_area_refresh();
        return WM_RESULT_NONE;
    case LEAGUE_COLOR_LOAD: return open_chooser();
    case LEAGUE_COLOR_CHOOSER_LOAD: return take_chosen_file();
    case LEAGUE_COLOR_CHOOSER_CANCEL:
        chooser = nullptr;
        pending_load = 0;
        return WM_RESULT_REMOVE_POPUP;
    case LEAGUE_COLOR_CHOOSER_HELP: open_help_page(this, 1, CHOOSER_HELP_ID, nullptr); return WM_RESULT_NONE;
    case LEAGUE_COLOR_REGENERATE: return ask_regenerate();
    case LEAGUE_COLOR_QUESTION_YES: return regenerate();
    default: return WM_RESULT_NONE;
    }
}

int32_t LEAGUE_COLOR_DIALOG::monitor()
{
    centre_logo();
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, LEAGUE_COLOR_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

namespace {

int32_t opener_callback(WM_SCREEN_OBJECT*, void*, int32_t code)
{
    if (code == LEAGUE_COLOR_HELP) {
        open_help_for_current_screen(OPENER_HELP_TOPIC);
        return WM_RESULT_NONE;
    }
    if (code == LEAGUE_COLOR_OK && league_color_dialog && league_color_dialog->apply_colour_codes())
        mark_all_pages_for_update();
    return WM_RESULT_DROP_POPUPS;
}

}  // namespace

bool open_league_color_dialog(int32_t league_id)
{
    if (current_database == nullptr || current_database->world == nullptr ||
        current_database->world->get_league(league_id) == nullptr || league_color_dialog)
        return false;
    league_color_dialog = new (std::nothrow) LEAGUE_COLOR_DIALOG(league_id, nullptr, &opener_callback);
    if (league_color_dialog == nullptr)
        return false;
    show_popup(league_color_dialog);
    return true;
}

void register_league_color_dialog()
{
    register_screen_opener("LEAGUE_COLOR_DIALOG",
                           [](int32_t id, const char*) { return open_league_color_dialog(id); });
}
