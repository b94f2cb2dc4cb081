#pragma once
// The views of players kept across days (price_view): their keys, read
// straight from his record, and where they are kept. In a header so that a
// list's walk tests a kept view in line: a club's daily pricing asks it of
// about two million views a season, nearly all served, and the call and its
// set-up took some twenty instructions of the 160 a served view costs.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/starter_bar_leagues.h"
#include "model/staff/coach.h"
#include "platform/prefetch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kept_views {

// At 29, whether the day of the year has passed his birthday (without a
// date to go by, not).
bool birthday_passed_at_29(const PLAYER& player);

// Whether the career value discounts his talent for age: past 29, and at
// 29 only once the day of the year has passed his birthday. Asked on every
// kept block's key: only at 29 is there a date to look at.
[[gnu::always_inline]] inline bool past_29_today(const PLAYER& player)
{
    return player.age == 29 ? birthday_passed_at_29(player) : player.age > 29;
}

// Everything a block priced for another use than his own reads (a club's
// view of him, a scratch block): his side's groups (see daily_price_key),
// the facts of the leagues his starter bars are worked out from instead of
// the bars, the judgement of the staff member pricing it (none: all 0 and
// not coached), his age and side (whether he pitches: of his position a
// pricing reads nothing else), the stats parts the blends take and whether
// the career value discounts him for age. Only a block whose stats parts
// are worked out is kept: another one blends with parts worked out afresh
// from his lines.
//
// A key is made on every ask and nearly always only compared, so all but
// the leagues' facts is laid out as lines of 16 bytes read straight from
// his record (live_key_lines): the lines are compared in registers, and
// stored only when the block is priced afresh. Each field has its own bits
// of its line, the same for every player of the side, and his side sits
// where both sides put it, so equal lines hold equal fields.
constexpr size_t KEPT_KEY_LINES = 9;
struct alignas(16) KEPT_BLOCK_KEY {
    unsigned char lines[KEPT_KEY_LINES][16];
    STARTER_BAR_LEAGUES leagues;  // a pitcher's only
};

#if defined(__SSE2__)
using KEY_LINE = __m128i;
[[gnu::always_inline]] inline KEY_LINE line_at(const void* at)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}
[[gnu::always_inline]] inline KEY_LINE line_of(uint64_t low, uint64_t high)
{
    return _mm_set_epi64x(int64_t(high), int64_t(low));
}
[[gnu::always_inline]] inline KEY_LINE both(KEY_LINE a, KEY_LINE b) { return _mm_and_si128(a, b); }
[[gnu::always_inline]] inline KEY_LINE either(KEY_LINE a, KEY_LINE b) { return _mm_or_si128(a, b); }
[[gnu::always_inline]] inline KEY_LINE apart(KEY_LINE a, const unsigned char (&kept)[16])
{
    return _mm_xor_si128(a, _mm_load_si128(reinterpret_cast<const __m128i*>(kept)));
}
[[gnu::always_inline]] inline bool blank(KEY_LINE a)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(a, _mm_setzero_si128())) == 0xFFFF;
}
[[gnu::always_inline]] inline void put_line(unsigned char (&to)[16], KEY_LINE a)
{
    _mm_store_si128(reinterpret_cast<__m128i*>(to), a);
}
#else
struct KEY_LINE {
    uint64_t low;
    uint64_t high;
};
inline KEY_LINE line_at(const void* at)
{
    KEY_LINE line;
    std::memcpy(&line, at, sizeof line);
    return line;
}
inline KEY_LINE line_of(uint64_t low, uint64_t high) { return {low, high}; }
inline KEY_LINE both(KEY_LINE a, KEY_LINE b) { return {a.low & b.low, a.high & b.high}; }
inline KEY_LINE either(KEY_LINE a, KEY_LINE b) { return {a.low | b.low, a.high | b.high}; }
inline KEY_LINE apart(KEY_LINE a, const unsigned char (&kept)[16])
{
    const KEY_LINE b = line_at(kept);
    return {a.low ^ b.low, a.high ^ b.high};
}
inline bool blank(KEY_LINE a) { return (a.low | a.high) == 0; }
inline void put_line(unsigned char (&to)[16], KEY_LINE a) { std::memcpy(to, &a, sizeof a); }
#endif

