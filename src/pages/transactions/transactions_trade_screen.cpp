// The trade screen (Initiate Trade): the user's club and a partner, up to
// five players, five picks and cash a side, the partner's first reaction
// with the budget and the description, the weaknesses the scouting agency
// sees, and the search for a player who makes the deal work.

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_completion.h"
#include "model/contracts/trade_search.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/trade_screen_texts.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "platform/message_boxes.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_selections.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/star_panel.h"
#include "platform/number_texts.h"
#include "platform/clamp16.h"
#include "ui/wm/skin.h"

using namespace draft_views;

namespace {

// Builds the trade screen and applies the edits made on it. create_initiate_trade_view clears the
// pointers of the last build, passes its gates, settles which trade is shown, fills one grid per
// club and ends with the summary, whose text also switches the buttons. Index 0 is the user's club
// and 1 the partner, in the trade as in the grids and the cash fields. handle_trade_edit changes
// the page's selection or that trade and asks for a refresh, so the next build shows the result;
// it depends on the trade and cash_edits pointers the last build left.
constexpr int32_t COLUMN_GAP = 8;
constexpr int32_t CASH_TEXT_LENGTH = 16;
constexpr int32_t SCOUT_MENU_HEIGHT = 21;
constexpr int32_t SCOUT_MENU_MARGIN = 16;
constexpr int32_t LEAST_OFFER_ROWS = 3;
constexpr int16_t SIDE_WEIGHTS[] = {8, 70, 22};
constexpr int16_t RESULT_WEIGHTS[] = {34, 10, 10, 4, 14, 14, 14};

const char* const NO_TRADING = "You do not manage a team or your league does not allow trading!";
const char* const NO_TRADING_ONLINE =
    "You do not manage a team or your league does not allow trading! If you're the online league commish, please "
    "select a team with the Act-As-function!";

const char* focus_text(int32_t focus)
{
    return focus == 1 ? "Win now!" : focus == 2 ? "Rebuilding" : "Neutral";
}

// The position of a player in the rows: a pitcher by his role.
const char* trade_position_text(const PLAYER& player)
{
    static const char* const codes[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // One table serves both cases: a shortstop with position 6 gives SS, a pitcher with position 1
    // and role 12 gives MR. A pitcher whose role is 0 shows a dash, as does a code above 13, which
    // would run off the table.
    const int32_t code = player.position == 1 ? player.role : player.position;
    return code >= 1 && code <= 13 ? codes[code] : "-";
}

std::string money_text(int32_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// Whether the league appears in the partner league menu.
bool offers_trades_with(const LEAGUE& league, const LEAGUE& own)
{
    // Trading must be allowed in the league itself. A league other than the user's also needs
    // rules_trades_other_leagues, and a passed deadline shuts a league out unless its waiver
    // period is above 0. handle_trade_edit asks the same question, so menu and edit agree.
    return league.rules_trading && (league.rules_trades_other_leagues || league.league_id == own.league_id) &&
           (!league.trading_deadline || league.rules_waiver_period_length > 0);
}

// The picks of the round the side's five slots already name.
int32_t picks_named(const TRADE& trade, int side, int32_t round)
{
    return int32_t(std::count(std::begin(trade.draft_round[side]), std::end(trade.draft_round[side]), round));
}

// A side's items as the description names them, over all ten slots.
std::vector<std::string> side_items(const TRADE& trade, int side)
{
    std::vector<std::string> items;
    for (int32_t id : trade.player_id[side]) {
        const PLAYER* player = id > 0 ? current_database->get_player(id) : nullptr;
        if (!player)
            continue;
        const TEAM* team = player->team_id > 0 ? current_database->get_team(player->team_id) : nullptr;
        const bool minor = team && team->level >= 2 && team->level <= 6;
        // A pitcher is named by his role from 11 on; with a lower role he stays position 1, the
        // plain pitcher.
        const int32_t position = player->position == 1 && player->role >= 11 ? player->role : player->position;
        items.push_back(std::to_string(player->age) + "-year old " + (minor ? "minor league " : "") +
                        position_group_text(false, position, false) + " " + player->get_link_tag(true).c_str());
    }
    for (int32_t round : trade.draft_round[side])
        if (round > 0)
            items.push_back(std::string("a ") + ordinal_text(round) + " round draft pick");
    if (trade.cash[side] > 0)
        items.push_back(money_text(trade.cash[side]) + " in cash");
    return items;
}

// Whether the side gives anything at all, over all ten slots.
bool side_gives_anything(const TRADE& trade, int side)
{
    if (trade.cash[side] > 0)
        return true;
    for (int32_t id : trade.player_id[side])
        if (id > 0)
            return true;
    for (int32_t round : trade.draft_round[side])
        if (round > 0)
            return true;
    return false;
}

std::string team_name(const TEAM* team)
{
    return team ? team->get_team_name_alt(true) : "";
}

std::string team_link(const TEAM* team)
{
    return team ? team->get_link_text(true, false) : "";
}

// The first invalid reason of a trade the rules refuse, and whether the
// search is then no help.
std::string invalid_trade_text(const TRADE& trade, bool* search_off)
{
    // The checks run in order and the first that applies gives the text, so a veto hides a money
    // problem. search_off is set to true for a veto, a recent draftee or missing cash and is
    // otherwise left as it was, so the caller has to start it at false.
    DATABASE* database = current_database;
    if (const PLAYER* player = database->get_player(trade.find_refusing_player())) {
        *search_off = true;
        return std::string(player->get_link_tag(true).c_str()) +
               (player->has_ten_and_five_rights() ? " exercises his 10/5 rule right to veto any trade!"
                                                  : " exercises his no-trade clause and blocks this trade!");
    }
    if (const PLAYER* player = database->get_player(trade.find_recent_draftee())) {
        *search_off = true;
        return std::string(player->get_link_tag(true).c_str()) +
               " cannot be traded since he was drafted less than a year ago!";
    }
    for (int side = 0; side < 2; ++side) {
        const TEAM* team = database->get_team(trade.team_id[side]);
        // An empty side leaves the search on: the user's side may be empty just because the player
        // to add is still wanted.
        if (!side_gives_anything(trade, side))
            return team_name(team) + " does not offer anything! Invalid trade.";
        if (!trade.side_can_pay_cash(side)) {
            *search_off = true;
            return team_name(team) + " does not have enough cash.";
        }
        if (!trade.side_can_afford(side)) {
            std::string text = team_name(team) + " cannot afford the contracts of the offered players.";
            int32_t before = 0;
            int32_t after = 0;
            if (trade.budget_before_after(side, &before, &after))
                text += trade_budget_sentence(false, before, after, &money_text);
            return text;
        }
    }
    return "Invalid trade! Injured players cannot be traded.";
}

// A row of one cell over the grid's width; the rows after it keep one
// column until the next set_columns.
WM_SCRIPT* full_row(WM_GRID* grid, int32_t* row, const char* text, const char* style = STYLE_GRID_ENTRY_LEFT)
{
    grid->set_columns(1, nullptr);
    return text_cell(grid, 0, (*row)++, text, style);
}

// The rating of a result row: stars, or the 20-80 grade in its colour.
void add_rating_cell(WM_GRID* grid, int32_t column, int32_t row, int32_t grade, bool overall, int32_t mode)
{
    // Mode 1 writes the grade as a number in its colour; other modes turn it into stars. The
    // results view leaves these cells out above mode 1, so stars are drawn there for a mode below
    // it.
    if (mode == 1) {
        grid->add_text_cell(column, row, get_rating_grid_style(int16_t(grade)), std::to_string(grade).c_str());
        return;
    }
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                new (std::nothrow) STAR_PANEL(overall, skin_style(STYLE_GRID_ENTRY), false, rating_to_stars(grade)));
}

// A toolbar button that sends the code and value to the page.
WM_BUTTON* tool(PANEL_FRAME* frame, const char* caption, int32_t code, int32_t value = 0)
{
    // Null means no button, either for want of a toolbar or because it could not be made; the
    // callers therefore test the pointer before they enable or disable it.
    if (!has_toolbar(frame))
        return nullptr;
    auto* button = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = caption, .code = code, .value = value});
    if (button)
        frame->add_toolbar_button(button);
    return button;
}

