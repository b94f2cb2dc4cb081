/*
 * Puts the league's front page together and keeps it running. A page starts from a link or with
 * defaults; create_page then settles which league to show, builds the frame and fills it, in an
 * order that lets later parts use sizes and settings fixed by earlier ones. Clicks come back
 * through handle_page, which stores a view choice in the page or in the two run-wide settings and
 * requests a refresh. Between clicks monitor slides the score strip by the timing in step_ticker.
 */
#include "pages/league/league_home_page.h"

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/league/league_home_views.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/pump.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/box_score_opener.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

int32_t home_page_tab = HOME_TAB_STANDINGS;
int32_t home_page_leader_sub_league = 0;

namespace {

constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t DATE_STYLE_TITLE = 8;
constexpr int32_t STRIP_HEIGHT = 28;
// At a content height of 640 the strip starts at 612 and the boxes end at 610, which keeps a small
// gap; without a strip they end at 639.
constexpr int32_t STRIP_ROOM = 30;         // what the strip takes off the boxes above it
constexpr int32_t NO_STRIP_ROOM = 1;
constexpr int32_t BOX_GAP = 4;
constexpr int32_t NEWS_BOTTOM_GAP = 44;
constexpr int32_t TAB_ROW_EXTRA = 4;
constexpr int32_t TOPIC_OPENS_NEWS = 1;    // the news page's tab that reads one message

// Both tables are indexed by LEAGUE_HOME_TAB, so their order has to follow the enum: a click on
// caption 2 selects HOME_TAB_TRANSACTIONS.
const char* const TAB_CAPTIONS[HOME_TAB_COUNT] = {"STANDINGS", "EVENTS", "TRANS.", "INJURIES", "MILESTONES"};
const int16_t TAB_WEIGHTS[HOME_TAB_COUNT] = {5, 4, 4, 4, 5};

LEAGUE* find_league(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

bool real_time_day_runs()
{
    const DATABASE* database = current_database;
    return database && database->world && database->world->rts_running;
}

// The frame the score strip slides through: a cell past its edge comes into
// view as the strip moves, so the screen check takes it as slid away.
class TICKER_FRAME final : public WM_SCRIPT {
public:
    using WM_SCRIPT::WM_SCRIPT;
    void draw() override
    {
        // The view has to be a named local made before the base draw: it lives until the function
        // ends and so covers the drawing of the cells. At x 0 and width 1280 it spans 0 to 1279.
        const WM_SLIDE_VIEW view(x, x + width - 1);
        WM_SCRIPT::draw();
    }
};

}  // namespace

int32_t home_user_team_id()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

int32_t home_user_league_id()
{
    const DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager ? manager->league_id : 0;
}

// The strip is either waiting or sliding. With a 1500 wide strip in a 1280 wide frame, and clock
// 0, a call at 4001 ends the wait and restarts the clock without reporting a move; one at 4027
// slides to offset 1. At offset 220 the end shows and the wait begins again.
bool step_ticker(TICKER_STATE* state, uint32_t now, int32_t strip_width, int32_t frame_width)
{
    if (!state || strip_width <= frame_width)
        return false;
    // Unsigned differences stay right across the tick count's wrap.
    const uint32_t elapsed = now - state->clock;
    if (state->paused) {
        if (elapsed > TICKER_PAUSE_MS) {
            state->clock = now;
            state->paused = 0;
            state->offset = 0;
        }
        return false;
    }
    if (elapsed <= TICKER_STEP_MS)
        return false;
    // The clock takes the present tick and the offset grows by one however late the call comes:
    // after 200 ms the strip still moves a single pixel.
    state->clock = now;
    ++state->offset;
    if (state->offset >= strip_width - frame_width)
        state->paused = 1;
    return true;
}

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE() : PAGE_BASE(LEAGUE_HOME_PAGE_ID)
{
    reset_view();
}

LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE(PAGE_LINK* link) : PAGE_BASE(LEAGUE_HOME_PAGE_ID)
{
    // A link that cannot be read whole keeps the defaults of a new page.
    reset_view();
    league_id = -1;
    int32_t read_league = -1;
    if (!link || !read_long(link, &read_league)) {
        error_msgbox("LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - unable to read user id from page link");
        league_id = 1;
        return;
    }
    league_id = read_league;
    // Read in the order write_to_page_link writes them: league first, then headline and standings
    // table. The array starts with the defaults and the loop stops at the first failed read.
    int32_t values[2] = {selected_headline, standings_selection};
    for (int32_t& value : values)
        if (!read_long(link, &value))
            break;
    selected_headline = values[0];
    standings_selection = values[1];
    // Only a league that exists becomes the current one: a stale link must
    // not leave the program pointing at nothing.
    if (find_league(league_id))
        current_league_id = league_id;
}

// Both constructors start here. The fresh ticker state is paused with clock 0, so the clock must
// be set to the present tick: otherwise the time since tick 0 would count as waiting and the first
// pause could be over at once.
void LEAGUE_HOME_PAGE::reset_view()
{
    league_id = 1;
    selected_headline = 0;
    standings_selection = -1;
    ticker = TICKER_STATE{};
    ticker.clock = get_tick_count();
}

bool LEAGUE_HOME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link)
        return false;
    if (!write_long(link, league_id))
        fatal_error_exit("LEAGUE_HOME_PAGE::write_to_page_link - unable to write user id to page link");
    write_long(link, selected_headline);
    write_long(link, standings_selection);
    return true;
}

