// The draft board: the players still to be drafted over the upper half of
// the view, and below them the selected player, the club on the clock and
// the state of the draft in three boxes; the toolbar lets the computer
// pick. It reads the model only: every command goes to the page, which
// changes the draft and builds the board again.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_board_figures.h"
#include "model/world/geography.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "pages/admin/draft_page.h"
#include "pages/admin/draft_view_texts.h"
#include "pages/admin/draft_view_widgets.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/utility_functions.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

constexpr int32_t BOX_GAP = 4;
constexpr int32_t BOX_TITLE_INSET = 6;
constexpr int32_t BOX_INSET = 8;
constexpr int32_t BOX_GRID_TOP = 24;
constexpr int32_t BOX_GRID_BOTTOM_GAP = 4;
constexpr int32_t PICTURE_WIDTH = 90;
constexpr int32_t PICTURE_HEIGHT = 135;
constexpr int32_t TEAM_LOGO_SIZE = 100;
constexpr int32_t BUTTON_HEIGHT = 22;
// The pick buttons' row at the bottom of the player's box and a gap above it.
constexpr int32_t PICK_BUTTONS_ROOM = BOX_INSET + BUTTON_HEIGHT + BOX_GRID_BOTTOM_GAP;
// Position 1 is counted in COUNTS but gets no row of its own; the rows run from 2 to 13.
constexpr int32_t FIRST_COUNTED_POSITION = 2;
constexpr int32_t LAST_COUNTED_POSITION = 13;

// Indexed by position minus FIRST_COUNTED_POSITION: position 2 takes entry 0, "Catcher", and
// position 13 takes entry 11, "Closer". The twelve texts must stay in step with the two limits
// above.
const char* const COUNTED_POSITION_CAPTIONS[] = {
    "Catcher",     "First Base",        "Second Base",      "Third Base", "Shortstop", "Left Field",
    "Center Field", "Right Field",      "Designated Hitter", "Starting Pitcher", "Reliever", "Closer"};

const char* draft_type_text(int32_t type)
{
    switch (type) {
    case DRAFT_TYPE_FIRST_YEAR: return "First Year Player Draft";
    case DRAFT_TYPE_INAUGURAL: return "Fantasy Draft";
    case DRAFT_TYPE_EXPANSION: return "Expansion Draft";
    case DRAFT_TYPE_FREE_AGENT: return "Free Agent Draft";
    default: return "";
    }
}