// The partner side gives anything of its first five slots, picks or cash.
bool partner_gives_anything(const TRADE& trade)
{
    if (trade.cash[1] > 0 || trade.get_player_count(1) > 0)
        return true;
    for (int32_t round : trade.draft_round[1])
        if (round > 0)
            return true;
    return false;
}

// Steps no notice here: the search is short enough on a club's
// organisation that the screen simply waits.
void no_step(void*) {}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_initiate_trade_view()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // These pointers belong to the last build, so they are cleared before the first return. A view
    // that stops at a gate thus leaves trade null, and handle_trade_edit then changes no trade.
    trade = nullptr;
    submit_offer_button = force_trade_button = complete_trade_button = make_work_button = nullptr;
    cash_edits[0] = cash_edits[1] = nullptr;
    if (!world || !manager)
        return;
    const bool online = world->settings.online_league_mode != 0;
    // Rights come before the team: online, a manager without rights and without a team reads the
    // commissioner message, not the one about the team. Offline this gate does not apply.
    if (online && !manager->has_commissioner_rights()) {
        message_grid(panel_frame, "You are not the commish!");
        return;
    }
    TEAM* own = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    LEAGUE* own_league = own ? database->get_league(own->league_id) : nullptr;
    if (!own || !own_league || !own_league->rules_trading) {
        message_grid(panel_frame, online ? NO_TRADING_ONLINE : NO_TRADING);
        return;
    }
    if (own_league->trading_deadline && own_league->rules_waiver_period_length == 0) {
        message_grid(panel_frame, "The trading deadline has passed!");
        return;
    }

    // The trade: the one named (only an open one the user's club proposes),
    // else the open one with the partner.
    if (TRADE* named = shown_trade_id > 0 ? database->get_trade(shown_trade_id) : nullptr;
        named && !named->closed && named->team_id[0] == own->team_id && database->get_team(named->team_id[1])) {
        // The named trade decides the partner, so both menu selections are taken from it;
        // otherwise the menus could show another club than the trade.
        trade = named;
        second_team_id = named->team_id[1];
        trade_partner_league_id = database->get_team(second_team_id)->league_id;
    } else {
        // Without a usable named trade the partner menu decides. get_or_create_trade supplies the
        // trade for the pair, so picking a club is enough to start one. An unknown club or the
        // user's own falls back to 0, no partner.
        const TEAM* chosen = second_team_id > 0 ? database->get_team(second_team_id) : nullptr;
        if (chosen && chosen->team_id != own->team_id)
            trade = DATABASE::get_or_create_trade(own->team_id, chosen->team_id);
        else
            second_team_id = 0;
    }
    // Players who have left are taken out before the trade is drawn, counted or evaluated, so the
    // grids and the summary work on the same slots.
    if (trade)
        clear_departed_trade_players(trade);
    TEAM* partner = second_team_id > 0 ? database->get_team(second_team_id) : nullptr;
    LEAGUE* partner_league = database->get_league(trade_partner_league_id);

    build_scout_menu(*own);

    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 2);
    const int32_t height = std::max<int32_t>(panel_frame->get_content_height(), 2);
    // Two halves with a gap: 1000 across gives 496 each, the second from 504 on. Of a height of
    // 601 the clubs get 300, and the summary starts at 308 with 293 left.
    const int32_t side_width = (width - COLUMN_GAP) / 2;
    const int32_t side_height = height / 2;
    for (int side = 0; side < 2; ++side) {
        WM_GRID* grid = background_grid(
            panel_frame, WM_RECT{side == 0 ? 0 : side_width + COLUMN_GAP, 0, side_width, side_height}, 3,
            SIDE_WEIGHTS);
        if (!grid)
            continue;
        TEAM* team = side == 0 ? own : partner;
        int32_t row = 0;
        if (side == 0) {
            full_row(grid, &row, capitals(team_name(own).c_str()).c_str(), STYLE_GRID_TITLE_SMALL_LEFT);
        } else {
            full_row(grid, &row, "SELECT THE SECOND TEAM", STYLE_GRID_TITLE_SMALL_LEFT);
            add_partner_menus(grid, &row, *own, *own_league);
        }
        if (team) {
            full_row(grid, &row, (std::string("Current Team Focus: ") + focus_text(team->team_focus)).c_str());
            if (const LEAGUE* league = database->get_league(team->league_id); league && league->rules_financials) {
                grid->set_columns(2, nullptr);
                caption_row(grid, row++, "Proj. Budget Room", money_text(team->compute_free_budget(nullptr, true)));
            }
            full_row(grid, &row, (team_name(team) + " Offered Players").c_str(), STYLE_GRID_TITLE_SMALL_LEFT);
        } else {
            full_row(grid, &row, "Please Select a Team!");
        }
        // Without a trade neither side has offers to list. The user's side asks for the second
        // team, and the grid ends here.
        if (!trade) {
            if (side == 0)
                full_row(grid, &row, "Please Select a second Team");
            fit_cells(grid);
            continue;
        }
        add_offered_rows(grid, &row, side);
        // Cash is offered when both clubs' leagues play with financials; otherwise the pointer
        // stays null. Each side's field has a code of its own, by which handle_trade_edit finds
        // the field again.
        if (partner_league && own_league->rules_financials && partner_league->rules_financials) {
            full_row(grid, &row, "Add Cash (Please hit 'Enter' when finished)");
            grid->set_columns(2, nullptr);
            cash_edits[side] = edit_cell(grid, 0, row++, money_text(trade->cash[side]).c_str(), CASH_TEXT_LENGTH,
                                         side == 0 ? TRANSACTIONS_CODE_CASH_SIDE_0 : TRANSACTIONS_CODE_CASH_SIDE_1, 0);
        }
        // Picks can change hands within one league that has both rules on and a draft object, and
        // not on the day of the first-year draft itself.
        const bool picks = partner_league == own_league && own_league->rules_draft_pick_trading &&
                           own_league->rules_amateur_draft && own_league->amateur_draft &&
                           !world->is_event_today(false, own_league->league_id, LEAGUE_EVENT_FIRST_YEAR_DRAFT);
        if (picks)
            add_pick_menus(grid, &row, side);
        fit_cells(grid);
    }
    // The summary comes last: its text can make the cash fields read-only, so they have to exist
    // by then.
    build_trade_summary(own, partner, WM_RECT{0, side_height + COLUMN_GAP, width, height - side_height - COLUMN_GAP});
}

