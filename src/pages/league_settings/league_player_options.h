#pragma once
// The options tab's first blocks: where a league's new players come from
// and how many arrive from outside the draft. The inaugural fantasy draft
// (new-game page), the created players' ages, the four player-origin lists
// (shown as flags, edited in the nation dialog the host opens for the
// command LEAGUE_SETTINGS_CODE_EDIT_ORIGINS + the list), the yearly levels
// of international amateurs, discoveries, established and independent-league
// free agents with the signing period's date and cap, and the statistics
// detail the league keeps. Its rows are a table of their own under the
// options tab's id; the options tab lays them out above its season blocks.
// Every row writes through set_league_rule or set_league_date
// (model/league/league_rules.h).

#include <cstdint>
#include <string>

#include "pages/league_settings/league_settings_editor.h"

enum LEAGUE_PLAYER_OPTIONS_ROW : int32_t {
    ROW_PLAYERS_FANTASY_DRAFT = 7401,
    ROW_PLAYERS_AGE_MINIMUM,
    ROW_PLAYERS_AGE_MAXIMUM,
    ROW_PLAYERS_INTL_SIGNING_CAP,
    ROW_PLAYERS_INTL_REVEAL_DATE,
    ROW_PLAYERS_STATS_DETAIL,
    // Their changes hide or show the origin rows and the cap.
    ROW_PLAYERS_INTL_AMATEUR_LEVEL,
    ROW_PLAYERS_DISCOVERIES_LEVEL,
    ROW_PLAYERS_ESTABLISHED_LEVEL,
    ROW_PLAYERS_INDEPENDENT_LEVEL,
};

// The rows under the options tab's id.
const SETTINGS_TAB& league_player_option_rows();
// Lays out the player options into the options tab's grid of two columns;
// on the new-game page the statistics detail follows them.
void build_league_player_options(SETTINGS_BUILD& build);
// The statistics detail block, which the game setup page lays out lower.
void build_league_stats_detail(SETTINGS_BUILD& build);

// An origin list's random share as its row shows it: "12.5% from random
// origin".
std::string random_origin_text(double share);
