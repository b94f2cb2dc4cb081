/*
 * Shows the Rule 5 draft of one league on one of two tabs: the order of the current round, or a
 * board where picks are made. create_page settles which league and draft to show and leaves
 * rule5_draft null when there is nothing to show; the two view builders run only after it is set.
 * Buttons and menu items come back as codes through handle_page to run_action, which checks the
 * user's rights again, changes the draft and asks for a refresh, so the views hold no draft state
 * of their own. The league travels between pages in the global current_draft_league_id, while the
 * tab and the selected player go through the constructors or the page link.
 */
#include "pages/transactions/rule5_draft_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/association.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_texts.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/clamp16.h"
#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t BOX_GAP = 4;
constexpr int32_t BOX_TITLE_INSET = 6;
constexpr int32_t BOX_INSET = 8;
// The height kept for a box's title: both the inner grid and the picture start this far below the
// box's top.
constexpr int32_t BOX_GRID_TOP = 24;
constexpr int32_t PICTURE_WIDTH = 60;
constexpr int32_t PICTURE_HEIGHT = 90;
constexpr int16_t CAPTION_WIDTH = 96;
constexpr const char* PICK_REFUSED_TEXT = "Cannot draft player, your roster is full!";

LEAGUE* find_league(int32_t id)
{
    // Ids of zero and below never reach the database; the link constructor uses -1 for a league it
    // could not read.
    return current_database && id > 0 ? current_database->get_league(id) : nullptr;
}

HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

bool online_league()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode;
}

// The draft the page shows: the league's own, or the association's first
// league's when the association shares its Rule 5 draft.
RULE5_DRAFT* draft_of(const LEAGUE& league)
{
    // The association is found through the league's own draft, so a league without one gets null
    // here even if its association shares a draft.
    const RULE5_DRAFT* own = league.rule5_draft;
    if (own)
        if (const ASSOCIATION* association = own->shared_association())
            if (LEAGUE* first = association->get_first_league(); first && first->rule5_draft)
                return first->rule5_draft;
    // Also the fallback when the association's first league has no draft. The result can be null,
    // which create_page checks.
    return league.rule5_draft;
}

// A titled box of the board's lower half and the grid inside it.
// A pictured person's photo stands at the box's top right, and the grid
// keeps clear of it.
WM_GRID* build_box(PANEL_FRAME* frame, const WM_RECT& rect, const char* title, PERSON* pictured = nullptr)
{
    // The background fills the whole box; the picture, the title and the inner grid are placed
    // within its rectangle. The inner grid is the one returned, and callers must expect null when
    // it cannot be made.
    make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect, .style = STYLE_GRID_BLANK, .background = true});
    int32_t beside_picture = 0;
    IMAGE loaded;
    // A box of 240 pixels or less goes without the picture, so that the text keeps its room. The
    // sizes divide by the picture's width or height below, which is why has_pixels() is asked
    // first.
    if (pictured && rect.width() > 4 * PICTURE_WIDTH && load_person_picture(pictured, &loaded, false, false) &&
        loaded.has_pixels()) {
        // Whole, in its own proportions, within the frame at the top right.
        const int32_t w = loaded.width, h = loaded.height;
        // Compares w / h with 60 / 90 by cross-multiplying, in 64 bits so that large pictures do
        // not overflow. A 200 x 200 picture gives 18000 >= 12000 and is fitted by width to 60 x
        // 60; a 100 x 200 one gives 9000 against 12000 and is fitted by height to 45 x 90. The
        // lower bound of 1 keeps a very flat or thin picture from shrinking to nothing.
        const bool wide = int64_t(w) * PICTURE_HEIGHT >= int64_t(h) * PICTURE_WIDTH;
        const int32_t shown_w = wide ? PICTURE_WIDTH : std::max<int32_t>(1, w * PICTURE_HEIGHT / h);
        const int32_t shown_h = wide ? std::max<int32_t>(1, h * PICTURE_WIDTH / w) : PICTURE_HEIGHT;
        loaded.scale_to(shown_w, shown_h);
        // The left edge is reckoned from the full 60-pixel slot, so a picture 45 pixels wide
        // starts where a full-width one would.
        if (auto* picture = make_widget<WM_IMAGE>(
                frame, WM_IMAGE_LAYOUT{.rect = {rect.left() + rect.width() - BOX_INSET - PICTURE_WIDTH,
                                                rect.top() + BOX_GRID_TOP, loaded.width, loaded.height}})) {
            picture->picture.copy_image(&loaded);
            // Set only once the picture widget exists: if it could not be made, the grid takes the
            // full width and the default columns.
            beside_picture = PICTURE_WIDTH + BOX_INSET;
        }
    }
    // The captions need less room than the values beside the picture.
    static const int16_t PICTURED_WEIGHTS[2] = {-CAPTION_WIDTH, 1};
    const std::string shown = capitals(title);
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = {rect.left() + BOX_TITLE_INSET, rect.top() + 2,
                                                           rect.width() - 2 * BOX_TITLE_INSET, BOX_GRID_TOP - 4},
                                                  .style = STYLE_GRID_TITLE_LEFT,
                                                  .text = shown.c_str()});
    // A box 300 pixels wide leaves the grid 300 - 16 = 284 pixels, or 216 beside a picture (60 + 8
    // less). The bounds of 1 keep the rectangle valid in a tiny window.
    return make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = {rect.left() + BOX_INSET, rect.top() + BOX_GRID_TOP,
                                                               std::max(rect.width() - 2 * BOX_INSET - beside_picture, 1),
                                                               std::max(rect.height() - BOX_GRID_TOP - 4, 1)},
                                                      .style = STYLE_GRID_BLANK,
                                                      .columns = 2,
                                                      .column_weights = beside_picture ? PICTURED_WEIGHTS : nullptr});
}

