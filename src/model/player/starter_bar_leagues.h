#pragma once
// What a pitcher's two starter bars (PLAYER::starter_bars) read of the
// leagues, apart from his ratings: a pricing kept across days holds these
// instead of the bars, so that a kept pricing need not work the bars out.

#include <bit>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"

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

// The league a pitcher's current pitches are judged in when a grade asks for
// the league (0: his own); none found, the main league.
const LEAGUE* current_bar_league(const PLAYER& p, int32_t for_league_id, const LEAGUE* main);

// current_bar_league in line: the starter bars and the check below ask it
// for every pitcher they price, and its call cost them more than its
// look-up.
[[gnu::always_inline]] inline const LEAGUE* starter_bar_league(const PLAYER& p, int32_t for_league_id,
                                                               const LEAGUE* main)
{
    const LEAGUE* league = nullptr;
    if (DATABASE* database = current_database) {
        const int32_t id = for_league_id != 0 ? for_league_id : p.league_id;
        league = id > 0 ? database->get_league(id) : nullptr;
    }
    return league ? league : main;
}

// Whether the facts are all 0, as starter_bar_leagues gives them when it
// reads nothing of the leagues.
bool starter_bar_leagues_unread(const STARTER_BAR_LEAGUES& facts);

// Whether starter_bar_leagues(player, main) gives the facts now, for a
// pitcher whose ratings are the ones the facts were read with: what decides
// whether the leagues are read at all is then unchanged, so his pitches need
// not be counted again. A kept pricing asks this of its facts day after day,
// for every pitcher a list serves, so it is in line in the kept pricing's
// check.
[[gnu::always_inline]] inline bool starter_bar_leagues_hold(const STARTER_BAR_LEAGUES& facts, const PLAYER& player,
                                                            const LEAGUE* main)
{
    // Read facts always say whether his league is the main one or that he
    // has a league (none found, the main league stands in): both unset, the
    // leagues were not read, and with his ratings unchanged they still are
    // not, which leaves facts all 0.
    if (!facts.own_known && !facts.own_is_main) [[unlikely]]
        return starter_bar_leagues_unread(facts);
    // Field by field what starter_bar_leagues sets (league_facts_of, in
    // player_team_queries.cpp), asked in place: the leagues seldom change.
    const LEAGUE* own = starter_bar_league(player, 0, main);
    if (facts.main_known != (main != nullptr) || facts.own_known != (own != nullptr) ||
        facts.own_is_main != (own == main))
        return false;
    if (main && (facts.main_stuff != main->avg_rating_stuff || facts.main_level != main->league_level ||
                 facts.main_control != main->avg_rating_control ||
                 facts.main_movement != main->avg_rating_movement ||
                 facts.main_creation_stuff_bits != std::bit_cast<uint64_t>(main->player_creation_modifier_stuff)))
        return false;
    if (!main && ((facts.main_level | facts.main_stuff | facts.main_control | facts.main_movement) != 0 ||
                  facts.main_creation_stuff_bits != 0))
        return false;
    if (facts.own_level != (own ? own->league_level : 0))
        return false;
    const uint64_t equivalency = own && own != main ? std::bit_cast<uint64_t>(own->ml_equivalencies_k) : 0;
    return facts.own_equivalency_bits == equivalency &&
           (facts.spare[0] | facts.spare[1] | facts.spare[2] | facts.spare_word) == 0;
}
