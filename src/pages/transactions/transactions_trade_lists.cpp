// The pending trades and the trade log: the open proposals of every league
// with their Delete buttons, and the current league's completed trades,
// newest first, one of them opened into both clubs' standings, the summary
// and what each club received.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/transactions/trade_log_texts.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_texts.h"
#include "platform/calendar_date.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

// Fills the page's two trade tables from the current database. Each view stops on an unknown
// league, makes one grid, writes its headings in row 0 and adds entries from row 1 on. Index 0 and
// 1 are the two clubs, and a club's slots hold what it gives up, so what a club received is read
// at the other index. The log is first filtered into a list; a row's button sends its position in
// that list, and the position equal to expanded_trade_log_entry gets the detail rows below it. The
// finished grid is kept in current_grid.
constexpr int32_t DATE_STYLE_LOG = 2;
constexpr int16_t PENDING_WEIGHTS[5] = {2, 5, 2, 5, -70};
constexpr int16_t LOG_WEIGHTS[6] = {-90, 2, 4, 2, 4, -110};
constexpr int16_t SIDES_WEIGHTS[2] = {1, 1};
constexpr int16_t RECEIVED_WEIGHTS[7] = {4, 1, 1, 5, 2, 2, 2};

WM_GRID* make_grid(PANEL_FRAME* frame, int16_t columns, const int16_t* weights)
{
    WM_GRID* grid = create_grid_with_background(
        frame, 0, 0, int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1),
        gs_grid_row_height, columns, weights, skin_style(STYLE_GRID_BEIGE_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid)
        frame->add_child(grid, true);
    return grid;
}

void text(WM_GRID* grid, int32_t column, int32_t row, const std::string& value,
          const char* style = STYLE_GRID_ENTRY_LEFT)
{
    grid->add_text_cell(column, row, skin_style(style), value.c_str());
}

void team_button(WM_GRID* grid, int32_t column, int32_t row, int32_t team_id)
{
    // A club without a name still gets its button, with an empty caption, because the name pointer
    // may be null. The click goes to the application's handler, while the Delete and + MORE INFO
    // buttons go to page_event_callback.
    const char* name = DATABASE::get_team_name(team_id, current_database, false);
    grid->add_button_cell(column, row, name ? name : "", skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                          widget_code(LINK_TEAM), team_id, WM_BUTTON_EVENT_CLICK);
}

void headings(WM_GRID* grid, int32_t row, const std::vector<const char*>& captions)
{
    for (size_t c = 0; c < captions.size(); ++c)
        text(grid, int32_t(c), row, captions[c], STYLE_GRID_TITLE_BEIGE_LEFT);
}

// The current league's trades, newest first.
std::vector<const TRADE_LOG*> shown_trade_log(int32_t league_id)
{
    std::vector<const TRADE_LOG*> shown;
    DATABASE* database = current_database;
    // The history is read as oldest first, so walking from the last index down gives the newest
    // first: with 3 entries the order is 2, 1, 0, and with none the loop starts at -1 and does not
    // run.
    for (int32_t i = database->trade_history.count - 1; i >= 0; --i) {
        const auto* entry = static_cast<const TRADE_LOG*>(database->trade_history.get(i));
        if (!entry)
            continue;
        // Either club may be gone from the database. One club in the league is enough, so a trade
        // between two leagues shows up in both logs, and an entry whose clubs are both missing is
        // left out. The league is the club's present one, not one stored with the trade.
        const TEAM* first = database->get_team(entry->team_id[0]);
        const TEAM* second = database->get_team(entry->team_id[1]);
        if ((first && first->league_id == league_id) || (second && second->league_id == league_id))
            shown.push_back(entry);
    }
    return shown;
}

std::string received_text(const TRADE_LOG& entry, int side)
{
    // A club received what the other one gave: for side 0 the items are read at index 1. The
    // pending view does not cross the sides, since it shows what each club offers.
    const int other = 1 - side;
    return trade_items_text(entry.player_id[other], TRADE_PLAYER_SLOTS, entry.draft_round[other], TRADE_PICK_SLOTS,
                            entry.cash[other]);
}