LEAGUE* league_of(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

// Id 0 stands for no club and gives null without asking the database, so callers can pass a
// player's or a parent's id as it is.
TEAM* team_of(int32_t id)
{
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

std::string money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// The outer rectangle of a box and the details grid inside it. The grid is null when the widget
// could not be made, so the functions that fill a box test it first.
struct BOX {
    WM_RECT rect;
    WM_GRID* grid = nullptr;
};

// What one build of the board reads once.
struct BOARD {
    DRAFT_PAGE& page;
    DRAFT& draft;
    LEAGUE& league;           // the page's league
    LEAGUE& rules;            // the league of the club on the clock, else the page's
    TEAM* on_the_clock;       // null once the draft is finished
    HUMAN_MANAGER* manager;   // null without an active manager
    // Null when no player is selected or the id finds none; the player's box then shows a message
    // instead of details.
    PLAYER* selected;

    bool commissioner() const { return manager && manager->is_commissioner(); }
    // False once the draft is finished, because no club is on the clock then.
    bool own_pick() const { return manager && on_the_clock && manager->team_id == on_the_clock->team_id; }
};

// The list of eligible players over the upper half.
void build_player_list(BOARD& b, int32_t width, int32_t height)
{
    PANEL_FRAME* frame = b.page.frame;
    const WM_MANAGER* holder = frame->content;
    // Only the first-year draft uses the draft kind of the list; the other three types show the
    // general one.
    const uint8_t kind = b.draft.draft_type == DRAFT_TYPE_FIRST_YEAR ? PLAYER_LIST_DRAFT : PLAYER_LIST_ALL;
    // The list is placed from the content's own x and y and given its last column and row, hence
    // the minus 1: at 0, 0 with a size of 900 by 600 it reaches to 899 and 299.
    auto* list = new (std::nothrow)
        PLAYER_LIST_PANEL(holder->x, holder->y, clamp16(holder->x + width - 1), clamp16(holder->y + height / 2 - 1),
                          kind, b.draft.eligible_players, frame, 0, 0);
    // A failed list is logged and left out; the toolbar and the boxes are still built.
    if (!list) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(list, false);
    b.page.list_panel = list;
}

// The manager's club may wait for its own pick when it takes part in this
// draft.
bool takes_part(const BOARD& b)
{
    if (!b.manager || b.manager->team_id < 1)
        return false;
    if (b.manager->league_id == b.league.league_id)
        return true;
    const LEAGUE* own = league_of(b.manager->league_id);
    // In an association-wide draft a club of another league takes part when both leagues share an
    // association. The test against 0 keeps two leagues without an association from matching each
    // other.
    return b.page.association_wide && own && own->association_id != 0 && own->association_id == b.league.association_id;
}

void build_toolbar(BOARD& b)
{
    PANEL_FRAME* frame = b.page.frame;
    // A finished draft has nothing left to pick, so it gets none of these buttons.
    if (b.draft.finished || !has_toolbar(frame))
        return;
    const std::string caption = capitals("Auto-Draft");
    // The menu is made without a parent, because add_toolbar_button below hands it to the frame
    // once its items are in.
    if (auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                                  .caption = caption.c_str()})) {
        WM_FLOATING_MENU* items = menu->popup;
        items->add_item(&page_event_callback, widget_code(DRAFT_ACTION_ASK_COMPLETE_DRAFT), 0, false, "Complete Draft");
        items->add_item(&page_event_callback, widget_code(DRAFT_ACTION_ASK_COMPLETE_ROUND), 0, false, "Current Round");
        if (takes_part(b))
            if (const TEAM* own = team_of(b.manager->team_id)) {
                const std::string until = std::string("Until next Pick by ") + own->name.c_str();
                items->add_item(&page_event_callback, widget_code(DRAFT_ACTION_UNTIL_NEXT_PICK), 0, false,
                                until.c_str());
            }
        menu->position_popup();
        frame->add_toolbar_button(menu);
    }
    // While the manager's own club is on the clock the continue button gives way to the scouting
    // director's recommendation; otherwise the next pick can be run from here.
    if (b.own_pick())
        tool_button(frame, "Scouting Director Recommendation", DRAFT_ACTION_RECOMMEND);
    else
        tool_button(frame, "Continue Draft", DRAFT_CALLBACK_NEXT_PICK, &b.page);
    // Comes after the last button has been added, so that the arrangement covers all of them.
    frame->arrange_toolbar();
}

// A titled box of the lower half with its details grid.
// below_grid: the room kept under the grid (the pick buttons').
BOX build_box(PANEL_FRAME* frame, const WM_RECT& rect, const char* title, int32_t columns,
              const int16_t* weights = nullptr, int32_t below_grid = BOX_GRID_BOTTOM_GAP, PERSON* pictured = nullptr)
{
    // The order of the widgets is their order in depth: the background first, then the picture
    // centred in the box, the title, and the details grid last. In a box 300 wide the picture
    // starts (300 - 90) / 2 = 105 from the left edge.
    BOX box{rect, nullptr};
    make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect, .style = STYLE_GRID_BLANK, .background = true});
    // Under the grid, whose rows lie over it.
    if (pictured)
        if (auto* picture = make_widget<WM_IMAGE>(
                frame, WM_IMAGE_LAYOUT{.rect = {rect.left() + (rect.width() - PICTURE_WIDTH) / 2,
                                                rect.top() + (rect.height() - PICTURE_HEIGHT) / 2, PICTURE_WIDTH,
                                                PICTURE_HEIGHT}}))
            load_person_picture(pictured, &picture->picture, false, false);
    const std::string shown = capitals(title);
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = {rect.left() + BOX_TITLE_INSET, rect.top() + 2,
                                                           rect.width() - 2 * BOX_TITLE_INSET, BOX_GRID_TOP - 4},
                                                  .style = STYLE_GRID_TITLE_LEFT,
                                                  .text = shown.c_str()});
    // The grid is inset by 8 on both sides and starts 24 below the top. A box of 300 by 300 leaves
    // it 284 by 272, or 284 by 242 when 34 are kept for the pick buttons. The lower limit of 1
    // keeps a very small view from giving a zero or negative size.
    box.grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = {rect.left() + BOX_INSET, rect.top() + BOX_GRID_TOP,
                                       std::max(rect.width() - 2 * BOX_INSET, 1),
                                       std::max(rect.height() - BOX_GRID_TOP - below_grid, 1)},
                              .style = STYLE_GRID_BLANK,
                              .columns = columns,
                              .column_weights = weights});
    return box;
}

