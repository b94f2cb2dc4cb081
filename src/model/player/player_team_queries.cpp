// What the team's roster, pitching and lineup code asks of a player: the
// position ratings, the best position, the starter grade, how rested he is
// and his projected line against one hand.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/starter_bar_leagues.h"
#include "model/world/world.h"
#include "platform/nonzero_bytes.h"
#include "platform/number_texts.h"

namespace {

// Stretches a rating from k..200 onto 0..200; below k it goes negative.
double stretched(double x, double k)
{
    return (x - k) * 200.0 / (200.0 - k);
}

// First base forgives range and sure hands above 90 by three quarters.
double first_base_damped(double x)
{
    return x > 90 ? 90 + round_to_int(0.25 * (x - 90)) : x;
}

// Not cloned: a clone took the nine ratings as nine arguments, most of them
// pushed on the stack on every call. Each position converts only the
// ratings it reads, which the formulas take as the same doubles.
[[gnu::noipa]] int16_t rate_at_position(const FIELDING_RATINGS& f, const uint8_t* experience, int32_t height,
                                        bool range_weights, bool experience_scaling, int32_t position)
{
    if (position < 1 || position > 9)
        return 0;
    const int32_t x = experience[position];
    bool zero = false;
    double s = 0.0;
    double d = 1.0;
    switch (position) {
    case 1: {
        const double ir = f.infield_range, ia = f.infield_arm, dp = f.turn_doubleplay, ie = f.infield_error;
        zero = x < 100 && ir < 10;
        s = range_weights ? 0.8 * stretched(ir, 10) + 0.2 * ia
                          : 0.6 * stretched(ir, 10) + 0.25 * ie + 0.1 * ia + 0.05 * dp;
        d = 0.4;
        break;
    }
    case 2: {
        const double ca = f.catcher_arm, cab = f.catcher_ability;
        zero = (experience_scaling && x < 50) || (x < 100 && (cab < 40 || ca < 40));
        s = range_weights ? 0.5 * stretched(cab, 40) + 0.5 * stretched(ca, 40)
                          : 0.35 * stretched(cab, 40) + 0.65 * stretched(ca, 40);
        d = 0.8;
        break;
    }
    case 3: {
        const double ir = f.infield_range, ia = f.infield_arm, dp = f.turn_doubleplay, ie = f.infield_error;
        const double ir1 = first_base_damped(ir), ie1 = first_base_damped(ie);
        s = range_weights ? 0.95 * ir1 + 0.05 * ia : 0.35 * ie1 + 0.6 * ir1 + 0.025 * ia + 0.025 * dp;
        d = 0.55;
        break;
    }
    case 4: {
        const double ir = f.infield_range, ia = f.infield_arm, dp = f.turn_doubleplay, ie = f.infield_error;
        zero = ir < 40 || ia < 10 || ie < 50 || dp < 60;
        s = range_weights ? 0.9 * stretched(ir, 40) + 0.1 * stretched(ia, 10)
                          : 0.2 * stretched(ie, 50) + 0.55 * stretched(ir, 40) + 0.05 * stretched(ia, 10) +
                                0.2 * stretched(dp, 60);
        d = 0.8;
        break;
    }
    case 5: {
        const double ir = f.infield_range, ia = f.infield_arm, dp = f.turn_doubleplay, ie = f.infield_error;
        zero = ir < 40 || ia < 80 || ie < 40 || dp < 20;
        s = range_weights ? 0.5 * stretched(ir, 40) + 0.5 * stretched(ia, 80)
                          : 0.2 * stretched(ie, 40) + 0.35 * stretched(ir, 40) + 0.35 * stretched(ia, 80) +
                                0.1 * stretched(dp, 20);
        d = 0.8;
        break;
    }
    case 6: {
        const double ir = f.infield_range, ia = f.infield_arm, dp = f.turn_doubleplay, ie = f.infield_error;
        zero = ir < 80 || ia < 60 || ie < 50 || dp < 60;
        s = range_weights ? 0.8 * stretched(ir, 80) + 0.2 * stretched(ia, 60)
                          : 0.2 * stretched(ie, 50) + 0.55 * stretched(ir, 80) + 0.05 * stretched(ia, 60) +
                                0.2 * stretched(dp, 60);
        d = 0.9;
        break;
    }
    case 7: {
        const double orng = f.outfield_range, oa = f.outfield_arm, oe = f.outfield_error;
        zero = x < 10 && (orng < 30 || oa < 30 || oe < 30);
        s = range_weights ? stretched(orng, 30)
                          : 0.15 * stretched(oe, 30) + 0.75 * stretched(orng, 30) + 0.1 * stretched(oa, 30);
        d = 0.7;
        break;
    }
    case 8: {
        const double orng = f.outfield_range, oa = f.outfield_arm, oe = f.outfield_error;
        zero = orng < 90 || oa < 40 || oe < 40;
        s = range_weights ? stretched(orng, 90)
                          : 0.1 * stretched(oe, 40) + 0.85 * stretched(orng, 90) + 0.05 * stretched(oa, 40);
        d = 0.9;
        break;
    }
    case 9: {
        const double orng = f.outfield_range, oa = f.outfield_arm, oe = f.outfield_error;
        zero = x < 50 && (orng < 40 || oa < 60 || oe < 40);
        s = range_weights ? stretched(orng, 40)
                          : 0.1 * stretched(oe, 40) + 0.55 * stretched(orng, 40) + 0.35 * stretched(oa, 60);
        d = 0.75;
        break;
    }
    }
    if (zero)
        return 0;
    double value = s / d * (experience_scaling ? x / 200.0 : 1.0);
    if (position == 3)
        value *= std::clamp(1.0 + 0.02 * (height - 190), 0.3, 1.5);
    int32_t rating = round_to_int(value);
    // Full experience keeps a weak fielder playable where he has always played.
    if (rating <= 0 && x >= 200)
        rating = 1;
    return int16_t(std::clamp<int32_t>(rating, INT16_MIN, INT16_MAX));
}

// Two sets of the nine fielding ratings compared as one eight-byte word
// and the last byte.
static_assert(sizeof(FIELDING_RATINGS) == 9, "nine one-byte fielding ratings");
bool same_ratings(const FIELDING_RATINGS& a, const FIELDING_RATINGS& b)
{
    uint64_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y && a.outfield_error == b.outfield_error;
}

}  // namespace

