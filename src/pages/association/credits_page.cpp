/*
 * Builds a one-screen credits page from fixed text arrays: team roles and library notices in a
 * grid on the left, helpers and testers in a grid on the right, and a clickable logo under the
 * left grid. The page factory gets two creation functions, one restoring a page from a link and
 * one starting it without arguments. create_page makes the frame first, because both grids and the
 * logo are its children and take their positions from its content size. The grid builders pass a
 * running row number through small helpers, which also switch the column layout between headings
 * and name pairs. A click on the logo comes back through handle_page as a code.
 */
#include "pages/association/credits_page.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/page_ids.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/data_device.h"
#include "platform/file_helpers.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

using namespace draft_views;

// The project has no web site of its own yet: the address is a reserved
// example domain, so the logo never leads anyone to a stranger's site.
const char* const DUVANELLE_PROJECT_ADDRESS = "https://duvanelle.example.org/";

namespace {

// Both the left grid's height and the logo's position use these two values, so they must change
// together. With a content height of 700 the grid's bottom corner is at 588 and the logo runs from
// 594 to 694, leaving the margin above and below it.
constexpr int32_t LOGO_SIZE = 100;
constexpr int32_t LOGO_MARGIN = 6;

// A caption with the people under it. Each name takes a grid row, so a role with an empty list
// would show no caption at all, only the spacer row.
struct ROLE {
    const char* caption;
    std::vector<const char*> names;
};
const ROLE TEAM_ROLES[] = {
    {"Lead Developers", {"Core maintainers", "Engine group"}},
    {"Artwork & Design", {"Skin group"}},
    {"Manual, In-Game Help", {"Help writers"}},
    {"Additional Coding", {"Data tools group", "Online group", "Test bench group"}},
};

// One entry is one grid row, so long sentences are broken by hand and an empty string makes a
// blank row.
const char* const NOTICES[] = {
    "Duvanelle Baseball (c) its contributors.",
    "",
    "Historical statistics are read from files the user supplies;",
    "their own licences apply to them.",
    "",
    "Historical league structures are entered by the user;",
    "the project ships no historical data.",
    "",
    "Person pictures are drawn by the program's own face generator.",
    "",
    "Window, input and sound: Simple DirectMedia Layer (SDL2),",
    "zlib licence, (c) Sam Lantinga and the SDL contributors.",
    "",
    "Platform abstraction uses:",
    "FreeType font engine (Freeware)",
    "IJG Jpeg image engine (Freeware)",
    "Zlib compression library (Freeware)",
    "libpng Png image engine (Freeware)",
    "expat XML parser (Freeware)",
    "",
    "The program also links:",
    "libcurl (curl licence), OpenSSL (Apache License 2.0),",
    "MariaDB Connector/C (LGPL 2.1), espeak-ng (GPL 3),",
    "expat (MIT), FreeType (FreeType Licence), libjpeg-turbo (IJG, BSD),",
    "libpng (libpng licence), zlib (zlib licence), liblzma (0BSD),",
    "OpenGL through the system's driver (Mesa: MIT).",
    "Fonts: DejaVu (Bitstream Vera licence).",
};

const char* const SERVICES[] = {"The bug reporters", "The league file testers", "The translators",
                                "The packaging helpers", "The benchmark runners"};
const char* const SPECIAL_THANKS[] = {
    "Everyone who shared a saved league - for the test files",
    "The reviewers of the rules - for every ruling on a doubtful case",
};
const char* const ROSTER_SET[] = {"The fictional roster authors", "The city and nation list authors",
                                  "The ballpark authors"};
// The order here does not matter, since build_helpers_grid sorts these names; the other lists
// appear in array order.
const char* const TESTERS[] = {"The accessibility testers", "The online league testers", "The help readers",
                               "The skin testers", "The long-season testers"};

// Gives null when memory runs out instead of throwing, as does the function below.
PAGE_BASE* page_from_link(PAGE_LINK* link) { return new (std::nothrow) CREDITS_PAGE(link); }
PAGE_BASE* page_from_arguments(const int32_t*, int32_t) { return new (std::nothrow) CREDITS_PAGE(); }

// Two names a row; an odd last name gets an empty cell beside it.
void name_pairs(WM_GRID* grid, int32_t* row, std::vector<std::string> names)
{
    // Needs the two-column layout in force, which heading and line both leave behind them. Five
    // names take three rows, the last with a blank second cell.
    for (size_t i = 0; i < names.size(); i += 2) {
        text_cell(grid, 0, *row, names[i].c_str());
        text_cell(grid, 1, *row, i + 1 < names.size() ? names[i + 1].c_str() : " ");
        ++*row;
    }
}

// Writes one full-width title row, then restores two equal columns so that name_pairs can follow
// directly. The caller's row number moves on by one.
void heading(WM_GRID* grid, int32_t* row, const char* text)
{
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, (*row)++, text, STYLE_GRID_TITLE_LEFT);
    const int16_t two[2] = {1, 1};
    grid->set_columns(2, two);
}

// Same column switch as heading but in the default style; an empty text serves as a spacer.
void line(WM_GRID* grid, int32_t* row, const char* text)
{
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, (*row)++, text);
    const int16_t two[2] = {1, 1};
    grid->set_columns(2, two);
}

