/*
 * Turns the figures of a trade into the short texts of the trade views and decides whether a
 * proposal still counts as pending. The functions do not call one another and keep no state;
 * trade_items_text alone reads current_database here, to find its players. Values with nothing to
 * show give an empty text, a dash or a shorter text instead of an error.
 */
#include "pages/transactions/trade_log_texts.h"

#include <cmath>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

constexpr int32_t PROSPECT_RANK_SHOWN_LAST = 249;
constexpr const char* HALF_SIGN = "\xBD";  // Latin-1 one half

void join(std::string* text, const std::string& item)
{
    if (!text->empty())
        *text += ", ";
    *text += item;
}

}  // namespace

// A closed trade is out whatever its other flags say. Accepted without having been proposed marks
// the offer to a human manager.
bool trade_is_pending(const TRADE& trade)
{
    if (trade.closed)
        return false;
    if (trade.proposed && !trade.answered)
        return true;
    if (trade.proposed && trade.answered && trade.accepted && trade.waiting_for_waivers)
        return true;
    return !trade.proposed && trade.accepted;
}

std::string trade_items_text(const int32_t* player_ids, int player_count, const int32_t* rounds, int round_count,
                             int32_t cash)
{
    std::string text;
    DATABASE* database = current_database;
    for (int i = 0; i < player_count; ++i) {
        // Ids of 0 or below and players the database does not find are left out, without a stray
        // comma.
        const PLAYER* player = database && player_ids[i] > 0 ? database->get_player(player_ids[i]) : nullptr;
        if (player)
            join(&text, std::string(player_position_text(*player)) + " " + player->get_short_name(false).c_str());
    }
    for (int i = 0; i < round_count; ++i)
        if (rounds[i] > 0)
            join(&text, std::string(ordinal_text(rounds[i])) + " rd pick");
    if (cash > 0)
        join(&text, DATABASE::format_money(database, cash));
    return text;
}

std::string trade_standing_text(double games_behind, int32_t place)
{
    std::string text;
    // Any fraction other than exactly 0.5 is shown as a half after the whole number, so 3.25 reads
    // like 3.5.
    if (games_behind != 0.0) {
        const double whole = std::floor(games_behind);
        if (games_behind == whole)
            text = std::to_string(int32_t(whole));
        else if (games_behind == 0.5)
            text = HALF_SIGN;
        else
            text = std::to_string(int32_t(whole)) + HALF_SIGN;
        text += " GB, ";
    }
    return text + ordinal_text(place) + " Place";
}

std::string trade_service_text(int32_t service_days, int32_t days_per_year)
{
    if (service_days < 1)
        return "-";
    // This has to come before the division, which would fail at 0 days a year.
    if (days_per_year <= 0)
        return std::to_string(service_days) + " d";
    return std::to_string(service_days / days_per_year) + " y, " + std::to_string(service_days % days_per_year) +
           " d";
}

std::string trade_prospect_note(int32_t rank)
{
    if (rank < 1 || rank > PROSPECT_RANK_SHOWN_LAST)
        return "";
    return "#" + std::to_string(rank) + " Prospect";
}
