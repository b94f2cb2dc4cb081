/*
 * Runs a window for add-on files and the servers that list them: a disclaimer, a grid of files, a
 * grid of details for the selected file and a grid of servers. Its buttons send codes, many of
 * them a base plus a row index, through handle_callback() to handle(), which works on the
 * catalogue and sets flags. monitor() later reads those flags, reloads the lists or calls setup(),
 * and setup() rebuilds the widgets from the catalogue and the selected index. The constructor
 * opens the catalogue and loads the local list before the first setup().
 */
#include "pages/inplay_dialogs/addons_dialog.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "model/addons/addon_install.h"
#include "model/database/database.h"
#include "online/addon_transfers.h"
#include "platform/clamp16.h"
#include "platform/config_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/game_explorer.h"
#include "platform/sys/input.h"
#include "ui/app/app_settings.h"
#include "ui/app/link_dispatcher.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 920;
constexpr int32_t BASE_HEIGHT = 640;
// Room for the disclaimer's three lines; the grids start below it.
constexpr int32_t DISCLAIMER_HEIGHT = 60;
constexpr int32_t BELOW_GRIDS = 31;
constexpr int32_t SERVER_ROWS_MAX = 7;
constexpr int32_t SERVER_ENTRY_MAX_LENGTH = 255;
// Each weight table needs one entry per column, so its length has to match the .columns = 2 of the
// grids that use it.
constexpr int16_t HALF_WEIGHTS[] = {6, 3};
constexpr int16_t DETAIL_WEIGHTS[] = {2, 7};
// The app.cfg setting naming the default server's host; empty by default,
// and then nothing is fetched from it.
constexpr const char* DEFAULT_HOST_SETTING = "addons_server_host";
constexpr const char* DISCLAIMER =
    "Add-ons are not officially supported by DUVA Developments. Use at your own risk. All copyrights belong to their "
    "respective owners. Web links on this page could potentially lead to sites outside of DUVA Developments' "
    "control. DUVA Developments bears no responsibility for the content of these web sites.";

struct BOTTOM_BUTTON {
    uint8_t type;
    const char* caption;
    int32_t code;
};
// The constructor adds the buttons in this order. A new entry also needs its own case in the
// second switch of handle().
constexpr BOTTOM_BUTTON BOTTOM_BUTTONS[] = {
    {DIALOG_BUTTON_HELP_KIND, "Help", ADDONS_CODE_HELP},
    {DIALOG_BUTTON_OTHER, "Reload Add-Ons List", ADDONS_CODE_RELOAD},
    {DIALOG_BUTTON_OTHER, "Open Downloads Folder", ADDONS_CODE_OPEN_DOWNLOADS},
    {DIALOG_BUTTON_NEGATIVE, "Close", ADDONS_CODE_CLOSE},
};

// The whole token must match, but case does not count: "$UserData" equals "$userdata".
bool token_is(const KELM_STRING& token, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (strcasecmp(token.c_str(), name) == 0)
            return true;
    return false;
}

// A host name alone: letters, digits, dots and hyphens.
std::string default_host()
{
    char value[CONFIG_VALUE_SIZE] = {};
    if (!get_app_setting(DEFAULT_HOST_SETTING, value))
        return std::string();
    // One character outside the set refuses the whole value instead of trimming it: "host/list"
    // and "host:80" both give an empty string, the same result as a setting that could not be
    // read.
    const std::string host = value;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return std::string();
    return host;
}

// A row whose one cell spans the grid: the headlines, the footer and the
// description, which the narrow first column would cut.
void add_spanning_text(WM_GRID* grid, int32_t row, const char* style_name, const char* text)
{
    const WM_STYLE_SET* style = skin_style(style_name);
    // The blank cell goes in first so that the row exists before rows[row] is read. The row is
    // then cut to one column as wide as the grid, its cell is emptied and the real text is put in.
    // If the row cannot be reshaped, it keeps the blank and the text is not shown.
    grid->add_text_cell(0, row, style, " ");
    if (row < grid->row_count && grid->rows[row]->set_columns(1, grid->width, nullptr, grid->style)) {
        grid->set_cell_object(0, row, nullptr);
        grid->add_text_cell(0, row, style, text);
    }
}