int32_t LEAGUE_HOME_PAGE::monitor()
{
    // step_ticker comes last in the test because it changes the ticker: the checks before it keep
    // the offset from running on when there is no strip or the real-time day runs.
    if (ticker_strip && ticker_frame && !real_time_day_runs() &&
        step_ticker(&ticker, get_tick_count(), ticker_strip->width, ticker_frame->width)) {
        ticker_strip->move_to(clamp16(ticker_frame->x - ticker.offset), ticker_strip->y);
        ticker_frame->show(false);
    }
    return monitor_with_help(0);
}

// Codes that change a view setting break out of the switch and reach the refresh; those that open
// something else, and unknown codes, return directly.
int32_t LEAGUE_HOME_PAGE::handle_page(WM_SCREEN_OBJECT*, int32_t code, int32_t value)
{
    switch (code) {
    case HOME_CODE_HEADLINE: selected_headline = value; break;
    case HOME_CODE_TAB:
        // A value from outside the tabs keeps the tab shown.
        if (value >= 0 && value < HOME_TAB_COUNT)
            home_page_tab = value;
        break;
    case HOME_CODE_STANDINGS: standings_selection = value; break;
    // Taken unchecked; build_leaders_menu brings a value out of range back to -1 before the
    // leaderboards use it.
    case HOME_CODE_LEADERS: home_page_leader_sub_league = value; break;
    case HOME_CODE_BOX_SCORE: return open_box_score(value);
    case LINK_PAGE_HANDLER: {
        // The message id names the news page's message; the headline index
        // stays as it was.
        const int32_t arguments[2] = {TOPIC_OPENS_NEWS, value};
        return create_page_from_arguments(LEAGUE_NEWS_PAGE_ID, arguments, 2) == PAGE_CREATED ? WM_RESULT_SWITCH
                                                                                             : WM_RESULT_NONE;
    }
    default: return WM_RESULT_NONE;
    }
    request_refresh();
    return WM_RESULT_NONE;
}

// The league is looked up from current_league_id, which replaces whatever league_id the
// constructor set, so a link to a league that does not exist ends up showing the current one. The
// result is null when there is no database or no main league is found.
LEAGUE* LEAGUE_HOME_PAGE::take_current_league()
{
    league_id = current_league_id;
    if (LEAGUE* league = find_league(league_id))
        return league;
    // A stale current league (a league deleted since) falls back to the
    // main league rather than ending the program.
    LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    if (main) {
        add_to_log_file("LEAGUE_HOME_PAGE::create_page", "invalid league ID: the main league is shown", true);
        current_league_id = league_id = main->league_id;
    }
    return main;
}

