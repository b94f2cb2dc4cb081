/*
 * Turns a window size, a font size setting and a state record into a flat list of widgets for the
 * start screen, without touching a window. entry_screen_layout makes one LAYOUT and runs its build
 * steps in a fixed order, each appending to the shared list, so list order is building order. The
 * pictures and the container are placed in window pixels, everything after them in the panel's own
 * pixels. read_online_state fills the account part of the state beforehand, and
 * entry_league_row_text words each league's first cell.
 */
#include "pages/start/entry_screen_layout.h"

#include <algorithm>
#include <cctype>

#include "online/online_league_files.h"

namespace {

// The panel's full size. A smaller window shrinks the container to fit, but the panel picture
// keeps these measures.
constexpr int32_t PANEL_WIDTH = 1024;
constexpr int32_t PANEL_HEIGHT = 768;
constexpr int32_t SHADOW = 14;
// Rows start every 45 + 4 = 49 pixels, at 278, 327, 376 and 425. The last ends at 469, which
// leaves room for the headline at 478 and the account row at 514.
constexpr int32_t ROW_TOP = 278;
constexpr int32_t ROW_HEIGHT = 45;
constexpr int32_t ROW_GAP = 4;
constexpr int32_t COLUMN_RIGHT = 508;  // the left column's last pixel
constexpr int32_t RIGHT_COLUMN = 511;  // the right column's distance from the right edge
constexpr int32_t ACCOUNT_TOP = 514;
// The account row covers 514 to 558, so the grid starts just below it.
constexpr int32_t GRID_TOP = 562;
constexpr int32_t GRID_LEFT = 170;
constexpr int32_t LINK_ICON = 32;

// A button's place in the table is its place on the screen, so reordering the entries moves the
// buttons.
struct MAIN_BUTTON {
    const char* style;
    const char* caption;
    int32_t code;
};

// Left column then right column of each row.
const MAIN_BUTTON main_buttons[] = {
    {"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue", ENTRY_CODE_CONTINUE},
    {"ENTRY_SCREEN_LOAD_BUTTON", "Load Game", ENTRY_CODE_LOAD},
    {"ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start", ENTRY_CODE_MLB},
    {"ENTRY_SCREEN_HISTORICAL_BUTTON", "Historical League", ENTRY_CODE_HISTORICAL},
    {"ENTRY_SCREEN_CUSTOM_BUTTON", "Custom League", ENTRY_CODE_CUSTOM},
    {"ENTRY_SCREEN_QUICKSTART_BUTTON", "Quick-Start Games", ENTRY_CODE_QUICKSTART},
    {"ENTRY_SCREEN_IMPORT_BUTTON", "Import League", ENTRY_CODE_IMPORT},
    {"ENTRY_SCREEN_PREFERENCES_BUTTON", "Preferences", ENTRY_CODE_PREFERENCES},
};

// One link makes two widgets, an icon and a caption, and both send the same code.
struct LINK_ENTRY {
    const char* caption;
    const char* icon_style;
    int32_t code;
};

// Shown left to right in this order. build_link_row divides the row by a fixed five, so another
// entry here needs that divisor changed too, or the row runs past its right margin.
const LINK_ENTRY link_entries[] = {
    {"Official Website", "WEBSITE_BUTTON", ENTRY_CODE_WEBSITE},
    {"Visit the Forums", "COMMUNITY_BUTTON", ENTRY_CODE_FORUMS},
    {"Add-Ons Central", "ADD_ONS_BUTTON", ENTRY_CODE_ADDONS},
    {"Online Manual", "ONLINE_MANUAL_BUTTON", ENTRY_CODE_MANUAL},
    {"View Game Credits", "CREDITS_BUTTON", ENTRY_CODE_CREDITS},
};

// The widget keeps the style pointer and not a copy, so callers must pass text that outlives the
// list; string literals do.
ENTRY_WIDGET button(WM_RECT rect, const char* style, std::string text, int32_t code, bool enabled = true)
{
    ENTRY_WIDGET widget;
    widget.kind = ENTRY_WIDGET_KIND::BUTTON;
    widget.rect = rect;
    widget.style = style;
    widget.text = std::move(text);
    widget.code = code;
    widget.enabled = enabled;
    return widget;
}

// Kind and code stay at their defaults, which makes this a label that sends no command.
ENTRY_WIDGET label(WM_RECT rect, const char* style, std::string text)
{
    ENTRY_WIDGET widget;
    widget.rect = rect;
    widget.style = style;
    widget.text = std::move(text);
    return widget;
}

// A cell gets no rectangle: its column and row within the grid say where it belongs. The value
// tells which league a command is about, since the cells of one column share a code.
ENTRY_WIDGET cell(ENTRY_WIDGET_KIND kind, int32_t column, int32_t row, const char* style, std::string text,
                  int32_t code, int32_t value)
{
    ENTRY_WIDGET widget;
    widget.kind = kind;
    widget.style = style;
    widget.text = std::move(text);
    widget.code = code;
    widget.value = value;
    widget.column = column;
    widget.row = row;
    return widget;
}

// Holds the measures derived from the window and collects the widgets. It keeps only a reference
// to the state, so it must not outlive the call that made it.
class LAYOUT {
public:
    // The panel is centred, and pinned to the corner when the window is smaller. At 800 x 600 the
    // offset (800 - 1024) / 2 = -112 becomes 0 and w and h become 800 and 600; at 1280 x 1024 left
    // and top are both 128.
    LAYOUT(int32_t width, int32_t height, const ENTRY_SCREEN_STATE& state)
        : state(state), window_w(width), window_h(height), left(std::max(0, (width - PANEL_WIDTH) / 2)),
          top(std::max(0, (height - PANEL_HEIGHT) / 2)), w(std::min(PANEL_WIDTH, width)),
          h(std::min(PANEL_HEIGHT, height))
    {
    }