// Where the lines read his record. The compiler lays a class with a base
// out in a fixed way, so the offsets are its constants.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// A pitcher's overall, right and left groups lie side by side and his
// talent two groups on (the listed talent between, which the pricing does
// not read): two lines take the four.
constexpr size_t PITCHING_RUN = offsetof(PLAYER, internal_pitching_ratings_overall);
constexpr size_t PITCHING_TALENT = offsetof(PLAYER, internal_pitching_ratings_talent);
constexpr size_t PITCHING_TALENT_LINE = PITCHING_TALENT + sizeof(PITCHING_RATINGS) - 16;
static_assert(PITCHING_TALENT_LINE >= PITCHING_RUN && PITCHING_TALENT_LINE <= PITCHING_RUN + 16,
              "the second line takes up the run where the first one ends");
// His current and talent pitches side by side: two lines.
constexpr size_t PITCHES_RUN = offsetof(PLAYER, internal_pitching_ratings_pitches);
constexpr size_t PITCHING_MISC = offsetof(PLAYER, internal_pitching_ratings_misc);
// His throwing hand: one line.
constexpr size_t THROWS = offsetof(PLAYER, throws);
// A batter's overall and right groups side by side: one line.
constexpr size_t BATTING_RUN = offsetof(PLAYER, internal_batting_ratings_overall);
constexpr size_t BATTING_VSL = offsetof(PLAYER, internal_batting_ratings_vsl);
constexpr size_t BATTING_TALENT = offsetof(PLAYER, internal_batting_ratings_talent);
constexpr size_t FIELDING = offsetof(PLAYER, internal_fielding_ratings);
constexpr size_t RUNNING = offsetof(PLAYER, internal_running_ratings);
constexpr size_t TRIPLES = offsetof(PLAYER, triples_share);
// His three stats words, side by side in his own block: one line.
constexpr size_t STATS = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, stats_value);
constexpr size_t PITCHING_STATS = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, pitching_stats_value);
constexpr size_t STATS_MOD = offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, stats_mod);