// The team that made a pick: the player's club, or its organisation's top
// club for an affiliate.
const TEAM* picking_team(const PLAYER& player)
{
    // Climbs one step, from the affiliate to its parent. A parent id that names no team leaves the
    // affiliate itself, and a player without a team gives null, so callers must check.
    const TEAM* team = current_database->get_team(player.team_id);
    if (team && team->parent_team_id != 0)
        if (const TEAM* parent = current_database->get_team(team->parent_team_id))
            return parent;
    return team;
}

// The first and last position codes the board lists. The captions below follow the codes in order,
// at index code - 2: 2 is "Catcher", 10 "Designated Hitter", 11 "Starting Pitcher" and 13
// "Closer". A change to either bound needs the same change in the captions.
constexpr int32_t FIRST_COUNTED_POSITION = 2;
constexpr int32_t LAST_COUNTED_POSITION = 13;
const char* const COUNTED_POSITION_CAPTIONS[] = {
    "Catcher",      "First Base",  "Second Base",       "Third Base",       "Shortstop", "Left Field",
    "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher", "Reliever",  "Closer"};

// The club's and its organisation's players by the position (a pitcher by
// his role) they count at.
struct ORGANISATION_COUNTS {
    // Indexed by the position code itself, hence the extra element. Slot 0 stays unused, and slot
    // 1 is counted but has no row on the board.
    int32_t team[LAST_COUNTED_POSITION + 1] = {};
    int32_t organisation[LAST_COUNTED_POSITION + 1] = {};
    int32_t team_total = 0;
    int32_t organisation_total = 0;
};

// Both counts read the same team.player_list, filled first with the roster and then with the
// organisation, so the first loop must finish before the second build. The team is changed on the
// way: its list is left as the organisation build made it.
ORGANISATION_COUNTS count_organisation(TEAM& team)
{
    ORGANISATION_COUNTS counts;
    team.build_roster_list();
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(team.player_list.get(i))) {
            ++counts.team_total;
            // A player whose position is outside 1 to 13 still counts in the total, so the rows
            // can add up to less than the total above them.
            if (const int32_t at = draftee_position(*player); at >= 1 && at <= LAST_COUNTED_POSITION)
                ++counts.team[at];
        }
    team.build_organization_list(false);
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(team.player_list.get(i))) {
            ++counts.organisation_total;
            if (const int32_t at = draftee_position(*player); at >= 1 && at <= LAST_COUNTED_POSITION)
                ++counts.organisation[at];
        }
    return counts;
}

