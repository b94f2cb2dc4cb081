#include "model/player/stat_compare.h"

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"

constexpr int32_t CODE_BATTING_WAR = 538;
constexpr int32_t CODE_PITCHING_WAR = 670;

bool is_batting_stat_code(int32_t code) { return code >= 501 && code <= 538; }
bool is_pitching_stat_code(int32_t code) { return code >= 601 && code <= 670; }
bool is_fielding_stat_code(int32_t code) { return code >= 701 && code <= 720; }

bool get_batting_stat_value(const BATTING_STATS& b, int32_t code, double* value)
{
    switch (code) {
    case 501: *value = b.g; return true;
    case 502: *value = b.gs; return true;
    case 503: *value = b.pa; return true;
    case 504: *value = b.ab; return true;
    case 505: *value = b.h; return true;
    case 506: *value = b.k; return true;
    case 507: *value = b.tb; return true;
    case 508: *value = b.s; return true;
    case 509: *value = b.d; return true;
    case 510: *value = b.t; return true;
    case 511: *value = b.hr; return true;
    case 512: *value = b.sb; return true;
    case 513: *value = b.cs; return true;
    case 514: *value = b.rbi; return true;
    case 515: *value = b.r; return true;
    case 516: *value = b.bb; return true;
    case 517: *value = b.ibb; return true;
    case 518: *value = b.hp; return true;
    case 519: *value = b.sh; return true;
    case 520: *value = b.sf; return true;
    case 521: *value = b.ci; return true;
    case 522: *value = b.gdp; return true;
    case 524: *value = b.ebh; return true;
    case 525: *value = b.pitches_seen; return true;
    case 526: *value = b.avg; return true;
    case 527: *value = b.obp; return true;
    case 528: *value = b.slg; return true;
    case 529: *value = b.rc; return true;
    case 530: *value = b.rc27; return true;
    case 531: *value = b.iso; return true;
    case 532: *value = b.woba; return true;
    case 533: *value = b.ops; return true;
    case 534: *value = b.sbp; return true;
    case 535: *value = b.ws; return true;
    default: return false;
    }
}

bool get_pitching_stat_value(const PITCHING_STATS& p, int32_t code, double* value)
{
    switch (code) {
    case 601: *value = p.g; return true;
    case 602: *value = p.gs; return true;
    case 603: *value = p.w; return true;
    case 604: *value = p.l; return true;
    case 605: *value = p.winp; return true;
    case 606: *value = p.svo; return true;
    case 607: *value = p.s; return true;
    case 608: *value = p.svp; return true;
    case 609: *value = p.bs; return true;
    case 610: *value = p.bsvp; return true;
    case 611: *value = p.hld; return true;
    case 612: *value = p.ip; return true;
    case 613: *value = p.bf; return true;
    case 614: *value = p.ab; return true;
    case 615: *value = p.ha; return true;
    case 616: *value = p.sa; return true;
    case 617: *value = p.da; return true;
    case 618: *value = p.ta; return true;
    case 619: *value = p.hra; return true;
    case 620: *value = p.tb; return true;
    case 622: *value = p.r; return true;
    case 623: *value = p.er; return true;
    case 624: *value = p.bb; return true;
    case 625: *value = p.k; return true;
    case 626: *value = p.iw; return true;
    case 627: *value = p.hp; return true;
    case 628: *value = p.sh; return true;
    case 629: *value = p.sf; return true;
    case 630: *value = p.wp; return true;
    case 631: *value = p.bk; return true;
    case 632: *value = p.ci; return true;
    case 633: *value = p.dp; return true;
    case 634: *value = p.era; return true;
    case 637: *value = p.avg; return true;
    case 638: *value = p.obp; return true;
    case 639: *value = p.slg; return true;
    case 640: *value = p.ops; return true;
    case 641: *value = p.babip; return true;
    case 642: *value = p.whip; return true;
    case 643: *value = p.kbb; return true;
    case 644: *value = p.r9; return true;
    case 645: *value = p.hr9; return true;
    case 646: *value = p.h9; return true;
    case 647: *value = p.bb9; return true;
    case 648: *value = p.k9; return true;
    case 649: *value = p.fip; return true;
    case 650: *value = p.ws; return true;
    case 652: *value = p.ra; return true;
    case 653: *value = p.gf; return true;
    case 654: *value = p.gfp; return true;
    case 655: *value = p.qs; return true;
    case 656: *value = p.qsp; return true;
    case 657: *value = p.cg; return true;
    case 658: *value = p.cgp; return true;
    case 659: *value = p.sho; return true;
    case 660: *value = p.pig; return true;
    case 661: *value = p.rs; return true;
    case 662: *value = p.rsg; return true;
    case 663: *value = p.pi; return true;
    case 664: *value = p.gb; return true;
    case 665: *value = p.fb; return true;
    case 666: *value = p.gbfbp; return true;
    case 667: *value = p.sb; return true;
    case 668: *value = p.cs; return true;
    default: return false;
    }
}

bool get_fielding_stat_value(const FIELDING_STATS& f, int32_t code, double* value)
{
    switch (code) {
    case 703: *value = f.tc; return true;
    case 704: *value = f.a; return true;
    case 705: *value = f.po; return true;
    case 706: *value = f.e; return true;
    case 707: *value = f.dp; return true;
    case 708: *value = f.tp; return true;
    case 709: *value = f.pct; return true;
    case 710: *value = f.range; return true;
    case 711: *value = f.sba; return true;
    case 712: *value = f.rto; return true;
    case 713: *value = f.rtop; return true;
    case 714: *value = f.ip; return true;
    case 715: *value = f.pb; return true;
    case 716: *value = f.er; return true;
    case 717: *value = f.cera; return true;
    default: return false;
    }
}

bool get_player_line_value(const BATTING_STATS& line, int32_t code, double* value)
{
    if (code == CODE_BATTING_WAR) {
        *value = line.war;
        return true;
    }
    return get_batting_stat_value(line, code, value);
}

bool get_player_line_value(const PITCHING_STATS& line, int32_t code, double* value)
{
    if (code == CODE_PITCHING_WAR) {
        *value = line.war;
        return true;
    }
    return get_pitching_stat_value(line, code, value);
}

STAT_COMPARATOR compare_statistic(int32_t code)
{
    STAT_COMPARATOR comparator;
    comparator.code = code;
    comparator.lowest_first = stat_code_lowest_first(code);
    return comparator;
}

double get_player_cached_stat_value(const PLAYER* player, int32_t code)
{
    double value = 0.0;
    if (is_batting_stat_code(code))
        get_player_line_value(player->batting_totals, code, &value);
    else if (is_pitching_stat_code(code))
        get_player_line_value(player->pitching_totals, code, &value);
    else if (is_fielding_stat_code(code))
        get_fielding_stat_value(player->fielding_totals, code, &value);
    return value;
}
