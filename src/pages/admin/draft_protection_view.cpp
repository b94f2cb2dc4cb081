// The expansion protection lists tab: the league's protection rules, the
// chosen club's organisation from which players are dragged onto its list,
// the protected players with their grades, and the commands to hand the
// list in or let the club's manager compile it.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/transactions/expansion_protection.h"
#include "model/world/world.h"
#include "pages/admin/draft_page.h"
#include "pages/admin/draft_view_texts.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/clamp16.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/star_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

// The rules grid is 104 high and the player list starts at 108, which leaves 4 between them. The
// two numbers are not derived from each other, so a taller rules grid needs LIST_TOP moved with
// it.
constexpr int32_t RULES_HEIGHT = 104;
constexpr int32_t LIST_TOP = 108;
constexpr int32_t AREA_GAP = 4;
constexpr int32_t TITLE_HEIGHT = 22;
constexpr int32_t SCOUT_MENU_WIDTH = 260;
constexpr int32_t SCOUT_MENU_HEIGHT = 20;
constexpr int32_t SCOUTING_AGENCY = -1;
constexpr uint8_t RATINGS_AS_STARS = 0;
constexpr uint8_t RATINGS_AS_VALUES = 1;

// One build's shared state. It lives on the stack of build_protection_view, so no widget or
// callback may keep a pointer to it; those that need the page are given the page itself. may_edit
// is true only with a club chosen, so the Unprotect buttons and the toolbar never appear without
// one.
struct PROTECTION {
    DRAFT_PAGE& page;
    LEAGUE& league;
    TEAM* team;  // the chosen club; null for none
    HUMAN_MANAGER* manager;
    bool may_edit;
};

TEAM* team_of(int32_t id)
{
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

void build_scout_menu(PROTECTION& p)
{
    const int32_t perspective = player_list_state().scouting_source;
    // A source of 0 or below, or a coach id that finds nobody, leaves scout null, and the caption
    // then falls back to the agency's name.
    const COACH* scout = perspective > 0 ? current_database->get_coach(perspective) : nullptr;
    const std::string caption = std::string("Scouted by: ") + (scout ? scout->get_full_name(false).c_str() : "BREKKA");
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, SCOUT_MENU_WIDTH, SCOUT_MENU_HEIGHT},
                                                              .caption = caption.c_str()});
    if (!menu)
        return;
    menu->popup->add_item(&page_event_callback, widget_code(DRAFT_ACTION_SCOUTED_BY), SCOUTING_AGENCY, false, "BREKKA");
    // The director offered is that of the manager's own club, not of the club chosen on the page.
    // With no manager, club or director found, the menu holds the agency alone.
    const TEAM* own = p.manager ? team_of(p.manager->team_id) : nullptr;
    if (const COACH* director = own ? current_database->get_coach(own->get_scouting_director()) : nullptr) {
        const std::string entry = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
        menu->popup->add_item(&page_event_callback, widget_code(DRAFT_ACTION_SCOUTED_BY), director->id, false,
                              entry.c_str());
    }
    menu->position_popup();
    p.page.frame->add_header_object(menu);
    p.page.frame->arrange_header_objects();
}

// The clubs that protect players: every club of the league but the new ones.
std::vector<WM_LIST_ITEM> team_items(const LEAGUE& league, std::vector<std::string>* names)
{
    PTRARRAY list;
    league.get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)); team && !team->expansion_flag)
            teams.push_back(team);
    std::sort(teams.begin(), teams.end(),
              [](const TEAM* a, const TEAM* b) { return compare_teams_by_name(a, b, 1) < 0; });
    // The items below hold bare pointers into names, so names is filled completely before the
    // first c_str() is taken: a later push_back could move the strings and leave the pointers
    // dangling. The caller owns names and must keep it as long as the items are read. Entry 0 is
    // the prompt, so the name of teams[0] is names[1].
    names->assign(1, "Select Team");
    for (const TEAM* team : teams)
        names->push_back(team->get_team_name(true));
    std::vector<WM_LIST_ITEM> items = {{(*names)[0].c_str(), 0}};
    for (size_t i = 0; i < teams.size(); ++i)
        items.push_back({(*names)[i + 1].c_str(), teams[i]->team_id});
    return items;
}