// What a view's pricing reads of his record (the groups price_values reads,
// the parts the blends take, the career value's age), each field once, with
// the sides whose pricing reads it. The key is made from this table: a field
// read straight lies in one of his side's record lines below, whose masks
// keep the bytes of the table's fields and clear the rest; a field folded in
// has its place in the key's last line (his age, whether he pitches, his
// birthday at 29) or in the leagues' facts (his league). A field the
// pricing starts to read goes here, and the key follows; the pricing's test
// checks the table against what the pricing reads, both ways.
enum PRICED_SIDES : uint8_t { PITCHER_READS = 1, BATTER_READS = 2, BOTH_READ = 3 };
enum PRICED_READ : uint8_t { READ_STRAIGHT, READ_FOLDED };
struct PRICED_FIELD {
    const char* name;
    size_t at;
    size_t size;
    uint8_t sides;
    uint8_t read;
};
inline constexpr PRICED_FIELD PRICED_FIELDS[] = {
    {"pitching overall", PITCHING_RUN, sizeof(PITCHING_RATINGS), PITCHER_READS, READ_STRAIGHT},
    {"pitching vs right", offsetof(PLAYER, internal_pitching_ratings_vsr), sizeof(PITCHING_RATINGS), PITCHER_READS,
     READ_STRAIGHT},
    {"pitching vs left", offsetof(PLAYER, internal_pitching_ratings_vsl), sizeof(PITCHING_RATINGS), PITCHER_READS,
     READ_STRAIGHT},
    {"pitching talent", PITCHING_TALENT, sizeof(PITCHING_RATINGS), PITCHER_READS, READ_STRAIGHT},
    {"pitches", PITCHES_RUN, sizeof(PITCH_RATINGS), PITCHER_READS, READ_STRAIGHT},
    {"talent pitches", offsetof(PLAYER, internal_pitching_ratings_pitches_talent), sizeof(PITCH_RATINGS),
     PITCHER_READS, READ_STRAIGHT},
    {"pitching misc", PITCHING_MISC, sizeof(PITCHING_MISC_RATINGS), PITCHER_READS, READ_STRAIGHT},
    // Not his height: it moves only his hits on balls in play, which no
    // price reads.
    {"throwing hand", THROWS, sizeof(PLAYER::throws), PITCHER_READS, READ_STRAIGHT},
    {"batting overall", BATTING_RUN, sizeof(BATTING_RATINGS), BATTER_READS, READ_STRAIGHT},
    {"batting vs right", offsetof(PLAYER, internal_batting_ratings_vsr), sizeof(BATTING_RATINGS), BATTER_READS,
     READ_STRAIGHT},
    {"batting vs left", BATTING_VSL, sizeof(BATTING_RATINGS), BATTER_READS, READ_STRAIGHT},
    {"batting talent", BATTING_TALENT, sizeof(BATTING_RATINGS), BATTER_READS, READ_STRAIGHT},
    {"fielding", FIELDING, sizeof(FIELDING_RATINGS), BATTER_READS, READ_STRAIGHT},
    {"running", RUNNING, sizeof(RUNNING_RATINGS), BATTER_READS, READ_STRAIGHT},
    {"triples share", TRIPLES, sizeof(PLAYER::triples_share), BATTER_READS, READ_STRAIGHT},
    {"stats part", STATS, sizeof(PLAYER_VALUES::stats_value), BOTH_READ, READ_STRAIGHT},
    // A batter's blends read no pitching stats part.
    {"pitching stats part", PITCHING_STATS, sizeof(PLAYER_VALUES::pitching_stats_value), PITCHER_READS,
     READ_STRAIGHT},
    {"stats weights", STATS_MOD, sizeof(PLAYER_VALUES::stats_mod), BOTH_READ, READ_STRAIGHT},
    {"age", offsetof(PLAYER, age), sizeof(PLAYER::age), BOTH_READ, READ_FOLDED},
    // Of his position the pricing reads only whether he pitches, so a batter
    // moved to another place in the field keeps his view: a club's depth
    // moves do that a few thousand times a season.
    {"position", offsetof(PLAYER, position), sizeof(PLAYER::position), BOTH_READ, READ_FOLDED},
    // At 29 his birthday decides only whether a talent value below 0 is
    // taken as 0.
    {"date of birth", offsetof(PLAYER, date_of_birth), sizeof(PLAYER::date_of_birth), BOTH_READ, READ_FOLDED},
    {"league", offsetof(PLAYER, league_id), sizeof(PLAYER::league_id), PITCHER_READS, READ_FOLDED},
};
#pragma GCC diagnostic pop

// Where each side's record lines start: the table's straight fields of the
// side, 16 bytes a line.
constexpr size_t RECORD_KEY_LINES = 7;
static_assert(RECORD_KEY_LINES + 2 == KEPT_KEY_LINES, "the judgement's line and the folded fields' line follow");
constexpr size_t PITCHER_LINES[RECORD_KEY_LINES] = {
    PITCHING_RUN, PITCHING_TALENT_LINE, PITCHES_RUN, PITCHES_RUN + 16, PITCHING_MISC, THROWS, STATS};
constexpr size_t BATTER_LINES[RECORD_KEY_LINES] = {BATTING_RUN, BATTING_VSL, BATTING_TALENT, FIELDING,
                                                   RUNNING,     TRIPLES,     STATS};
constexpr size_t line_start(uint8_t side, size_t line)
{
    return side == PITCHER_READS ? PITCHER_LINES[line] : BATTER_LINES[line];
}

// Whether the byte of his record at `at` belongs to a field the side's
// pricing reads straight.
constexpr bool priced_straight(uint8_t side, size_t at)
{
    for (const PRICED_FIELD& field : PRICED_FIELDS) {
        if (field.read == READ_STRAIGHT && (field.sides & side) && at >= field.at && at < field.at + field.size)
            return true;
    }
    return false;
}

