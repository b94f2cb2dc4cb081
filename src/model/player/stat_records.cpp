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

void BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS& x)
{
    add_saturating(pa, x.pa);
    add_saturating(ab, x.ab);
    add_saturating(h, x.h);
    add_saturating(sb, x.sb);
    add_saturating(rbi, x.rbi);
    add_saturating(r, x.r);
    add_saturating(bb, x.bb);
    add_saturating(k, x.k);
    add_saturating(g, x.g);
    add_saturating(gs, x.gs);
    add_saturating(pitches_seen, x.pitches_seen);
    // A play's increments leave the rare counters at zero nearly always:
    // one test skips them all on the engine's hot path.
    if (x.d | x.t | x.hr | x.cs | x.ibb | x.hp | x.sh | x.sf | x.ci | x.gdp) {
        add_saturating(d, x.d);
        add_saturating(t, x.t);
        add_saturating(hr, x.hr);
        add_saturating(cs, x.cs);
        add_saturating(ibb, x.ibb);
        add_saturating(hp, x.hp);
        add_saturating(sh, x.sh);
        add_saturating(sf, x.sf);
        add_saturating(ci, x.ci);
        add_saturating(gdp, x.gdp);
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

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& x)
{
    add_saturating(ip, x.ip);
    add_saturating(ipf, x.ipf);
    if (ipf >= 3) {
        add_saturating(ip, 1);
        ipf = static_cast<uint8_t>(ipf - 3);
    }
    auto add16 = [](int16_t& total, int16_t value) { add_saturating(total, value); };
    auto add8 = [](uint8_t& total, uint8_t value) { add_saturating(total, value); };
    add16(ab, x.ab);
    add16(tb, x.tb);
    add16(ha, x.ha);
    add16(k, x.k);
    add16(bf, x.bf);
    add16(rs, x.rs);
    add16(bb, x.bb);
    add16(r, x.r);
    add16(er, x.er);
    add16(gb, x.gb);
    add16(fb, x.fb);
    add16(pi, x.pi);
    // As for batting lines: the rare counters are skipped together when a
    // play left them all at zero.
    if (x.g | x.gs | x.w | x.l | x.s | x.sa | x.da | x.sh | x.sf | x.ta | x.hra | x.bk | x.ci | x.iw |
        x.wp | x.hp | x.gf | x.dp | x.qs | x.svo | x.bs | x.ra | x.cg | x.sho | x.sb | x.cs | x.hld) {
        add8(g, x.g);
        add8(gs, x.gs);
        add8(w, x.w);
        add8(l, x.l);
        add8(s, x.s);
        add8(sa, x.sa);
        add8(da, x.da);
        add8(sh, x.sh);
        add8(sf, x.sf);
        add8(ta, x.ta);
        add8(hra, x.hra);
        add8(bk, x.bk);
        add8(ci, x.ci);
        add8(iw, x.iw);
        add8(wp, x.wp);
        add8(hp, x.hp);
        add8(gf, x.gf);
        add8(dp, x.dp);
        add8(qs, x.qs);
        add8(svo, x.svo);
        add8(bs, x.bs);
        add8(ra, x.ra);
        add8(cg, x.cg);
        add8(sho, x.sho);
        add8(sb, x.sb);
        add8(cs, x.cs);
        add8(hld, x.hld);
    }
    vorp += x.vorp;
    copy_text(historical_team_id, x.historical_team_id);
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