std::string team_with_nickname(const TEAM& team)
{
    return std::string(team.name.c_str()) + " " + team.nickname.c_str();
}

}  // namespace

// Folds the current round into two columns, the first half of the picks on the left and the second
// half on the right. The rows point at the draft's own picks, so they are for use at once, before
// the draft changes.
std::vector<RULE5_ORDER_ROW> list_rule5_order_rows(const RULE5_DRAFT& draft, int32_t team_count)
{
    std::vector<RULE5_ORDER_ROW> rows;
    // Rounded up, so that an odd team goes to the left column: 7 teams give 4 rows, pairing picks
    // 1 and 5, 2 and 6, 3 and 7, and 4 with pick 8, which a round of 7 does not have, so its right
    // side is null. A count of zero or less gives no rows.
    const int32_t half = (std::max(team_count, 0) + 1) / 2;
    for (int32_t r = 1; r <= half; ++r) {
        // Without a left pick the whole row is dropped, even if the right one exists; a missing
        // right pick leaves only that side empty.
        const RULE5_PICK* left = draft.find_pick(r, draft.current_round);
        if (!left)
            continue;
        rows.push_back({left, draft.find_pick(r + half, draft.current_round)});
    }
    return rows;
}

RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(int32_t tab, int32_t selected_player) : PAGE_BASE(RULE5_DRAFT_PAGE_ID)
{
    // Opened from a menu that named no draft league: the league in view.
    if (!find_league(current_draft_league_id) && find_league(current_league_id))
        current_draft_league_id = current_league_id;
    // Taken over even when it names no league; create_page looks it up again and reports it.
    league_id = current_draft_league_id;
    tab_item_id = tab;
    selected_player_id = selected_player;
}

