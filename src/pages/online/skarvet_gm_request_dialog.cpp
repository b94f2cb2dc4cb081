/*
 * Shows the commissioner a pending request to manage a team, lists the teams that can be given
 * away and sends the answer to the online service. The request itself lives in the shared
 * online_league_interface: a fetch fills it, refresh() displays it, and reject() and assign()
 * answer it by its stored id. A successful answer only raises a flag; monitor() then fetches the
 * next request, or closes the dialog a frame later when there is none. The opener makes the first
 * fetch itself.
 */
#include "pages/online/skarvet_gm_request_dialog.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/database/online_league_teams.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "platform/message_boxes.h"
#include "platform/ptrarray.h"
#include "platform/sys/input.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/hyper_text.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/rect.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Relative column widths: the team name gets four parts, the Assign button one.
constexpr int16_t TEAM_WEIGHTS[2] = {4, 1};

// The service's requests are answered only for an online league's game
// while the user is logged in.
bool service_ready()
{
    // The pointers are tested before they are followed, so this may be called with no game loaded
    // or no service set up.
    const DATABASE* database = current_database;
    return database && database->world && database->world->settings.online_league_mode &&
           online_league_interface && online_league_interface->is_logged_in();
}

// A tag opens with "<": a request's own text must never make a link.
std::string plain(const char* text)
{
    // Null gives an empty string. Each bracket is swapped one for one, so "<b>" becomes "(b)".
    std::string out = text ? text : "";
    std::replace(out.begin(), out.end(), '<', '(');
    std::replace(out.begin(), out.end(), '>', ')');
    return out;
}

}  // namespace

std::string gm_request_message_text(const char* user_info, const char* user_message)
{
    std::string text = "You have a GM request for a team in this league!\n\n" + plain(user_info);
    // The second paragraph is left out altogether when the user wrote nothing.
    if (user_message && *user_message)
        text += "\nIt contains the following message:\n" + plain(user_message);
    return text;
}

SKARVET_GM_REQUEST_DIALOG::SKARVET_GM_REQUEST_DIALOG()
    : DIALOG_BASE("GM REQUEST DIALOG", dialog_size_for_font(900), dialog_size_for_font(520))
{
    add_button(nullptr, DIALOG_BUTTON_HELP_KIND, "Help", 0, GM_REQUEST_HELP, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Close", 0, GM_REQUEST_CLOSE, &handle_callback, nullptr);
    add_button(nullptr, DIALOG_BUTTON_OTHER, "Reject Request", 0, GM_REQUEST_REJECT, &handle_callback, nullptr);
    // The buttons are created without the dialog as their user data, and handle_callback() refuses
    // a null dialog, so it is filled in here. Slots may be empty.
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    track_dialog_usage(this, SKARVET_GM_REQUEST_DIALOG_ID);
    // Without a client area the dialog's own size is used. The message takes the upper half and
    // the grid the lower.
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    // The plain text style: black letters would not read on the skin's dark
    // dialog background.
    message = new (std::nothrow)
        HYPER_TEXT("", 6, 6, clamp16(room_width - 7), clamp16(std::max(room_height / 2 - 4, 7)));
    const int32_t row_height = dialog_form_row_height();
    // The bottom edge is at least one row below the top, so a very low dialog still has room for a
    // row.
    team_grid = new (std::nothrow)
        WM_GRID(0, clamp16(room_height / 2), clamp16(room_width - 3),
                clamp16(std::max(room_height - 3, room_height / 2 + row_height)), clamp16(row_height), 2,
                TEAM_WEIGHTS, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR),
                nullptr, nullptr);
    // Both children or neither: whichever one was made is deleted here, as it has not yet been
    // added to the dialog.
    if (message == nullptr || team_grid == nullptr) {
        delete message;
        delete team_grid;
        message = nullptr;
        team_grid = nullptr;
        error_msgbox("SKARVET_GM_REQUEST_DIALOG::SKARVET_GM_REQUEST_DIALOG - unable to setup");
        return;
    }
    add_child(message, true);
    add_child(team_grid, true);
    refresh();
}

SKARVET_GM_REQUEST_DIALOG::~SKARVET_GM_REQUEST_DIALOG() = default;

