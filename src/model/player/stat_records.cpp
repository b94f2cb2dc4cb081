/*
 * Reads, writes and sums the compact statistic lines. Each reader chains its field reads with &&
 * and stops at the first that fails. The batting, pitching and fielding readers also consult a
 * global version number to learn which fields the stream holds, while their writers put out the
 * newest layout whatever that number says. The add methods for batting and pitching can run
 * straight down the counters in memory, so they depend on the order of the members in the classes;
 * the stream order is spelled out separately in the readers and writers. A flag, normally taken
 * from has_rare_counts, lets add leave the rare counters alone.
 */
#include "model/player/stat_records.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/player/stat_helpers.h"

using namespace stat_helpers;

// ---- Adding a play's increments
//
// A play adds its increments to three batting and three pitching lines, so
// the adds run several times for every plate appearance of every game. The
// counters of a line lie side by side: its 16-bit counters, then its 8-bit
// ones. With SSE2 the adds take 16 bytes of counters at a time: saturating
// 16-bit adds where the 16-bit counters lie, saturating unsigned 8-bit adds
// where the 8-bit ones lie. A saturating add stops at the end of the
// counter's width exactly as add_counter does, one counter at a time.

namespace {

// The stretch of counters of each line, checked here so that a new member
// among them cannot go unnoticed.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t BATTING_COUNTERS = offsetof(BASIC_BATTING_STATS, ab);
// Eleven counters of two bytes each: d, the first 8-bit counter, lies 22 bytes after ab.
constexpr size_t BATTING_WIDE_BYTES = offsetof(BASIC_BATTING_STATS, d) - BATTING_COUNTERS;
// The + 1 takes in ci itself, the last counter. That makes 32 bytes, exactly two SSE registers.
constexpr size_t BATTING_COUNTER_BYTES = offsetof(BASIC_BATTING_STATS, ci) + 1 - BATTING_COUNTERS;
// With gs at 20 and d at 22 there is no gap between the two widths, so the mask used by add can
// split there. Swapping two inner counters of one width changes no sum, since all of one width are
// added alike. A counter inserted between ab and ci stops the build until the additions,
// has_rare_counts and the stream methods have been looked at.
static_assert(offsetof(BASIC_BATTING_STATS, gs) - BATTING_COUNTERS == 20 && BATTING_WIDE_BYTES == 22 &&
                  BATTING_COUNTER_BYTES == 32,
              "the batting counters are eleven 16-bit counters from ab to gs, then ten 8-bit ones from d to ci");
constexpr size_t PITCHING_COUNTERS = offsetof(BASIC_PITCHING_STATS, ip);
constexpr size_t PITCHING_WIDE_BYTES = offsetof(BASIC_PITCHING_STATS, ipf) - PITCHING_COUNTERS;
constexpr size_t PITCHING_COUNTER_BYTES = offsetof(BASIC_PITCHING_STATS, hld) + 1 - PITCHING_COUNTERS;
// ipf has to stay the first 8-bit counter, directly before g: an add without rare counts takes one
// byte past the 16-bit counters and expects ipf there. 13 * 2 + 28 gives the 54 bytes.
static_assert(offsetof(BASIC_PITCHING_STATS, pi) - PITCHING_COUNTERS == 24 && PITCHING_WIDE_BYTES == 26 &&
                  PITCHING_COUNTER_BYTES == 54 && offsetof(BASIC_PITCHING_STATS, g) == offsetof(BASIC_PITCHING_STATS, ipf) + 1,
              "the pitching counters are thirteen 16-bit counters from ip to pi, then ipf and 27 more 8-bit ones to hld");
#pragma GCC diagnostic pop

#if defined(__SSE2__)

// Counters at the byte offset of a line.
unsigned char* counters_at(void* line, size_t offset) { return static_cast<unsigned char*>(line) + offset; }
// The const form serves the increments, which add only reads.
const unsigned char* counters_at(const void* line, size_t offset)
{
    return static_cast<const unsigned char*>(line) + offset;
}

// The 16 means bytes here, a whole register, not bits. The unaligned load and store are needed
// because the counters start wherever ab or ip falls in its class, which need not be a 16-byte
// boundary.
__m128i load16(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void store16(unsigned char* at, __m128i value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value); }

// 16 bytes, the first n of them set.
struct BYTE_MASK {
    // The alignment is required by load_mask, whose aligned load may fault on an address that is
    // not a multiple of 16.
    alignas(16) unsigned char bytes[16];
};
// Runs at compile time for the masks below: low_bytes(6) gives six bytes of 0xFF followed by ten
// zero bytes.
constexpr BYTE_MASK low_bytes(size_t n)
{
    BYTE_MASK mask{};
    for (size_t i = 0; i < 16; ++i)
        mask.bytes[i] = i < n ? 0xFF : 0;
    return mask;
}
__m128i load_mask(const BYTE_MASK& mask) { return _mm_load_si128(reinterpret_cast<const __m128i*>(mask.bytes)); }

// The second 16 bytes of a batting line's counters: sb, g and gs, then the
// ten 8-bit counters.
constexpr BYTE_MASK BATTING_SECOND_WIDE = low_bytes(BATTING_WIDE_BYTES - 16);
// The second 16 bytes of a pitching line's counters: r, er, gb, fb and pi,
// then ipf (added by every play) and five rare 8-bit counters.
constexpr BYTE_MASK PITCHING_SECOND_WIDE = low_bytes(PITCHING_WIDE_BYTES - 16);
// 26 - 16 + 1 = 11 bytes: the five 16-bit counters and ipf. The byte more than in
// PITCHING_SECOND_WIDE keeps ipf in the sum when the rare counters are masked out.
constexpr BYTE_MASK PITCHING_SECOND_PLAIN = low_bytes(PITCHING_WIDE_BYTES - 16 + 1);

// The sum of 16 bytes of counters, its first wide_bytes bytes 16-bit
// counters and the rest 8-bit ones.
__m128i add_mixed(__m128i total, __m128i increments, __m128i wide)
{
    // Both adds run over all 16 bytes, and each gives useless results in the part of the other
    // width, which the mask then drops. The split matters: 255 + 1 in a 16-bit counter is 256, but
    // added byte by byte the low byte would stick at 0xFF and the counter would stay at 255.
    const __m128i wide_sums = _mm_adds_epi16(total, increments);
    const __m128i narrow_sums = _mm_adds_epu8(total, increments);
    return _mm_or_si128(_mm_and_si128(wide, wide_sums), _mm_andnot_si128(wide, narrow_sums));
}

#endif

}  // namespace