// Reads the league, the player and the tab in the order write_to_page_link writes them; the two
// must change together. A failed read is reported and ends the constructor early, with the global
// league left as it was.
RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(PAGE_LINK* link) : PAGE_BASE(RULE5_DRAFT_PAGE_ID)
{
    league_id = -1;
    int32_t league = 0;
    int32_t player = 0;
    if (!link || !read_long(link, &league) || !read_long(link, &player)) {
        error_msgbox("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read user id from page link");
        return;
    }
    league_id = league;
    selected_player_id = player;
    int32_t tab = 0;
    if (!read_long(link, &tab)) {
        error_msgbox("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    // This is what makes the link's league count: create_page reads the global again and
    // overwrites league_id with it.
    current_draft_league_id = league_id;
}

RULE5_DRAFT_PAGE::~RULE5_DRAFT_PAGE() = default;

// The order of the three values is the link's format, read back by the link constructor. A failed
// write ends the program, so the function returns only with true.
bool RULE5_DRAFT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, league_id) || !write_long(link, selected_player_id))
        fatal_error_exit("RULE5_DRAFT_PAGE::write_to_page_link - unable to write user id to page link");
    if (!write_long(link, tab_item_id))
        fatal_error_exit("RULE5_DRAFT_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

// Names the association in place of the league when the league's own draft is shared. An unknown
// league gives an empty title.
std::string RULE5_DRAFT_PAGE::page_title() const
{
    const LEAGUE* league = find_league(league_id);
    if (!league)
        return "";
    const RULE5_DRAFT* own = league->rule5_draft;
    if (const ASSOCIATION* association = own ? own->shared_association() : nullptr)
        return std::string(association->name.c_str()) + " Rule 5 Draft";
    return std::string(league->name.c_str()) + " Rule 5 Draft";
}

void RULE5_DRAFT_PAGE::create_page()
{
    // Cleared before anything can return early: handle_page tests frame, drop_cell compares with
    // pick_drop_target, and may_pick and may_run test rule5_draft, so none of them may see a
    // pointer from an earlier build.
    frame = nullptr;
    list_panel = nullptr;
    pick_drop_target = nullptr;
    rule5_draft = nullptr;
    league_id = current_draft_league_id;
    LEAGUE* league = find_league(league_id);
    if (!league) {
        // A bookmark of a league deleted since: the page stays empty.
        error_msgbox("RULE5_DRAFT_PAGE::create_page - invalid league id");
        return;
    }
    set_panel_tab(&tabs[0], "Draft Order", 0, RULE5_TAB_ORDER);
    set_panel_tab(&tabs[1], "Continue Draft", 0, RULE5_TAB_BOARD);
    // The tab may come from a page link, so any id that is not one of the two falls back to the
    // draft order.
    if (tab_item_id != RULE5_TAB_ORDER && tab_item_id != RULE5_TAB_BOARD)
        tab_item_id = RULE5_TAB_ORDER;
    frame = make_widget<PANEL_FRAME>(nullptr,
                                     PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                        .tabs = tabs,
                                                        .tab_count = 2,
                                                        .selected_id = tab_item_id,
                                                        .options = uint8_t(PANEL_FRAME_HOLDER)});
    if (!frame)
        fatal_error_exit("RULE5_DRAFT_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);

    const std::string title = page_title();
    // The plain title comes first and is enough when there is no logo or no upper area. Otherwise
    // the second call sets it again with the logo, and a failure of either ends the page here,
    // with its frame but no view.
    bool titled = set_title(title.c_str(), "", title.c_str());
    const IMAGE* logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE);
    if (titled && logo && upper_area_page)
        titled = upper_area_page->set_title(title.c_str(), "", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, logo,
                                            nullptr, nullptr);
    if (!titled) {
        error_msgbox("RULE5_DRAFT_PAGE::create_page - unable to set title");
        return;
    }
    WORLD* world = current_database ? current_database->world : nullptr;
    // The first argument tells whether an event already over still counts: it does here, and does
    // not in the check below. On any day without the event the page stops with rule5_draft null.
    if (!world || !world->is_event_today(true, league_id, LEAGUE_EVENT_RULE_5_DRAFT))
        return;
    rule5_draft = draft_of(*league);
    // The draft's end closes today's event: the day of the draft keeps
    // showing the finished draft, any other closed event shows nothing.
    if (!rule5_draft ||
        (!world->is_event_today(false, league_id, LEAGUE_EVENT_RULE_5_DRAFT) && !rule5_draft->finished)) {
        // Back to null, so that may_pick and may_run refuse every action while nothing is shown.
        rule5_draft = nullptr;
        return;
    }
    // Needed before either view: the order view prints the number of eligible players, and the
    // board hands the list to its player panel.
    rule5_draft->build_eligible_player_list();
    if (tab_item_id == RULE5_TAB_BOARD)
        build_board();
    else
        build_order_view();
}

