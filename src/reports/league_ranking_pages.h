#pragma once
// The league pages of ranked players: the top 100 prospects and the top
// minor-league systems they make, the top 20 players, the trading block
// and the waiver wire. Each writes its file into the leagues folder and
// returns the file name, also when nothing was written (written tells).

#include <cstdint>

#include "platform/kelm_string.h"

class PTRARRAY;

// "league_<id>_top_prospects.html", "Annual Top 100 Prospects".
KELM_STRING make_league_top_prospects_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_top_minor_league_systems.html", "Annual Top Systems".
KELM_STRING make_league_top_minor_league_systems_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_top_players_page.html", "BREKKA Top 20 Players".
KELM_STRING make_league_top_players_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_trading_block.html", "Trading Block".
KELM_STRING make_league_trading_block_page(int32_t league_id, bool* written = nullptr);
// "league_<id>_waiver_wire_block.html", "Waiver Wire".
KELM_STRING make_league_waiver_wire_block_page(int32_t league_id, bool* written = nullptr);

// The prospects both prospect pages list, in their order: the players of
// the league's organisations under 26 on 1 January and under 45 days of
// major-league service; with the "Annually" setting only those the yearly
// list ranked, by that rank; with "Dynamic" all of them, by rank_prospects.
// The list is emptied first and does not own its players.
void build_league_prospect_list(PTRARRAY* list, int32_t league_id);