void build_team_grid(PANEL_FRAME* frame, int32_t width, int32_t height)
{
    // The names and captions get the wider middle columns, and the outer two stay empty as side
    // margins. The max below keeps the bottom corner at 1 or more when the frame is too short: a
    // height of 100 would otherwise give -12.
    const int16_t four[4] = {2, 3, 3, 2};
    // The logo stands below the grid.
    WM_GRID* grid = background_grid(
        frame, WM_RECT::from_corners(0, 0, width / 2 - 3, std::max(height - LOGO_SIZE - 2 * LOGO_MARGIN, 1)), 4, four);
    if (!grid)
        return;
    int32_t row = 0;
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, row++, "Duvanelle Baseball Team", STYLE_GRID_TITLE_LEFT);
    grid->set_columns(4, four);
    for (const ROLE& role : TEAM_ROLES) {
        for (size_t i = 0; i < role.names.size(); ++i) {
            text_cell(grid, 0, row, "");
            // The caption stands only beside the first name. "Additional Coding" thus fills three
            // rows, with its caption on the first, and a spacer row follows.
            text_cell(grid, 1, row, i == 0 ? role.caption : "");
            text_cell(grid, 2, row, role.names[i]);
            text_cell(grid, 3, row++, "");
        }
        text_cell(grid, 0, row++, "");
    }
    // Notices need the full width, so the four columns are dropped for the rest of the grid.
    grid->set_columns(1, nullptr);
    for (const char* notice : NOTICES)
        text_cell(grid, 0, row++, notice);
    fit_cells(grid);
}

void build_helpers_grid(PANEL_FRAME* frame, int32_t width, int32_t height)
{
    const int16_t two[2] = {1, 1};
    // Starts 3 to the right of the middle while the team grid ends 3 to the left of it: for a
    // width of 1000, 503 and 497.
    WM_GRID* grid = background_grid(frame, WM_RECT::from_corners(width / 2 + 3, 0, width - 1, height - 1), 2, two);
    if (!grid)
        return;
    int32_t row = 0;
    heading(grid, &row, "Services Beyond the Call of Duty");
    name_pairs(grid, &row, {std::begin(SERVICES), std::end(SERVICES)});
    line(grid, &row, "");
    heading(grid, &row, "Special Thanks");
    for (const char* thanks : SPECIAL_THANKS)
        line(grid, &row, thanks);
    line(grid, &row, "");
    heading(grid, &row, "Roster Set");
    name_pairs(grid, &row, {std::begin(ROSTER_SET), std::end(ROSTER_SET)});
    line(grid, &row, "...plus many more from the Beta Team!");
    line(grid, &row, "");
    heading(grid, &row, "Beta Testing, Text Team & Tech Support");
    std::vector<std::string> testers(std::begin(TESTERS), std::end(TESTERS));
    // Sorts copies as strings, leaving the constant array alone. The comparison is by character
    // code, so capitals would come before small letters.
    std::sort(testers.begin(), testers.end());
    name_pairs(grid, &row, testers);
    line(grid, &row, "...and many more!");
    fit_cells(grid);
}

}  // namespace

CREDITS_PAGE::CREDITS_PAGE() : PAGE_BASE(CREDITS_PAGE_ID)
{
    tab_id = 1;
}

CREDITS_PAGE::CREDITS_PAGE(PAGE_LINK* link) : PAGE_BASE(CREDITS_PAGE_ID)
{
    // A failed read may leave user_id in doubt, so it is set back to 0. The page still gets built
    // after the message.
    if (!link || !read_long(link, &user_id)) {
        user_id = 0;
        error_msgbox("CREDITS_PAGE::CREDITS_PAGE - unable to read user id from page link");
    }
}

bool CREDITS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Must write the same single long that the link constructor reads. Failure here is fatal,
    // unlike a failed read.
    if (!link || !write_long(link, user_id))
        fatal_error_exit("CREDITS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

int32_t CREDITS_PAGE::monitor() { return monitor_with_help(help_view); }

int32_t CREDITS_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t)
{
    // Other codes are ignored, and the result is the same either way.
    if (code == CREDITS_CODE_LOGO)
        open_url_in_browser(DUVANELLE_PROJECT_ADDRESS);
    return WM_RESULT_NONE;
}

void CREDITS_PAGE::create_page()
{
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                                 .header_text = "DUVA 14 Credits"});
    if (!frame)
        fatal_error_exit("CREDITS_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    // Content size rather than area size, because the children are placed inside the frame. If a
    // grid can't be made, its builder returns and the rest of the page still appears.
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    build_team_grid(frame, width, height);
    build_helpers_grid(frame, width, height);
    // The logo sits near the bottom, left of the middle, and leads to the
    // project's address.
    if (auto* logo = make_widget<WM_IMAGE>(frame, WM_IMAGE_LAYOUT{.rect = {width / 2 - LOGO_SIZE - 16,
                                                                           height - LOGO_SIZE - LOGO_MARGIN,
                                                                           LOGO_SIZE, LOGO_SIZE},
                                                                  .code = CREDITS_CODE_LOGO,
                                                                  .click_flags = WM_IMAGE_FIRE_ON_RELEASE})) {
        int32_t cached = -1;
        // The skin's picture is const and is copied before scaling, so only the logo's own copy
        // changes size. Without a usable picture the widget stays, with its code but no image.
        if (const IMAGE* picture = get_skin_image(IMAGE_LOGO_ROUND, &cached); picture && picture->width > 0) {
            logo->picture.copy_image(picture);
            logo->picture.scale_to(LOGO_SIZE, LOGO_SIZE);
        }
    }
    if (!set_title("Credits", "", "Credits"))
        error_msgbox("CREDITS_PAGE::create_page - unable to set title");
}

void register_credits_page()
{
    // Both registrations use the same page id, one for each way of opening the page.
    register_page_class(CREDITS_PAGE_ID, &page_from_link);
    register_page_constructor(CREDITS_PAGE_ID, &page_from_arguments);
}