// Needs frame and rule5_draft set, as create_page leaves them. A third of the width goes to the
// draft's figures and the rest to the order: of 1000 pixels, 333 and 667.
void RULE5_DRAFT_PAGE::build_order_view()
{
    tool_button(frame, "Continue Rule-5 Draft", RULE5_ACTION_CONTINUE);
    frame->arrange_toolbar();
    // At least 3, so that the third taken for the figures is never zero wide.
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 3);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    const int32_t info_width = width / 3;
    if (WM_GRID* info = background_grid(frame, WM_RECT{0, 0, info_width, height}, 2)) {
        text_cell(info, 0, 0, capitals("Draft Info").c_str(), STYLE_GRID_TITLE_LEFT);
        caption_row(info, 1, "Number of Max. Rounds", std::to_string(rule5_draft->rounds));
        caption_row(info, 2, "Current Round", std::to_string(rule5_draft->current_round));
        caption_row(info, 3, "Current Pick", std::to_string(rule5_draft->current_pick));
        caption_row(info, 4, "Eligible Players", std::to_string(rule5_draft->eligible_players.count));
        fit_cells(info);
    }
    static const int16_t weights[4] = {-40, 1, -40, 1};
    WM_GRID* grid = background_grid(frame, WM_RECT{info_width, 0, width - info_width, height}, 4, weights);
    if (!grid)
        return;
    // Over the first names: the logo column is too narrow for it.
    text_cell(grid, 1, 0, capitals("Draft Order").c_str(), STYLE_GRID_TITLE_LEFT);
    const std::vector<TEAM*> teams = rule5_draft->get_draft_teams();
    const int32_t on_the_clock = rule5_draft->get_current_team_id();
    int32_t row = 1;
    for (const RULE5_ORDER_ROW& shown : list_rule5_order_rows(*rule5_draft, int32_t(teams.size()))) {
        const RULE5_PICK* picks[2] = {shown.left, shown.right};
        for (int32_t side = 0; side < 2; ++side) {
            const RULE5_PICK* pick = picks[side];
            const TEAM* team = pick ? current_database->get_team(pick->team_id) : nullptr;
            // An empty side leaves its two cells blank, but the row still counts, so the other
            // side keeps its place.
            if (!team)
                continue;
            // Each side takes two columns, logo then name: 0 and 1 on the left, 2 and 3 on the
            // right.
            const int32_t column = 2 * side;
            if (IMAGE* logo = const_cast<TEAM*>(team)->get_logo_image(LOGO_SIZE, LOGO_SIZE))
                if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                             WM_IMAGE_LAYOUT{}))
                    image->picture.copy_image(logo);
            const std::string text = std::to_string(pick->pick_in_round) + " - " + team->name.c_str();
            // The team on the clock is tested first, so a human team whose turn it is shows red
            // rather than bold.
            const char* style = team->team_id == on_the_clock ? STYLE_GRID_ENTRY_BUTTON_RED
                                : team->human_team            ? STYLE_GRID_ENTRY_BUTTON_BOLD
                                                              : STYLE_GRID_ENTRY_BUTTON;
            link_cell(grid, column + 1, row, text.c_str(), LINK_TEAM, team->team_id, style);
        }
        ++row;
    }
    fit_cells(grid);
}

// Whether the current user may pick for the team on the clock. The board asks it to choose its
// texts, and run_action asks it again before it acts.
bool RULE5_DRAFT_PAGE::may_pick() const
{
    const HUMAN_MANAGER* manager = current_manager();
    const TEAM* team = rule5_draft && !rule5_draft->finished ? rule5_draft->get_current_team() : nullptr;
    return manager && team && manager->can_control_team(team->team_id);
}

// Whether the user may let the computer run picks: anyone in an offline game, only the
// commissioner in an online league. Unlike may_pick, it does not ask whose turn it is.
bool RULE5_DRAFT_PAGE::may_run() const
{
    if (!rule5_draft || rule5_draft->finished)
        return false;
    const HUMAN_MANAGER* manager = current_manager();
    return !online_league() || (manager && manager->is_commissioner());
}