void LEAGUE_TRANSACTIONS_PAGE::build_scout_menu(const TEAM& own)
{
    DATABASE* database = current_database;
    if (!database->world->settings.complete_scouting)
        return;
    // With no scout chosen, or an id that names no coach, the caption falls back to the fixed
    // name; its menu item sends -1, a value that is not above 0 either.
    const COACH* scout = shown_scout > 0 ? database->get_coach(shown_scout) : nullptr;
    const std::string caption = std::string("Scouted by: ") + (scout ? scout->get_full_name(false).c_str() : "BREKKA");
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, SCOUT_MENU_HEIGHT},
                                                            .caption = caption.c_str(),
                                                            .direction = WM_MENU_BELOW});
    if (!menu || !menu->popup)
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::create_initiate_trade_view - unable to create scout menu");
    menu->set_text(caption.c_str(), true);
    // The menu is widened after its text has given it a width: 120 becomes 136. The popup is
    // placed last, when size and items are final.
    menu->resize(clamp16(menu->width + SCOUT_MENU_MARGIN), menu->height, true);
    menu->popup->add_item(&page_event_callback, widget_code(TRANSACTIONS_CODE_SCOUTING_SOURCE), -1, false, "BREKKA");
    if (const COACH* director = database->get_coach(own.get_scouting_director())) {
        const std::string text = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
        menu->popup->add_item(&page_event_callback, widget_code(TRANSACTIONS_CODE_SCOUTING_SOURCE), director->id,
                              false, text.c_str());
    }
    menu->position_popup();
    panel_frame->add_header_object(menu);
}