std::string fixed(double value, int decimals)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The level and the line of a player's season before the trade.
void stats_cells(WM_GRID* grid, int32_t row, const BATTING_STATS& batting, const PITCHING_STATS& pitching)
{
    // Games pitched decide first, so a player with both kinds of games shows his pitching line
    // alone. Without games of either kind both cells hold a dash.
    if (pitching.g > 0) {
        std::string line = std::to_string(pitching.w) + "-" + std::to_string(pitching.l);
        if (pitching.s > 0)
            line += ", " + std::to_string(pitching.s) + " SV";
        // Full innings and the rest are joined as text, not added: ip 36 and ipf 1 read 36.1.
        // Saves are left out at zero, so the line may go straight from 3-2 to the ERA.
        line += ", " + fixed(pitching.era, 2) + " ERA, " + std::to_string(pitching.ip) + "." +
                std::to_string(pitching.ipf) + " IP, " + std::to_string(pitching.bb) + " BB, " +
                std::to_string(pitching.k) + " K";
        text(grid, 2, row, league_level_text(pitching.level_id, false));
        text(grid, 3, row, line);
    } else if (batting.g > 0) {
        const std::string line = fixed(batting.avg, 3) + "/" + fixed(batting.obp, 3) + "/" + fixed(batting.slg, 3) +
                                 ", " + std::to_string(batting.ab) + " AB, " + std::to_string(batting.hr) + " HR, " +
                                 std::to_string(batting.sb) + " SB";
        text(grid, 2, row, league_level_text(batting.level_id, false));
        text(grid, 3, row, line);
    } else {
        text(grid, 2, row, "-");
        text(grid, 3, row, "-");
    }
}

// The trade's summary, which names the clubs and players by their link
// marks: shown as links, wrapped onto as many lines as it takes.
void add_summary(WM_GRID* grid, int32_t row, const TRADE_LOG& entry)
{
    const std::string summary = std::string("Summary: ") + entry.summary.c_str();
    text(grid, 0, row, "");
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rect(0, row, &x1, &y1, &x2, &y2);
    // The wrap width is the cell without its side gaps: 600 across with gaps of 4 each leaves 592.
    // A result below 1 is raised to 1 before the 16-bit clamp.
    const int32_t room = x2 - x1 - grid->style.cell_left_gap - grid->style.cell_right_gap;
    auto* shown = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(std::max(room, 1)), 0);
    if (!shown) {
        text(grid, 0, row, strip_link_marks(summary.c_str()));
        return;
    }
    shown->set_text(summary.c_str());
    // The text must be set first, as content_height is the height of the wrapped lines. The row is
    // then made tall enough for them plus the gaps; at the normal row height a longer summary
    // would not fit.
    grid->rows[row]->set_height(shown->content_height + grid->style.cell_top_gap + grid->style.cell_bottom_gap +
                                    grid->style.y_spacing,
                                grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, shown);
}

// The opened entry: both clubs' standing, the summary, and what each one
// received, player by player.
int32_t add_entry_details(WM_GRID* grid, int32_t row, const TRADE_LOG& entry)
{
    // Returns the first free row below the details. Starting at row 2, names, records and
    // standings take rows 2 to 4 in two columns, the summary takes row 5 and the first Receives
    // heading is row 6. The columns are left at seven, which is why the caller sets its own again
    // for the next entry.
    DATABASE* database = current_database;
    grid->set_columns(2, SIDES_WEIGHTS);
    for (int side = 0; side < 2; ++side) {
        const char* name = DATABASE::get_team_name(entry.team_id[side], database, true);
        const TRADE_LOG_STANDINGS& standing = entry.standings[side];
        text(grid, side, row, name ? name : "", STYLE_GRID_TITLE_BEIGE_LEFT);
        text(grid, side, row + 1,
             std::to_string(standing.w) + "-" + std::to_string(standing.l) + ", " + fixed(standing.pct, 3));
        text(grid, side, row + 2, trade_standing_text(standing.gb, standing.pos));
    }
    row += 3;
    grid->set_columns(1, nullptr);
    add_summary(grid, row++, entry);
    grid->set_columns(7, RECEIVED_WEIGHTS);
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        const char* name = DATABASE::get_team_name(entry.team_id[side], database, false);
        headings(grid, row++,
                 {(std::string(name ? name : "") + " Receives").c_str(), "Age", "Lev", "Stats", "Salary",
                  "MLB Service", "Notes"});
        const TEAM* receiver = database->get_team(entry.team_id[side]);
        const LEAGUE* league = receiver ? database->get_league(receiver->league_id) : nullptr;
        const int32_t days_per_year = league ? league->rules_min_service_days : 0;
        for (int i = 0; i < TRADE_PLAYERS_USED; ++i) {
            // An unused slot or a player no longer in the database takes no row. Name and position
            // come from the live player, while age, stats, salary, service and prospect rank come
            // from the entry and so stay as they were at the trade.
            const PLAYER* player = entry.player_id[other][i] > 0 ? database->get_player(entry.player_id[other][i])
                                                                 : nullptr;
            if (!player)
                continue;
            const std::string caption =
                std::string(player_position_text(*player)) + " " + player->get_full_name(false).c_str();
            grid->add_button_cell(0, row, caption.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                                  widget_code(LINK_PLAYER), player->id, WM_BUTTON_EVENT_CLICK);
            text(grid, 1, row, std::to_string(entry.age[other][i]));
            stats_cells(grid, row, entry.batting_stats[other][i], entry.pitching_stats[other][i]);
            text(grid, 4, row,
                 entry.salary[other][i] > 0 ? DATABASE::format_money(database, entry.salary[other][i]) : "-");
            text(grid, 5, row, trade_service_text(entry.service_days[other][i], days_per_year));
            const std::string note = trade_prospect_note(entry.prospect_rank[other][i]);
            text(grid, 6, row, note, note.empty() ? STYLE_GRID_ENTRY_LEFT : STYLE_GRID_ENTRY_HIGH_VALUE);
            ++row;
        }
        if (entry.cash[other] > 0)
            text(grid, 0, row++, std::string(DATABASE::format_money(database, entry.cash[other])) + " in cash");
        for (int32_t round : entry.draft_round[other])
            if (round > 0)
                text(grid, 0, row++, std::string(ordinal_text(round)) + " round draft pick");
    }
    return row;
}

}  // namespace