namespace {

// Forgets the kept values when the ratings or the height they came from
// changed.
void refresh_position_memo(POSITION_RATING_MEMO& memo, const FIELDING_RATINGS& ratings, int16_t height)
{
    if (memo.height != height || !same_ratings(memo.ratings, ratings)) {
        memo.ratings = ratings;
        memo.height = height;
        memo.known = 0;
        memo.best_known = 0;
    }
}

// The kept value of one flag pair and position 1..9, rated and kept when
// missing or when the experience there changed. In line: the counts and
// line-ups ask it of every player at several positions a day, and nearly
// every answer is a kept one.
[[gnu::always_inline]] inline int16_t memo_position_rating(POSITION_RATING_MEMO& memo, const FIELDING_RATINGS& ratings,
                             const uint8_t* experience, int16_t height, bool range_weights, bool experience_scaling,
                             int32_t position)
{
    const int flags = (range_weights ? 2 : 0) + (experience_scaling ? 1 : 0);
    const uint64_t bit = uint64_t(1) << (flags * PLAYER_FIELDING_EXPERIENCE + position);
    const uint8_t at_position = experience[position];
    if ((memo.known & bit) && memo.experience[flags][position] == at_position)
        return memo.values[flags][position];
    const int16_t value = rate_at_position(ratings, experience, height, range_weights, experience_scaling, position);
    memo.known |= bit;
    memo.experience[flags][position] = at_position;
    memo.values[flags][position] = value;
    return value;
}

}  // namespace

namespace {

// The memo brought up to date and the value rated and kept there: out of
// line, so that the kept answers most asks get save no registers.
[[gnu::noinline]] int16_t position_rating_afresh(const PLAYER& p, bool range_weights, bool experience_scaling,
                                                 int32_t position)
{
    refresh_position_memo(p.position_rating_memo, p.internal_fielding_ratings, p.height);
    return memo_position_rating(p.position_rating_memo, p.internal_fielding_ratings, p.fielding_experience, p.height,
                                range_weights, experience_scaling, position);
}

}  // namespace

// A bit for each of the eight bytes (bit i: byte i) that is not 0: each
// non-zero byte's top bit moved down to the byte's lowest bit, and the
// eight bits gathered into the top byte by one multiplication (no two of
// its products meet).
uint32_t nonzero_byte_bits(uint64_t bytes)
{
    const uint64_t ones = nonzero_byte_tops(bytes) >> 7;
    return uint32_t((ones * 0x0102040810204080ULL) >> 56);
}

// The positions first..first + 7 (bit i: position first + i) with
// experience.
uint32_t experienced_positions(const uint8_t* experience, int32_t first)
{
    uint64_t bytes;
    std::memcpy(&bytes, &experience[first], sizeof bytes);
    return nonzero_byte_bits(bytes);
}