void LEAGUE_TRANSACTIONS_PAGE::add_partner_menus(WM_GRID* grid, int32_t* row, const TEAM& own,
                                                 const LEAGUE& own_league)
{
    DATABASE* database = current_database;
    // The item texts live until the list boxes have copied them.
    std::vector<std::string> texts;
    std::vector<WM_LIST_ITEM> items;
    // The items point into these strings, so the vector must not move them while it grows. Leagues
    // plus one is more than can be added; without the reserve a reallocation would leave earlier
    // items with dead pointers.
    texts.reserve(size_t(database->world->leagues.count) + 1);
    items.push_back(WM_LIST_ITEM{"No League Selected", 0});
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(database->world->leagues.get(i));
        if (!league || !offers_trades_with(*league, own_league))
            continue;
        texts.push_back(std::string(league->name.c_str()) + " (" + league_level_text(league->league_level, true) +
                        ")");
        items.push_back(WM_LIST_ITEM{texts.back().c_str(), league->league_id});
    }
    grid->set_columns(1, nullptr);
    list_cell(grid, 0, (*row)++, items, trade_partner_league_id, TRANSACTIONS_CODE_PARTNER_LEAGUE);

    std::vector<const TEAM*> teams;
    if (LEAGUE* league = database->get_league(trade_partner_league_id)) {
        PTRARRAY listed;
        league->get_teams(&listed, true);
        // The user's own club, deleted and all-star teams and clubs with a parent are left out.
        // handle_trade_edit refuses the same ones, so the two tests have to change together.
        for (int32_t i = 0; i < listed.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(listed.get(i));
                team && !team->deleted && !team->allstar_team && team->parent_team_id == 0 &&
                team->team_id != own.team_id)
                teams.push_back(team);
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b) { return team_name(a) < team_name(b); });
    std::vector<std::string> team_texts;
    team_texts.reserve(teams.size());
    std::vector<WM_LIST_ITEM> team_items{WM_LIST_ITEM{"No Team Selected", 0}};
    for (const TEAM* team : teams) {
        team_texts.push_back(team_name(team) + (team->team_focus == 1   ? " (Win now!)"
                                                : team->team_focus == 2 ? " (Rebuilding)"
                                                                        : ""));
        team_items.push_back(WM_LIST_ITEM{team_texts.back().c_str(), team->team_id});
    }
    list_cell(grid, 0, (*row)++, team_items, second_team_id, TRANSACTIONS_CODE_PARTNER_TEAM);
}