// Whether every byte the side's pricing reads straight lies in one of the
// side's lines, and every line within his record.
constexpr bool lines_cover_the_table(uint8_t side)
{
    for (size_t line = 0; line < RECORD_KEY_LINES; ++line) {
        if (line_start(side, line) + 16 > sizeof(PLAYER))
            return false;
    }
    for (size_t at = 0; at < sizeof(PLAYER); ++at) {
        bool covered = !priced_straight(side, at);
        for (size_t line = 0; line < RECORD_KEY_LINES && !covered; ++line)
            covered = at >= line_start(side, line) && at < line_start(side, line) + 16;
        if (!covered)
            return false;
    }
    return true;
}
static_assert(lines_cover_the_table(PITCHER_READS), "a field a pitcher's pricing reads lies outside his key's lines");
static_assert(lines_cover_the_table(BATTER_READS), "a field a batter's pricing reads lies outside his key's lines");

// A word of the side's line that starts at `first`: the bytes of the fields
// the side's pricing reads kept, the rest cleared.
constexpr uint64_t mask_word(uint8_t side, size_t first)
{
    uint64_t word = 0;
    for (size_t i = 0; i < 8; ++i) {
        if (priced_straight(side, first + i))
            word |= uint64_t(0xFF) << (8 * i);
    }
    return word;
}

// The side's line of his record: the 16 bytes from its start, the bytes the
// pricing does not read cleared.
template <uint8_t SIDE, size_t LINE>
[[gnu::always_inline]] inline KEY_LINE record_line(const char* record)
{
    constexpr size_t AT = line_start(SIDE, LINE);
    constexpr uint64_t LOW = mask_word(SIDE, AT);
    constexpr uint64_t HIGH = mask_word(SIDE, AT + 8);
    const KEY_LINE line = line_at(record + AT);
    if constexpr (LOW == ~uint64_t(0) && HIGH == ~uint64_t(0))
        return line;
    else
        return both(line, line_of(LOW, HIGH));
}

template <uint8_t SIDE, size_t... LINE>
[[gnu::always_inline]] inline void record_lines(KEY_LINE (&lines)[KEPT_KEY_LINES], const char* record,
                                                std::index_sequence<LINE...>)
{
    ((lines[LINE] = record_line<SIDE, LINE>(record)), ...);
}

// The judgement's part of the key (see VIEW_JUDGEMENT): in line, for the
// pricings that ask it of their coach on every ask.
[[gnu::always_inline]] inline VIEW_JUDGEMENT judgement_of(const COACH* coach)
{
    auto word = [](int32_t v) { return uint64_t(uint32_t(v)); };
    VIEW_JUDGEMENT judgement;
    if (coach) {
        judgement.tilts[0] = word(coach->favor_speed_to_power) | word(coach->favor_avg_to_obp) << 32;
        judgement.tilts[1] = word(coach->favor_defense_to_offense) | word(coach->favor_pitching_to_hitting) << 32;
        judgement.veterans = word(coach->favor_veterans_to_prospects);
        judgement.coached = true;
    }
    return judgement;
}

// The key's lines of the pricing the player would get now through the
// judgement (view_judgement_of), all but the leagues' facts. In line:
// built on every ask.
[[gnu::always_inline]] inline void live_key_lines(KEY_LINE (&lines)[KEPT_KEY_LINES], const PLAYER& p,
                                                   const VIEW_JUDGEMENT& judgement)
{
    const char* record = reinterpret_cast<const char*>(&p);
    if (p.position == 1)
        record_lines<PITCHER_READS>(lines, record, std::make_index_sequence<RECORD_KEY_LINES>());
    else
        record_lines<BATTER_READS>(lines, record, std::make_index_sequence<RECORD_KEY_LINES>());
    lines[7] = line_of(judgement.tilts[0], judgement.tilts[1]);
    // The fields folded in (PRICED_FIELDS). His side sits here for both
    // sides: a key of the other side's lines never holds for him.
    lines[8] = line_of(judgement.veterans | uint64_t(uint32_t(p.age)) << 32,
                       uint64_t(judgement.coached) | uint64_t(past_29_today(p)) << 8 | uint64_t(p.position == 1)
                                                                                             << 16);
}

