// The manager options view: the toolbar of his password, vacation and
// resignation, and two grids side by side of his options (the form's
// tables). A control's change goes through its row's model operation.

#include <algorithm>
#include <span>

#include "model/staff/human_manager.h"
#include "model/staff/manager_options.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_options_form.h"
#include "platform/message_boxes.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"

namespace {

constexpr int32_t GRID_GAP = 8;
constexpr int32_t OPTION_COLUMNS = 2;

// Side 0 is the left grid, any other value the right one. Building and answering both fetch their
// rows here, so a control is looked up in the same table its grid was filled from.
std::span<const MANAGER_OPTIONS_ROW> options_table(int32_t side)
{
    return side == 0 ? manager_profile_rows() : manager_control_rows();
}

}  // namespace

// Needs a form with a manager, which create_manager_options checks before the call, as the manager
// is dereferenced at once.
void MANAGER_HOME_PAGE::build_options_toolbar(const MANAGER_OPTIONS_FORM& form)
{
    struct TOOL {
        const char* caption;
        int32_t code;
        bool shown;
        bool enabled;
    };
    const HUMAN_MANAGER& manager = *form.manager;
    // Shown and enabled are separate: a locked manager gets no resignation button at all, while an
    // unlocked one with team_id 0 sees it greyed.
    const TOOL tools[] = {
        {"Set Main Commish Password", MANAGER_HOME_CODE_SET_COMMISH_PASSWORD, true,
         manager.has_commissioner_rights()},
        {"Set Manager Password", MANAGER_HOME_CODE_SET_PASSWORD, true, manager.use_password != 0},
        {manager.on_vacation ? "Return from Vacation" : "Go on Vacation", MANAGER_HOME_CODE_VACATION, true, true},
        {"Resign from Team", MANAGER_HOME_CODE_RESIGN, form.unlocked, manager.team_id != 0},
    };
    if (!frame || (frame->options & PANEL_FRAME_HOLDER) == 0)
        return;
    for (const TOOL& tool : tools) {
        if (!tool.shown)
            continue;
        auto* button = make_widget<WM_BUTTON>(
            nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = tool.caption, .code = tool.code});
        if (!button)
            continue;
        if (!tool.enabled)
            button->set_enabled(false);
        frame->add_toolbar_button(button);
    }
    // The picture menu goes in after the buttons and before the toolbar is arranged, so that the
    // arrangement takes it into account.
    build_picture_menu(manager);
    frame->arrange_toolbar();
}

void MANAGER_HOME_PAGE::create_manager_options()
{
    // The old grids go first, so an early return below leaves empty slots, which
    // answer_option_control skips, and not grids of an earlier build.
    for (std::unique_ptr<OPTION_GRID>& grid : option_grids)
        grid.reset();
    MANAGER_OPTIONS_FORM form = make_manager_options_form();
    if (!form.manager || !frame)
        return;
    // Roster moves left to the computer take the farm rows along before
    // they are shown.
    settle_minor_league_control(*form.manager);
    build_options_toolbar(form);
    const int32_t width = frame->get_content_width();
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    // A width of 1008 gives two grids of 500 with the right one at 508. The lower bound of 1 keeps
    // a very narrow frame from giving a zero or negative width.
    const int32_t half = std::max<int32_t>((width - GRID_GAP) / 2, 1);
    for (int32_t side = 0; side < 2; ++side) {
        auto grid = std::make_unique<OPTION_GRID>(
            frame, OPTION_GRID_SETTINGS{.rect = {side * (half + GRID_GAP), 0, half, height},
                                        .style = STYLE_GRID_DEFAULT_FIXED_TOP});
        // A grid that can't begin is dropped with its unique_ptr, and its slot stays null.
        if (!grid->begin(OPTION_COLUMNS))
            return;
        add_option_rows(grid.get(), options_table(side), form);
        grid->end();
        option_grids[side] = std::move(grid);
    }
}

// True means that one of the grids knew the control and the result was written; on false the
// result is left untouched.
bool MANAGER_HOME_PAGE::answer_option_control(WM_SCREEN_OBJECT* object, int32_t* result)
{
    if (view != MANAGER_HOME_VIEW_OPTIONS || !object)
        return false;
    // The form is read again for each event, so the row works on the manager's present record and
    // not on what was shown at build time.
    const MANAGER_OPTIONS_FORM form = make_manager_options_form();
    for (int32_t side = 0; side < 2; ++side) {
        if (!option_grids[side])
            continue;
        const OPTION_REPORT report = option_grids[side]->handle(object, options_table(side), form);
        if (report.result == OPTION_RESULT::NOT_OFFERED)
            continue;
        *result = WM_RESULT_NONE;
        if (report.result == OPTION_RESULT::REBUILD)
            *result = WM_RESULT_REBUILD_PAGE;
        else if (!report.stored())
            // What the options offer is what they store: a refusal means
            // the view is behind the record, so it is shown again as it is.
            *result = WM_RESULT_REBUILD_PAGE;
        if (report.result == OPTION_RESULT::REFUSED && !report.why.empty())
            error_msgbox(report.why.c_str());
        return true;
    }
    return false;
}
