/*
 * Builds and runs a two-column form over an OPTION_LIST read from a .cfg file: an intro, two bulk
 * buttons and for some formats a prefix edit on the left, check boxes for the defined switches on
 * the right. setup() loads the file, declares the switches on the list and lays out the grids from
 * the result. Ticks live only in the boxes until save() copies them into the list by the index
 * that boxes and switches share, and writes the file. The form's controls report to
 * handle_callback, while Save and Cancel go straight to the opener, which has to call save()
 * itself.
 */
#include "pages/setup_dialogs/edit_profile_dialog.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/exchange/db_dump_engine.h"
#include "platform/file_helpers.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/option_list.h"
#include "platform/sys/input.h"
#include "reports/reports_set.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/hyper_text.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 600;
constexpr int32_t SCREEN_MARGIN = 20;
constexpr int32_t LEAST_HEIGHT = 700;
constexpr int16_t GRID_TOP = 8;
constexpr int16_t SIDE_WIDTH = 300;
constexpr int16_t INTRO_HEIGHT = 148;
// Relative widths of the switch grid's columns: the narrow first one stays empty as a margin, the
// second holds the boxes.
constexpr int16_t SWITCH_WEIGHTS[2] = {1, 6};
constexpr const char* INTRO_TEXT =
    "The list on the right contains several settings. Activate or inactivate them by clicking the check boxes. "
    "Click on 'Save' to write all settings to a file.";
constexpr const char* SETUP_FAILED = "EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG - unable to setup";
constexpr const char* UNREADABLE_TEXT =
    "The file is left as it is, and the settings shown here cannot be saved over it.";

// A screen 1080 high gives 1060; one 600 high gives 700, because 580 is below the least height.
int16_t dialog_height()
{
    return clamp16(std::max<int32_t>(screen_image.height - SCREEN_MARGIN, LEAST_HEIGHT));
}

// Goes by the format alone, so the report switches stay without a prefix only because they pass
// EDIT_PROFILE_FORMAT_OTHER.
bool has_prefix(int32_t format)
{
    return format == EDIT_PROFILE_FORMAT_ACCESS || format == EDIT_PROFILE_FORMAT_MYSQL;
}

// A switch's name wider than its column ends in "..." at the column's
// edge, the scroll bar's width kept clear when the switches scroll; its
// last word stays whole after the dots, for it is what tells a report's
// variants apart ("..._positions", "..._teams").
void fit_switch_captions(WM_GRID* grid)
{
    const bool scrolls = grid->is_scrollable();
    for (int32_t row = 0; row < grid->row_count; ++row) {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{row}));
        if (!box || !box->label || !box->label->text)
            continue;
        // These starting values describe a cell of width 0, so a span that is not filled in leaves
        // no room and the row is skipped.
        int32_t left = 0, top = 0, right = -1, bottom = 0;
        grid->rows[row]->get_cell_span(1, scrolls, &left, &top, &right, &bottom);
        // Both edges belong to the cell, hence the + 1, and the label's offset inside the box is
        // taken off. A cell from 50 to 249 with the label 20 pixels in leaves 200 - 20 = 180.
        const int32_t room = right - left + 1 - (box->label->x - box->x);
        if (room < 1 || box->label->width <= room)
            continue;
        const std::string name = box->label->text;
        const size_t last_word = name.find_last_of('_');
        box->label->resize(int16_t(room), box->label->height, false);
        box->label->elide = true;
        // The tail counts its underscore: in "coach_positions" the last one is at 5 of 15
        // characters, so 10 are kept. A name with no underscore, or with its last one in front,
        // keeps no tail, and 255 is the most the uint8_t holds.
        box->label->elide_kept_tail = last_word == std::string::npos || last_word == 0
                                          ? 0
                                          : uint8_t(std::min<size_t>(name.size() - last_word, 255));
        // The box is narrowed to end with its shortened label; otherwise it would still reach past
        // the column.
        box->width = int16_t(box->label->x + box->label->width - box->x);
    }
}

}  // namespace

EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG(const char* name, WM_EVENT_CALLBACK opener_callback, int32_t profile_kind,
                                         int32_t save_user_data, int32_t save_code, int32_t cancel_user_data,
                                         int32_t cancel_code, int32_t dump_format)
    : DIALOG_BASE("Edit Profile", dialog_size_for_font(BASE_WIDTH), dialog_height())
{
    // The client area takes the dialog's size before the grids are laid out in it.
    resize(dialog_size_for_font(BASE_WIDTH), dialog_height(), true);
    // Both buttons are added before anything can fail, so a dialog that stays empty can still be
    // answered through its opener.
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Save", save_user_data, save_code, opener_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", cancel_user_data, cancel_code, opener_callback, nullptr);
    // The name becomes a file name in the settings folder: a name that
    // leads anywhere else is no profile.
    if (name == nullptr || !is_plain_file_name(name)) {
        // profile_name stays empty and options null on this way out, so a later setup() or save()
        // gives false without touching a file.
        error_msgbox(SETUP_FAILED);
        return;
    }
    // The name, kind and format have to be in place before setup(), which reads all three.
    profile_name.set(name);
    kind = profile_kind;
    format = dump_format;
    set_title((std::string("Edit Profile '") + name + "'").c_str());
    move_to(-1, -1);
    if (!setup())
        error_msgbox(SETUP_FAILED);
}

EDIT_PROFILE_DIALOG::~EDIT_PROFILE_DIALOG()
{
    // The boxes belong to the grid, the switches to the list.
    boxes.clear();
    switches.clear();
}

// Clears the way for setup() to run again on the same dialog. prefix_edit and the boxes live
// inside the grids removed here, so the bare pointers to them are dropped along with the grids.
void EDIT_PROFILE_DIALOG::remove_layout()
{
    // Takes the member by reference, so it is null afterwards and a second call finds nothing to
    // remove.
    auto remove = [this](auto*& part) {
        if (part != nullptr)
            remove_child(part, true, true);
        part = nullptr;
    };
    remove(intro);
    remove(side_grid);
    remove(switch_grid);
    prefix_edit = nullptr;
    boxes.clear();
    switches.clear();
}

bool EDIT_PROFILE_DIALOG::setup()
{
    track_dialog_usage(this, EDIT_PROFILE_DIALOG_ID);
    // Has to come before options is replaced below, since switches points into the old list.
    remove_layout();
    if (!current_database || !current_database->settings_folder || profile_name.is_empty())
        return false;
    options = std::make_unique<OPTION_LIST>();
    const std::string file = std::string(profile_name.c_str()) + ".cfg";
    // A missing file leaves the defaults the definitions give. One that is
    // there but does not read is shown with the defaults too, and is never
    // written over: saving would replace the user's switches with them.
    file_unreadable = options->set_file(current_database->settings_folder, file.c_str()) && !options->load();
    if (file_unreadable)
        error_msgbox(("The profile file '" + file + "' could not be read.").c_str(), UNREADABLE_TEXT);
    // The definitions are laid over the loaded list: a state read from the file wins over the
    // default, and an item that only the file has stays undefined, which is how build_switch_grid
    // knows to hide it.
    if (kind == EDIT_PROFILE_DUMP_OPTIONS)
        DB_DUMP_ENGINE::show_options(options.get(), format);
    else
        REPORTS_SET::define_options(options.get(), format != 0);

    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t row_height = dialog_form_row_height();
    // The switches take what the left-hand column leaves, at least two
    // thirds of the width.
    const int32_t side_right = std::min<int32_t>(SIDE_WIDTH, room_width / 3);
    return build_side_grid(room_height, row_height) &&
           build_switch_grid(side_right + 4, room_width, room_height, row_height);
}