// Whether the kept key's lines are the live ones (live_key_lines) of the
// pricing the player would get now. A pitcher's key holds the leagues' facts
// besides, which the caller asks of the leagues in place once the lines are
// found the same.
[[gnu::always_inline]] inline bool lines_hold(const KEPT_BLOCK_KEY& kept, const KEY_LINE (&lines)[KEPT_KEY_LINES])
{
    // The lines' differences or-ed together and tested once.
    KEY_LINE differ = apart(lines[0], kept.lines[0]);
#pragma GCC unroll 8
    for (size_t i = 1; i < KEPT_KEY_LINES; ++i)
        differ = either(differ, apart(lines[i], kept.lines[i]));
    return blank(differ);
}

// The clubs price the same players' views pass after pass and day after
// day, though what the views read changes on a few days a season: the last
// such block of each player is kept with its key. Equal keys price equal
// blocks whoever the player is, so a kept block can never be taken for the
// wrong one. Not stored. Each starts on a line: the five lines it takes
// are asked for ahead of a list's pricing, without a sixth for a block
// that straddles them.
struct alignas(64) KEPT_BLOCK {
    KEPT_BLOCK_KEY key;
    PLAYER_VALUES block;
    // The starter bars it was priced with: they read only his ratings and
    // the leagues' facts, which the key holds, so a caller that grades him
    // by them takes them with the view instead of working them out again.
    STARTER_BAR bars[2];
    bool valid = false;
    // A staff member's view: when it was kept, by kept_serial.
    uint32_t kept_at = 0;
};

// A staff member's view and the plain one (the scouting grades' scratch
// block, a club without staff) are asked of the same player in turn: each
// is kept apart, the plain one first. Two staff views are kept: a club
// judges its players through its manager in the roster runs and through
// its general manager in its other decisions, day after day, and with one
// place each would price over the other's every time.
constexpr size_t PLAIN_VIEW = 0;
constexpr size_t STAFF_VIEWS = 2;
struct KEPT_BLOCKS {
    KEPT_BLOCK by_judgement[1 + STAFF_VIEWS];
};
static_assert(sizeof(KEPT_BLOCK) == 5 * 64, "a kept block takes five whole lines");

// Counts the staff views kept, so that a new one takes the place of the one
// kept longest ago.
inline uint32_t kept_serial = 0;

// Whether the kept key was priced through the judgement: its tilts' line and
// the veterans' word of the line after it.
[[gnu::always_inline]] inline bool judged_through(const KEPT_BLOCK_KEY& key, const VIEW_JUDGEMENT& judgement)
{
    const KEY_LINE veterans_word = line_of(0xFFFFFFFFu, 0);
    return blank(apart(line_of(judgement.tilts[0], judgement.tilts[1]), key.lines[7])) &&
           blank(both(apart(line_of(judgement.veterans, 0), key.lines[8]), veterans_word));
}

// The place a view priced afresh through the judgement is kept in: the
// plain one's, or the staff view priced through the same judgement before,
// else an empty one, else the one kept longest ago.
inline KEPT_BLOCK& place_for_view(KEPT_BLOCKS& kept, const VIEW_JUDGEMENT& judgement)
{
    if (!judgement.coached)
        return kept.by_judgement[PLAIN_VIEW];
    KEPT_BLOCK* oldest = nullptr;
    for (size_t i = 1; i <= STAFF_VIEWS; ++i) {
        KEPT_BLOCK& block = kept.by_judgement[i];
        if (!block.valid || judged_through(block.key, judgement))
            return block;
        if (!oldest || block.kept_at < oldest->kept_at)
            oldest = &block;
    }
    return *oldest;
}

// By player id, the place of his kept blocks (0: none yet); the blocks in
// the order first asked for, so that an organisation's sit together.
inline std::vector<uint32_t> kept_block_place;
inline std::vector<KEPT_BLOCKS> kept_blocks;

// Whether his id has a place in kept_block_place, which may still say he
// has no kept blocks. One test for both ends: a negative id read as a size
// lies past any table, and id 0 is never given a place, so a player without
// an id finds none there.
[[gnu::always_inline]] inline bool within_kept_places(const PLAYER& p)
{
    return size_t(p.id) < kept_block_place.size();
}