// The pointers are cleared first because the builders do not set them on each path; a value kept
// from an earlier build would be taken for a live widget.
void LEAGUE_HOME_PAGE::create_page()
{
    frame = nullptr;
    tab_grid = nullptr;
    headline_grid = nullptr;
    article = nullptr;
    ticker_frame = nullptr;
    ticker_strip = nullptr;
    LEAGUE* league = take_current_league();
    if (!league) {
        error_msgbox("LEAGUE_HOME_PAGE::create_page - invalid league ID");
        return;
    }
    if (!build_frame(league))
        return;
    const int32_t height = frame->get_content_height();
    // The strip is built before the boxes since its presence decides where they end, and the menu
    // before the leaderboards since it corrects their sub-league setting.
    const int32_t bottom_room = build_strip(league) ? STRIP_ROOM : NO_STRIP_ROOM;
    build_leaders_menu(league);
    const int32_t left_width = content_column_span(6) - 20;
    // At height 640 this is 2 * 213 - 44 = 382, so the tab box below starts at 386.
    const int32_t news_bottom = 2 * (height / 3) - NEWS_BOTTOM_GAP;
    build_home_news_box(*this, *league, WM_RECT::from_corners(0, 0, left_width, news_bottom));
    build_tab_box(league, news_bottom + BOX_GAP, left_width, height - bottom_room);
    build_leaderboards(league, left_width, height - bottom_room);
}

// True means the strip's frame exists, even if the strip in it could not be built, because the
// frame takes the room either way.
bool LEAGUE_HOME_PAGE::build_strip(LEAGUE* league)
{
    if (real_time_day_runs())
        return false;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    ticker_frame = make_widget<TICKER_FRAME>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, height - STRIP_HEIGHT, width - 1, height - 1),
                               .style = STYLE_BLACK_TRANSPARENT_BACKGROUND,
                               .text = ""});
    if (!ticker_frame)
        return false;
    build_home_score_strip(*this, *league);
    return true;
}

// Boxes and kinds are paired by index, so both arrays must keep the same order. A content height
// of 640 splits the rows at 320, with the upper boxes ending at 315.
void LEAGUE_HOME_PAGE::build_leaderboards(LEAGUE* league, int32_t left_width, int32_t bottom)
{
    const int32_t width = frame->get_content_width();
    const int32_t half = frame->get_content_height() / 2;
    const int32_t middle = left_width + content_column_span(3) + 14;
    const WM_RECT boxes[4] = {
        WM_RECT::from_corners(left_width + BOX_GAP, 0, middle, half - 5),
        WM_RECT::from_corners(middle + BOX_GAP, 0, width - 1, half - 5),
        WM_RECT::from_corners(left_width + BOX_GAP, half, middle, bottom),
        WM_RECT::from_corners(middle + BOX_GAP, half, width - 1, bottom),
    };
    const HOME_LEADER_BOX kinds[4] = {HOME_BATTING_LEADERS, HOME_PITCHING_LEADERS, HOME_TEAM_BATTING_LEADERS,
                                      HOME_TEAM_PITCHING_LEADERS};
    for (int32_t i = 0; i < 4; ++i)
        build_home_leader_box(frame, *league, kinds[i], boxes[i], home_page_leader_sub_league);
}

// Failing to make the frame ends the program; a title that cannot be set only stops the build,
// leaving an empty frame in the area.
bool LEAGUE_HOME_PAGE::build_frame(LEAGUE* league)
{
    const std::string caption = std::string(league->name.c_str()) + " Home Page";
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .header_text = caption.c_str()});
    if (!frame)
        fatal_error_exit("LEAGUE_HOME_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);
    const WORLD* world = current_database ? current_database->world : nullptr;
    const KELM_STRING sub_title = world ? get_date_string(world->current_date, DATE_STYLE_TITLE) : KELM_STRING("");
    if (!set_title(caption.c_str(), sub_title.c_str(), caption.c_str())) {
        error_msgbox("LEAGUE_HOME_PAGE::create_page - unable to set title");
        return false;
    }
    if (IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE); logo && upper_area_page)
        upper_area_page->set_title(caption.c_str(), sub_title.c_str(), TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr,
                                   logo, logo, nullptr);
    return true;
}