void LEAGUE_TRANSACTIONS_PAGE::add_offered_rows(WM_GRID* grid, int32_t* row, int side)
{
    int32_t shown = 0;
    grid->set_columns(3, SIDE_WEIGHTS);
    for (int32_t slot = 0; slot < TRADE_PLAYERS_USED; ++slot) {
        const PLAYER* player = current_database->get_player(trade->player_id[side][slot]);
        if (!player)
            continue;
        // The number counts players, not slots: with slots 0 and 3 filled the rows read 1 and 2.
        // Empty slots and ids without a player take no row, which is why Remove sends the player's
        // id.
        ++shown;
        text_cell(grid, 0, *row, std::to_string(shown).c_str());
        const std::string name = std::string(trade_position_text(*player)) + " " + player->get_full_name(false).c_str();
        link_cell(grid, 1, *row, name.c_str(), LINK_PLAYER, player->id);
        page_button_cell(grid, 2, (*row)++, "Remove", TRANSACTIONS_CODE_REMOVE_PLAYER, player->id);
    }
    if (shown == 0) {
        full_row(grid, row, "Drag&Drop Players here!");
        shown = 1;
    }
    // Blank rows fill the list up to three, so what stands below keeps its place while up to three
    // players come and go. The invitation to drag counts as one row and is followed by two blanks.
    for (; shown < LEAST_OFFER_ROWS; ++shown)
        full_row(grid, row, "");
}

void LEAGUE_TRANSACTIONS_PAGE::add_pick_menus(WM_GRID* grid, int32_t* row, int side)
{
    const LEAGUE* league = current_database->get_league(trade_partner_league_id);
    const DRAFT* draft = league ? league->amateur_draft : nullptr;
    const int32_t team_id = trade->team_id[side];
    if (!draft)
        return;
    full_row(grid, row, "Add Draft Picks");
    std::vector<std::string> texts;
    texts.reserve(size_t(std::max<int16_t>(draft->rounds, 0)));
    for (int32_t round = 1; round <= draft->rounds; ++round)
        texts.push_back(std::string(ordinal_text(round)) + " Round Draft Pick");
    for (int32_t slot = 0; slot < TRADE_PICK_SLOTS; ++slot) {
        const int32_t held = trade->draft_round[side][slot];
        std::vector<WM_LIST_ITEM> items{WM_LIST_ITEM{"No Pick Selected", 0}};
        // A round is listed while the team holds more of its picks than the side's slots name:
        // with 2 picks and 1 named, 2 > 1 still lists it; with both named it drops out. The slot's
        // own round is kept regardless, or the menu could not show its selection.
        for (int32_t round = 1; round <= draft->rounds; ++round)
            if (held == round || draft->count_team_picks_after_transfers(team_id, round) > picks_named(*trade, side, round))
                items.push_back(WM_LIST_ITEM{texts[size_t(round - 1)].c_str(), round});
        // The slots of a side have consecutive codes, and handle_trade_edit subtracts the first
        // one to get the slot back.
        const int32_t code = (side == 0 ? TRANSACTIONS_CODE_PICK_SIDE_0_FIRST : TRANSACTIONS_CODE_PICK_SIDE_1_FIRST) + slot;
        list_cell(grid, 0, (*row)++, items, held, code);
    }
}

