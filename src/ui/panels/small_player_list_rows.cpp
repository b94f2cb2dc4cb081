/*
 * Builds the one-line stat text for player rows and groups a disabled list by team. For the text,
 * small_list_stats_line refreshes a player's totals and passes them to the pitching or batting
 * formatter, where team_column selects a shorter form. The ordering function works separately,
 * rearranging the caller's vector in place.
 */
#include "ui/panels/small_player_list_rows.h"

#include <algorithm>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "platform/number_texts.h"

std::string small_list_pitching_line(const PITCHING_STATS& totals, bool team_column)
{
    std::string line = int_to_text(totals.w);
    line += "-";
    line += int_to_text(totals.l);
    if (!team_column && totals.s > 0) {
        line += ", ";
        line += int_to_text(totals.s);
        line += " SV";
    }
    line += ", " + decimal_to_text(2, totals.era) + " ERA, ";
    // Whole innings and the ipf count are joined as text, not added: ip 45 with ipf 2 reads "45.2
    // IP".
    line += int_to_text(totals.ip);
    line += ".";
    line += int_to_text(totals.ipf);
    line += " IP";
    if (!team_column)
        line += ", " + decimal_to_text(2, totals.whip) + " WHIP, " + decimal_to_text(1, totals.k9) + " K/9";
    return line;
}

std::string small_list_batting_line(const BATTING_STATS& totals, bool team_column)
{
    std::string line = decimal_to_text(3, totals.avg) + "/" + decimal_to_text(3, totals.obp) + "/" +
                       decimal_to_text(3, totals.slg) + ", ";
    line += int_to_text(totals.ab);
    line += " AB";
    if (!team_column) {
        line += ", ";
        line += int_to_text(totals.hr);
        line += " HR, ";
        line += int_to_text(totals.sb);
        line += " SB";
    }
    return line;
}

std::string small_list_stats_line(PLAYER* player, bool team_column)
{
    if (!player)
        return "";
    if (player->position == 1) {
        // Totals are recalculated before formatting, so building a row modifies the player.
        player->calc_pitching_stats(player->league_id, 0, 0, 1, -1);
        player->totals.write_pitching().calc_rates();
        return small_list_pitching_line(player->pitching_totals, team_column);
    }
    player->calc_batting_stats(player->league_id, 0, 0, 1, -1);
    player->totals.write_batting().calc_rates();
    return small_list_batting_line(player->batting_totals, team_column);
}

// Returns the index of the first player outside the own team: ids 9, 7, 3, 7 with own team 7
// become 7, 7, 3, 9 and give 2. The result is 0 if no own players exist, and -1 if the list is
// null, empty or entirely own. Entries must not be null.
int32_t order_disabled_list(std::vector<PLAYER*>* players, int32_t own_team_id)
{
    if (!players)
        return -1;
    // Sorting by team id alone would put the own team after any affiliate
    // with a smaller id and split the separator from the own players.
    std::stable_sort(players->begin(), players->end(), [own_team_id](const PLAYER* a, const PLAYER* b) {
        const bool a_own = a->team_id == own_team_id, b_own = b->team_id == own_team_id;
        if (a_own != b_own)
            return a_own;
        // Equal ids compare as equivalent, so the stable sort keeps teammates in their incoming
        // order.
        return a->team_id < b->team_id;
    });
    for (size_t i = 0; i < players->size(); ++i)
        if ((*players)[i]->team_id != own_team_id)
            return int32_t(i);
    return -1;
}