void LEAGUE_HOME_PAGE::build_leaders_menu(LEAGUE* league)
{
    // With no sub-leagues the upper limit is -1, so even the setting's starting value of 0 becomes
    // -1.
    const int32_t sub_leagues = league->count_sub_leagues();
    // A setting kept from a league with more sub-leagues shows them all.
    if (home_page_leader_sub_league > sub_leagues - 1 || home_page_leader_sub_league < -1)
        home_page_leader_sub_league = -1;
    const SUB_LEAGUE* chosen = league->get_sub_league(home_page_leader_sub_league);
    const std::string caption =
        std::string("Leaderboards: ") + (chosen ? chosen->name.c_str() : "COMBINED");
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = caption.c_str()});
    if (!menu)
        return;
    menu->popup->add_item(&page_event_callback, widget_code(HOME_CODE_LEADERS), -1, false, "COMBINED");
    for (int32_t s = 0; s < sub_leagues && s < 2; ++s)
        menu->popup->add_item(&page_event_callback, widget_code(HOME_CODE_LEADERS), s, false,
                              league->get_sub_league(s)->name.c_str());
    frame->add_header_object(menu);
}

void LEAGUE_HOME_PAGE::build_tab_box(LEAGUE* league, int32_t top, int32_t right, int32_t bottom)
{
    // The grid starts with rows 4 pixels taller, and the tab buttons go into row 0 at that height;
    // the normal height is set before the chosen tab's own builder runs.
    tab_grid = create_grid_with_background(frame, clamp16(0), clamp16(top), clamp16(right), clamp16(bottom),
                                           clamp16(gs_grid_row_height + TAB_ROW_EXTRA), HOME_TAB_COUNT, TAB_WEIGHTS,
                                           skin_style(STYLE_GRID_BEIGE_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (!tab_grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    if (home_page_tab < 0 || home_page_tab >= HOME_TAB_COUNT)
        home_page_tab = HOME_TAB_STANDINGS;
    for (int32_t tab = 0; tab < HOME_TAB_COUNT; ++tab)
        make_cell_widget<WM_BUTTON>(
            tab_grid, GRID_COLUMN{tab}, GRID_ROW{0},
            WM_BUTTON_LAYOUT{.style = tab == home_page_tab ? STYLE_PANEL_FRAME_TAB_MID_SELECTED : STYLE_PANEL_FRAME_TAB_MID,
                             .caption = TAB_CAPTIONS[tab],
                             .code = HOME_CODE_TAB,
                             .value = tab});
    tab_grid->set_row_height(gs_grid_row_height);
    switch (home_page_tab) {
    case HOME_TAB_STANDINGS: build_home_standings_tab(*this, *league, tab_grid); break;
    case HOME_TAB_EVENTS: build_home_events_tab(*league, tab_grid); break;
    case HOME_TAB_TRANSACTIONS: build_home_transactions_tab(*league, tab_grid); break;
    case HOME_TAB_INJURIES: build_home_injuries_tab(*league, tab_grid); break;
    case HOME_TAB_MILESTONES: build_home_milestones_tab(*league, tab_grid); break;
    default: break;
    }
    frame->add_child(tab_grid, true);
}

namespace {

PAGE_BASE* home_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) LEAGUE_HOME_PAGE(link);
}
// The arguments are ignored: a page opened this way starts with defaults and shows the current
// league.
PAGE_BASE* home_page_from_arguments(const int32_t*, int32_t)
{
    return new (std::nothrow) LEAGUE_HOME_PAGE();
}

}  // namespace

// Has to run before anything asks the factory for LEAGUE_HOME_PAGE_ID; links and arguments are
// registered separately under the same id.
void register_league_home_page()
{
    register_page_class(LEAGUE_HOME_PAGE_ID, &home_page_from_link);
    register_page_constructor(LEAGUE_HOME_PAGE_ID, &home_page_from_arguments);
}