// The positions first..first + 7 (as above) whose value of the flag pair
// is not kept with the experience there now: what memo_position_rating
// would rate again, once the memo is brought up to date with the ratings
// and height.
uint32_t stale_positions(const POSITION_RATING_MEMO& memo, int flags, const uint8_t* experience, int32_t first)
{
    uint64_t kept, now;
    std::memcpy(&kept, &memo.experience[flags][first], sizeof kept);
    std::memcpy(&now, &experience[first], sizeof now);
    const uint32_t known = uint32_t(memo.known >> (flags * PLAYER_FIELDING_EXPERIENCE + first)) & 0xFFu;
    return (known ^ 0xFFu) | nonzero_byte_bits(kept ^ now);
}

int16_t PLAYER::calc_position_rating(bool range_weights, bool experience_scaling, int32_t position) const
{
    if (position < 1 || position > 9)
        return 0;
    // Kept when the ratings and height it came from and the experience at
    // the position are the ones now (what refresh_position_memo and
    // memo_position_rating test). The kept bit, experience and value of
    // the flag pair and position all sit at one place of the flag pairs'
    // rows laid end to end, worked out once.
    const POSITION_RATING_MEMO& memo = position_rating_memo;
    const uint32_t at = uint32_t(position);
    const uint32_t place = ((range_weights ? 2u : 0u) + (experience_scaling ? 1u : 0u)) * PLAYER_FIELDING_EXPERIENCE + at;
    if (!(memo.known >> place & 1) || memo.height != height || !same_ratings(memo.ratings, internal_fielding_ratings) ||
        reinterpret_cast<const uint8_t*>(memo.experience)[place] != fielding_experience[at])
        return position_rating_afresh(*this, range_weights, experience_scaling, position);
    int16_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(memo.values) + place * sizeof value, sizeof value);
    return value;
}

namespace {

// calc_position_ratings when not all nine are kept: the memo brought up to
// date, only the positions not kept with the experience there now rated
// again (after a game, mostly the one he played), and all nine copied. Out
// of line, so that the kept answers most asks get save no registers.
[[gnu::noinline]] void position_ratings_afresh(const PLAYER& p, bool range_weights, bool experience_scaling,
                                               int16_t (&ratings)[PLAYER_GAME_POSITIONS])
{
    POSITION_RATING_MEMO& memo = p.position_rating_memo;
    refresh_position_memo(memo, p.internal_fielding_ratings, p.height);
    const int flags = (range_weights ? 2 : 0) + (experience_scaling ? 1 : 0);
    uint32_t stale = stale_positions(memo, flags, p.fielding_experience, 1);
    if (!(memo.known >> (flags * PLAYER_FIELDING_EXPERIENCE + 9) & 1) ||
        memo.experience[flags][9] != p.fielding_experience[9])
        stale |= 1u << 8;
    while (stale != 0) {
        const int32_t position = 1 + std::countr_zero(stale);
        stale &= stale - 1;
        memo_position_rating(memo, p.internal_fielding_ratings, p.fielding_experience, p.height, range_weights,
                             experience_scaling, position);
    }
    std::memcpy(&ratings[1], &memo.values[flags][1], 9 * sizeof(int16_t));
}

}  // namespace

void PLAYER::calc_position_ratings(bool range_weights, bool experience_scaling,
                                   int16_t (&ratings)[PLAYER_GAME_POSITIONS]) const
{
    ratings[0] = 0;
    // All nine kept from the ratings and height now, with the experience
    // they came from: copied at once.
    const POSITION_RATING_MEMO& memo = position_rating_memo;
    const int flags = (range_weights ? 2 : 0) + (experience_scaling ? 1 : 0);
    const uint64_t nine = uint64_t(0x3FE) << (flags * PLAYER_FIELDING_EXPERIENCE);
    if ((memo.known & nine) == nine && memo.height == height && same_ratings(memo.ratings, internal_fielding_ratings) &&
        std::memcmp(&memo.experience[flags][1], &fielding_experience[1], 9) == 0) {
        std::memcpy(&ratings[1], &memo.values[flags][1], 9 * sizeof(int16_t));
        return;
    }
    position_ratings_afresh(*this, range_weights, experience_scaling, ratings);
}

int16_t PLAYER::calc_listed_position_rating(bool experience_scaling, int32_t position) const
{
    return rate_at_position(fielding_ratings, fielding_experience, height, false, experience_scaling, position);
}

int32_t PLAYER::calc_game_doubleplay_rating() const
{
    const int32_t dp = internal_fielding_ratings.turn_doubleplay;
    if (game_block.game_position < 1 || game_block.game_position > 9)
        return dp;
    return round_to_int(dp * fielding_experience[game_block.game_position] / 200.0);
}