// Gives the name and also hands back the nation, which the caller needs for the flag. The pointer
// is always written, so it must not be null itself; it receives null when the nation is not found,
// and the text is then "Unknown".
std::string nation_text(const PLAYER& player, const NATION** nation)
{
    *nation = current_database && current_database->world ? current_database->world->get_nation(player.nation_id)
                                                          : nullptr;
    return *nation ? (*nation)->name.c_str() : "Unknown";
}

std::string school_text(const SCHOOL& school)
{
    std::string text = school.school_name.c_str();
    text += " (";
    // The city is left out when the school bears its name: a school Oakfield in Oakfield, Ohio
    // reads "Oakfield (Ohio)", while Hill College there reads "Hill College (Oakfield, Ohio)".
    if (std::string(school.city_name.c_str()) != school.school_name.c_str())
        text += std::string(school.city_name.c_str()) + ", ";
    text += std::string(school.region_name.c_str()) + ")";
    return text;
}

// The first-year draft's rows after the player's own; returns the next row.
int32_t first_year_rows(BOARD& b, WM_GRID* grid, int32_t row)
{
    // There must be a selected player; build_selected_player has returned before this call when
    // there is none.
    const PLAYER& player = *b.selected;
    caption_row(grid, row++, "Out of", player.college ? "College" : "Highschool");
    const SCHOOL* school = current_database->world ? current_database->world->get_school(player.school_id) : nullptr;
    if (school)
        caption_row(grid, row++, "School", school_text(*school));
    // Without financials the rows end here, as the bonus rows below would have no meaning.
    if (!b.rules.rules_financials)
        return row;
    // A prospect's bonus demand is his amateur value (the draft demand is
    // the fixed-budget draft's salary). One who signs for his pick's slot
    // shows that instead, as the user's club would meet him.
    const int32_t user_team_id = b.manager ? b.manager->team_id : 0;
    const bool slot = b.rules.advanced_draftee_signing && player.is_draft_eligible(user_team_id);
    // The slot text wins over the amount, so a player who signs for his slot shows no sum even if
    // he has a value. A value below 1 shows a dash.
    caption_row(grid, row++, "Bonus Demand",
                slot ? "Recommended Slot" : player.amateur_value < 1 ? " - " : money(player.amateur_value));
    if (!b.rules.advanced_draftee_signing)
        return row;
    caption_row(grid, row++, "Recommended Slot Bonus", money(b.draft.get_current_pick_bonus()));
    // Signability is judged for the club on the clock, not for the manager's, so the row is
    // missing once the draft is finished.
    if (b.on_the_clock) {
        const std::string caption = std::string("Signability for ") + b.on_the_clock->name.c_str();
        caption_row(grid, row++, caption.c_str(),
                    negotiation_difficulty_text(player.get_signability_for_team(b.on_the_clock->team_id)));
    }
    return row;
}

// last_row is the first free row under the details; it is used only for the owner's refusal.
void build_pick_buttons(BOARD& b, const BOX& box, int32_t last_row)
{
    // Both buttons share this top edge. With the box's bottom at 600 it is 600 - 8 - 22 = 570,
    // inside the room that was kept free under the grid.
    const int32_t top = box.rect.bottom() - BOX_INSET - BUTTON_HEIGHT;
    // The button carries the player's id as its value, so the page learns from the event whom to
    // draft.
    auto* draft_button = make_widget<WM_BUTTON>(
        b.page.frame, WM_BUTTON_LAYOUT{.rect = {box.rect.left() + BOX_INSET, top, 0, BUTTON_HEIGHT},
                                       .style = STYLE_PANEL_BUTTON,
                                       .caption = "Draft Player",
                                       .code = DRAFT_ACTION_DRAFT_PLAYER,
                                       .value = b.selected->id});
    // The fantasy draft checks the budget: an unaffordable player keeps his button, but disabled,
    // with the reason in red under the details. It returns in either case, so the slot offer below
    // belongs to the other draft types.
    if (b.draft.draft_type == DRAFT_TYPE_INAUGURAL) {
        if (!b.draft.can_afford_player(b.selected, false)) {
            if (draft_button)
                draft_button->set_enabled(false);
            text_cell(box.grid, 0, last_row, "Owner doesn't approve demand.", STYLE_GRID_ENTRY_RED);
        }
        return;
    }
    if (!offers_slot_bonus_pick(b.draft, b.rules, *b.selected))
        return;
    auto* slot = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                  .caption = "Draft & Offer Slot",
                                                                  .code = DRAFT_ACTION_DRAFT_AND_OFFER_SLOT,
                                                                  .value = b.selected->id});
    // Made without a rectangle and placed afterwards, since its own width is needed to line it up
    // with the right edge of the box.
    if (slot) {
        slot->move_to(clamp16(box.rect.right() - BOX_INSET - slot->width), clamp16(top));
        b.page.frame->add_child(slot, true);
    }
}

