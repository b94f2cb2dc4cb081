// The team menu: the team selector and every view and report of the team
// screen for the chosen team.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "ui/app/app_settings.h"
#include "ui/menus/complex_menu.h"
#include "ui/menus/complex_menu_parts.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

// Codes shared by many entries: the last argument of add_entry picks the page, and its numbers are
// separate per code. 35 is Team News as a view but the Positional Strength Report as a report.
// Entries with a code of their own, such as "Trade Player(s)", pass 0.
constexpr int32_t CODE_TEAM_VIEW = 105;
constexpr int32_t CODE_TEAM_REPORT = 106;

// PTRARRAY::sort hands over untyped elements, so the sorted array must hold TEAM pointers and
// nothing else. The context argument is not used.
int teams_a_to_z(const void* a, const void* b, void*)
{
    return compare_teams_by_name(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b), 1);
}

}  // namespace

// Works in three stages: the selector, then the title for the chosen team, then three columns
// whose entries depend on the rules of the team's league. The selector comes first so that a team
// can still be picked when the later stages stop early.
void COMPLEX_MENU_POPUP::build_team_menu()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    const int32_t F = gs_font_size_modifier;
    // The width must be final here, because the columns are cut from client_width(). The height is
    // provisional and is replaced at the end, once the rows are known. With F = 1 this gives 680
    // by 462.
    resize_popup(640 + 40 * F, 412 + 50 * F);

    auto* selector = new (std::nothrow)
        WM_MENU(0, 0, 259, 29, skin_style(STYLE_COMPLEX_MENU_HEADLINE_BUTTON), "Select active team...",
                WM_MENU_BELOW, skin_style(STYLE_MENU_BAR_MENU_POPUP), skin_style(STYLE_MENU_BAR_MENU_ITEM_ICON),
                skin_style(STYLE_MENU_BAR_MENU_ITEM_ICON_ALTERNATE), skin_style(STYLE_MENU_BAR_MENU_SEPARATOR),
                nullptr, nullptr, nullptr);
    if (selector)
        canvas->add_child(selector, true);
    // The selector lists the teams of the league being browsed; the entries further down follow
    // the shown team's own league, which can be another one.
    LEAGUE* current_league = world ? world->get_league(current_league_id) : nullptr;
    if (selector && selector->popup && database && current_league) {
        PTRARRAY teams;
        current_league->get_teams(&teams, true);
        teams.sort(&teams_a_to_z);
        for (int32_t i = 0; i < teams.count; ++i) {
            auto* club = static_cast<TEAM*>(teams.get(i));
            // Only ids from 1 to 99999 get an item. The id is added to COMPLEX_MENU_TEAM_ITEM_BASE
            // to form the item's code, so this bound also keeps the codes within a fixed span
            // above the base.
            if (!club || club->team_id <= 0 || club->team_id >= 100000)
                continue;
            const std::string text = std::string(club->name.c_str()) + " " + club->nickname.c_str();
            WM_BUTTON* item = selector->popup->add_item(&COMPLEX_MENU_POPUP::handle_callback, this,
                                                        COMPLEX_MENU_TEAM_ITEM_BASE + club->team_id, false,
                                                        text.c_str());
            if (item) {
                if (const IMAGE* logo = club->get_logo_image(16, 16); logo && logo->has_pixels()) {
                    item->icon.copy_image(logo);
                    if (item->icon.width != 16 || item->icon.height != 16)
                        item->icon.scale_to(16, 16);
                }
            }
        }
        // Without a current team the first one in name order becomes current. This has to follow
        // the sort, and come before the subject falls back to current_team_id below.
        if (current_team_id < 1 && teams.count > 0)
            current_team_id = static_cast<TEAM*>(teams.get(0))->team_id;
        teams.remove_all();
        selector->position_popup();
    }
    // A subject that is already set wins over the current team.
    if (subject < 1)
        subject = current_team_id;
    TEAM* team = database && subject > 0 ? database->get_team(subject) : nullptr;
    set_title(team ? upper_text(team->get_team_name_alt(true)).c_str() : "Please select a team!");
    add_line(0, 37, client_width() - 1, 37);
    // The selector and the title stay in a small popup, with no columns.
    if (!team) {
        resize_popup(320, 160);
        return;
    }
    // From here on world is not null, since the league was fetched through it; the draft check
    // below relies on that.
    LEAGUE* league = world ? world->get_league(team->league_id) : nullptr;
    if (!league)
        return;

    const int32_t cw = client_width();
    add_image(cw - 32, 2, 32, 32, team->get_logo_image(50, 50));
    // Each column ends 6 pixels before its dividing line and the next starts 6 after it. For a
    // client width of 640, third is 213: column 1 spans 0 to 205, the line stands at 211, and
    // column 2 spans 217 to 418.
    const int32_t third = cw / 3;
    const int32_t top = 46;
    const int32_t bottom = client_height() - 1;
    // Two independent conditions: a team can have a parent and affiliates of its own, or neither.
    // The first opens finances, waivers, trades and prospects, the second the pages about the
    // organization below the team.
    const bool no_parent = team->parent_team_id == 0;
    const bool affiliates = team->has_affiliates();
    HUMAN_MANAGER* manager = database->active_human_manager;

    WM_GRID* column_1 = add_column(0, top, third - 8, bottom);
    // Headlines, spacers and entries each take one row and advance the counter only when added, so
    // a skipped entry leaves no hole and the final value is the column's row count.
    int32_t row = 0;
    add_headline(row++, "BASICS", IMAGE_MENU_ICON_BASICS);
    add_entry(0, row++, "Team Home Screen", CODE_TEAM_VIEW, 1);
    add_entry(0, row++, "Scores & Schedule", CODE_TEAM_VIEW, 30);
    add_spacer(row++, 8);
    add_headline(row++, "MANAGEMENT", IMAGE_MENU_ICON_YOUR_JOB);
    // Needs an active manager with a team, and either the signing period or a first-year draft
    // today.
    if (manager && manager->team_id > 0 &&
        (league->draft_signing_period ||
         world->is_event_today(true, league->league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT)))
        add_entry(0, row++, "Negotiate with Draftees", 114, 0);
    add_entry(0, row++, "Roster Overview", CODE_TEAM_VIEW, 4);
    add_entry(0, row++, "Pitching Staff", CODE_TEAM_VIEW, 11);
    // The designated hitter rule is read per sub-league, so two teams of one league can open
    // different views here.
    add_entry(0, row++, "Lineups & Depth Charts", CODE_TEAM_VIEW,
              league->sub_league_uses_dh(team->sub_league_id) ? 14 : 12);
    add_entry(0, row++, "Team Strategy", CODE_TEAM_VIEW, 22);
    add_entry(0, row++, "Player Strategy", CODE_TEAM_VIEW, 23);
    add_spacer(row++, 8);
    add_headline(row++, "TRANSACTIONS", IMAGE_MENU_ICON_TRANSACTIONS);
    if (league->postseason_roster_rules && league->league_state == LEAGUE_STATE_PLAYOFFS &&
        league->team_in_playoffs(team->team_id))
        add_entry(0, row++, "Playoff Roster", CODE_TEAM_VIEW, 41);
    add_entry(0, row++, "Organization Overview", CODE_TEAM_VIEW, 5);
    add_entry(0, row++, "Disabled List", CODE_TEAM_VIEW, 6);
    if (affiliates)
        add_entry(0, row++, "Minor Leagues", CODE_TEAM_VIEW, 7);
    if (no_parent && league->rules_waiver_period_length != 0)
        add_entry(0, row++, "Waivers & DFA", CODE_TEAM_VIEW, 8);
    if (no_parent && league->rules_trading) {
        add_entry(0, row++, "Trade Player(s)", 21, 0);
        add_entry(0, row++, "Player Trade Status", CODE_TEAM_VIEW, 9);
    }
    const int32_t column_1_rows = row;
    add_line(third - 2, top, third - 2, bottom);

    WM_GRID* column_2 = add_column(third + 4, top, 2 * third - 8, bottom);
    row = 0;
    add_headline(row++, "FRONT OFFICE", IMAGE_MENU_ICON_FRONT_OFFICE);
    if (no_parent)
        add_entry(0, row++, "Team Finances", CODE_TEAM_VIEW, 24);
    if (affiliates) {
        add_entry(0, row++, "Salary Obligations", CODE_TEAM_REPORT, 39);
        add_entry(0, row++, "Possible Free Agents", CODE_TEAM_VIEW, 26);
        add_entry(0, row++, "Scouting", CODE_TEAM_VIEW, 28);
        add_entry(0, row++, "Player Development", CODE_TEAM_VIEW, 40);
        // One non-zero amount, amateur or established, is enough, but only for a team with
        // affiliates.
        if (league->intl_amateur_fa_amount != 0 || league->intl_established_fa_amount != 0)
            add_entry(0, row++, "International Complex", CODE_TEAM_VIEW, 44);
    }
    add_entry(0, row++, "Personnel", CODE_TEAM_VIEW, 29);
    add_spacer(row++, 8);
    add_headline(row++, "LOGS", IMAGE_MENU_ICON_LOGS);
    add_entry(0, row++, "News Log", CODE_TEAM_REPORT, 43);
    add_entry(0, row++, "Injury Log", CODE_TEAM_REPORT, 44);
    add_entry(0, row++, "Major Transactions", CODE_TEAM_REPORT, 41);
    add_entry(0, row++, "All Transactions", CODE_TEAM_REPORT, 42);
    const int32_t column_2_rows = row;
    add_line(2 * third - 2, top, 2 * third - 2, bottom);

    WM_GRID* column_3 = add_column(2 * third + 4, top, cw - 1, bottom);
    row = 0;
    add_headline(row++, "INFO & REPORTS", IMAGE_MENU_ICON_INFO);
    add_entry(0, row++, "Team News", CODE_TEAM_VIEW, 35);
    add_entry(0, row++, "Statistics & Leaders", CODE_TEAM_VIEW, 34);
    add_entry(0, row++, "Player Batting Stats", CODE_TEAM_REPORT, 31);
    add_entry(0, row++, "Player Pitching Stats", CODE_TEAM_REPORT, 32);
    add_entry(0, row++, "Player Fielding Stats", CODE_TEAM_REPORT, 33);
    add_entry(0, row++, "Positional Strength Report", CODE_TEAM_REPORT, 35);
    add_entry(0, row++, "Player Ratings", CODE_TEAM_REPORT, 34);
    add_entry(0, row++, "Player Potential Ratings", CODE_TEAM_REPORT, 36);
    add_entry(0, row++, "Player Development Rep.", CODE_TEAM_REPORT, 37);
    if (no_parent)
        add_entry(0, row++, "Top Prospects", CODE_TEAM_REPORT, 46);
    if (affiliates)
        add_entry(0, row++, "Minor League Report", CODE_TEAM_REPORT, 47);
    add_entry(0, row++, "Team History Index", CODE_TEAM_VIEW, 37);
    add_spacer(row++, 8);
    add_headline(row++, "ADVANCED", IMAGE_MENU_ICON_ADVANCED);
    add_entry(0, row++, "Team Setup", CODE_TEAM_VIEW, 3);
    add_entry(0, row++, "Edit Colors & Uniforms", 124, 0);
    const int32_t column_3_rows = row;

    // Which column is tallest depends on the conditions above. With every entry present the counts
    // are 20, 14 and 17, so column 1 decides; without the conditional entries they are 14, 8 and
    // 15, and column 3 does.
    const int32_t rows = std::max({column_1_rows, column_2_rows, column_3_rows});
    resize_popup(640 + 40 * F, (rows - 1) * row_height() + 88);
    // The columns were built for the provisional height and are now fitted to the real one. The
    // result is kept between 1 and 32767 so that the cast to int16_t cannot wrap.
    const int32_t grid_height = std::max(client_height() - 1 - top, 1);
    for (WM_GRID* column : {column_1, column_2, column_3}) {
        if (column)
            column->resize(column->width, int16_t(std::min(grid_height, 32767)), true);
    }
}