// handle_callback() casts the user data to ADDONS_DIALOG without a check and rejects null, while
// the buttons are made without it. The second argument must therefore be the add-ons dialog
// itself, also when box is a message box or the text entry box.
void point_buttons_at(DIALOG_BASE* box, void* dialog)
{
    for (DIALOG_BUTTON_SLOT& slot : box->buttons)
        if (slot.button)
            slot.button->user_data = dialog;
}

}  // namespace

// An empty target counts as "$custdata". The second target matters for league images alone:
// "$leagueimages" with "$teamlogo" gives the team logos folder, and with a second target not
// listed here the general images folder.
const char* addon_target_text(const ADDON_FILE& file)
{
    if (file.target.is_empty() || token_is(file.target, {"$custdata"}))
        return "Customizable data folder";
    if (token_is(file.target, {"$userdata"}))
        return "User data folder";
    if (token_is(file.target, {"$basedata"}))
        return "Program data folder";
    if (token_is(file.target, {"$leaguedata"}))
        return "League database folder";
    if (token_is(file.target, {"$leagueimage", "$leagueimages"})) {
        if (token_is(file.target2, {"$leaguelogo", "$leaguelogos"}))
            return "League logos folder";
        if (token_is(file.target2, {"$teamlogo", "$teamlogos"}))
            return "Team logos folder";
        return "League images folder";
    }
    return "(Unknown target setting)";
}

// load_on_open fetches nothing here. It only sets the flag, so the window is first built from the
// local list and the servers are asked in the first monitor() call.
ADDONS_DIALOG::ADDONS_DIALOG(DATABASE* game, bool load_on_open)
    : DIALOG_BASE("", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT)),
      reload_requested(load_on_open)
{
    for (const BOTTOM_BUTTON& each : BOTTOM_BUTTONS)
        add_button(&wm_skin, each.type, each.caption, 0, each.code, &handle_callback, nullptr);
    // Has to follow the loop, since it can only fill in the buttons that already sit in the slots.
    point_buttons_at(this, this);
    // The game may be null, which means that none is loaded. A failure here is reported and the
    // window is built all the same.
    if (!catalogue.open(game))
        error_msgbox("ADDONS_DIALOG::download_file - could not open folder /addons");
    catalogue.load_local_list(default_host().c_str());
    if (!setup())
        error_msgbox("ADDONS_DIALOG::ADDONS_DIALOG - unable to setup");
}

ADDONS_DIALOG::~ADDONS_DIALOG()
{
    // The servers' lists of this opening are kept for the next one.
    if (catalogue.changed)
        catalogue.save_list();
}

// Gives null for an index out of range, which is how a selection of -1 comes to mean that no file
// is selected. The pointer leads into catalogue.files, so do not keep it across a reload of the
// lists.
ADDON_FILE* ADDONS_DIALOG::file_at(int32_t index)
{
    return index >= 0 && index < int32_t(catalogue.files.size()) ? &catalogue.files[size_t(index)] : nullptr;
}

void ADDONS_DIALOG::remove_widgets()
{
    // The fields have different widget types, hence the generic lambda; it takes them by reference
    // to clear them. A cleared field means that a build step that fails leaves null behind, not
    // the pointer of a removed widget.
    const auto remove = [this](auto*& widget) {
        if (widget)
            remove_child(widget, true, true);
        widget = nullptr;
    };
    remove(disclaimer);
    remove(add_on_grid);
    remove(details_grid);
    remove(server_grid);
}