void build_selected_player(BOARD& b, const BOX& box)
{
    if (!box.grid)
        return;
    if (!b.selected) {
        // The box was built with two weighted columns; the message needs one across the whole
        // width, so the weights are dropped too.
        box.grid->set_columns(1, nullptr);
        text_cell(box.grid, 0, 0, pick_box_message(b.draft.finished, b.commissioner(), b.own_pick()), STYLE_GRID_TITLE);
        return;
    }
    PLAYER& player = *b.selected;
    WM_GRID* grid = box.grid;
    // The row is stepped up in the second cell of each pair, so the caption and its value share a
    // row. What remains at the end is the next free row.
    int32_t row = 0;
    text_cell(grid, 0, row, "Name", STYLE_GRID_TITLE_SMALL_LEFT);
    link_cell(grid, 1, row++, player.get_full_name(true).c_str(), LINK_PLAYER, player.id);
    const NATION* nation = nullptr;
    const std::string nation_name = nation_text(player, &nation);
    text_cell(grid, 0, row, "Nationality", STYLE_GRID_TITLE_SMALL_LEFT);
    nation_cell(grid, 1, row++, nation_name.c_str(), nation ? nation->flag_image : nullptr);
    // Without a world an empty date is passed on in place of the current one.
    const CALENDAR_DATE today = current_database->world ? current_database->world->current_date : CALENDAR_DATE();
    caption_row(grid, row++, "Date of Birth", draftee_birth_text(player.date_of_birth, player.age, today));
    // Clamped before the cast to 8 bits, where a height of 260 would otherwise wrap round to 4.
    caption_row(grid, row++, "Height / Weight",
                std::string(UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(player.height, 0, 255)))) +
                    " / " + UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    caption_row(grid, row++, "Bats / Throws",
                std::string(bats_text(player.bats, true)) + " / " + throws_text(player.throws, true));
    caption_row(grid, row++, "Position", draftee_position_text(player));
    // Expansion and free agent drafts add no rows here, and the fantasy draft adds the demand only
    // under a fixed budget.
    if (b.draft.draft_type == DRAFT_TYPE_FIRST_YEAR)
        row = first_year_rows(b, grid, row);
    else if (b.draft.draft_type == DRAFT_TYPE_INAUGURAL && b.rules.fixed_budget_draft)
        caption_row(grid, row++, "Demand", player.draft_demand == 0 ? "None" : money(player.draft_demand));
    // Follows the last details row because it may write the refusal there, and comes before
    // fit_cells so that this text is fitted as well.
    build_pick_buttons(b, box, row);
    fit_cells(grid);
}

// The roster's and the organisation's players by the position they count
// at.
struct COUNTS {
    // Indexed by the position itself, 0 to 13, so the arrays have 14 entries; entry 0 stays
    // unused.
    int32_t roster[LAST_COUNTED_POSITION + 1] = {};
    int32_t organisation[LAST_COUNTED_POSITION + 1] = {};
    int32_t roster_total = 0;
    int32_t organisation_total = 0;
    int64_t organisation_demands = 0;
};

COUNTS count_players(TEAM& team)
{
    COUNTS counts;
    // Both lists are built into the same player_list, so the roster has to be counted before the
    // organisation's list replaces it. The team is left holding the organisation's list.
    team.build_roster_list();
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(team.player_list.get(i))) {
            ++counts.roster_total;
            // A player whose position lies outside 1 to 13 still counts in the total, so the
            // position rows can add up to less than it.
            if (const int32_t at = draftee_position(*p); at >= 1 && at <= LAST_COUNTED_POSITION)
                ++counts.roster[at];
        }
    team.build_organization_list(false);
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(team.player_list.get(i))) {
            ++counts.organisation_total;
            counts.organisation_demands += p->draft_demand;
            if (const int32_t at = draftee_position(*p); at >= 1 && at <= LAST_COUNTED_POSITION)
                ++counts.organisation[at];
        }
    return counts;
}

