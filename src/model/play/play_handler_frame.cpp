// The frame every result handler runs in: the plate-appearance record
// opened before the play is decided, the narration of its events, and the
// statistics tail once it is settled (the batter's and pitcher's lines, the
// league's totals, the single-game record check). The scratch records live
// in the game and are reused, so a plate appearance allocates only the
// batter's own copy of its record.

#include <algorithm>
#include <cstdlib>

#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/league_totals.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"

namespace {

// The largest run difference, itself included, at which a record is marked close.
constexpr int32_t CLOSE_GAME_RUNS = 3;

// What each statistic kind sets: the play's result code for the record
// check (when it runs) and its counters.
struct PLAY_COUNTERS {
    // The table's rows are filled by position, so these members must stay in the order of its
    // columns.
    int32_t kind;
    bool check;
    // Equal to the PLAY_RESULT value, except -2 for an air out and 0 for the kinds without a
    // check.
    int32_t code;
    // batting
    uint8_t ab, h, k, pa, bb, ibb, d, t, hr, gdp, sf, hp, ci;
    // pitching
    uint8_t p_ab, ha, p_k, bf, p_bb, iw, gb, fb, dp, p_sf, sa, da, ta, hra, p_hp, p_ci;
};

// clang-format off
const PLAY_COUNTERS COUNTERS[] = {
    //                              ab h  k  pa bb ib d  t  hr gd sf hp ci   ab ha k  bf bb iw gb fb dp sf sa da ta hr hp ci
    {PLAY_STAT_STRIKEOUT,         true, 1,  1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,   1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_WALK,              true, 2,  0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_INTENTIONAL_WALK,  true, 2,  0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,   0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_GROUND_OUT,        true, 4,  1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,   1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_GROUND_DOUBLE_PLAY,true, 4,  1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,   1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_AIR_OUT,           true, -2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,   1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_SACRIFICE_FLY,     false, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0,   0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0},
    {PLAY_STAT_SINGLE,            true, 6,  1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,   1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {PLAY_STAT_DOUBLE,            true, 7,  1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0,   1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {PLAY_STAT_TRIPLE,            true, 8,  1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0,   1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
    {PLAY_STAT_HOME_RUN,          true, 9,  1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0,   1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
    {PLAY_STAT_HIT_BY_PITCH,      false, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0,   0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    {PLAY_STAT_INTERFERENCE,      false, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1,   0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
};
// clang-format on

}  // namespace

// Adds one play to a league line. The line's year and ids are saved before the add and written
// back after it, so whatever add_game_counts does to them, the total stays the league's own line.
void add_to_league_batting(LEAGUE& league, int index, const BASIC_BATTING_STATS& line)
{
    // A bad index or a line that is not there is skipped without an error.
    if (index < 0 || index >= LEAGUE_BATTING_LINES || !league.season_batting[index])
        return;
    BATTING_STATS& total = *league.season_batting[index];
    const int16_t year = total.year;
    const int32_t team_id = total.team_id, game_id = total.game_id, league_id = total.league_id;
    const uint8_t level_id = total.level_id, split_id = total.split_id;
    total.add_game_counts(line);
    total.year = year;
    total.team_id = team_id;
    total.game_id = game_id;
    total.league_id = league_id;
    total.level_id = level_id;
    total.split_id = split_id;
    // No rates are computed here; the line's bit is set instead, so index 6 sets 64.
    league.season_rates_due |= uint32_t(1) << index;
}

// The pitching counterpart, with the same save and restore around the add; there is a single line,
// so no index.
void add_to_league_pitching(LEAGUE& league, const BASIC_PITCHING_STATS& line)
{
    if (!league.season_pitching)
        return;
    PITCHING_STATS& total = *league.season_pitching;
    const int16_t year = total.year;
    const int32_t team_id = total.team_id, game_id = total.game_id, league_id = total.league_id;
    const uint8_t level_id = total.level_id, split_id = total.split_id;
    total.add_game_counts(line);
    total.year = year;
    total.team_id = team_id;
    total.game_id = game_id;
    total.league_id = league_id;
    total.level_id = level_id;
    total.split_id = split_id;
    // Pitching takes the bit just above the batting lines, so the two cannot clash.
    // LEAGUE_BATTING_LINES must stay below 32 for this shift to be defined.
    league.season_rates_due |= uint32_t(1) << LEAGUE_BATTING_LINES;
}

// The game's increment lines are reused from play to play, so a counter left out here would carry
// an old value into the next play.
void clear_play_counters(BASIC_BATTING_STATS& x)
{
    x.ab = x.h = x.k = x.pa = x.pitches_seen = x.r = x.rbi = x.bb = x.sb = x.g = x.gs = 0;
    x.d = x.t = x.hr = x.cs = x.ibb = x.gdp = x.sh = x.sf = x.hp = x.ci = 0;
    x.vorp = 0.0;
}

void clear_play_counters(BASIC_PITCHING_STATS& x)
{
    x.ip = x.ab = x.tb = x.ha = x.k = x.bf = x.rs = x.bb = x.r = x.er = x.gb = x.fb = x.pi = 0;
    x.ipf = x.g = x.gs = x.w = x.l = x.s = x.sa = x.da = x.sh = x.sf = x.ta = x.hra = x.bk = x.ci = x.iw = 0;
    x.wp = x.hp = x.gf = x.dp = x.qs = x.svo = x.bs = x.ra = x.cg = x.sho = x.sb = x.cs = x.hld = 0;
    x.vorp = 0.0;
}

// Clears both lines before looking for the kind, so an unknown kind leaves every counter at zero,
// check at false and returns 0. check may be null.
int32_t fill_play_counters(int32_t kind, BASIC_BATTING_STATS& b, BASIC_PITCHING_STATS& p, bool* check)
{
    clear_play_counters(b);
    clear_play_counters(p);
    if (check)
        *check = false;
    for (const PLAY_COUNTERS& c : COUNTERS) {
        if (c.kind != kind)
            continue;
        // Only counters with a column in the table are set; others, such as r, rbi, ip and er,
        // stay at the zero from the clearing.
        b.ab = c.ab, b.h = c.h, b.k = c.k, b.pa = c.pa, b.bb = c.bb, b.ibb = c.ibb;
        b.d = c.d, b.t = c.t, b.hr = c.hr, b.gdp = c.gdp, b.sf = c.sf, b.hp = c.hp, b.ci = c.ci;
        p.ab = c.p_ab, p.ha = c.ha, p.k = c.p_k, p.bf = c.bf, p.bb = c.p_bb, p.iw = c.iw, p.gb = c.gb;
        p.fb = c.fb, p.dp = c.dp, p.sf = c.p_sf, p.sa = c.sa, p.da = c.da, p.ta = c.ta, p.hra = c.hra;
        p.hp = c.p_hp, p.ci = c.p_ci;
        if (check)
            *check = c.check;
        return c.code;
    }
    return 0;
}

// Fills the game's reused record from the current bases, count and outs, then hands it to the
// batter. It has to run before a handler moves runners or records an out, as play_bunt does, or
// the record would show the situation after the play.
void GAME::open_plate_appearance_record(int32_t result)
{
    SHORT_BATTING_STATS& rec = plate_appearance_record;
    rec.game_id = rec.opponent_player_id = 0;
    rec.team_id = 0;
    rec.sac = 0;
    rec.spot = rec.balls = rec.strikes = 0;
    rec.result = rec.base1 = rec.base2 = rec.base3 = rec.close = rec.pinch = 0;
    rec.inning = 0;
    rec.outs = 0;
    rec.sb = rec.cs = rec.rbi = rec.r = 0;

    rec.base1 = runner[0] ? 1 : 0;
    rec.base2 = runner[1] ? 1 : 0;
    rec.base3 = runner[2] ? 1 : 0;
    // Without a scheduled game the game id, inning and close flag keep the zeros set above.
    if (scheduled_game) {
        rec.game_id = scheduled_game->game_id;
        rec.inning = scheduled_game->innings;
        // A score of 5-2 differs by 3 and is close, 6-2 differs by 4 and is not; the sign does not
        // matter.
        rec.close = std::abs(scheduled_game->runs[0] - scheduled_game->runs[1]) <= CLOSE_GAME_RUNS ? 1 : 0;
    }
    rec.team_id = batter ? static_cast<uint16_t>(batter->team_id) : 0;
    rec.opponent_player_id = pitcher ? pitcher->id : 0;
    // Clamped before the cast because uint8_t would wrap: a count of 256 would be stored as 0.
    rec.balls = static_cast<uint8_t>(std::clamp<int>(balls, 0, 255));
    rec.strikes = static_cast<uint8_t>(std::clamp<int>(strikes, 0, 255));
    rec.outs = static_cast<int8_t>(outs);
    rec.result = static_cast<int8_t>(result);
    // The order index starts at 0 and the spot at 1, so index 8 becomes spot 9.
    rec.spot = static_cast<uint8_t>(std::clamp<int>(order_index[batting_side & 1] + 1, 0, 255));

    // This points to the batter's own record, not to rec, so changing rec afterwards does not
    // reach it. Without a batter it is null, which also drops the pointer from the previous plate
    // appearance.
    batter_plate_appearance = batter ? batter->add_plate_appearance_record(rec, stats_detail >= 2) : nullptr;
}

// Turns the kind of play into counters and passes them on. PLAY_RESULT has no value for a
// sacrifice fly, so that is told by a separate flag.
void GAME::record_play_statistics(int32_t kind)
{
    bool check = false;
    const int32_t code = fill_play_counters(kind, batting_increments, pitching_increments, &check);
    record_play_increments(check, code, true, kind == PLAY_STAT_SACRIFICE_FLY);
}

// Expects both increment lines to be filled already. It passes them to the batter, the pitcher and
// the league, each guarded on its own, so one that is missing does not keep the others from being
// recorded.
void GAME::record_play_increments(bool check, int32_t code, bool vs_opponent, bool sacrifice_fly)
{
    // A game without a schedule entry counts as not regular, so it adds nothing to the league.
    const bool regular = scheduled_game && scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
    if (batter)
        batter->record_batting_event(scheduled_game, batting_increments);
    // The line against this pitcher needs both players, a stats_detail of at least 3 and a
    // regular-season game.
    if (vs_opponent && batter && pitcher && stats_detail >= 3 && regular)
        batter->record_batting_vs_opponent(pitcher->id, play_result, sacrifice_fly);
    if (pitcher)
        pitcher->record_pitching_event(scheduled_game, pitching_increments, batter_bats_left != 0);
    if (regular && league) {
        const int position = batter ? batter->game_block.game_position : 0;
        if (position > 0)
            add_to_league_batting(*league, position, batting_increments);
        // The overall line and the pitching line take the play even when there is no batter.
        add_to_league_batting(*league, 0, batting_increments);
        add_to_league_pitching(*league, pitching_increments);
    }
    // Comes last, after the play has been passed to the batter.
    if (check)
        check_single_game_records(batter, teams[batting_side & 1], code);
}