void RULE5_DRAFT_PAGE::build_board()
{
    const HUMAN_MANAGER* manager = current_manager();
    // In an online league everyone but the commissioner gets an empty board tab, with neither list
    // nor buttons.
    if (online_league() && !(manager && manager->is_commissioner()))
        return;
    // Not null here: create_page goes on to the views only after it has found the world.
    WORLD* world = current_database->world;
    if (world->rts_running) {
        message_grid(frame, "The draft is disabled when real time simulation is active!");
        return;
    }
    RULE5_DRAFT& draft = *rule5_draft;
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 3);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 2);
    // The player panel takes corner coordinates that start from the content's own position, while
    // the boxes further down are placed from 0, 0 within the frame. With a height of 600 the panel
    // covers the first 300 pixel rows.
    const WM_MANAGER* holder = frame->content;
    list_panel = new (std::nothrow)
        PLAYER_LIST_PANEL(holder->x, holder->y, clamp16(holder->x + width - 1), clamp16(holder->y + height / 2 - 1),
                          PLAYER_LIST_ALL, draft.eligible_players, frame, 0, 0);
    if (list_panel)
        frame->add_child(list_panel, false);
    else
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");

    // Null once the draft is finished, which also leaves out the "Team Info" box below.
    TEAM* on_the_clock = draft.finished ? nullptr : draft.get_current_team();
    const TEAM* own = manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    if (draft.finished) {
        // The day loop waits for the event until the draft is over.
        world->mark_events_over_today(LEAGUE_EVENT_RULE_5_DRAFT, league_id);
    } else {
        const std::string caption = capitals("Auto-Draft");
        if (auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                                      .caption = caption.c_str()})) {
            WM_FLOATING_MENU* items = menu->popup;
            items->add_item(&page_event_callback, widget_code(RULE5_ACTION_COMPLETE_DRAFT), 0, false, "Complete Draft");
            items->add_item(&page_event_callback, widget_code(RULE5_ACTION_CURRENT_ROUND), 0, true, "Current Round");
            // The item names the manager's own club, so a manager without a team does not get it.
            if (own) {
                const std::string until = std::string("Until next Pick by ") + own->name.c_str();
                items->add_item(&page_event_callback, widget_code(RULE5_ACTION_UNTIL_USER_PICK), 0, false,
                                until.c_str());
            }
            menu->position_popup();
            frame->add_toolbar_button(menu);
        }
        // own is tested first: with no team on either side, two null pointers would otherwise
        // compare equal and pass for the user's turn.
        const bool own_pick = own && on_the_clock == own;
        // In a shared draft the user's club may play in another league than the draft's, so the
        // roster limit comes from the club's own league, and from the draft's league only when
        // that one is not found.
        const LEAGUE* rules = own_pick ? find_league(own->league_id) : nullptr;
        if (!rules)
            rules = draft.get_draft_league();
        // The recommendation is offered only while the 40-man roster has a free place: with a
        // limit of 40, a club with 39 players gets the button and one with 40 does not.
        if (own_pick && rules && own->count_40_man_roster() < rules->rules_secondary_roster_limit)
            tool_button(frame, "Scouting Director Recommendation", RULE5_ACTION_RECOMMEND);
        // This button makes a computer pick, so it is left out when the pick is the user's own.
        if (!own_pick)
            tool_button(frame, "Continue Draft", RULE5_ACTION_NEXT_PICK);
        frame->arrange_toolbar();
    }

    // The boxes start just below the player panel and share the width: at 1000 by 600 the top is
    // 304, each box is (1000 - 8) / 3 = 330 wide, and they start at 0, 334 and 668. The bounds of
    // 1 keep them valid in a small window.
    const int32_t top = height / 2 + BOX_GAP;
    const int32_t box_width = std::max((width - 2 * BOX_GAP) / 3, 1);
    const int32_t box_height = std::max(height - top, 1);
    const WM_RECT boxes[3] = {{0, top, box_width, box_height},
                              {box_width + BOX_GAP, top, box_width, box_height},
                              {2 * (box_width + BOX_GAP), top, box_width, box_height}};
    // A selection of an old link may name a player gone since.
    PLAYER* selected = selected_player_id != 0 ? current_database->get_player(selected_player_id) : nullptr;
    // Forgets an id that no longer finds a player, so that the button in this box does not send it
    // as a pick.
    if (!selected)
        selected_player_id = 0;
    const bool acting = may_pick();
    if (WM_GRID* grid = build_box(frame, boxes[0], "Selected Player", selected)) {
        if (!selected) {
            text_cell(grid, 0, 0,
                      draft.finished ? "The Draft is finished!"
                      : acting       ? "DRAG & DROP A PLAYER HERE"
                                     : "Not your turn!");
            // The same action as "Draft Player". With nobody selected the id is 0, and that is
            // what draft_player_by_id receives for a skipped pick.
            if (acting)
                page_button_cell(grid, 0, 2, "Skip this Pick", RULE5_ACTION_DRAFT_PLAYER, 0);
        } else {
            const PLAYER& player = *selected;
            text_cell(grid, 0, 0, "Name", STYLE_GRID_TITLE_SMALL_LEFT);
            link_cell(grid, 1, 0, player.get_full_name(true).c_str(), LINK_PLAYER, player.id);
            const NATION* nation = world->get_nation(player.nation_id);
            text_cell(grid, 0, 1, "Nationality", STYLE_GRID_TITLE_SMALL_LEFT);
            nation_cell(grid, 1, 1, nation ? nation->name.c_str() : "Unknown", nation ? nation->flag_image : nullptr);
            caption_row(grid, 2, "Date of Birth", draftee_birth_text(player.date_of_birth, player.age, world->current_date));
            // Limited to 0 to 255 before the cast, as a plain cast would wrap 256 round to 0.
            caption_row(grid, 3, "Height",
                        UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(player.height, 0, 255))));
            caption_row(grid, 4, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
            caption_row(grid, 5, "Bats", bats_text(player.bats, true));
            caption_row(grid, 6, "Throws", throws_text(player.throws, true));
            caption_row(grid, 7, "Position", draftee_position_text(player));
            // Shown whether or not it is the user's turn; run_action ignores the press when
            // may_pick says no.
            page_button_cell(grid, 0, 9, "Draft Player", RULE5_ACTION_DRAFT_PLAYER, 0);
        }
        fit_cells(grid);
    }
    if (on_the_clock)
        if (WM_GRID* grid = build_box(frame, boxes[1], "Team Info")) {
            text_cell(grid, 0, 0, "Name", STYLE_GRID_TITLE_SMALL_LEFT);
            link_cell(grid, 1, 0, team_with_nickname(*on_the_clock).c_str(), LINK_TEAM, on_the_clock->team_id);
            const ORGANISATION_COUNTS counts = count_organisation(*on_the_clock);
            caption_row(grid, 1, "Total Players",
                        std::to_string(counts.team_total) + " (" + std::to_string(counts.organisation_total) +
                            " in Organization)");
            // The row works out equal to the position code, 2 + at - 2, so the catchers stand in
            // row 2, right under the total, and the closers in row 13.
            for (int32_t at = FIRST_COUNTED_POSITION; at <= LAST_COUNTED_POSITION; ++at)
                caption_row(grid, 2 + at - FIRST_COUNTED_POSITION, COUNTED_POSITION_CAPTIONS[at - FIRST_COUNTED_POSITION],
                            std::to_string(counts.team[at]) + " (" + std::to_string(counts.organisation[at]) + ")");
            fit_cells(grid);
        }
    if (WM_GRID* grid = build_box(frame, boxes[2], "Draft Info")) {
        caption_row(grid, 0, "Current Round",
                    std::to_string(draft.current_round) + " (" + std::to_string(draft.rounds) + " Total Rounds)");
        caption_row(grid, 1, "Current Pick", std::to_string(draft.current_pick));
        caption_row(grid, 2, "Players available", std::to_string(draft.eligible_players.count));
        // -1 marks a pick that was passed up. Zero, or an id whose player cannot be found, leaves
        // the last pick's rows out.
        if (draft.last_drafted_player_id == -1) {
            caption_row(grid, 4, "Last Pick", "NO PICK!");
        } else if (const PLAYER* last = draft.last_drafted_player_id > 0
                                            ? current_database->get_player(draft.last_drafted_player_id)
                                            : nullptr) {
            text_cell(grid, 0, 4, "Last Pick", STYLE_GRID_TITLE_SMALL_LEFT);
            // Worked out from the club the player belongs to now, since the draft is asked only
            // for his id. Without a club the caption stands alone.
            if (const TEAM* team = picking_team(*last))
                link_cell(grid, 1, 4, team_with_nickname(*team).c_str(), LINK_TEAM, team->team_id);
            text_cell(grid, 0, 5, "Selection", STYLE_GRID_TITLE_SMALL_LEFT);
            const std::string selection =
                std::string(position_text(last->position)) + " " + last->get_full_name(true).c_str();
            link_cell(grid, 1, 5, selection.c_str(), LINK_PLAYER, last->id);
        }
        fit_cells(grid);
    }
    // Last, so that a drop anywhere on the selected player's box finds it.
    pick_drop_target = drop_area(frame, boxes[0]);
}