void build_team_info(BOARD& b, const WM_RECT& rect)
{
    TEAM* team = b.on_the_clock;
    // Once the draft is finished no club is on the clock and the middle box is not drawn at all.
    if (!team)
        return;
    BOX box = build_box(b.page.frame, rect, "Team Info", 2);
    // Added after the box, in its lower right corner, and independent of the grid: a missing logo
    // does not keep the rows from being written.
    if (IMAGE* logo = team->get_logo_image(TEAM_LOGO_SIZE, TEAM_LOGO_SIZE))
        if (auto* image = make_widget<WM_IMAGE>(
                b.page.frame, WM_IMAGE_LAYOUT{.rect = {rect.right() - BOX_INSET - TEAM_LOGO_SIZE + 1,
                                                       rect.bottom() - BOX_INSET - TEAM_LOGO_SIZE + 1,
                                                       TEAM_LOGO_SIZE, TEAM_LOGO_SIZE}}))
            image->picture.copy_image(logo);
    if (!box.grid)
        return;
    const COUNTS counts = count_players(*team);
    WM_GRID* grid = box.grid;
    int32_t row = 0;
    text_cell(grid, 0, row, "Name", STYLE_GRID_TITLE_SMALL_LEFT);
    link_cell(grid, 1, row++, team->get_team_name(true), LINK_TEAM, team->team_id);
    // Under a fixed budget the money spent is the sum of the draft demands over the whole
    // organisation. With a budget of 50 million and demands of 12 million, 38 million are left;
    // the result is not held at 0 and can turn negative.
    if (b.draft.draft_type == DRAFT_TYPE_INAUGURAL && b.rules.fixed_budget_draft) {
        caption_row(grid, row++, "Money Spent", money(counts.organisation_demands));
        caption_row(grid, row++, "Money Left", money(int64_t(team->fixed_draft_budget) - counts.organisation_demands));
    } else if (b.draft.draft_type == DRAFT_TYPE_FIRST_YEAR && b.rules.advanced_draftee_signing) {
        // The demands of the players drafted so far are taken off the room for contracts, since
        // that is what signing them would use up.
        const int64_t drafted = sum_drafted_player_demands(*team);
        caption_row(grid, row++, "Bonus Demands of Drafted Players", money(drafted));
        caption_row(grid, row++, "Available Budget Room", money(team->compute_room_for_contract(false) - drafted));
    }
    caption_row(grid, row++, "Total Players",
                std::to_string(counts.roster_total) + " (" + std::to_string(counts.organisation_total) +
                    " in Organization)");
    // Each row shows the roster's count and the organisation's in brackets, such as "3 (11)".
    for (int32_t at = FIRST_COUNTED_POSITION; at <= LAST_COUNTED_POSITION; ++at)
        caption_row(grid, row++, COUNTED_POSITION_CAPTIONS[at - FIRST_COUNTED_POSITION],
                    std::to_string(counts.roster[at]) + " (" + std::to_string(counts.organisation[at]) + ")");
    fit_cells(grid);
}

// The club of the last pick: his own, else the one that drafted him, as
// its organisation; a parent id naming no club shows the club itself.
TEAM* last_pick_team(const PLAYER& player)
{
    TEAM* team = team_of(player.team_id);
    if (!team)
        team = team_of(player.draft_team_id);
    // Goes up one step only; a parent of the parent is not looked for.
    if (team && team->parent_team_id != 0)
        if (TEAM* parent = team_of(team->parent_team_id))
            return parent;
    return team;
}