// Can be run again at any time outside a button's callback, because it first removes what an
// earlier run built. It fails if one of the three grids is missing; a missing disclaimer is
// tolerated.
bool ADDONS_DIALOG::setup()
{
    track_dialog_usage(this, ADDONS_DIALOG_ID);
    remove_widgets();
    set_title("ADD-ONS CENTRAL");
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    disclaimer = make_text_box(DIALOG_MESSAGE_STYLE, 0, nullptr, nullptr, clamp16(std::max(room_width - 2, 1)),
                               DISCLAIMER_HEIGHT, DISCLAIMER);
    if (disclaimer)
        add_child(disclaimer, true);
    const int32_t top = DISCLAIMER_HEIGHT + 4;
    const int32_t usable = std::max(room_height - top - BELOW_GRIDS, 1);
    // A row height of zero or less counts as 1, so the heights worked out from it stay positive.
    const int32_t row = std::max<int32_t>(gs_grid_row_height, 1);
    // Splits the width into two halves with a gap. A room of 900 gives a left width of (900 - 5) /
    // 2 = 447, a right edge starting at 451 and a right width of 900 - 2 - 451 = 447.
    const int32_t left_width = (room_width - 5) / 2;
    build_add_on_grid(top, left_width, usable);
    const int32_t right = left_width + 4;
    // The server grid needs a title row, one row per server and a footer, up to the cap. With rows
    // of 20, three servers take (3 + 2) * 20 = 100, while ten would need 240 and get 140.
    const int32_t right_width = std::max(room_width - 2 - right, 1);
    const int32_t server_height =
        std::min<int32_t>((int32_t(catalogue.servers.size()) + 2) * row, SERVER_ROWS_MAX * row);
    // The server grid sits at the bottom and the details take what is left, less a gap of 3. In a
    // room 600 high, usable is 600 - 64 - 31 = 505; with a server grid of 100, the details run
    // from 64 to 466 and the servers start at 469. On a very low window the details still get one
    // row.
    build_details_grid(right, top, right_width, std::max(usable - server_height - 3, row));
    build_server_grid(right, top + usable - server_height, right_width, server_height);
    return add_on_grid && details_grid && server_grid;
}

void ADDONS_DIALOG::build_add_on_grid(int32_t top, int32_t grid_width, int32_t grid_height)
{
    add_on_grid = make_widget<WM_GRID>(this, WM_GRID_LAYOUT{.rect = {0, top, grid_width, grid_height},
                                                            .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                            .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                                                            .columns = 2,
                                                            .column_weights = HALF_WEIGHTS,
                                                            .row_height = gs_grid_row_height});
    if (!add_on_grid)
        return;
    add_on_grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Available Add-Ons - click to see info");
    // Row 0 holds the title, so file i stands in row i + 1, but the button codes carry i itself,
    // which is what file_at() expects.
    for (int32_t i = 0; i < int32_t(catalogue.files.size()); ++i) {
        const ADDON_FILE& file = catalogue.files[size_t(i)];
        const WM_STYLE_SET* style =
            skin_style(i == selected ? STYLE_DIALOG_LIST_ITEM_HIGHLIGHTED : STYLE_DIALOG_LIST_ITEM);
        add_on_grid->add_button_cell(0, i + 1, file.title.is_empty() ? file.name.c_str() : file.title.c_str(), style,
                                     &handle_callback, this, ADDONS_CODE_SELECT + i, WM_BUTTON_EVENT_CLICK);
        // Installed is tested before downloaded, so a file with both flags offers "Re-Install".
        // The caption and the code below come from the same two flags and have to change together:
        // two captions lead to the install code, the third to the download code.
        const char* action = file.installed ? "Re-Install" : file.downloaded ? "<< INSTALL >>" : "Download";
        const int32_t code = file.installed || file.downloaded ? ADDONS_CODE_INSTALL + i : ADDONS_CODE_DOWNLOAD + i;
        add_on_grid->add_button_cell(1, i + 1, action, skin_style(STYLE_PANEL_BUTTON_SMALL), &handle_callback, this,
                                     code, WM_BUTTON_EVENT_CLICK);
    }
}