// The readers look these up at the moment of reading. If the number does not match the stream, a
// field such as stint is skipped or wrongly expected, and everything after it is read from the
// wrong offset.
int32_t batting_stats_record_version = 1;
int32_t pitching_stats_record_version = 1;
int32_t fielding_stats_record_version = 1;

// ---- BASIC_BATTING_STATS

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // Taken once at the start, so that the tests for stint and for the text go by the same
    // version.
    const int32_t version = batting_stats_record_version;
    if (!(get16(device, &year) && get32(device, &team_id) && get32(device, &game_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id) &&
          get8(device, &position)))
        return false;
    // Streams before version 3 have no stint byte. The member then keeps the value it had, which
    // is 0 in a fresh line.
    if (version >= 3 && !get8(device, &stint))
        return false;
    // The stream order is not the member order: g and gs come before r here but after sb in
    // memory. A change here must be matched in put_to_data_device, not in the class. The recount
    // after this chain goes by the value of pa, not by the version: ab 4, bb 1 and ci 1 with pa 0
    // read back as pa 6 even in the newest form.
    if (!(get16(device, &ab) && get16(device, &h) && get16(device, &k) && get16(device, &pa) &&
          get16(device, &pitches_seen) && get16(device, &g) && get16(device, &gs) &&
          get8(device, &d) && get8(device, &t) && get8(device, &hr) &&
          get16(device, &r) && get16(device, &rbi) && get16(device, &sb) &&
          get8(device, &cs) && get16(device, &bb) &&
          get8(device, &ibb) && get8(device, &gdp) && get8(device, &sh) && get8(device, &sf) &&
          get8(device, &hp) && get8(device, &ci)))
        return false;
    // Old lines did not count plate appearances.
    if (pa == 0)
        add_saturating(pa, int32_t(ab) + bb + hp + sh + sf + ci);
    if (!get_double(device, &vorp))
        return false;
    // The text closes the record, so an older line simply ends after vorp and counts as read in
    // full.
    return version < 4 || get_text(device, &historical_team_id);
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    // Stint and text are written without a look at the version, so these bytes read back correctly
    // only with batting_stats_record_version at 4 or above. A pa of zero goes out as zero and is
    // rebuilt by the reader.
    return put16(device, year) && put32(device, team_id) && put32(device, game_id) &&
           put32(device, league_id) && put8(device, level_id) && put8(device, split_id) &&
           put8(device, position) && put8(device, stint) &&
           put16(device, ab) && put16(device, h) && put16(device, k) && put16(device, pa) &&
           put16(device, pitches_seen) && put16(device, g) && put16(device, gs) &&
           put8(device, d) && put8(device, t) && put8(device, hr) &&
           put16(device, r) && put16(device, rbi) && put16(device, sb) &&
           put8(device, cs) && put16(device, bb) &&
           put8(device, ibb) && put8(device, gdp) && put8(device, sh) && put8(device, sf) &&
           put8(device, hp) && put8(device, ci) &&
           put_double(device, vorp) && put_text(device, &historical_team_id);
}