double PLAYER::age_with_fraction(const CALENDAR_DATE& today) const
{
    return age_with_fraction_on(day_of_year(today));
}

double PLAYER::age_with_fraction_on(int32_t today_day_of_year) const
{
    int32_t days = today_day_of_year - day_of_year(date_of_birth);
    if (days < 0)
        days += 365;
    return double(age) + double(days) / 365.0;
}

namespace {

// The place of each position in the order of scarcity (catcher first, first
// base last); 8 for a position outside 2..9.
int32_t scarcity_index(int32_t position)
{
    static constexpr int8_t index[10] = {8, 8, 0, 7, 2, 4, 1, 6, 3, 5};
    return position >= 0 && position <= 9 ? index[position] : 8;
}

// The best position worked out and kept in the memo (position 0 already set
// to first base). Out of line: most asks stop at the kept cache or at what
// the memo kept. Worked out for each kind apart: the kind decides the flag
// pair and whether a position without experience counts, in every step.
template <bool experienced_only>
[[gnu::noinline]] int32_t work_out_best_position(PLAYER& player)
{
    POSITION_RATING_MEMO& memo = player.position_rating_memo;
    refresh_position_memo(memo, player.internal_fielding_ratings, player.height);
    const FIELDING_RATINGS& ratings = player.internal_fielding_ratings;
    const uint8_t* experience = player.fielding_experience;
    constexpr int kind = experienced_only ? 1 : 0;
    auto answer = [&](int32_t result, bool kept) {
        memo.best_known |= uint8_t(1 << kind);
        memo.best_from[kind] = player.position;
        memo.best_answer[kind] = uint8_t(result);
        memo.best_kept[kind] = kept ? 1 : 0;
        std::memcpy(memo.best_experience[kind], &player.fielding_experience[2], 8);
        if (kept)
            player.best_position_cache = result;
        return result;
    };
    // Only the positions whose kept value is missing or came from other
    // experience are rated again: most answers are worked out again because
    // a game moved the experience at one position, or his position changed,
    // and the other values stand. Experienced only, a position without
    // experience rates 0 and is not asked.
    constexpr bool scaled = !experienced_only;
    constexpr int flags = scaled ? 1 : 0;
    uint32_t stale = stale_positions(memo, flags, experience, 2);
    if constexpr (experienced_only)
        stale &= experienced_positions(experience, 2);
    while (stale != 0) {
        const int32_t p = 2 + std::countr_zero(stale);
        stale &= stale - 1;
        memo_position_rating(memo, ratings, experience, player.height, false, scaled, p);
    }
    int32_t rating[10] = {};
    int32_t best = 0;
    int32_t best_rating = 0;
    for (int32_t p = 2; p <= 9; ++p) {
        rating[p] = experienced_only && experience[p] == 0 ? 0 : memo.values[flags][p];
        if (rating[p] > best_rating) {
            best_rating = rating[p];
            best = p;
        }
    }
    if (best == 0)
        return answer(player.position, false);
    // Scarce positions first: a good catcher or shortstop plays there even
    // when he rates a little higher elsewhere.
    static const int32_t scarcity[8] = {2, 6, 4, 8, 5, 9, 7, 3};
    int32_t scarce = 0;
    for (int32_t p : scarcity) {
        if (rating[p] > 50) {
            scarce = p;
            break;
        }
    }
    if (scarce == 0)
        return answer(player.position, false);
    auto score = [&](int32_t p, bool first_base_last) {
        const int32_t index = first_base_last && p == 3 ? 8 : scarcity_index(p);
        const int32_t r = (p >= 2 && p <= 9) ? rating[p] : 0;
        return r + 20 * (8 - index);
    };
    int32_t result;
    if (score(scarce, false) > score(best, true))
        result = scarce;
    else if (score(best, true) > score(player.position, false))
        result = best;
    else
        result = player.position;
    return answer(result, true);
}

}  // namespace

int32_t PLAYER::find_best_position_afresh(bool experienced_only)
{
    if (position == 0)
        position = 3;
    // The answer hangs on his fielding ratings, height, experience at 2..9
    // and present position alone: the memo's answer stands while they are
    // the ones it came from (what refresh_position_memo tests, and it
    // forgets the answer otherwise). An answer that stays out of
    // best_position_cache (no scarce position above 50) would otherwise be
    // worked out again on every ask. Tested here, before the working-out,
    // so that the kept answers save no registers.
    const POSITION_RATING_MEMO& memo = position_rating_memo;
    const int kind = experienced_only ? 1 : 0;
    if ((memo.best_known >> kind & 1) && memo.best_from[kind] == position && memo.height == height &&
        same_ratings(memo.ratings, internal_fielding_ratings) &&
        std::memcmp(memo.best_experience[kind], &fielding_experience[2], 8) == 0) {
        if (memo.best_kept[kind])
            best_position_cache = memo.best_answer[kind];
        return memo.best_answer[kind];
    }
    return experienced_only ? work_out_best_position<true>(*this) : work_out_best_position<false>(*this);
}