bool EDIT_PROFILE_DIALOG::build_side_grid(int32_t room_height, int32_t row_height)
{
    const int32_t room_width = client ? client->width : width;
    // The same formula as side_right in setup(), less one because this is the column's last pixel.
    // The two have to change together, or the columns overlap or drift apart.
    const int16_t right = clamp16(std::min<int32_t>(SIDE_WIDTH, room_width / 3) - 1);
    // The plain text style: the skin's dialogs are dark, black text would
    // not be read on them.
    intro = new (std::nothrow) HYPER_TEXT("", 4, GRID_TOP, clamp16(right - 8), GRID_TOP + INTRO_HEIGHT - 1);
    if (intro == nullptr)
        return false;
    intro->set_text(INTRO_TEXT);
    add_child(intro, true);

    const int32_t top = GRID_TOP + INTRO_HEIGHT + 4;
    // The top is 8 + 148 + 4 = 160. The bottom leaves room for four rows, the most this column
    // uses (two buttons, the prefix label and its edit), even if that runs past a low client.
    auto* grid = new (std::nothrow)
        WM_GRID(0, clamp16(top), right, clamp16(std::max(room_height - 2, top + 4 * row_height)),
                clamp16(row_height), 1, nullptr, skin_style(STYLE_DIALOG_FORM_GRID),
                skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr, nullptr);
    if (grid == nullptr)
        return false;
    grid->add_button_cell(0, 0, "Activate all", skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                          EDIT_PROFILE_CODE_ACTIVATE_ALL, WM_BUTTON_EVENT_CLICK);
    grid->add_button_cell(0, 1, "Deactivate all", skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                          EDIT_PROFILE_CODE_DEACTIVATE_ALL, WM_BUTTON_EVENT_CLICK);
    if (has_prefix(format)) {
        grid->add_text_cell(0, 2, skin_style(STYLE_DIALOG_FORM_LABEL), "Table name prefix:");
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(0, 3, &x1, &y1, &x2, &y2);
        auto* edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1, 1)),
                         EDIT_PROFILE_PREFIX_LENGTH, options->header_texts[0].c_str(), &handle_callback, this,
                         EDIT_PROFILE_CODE_PREFIX);
        if (edit) {
            edit->report_changes = 1;
            // Only a successful call hands the edit to the grid; a refused one is still ours to
            // delete. The form then goes on without a prefix edit, and the prefix in the list
            // stays as loaded.
            if (grid->set_cell_object(0, 3, edit))
                prefix_edit = edit;
            else
                delete edit;
        }
    }
    side_grid = grid;
    add_child(grid, true);
    return true;
}