void build_draft_info(BOARD& b, const WM_RECT& rect)
{
    BOX box = build_box(b.page.frame, rect, "Draft Info", 2);
    WM_GRID* grid = box.grid;
    if (!grid)
        return;
    const DRAFT& d = b.draft;
    caption_row(grid, 0, "Draft Type", draft_type_text(d.draft_type));
    caption_row(grid, 1, "Draft Mode", d.serpentine == 0 ? "Straight" : "Serpentine");
    // Reads "3 (40 Total)" in a normal round and "3 (Suppl., 40 Total)" in a supplemental one,
    // where the pick row below also changes to the supplemental index.
    caption_row(grid, 2, "Current Round",
                std::to_string(d.current_round) + " (" + (d.in_supplemental_round ? "Suppl., " : "") +
                    std::to_string(d.rounds) + " Total)");
    caption_row(grid, 3, "Current Pick",
                std::to_string(d.in_supplemental_round ? d.supplemental_index : d.current_pick));
    caption_row(grid, 4, "Players left", std::to_string(d.eligible_players.count));
    // An empty row that sets the last pick apart from the state of the draft.
    text_cell(grid, 0, 5, "");
    // Fitted here because the function may return just below, before any pick has been made; the
    // two rows added after that need the second call at the end.
    fit_cells(grid);
    const PLAYER* last = current_database->get_player(d.last_drafted_player_id);
    TEAM* team = last ? last_pick_team(*last) : nullptr;
    // A club is looked for only when the last player was found, so past this point both pointers
    // are set.
    if (!team)
        return;
    text_cell(grid, 0, 6, "Last Pick", STYLE_GRID_TITLE_SMALL_LEFT);
    link_cell(grid, 1, 6, team->get_team_name(true), LINK_TEAM, team->team_id);
    text_cell(grid, 0, 7, "Selection", STYLE_GRID_TITLE_SMALL_LEFT);
    // Positions 1 to 10 have a text here; any other value shows "-" before the name.
    const int32_t at = last->position;
    const std::string selection = std::string(at >= 1 && at <= 10 ? position_text(at) : "-") + " " +
                                  last->get_full_name(false).c_str();
    link_cell(grid, 1, 7, selection.c_str(), LINK_PLAYER, last->id);
    fit_cells(grid);
}

}  // namespace

// Builds the whole view from the current state: the checks first, then the list, the toolbar, the
// three boxes and the drop area. The structure of references it fills lives for this one call, so
// the builders must not keep it.
void DRAFT_PAGE::build_draft_board()
{
    if (is_online_locked() || !frame || !draft || !current_database)
        return;
    const WORLD* world = current_database->world;
    // While real time simulation runs, a message takes the place of the whole board, so neither a
    // list nor a button is offered.
    if (world && world->rts_running) {
        message_grid(frame, "The draft is disabled when real time simulation is active!");
        return;
    }
    LEAGUE* league = page_league();
    if (!league)
        return;
    TEAM* on_the_clock = draft->finished ? nullptr : draft->get_current_team();
    // In a draft across leagues the club on the clock may play under other rules than the page's
    // league, so its own league is used; the page's league steps in when there is no club or its
    // league is not found.
    LEAGUE* rules = on_the_clock ? league_of(on_the_clock->league_id) : nullptr;
    BOARD board{*this,
                *draft,
                *league,
                rules ? *rules : *league,
                on_the_clock,
                current_database->active_human_manager,
                selected_player_id != 0 ? current_database->get_player(selected_player_id) : nullptr};

    // At least 1, so the divisions and widths below also work on a frame that has no size yet.
    const int32_t width = std::max<int32_t>(frame->get_content_width(), 1);
    const int32_t height = std::max<int32_t>(frame->get_content_height(), 1);
    build_player_list(board, width, height);
    build_toolbar(board);

    const int32_t top = height / 2 + BOX_GAP;
    // For a view of 908 by 600 the top is 304, each box is (908 - 8) / 3 = 300 wide and 296 high,
    // and they start at 0, 304 and 608. A width that does not divide evenly leaves one or two
    // pixels free at the right.
    const int32_t box_width = std::max((width - 2 * BOX_GAP) / 3, 1);
    const int32_t box_height = std::max(height - top, 1);
    const WM_RECT boxes[3] = {{0, top, box_width, box_height},
                              {box_width + BOX_GAP, top, box_width, box_height},
                              {2 * (box_width + BOX_GAP), top, box_width, box_height}};
    // The values of the player's box are long (his date of birth and age).
    static const int16_t player_weights[2] = {1, 2};
    // The picture and the room for the pick buttons depend on a selection; without one the grid
    // reaches down to the usual gap of 4.
    BOX selected = build_box(frame, boxes[0], "Selected Player", 2, player_weights,
                             board.selected ? PICK_BUTTONS_ROOM : BOX_GRID_BOTTOM_GAP, board.selected);
    build_selected_player(board, selected);
    build_team_info(board, boxes[1]);
    build_draft_info(board, boxes[2]);
    // Last, so that a drop anywhere on the selected player's box finds it.
    pick_drop_target = drop_area(frame, boxes[0]);
}