namespace {

// The bar before the pitches count: 0 or 1 when stamina or the number of
// pitches decides, else undecided (-1).
STARTER_BAR bar_before_leagues(const PLAYER& p, int32_t pitch_count)
{
    STARTER_BAR bar;
    const int32_t stamina = p.internal_pitching_ratings_misc.stamina;
    bar.grade = stamina < 25 || pitch_count < 2 ? 0 : stamina < 50 ? 1 : -1;
    return bar;
}

// What a good pitch reaches in the league before his own ratings count:
// the main league's stuff (or its creation modifier), scaled to the league
// by its equivalency and level. Reads nothing else.
int32_t league_good_afresh(const LEAGUE* league, const LEAGUE* main)
{
    int32_t b = round_to_int(0.65 * main->avg_rating_stuff);
    if (b == 0)
        b = round_to_int(50 * main->player_creation_modifier_stuff);
    if (league != main)
        b = round_to_int(b * league->ml_equivalencies_k);
    const int32_t level = league->league_level;
    if (level > 1)
        b = round_to_int(0.9 * b);
    if (level == 4)
        b = round_to_int(0.75 * b);
    else if (level == 5)
        b = round_to_int(0.4 * b);
    else if (level == 6 || level >= 9)
        b = 1;
    return b;
}

// league_good_afresh's answer with the facts it came from, one for each
// league level, main league or not: every pitcher graded in a league asks
// the same, about a million times a season, and the chain of roundings
// costs several times the check.
struct KEPT_LEAGUE_GOOD {
    uint64_t creation_bits = 0;
    uint64_t equivalency_bits = 0;  // 0 for the main league, which reads none
    int32_t stuff = 0;
    int32_t good = 0;
    bool known = false;
};
KEPT_LEAGUE_GOOD kept_league_goods[2 * 256];

// Out of line, so that the kept answers most asks get save no registers.
[[gnu::noinline]] int32_t league_good_and_keep(KEPT_LEAGUE_GOOD& kept, const LEAGUE* league, const LEAGUE* main,
                                               uint64_t creation_bits, uint64_t equivalency_bits)
{
    kept.stuff = main->avg_rating_stuff;
    kept.creation_bits = creation_bits;
    kept.equivalency_bits = equivalency_bits;
    kept.good = league_good_afresh(league, main);
    kept.known = true;
    return kept.good;
}

// The kept answer of league_good_afresh for the two leagues, or null when
// what it came from changed (or none was kept).
[[gnu::always_inline]] inline const KEPT_LEAGUE_GOOD* kept_league_good(const LEAGUE* league, const LEAGUE* main)
{
    const bool own_is_main = league == main;
    const KEPT_LEAGUE_GOOD& kept = kept_league_goods[2 * league->league_level + (own_is_main ? 1 : 0)];
    const uint64_t creation_bits = std::bit_cast<uint64_t>(main->player_creation_modifier_stuff);
    const uint64_t equivalency_bits = own_is_main ? 0 : std::bit_cast<uint64_t>(league->ml_equivalencies_k);
    if (kept.stuff == main->avg_rating_stuff && kept.creation_bits == creation_bits &&
        kept.equivalency_bits == equivalency_bits && kept.known) [[likely]]
        return &kept;
    return nullptr;
}

[[gnu::always_inline]] inline int32_t league_good(const LEAGUE* league, const LEAGUE* main)
{
    if (const KEPT_LEAGUE_GOOD* kept = kept_league_good(league, main)) [[likely]]
        return kept->good;
    const bool own_is_main = league == main;
    return league_good_and_keep(kept_league_goods[2 * league->league_level + (own_is_main ? 1 : 0)], league, main,
                                std::bit_cast<uint64_t>(main->player_creation_modifier_stuff),
                                own_is_main ? 0 : std::bit_cast<uint64_t>(league->ml_equivalencies_k));
}

// What a good pitch must reach, b in the league, for a pitcher with the
// ratings own: a finesse pitcher gets by on control and movement, so his
// pitches are judged against a threshold lowered by how far he beats the
// league there.
[[gnu::always_inline]] inline int32_t finesse_good(const PLAYER& p, const PITCHING_RATINGS& own, const LEAGUE* main,
                                                   int32_t b, bool more_than_two_pitches)
{
    const int32_t league_sum = main->avg_rating_control + main->avg_rating_movement;
    const int32_t own_sum = own.control + own.movement;
    if ((more_than_two_pitches || p.internal_pitching_ratings_pitches_talent.knuckleball != 0) &&
        own.stuff < main->avg_rating_stuff && own_sum > league_sum && league_sum > 50)
        b = round_to_int(double(b) * league_sum / own_sum);
    return b;
}

// The bar of a pitcher whose stamina passed, in the league: what a good
// pitch reaches there, lowered for a finesse pitcher. Grade 1 without a
// league.
[[gnu::always_inline]] inline STARTER_BAR bar_in_league(const PLAYER& p, const LEAGUE* league, const LEAGUE* main,
                                                        bool potential, int32_t pitch_count)
{
    STARTER_BAR bar;
    bar.grade = 1;
    if (!league || !main)
        return bar;
    const PITCHING_RATINGS& own = potential ? p.internal_pitching_ratings_talent : p.internal_pitching_ratings_overall;
    bar.grade = -1;
    bar.good = finesse_good(p, own, main, league_good(league, main), pitch_count > 2);
    bar.level = league->league_level;
    return bar;
}

}  // namespace

