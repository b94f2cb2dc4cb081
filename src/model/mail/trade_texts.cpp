/*
 * Puts a trade's players, picks and cash into words and joins them into one list for each side.
 * Players come first in slot order, then picks, then cash, with commas between them until the last
 * comma is turned into " and". The single items can also be worded on their own. Nothing is kept
 * between calls, and player and team lookups go through the current database.
 */
#include "model/mail/trade_texts.h"

#include <cctype>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/label_texts.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

constexpr int32_t FIRST_MINOR_LEVEL = 2;
constexpr int32_t LAST_MINOR_LEVEL = 6;

// Position 1 gives way to a role of 11 to 13: role 12 yields 12, role 0 yields 1. At other
// positions the role is ignored.
int32_t position_code(const PLAYER& player)
{
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return player.role;
    return player.position;
}

// An id of 0, an unknown team or no database all count as not minor league.
bool minor_league_team(int32_t team_id)
{
    const TEAM* team = current_database && team_id ? current_database->get_team(team_id) : nullptr;
    return team && team->level >= FIRST_MINOR_LEVEL && team->level <= LAST_MINOR_LEVEL;
}

}  // namespace

std::string trade_player_item(const PLAYER& player, const TRADE_ITEM_STYLE& style)
{
    std::string text = std::to_string(player.age) + "-year-old ";
    if (minor_league_team(style.previous_team ? player.last_team_id : player.team_id))
        text += style.minor_league;
    text += position_group_text(false, position_code(player), false);
    text += " ";
    if (style.html_link) {
        const char* link = player.get_html_link();
        text += link ? link : "";
    } else {
        text += link_mark(&player, true);
    }
    return text;
}

std::string trade_pick_item(int32_t round)
{
    return std::string("a ") + ordinal_text(round) + " round draft pick";
}

std::string trade_cash_item(int32_t amount)
{
    return money_text(amount) + " in cash";
}

void join_last_trade_item(std::string* text)
{
    for (size_t i = text->size(); i-- > 0;) {
        if ((*text)[i] != ',')
            continue;
        // In "a pick, $1,500,000" the two commas after digits are passed over and the one after
        // "pick" is replaced; its following blank stays.
        if (i <= 1 || !std::isdigit(static_cast<unsigned char>((*text)[i - 1]))) {
            text->replace(i, 1, " and");
            return;
        }
    }
}

std::string trade_side_list(const TRADE& trade, int side, const TRADE_ITEM_STYLE& style, int slots,
                            const std::function<void(int slot, PLAYER& player)>& visit)
{
    if (side < 0 || side > 1)
        return "nothing";
    std::string text;
    int32_t items = 0;
    // Has to run before an item's text is added; it also counts the items for the ending below.
    const auto separate = [&]() {
        if (items++ > 0)
            text += ", ";
    };
    for (int slot = 0; slot < slots && slot < TRADE_PLAYER_SLOTS; ++slot) {
        const int32_t id = trade.player_id[side][slot];
        // Empty slots and ids that name nobody are left out without a separator and without a
        // visit.
        PLAYER* p = id > 0 && current_database ? current_database->get_player(id) : nullptr;
        if (!p)
            continue;
        separate();
        text += trade_player_item(*p, style);
        if (visit)
            visit(slot, *p);
    }
    for (int32_t round : trade.draft_round[side])
        if (round != 0) {
            separate();
            text += trade_pick_item(round);
        }
    if (trade.cash[side] > 0) {
        separate();
        text += trade_cash_item(trade.cash[side]);
    }
    if (items == 0)
        text = "nothing";
    else if (items > 1)
        join_last_trade_item(&text);
    return text;
}