void LEAGUE_TRANSACTIONS_PAGE::build_trade_summary(TEAM* own, TEAM* partner, const WM_RECT& rect)
{
    for (TEAM* team : {own, partner})
        if (team)
            tool(panel_frame, (team_name(team) + " Report").c_str(), TRANSACTIONS_CODE_TEAM_REPORT, team->team_id);
    tool(panel_frame, "Clear Offer", TRANSACTIONS_CODE_CLEAR_OFFER);
    force_trade_button = tool(panel_frame, "Force Trade", TRANSACTIONS_CODE_FORCE_TRADE);
    complete_trade_button = tool(panel_frame, "Complete Trade", TRANSACTIONS_CODE_COMPLETE_TRADE);
    submit_offer_button = tool(panel_frame, "Submit Offer", TRANSACTIONS_CODE_SUBMIT_OFFER);
    // The three start disabled and are switched on by trade_summary_text and valid_trade_text.
    // Where these do not run, as during a search, the buttons stay off.
    for (WM_BUTTON* button : {force_trade_button, complete_trade_button, submit_offer_button})
        if (button)
            button->set_enabled(false);

    if (trade && trade_search_active) {
        tool(panel_frame, "Never mind!", TRANSACTIONS_CODE_NEVER_MIND);
        build_trade_search_results(rect);
        return;
    }
    // The search looks for a player to add on the user's side, so it needs something wanted from
    // the partner and a free place among the user's five. The button must exist before the summary
    // text is built, since that text may disable it.
    if (trade && partner_gives_anything(*trade) && trade->get_player_count(0) < TRADE_PLAYERS_USED)
        make_work_button = tool(panel_frame, "Make this work now!", TRANSACTIONS_CODE_MAKE_THIS_WORK);
    WM_GRID* box = background_grid(panel_frame, rect, 1);
    if (!box)
        return;
    text_cell(box, 0, 0, "Trade Summary", STYLE_GRID_TITLE_SMALL_LEFT);
    paragraph_row(box, 1, trade_summary_text(own, partner).c_str());
}

std::string LEAGUE_TRANSACTIONS_PAGE::trade_summary_text(TEAM* own, TEAM* partner)
{
    if (!trade || !own || !partner)
        return "Please select a second team!";
    std::string text;
    if (!trade->has_content()) {
        text = "Please select players! Use drag & drop or the right-click menu...";
    } else {
        // A commissioner may force a trade as soon as it has content, whether or not the rules
        // find it valid.
        if (force_trade_button && transactions_user_is_commissioner())
            force_trade_button->set_enabled(true);
        if (trade->is_valid(false))
            text = valid_trade_text(own, partner);
        else {
            bool search_off = false;
            text = invalid_trade_text(*trade, &search_off);
            if (search_off && make_work_button)
                make_work_button->set_enabled(false);
        }
    }
    int32_t own_grades[TEAM_POSITION_GRADES] = {};
    int32_t partner_grades[TEAM_POSITION_GRADES] = {};
    own->grade_positions(own_grades);
    partner->grade_positions(partner_grades);
    return text + "\n\n" + trade_needs_report(team_link(own), own_grades, team_link(partner), partner_grades);
}

