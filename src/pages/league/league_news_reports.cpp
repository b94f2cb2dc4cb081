// The news page's reports tab: one of the league's generated report pages,
// written afresh on every build and shown in the in-game browser, chosen
// from the "Select League Report" menu.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "platform/message_boxes.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_news_reports.h"
#include "reports/league_home_page.h"
#include "reports/league_injuries_report.h"
#include "reports/league_performances_finances_pages.h"
#include "reports/league_player_pool_reports.h"
#include "reports/league_positional_strength_pages.h"
#include "reports/league_power_rankings_page.h"
#include "reports/league_preseason_prediction_page.h"
#include "reports/league_ranking_pages.h"
#include "reports/league_standings_page.h"
#include "reports/league_team_reports.h"
#include "reports/league_team_vs_team_page.h"
#include "reports/news_file_pages.h"
#include "ui/app/screen_ports.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/news_filters.h"
#include "ui/wm/floating_menu.h"

namespace {

// Drives the report menu and the report writing from one table, so a menu caption, its id and the
// function that generates its page stay in a single row. Building the view filters the rows by the
// league's rules and state to fill the menu, then forces the remembered selection into range, runs
// that row's writer and hands the resulting file name to both the title and the browser panel. The
// writer has to run before those two, since both need its file name. The selection lives in the
// shared page_selections, which is corrected in place.
enum REPORT_SHOWN : uint8_t { ALWAYS, WITH_WAIVERS, PAST_PRESEASON, TOP_LEAGUE, WITH_MINOR_LEAGUES };

// The text news files the conversion turns into pages.
enum NEWS_FILE_KIND : int32_t {
    // These values go to the converter as plain integers, so renumbering one here changes which
    // file is asked for.
    NEWS_FILE_MAJOR_TRANSACTIONS = 4,
    NEWS_FILE_ALL_TRANSACTIONS = 5,
    NEWS_FILE_LEAGUE_NEWS = 6,
    NEWS_FILE_INJURIES = 7,
    NEWS_FILE_DRAFT_LOG = 8,
};

KELM_STRING news_file(int32_t kind, int32_t league_id)
{
    return convert_txt_news_file_to_html(kind, league_id, 0, 0, 1);
}

struct REPORT_ENTRY {
    const char* caption;
    int32_t id;
    bool separator;
    // Consulted only when the menu is filled; looking up and writing a report by id doesn't check
    // it.
    REPORT_SHOWN shown;
    // A plain function pointer, so the lambdas in the table can't capture anything. Each one fixes
    // the extra arguments of its generator: ids 511 and 515 call the same free agents function,
    // with false and true.
    KELM_STRING (*write)(int32_t league_id);
};

// Row order is menu order, and the ids needn't follow it: 528 comes first and 508 follows 510. Ids
// must be unique, because the lookup stops at the first match.
const REPORT_ENTRY REPORTS[] = {
    {"DUZ Home", 528, false, ALWAYS, [](int32_t l) { return make_league_home_page(l); }},
    {"League Standings", 501, true, ALWAYS, [](int32_t l) { return make_league_standings_page(l); }},
    {"League Batting Stats", 502, false, ALWAYS, [](int32_t l) { return make_league_batting_report(l); }},
    {"League Pitching Stats", 503, false, ALWAYS, [](int32_t l) { return make_league_pitching_report(l); }},
    {"League Fielding Stats", 504, false, ALWAYS, [](int32_t l) { return make_league_fielding_report(l); }},
    {"News Log", 505, true, ALWAYS, [](int32_t l) { return news_file(NEWS_FILE_LEAGUE_NEWS, l); }},
    {"Major Transactions", 506, false, ALWAYS, [](int32_t l) { return news_file(NEWS_FILE_MAJOR_TRANSACTIONS, l); }},
    {"All Transactions", 507, false, ALWAYS, [](int32_t l) { return news_file(NEWS_FILE_ALL_TRANSACTIONS, l); }},
    {"Trading Block", 522, false, ALWAYS, [](int32_t l) { return make_league_trading_block_page(l); }},
    {"Waiver Wire", 523, false, WITH_WAIVERS, [](int32_t l) { return make_league_waiver_wire_block_page(l); }},
    {"Last Draft Log", 510, false, ALWAYS, [](int32_t l) { return news_file(NEWS_FILE_DRAFT_LOG, l); }},
    {"Injury Log", 508, true, ALWAYS, [](int32_t l) { return news_file(NEWS_FILE_INJURIES, l); }},
    {"Under The Knife - Injury Report", 509, false, ALWAYS, [](int32_t l) { return make_league_injuries_report(l); }},
    {"Free Agents", 511, true, ALWAYS, [](int32_t l) { return make_league_free_agents_report(l, false, -1); }},
    {"Upcoming Free Agents", 515, false, ALWAYS,
     [](int32_t l) { return make_league_free_agents_report(l, true, -1); }},
    {"Rookie Draft Pool Batter", 516, false, ALWAYS,
     [](int32_t l) { return make_league_rookie_draft_pool_report(true, l, 0); }},
    {"Rookie Draft Pool Pitcher", 517, false, ALWAYS,
     [](int32_t l) { return make_league_rookie_draft_pool_report(false, l, 0); }},
    {"Positional Strength by Teams", 514, false, ALWAYS,
     [](int32_t l) { return make_league_positional_strength_overview_teams(l); }},
    {"Positional Strength by Positions", 512, false, ALWAYS,
     [](int32_t l) { return make_league_positional_strength_overview_positions(l); }},
    {"Available Coaches", 513, false, ALWAYS, [](int32_t l) { return make_league_available_coaches_page(l); }},
    {"Preseason Predictions", 527, true, PAST_PRESEASON,
     [](int32_t l) { return make_league_preseason_prediction_report(l, false); }},
    {"Team Power Rankings", 518, true, ALWAYS, [](int32_t l) { return make_league_team_power_rankings_page(l, false); }},
    {"Team vs Team", 519, true, ALWAYS, [](int32_t l) { return make_league_team_vs_team_page(l); }},
    {"Top Game Performances", 525, false, ALWAYS,
     [](int32_t l) { return make_league_top_game_performances_page(l); }},
    {"Top Players", 521, false, ALWAYS, [](int32_t l) { return make_league_top_players_page(l); }},
    {"Top Prospects", 520, false, TOP_LEAGUE, [](int32_t l) { return make_league_top_prospects_page(l); }},
    {"Top Minor League Systems", 524, false, WITH_MINOR_LEAGUES,
     [](int32_t l) { return make_league_top_minor_league_systems_page(l); }},
    {"Financial Report", 526, true, TOP_LEAGUE, [](int32_t l) { return make_league_financial_report(l); }},
};

bool offered(const REPORT_ENTRY& entry, const LEAGUE& league)
{
    // A REPORT_SHOWN value without a case here would fall through to the final return and always
    // be offered.
    switch (entry.shown) {
    // A waiver period of 0 hides the Waiver Wire row.
    case WITH_WAIVERS: return league.rules_waiver_period_length != 0;
    case PAST_PRESEASON: return league.league_state != LEAGUE_STATE_PRESEASON;
    // A league whose parent id is, say, 100 loses both Top Prospects and Financial Report, while
    // one with parent id 0 keeps them.
    case TOP_LEAGUE: return league.parent_league_id == 0;
    case WITH_MINOR_LEAGUES: return league.has_minor_leagues();
    case ALWAYS: break;
    }
    return true;
}

const REPORT_ENTRY& entry_of(int32_t id)
{
    for (const REPORT_ENTRY& entry : REPORTS)
        if (entry.id == id)
            return entry;
    // Picked by position, not by id, so inserting or moving rows ahead of League Standings means
    // changing this index. Returning a row instead of null lets callers use the result without a
    // check.
    return REPORTS[1];  // "League Standings"
}

}  // namespace

