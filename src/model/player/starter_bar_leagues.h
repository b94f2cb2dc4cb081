#pragma once
// What a pitcher's two starter bars (PLAYER::starter_bars) read of the
// leagues, apart from his ratings: a pricing kept across days holds these
// instead of the bars, so that a kept pricing need not work the bars out.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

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

// STARTER_BAR_LEAGUES as the five words it is laid out in.
constexpr size_t LEAGUE_FACT_WORDS = sizeof(STARTER_BAR_LEAGUES) / sizeof(uint64_t);
static_assert(sizeof(STARTER_BAR_LEAGUES) == LEAGUE_FACT_WORDS * sizeof(uint64_t) &&
                  std::has_unique_object_representations_v<STARTER_BAR_LEAGUES>,
              "whole words hold every field and nothing else");
static_assert(offsetof(STARTER_BAR_LEAGUES, main_known) == 0 && offsetof(STARTER_BAR_LEAGUES, own_known) == 1 &&
              offsetof(STARTER_BAR_LEAGUES, own_is_main) == 2 && offsetof(STARTER_BAR_LEAGUES, main_level) == 3 &&
              offsetof(STARTER_BAR_LEAGUES, own_level) == 4 && offsetof(STARTER_BAR_LEAGUES, main_stuff) == 8 &&
              offsetof(STARTER_BAR_LEAGUES, main_control) == 12 &&
              offsetof(STARTER_BAR_LEAGUES, main_movement) == 16 &&
              offsetof(STARTER_BAR_LEAGUES, main_creation_stuff_bits) == 24 &&
              offsetof(STARTER_BAR_LEAGUES, own_equivalency_bits) == 32);
static_assert(std::endian::native == std::endian::little, "a field's bytes lie in its word from the low end");

// What starter_bar_leagues reads of the two leagues bar_in_league judges
// in, own being the league his current pitches are judged in, as the words
// of STARTER_BAR_LEAGUES (the spare bytes 0): a change to what
// bar_in_league reads belongs here. Worked out in registers: the check
// below asks it for every pitcher a kept pricing serves, and built as the
// fields in memory and read back it cost more than field by field.
[[gnu::always_inline]] inline void league_fact_words(const LEAGUE* own, const LEAGUE* main,
                                                     uint64_t (&words)[LEAGUE_FACT_WORDS])
{
    auto byte_at = [](uint64_t value, int byte) { return (value & 0xFF) << (8 * byte); };
    auto low = [](int32_t value) { return uint64_t(uint32_t(value)); };
    words[0] = byte_at(main != nullptr, 0) | byte_at(own != nullptr, 1) | byte_at(own == main, 2);
    words[1] = words[2] = words[3] = words[4] = 0;
    if (main) {
        words[0] |= byte_at(main->league_level, 3);
        words[1] = low(main->avg_rating_stuff) | low(main->avg_rating_control) << 32;
        words[2] = low(main->avg_rating_movement);
        words[3] = std::bit_cast<uint64_t>(main->player_creation_modifier_stuff);
    }
    if (own) {
        words[0] |= byte_at(own->league_level, 4);
        if (own != main)
            words[4] = std::bit_cast<uint64_t>(own->ml_equivalencies_k);
    }
}

[[gnu::always_inline]] inline STARTER_BAR_LEAGUES league_facts_of(const LEAGUE* own, const LEAGUE* main)
{
    uint64_t words[LEAGUE_FACT_WORDS];
    league_fact_words(own, main, words);
    return std::bit_cast<STARTER_BAR_LEAGUES>(words);
}

// Whether the facts are all 0, as starter_bar_leagues gives them when it
// reads nothing of the leagues.
bool starter_bar_leagues_unread(const STARTER_BAR_LEAGUES& facts);

// Whether the facts are the words league_fact_words gives now.
[[gnu::always_inline]] inline bool league_facts_are(const STARTER_BAR_LEAGUES& facts,
                                                    const uint64_t (&now)[LEAGUE_FACT_WORDS])
{
    uint64_t differ = 0;
#pragma GCC unroll 8
    for (size_t i = 0; i < LEAGUE_FACT_WORDS; ++i) {
        uint64_t kept;
        std::memcpy(&kept, reinterpret_cast<const char*>(&facts) + i * sizeof kept, sizeof kept);
        differ |= kept ^ now[i];
    }
    return differ == 0;
}

// The words league_fact_words gives for a pitcher of each league id, as a
// walk over a list meets them: while one walk prices, no league is added,
// removed or revalued and its main league stays the one given, so the
// words stand on his league id alone. A club's pitchers play in a few
// leagues, and looking each one's league up and reading its facts cost a
// kept pricing's check of him about a third of it. Made for one walk only:
// between walks the leagues may change.
class WALK_LEAGUE_FACTS {
public:
    explicit WALK_LEAGUE_FACTS(const LEAGUE* main_league) : main(main_league)
    {
        // A slot holds only ids that fall into it: the one after its own
        // never does, so it stands for none.
        for (uint32_t slot = 0; slot < SLOTS; ++slot)
            ids[slot] = int32_t(slot + 1);
    }

    [[gnu::always_inline]] const uint64_t (&words_of(const PLAYER& player))[LEAGUE_FACT_WORDS]
    {
        const uint32_t slot = uint32_t(player.league_id) % SLOTS;
        if (ids[slot] != player.league_id) [[unlikely]]
            fill(slot, player);
        return words[slot];
    }

private:
    // Out of the walk's loop: with the words worked out in line, the served
    // asks copied them about before comparing.
    [[gnu::noinline]] void fill(uint32_t slot, const PLAYER& player)
    {
        league_fact_words(starter_bar_league(player, 0, main), main, words[slot]);
        ids[slot] = player.league_id;
    }

    static constexpr uint32_t SLOTS = 8;
    const LEAGUE* main;
    int32_t ids[SLOTS];
    uint64_t words[SLOTS][LEAGUE_FACT_WORDS];
};

// Whether starter_bar_leagues(player, main) gives the facts now, for a
// pitcher whose ratings are the ones the facts were read with: what decides
// whether the leagues are read at all is then unchanged, so his pitches need
// not be counted again. A kept pricing asks this of its facts day after day,
// for every pitcher a list serves, so it is in line in the kept pricing's
// check, and compares the facts as whole words: field by field, with a
// branch for each, it cost about a third more. walk (none: the leagues are
// read afresh): the facts of the walk this is asked in, made with main.
[[gnu::always_inline]] inline bool starter_bar_leagues_hold(const STARTER_BAR_LEAGUES& facts, const PLAYER& player,
                                                            const LEAGUE* main, WALK_LEAGUE_FACTS* walk = nullptr)
{
    // Read facts always say whether his league is the main one or that he
    // has a league (none found, the main league stands in): both unset, the
    // leagues were not read, and with his ratings unchanged they still are
    // not, which leaves facts all 0. In line: about a fifth of the pitchers
    // a list serves are relievers whose stamina sets their bars.
    if (!facts.own_known && !facts.own_is_main) {
        static constexpr uint64_t NONE_READ[LEAGUE_FACT_WORDS] = {};
        return league_facts_are(facts, NONE_READ);
    }
    if (walk)
        return league_facts_are(facts, walk->words_of(player));
    uint64_t now[LEAGUE_FACT_WORDS];
    league_fact_words(starter_bar_league(player, 0, main), main, now);
    return league_facts_are(facts, now);
}