// A play's increments leave the rare counters at zero nearly always: one
// test lets the adds skip them all on the engine's hot path.
bool BASIC_BATTING_STATS::has_rare_counts() const
{
    // Bits joined with | cannot cancel out, so one non-zero counter is enough. The list must name
    // the same ten counters that add skips: one left out here would be lost whenever it is the
    // only rare counter a play moves.
    return (d | t | hr | cs | ibb | hp | sh | sf | ci | gdp) != 0;
}

// With rare false, rare increments are ignored even if they are not zero, so the caller must pass
// a true answer. Passing true for increments without rare counts gives the same totals and only
// costs time.
void BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS& x, bool rare)
{
#if defined(__SSE2__)
    // ab..bb; then sb, g and gs with the ten 8-bit counters, which only a
    // play with rare counts moves.
    const __m128i wide_part = load_mask(BATTING_SECOND_WIDE);
    unsigned char* total = counters_at(this, BATTING_COUNTERS);
    const unsigned char* plus = counters_at(&x, BATTING_COUNTERS);
    // The first 16 bytes are eight 16-bit counters, so this half needs no mask.
    const __m128i first = _mm_adds_epi16(load16(total), load16(plus));
    __m128i second_plus = load16(plus + 16);
    // Clearing the increments instead of the sums leaves the ten 8-bit totals as they were, since
    // each gets + 0. The bytes of sb, g and gs pass the mask unchanged.
    if (!rare)
        second_plus = _mm_and_si128(second_plus, wide_part);
    const __m128i second = add_mixed(load16(total + 16), second_plus, wide_part);
    store16(total, first);
    // Bytes 16 to 31 end exactly on ci, so the store does not reach vorp.
    store16(total + 16, second);
#else
    // The same sums for builds without SSE2. A new counter needs its own line here, or the two
    // builds would give different totals.
    add_counter(pa, x.pa);
    add_counter(ab, x.ab);
    add_counter(h, x.h);
    add_counter(sb, x.sb);
    add_counter(rbi, x.rbi);
    add_counter(r, x.r);
    add_counter(bb, x.bb);
    add_counter(k, x.k);
    add_counter(g, x.g);
    add_counter(gs, x.gs);
    add_counter(pitches_seen, x.pitches_seen);
    if (rare) {
        add_counter(d, x.d);
        add_counter(t, x.t);
        add_counter(hr, x.hr);
        add_counter(cs, x.cs);
        add_counter(ibb, x.ibb);
        add_counter(hp, x.hp);
        add_counter(sh, x.sh);
        add_counter(sf, x.sf);
        add_counter(ci, x.ci);
        add_counter(gdp, x.gdp);
    }
#endif
    // Added whether or not rare is set, since has_rare_counts does not look at vorp.
    vorp += x.vorp;
}

