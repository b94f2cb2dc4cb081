// Carrying out a decision on a contract's option year: executing keeps the
// year as a plain contract year, voiding shortens the contract; both leave a
// transaction line and a team news line.

#include <string>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

// The option at hand is the upcoming one: the next-to-last year while three
// years remain, the last year otherwise.
int32_t option_slot_at_hand(const PLAYER_CONTRACT& contract)
{
    return contract.years == contract.current_year + 3 ? 0 : 1;
}

// A pitcher is shown by his role; one without a role is "-".
const char* option_position_text(const PLAYER& player)
{
    return position_text(player.position == 1 ? int32_t(player.role) : int32_t(player.position));
}

std::string player_label(PLAYER& player)
{
    return std::string(option_position_text(player)) + " " + player.get_html_link();
}

void write_option_line(TEAM& team, const std::string& text)
{
    team.add_transaction_line(text.c_str(), true, true);
    team.add_news_line(text.c_str(), false);
}

}  // namespace

void TEAM::execute_option_year(PLAYER* player, bool by_player)
{
    if (!player)
        return;
    player->contract.option_type[option_slot_at_hand(player->contract)] = CONTRACT_OPTION_NONE;
    const std::string text = by_player
                                 ? player_label(*player) + " has executed his last optional contract year."
                                 : "Executed the last optional contract year of " + player_label(*player) + ".";
    write_option_line(*this, text);
}

void TEAM::void_option_year(PLAYER* player, bool by_player)
{
    if (!player)
        return;
    PLAYER_CONTRACT& contract = player->contract;
    const int32_t slot = option_slot_at_hand(contract);
    const int32_t dropped = slot == 0 ? 2 : 1;
    // A contract already shorter than what the option would take away ends
    // with its current year rather than wrapping round.
    const int32_t years = contract.years - dropped;
    contract.years = uint8_t(years > contract.current_year ? years : contract.current_year + 1);
    std::string text;
    if (by_player) {
        text = player_label(*player) + " voids his last optional contract year.";
    } else {
        const int32_t buyout = contract.option_buyout[slot];
        text = "Voided the team option year(s) of " + player_label(*player);
        if (buyout > 0) {
            text += " for a buyout of ";
            text += DATABASE::format_money(current_database, buyout);
            text += ".";
            finances.player_expenses += buyout;
        } else {
            text += ".";
        }
    }
    contract.option_type[slot] = CONTRACT_OPTION_NONE;
    if (slot == 0)
        contract.option_type[1] = CONTRACT_OPTION_NONE;
    write_option_line(*this, text);
}
