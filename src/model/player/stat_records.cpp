#include "model/player/stat_records.h"

#include "model/player/stat_helpers.h"

using namespace stat_helpers;

int32_t batting_stats_record_version = 1;
int32_t pitching_stats_record_version = 1;
int32_t fielding_stats_record_version = 1;

// ---- BASIC_BATTING_STATS

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = batting_stats_record_version;
    if (!(get16(device, &year) && get32(device, &team_id) && get32(device, &game_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id) &&
          get8(device, &position)))
        return false;
    if (version >= 3 && !get8(device, &stint))
        return false;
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
    return version < 4 || get_text(device, &historical_team_id);
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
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
    return (d | t | hr | cs | ibb | hp | sh | sf | ci | gdp) != 0;
}

void BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS& x, bool rare)
{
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
    vorp += x.vorp;
}

// ---- BASIC_PITCHING_STATS

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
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
    return (g | gs | w | l | s | sa | da | sh | sf | ta | hra | bk | ci | iw | wp | hp | gf | dp | qs | svo |
            bs | ra | cg | sho | sb | cs | hld) != 0;
}

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& x, bool rare)
{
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
    vorp += x.vorp;
}

// ---- BASIC_FIELDING_STATS

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = fielding_stats_record_version;
    if (!(get16(device, &year) && get16(device, &position) && get32(device, &team_id) &&
          get32(device, &league_id) && get8(device, &level_id) && get8(device, &split_id) &&
          get16(device, &g) && get16(device, &gs) && get16(device, &tc) && get16(device, &a) &&
          get16(device, &po) && get16(device, &e) && get16(device, &dp) && get16(device, &pb) &&
          get16(device, &sba) && get16(device, &rto) && get16(device, &tp) && get16(device, &ip) &&
          get16(device, &ipf) && get16(device, &er)))
        return false;
    if (version >= 3 && !(get16(device, &plays) && get16(device, &plays_base)))
        return false;
    if (version >= 4 && !get16(device, &roe))
        return false;
    return version < 5 || get_text(device, &historical_team_id);
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE* device)
{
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
    add_saturating(ab, at_bats);
    add_saturating(h, hits);
    add_saturating(hr, home_runs);
}