void ADDONS_DIALOG::build_details_grid(int32_t left, int32_t top, int32_t grid_width, int32_t grid_height)
{
    details_grid = make_widget<WM_GRID>(this, WM_GRID_LAYOUT{.rect = {left, top, grid_width, grid_height},
                                                             .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                             .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                                                             .columns = 2,
                                                             .column_weights = DETAIL_WEIGHTS,
                                                             .row_height = gs_grid_row_height});
    if (!details_grid)
        return;
    // After a reload the selection is -1, and an index past the end also gives null; both show the
    // hint instead of details.
    const ADDON_FILE* file = file_at(selected);
    if (!file) {
        add_spanning_text(details_grid, 0, STYLE_GRID_TITLE_LEFT, "Please select an add-on from the list on the left!");
        return;
    }
    const WM_STYLE_SET* label = skin_style(STYLE_PANEL_PROFILE_LABEL);
    const WM_STYLE_SET* value = skin_style(STYLE_GRID_ENTRY_LEFT);
    const WM_STYLE_SET* button = skin_style(STYLE_PANEL_BUTTON_SMALL);
    add_spanning_text(details_grid, 0, STYLE_GRID_TITLE_LEFT, "Selected Add-On");
    const char* rows[][2] = {{"Title", file->title.c_str()},
                             {"File Name", file->name.c_str()},
                             {"Server", file->host.c_str()},
                             {"Target", addon_target_text(*file)}};
    for (int32_t r = 0; r < 4; ++r) {
        details_grid->add_text_cell(0, r + 1, label, rows[r][0]);
        // An empty value is shown as a blank, so the cell is made in every row.
        details_grid->add_text_cell(1, r + 1, value, rows[r][1][0] ? rows[r][1] : " ");
    }
    // From here on the selected index is known to name a file, so it can be added to the code
    // bases without a further check.
    details_grid->add_button_cell(1, 5, "Open target folder", button, &handle_callback, this,
                                  ADDONS_CODE_OPEN_TARGET + selected, WM_BUTTON_EVENT_CLICK);
    details_grid->add_text_cell(0, 6, label, "Load file");
    details_grid->add_button_cell(1, 6, "Alternatively download via browser", button, &handle_callback, this,
                                  ADDONS_CODE_BROWSER_DOWNLOAD + selected, WM_BUTTON_EVENT_CLICK);
    details_grid->add_text_cell(0, 7, label, "Forum link");
    if (file->forumlink.is_empty())
        details_grid->add_text_cell(1, 7, value, "(No link provided)");
    else
        details_grid->add_button_cell(1, 7, "Open forum outside of game", button, &handle_callback, this,
                                      ADDONS_CODE_FORUM + selected, WM_BUTTON_EVENT_CLICK);
    // The blank row sets the description apart; a file without a description ends here.
    details_grid->add_text_cell(0, 8, value, " ");
    if (!file->description.is_empty())
        add_spanning_text(details_grid, 9, STYLE_GRID_ENTRY_LEFT, file->description.c_str());
}

void ADDONS_DIALOG::build_server_grid(int32_t left, int32_t top, int32_t grid_width, int32_t grid_height)
{
    server_grid = make_widget<WM_GRID>(this, WM_GRID_LAYOUT{.rect = {left, top, grid_width, grid_height},
                                                            .style = STYLE_GRID_DEFAULT_FIXED_TOP,
                                                            .scroll_bar_style = STYLE_TABLE_SCROLLBAR,
                                                            .columns = 2,
                                                            .column_weights = HALF_WEIGHTS,
                                                            .row_height = gs_grid_row_height});
    if (!server_grid)
        return;
    const WM_STYLE_SET* button = skin_style(STYLE_PANEL_BUTTON_SMALL);
    server_grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Available Servers - click to open site");
    server_grid->add_button_cell(1, 0, "Add a server", button, &handle_callback, this, ADDONS_CODE_ADD_SERVER,
                                 WM_BUTTON_EVENT_CLICK);
    // Becomes true at the first server without add-ons and then stays so. It picks the footer,
    // which explains the asterisk only when at least one name carries it.
    bool marked = false;
    for (int32_t s = 0; s < int32_t(catalogue.servers.size()); ++s) {
        const ADDON_SERVER& server = catalogue.servers[size_t(s)];
        marked = marked || !server.has_addons;
        const std::string name = std::string(server.has_addons ? "" : "* ") + server.unique_name.c_str();
        server_grid->add_button_cell(0, s + 1, name.c_str(), skin_style(STYLE_DIALOG_LIST_ITEM), &handle_callback,
                                     this, ADDONS_CODE_SERVER_SITE + s, WM_BUTTON_EVENT_CLICK);
        server_grid->add_button_cell(1, s + 1, "Remove this server", button, &handle_callback, this,
                                     ADDONS_CODE_REMOVE_SERVER + s, WM_BUTTON_EVENT_CLICK);
    }
    // With no servers there is no footer either, though setup() still leaves room for its row.
    if (!catalogue.servers.empty())
        add_spanning_text(server_grid, int32_t(catalogue.servers.size()) + 1, STYLE_GRID_ENTRY_LEFT,
                          marked ? "* indicates no add-on found on the server." : "All servers loaded successfully.");
}