const LEAGUE* current_bar_league(const PLAYER& p, int32_t for_league_id, const LEAGUE* main)
{
    return starter_bar_league(p, for_league_id, main);
}

// Nothing when his stamina or number of pitches decides the bars before the
// leagues count.
STARTER_BAR_LEAGUES starter_bar_leagues(const PLAYER& player, const LEAGUE* main)
{
    if (bar_before_leagues(player, player.count_pitches(false)).grade >= 0)
        return STARTER_BAR_LEAGUES();
    return league_facts_of(starter_bar_league(player, 0, main), main);
}

bool starter_bar_leagues_unread(const STARTER_BAR_LEAGUES& facts)
{
    static_assert(sizeof facts % sizeof(uint64_t) == 0);
    uint64_t set = 0;
    // Unrolled: a kept pricing asks it of every pitcher a list serves.
#pragma GCC unroll 8
    for (size_t at = 0; at < sizeof facts; at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, reinterpret_cast<const char*>(&facts) + at, sizeof word);
        set |= word;
    }
    return set == 0;
}

namespace {

// In line in the grade: the roster passes grade every pitcher of a list,
// some of them several times a day.
[[gnu::always_inline]] inline STARTER_BAR starter_bar_of(const PLAYER& p, int32_t for_league_id, bool potential,
                                                         const LEAGUE* main)
{
    const int32_t pitch_count = p.count_pitches(false);
    const STARTER_BAR bar = bar_before_leagues(p, pitch_count);
    if (bar.grade >= 0)
        return bar;
    const LEAGUE* league = potential ? main : starter_bar_league(p, for_league_id, main);
    return bar_in_league(p, league, main, potential, pitch_count);
}

}  // namespace

STARTER_BAR PLAYER::starter_bar(int32_t for_league_id, bool potential, const LEAGUE* main) const
{
    return starter_bar_of(*this, for_league_id, potential, main);
}

int32_t PLAYER::rate_as_starting_pitcher(int32_t for_league_id, bool potential) const
{
    const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    return rate_as_starting_pitcher(for_league_id, potential, main);
}

void PLAYER::starter_bars(const LEAGUE* main, STARTER_BAR (&bars)[2]) const
{
    const int32_t pitch_count = count_pitches(false);
    bars[0] = bars[1] = bar_before_leagues(*this, pitch_count);
    if (bars[0].grade >= 0)
        return;
    bars[0] = bar_in_league(*this, starter_bar_league(*this, 0, main), main, false, pitch_count);
    bars[1] = bar_in_league(*this, main, main, true, pitch_count);
}