    void build_backdrop()
    {
        add_image({0, 0, window_w, window_h}, "BG_STARTSCREEN_BACKGROUND");
        // Strictly more than 14 pixels are needed on both axes. A window 1053 wide gives left = 29
        // / 2 = 14 and no shadow, one 1054 wide gives 15 and, with enough height, a shadow
        // starting at x = 1.
        if (left > SHADOW && top > SHADOW)
            add_image({left - SHADOW, top - SHADOW, PANEL_WIDTH + 2 * SHADOW, PANEL_HEIGHT + 2 * SHADOW},
                      "BG_STARTSCREEN_SHADOW");
        add_image({left, top, PANEL_WIDTH, PANEL_HEIGHT}, "BG_STARTSCREEN");
        // From here on rectangles count from the container's corner, which is why the later steps
        // use w and h but not left and top.
        ENTRY_WIDGET container;
        container.kind = ENTRY_WIDGET_KIND::CONTAINER;
        container.rect = {left, top, w, h};
        container.style = "ENTRY_SCREEN_PANEL";
        widgets.push_back(container);
        // from_corners takes the last pixel as part of the rectangle: 922 to 1023 is 102 wide.
        widgets.push_back(button(WM_RECT::from_corners(w - 102, 0, w - 1, 27), "ENTRY_SCREEN_EXIT_BUTTON", "Exit",
                                 ENTRY_CODE_EXIT));
        // The tool tip goes to the widget pushed last, so it has to be set before the next
        // push_back.
        widgets.back().tool_tip = "Exit";
    }

