/*
 * Lets the user pick a target date and plays the game forward to it. setup() starts the date entry
 * at the world's current date, and events from the entry and both buttons pass through
 * handle_callback() to handle(), which keeps the pick in target_date. The Auto-Play button leads
 * to auto_play(), which hands that date to auto_play_to_date() and turns the outcome into an
 * answer for the window manager. The world is looked up afresh at each step and is not stored in
 * the dialog.
 */
#include "pages/inplay_dialogs/sim_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/upper_area_page.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 540;
constexpr int32_t BASE_HEIGHT = 210;
// This dialog grows by 20 pixels a font step, not the usual 40.
constexpr int32_t FONT_STEP = 20;
constexpr int32_t GRID_TOP = 16;
constexpr int16_t GRID_WEIGHTS[] = {2, 3};

// Null both without a database and with a database that has no world, so callers need only one
// check.
WORLD* loaded_world()
{
    return current_database ? current_database->world : nullptr;
}

}  // namespace

SIM_DIALOG::SIM_DIALOG()
    : DIALOG_BASE("AUTO-PLAY TO DATE...", dialog_size_for_font(BASE_WIDTH, FONT_STEP),
                  dialog_size_for_font(BASE_HEIGHT, FONT_STEP))
{
    target_date = CALENDAR_DATE();
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Auto-Play", 0, SIM_DIALOG_CODE_AUTO_PLAY, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, SIM_DIALOG_CODE_CANCEL, &handle_callback, nullptr);
    // add_button() was given no dialog pointer, so it is set here. handle_callback() refuses a
    // null dialog, and the buttons could not reach handle() without it.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    if (!setup())
        error_msgbox("SIM_DIALOG::SIM_DIALOG - unable to setup");
}

SIM_DIALOG::~SIM_DIALOG()
{
    target_date = CALENDAR_DATE();
}

// Returns false without a world, since the date entry takes its start and its first year from it.
// A missing date entry alone is not a failure.
bool SIM_DIALOG::setup()
{
    track_dialog_usage(this, SIM_DIALOG_ID);
    const WORLD* world = loaded_world();
    if (!world)
        return false;
    const int32_t room_width = client ? client->width : width;
    // The standard line height, which follows the font setting.
    const int32_t line = std::max<int32_t>(gs_grid_row_height, 1);
    // With a client width of 540 and a line of 20, the grid is 538 wide and 38 high, from 16 to
    // 53, with rows of 22. The date entry gets half the width, 269, and a height of 37.
    const int32_t grid_width = std::max(room_width - 2, 2);
    const int32_t grid_height = line + 18;
    auto* grid = new (std::nothrow)
        WM_GRID(0, GRID_TOP, clamp16(grid_width - 1), clamp16(GRID_TOP + grid_height - 1), clamp16(line + 2), 2,
                GRID_WEIGHTS, skin_style(STYLE_GRID_BLANK), skin_style(STYLE_TABLE_SCROLLBAR), nullptr, nullptr);
    if (!grid)
        return false;
    // The dialog's own label style: the grid entry style is dark on the
    // dialog's dark background.
    grid->add_text_cell(0, 0, skin_style(STYLE_DIALOG_LABEL_LEFT_ALIGNED), "Select Target Date");
    target_date = world->current_date;
    // The years start at the current one and run forward only. An earlier day of the same year is
    // not ruled out by this range, so auto_play() compares the dates itself.
    const int16_t first_year = world->current_date.year;
    auto* selector = new (std::nothrow)
        DATE_SELECTOR(&handle_callback, this, SIM_DIALOG_CODE_DATE, clamp16(grid_width / 2),
                      clamp16(grid_height - 1), world->current_date, first_year,
                      clamp16(first_year + SIM_DIALOG_YEARS_AHEAD), "DIALOG");
    // The grid takes the entry over only if it accepts it; otherwise it is deleted and
    // date_selector stays null.
    if (selector && grid->set_cell_object(1, 0, selector))
        date_selector = selector;
    else
        delete selector;
    add_child(grid, true);
    return true;
}

int32_t SIM_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("SIM_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<SIM_DIALOG*>(dialog)->handle(sender, code);
}

int32_t SIM_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code)
{
    if (code == SIM_DIALOG_CODE_CANCEL)
        return WM_RESULT_REMOVE_POPUP;
    // Picking a date only stores it. Nothing is played until the Auto-Play button sends its own
    // code.
    if (sender == date_selector && date_selector) {
        target_date = date_selector->date;
        return WM_RESULT_NONE;
    }
    if (code != SIM_DIALOG_CODE_AUTO_PLAY)
        return WM_RESULT_NONE;
    return auto_play();
}

int32_t SIM_DIALOG::auto_play()
{
    WORLD* world = loaded_world();
    // The world may have gone since the dialog opened, so it is checked again. Without one, or
    // with the target already reached, the dialog just closes.
    if (!world || auto_play_date_reached(*world, target_date))
        return WM_RESULT_REMOVE_POPUP;
    switch (auto_play_to_date(target_date, 0)) {
    case AUTO_PLAY_HANDED_TO_SIM_PAGE:
        // The simulation page is the content now: the dialogs that close
        // with their page go.
        wm_close_dialogs();
        return WM_RESULT_SWITCH;
    case AUTO_PLAY_DAYS_PLAYED:
        // The days were played beneath the open pages, which have to be marked so that they take
        // up the new state.
        mark_all_pages_for_update();
        return WM_RESULT_REMOVE_POPUP;
    case AUTO_PLAY_NOTHING:
        break;
    }
    return WM_RESULT_REMOVE_POPUP;
}

int32_t SIM_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        // Marks the key as used, so one press opens help once; the queue is closed on both ways
        // out.
        last_key = -1;
        open_help_page(this, 1, SIM_DIALOG_ID, nullptr);
        close_key_queue();
        return 0;
    }
    const int32_t result = DIALOG_BASE::monitor();
    close_key_queue();
    return result;
}

bool open_sim_dialog()
{
    // Checked before the dialog is built, because setup() would fail without a world and the
    // constructor would show an error box.
    if (!loaded_world())
        return false;
    auto* dialog = new (std::nothrow) SIM_DIALOG();
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_sim_dialog()
{
    // The opener is registered under a name and ignores both arguments, so it opens the same
    // dialog whatever it is passed. Its result tells the caller whether the dialog was opened.
    register_screen_opener("SIM_DIALOG", [](int32_t, const char*) { return open_sim_dialog(); });
}