namespace {

// The grade of the pitches against the bar: how many are good, decent and
// usable there, and what the good ones add up to. Out of line: the grade
// kept before, which most misses of the kept grade find, then saves no
// registers.
[[gnu::noinline]] int32_t grade_pitches(const PITCH_RATINGS& pitches, uint8_t velocity, const STARTER_BAR& bar)
{
    const int32_t b = bar.good;
    const int32_t level = bar.level;
    const double v = velocity;
    const int32_t half = b / 2;
    // The lower thresholds are the same for every pitch.
    const int32_t usable_bar = round_to_int(0.8 * half);
    const int32_t low_level_decent_bar = round_to_int(0.75 * half);
    int32_t good = 0, decent = 0, usable = 0, sum = 0;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
        const double r = pitch_rating_of(pitches, kind);
        if (r == 0)
            continue;
        double value;
        switch (kind) {
        case PITCH_FASTBALL: value = 10 * v * 0.6 + 0.4 * r; break;
        case PITCH_SLIDER: value = 10 * v * 0.3 + 0.7 * r; break;
        case PITCH_SPLITTER: value = 10 * v * 0.4 + 0.6 * r; break;
        case PITCH_CUTTER: value = 10 * v * 0.5 + 0.5 * r; break;
        case PITCH_KNUCKLEBALL: value = 2 * r; break;
        case PITCH_CHANGEUP:
        case PITCH_CIRCLECHANGE: value = r; break;
        default: value = 10 * v * 0.2 + 0.8 * r; break;
        }
        const bool knuckleball = kind == PITCH_KNUCKLEBALL;
        const int32_t weight = knuckleball ? 2 : 1;
        const bool is_good = value >= b;
        bool is_decent = value >= half;
        bool is_usable = value >= usable_bar;
        if (!knuckleball) {
            if (level == 4 && value >= low_level_decent_bar)
                is_decent = true;
            if (level > 4)
                is_decent = true;
            if (level > 3)
                is_usable = true;
        }
        if (is_good) {
            good += weight;
            sum += weight * round_to_int(value);
        }
        if (is_decent)
            decent += weight;
        if (is_usable)
            usable += weight;
    }

    const int32_t g = level > 6 ? 1 : 2;
    if (good <= 1)
        return 0;
    if (good > g)
        return 4;
    if (decent > g) {
        if (2 * b > sum)
            return 1;
        if (sum < round_to_int(3.5 * b))
            return 2;
        if (5 * b > sum)
            return 3;
        return 4;
    }
    if (usable > g) {
        if (2 * b > sum)
            return 1;
        return 2 + (sum >= round_to_int(3.5 * b) ? 1 : 0);
    }
    return 5.5 * b > sum ? 1 : 2;
}

}  // namespace

namespace {

// The twelve pitch ratings compared as a word of eight and one of four, in
// line: left to memcmp, the compiler may call it.
[[gnu::always_inline]] inline bool same_pitches(const PITCH_RATINGS& a, const PITCH_RATINGS& b)
{
    static_assert(sizeof(PITCH_RATINGS) == 12);
    uint64_t a8, b8;
    uint32_t a4, b4;
    std::memcpy(&a8, &a, sizeof a8);
    std::memcpy(&b8, &b, sizeof b8);
    std::memcpy(&a4, reinterpret_cast<const char*>(&a) + sizeof a8, sizeof a4);
    std::memcpy(&b4, reinterpret_cast<const char*>(&b) + sizeof b8, sizeof b4);
    return ((a8 ^ b8) | (a4 ^ b4)) == 0;
}

// Whether the memo holds the grade of the pitches and velocity against the
// bar: grade_pitches reads nothing else.
[[gnu::always_inline]] inline bool grade_kept_in(const STARTER_GRADE_MEMO& memo, const PITCH_RATINGS& pitches,
                                                 uint8_t velocity, int32_t good, int32_t level)
{
    return memo.grade >= 0 && memo.good == good && memo.level == level && memo.velocity == velocity &&
           same_pitches(memo.pitches, pitches);
}

// The grade when memo does not hold it: the clubs grade a pitcher against
// his own league's bar and another's by turns, so the one memo held before
// is asked next and, holding it, trades places with memo; else the grade is
// worked out afresh into memo, and what memo held moves to before. Out of
// line, so that the kept grades most asks get save no registers; the bar's
// two numbers come by value, so that the asks need not store the bar.
[[gnu::noinline]] int32_t grade_and_keep(STARTER_GRADE_MEMO& memo, STARTER_GRADE_MEMO& before,
                                         const PITCH_RATINGS& pitches, uint8_t velocity, int32_t good, int32_t level)
{
    if (grade_kept_in(before, pitches, velocity, good, level)) {
        std::swap(memo, before);
        return memo.grade;
    }
    STARTER_BAR bar;
    bar.good = good;
    bar.level = level;
    before = memo;
    memo.pitches = pitches;
    memo.velocity = velocity;
    memo.good = good;
    memo.level = level;
    memo.grade = int8_t(grade_pitches(pitches, velocity, bar));
    return memo.grade;
}

// The grade against the bar, kept or worked out. In line, and the bar's two
// numbers handed on by value: the starter grade works the bar out just
// before, and keeps it in registers.
[[gnu::always_inline]] inline int32_t grade_of(const PLAYER& p, const STARTER_BAR& bar, bool potential)
{
    if (bar.grade >= 0)
        return bar.grade;
    const PITCH_RATINGS& pitches =
        potential ? p.internal_pitching_ratings_pitches_talent : p.internal_pitching_ratings_pitches;
    const uint8_t velocity = p.internal_pitching_ratings_misc.velocity;
    STARTER_GRADE_MEMO& memo = p.starter_grade_memo[potential ? 1 : 0];
    if (grade_kept_in(memo, pitches, velocity, bar.good, bar.level))
        return memo.grade;
    return grade_and_keep(memo, p.starter_grade_memo_before[potential ? 1 : 0], pitches, velocity, bar.good,
                          bar.level);
}

}  // namespace