void LEAGUE_TRANSACTIONS_PAGE::create_pending_trades_view()
{
    DATABASE* database = current_database;
    if (!database->get_league(user_id))
        fatal_error_exit("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
    WM_GRID* grid = make_grid(panel_frame, 5, PENDING_WEIGHTS);
    if (!grid)
        return;
    headings(grid, 0, {"Team #1", "Offers", "Team #2", "Offers", ""});
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const bool online = database->world && database->world->settings.online_league_mode;
    // Offline the button is there for everybody; online the active manager must exist and hold
    // commissioner rights. Otherwise column 4 gets no cell.
    const bool may_delete = !online || (manager && manager->has_commissioner_rights());
    int32_t row = 1;
    // Trades of other leagues are listed too: the league check above just guards the page, and
    // nothing here filters by league.
    for (int32_t i = 0; i < database->trades.count; ++i) {
        const auto* trade = static_cast<const TRADE*>(database->trades.get(i));
        if (!trade || !trade_is_pending(*trade))
            continue;
        for (int side = 0; side < 2; ++side) {
            team_button(grid, side * 2, row, trade->team_id[side]);
            text(grid, side * 2 + 1, row,
                 trade_items_text(trade->player_id[side], TRADE_PLAYER_SLOTS, trade->draft_round[side],
                                  TRADE_PICK_SLOTS, trade->cash[side]));
        }
        if (may_delete)
            grid->add_button_cell(4, row, "Delete", skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
                                  widget_code(TRANSACTIONS_CODE_DELETE_TRADE), trade->trade_id,
                                  WM_BUTTON_EVENT_CLICK);
        ++row;
    }
    if (row == 1) {
        grid->set_columns(1, nullptr);
        text(grid, 0, row, "No trades found!");
    }
    current_grid = grid;
}

void LEAGUE_TRANSACTIONS_PAGE::create_trade_log_view()
{
    DATABASE* database = current_database;
    if (!database->get_league(user_id))
        fatal_error_exit("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
    WM_GRID* grid = make_grid(panel_frame, 6, LOG_WEIGHTS);
    if (!grid)
        return;
    headings(grid, 0, {"Date", "Team #1", "Received", "Team #2", "Received", ""});
    const std::vector<const TRADE_LOG*> entries = shown_trade_log(current_league_id);
    int32_t row = 1;
    for (size_t position = 0; position < entries.size(); ++position) {
        const TRADE_LOG& entry = *entries[position];
        // An opened entry leaves the grid at seven columns, so the six log columns are set again
        // before each row.
        grid->set_columns(6, LOG_WEIGHTS);
        text(grid, 0, row, get_date_text(entry.date, DATE_STYLE_LOG));
        for (int side = 0; side < 2; ++side) {
            team_button(grid, 1 + side * 2, row, entry.team_id[side]);
            text(grid, 2 + side * 2, row, received_text(entry, side));
        }
        grid->add_button_cell(5, row, "+ MORE INFO", skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
                              widget_code(TRANSACTIONS_CODE_EXPAND_TRADE_LOG), int32_t(position),
                              WM_BUTTON_EVENT_CLICK);
        ++row;
        // At most one position can match, so one entry is open at a time; a negative value matches
        // none, since positions start at 0 with the newest trade.
        if (int32_t(position) == expanded_trade_log_entry)
            row = add_entry_details(grid, row, entry);
    }
    if (entries.empty()) {
        grid->set_columns(1, nullptr);
        text(grid, 0, row, "No trades found!");
    }
    // Scrolling waits until the rows are in, because the saved position refers to the full list;
    // -1 means nothing was saved.
    if (saved_grid_position != -1)
        grid->set_scroll_position(saved_grid_position);
    current_grid = grid;
}
