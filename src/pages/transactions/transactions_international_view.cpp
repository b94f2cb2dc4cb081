// The International Amateur FA tab: the bonus pool's rules and the user's
// club against them, the signings of the last 119 days, and below them the
// market's players, offered contracts through their action menu.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_international_texts.h"
#include "pages/transactions/transactions_page.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

constexpr int32_t GAP = 8;
constexpr int32_t DATE_STYLE = 2;
constexpr int16_t SIGNING_WEIGHTS[] = {5, 8, 3, 5};
constexpr const char* SIGNING_HEADINGS[] = {"Date", "Player", "Team", "Bonus"};

// Gives null when there is no database, no active manager or a manager without a club, which team
// id 0 stands for.
TEAM* user_team()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
}

// The date of the next batch of the market, when one is still to come.
std::string next_publication(WORLD& world, int32_t league_id)
{
    // The empty result is itself an answer: the rules text turns it into "next year".
    if (!world.is_event_upcoming(LEAGUE_EVENT_INTL_SIGNING_PERIOD, league_id, 0))
        return "";
    const LEAGUE_EVENT* event = world.find_event(league_id, LEAGUE_EVENT_INTL_SIGNING_PERIOD);
    return event ? date_formatter.format_date(event->start_date, DATE_STYLE) : "";
}

// Collects the figures so that the text can be made, and tested, without a page or a world.
INTERNATIONAL_RULES rules_of(const LEAGUE& league, const PTRARRAY& market, WORLD& world)
{
    INTERNATIONAL_RULES rules;
    rules.market_empty = market.count == 0;
    rules.creation_on = league.intl_amateur_fa_amount != 0;
    // The date is looked up only when the text will use it, for an empty market whose league does
    // create amateurs.
    if (rules.market_empty && rules.creation_on)
        rules.next_publication = next_publication(world, league.league_id);
    rules.cap = league.intl_amateur_signing_cap;
    // Without a club the link stays empty and the amounts 0, which makes the text leave out the
    // club's part.
    if (const TEAM* team = user_team()) {
        rules.team_link = team->get_link_text(true, false);
        rules.spent = team->intl_signing_spent;
        rules.pending = team->compute_pending_international_bonuses();
        rules.spent_last_year = team->intl_signing_spent_last;
    }
    return rules;
}

void add_recent_signings(WM_GRID* grid, const LEAGUE& league, const CALENDAR_DATE& today)
{
    text_cell(grid, 0, 0, "RECENT SIGNINGS", STYLE_GRID_TITLE_LEFT);
    // The grid comes with one column; the four must be set before headings go into columns 1 to 3.
    grid->set_columns(4, SIGNING_WEIGHTS);
    for (int32_t c = 0; c < 4; ++c)
        text_cell(grid, c, 1, SIGNING_HEADINGS[c], STYLE_GRID_TITLE_SMALL_LEFT);
    int32_t row = 2;
    // Walks the log from its end, so its last entry is listed first.
    for (int32_t i = league.transactions.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LEAGUE_TRANS*>(league.transactions.get(i));
        if (!line || !is_recent_international_signing(*line, today))
            continue;
        const PLAYER* player = current_database->get_player(line->player_id);
        const TEAM* team = current_database->get_team(line->team_id);
        // Checked before the first cell is written, so a signing whose player or club is gone
        // leaves no half-filled row.
        if (!player || !team)
            continue;
        text_cell(grid, 0, row, date_formatter.format_date(line->date, DATE_STYLE));
        const int32_t shown = player->position == 1 ? player->role : player->position;
        const std::string name = std::string(position_text(shown)) + " " + player->get_short_name(false).c_str();
        link_cell(grid, 1, row, name.c_str(), LINK_PLAYER, player->id);
        link_cell(grid, 2, row, team->abbr.c_str(), LINK_TEAM, team->team_id);
        std::string bonus = line->text.c_str();
        // The column is already headed Bonus, so the word is cut from the log text: "$450,000
        // Bonus" becomes "$450,000". The 6 counts the leading space; a text without the word is
        // shown whole.
        if (const size_t at = bonus.find(" Bonus"); at != std::string::npos)
            bonus.erase(at, 6);
        text_cell(grid, 3, row++, bonus.c_str(), STYLE_GRID_ENTRY_RIGHT);
    }
}

}  // namespace

// Lays out three parts: the rules at the upper left, recent signings at the upper right and the
// player list below. Each grid is optional, so when one can't be made the other parts are still
// built.
void LEAGUE_TRANSACTIONS_PAGE::create_international_amateur_view()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(user_id) : nullptr;
    if (!league || !database->world)
        return;
    listed_players.remove_all();
    // Must come before the rules are made: rules_of takes an empty list as an empty market, and
    // the panel below shows the same list.
    league->get_international_free_agents(&listed_players);

    // The lower limit of 24 keeps every part at a positive size: at that width the rules get 12,
    // the gap 8 and the signings 4.
    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 3 * GAP);
    const int32_t height = std::max<int32_t>(panel_frame->get_content_height(), 3 * GAP);
    const int32_t top_height = height * 2 / 5;
    // Half of the gap comes off the left part. With a width of 1000 the rules take 662, the
    // signings start at 670 and get the remaining 330.
    const int32_t rules_width = width * 2 / 3 - GAP / 2;
    if (WM_GRID* rules = background_grid(panel_frame, WM_RECT{0, 0, rules_width, top_height}, 1)) {
        text_cell(rules, 0, 0, "INTERNATIONAL AMATEUR FREE AGENTS RULES", STYLE_GRID_TITLE_LEFT);
        paragraph_row(rules, 1, international_rules_text(rules_of(*league, listed_players, *database->world)).c_str());
        rules->update_scroll_position();
    }
    if (WM_GRID* signings = background_grid(
            panel_frame, WM_RECT{rules_width + GAP, 0, width - rules_width - GAP, top_height}, 1)) {
        add_recent_signings(signings, *league, database->world->current_date);
        // Runs after the rows are in, since it works on the cells the grid then holds.
        fit_cells(signings);
        signings->update_scroll_position();
    }
    const WM_MANAGER* holder = panel_frame->content;
    // The grids are placed from 0,0, but the list panel is given the content's own x and y as its
    // origin, so top adds the upper part and the gap to that.
    const int32_t top = holder->y + top_height + GAP;
    // The panel takes edges rather than a size, hence the -1: 1000 wide from x 10 ends at 1009.
    // The nothrow form returns null when memory runs out, which the check below relies on.
    player_list_panel = new (std::nothrow)
        PLAYER_LIST_PANEL(clamp16(holder->x), clamp16(top), clamp16(holder->x + width - 1),
                          clamp16(holder->y + height - 1), PLAYER_LIST_INTERNATIONAL, listed_players, panel_frame,
                          0, 0);
    if (!player_list_panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        // The two grids above stay in place; only the list is absent.
        return;
    }
    panel_frame->add_child(player_list_panel, false);
}