// ---- BASIC_PITCHING_STATS

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // The version steps are those of the batting line, but no position follows split_id and no
    // counter is rebuilt from others.
    const int32_t version = pitching_stats_record_version;
    if (!(get16(device, &year) && get32(device, &team_id) && get32(device, &game_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id)))
        return false;
    if (version >= 3 && !get8(device, &stint))
        return false;
    if (!(get16(device, &ip) && get16(device, &ab) && get16(device, &tb) && get16(device, &ha) &&
          get16(device, &k) && get16(device, &bf) && get16(device, &rs) && get16(device, &bb) &&
          get16(device, &r) && get16(device, &er) && get16(device, &gb) && get16(device, &fb) &&
          get16(device, &pi)))
        return false;
    // From ip to hld the stream follows the member order, unlike the batting line.
    if (!(get8(device, &ipf) && get8(device, &g) && get8(device, &gs) && get8(device, &w) &&
          get8(device, &l) && get8(device, &s) && get8(device, &sa) && get8(device, &da) &&
          get8(device, &sh) && get8(device, &sf) && get8(device, &ta) && get8(device, &hra) &&
          get8(device, &bk) && get8(device, &ci) && get8(device, &iw) && get8(device, &wp) &&
          get8(device, &hp) && get8(device, &gf) && get8(device, &dp) && get8(device, &qs) &&
          get8(device, &svo) && get8(device, &bs) && get8(device, &ra) && get8(device, &cg) &&
          get8(device, &sho) && get8(device, &sb) && get8(device, &cs) && get8(device, &hld)))
        return false;
    if (!get_double(device, &vorp))
        return false;
    return version < 4 || get_text(device, &historical_team_id);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    // Written in the newest form: 17 bytes of identity, 54 of counters and 8 of vorp, then the
    // text.
    return put16(device, year) && put32(device, team_id) && put32(device, game_id) &&
           put32(device, league_id) && put8(device, level_id) && put8(device, split_id) &&
           put8(device, stint) &&
           put16(device, ip) && put16(device, ab) && put16(device, tb) && put16(device, ha) &&
           put16(device, k) && put16(device, bf) && put16(device, rs) && put16(device, bb) &&
           put16(device, r) && put16(device, er) && put16(device, gb) && put16(device, fb) &&
           put16(device, pi) &&
           put8(device, ipf) && put8(device, g) && put8(device, gs) && put8(device, w) &&
           put8(device, l) && put8(device, s) && put8(device, sa) && put8(device, da) &&
           put8(device, sh) && put8(device, sf) && put8(device, ta) && put8(device, hra) &&
           put8(device, bk) && put8(device, ci) && put8(device, iw) && put8(device, wp) &&
           put8(device, hp) && put8(device, gf) && put8(device, dp) && put8(device, qs) &&
           put8(device, svo) && put8(device, bs) && put8(device, ra) && put8(device, cg) &&
           put8(device, sho) && put8(device, sb) && put8(device, cs) && put8(device, hld) &&
           put_double(device, vorp) && put_text(device, &historical_team_id);
}

