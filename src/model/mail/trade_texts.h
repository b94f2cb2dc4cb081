#pragma once
// The words in which trades are told: the traded players, picks and cash
// of a side, shared by the transaction texts, the trade log, the trade news
// and the trade letters.

#include <cstdint>
#include <functional>
#include <string>

class PLAYER;
class TRADE;

// How a player item reads: the text before his position when his team is
// a minor-league one, whose team that is (his present one or the one he
// came from), and his link (the HTML anchor or the long link mark).
struct TRADE_ITEM_STYLE {
    const char* minor_league = "minor league ";
    bool previous_team = false;
    bool html_link = false;
};

// His age, "-year-old ", the minor-league text for a team of level 2 to 6,
// his position word (pitchers by role), " " and his link.
std::string trade_player_item(const PLAYER& player, const TRADE_ITEM_STYLE& style);
// "a 2nd round draft pick".
std::string trade_pick_item(int32_t round);
// The amount as money and " in cash".
std::string trade_cash_item(int32_t amount);
// The list's last separating comma becomes " and": from the end, the first
// "," at position 0 or 1 or not after a digit, so that the thousands
// separators of a money amount stay.
void join_last_trade_item(std::string* text);

// The side's players of the first `slots` slots told as the style says,
// then its picks and its cash, as one list: ", " between the items, " and"
// before the last of several, "nothing" for an empty side. visit, when
// given, sees each listed player with his slot.
std::string trade_side_list(const TRADE& trade, int side, const TRADE_ITEM_STYLE& style, int slots,
                            const std::function<void(int slot, PLAYER& player)>& visit = {});