bool EDIT_PROFILE_DIALOG::build_switch_grid(int32_t left, int32_t room_width, int32_t room_height,
                                            int32_t row_height)
{
    auto* grid = new (std::nothrow)
        WM_GRID(clamp16(left), GRID_TOP, clamp16(std::max(room_width - 2, left + 1)),
                clamp16(std::max(room_height - 2, GRID_TOP + row_height)), clamp16(row_height), 2,
                SWITCH_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    if (grid == nullptr)
        return false;
    // Counts whole rows, at least one, and the inner max prevents a division by zero. A room of
    // 700 with rows of 24 gives 692 / 24 = 28.
    grid->rows_per_page = clamp16(std::max<int32_t>((room_height - GRID_TOP) / std::max(row_height, 1), 1));
    // Moves on only when a box went into the grid, while i walks the whole list, so skipped items
    // leave no empty rows.
    int32_t row = 0;
    for (int32_t i = 0; i < options->count(); ++i) {
        OPTION_LIST_ITEM* item = options->at(i);
        // A switch only the file knows stays as it is, unseen.
        if (item == nullptr || !item->defined)
            continue;
        auto* box = new (std::nothrow) WM_CHECK_BOX(skin_style(STYLE_DIALOG_CHECK_BOX), 0, 0, item->get_name().c_str(),
                                                    &handle_callback, this, EDIT_PROFILE_CODE_SWITCH);
        // A switch that gets no box is only missing from the form: save() sets the states of the
        // switches in the vector and no others.
        if (box == nullptr)
            continue;
        box->set_checked(item->state != 0);
        if (!grid->set_cell_object(1, row, box)) {
            delete box;
            continue;
        }
        // The two vectors are filled side by side, here and nowhere else. save() and
        // switch_checked() find a box's switch by this common index.
        boxes.push_back(box);
        switches.push_back(item);
        ++row;
    }
    // Runs once the rows are in, as it needs to know whether the grid scrolls and how much room
    // that leaves for a name.
    fit_switch_captions(grid);
    switch_grid = grid;
    add_child(grid, true);
    return true;
}

bool EDIT_PROFILE_DIALOG::save()
{
    // options is null until setup() has got past its checks, so a dialog that was never set up
    // writes nothing.
    if (!options)
        return false;
    if (file_unreadable) {
        error_msgbox("The profile was not saved.", UNREADABLE_TEXT);
        return false;
    }
    // Order matters, because turning a switch on turns off the ones linked to it. If two switches
    // exclude each other and both are ticked after "Activate all", the one further down the list
    // is stored as on and the earlier one as off.
    for (size_t i = 0; i < boxes.size(); ++i)
        options->set_state(switches[i]->id, boxes[i]->is_checked() ? 1 : 0);
    return options->save();
}

// The entry for the form's own controls. The dialog pointer is cast unchecked, so it has to be the
// EDIT_PROFILE_DIALOG that was given as this when the control was made.
int32_t EDIT_PROFILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (dialog == nullptr || code == 0)
        return 0;
    if (sender == nullptr) {
        error_msgbox("EDIT_PROFILE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return static_cast<EDIT_PROFILE_DIALOG*>(dialog)->handle(sender, code);
}

// Returns 0 for every code, so nothing done inside the form closes it; that is left to the
// opener's answer to Save or Cancel.
int32_t EDIT_PROFILE_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    switch (code) {
    case EDIT_PROFILE_CODE_SWITCH:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender))
            switch_checked(box);
        return 0;
    case EDIT_PROFILE_CODE_PREFIX:
        // The list holds the prefix at once; the file only on Save.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender); edit && options)
            options->header_texts[0].set(edit->get_text());
        return 0;
    case EDIT_PROFILE_CODE_ACTIVATE_ALL:
        check_all(true);
        return 0;
    case EDIT_PROFILE_CODE_DEACTIVATE_ALL:
        check_all(false);
        return 0;
    default:
        return 0;
    }
}

// Called after the box has changed. A tick clears the boxes of the switches it excludes, one step
// only: the links of a cleared switch are not followed. Just the boxes change here, the list's
// states wait for save().
void EDIT_PROFILE_DIALOG::switch_checked(WM_CHECK_BOX* box)
{
    if (!box->is_checked())
        return;
    const auto found = std::find(boxes.begin(), boxes.end(), box);
    if (found == boxes.end())
        return;
    const OPTION_LIST_ITEM* item = switches[size_t(found - boxes.begin())];
    // Negative ids are passed over, and an id that has no box on the form matches nothing.
    for (int32_t linked : item->excluded_ids) {
        if (linked < 0)
            continue;
        for (size_t i = 0; i < switches.size(); ++i)
            if (switches[i]->id == linked)
                boxes[i]->set_checked(false);
    }
}

void EDIT_PROFILE_DIALOG::check_all(bool checked)
{
    // The links are not consulted: every box, linked ones included.
    for (WM_CHECK_BOX* box : boxes)
        box->set_checked(checked);
}

// Takes F1 for the help page before the base class sees it, and sets last_key to -1 so the key is
// not acted on twice. Both ways out close the key queue opened at the top, and any further return
// has to do the same.
int32_t EDIT_PROFILE_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, EDIT_PROFILE_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}