int32_t PLAYER::grade_against_bar(const STARTER_BAR& bar, bool potential) const
{
    return grade_of(*this, bar, potential);
}

namespace {

// The grade by starter_bar_of and grade_of, out of line and reached by a
// jump from the grade below when it does not serve: the talent grade, and
// the grade when the league's good-pitch reach is worked out again.
[[gnu::noinline]] int32_t rate_in_general(const PLAYER& p, int32_t for_league_id, bool potential, const LEAGUE* main)
{
    return grade_of(p, starter_bar_of(p, for_league_id, potential, main), potential);
}

// A bit for each non-zero one of the twelve pitch ratings: the top bits of
// the non-zero bytes of the first eight, and those of the last four moved
// to bits no byte of the first eight has.
[[gnu::always_inline]] inline uint64_t pitch_bits(const PITCH_RATINGS& pitches)
{
    static_assert(sizeof(PITCH_RATINGS) == 12);
    uint64_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, &pitches, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&pitches) + sizeof low, sizeof high);
    return nonzero_byte_tops(low) | uint64_t(nonzero_byte_tops(high) >> 3);
}

}  // namespace

int32_t PLAYER::rate_as_starting_pitcher(int32_t for_league_id, bool potential, const LEAGUE* main) const
{
    // The current grade, which the roster passes ask of every pitcher of a
    // list, is starter_bar_of and grade_of in line, calling nothing on its
    // way (the other cases jump out), so that it saves fewer registers;
    // its pitches are not counted but tested for fewer than two and more
    // than two (all the bar reads of their number): the lowest bit of
    // pitch_bits cleared once and twice.
    if (potential)
        return rate_in_general(*this, for_league_id, true, main);
    const uint64_t pitches = pitch_bits(internal_pitching_ratings_pitches);
    const uint64_t past_one = pitches & (pitches - 1);
    const int32_t stamina = internal_pitching_ratings_misc.stamina;
    if (stamina < 25 || past_one == 0)
        return 0;
    if (stamina < 50)
        return 1;
    // starter_bar_league with the world's cache of leagues alone: a league
    // outside it is found by a call, made from rate_in_general, which keeps
    // this path free of calls.
    const LEAGUE* league = nullptr;
    if (DATABASE* database = current_database) {
        const int32_t id = for_league_id != 0 ? for_league_id : league_id;
        if (id > 0 && database->world) {
            if (uint32_t(id) >= uint32_t(LEAGUE_CACHE_SIZE) || !database->world->league_cache[id]) [[unlikely]]
                return rate_in_general(*this, for_league_id, false, main);
            league = database->world->league_cache[id];
        }
    }
    if (!league)
        league = main;
    if (!league || !main)
        return 1;
    const KEPT_LEAGUE_GOOD* kept = kept_league_good(league, main);
    if (!kept) [[unlikely]]
        return rate_in_general(*this, for_league_id, false, main);
    STARTER_BAR bar;
    bar.grade = -1;
    const bool more_than_two = (past_one & (past_one - 1)) != 0;
    bar.good = finesse_good(*this, internal_pitching_ratings_overall, main, kept->good, more_than_two);
    bar.level = league->league_level;
    return grade_of(*this, bar, false);
}

PROJECTED_BATTING_LINE PLAYER::calc_projected_stats_vs_hand(int32_t hand, bool blend) const
{
    auto line_of = [](const BATTING_RATINGS& r) {
        PROJECTED_BATTING_LINE line;
        line.avg = 0.180 + r.contact * 0.0008;
        line.slg = line.avg + r.gap * 0.0006 + r.power * 0.0016;
        line.hr = r.power / 5;
        return line;
    };
    const BATTING_RATINGS& own = hand == 2 ? internal_batting_ratings_vsl : internal_batting_ratings_vsr;
    PROJECTED_BATTING_LINE line = line_of(own);
    if (blend) {
        const PROJECTED_BATTING_LINE other =
            line_of(hand == 2 ? internal_batting_ratings_vsr : internal_batting_ratings_vsl);
        line.avg = (3 * line.avg + other.avg) / 4;
        line.slg = (3 * line.slg + other.slg) / 4;
        line.hr = (3 * line.hr + other.hr) / 4;
    }
    return line;
}