std::string LEAGUE_TRANSACTIONS_PAGE::valid_trade_text(TEAM* own, TEAM* partner)
{
    DATABASE* database = current_database;
    KELM_STRING report;
    // The verdict is asked for side 1, the partner. The report is filled in with the developer
    // tools on, and then goes in front of the reaction.
    const int32_t verdict = trade->evaluate_trade(1, gs_developer_tools ? &report : nullptr);
    std::string untouchable;
    // The first untouchable player among those asked of the partner is named in the reaction; the
    // user's own are not looked at.
    for (int32_t id : trade->player_id[1])
        if (const PLAYER* player = database->get_player(id); player && player->trade_status == TRADE_STATUS_UNTOUCHABLE) {
            untouchable = player->get_link_tag(true).c_str();
            break;
        }
    const LEAGUE* partner_league = database->get_league(partner->league_id);
    const bool immediate = trade_answer_is_immediate(partner_league, database->world->current_date, gs_developer_tools);
    const TRADE_REACTION reaction = trade_reaction(verdict, immediate, untouchable);
    if (complete_trade_button)
        complete_trade_button->set_enabled(reaction.complete);
    if (submit_offer_button)
        submit_offer_button->set_enabled(reaction.submit);
    if (make_work_button && reaction.search_off)
        make_work_button->set_enabled(false);
    // A read-only field also stops handle_trade_edit, which skips the amount of such a field.
    for (WM_TEXT_EDIT* edit : cash_edits)
        if (edit && reaction.cash_read_only)
            edit->set_read_only(true);

    std::string text = gs_developer_tools ? std::string(report.c_str()) + "\n\n" : std::string();
    const COACH* gm = database->get_coach(partner->general_manager);
    text += "The initial reaction of " + (gm ? std::string(gm->get_full_name(false).c_str()) : team_name(partner)) +
            ": \"" + reaction.text + "\"";
    const LEAGUE* own_league = database->get_league(own->league_id);
    // Both budget sentences hang on the rules of the user's league, and each is left out if its
    // numbers cannot be worked out. The flag passed with them is true for the user's club and
    // false for the partner.
    if (own_league && own_league->rules_financials) {
        int32_t before = 0;
        int32_t after = 0;
        if (trade->budget_before_after(0, &before, &after))
            text += trade_budget_sentence(true, before, after, &money_text);
        if (trade->budget_before_after(1, &before, &after))
            text += trade_budget_sentence(false, before, after, &money_text);
    }
    text += "\n\nThe " + team_link(own) + " would send " + join_trade_items(side_items(*trade, 0)) + " to the " +
            team_link(partner) + ", getting " + join_trade_items(side_items(*trade, 1)) + " in return.";
    return text;
}

void LEAGUE_TRANSACTIONS_PAGE::build_trade_search_results(const WM_RECT& rect)
{
    DATABASE* database = current_database;
    WM_GRID* grid = background_grid(panel_frame, rect, 1);
    if (!grid)
        return;
    // The search runs again on each build of this view and the screen waits for it; the step
    // callback does nothing. The hits belong to the trade as it stands now.
    const std::vector<PLAYER*> hits = find_deal_makers(*trade, &no_step, nullptr);
    int32_t row = 0;
    if (hits.empty()) {
        full_row(grid, &row, "You have no player who makes this deal work!");
        return;
    }
    const int32_t mode = database->world->settings.overall_rating_display;
    const TEAM* own = database->get_team(trade->team_id[0]);
    const int32_t league_id = own ? own->league_id : 0;
    full_row(grid, &row, "Any of these players makes the deal work now:", STYLE_GRID_TITLE_SMALL_LEFT);
    grid->set_columns(7, RESULT_WEIGHTS);
    const char* headings[] = {"Player", "Pos", "Age", "", "Overall", "Potential"};
    // With ratings there are six headings and the Add button sits in column 6; above mode 1 there
    // are four headings, the last one empty, and the button moves up to column 4.
    for (int32_t column = 0; column < (mode <= 1 ? 6 : 4); ++column)
        text_cell(grid, column, row, headings[column], STYLE_GRID_TITLE_SMALL_LEFT);
    ++row;
    for (PLAYER* player : hits) {
        link_cell(grid, 0, row, player->get_short_name(true).c_str(), LINK_PLAYER, player->id);
        text_cell(grid, 1, row, trade_position_text(*player));
        text_cell(grid, 2, row, std::to_string(player->age).c_str());
        int32_t button_column = 4;
        if (mode <= 1) {
            add_rating_cell(grid, 4, row, player->get_rating_20_80(league_id, true), true, mode);
            add_rating_cell(grid, 5, row, player->get_rating_20_80(league_id, false), false, mode);
            button_column = 6;
        }
        page_button_cell(grid, button_column, row++, "Add", TRANSACTIONS_CODE_ADD_PLAYER, player->id);
    }
    fit_cells(grid);
}