bool BASIC_PITCHING_STATS::has_rare_counts() const
{
    // ipf is left out because add takes it with or without rare counts. The other 27 8-bit
    // counters must all be listed, or one moved alone would not reach the total.
    return (g | gs | w | l | s | sa | da | sh | sf | ta | hra | bk | ci | iw | wp | hp | gf | dp | qs | svo |
            bs | ra | cg | sho | sb | cs | hld) != 0;
}

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& x, bool rare)
{
#if defined(__SSE2__)
    // ip..bb; r..pi with ipf and five rare counters; the other 22 rare
    // counters in two stretches that overlap by ten bytes, so that no byte
    // beyond hld is touched. Every sum is made before any is stored, so the
    // overlap takes the same sums twice.
    unsigned char* total = counters_at(this, PITCHING_COUNTERS);
    const unsigned char* plus = counters_at(&x, PITCHING_COUNTERS);
    // 54 - 16 = 38, so the last load covers bytes 38 to 53 and ends on hld.
    constexpr size_t LAST = PITCHING_COUNTER_BYTES - 16;
    const __m128i first = _mm_adds_epi16(load16(total), load16(plus));
    const __m128i wide_part = load_mask(PITCHING_SECOND_WIDE);
    if (rare) {
        const __m128i second = add_mixed(load16(total + 16), load16(plus + 16), wide_part);
        const __m128i third = _mm_adds_epu8(load16(total + 32), load16(plus + 32));
        // Bytes 38 to 47 are also part of third. Loading them after third was stored would add the
        // increments again: 4 + 1 would become 6 instead of 5.
        const __m128i last = _mm_adds_epu8(load16(total + LAST), load16(plus + LAST));
        store16(total, first);
        store16(total + 16, second);
        store16(total + 32, third);
        store16(total + LAST, last);
    } else {
        // Keeps r to pi and ipf and clears the five rare counters behind them. The bytes from 32
        // on are neither loaded nor stored.
        const __m128i second_plus = _mm_and_si128(load16(plus + 16), load_mask(PITCHING_SECOND_PLAIN));
        const __m128i second = add_mixed(load16(total + 16), second_plus, wide_part);
        store16(total, first);
        store16(total + 16, second);
    }
    // Has to follow the stores, because it works on the members themselves. One carry is enough
    // while both sides hold ipf below 3: 2 + 2 = 4 leaves 1 and moves ip up by one.
    if (ipf >= 3) {
        add_saturating(ip, 1);
        ipf = static_cast<uint8_t>(ipf - 3);
    }
#else
    // ip takes its increment before the carry, as in the SSE2 branch, so that both stop at the
    // width's end in the same way.
    add_counter(ip, x.ip);
    add_counter(ipf, x.ipf);
    if (ipf >= 3) {
        add_saturating(ip, 1);
        ipf = static_cast<uint8_t>(ipf - 3);
    }
    add_counter(ab, x.ab);
    add_counter(tb, x.tb);
    add_counter(ha, x.ha);
    add_counter(k, x.k);
    add_counter(bf, x.bf);
    add_counter(rs, x.rs);
    add_counter(bb, x.bb);
    add_counter(r, x.r);
    add_counter(er, x.er);
    add_counter(gb, x.gb);
    add_counter(fb, x.fb);
    add_counter(pi, x.pi);
    if (rare) {
        add_counter(g, x.g);
        add_counter(gs, x.gs);
        add_counter(w, x.w);
        add_counter(l, x.l);
        add_counter(s, x.s);
        add_counter(sa, x.sa);
        add_counter(da, x.da);
        add_counter(sh, x.sh);
        add_counter(sf, x.sf);
        add_counter(ta, x.ta);
        add_counter(hra, x.hra);
        add_counter(bk, x.bk);
        add_counter(ci, x.ci);
        add_counter(iw, x.iw);
        add_counter(wp, x.wp);
        add_counter(hp, x.hp);
        add_counter(gf, x.gf);
        add_counter(dp, x.dp);
        add_counter(qs, x.qs);
        add_counter(svo, x.svo);
        add_counter(bs, x.bs);
        add_counter(ra, x.ra);
        add_counter(cg, x.cg);
        add_counter(sho, x.sho);
        add_counter(sb, x.sb);
        add_counter(cs, x.cs);
        add_counter(hld, x.hld);
    }
#endif
    vorp += x.vorp;
}

