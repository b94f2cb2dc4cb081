#pragma once
// What a pitcher's two starter bars (PLAYER::starter_bars) read of the
// leagues, apart from his ratings: a pricing kept across days holds these
// instead of the bars, so that a kept pricing need not work the bars out.

#include <cstdint>

class LEAGUE;
class PLAYER;

struct STARTER_BAR_LEAGUES {
    uint8_t main_known = 0;
    uint8_t own_known = 0;     // the league his current pitches are judged in
    uint8_t own_is_main = 0;
    uint8_t main_level = 0;
    uint8_t own_level = 0;
    uint8_t spare[3] = {};
    int32_t main_stuff = 0;
    int32_t main_control = 0;
    int32_t main_movement = 0;
    int32_t spare_word = 0;
    uint64_t main_creation_stuff_bits = 0;
    uint64_t own_equivalency_bits = 0;  // 0 when his league is the main one
};

// Everything of the leagues starter_bars(main, ...) reads for the player
// (all 0 when it reads nothing of them): equal facts and equal ratings give
// equal bars.
STARTER_BAR_LEAGUES starter_bar_leagues(const PLAYER& player, const LEAGUE* main);

// Whether starter_bar_leagues(player, main) gives the facts now, for a
// pitcher whose ratings are the ones the facts were read with: what decides
// whether the leagues are read at all is then unchanged, so his pitches need
// not be counted again. A kept pricing asks this of its facts day after day.
bool starter_bar_leagues_hold(const STARTER_BAR_LEAGUES& facts, const PLAYER& player, const LEAGUE* main);

// The league a pitcher's current pitches are judged in when a grade asks for
// the league (0: his own); none found, the main league.
const LEAGUE* current_bar_league(const PLAYER& p, int32_t for_league_id, const LEAGUE* main);