int32_t RULE5_DRAFT_PAGE::monitor()
{
    return monitor_with_help(tab_item_id);
}

// An event from the frame itself is a change of tab and is told by the sender, before any code is
// looked at. Both ways of changing tab open a new page and pass on the selected player; the league
// follows through current_draft_league_id.
int32_t RULE5_DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t)
{
    if (frame && object == frame) {
        if (!open_page<RULE5_DRAFT_PAGE>(frame->selected_id, selected_player_id))
            fatal_error_exit("RULE5_DRAFT_PAGE::handle_page - unable to create page");
        return WM_RESULT_SWITCH;
    }
    if (code == RULE5_ACTION_CONTINUE) {
        if (!open_page<RULE5_DRAFT_PAGE>(int32_t(RULE5_TAB_BOARD), selected_player_id))
            fatal_error_exit("RULE5_DRAFT_PAGE::handle_page - unable to create page");
        return WM_RESULT_SWITCH;
    }
    return run_action(code);
}

// Cases that move the draft on leave the switch by break, to drop the selection and refresh; a
// refused action returns at once and changes nothing. The page stays open either way, so the
// result is WM_RESULT_NONE.
int32_t RULE5_DRAFT_PAGE::run_action(int32_t code)
{
    switch (code) {
    case RULE5_ACTION_NEXT_PICK:
        if (!may_run())
            return WM_RESULT_NONE;
        rule5_draft->make_computer_pick();
        break;
    case RULE5_ACTION_DRAFT_PLAYER:
        // Only for the team on the clock, whoever sent it.
        if (!may_pick())
            return WM_RESULT_NONE;
        // After a refused pick the message is shown and the case still ends in break, so the
        // selection is cleared then too.
        if (!rule5_draft->draft_player_by_id(selected_player_id))
            show_message_box_with_help(0, -1, "Error!", PICK_REFUSED_TEXT);
        break;
    case RULE5_ACTION_RECOMMEND:
        if (!may_pick())
            return WM_RESULT_NONE;
        // Returns by itself instead of breaking: the code after the switch would clear the player
        // just suggested.
        selected_player_id = rule5_draft->suggest_player();
        request_refresh();
        return WM_RESULT_NONE;
    case RULE5_ACTION_UNTIL_USER_PICK:
        if (!may_run())
            return WM_RESULT_NONE;
        rule5_draft->run_to_user_pick();
        break;
    case RULE5_ACTION_CURRENT_ROUND:
        if (!may_run())
            return WM_RESULT_NONE;
        rule5_draft->run_round_to_end();
        break;
    case RULE5_ACTION_COMPLETE_DRAFT:
        if (!may_run())
            return WM_RESULT_NONE;
        rule5_draft->run_draft_to_end();
        break;
    default: return WM_RESULT_NONE;
    }
    // The player may have been drafted by now, so the refreshed board starts with nobody selected.
    selected_player_id = 0;
    request_refresh();
    return WM_RESULT_NONE;
}