int32_t ADDONS_DIALOG::monitor()
{
    if (reload_requested) {
        // The flag is cleared before the work, so a request made while the lists load is kept for
        // the next call.
        reload_requested = false;
        catalogue.drop_files_not_downloaded();
        load_all_server_lists(&catalogue);
        // The reload changes the list of files, and the old index could now name a different one,
        // so the selection is dropped before the rebuild.
        selected = -1;
        setup();
    }
    if (rebuild_requested) {
        rebuild_requested = false;
        setup();
    }
    if (last_key == VK_F1) {
        // Marks the key as used, so that the help page is not opened again by the next call. The
        // base class does not see this key press, because the method returns early.
        last_key = -1;
        open_help_page(this, 1, ADDONS_DIALOG_ID, "add-ons");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// The box's button sends the same code as the window's own "Close". handle() answers both with
// WM_RESULT_REMOVE_POPUP and does not know which of the two was pressed.
void ADDONS_DIALOG::show_box(const char* title, const char* text)
{
    auto* box = new (std::nothrow)
        MESSAGE_BOX(&wm_skin, title, text, 0, ADDONS_CODE_CLOSE, DIALOG_BUTTON_POSITIVE, &handle_callback);
    if (!box)
        return;
    point_buttons_at(box, this);
    wm_add_popup(box, this, false);
    box->show(true);
}

// The box is kept in a field because its text is read later, when handle() receives the save code.
// Both the save and the cancel code set the field back to null, so it must not be used after
// either of them.
void ADDONS_DIALOG::open_server_box()
{
    server_box = new (std::nothrow) ENTER_TEXT_DIALOG(
        &wm_skin, "Add a server", nullptr, "Enter URL to XML file", "http://", SERVER_ENTRY_MAX_LENGTH,
        ENTER_TEXT_NEEDED, DIALOG_BUTTON_LAYOUT{"Save", 0, ADDONS_CODE_SAVE_SERVER, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, ADDONS_CODE_CANCEL_SERVER, DIALOG_BUTTON_SECOND_NEGATIVE}, &handle_callback,
        0);
    if (!server_box) {
        error_msgbox("ADDONS_DIALOG::handle_callback - unable to create enter text dialog");
        return;
    }
    point_buttons_at(server_box, this);
    wm_add_popup(server_box, this, false);
    server_box->show(true);
}

// Shared entry point for the window's buttons, the grids' buttons and both kinds of box; the code
// is what tells them apart.
int32_t ADDONS_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, void* user_data, int32_t code)
{
    if (!widget) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* dialog = static_cast<ADDONS_DIALOG*>(user_data);
    if (!dialog) {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return dialog->handle(code);
}

int32_t ADDONS_DIALOG::handle(int32_t code)
{
    // Rounds the code down to the base of its range. If ADDONS_CODE_RANGE were 1000, code 3007
    // would split into base 3000 and index 7. So each base must be a multiple of the range size,
    // and an index must stay below that size or it lands in the next range. Smaller codes get
    // range 0.
    const int32_t range = code >= ADDONS_CODE_DOWNLOAD ? code / ADDONS_CODE_RANGE * ADDONS_CODE_RANGE : 0;
    // For the smaller codes the index is counted from the open-target base; it is used only in the
    // folder block at the end.
    const int32_t index = range ? code - range : code - ADDONS_CODE_OPEN_TARGET;
    switch (range) {
    case ADDONS_CODE_SELECT:
        selected = index;
        // The rebuild is left to monitor() because setup() removes the grid that holds the button
        // whose click is being handled.
        rebuild_requested = true;
        return WM_RESULT_NONE;
    case ADDONS_CODE_DOWNLOAD:
        // A download also selects its file, so the next rebuild shows its details.
        selected = index;
        if (ADDON_FILE* file = file_at(index))
            download_addon_file(&catalogue, file);
        rebuild_requested = true;
        return WM_RESULT_NONE;
    case ADDONS_CODE_INSTALL: {
        selected = index;
        ADDON_FILE* file = file_at(index);
        // Only targets inside a league need a loaded game; files for the other folders are
        // installed without one.
        if (file && !catalogue.game && is_league_addon_target(file->target.c_str())) {
            show_box("No game loaded",
                     "You cannot install this file because there's no game loaded currently. Please create or load a "
                     "game, open the Add-On Central dialog from the Game menu and try again.");
            return WM_RESULT_NONE;
        }
        if (file)
            install_addon_file(&catalogue, file);
        rebuild_requested = true;
        return WM_RESULT_NONE;
    }
    case ADDONS_CODE_FORUM:
        if (const ADDON_FILE* file = file_at(index))
            open_outside_address(file->forumlink.c_str());
        return WM_RESULT_NONE;
    case ADDONS_CODE_BROWSER_DOWNLOAD:
        if (const ADDON_FILE* file = file_at(index))
            open_outside_address(addon_download_url(*file).c_str());
        return WM_RESULT_NONE;
    case ADDONS_CODE_REMOVE_SERVER:
        // The catalogue itself decides which server is protected. In that case the box explains
        // the refusal, and no rebuild is requested.
        if (catalogue.remove_server(index) == ADDON_SERVER_PROTECTED) {
            show_box("Remove Server", "You cannot delete the DUVA Developments server from this list!");
            return WM_RESULT_NONE;
        }
        rebuild_requested = true;
        return WM_RESULT_NONE;
    case ADDONS_CODE_SERVER_SITE:
        if (index >= 0 && index < int32_t(catalogue.servers.size())) {
            const ADDON_SERVER& server = catalogue.servers[size_t(index)];
            // A server that names no home page is opened at the address of its add-on list
            // instead.
            const std::string site = server.home_page_url.is_empty() ? addon_list_url(server.host.c_str(), "")
                                                                     : server.home_page_url.c_str();
            open_outside_address(site.c_str());
        }
        return WM_RESULT_NONE;
    default:
        break;
    }
    switch (code) {
    case ADDONS_CODE_ADD_SERVER:
        open_server_box();
        return WM_RESULT_NONE;
    case ADDONS_CODE_SAVE_SERVER: {
        std::string error;
        // The text has to be read before the field is cleared below. An error box appears only if
        // loading fails and also gives a reason; a failure without one passes silently.
        if (server_box && !load_list_from_url(&catalogue, server_box->get_text(), &error) && !error.empty())
            error_msgbox("ADDONS_DIALOG::handle_callback - the server's list could not be loaded", error.c_str());
        server_box = nullptr;
        rebuild_requested = true;
        return WM_RESULT_REMOVE_POPUP;
    }
    case ADDONS_CODE_CANCEL_SERVER:
        server_box = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case ADDONS_CODE_RELOAD:
        reload_requested = true;
        return WM_RESULT_NONE;
    case ADDONS_CODE_OPEN_DOWNLOADS:
        // The downloads folder is used only if the catalogue could be opened.
        if (catalogue.is_open)
            open_folder_in_explorer(&catalogue.downloads_folder);
        return WM_RESULT_NONE;
    case ADDONS_CODE_HELP:
        open_help_page(this, 1, ADDONS_DIALOG_ID, "add-ons");
        return WM_RESULT_NONE;
    case ADDONS_CODE_CLOSE:
        return WM_RESULT_REMOVE_POPUP;
    default:
        break;
    }
    // The fixed codes above come first: "Help" (99) is not the folder of
    // the 93rd add-on.
    if (code >= ADDONS_CODE_OPEN_TARGET && code < ADDONS_CODE_DOWNLOAD) {
        FOLDER folder;
        KELM_STRING description;
        // Opens the folder only if the index names a file and its target can be resolved to a
        // folder; otherwise the click has no effect. The description is filled by the call but not
        // used here.
        if (const ADDON_FILE* file = file_at(index);
            file && resolve_addon_install_folder(*file, catalogue.game, &folder, &description))
            open_folder_in_explorer(&folder);
    }
    return WM_RESULT_NONE;
}

bool open_addons_dialog()
{
    // A database that exists but is not open is passed as null, the same as no game at all.
    // handle() then refuses to install files meant for a league.
    auto* dialog = new (std::nothrow)
        ADDONS_DIALOG(current_database && current_database->is_open ? current_database : nullptr);
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_addons_dialog()
{
    // The opener's two arguments are ignored, as the dialog takes nothing from its caller.
    register_screen_opener("ADDONS_DIALOG", [](int32_t, const char*) { return open_addons_dialog(); });
}