    void build_main_buttons()
    {
        int32_t index = 0;
        for (const MAIN_BUTTON& entry : main_buttons) {
            // Integer division puts two neighbours in one row: indexes 4 and 5 both give row 2, y
            // = 278 + 2 * 49 = 376.
            const int32_t y = ROW_TOP + (index / 2) * (ROW_HEIGHT + ROW_GAP);
            const WM_RECT rect = index % 2 == 0 ? WM_RECT::from_corners(0, y, COLUMN_RIGHT, y + ROW_HEIGHT - 1)
                                                : WM_RECT::from_corners(w - RIGHT_COLUMN, y, w, y + ROW_HEIGHT - 1);
            ++index;
            if (entry.code != ENTRY_CODE_CONTINUE) {
                widgets.push_back(button(rect, entry.style, entry.caption, entry.code));
                continue;
            }
            // Continue needs a game to continue, and names it.
            const bool has_game = !state.game_name.empty();
            // Without a game the button stays in its place but is disabled, and its tool tip is
            // empty.
            widgets.push_back(button(rect, entry.style, entry.caption, entry.code, has_game));
            widgets.back().tool_tip = state.game_name;
            if (has_game) {
                // The name lies inside the Continue button and sends the same code, so a click on
                // the text works like one on the button. Zero width and height let it size itself
                // to the name.
                widgets.push_back(button({rect.x + 239, rect.y + 25, 0, 0}, "ENTRY_SCREEN_CONTINUE_SCRIPT_BUTTON",
                                         state.game_name, entry.code));
                widgets.back().tool_tip = state.game_name;
                widgets.back().floats = true;
            }
        }
    }