// Loads the next request unless told to skip that, then rebuilds the text and the team rows. If
// the service is not ready, nothing is fetched and the request already held is shown.
void SKARVET_GM_REQUEST_DIALOG::refresh()
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (skip_fetch) {
        // The opener fetched the request shown first.
        skip_fetch = false;
    } else if (service_ready()) {
        // No further request: the old contents stay and monitor() does the closing, so this
        // function never removes the dialog while it is running.
        if (!service->fetch_gm_request() || service->user_data_user_id == 0) {
            close_pending = true;
            return;
        }
    }
    if (message)
        message->set_text(gm_request_message_text(service ? service->user_info.c_str() : "",
                                                  service ? service->user_message.c_str() : "")
                              .c_str());
    // Emptied before the grid test, so no team pointers from an earlier list remain even when
    // there is no grid.
    teams.clear();
    if (team_grid == nullptr)
        return;
    team_grid->clear(true);
    PTRARRAY open_teams;
    get_online_league_teams(current_database, &open_teams, true);
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    for (int32_t i = 0; i < open_teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(open_teams.get(i));
        if (team == nullptr)
            continue;
        // The row is counted from the teams kept, not from i, so that grid row, teams index and
        // button code agree. For A, null, B the rows are 0 and 1, and B's button sends
        // GM_REQUEST_FIRST_ASSIGN + 1.
        const int32_t row = int32_t(teams.size());
        teams.push_back(team);
        team_grid->add_text_cell(0, row, label, team->name.c_str());
        team_grid->add_button_cell(1, row, "Assign", skin_style(STYLE_DIALOG_BUTTON), &handle_callback, this,
                                   GM_REQUEST_FIRST_ASSIGN + row, WM_BUTTON_EVENT_CLICK);
    }
}

void SKARVET_GM_REQUEST_DIALOG::reject()
{
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    // On failure the flag stays unset, so the same request remains on show and can be answered
    // again.
    if (service == nullptr || !service->reject_gm_request(service->gm_request_id)) {
        msgbox("Error", "Could not reject gm request.");
        return;
    }
    msgbox("Success", "GM request rejected.");
    refresh_pending = true;
}

void SKARVET_GM_REQUEST_DIALOG::assign(int32_t index)
{
    // The index comes from a button code, so it is checked against the current list before use.
    if (index < 0 || size_t(index) >= teams.size() || teams[size_t(index)] == nullptr) {
        msgbox("Error", "Wrong team index, could not load team to assign the GM.");
        return;
    }
    ONLINE_LEAGUE_INTERFACE* service = online_league_interface;
    if (service == nullptr || current_database == nullptr ||
        !service->accept_gm_request(current_database, teams[size_t(index)], service->gm_request_id, -1)) {
        msgbox("Error", "Could not assign user to team.");
        return;
    }
    msgbox("Success", "GM assigned to team.");
    // Refreshing right here would clear the grid while the click on one of its own buttons is
    // still being handled, so it is left to monitor().
    refresh_pending = true;
}

int32_t SKARVET_GM_REQUEST_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr) {
        error_msgbox("SKARVET_GM_REQUEST_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == nullptr) {
        error_msgbox("SKARVET_GM_REQUEST_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return static_cast<SKARVET_GM_REQUEST_DIALOG*>(dialog)->handle(sender, code);
}

int32_t SKARVET_GM_REQUEST_DIALOG::handle(WM_SCREEN_OBJECT*, int32_t code)
{
    // Everything from GM_REQUEST_FIRST_ASSIGN up is a row number, so the fixed codes have to stay
    // below it. GM_REQUEST_FIRST_ASSIGN + 2 assigns teams[2].
    if (code >= GM_REQUEST_FIRST_ASSIGN) {
        assign(code - GM_REQUEST_FIRST_ASSIGN);
        return 0;
    }
    switch (code) {
    case GM_REQUEST_HELP:
        open_help_page(this, 1, SKARVET_GM_REQUEST_DIALOG_ID, nullptr);
        return 0;
    case GM_REQUEST_CLOSE:
        return WM_RESULT_REMOVE_POPUP;
    case GM_REQUEST_REJECT:
        reject();
        return 0;
    default:
        return 0;
    }
}

int32_t SKARVET_GM_REQUEST_DIALOG::monitor()
{
    // Closing comes before a refresh and goes through the Close button, so it takes the same road
    // as a user's click.
    if (close_pending) {
        close_pending = false;
        return closing_result(press_button(DIALOG_BUTTON_NEGATIVE));
    }
    if (refresh_pending) {
        // Cleared before the call, so one answer leads to one refresh.
        refresh_pending = false;
        refresh();
    }
    open_key_queue();
    // last_key is read between opening and closing the queue, and both paths close it. Setting it
    // to -1 uses up the F1 press.
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, SKARVET_GM_REQUEST_DIALOG_ID, nullptr);
        return 0;
    }
    close_key_queue();
    return DIALOG_BASE::monitor();
}

bool open_gm_request_dialog_if_pending()
{
    // The order matters: service_ready() proves the interface is there before it is followed. The
    // request fetched here is the one the new dialog shows first.
    if (!service_ready() || !online_league_interface->fetch_gm_request() ||
        online_league_interface->user_data_user_id < 1)
        return false;
    auto* dialog = new (std::nothrow) SKARVET_GM_REQUEST_DIALOG();
    if (dialog == nullptr)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_gm_request_dialog()
{
    // Both arguments of the opener are ignored. It returns false when no request is waiting, and
    // then no dialog appears.
    register_screen_opener(GM_REQUEST_DIALOG_CLASS,
                           [](int32_t, const char*) { return open_gm_request_dialog_if_pending(); });
}