void build_rules(PROTECTION& p, int32_t width)
{
    WM_GRID* grid = background_grid(p.page.frame, WM_RECT{0, 0, width, RULES_HEIGHT}, 1);
    if (!grid)
        return;
    const bool locked = DRAFT_PAGE::is_online_locked();
    text_cell(grid, 0, 0, "Select Team:", STYLE_GRID_TITLE_SMALL_LEFT);
    std::vector<std::string> names;
    const std::vector<WM_LIST_ITEM> items = team_items(p.league, &names);
    // The page pointer goes along with the DRAFT_CALLBACK_ code, while the two DRAFT_ACTION_ lists
    // below are made without it. With no club chosen the value is 0, which selects the "Select
    // Team" entry.
    list_cell(grid, 0, 1, items, p.team ? p.team->team_id : 0, DRAFT_CALLBACK_PROTECTION_TEAM, &p.page);
    text_cell(grid, 0, 2, "Expansion Draft Protection Rules", STYLE_GRID_TITLE_LEFT);
    // The column count holds for the rows filled from here on, so the heading rows above keep the
    // full width and each rule gets a caption and a list side by side.
    grid->set_columns(2, nullptr);
    text_cell(grid, 0, 3, "Number of protected Players per Team", STYLE_GRID_TITLE_SMALL_LEFT);
    if (WM_LIST_BOX* box = list_cell(grid, 1, 3, protected_players_items(), p.league.expansion_protected_players,
                                     DRAFT_ACTION_PROTECTED_PER_TEAM))
        box->set_enabled(!locked);
    text_cell(grid, 0, 4, "Auto-protect Players w/ less than X Pro Service Years", STYLE_GRID_TITLE_SMALL_LEFT);
    if (WM_LIST_BOX* box = list_cell(grid, 1, 4, auto_protect_items(), p.league.expansion_auto_protect_years,
                                     DRAFT_ACTION_AUTO_PROTECT_YEARS))
        box->set_enabled(!locked);
    fit_cells(grid);
}

void build_player_list(PROTECTION& p, int32_t width)
{
    if (!p.team)
        return;
    PTRARRAY candidates;
    list_protection_candidates(*p.team, p.league, &candidates);
    PANEL_FRAME* frame = p.page.frame;
    const WM_MANAGER* holder = frame->content;
    // The panel is given its last column and row, hence the - 1 on the right and bottom edges.
    // With bottom held to at least LIST_TOP + 1 = 109, the lower edge is never above holder->y +
    // 108, the top edge, so a very low frame cannot turn the rectangle upside down.
    const int32_t bottom = std::max<int32_t>(frame->get_content_height(), LIST_TOP + 1);
    auto* list = new (std::nothrow)
        PLAYER_LIST_PANEL(clamp16(holder->x), clamp16(holder->y + LIST_TOP), clamp16(holder->x + width - 1),
                          clamp16(holder->y + bottom - 1), PLAYER_LIST_TEAM_ML, candidates, frame, 0, 0);
    if (!list) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(list, false);
    p.page.list_panel = list;
}

// The grade a list shows, against the manager's league (its parent when
// it has one), else the main league.
int32_t grade_league_id(const HUMAN_MANAGER* manager)
{
    const LEAGUE* league = manager ? current_database->get_league(manager->league_id) : nullptr;
    if (league && league->parent_league_id != 0)
        league = current_database->get_league(league->parent_league_id);
    // Only one step is taken up from the manager's league. A parent that cannot be found ends at
    // the main league too, and 0 is returned when there is none either.
    if (!league)
        league = DATABASE::get_main_league(current_database);
    return league ? league->league_id : 0;
}

void add_grade(WM_GRID* grid, int32_t column, int32_t row, int32_t grade, bool overall, uint8_t display)
{
    if (display == RATINGS_AS_VALUES) {
        grid->add_text_cell(column, row, get_rating_grid_style(int16_t(grade)), std::to_string(grade).c_str());
        return;
    }
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                new (std::nothrow) STAR_PANEL(overall, skin_style(STYLE_GRID_ENTRY), false, rating_to_stars(grade)));
}