// ---- BASIC_FIELDING_STATS

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = fielding_stats_record_version;
    // position is 16 bits wide here and comes right after year; in the batting line it is one byte
    // after split_id.
    if (!(get16(device, &year) && get16(device, &position) && get32(device, &team_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id) &&
          get16(device, &g) && get16(device, &gs) && get16(device, &tc) && get16(device, &a) &&
          get16(device, &po) && get16(device, &e) && get16(device, &dp) && get16(device, &pb) &&
          get16(device, &sba) && get16(device, &rto) && get16(device, &tp) && get16(device, &ip) &&
          get16(device, &ipf) && get16(device, &er)))
        return false;
    // The later fields were appended at the end, first this pair, then roe, then the text, so each
    // older form is a shorter prefix of the newest one. Members a version lacks keep their value.
    if (version >= 3 && !(get16(device, &plays) && get16(device, &plays_base)))
        return false;
    if (version >= 4 && !get16(device, &roe))
        return false;
    return version < 5 || get_text(device, &historical_team_id);
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    // 48 bytes and the text, in the newest form whatever fielding_stats_record_version holds.
    return put16(device, year) && put16(device, position) && put32(device, team_id) &&
           put32(device, league_id) && put8(device, level_id) && put8(device, split_id) &&
           put16(device, g) && put16(device, gs) && put16(device, tc) && put16(device, a) &&
           put16(device, po) && put16(device, e) && put16(device, dp) && put16(device, pb) &&
           put16(device, sba) && put16(device, rto) && put16(device, tp) && put16(device, ip) &&
           put16(device, ipf) && put16(device, er) &&
           put16(device, plays) && put16(device, plays_base) && put16(device, roe) &&
           put_text(device, &historical_team_id);
}

// ---- SHORT_BATTING_STATS

bool SHORT_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // No version is consulted: the layout is the same for every stream. owned_by_game is not part
    // of it and keeps its value through a read.
    return get32(device, &game_id) && get32(device, &opponent_player_id) &&
           get16(device, &team_id) && get8(device, &sac) && get8(device, &spot) &&
           get8(device, &balls) && get8(device, &strikes) && get8(device, &result) &&
           get8(device, &base1) && get8(device, &base2) && get8(device, &base3) &&
           get8(device, &close) && get8(device, &pinch) && get8(device, &inning) &&
           get8(device, &outs) && get8(device, &sb) && get8(device, &cs) &&
           get8(device, &rbi) && get8(device, &r);
}

bool SHORT_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    return put32(device, game_id) && put32(device, opponent_player_id) &&
           put16(device, team_id) && put8(device, sac) && put8(device, spot) &&
           put8(device, balls) && put8(device, strikes) && put8(device, result) &&
           put8(device, base1) && put8(device, base2) && put8(device, base3) &&
           put8(device, close) && put8(device, pinch) && put8(device, inning) &&
           put8(device, outs) && put8(device, sb) && put8(device, cs) &&
           put8(device, rbi) && put8(device, r);
}

// ---- INDIVIDUAL_BATTING_STATS

bool INDIVIDUAL_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    // Fixed layout without a version: four bytes of opponent_id, then one for each counter.
    return get32(device, &opponent_id) && get8(device, &ab) && get8(device, &h) &&
           get8(device, &hr);
}

bool INDIVIDUAL_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    return put32(device, opponent_id) && put8(device, ab) && put8(device, h) &&
           put8(device, hr);
}

void INDIVIDUAL_BATTING_STATS::add(int32_t at_bats, int32_t hits, int32_t home_runs)
{
    // The arguments are 32-bit, so the sum is limited when it goes into the byte: 254 + 1 gives
    // 255, and another 1 leaves it there.
    add_saturating(ab, at_bats);
    add_saturating(h, hits);
    add_saturating(hr, home_runs);
}