    void build_account_row()
    {
        std::string headline = "DUVA Online Leagues";
        // std::toupper is undefined for negative values, so each character is taken as an unsigned
        // char first.
        std::transform(headline.begin(), headline.end(), headline.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        widgets.push_back(label({190, 478, 0, 0}, "ENTRY_SCREEN_HEADLINE", headline));
        const int32_t bottom = ACCOUNT_TOP + ROW_HEIGHT - 1;
        // Logged in, the left column is split into Logout (0 to 349) and Profile (353 to 508), and
        // the right one into 315 pixels of Quick Join, a gap of 5 and 191 of Browse.
        if (logged_in()) {
            widgets.push_back(button(WM_RECT::from_corners(0, ACCOUNT_TOP, 349, bottom), "ENTRY_SCREEN_LOGOUT_BUTTON",
                                     "Logout", ENTRY_CODE_LOGOUT));
            widgets.back().tool_tip = "Logged in as " + state.user_name;
            widgets.push_back(button(WM_RECT::from_corners(353, ACCOUNT_TOP, COLUMN_RIGHT, bottom),
                                     "ENTRY_SCREEN_PROFILE_BUTTON", "Profile", ENTRY_CODE_PROFILE));
            widgets.back().tool_tip = "Shows your SKARVET profile";
            widgets.push_back(button({w - RIGHT_COLUMN, ACCOUNT_TOP, 315, ROW_HEIGHT}, "ENTRY_SCREEN_QUICKJOIN_BUTTON",
                                     "Quick Join", ENTRY_CODE_QUICK_JOIN));
            widgets.push_back(button({w - RIGHT_COLUMN + 315 + 5, ACCOUNT_TOP, 191, ROW_HEIGHT},
                                     "ENTRY_SCREEN_BROWSE_BUTTON", "Browse", ENTRY_CODE_BROWSE));
            return;
        }
        // Logged out, Login takes the whole left column. Quick Join stays enabled even with the
        // online features off, while Browse waits for a login.
        widgets.push_back(button(WM_RECT::from_corners(0, ACCOUNT_TOP, COLUMN_RIGHT, bottom),
                                 "ENTRY_SCREEN_LOGIN_BUTTON", "Login", ENTRY_CODE_LOGIN, state.online_enabled));
        if (!state.online_enabled)
            widgets.back().tool_tip = "Disabled due to command line parameter or settings file app.cfg";
        widgets.push_back(button(WM_RECT::from_corners(w - RIGHT_COLUMN, ACCOUNT_TOP, w - 196, bottom),
                                 "ENTRY_SCREEN_QUICKJOIN_BUTTON", "Quick Join", ENTRY_CODE_QUICK_JOIN));
        widgets.push_back(button(WM_RECT::from_corners(w - 191, ACCOUNT_TOP, w, bottom), "ENTRY_SCREEN_BROWSE_BUTTON",
                                 "Browse", ENTRY_CODE_BROWSE, false));
    }

    void build_league_list()
    {
        // Pushed before the grid, whose left edge at 170 falls within this label's 0 to 261.
        widgets.push_back(label(WM_RECT::from_corners(0, h - 502, 261, h - 1), "ENTRY_SCREEN_BASEBALL", ""));
        // The logo and the list share the lower right part of the panel, so the logo appears only
        // when there is no list.
        if (!logged_in() || state.leagues.empty()) {
            if (state.partner_link)
                widgets.push_back(button(WM_RECT::from_corners(w - 124, h - 119, w - 1, h - 1), "ENTRY_SCREEN_BP_LOGO",
                                         "", ENTRY_CODE_PARTNER));
            return;
        }
        ENTRY_WIDGET grid;
        grid.kind = ENTRY_WIDGET_KIND::GRID;
        // The height follows the state's row height, not the number of leagues: 20 gives 562 to
        // 642, which is 81 pixels.
        grid.rect = WM_RECT::from_corners(GRID_LEFT, GRID_TOP, w - 1, GRID_TOP + 4 * state.grid_row_height);
        grid.style = "GRID_ONLINE";
        widgets.push_back(grid);
        const char* header = "ENTRY_SCREEN_LIST_HEADER_MIDDLE";
        std::string title = state.user_name + " - Online Leagues";
        if (state.sandbox)
            title += " (SANDBOX MODE)";
        widgets.push_back(cell(ENTRY_WIDGET_KIND::CELL_LABEL, 0, 0, header, title, 0, 0));
        widgets.push_back(cell(ENTRY_WIDGET_KIND::CELL_LABEL, 1, 0, header, " ", 0, 0));
        widgets.push_back(cell(ENTRY_WIDGET_KIND::CELL_LABEL, 2, 0, header, " ", 0, 0));
        widgets.push_back(
            cell(ENTRY_WIDGET_KIND::CELL_BUTTON, 3, 0, header, "Refresh table", ENTRY_CODE_REFRESH_LEAGUES, 0));
        int32_t index = 0;
        for (const ENTRY_LEAGUE_ROW& league : state.leagues) {
            // The header occupies row 0, so league 0 sits in row 1. The cell's value stays the
            // index into state.leagues.
            const int32_t row = index + 1;
            const char* entry = "GRID_ONLINE_ENTRY";
            widgets.push_back(cell(ENTRY_WIDGET_KIND::CELL_BUTTON, 0, row, entry, entry_league_row_text(league),
                                   ENTRY_CODE_LOAD_LEAGUE, index));
            widgets.push_back(
                cell(ENTRY_WIDGET_KIND::CELL_BUTTON, 1, row, entry, "Load game", ENTRY_CODE_LOAD_LEAGUE, index));
            widgets.push_back(
                cell(ENTRY_WIDGET_KIND::CELL_BUTTON, 2, row, entry, "Open website", ENTRY_CODE_LEAGUE_WEBSITE, index));
            // Without differing files the fourth column gets no cell at all, so a row has three or
            // four cells.
            if (league.newer_files)
                widgets.push_back(cell(ENTRY_WIDGET_KIND::CELL_BUTTON, 3, row, entry, "Download file",
                                       ENTRY_CODE_DOWNLOAD_LEAGUE, index));
            ++index;
        }
    }

    void build_link_row(int32_t font_size_modifier)
    {
        // A larger font narrows the margins to widen each share: modifier 0 gives 240 and (1024 -
        // 480) / 5 = 108, modifier 2 gives 160 and 140. The division drops the remainder.
        const int32_t margin = 240 - 40 * font_size_modifier;
        const int32_t step = (w - 2 * margin) / 5;
        int32_t i = 0;
        for (const LINK_ENTRY& entry : link_entries) {
            // Centres the icon in its share: 240 + 54 - 16 = 278 for the first, then one step
            // further for each.
            const int32_t icon_x = margin + step / 2 - LINK_ICON / 2 + i * step;
            widgets.push_back(button({icon_x, h - 80, LINK_ICON, LINK_ICON}, entry.icon_style, "", entry.code));
            widgets.back().tool_tip = entry.caption;
            // The caption has its icon's share of the row, centred under
            // it: wider, it would lie over its neighbour's text.
            const int32_t centre = icon_x + LINK_ICON / 2;
            widgets.push_back(button(WM_RECT::from_corners(centre - step / 2, h - 44, centre - step / 2 + step - 1,
                                                           h - 27),
                                     "ENTRY_SCREEN_SMALL_BUTTON", entry.caption, entry.code));
            ++i;
        }
        widgets.push_back(label({0, h - 20, w, 18}, "ENTRY_SCREEN_VERSION_TEXT", "Version " + state.version));
    }

    std::vector<ENTRY_WIDGET> widgets;

private:
    // Both flags count, so a state with the switch off is treated as logged out whatever its other
    // flag says.
    bool logged_in() const { return state.online_enabled && state.logged_in; }
    void add_image(WM_RECT rect, const char* picture)
    {
        ENTRY_WIDGET image;
        image.kind = ENTRY_WIDGET_KIND::IMAGE;
        image.rect = rect;
        image.style = picture;
        widgets.push_back(image);
    }

    const ENTRY_SCREEN_STATE& state;
    const int32_t window_w;
    const int32_t window_h;
    const int32_t left;
    const int32_t top;
    const int32_t w;  // the panel as the window shows it
    const int32_t h;
};

}  // namespace

std::vector<ENTRY_WIDGET> entry_screen_layout(int32_t width, int32_t height, int32_t font_size_modifier,
                                              const ENTRY_SCREEN_STATE& state)
{
    LAYOUT layout(width, height, state);
    layout.build_backdrop();
    layout.build_main_buttons();
    layout.build_account_row();
    layout.build_league_list();
    layout.build_link_row(font_size_modifier);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // list would be copied.
    return std::move(layout.widgets);
}

// A count of zero adds nothing, even if a team name is set. From two teams on, only the number is
// shown and the team's name and role are ignored.
std::string entry_league_row_text(const ENTRY_LEAGUE_ROW& league)
{
    std::string text = league.marked ? "* " : "";
    text += league.name;
    if (league.user_team_count >= 2) {
        text += " (" + std::to_string(league.user_team_count) + " teams)";
    } else if (league.user_team_count == 1) {
        text += " (" + league.team_name;
        if (!league.team_nickname.empty())
            text += " " + league.team_nickname;
        if (!league.role.empty())
            text += ": " + league.role;
        text += ")";
    }
    return text;
}

// Writes only the account fields; the game name, version, sandbox flag and partner link keep what
// the caller set.
void read_online_state(ONLINE_LEAGUE_INTERFACE* client, bool online_enabled, ENTRY_SCREEN_STATE* state)
{
    state->online_enabled = online_enabled;
    // The order of the tests matters: the client is not called when the switch is off or the
    // pointer is null.
    state->logged_in = online_enabled && client && client->is_logged_in();
    // Cleared before the early return, so a logout or a second read leaves no old rows behind. The
    // user name may remain, but the layout reads it only when logged in.
    state->leagues.clear();
    if (!state->logged_in)
        return;
    state->user_name = client->stored_user_name.c_str();
    for (const ONLINE_LEAGUE_ENTRY& entry : client->user_leagues) {
        ENTRY_LEAGUE_ROW row;
        row.name = entry.name.c_str();
        row.marked = entry.marked;
        row.user_team_count = entry.user_team_count;
        row.team_name = entry.team_name.c_str();
        row.team_nickname = entry.team_nickname.c_str();
        row.role = entry.role.c_str();
        // Any difference counts, not just a higher number on the server.
        row.newer_files = get_local_league_file_version(entry.folder_name.c_str()) != entry.server_file_version;
        state->leagues.push_back(std::move(row));
    }
}