void build_protected_players(PROTECTION& p, const WM_RECT& area)
{
    PANEL_FRAME* frame = p.page.frame;
    const std::string title =
        capitals(((p.team ? std::string(p.team->get_team_name(true)) : std::string()) + " Protected Players").c_str());
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = {area.left(), area.top(), area.width(), TITLE_HEIGHT},
                                                  .style = STYLE_GRID_TITLE_LEFT,
                                                  .text = title.c_str()});
    // The headings and the button's caption need more than the narrow
    // area's plain shares.
    static const int16_t weights[6] = {5, 2, -8, 3, 3, 4};
    WM_GRID* grid = background_grid(
        frame, WM_RECT{area.left(), area.top() + TITLE_HEIGHT, area.width(), std::max(area.height() - TITLE_HEIGHT, 1)},
        1);
    if (!grid)
        return;
    if (!p.team) {
        text_cell(grid, 0, 0, "No team!");
        return;
    }
    text_cell(grid, 0, 0, "DRAG & DROP PLAYERS BELOW TO PROTECT THEM!", STYLE_GRID_TITLE_SMALL_LEFT);
    // Positive weights share the width and a negative one is a fixed width, so column 2 is a gap
    // of 8 before the grades. The call must follow row 0, whose line spans the grid, and come
    // before the headings of row 1.
    grid->set_columns(6, weights);
    text_cell(grid, 0, 1, "Player", STYLE_GRID_TITLE_SMALL_LEFT);
    text_cell(grid, 1, 1, "Pos", STYLE_GRID_TITLE_SMALL_LEFT);
    // Without a world the grades are shown as values. A setting other than the two handled here
    // hides both grade columns, and the Unprotect button then moves from column 5 to column 3.
    const uint8_t display = current_database->world ? current_database->world->settings.overall_rating_display
                                                    : RATINGS_AS_VALUES;
    const bool ratings = display == RATINGS_AS_STARS || display == RATINGS_AS_VALUES;
    if (ratings) {
        text_cell(grid, 3, 1, "Overall", STYLE_GRID_TITLE_SMALL_LEFT);
        text_cell(grid, 4, 1, "Potential", STYLE_GRID_TITLE_SMALL_LEFT);
    }
    const int32_t league_id = grade_league_id(p.manager);
    PTRARRAY protected_players;
    list_protected_players(*p.team, &protected_players);
    // Row 0 holds the hint and row 1 the headings. Three protected players take rows 2 to 4 and
    // the count lands on row 5; with none it lands on row 2.
    int32_t row = 2;
    for (int32_t i = 0; i < protected_players.count; ++i, ++row) {
        auto* player = static_cast<PLAYER*>(protected_players.get(i));
        link_cell(grid, 0, row, player->get_full_name(false).c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, position_text(draftee_position(*player)));
        if (ratings) {
            add_grade(grid, 3, row, player->get_rating_20_80(league_id, true), true, display);
            add_grade(grid, 4, row, player->get_rating_20_80(league_id, false), false, display);
        }
        if (p.may_edit)
            page_button_cell(grid, ratings ? 5 : 3, row, "Unprotect", DRAFT_ACTION_UNPROTECT, player->id);
    }
    grid->set_columns(1, nullptr);
    text_cell(grid, 0, row++,
              protected_count_text(p.team->count_protected_players(), p.league.expansion_protected_players).c_str());
    if (p.team->draft_page_flag)
        text_cell(grid, 0, row++, "Protection list has been submitted!");
    fit_cells(grid);
    grid->update_scroll_position();
}

void build_toolbar(PROTECTION& p)
{
    if (!p.team || !p.may_edit)
        return;
    tool_button(p.page.frame, p.team->draft_page_flag ? "RE-SUBMIT PROTECTION LIST" : "SUBMIT PROTECTION LIST",
                DRAFT_ACTION_ASK_SUBMIT_LIST);
    tool_button(p.page.frame, "Ask Manager to compile list", DRAFT_ACTION_COMPILE_LIST);
    p.page.frame->arrange_toolbar();
}

}  // namespace

// The frame and the database are tested once here, because the helpers use them unchecked. The
// left two thirds take the rules with the candidates below them, the right third the protected
// players. Without a club the candidates and the toolbar are left out and the right grid says so,
// while the club list still lets the user choose one.
void DRAFT_PAGE::build_protection_view()
{
    if (!frame || !current_database)
        return;
    LEAGUE* league = page_league();
    if (!league)
        return;
    HUMAN_MANAGER* manager = current_database->active_human_manager;
    TEAM* team = team_of(protection_team_id);
    // The null test on team has to come first, since may_edit_protection_list is given the
    // dereferenced club.
    PROTECTION p{*this, *league, team, manager, team && may_edit_protection_list(manager, *team)};
    build_scout_menu(p);
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    // At a width of 1200 the left part is 800 - 4 = 796 wide, and the right area starts at 800 and
    // is 400 wide. The lower bounds of 1 keep the widths from becoming zero or negative in a tiny
    // frame.
    const int32_t left_width = std::max(width * 2 / 3 - AREA_GAP, 1);
    build_rules(p, left_width);
    build_player_list(p, left_width);
    const WM_RECT area{left_width + AREA_GAP, 0, std::max(width - left_width - AREA_GAP, 1), height};
    build_protected_players(p, area);
    build_toolbar(p);
    // The drop target gets the same rectangle as the protected players' title and grid together,
    // so it is not limited to the rows that hold players.
    protection_drop_target = drop_area(frame, area);
}