// Of his kept blocks, the one that holds his view through the judgement now
// (none: he is to be priced afresh). walk: as for starter_bar_leagues_hold.
[[gnu::always_inline]] inline const KEPT_BLOCK* holding_view(const KEPT_BLOCKS& kept, const PLAYER& p,
                                                             const VIEW_JUDGEMENT& judgement, const LEAGUE* main,
                                                             WALK_LEAGUE_FACTS* walk = nullptr)
{
    KEY_LINE lines[KEPT_KEY_LINES];
    live_key_lines(lines, p, judgement);
    const size_t first = judgement.coached ? 1 : PLAIN_VIEW;
    const size_t last = judgement.coached ? STAFF_VIEWS : PLAIN_VIEW;
    for (size_t i = first; i <= last; ++i) {
        const KEPT_BLOCK& block = kept.by_judgement[i];
        if (block.valid && lines_hold(block.key, lines) &&
            (p.position != 1 || starter_bar_leagues_hold(block.key.leagues, p, main, walk)))
            return &block;
    }
    return nullptr;
}

// The kept view that serves the player's view through the judgement now
// (none: he is to be priced afresh). Only a block whose stats parts are
// worked out is kept (see KEPT_BLOCK_KEY). walk: as for
// starter_bar_leagues_hold.
[[gnu::always_inline]] inline const KEPT_BLOCK* served_view(const PLAYER& p, const VIEW_JUDGEMENT& judgement,
                                                            const LEAGUE* main, WALK_LEAGUE_FACTS* walk)
{
    const bool keepable = p.stats_value_computed && (p.position != 1 || p.pitching_stats_value_computed);
    if (!keepable || !within_kept_places(p))
        return nullptr;
    const uint32_t place = kept_block_place[size_t(p.id)];
    if (place == 0)
        return nullptr;
    return holding_view(kept_blocks[place - 1], p, judgement, main, walk);
}

// price_view's pricing when no kept view serves, as calc_values prices a
// view: out of line, so that a served ask sets up nothing of it.
void price_view_afresh(PLAYER& p, COACH* coach, PLAYER_VALUES& block, const LEAGUE* main, PRICED_STARTER_BARS* bars);

}  // namespace kept_views

// The block calc_values(coach, &block, false, false, main, bars) gives him,
// judgement being view_judgement_of(coach): a kept view that holds is
// served without any of the pricing's set-up, else he is priced as
// calc_values prices a view. A club's daily pricing of its players asks
// this about two million times a season, nearly always served. True when
// a kept view served. walk: as for starter_bar_leagues_hold.
[[gnu::always_inline]] inline bool price_view(PLAYER& p, COACH* coach, const VIEW_JUDGEMENT& judgement,
                                              PLAYER_VALUES& block, const LEAGUE* main, PRICED_STARTER_BARS* bars,
                                              WALK_LEAGUE_FACTS* walk = nullptr)
{
    if (const kept_views::KEPT_BLOCK* kept = kept_views::served_view(p, judgement, main, walk)) {
        block = kept->block;
        if (bars) {
            bars->bars[0] = kept->bars[0];
            bars->bars[1] = kept->bars[1];
            bars->known = p.position == 1;
        }
        return true;
    }
    kept_views::price_view_afresh(p, coach, block, main, bars);
    return false;
}

// Asks ahead for the kept blocks of the staff members' views (coached) or of
// the plain one, once the place of his kept blocks is in: a walk over many
// players waits on memory more than it computes.
[[gnu::always_inline]] inline void prefetch_kept_block(const PLAYER& player, bool coached)
{
    using namespace kept_views;
    if (!within_kept_places(player))
        return;
    const uint32_t place = kept_block_place[size_t(player.id)];
    if (place == 0)
        return;
    const KEPT_BLOCK* views = kept_blocks[place - 1].by_judgement;
    if (!coached) {
        prefetch_fixed_span<sizeof(KEPT_BLOCK)>(&views[PLAIN_VIEW]);
        return;
    }
    for (size_t i = 1; i <= STAFF_VIEWS; ++i)
        prefetch_fixed_span<sizeof(KEPT_BLOCK)>(&views[i]);
}