int LEAGUE_TRANSACTIONS_PAGE::handle_trade_edit(int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // Every edit ends the search, and the refresh is asked for before the value is checked. A
    // refused value therefore still leads to a rebuild, which puts the menu or field back to what
    // is stored.
    trade_search_active = 0;
    request_refresh();
    if (!manager)
        return WM_RESULT_NONE;
    if (code == TRANSACTIONS_CODE_PARTNER_LEAGUE) {
        // Only a league the menu offers: a stale or forged id changes nothing.
        const TEAM* own = database->get_team(manager->team_id);
        const LEAGUE* own_league = own ? database->get_league(own->league_id) : nullptr;
        const LEAGUE* league = database->get_league(value);
        if (value != 0 && (!league || !own_league || !offers_trades_with(*league, *own_league)))
            return WM_RESULT_NONE;
        // A new league makes the chosen club and the named trade meaningless, so both are cleared.
        // 0 is a valid choice and means no league.
        trade_partner_league_id = value;
        second_team_id = 0;
        shown_trade_id = 0;
        return WM_RESULT_NONE;
    }
    if (code == TRANSACTIONS_CODE_PARTNER_TEAM) {
        const TEAM* team = database->get_team(value);
        // The same clubs are refused that the menu leaves out, and the club must be in the chosen
        // league. 0 passes and means no partner.
        if (value != 0 && (!team || team->deleted || team->allstar_team || team->league_id != trade_partner_league_id ||
                           team->parent_team_id != 0 || team->team_id == manager->team_id))
            return WM_RESULT_NONE;
        second_team_id = value;
        // With the old id still set, the next build could take the named trade and overwrite the
        // club just chosen.
        shown_trade_id = 0;
        return WM_RESULT_NONE;
    }
    // The edits change the trade the last build showed, and only one the
    // user's club proposes and that is still open.
    if (!trade || trade->closed || !manager->can_control_team(trade->team_id[0]))
        return WM_RESULT_NONE;
    if (code == TRANSACTIONS_CODE_CASH_SIDE_0 || code == TRANSACTIONS_CODE_CASH_SIDE_1) {
        const int side = code == TRANSACTIONS_CODE_CASH_SIDE_0 ? 0 : 1;
        const WM_TEXT_EDIT* edit = cash_edits[side];
        // The amount comes from the field's text, not from the value argument; a field that was
        // not built or is read-only changes nothing.
        if (edit && !edit->read_only)
            trade->set_cash(side, parse_money_text(edit->get_text(), database));
        return WM_RESULT_NONE;
    }
    // This rests on the codes of side 1 lying above those of side 0. For the third slot of side 1
    // the code is the first of that side plus 2, and the subtraction gives slot 2.
    const int side = code >= TRANSACTIONS_CODE_PICK_SIDE_1_FIRST ? 1 : 0;
    const int32_t slot = code - (side == 0 ? TRANSACTIONS_CODE_PICK_SIDE_0_FIRST : TRANSACTIONS_CODE_PICK_SIDE_1_FIRST);
    const LEAGUE* league = database->get_league(trade_partner_league_id);
    const DRAFT* draft = league ? league->amateur_draft : nullptr;
    // A code outside both ranges ends here, as its slot is below 0 or past the last. Round 0
    // clears a slot and needs no draft; a higher value needs one, and this check is what lets the
    // code below use draft without testing it.
    if (slot < 0 || slot >= TRADE_PICK_SLOTS || value < 0 || (value > 0 && (!draft || value > draft->rounds)))
        return WM_RESULT_NONE;
    // A round the team no longer holds is refused as the menu leaves it out.
    if (value > 0 && trade->draft_round[side][slot] != value &&
        draft->count_team_picks_after_transfers(trade->team_id[side], value) <= picks_named(*trade, side, value))
        return WM_RESULT_NONE;
    trade->set_draft_pick(side, slot, value);
    return WM_RESULT_NONE;
}