std::vector<LEAGUE_REPORT_ITEM> league_report_menu_items(const LEAGUE& league)
{
    // Captions come from string literals in the table, so the text they point to lives as long as
    // the program.
    std::vector<LEAGUE_REPORT_ITEM> items;
    for (const REPORT_ENTRY& entry : REPORTS)
        if (offered(entry, league))
            items.push_back({entry.caption, entry.id, entry.separator});
    return items;
}

int32_t checked_league_report(int32_t id)
{
    // Both bounds are inclusive. An unset selection of 0, if below the range, becomes the first
    // report.
    return id >= LEAGUE_REPORT_FIRST && id <= LEAGUE_REPORT_LAST ? id : LEAGUE_REPORT_FIRST;
}

KELM_STRING write_league_report(int32_t id, int32_t league_id)
{
    // Two fallbacks apply in turn: an id out of range becomes the first one, then an id in range
    // but without a row gets League Standings. Some writer is therefore run for any id.
    return entry_of(checked_league_report(id)).write(league_id);
}

void LEAGUE_NEWS_PAGE::create_reports_view(const LEAGUE& league)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = "Select League Report"});
    // The loop below dereferences menu and popup unchecked, so it relies on this call not
    // returning. The later failures only show a message and leave the page.
    if (!menu || !menu->popup)
        fatal_error_exit("LEAGUE_NEWS_PAGE::create_page - unable to create the report menu");
    for (const LEAGUE_REPORT_ITEM& item : league_report_menu_items(league)) {
        // The item's id is passed both inside the widget code and as a value of its own.
        menu->popup->add_item(&page_event_callback, widget_code(item.id), item.id, item.separator, item.caption);
        menu->position_popup();
    }
    frame->add_header_object(menu);

    // A reference, so the corrected id is stored back and the next build starts from a valid
    // selection.
    int32_t& report = page_selections.selected_league_report;
    report = checked_league_report(report);
    // Runs the generator on each build, even if the title or the browser then fails.
    const KELM_STRING file_name = write_league_report(report, league_id);
    // The title comes first: a panel built and then dropped would leave
    // its buttons in the frame's header.
    const std::string history = std::string(NEWS_NETWORK_NAME) + " - " + file_name.c_str();
    if (!set_title(NEWS_NETWORK_NAME, "", history.c_str())) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
        // The menu is already in the header by now, so each early return still arranges it, as the
        // normal path does.
        frame->arrange_header_objects();
        return;
    }
    // With no database loaded the folder is null, no panel is built and the check below reports
    // it.
    const FOLDER* folder = current_database ? current_database->html_leagues_folder : nullptr;
    // The nothrow form yields null when memory runs out, so one test covers both that and a
    // missing folder. The panel is one unit shorter than the content area: a height of 600 gives
    // 599.
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, frame->get_content_width(),
                                                              int16_t(frame->get_content_height() - 1), frame, false,
                                                              false, false, file_name)
                           : nullptr;
    if (!browser) {
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to create browser panel");
        frame->arrange_header_objects();
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
    frame->arrange_header_objects();
}