// Only the area over the "Selected Player" box takes a drop. The null test on object matters on
// the order tab, where pick_drop_target is null and a null object would match it.
bool RULE5_DRAFT_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    if (!object || !cell || object != pick_drop_target)
        return false;
    cell->kind = DROP_CELL_PICK;
    return true;
}

void RULE5_DRAFT_PAGE::refresh_after_drop()
{
    request_refresh();
}

namespace {

PAGE_BASE* rule5_page_from_link(PAGE_LINK* link)
{
    // A link that cannot be read still gives a page, since the constructor only reports the error;
    // null means the page could not be allocated.
    return new (std::nothrow) RULE5_DRAFT_PAGE(link);
}

// The arguments are the tab and then the selected player, as in the constructor. Missing ones mean
// the draft order and nobody selected.
PAGE_BASE* rule5_page_from_arguments(const int32_t* arguments, int32_t count)
{
    return new (std::nothrow)
        RULE5_DRAFT_PAGE(count > 0 ? arguments[0] : int32_t(RULE5_TAB_ORDER), count > 1 ? arguments[1] : 0);
}

}  // namespace

// Ties the page's id to both ways of making it, from a saved link and from arguments; it must run
// before the page is first asked for by its id.
void register_rule5_draft_page()
{
    register_page_class(RULE5_DRAFT_PAGE_ID, &rule5_page_from_link);
    register_page_constructor(RULE5_DRAFT_PAGE_ID, &rule5_page_from_arguments);
}
