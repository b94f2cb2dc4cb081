#include "model/season/team_rankings.h"

#include <cstring>

#include "model/league/league.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t CODE_WINNING_PCT = 605;
constexpr int32_t CODE_DEFENSIVE_EFFICIENCY = 718;
constexpr int32_t CODE_PLAYER_ZONE_RATING = 720;

bool batting_value(const BATTING_STATS& b, int32_t code, double* value)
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

bool pitching_value(const PITCHING_STATS& p, int32_t code, double* value)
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

bool fielding_value(const FIELDING_STATS& f, int32_t code, double* value)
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

// The value the sort orders by: the winning percentage is a ranking-only
// meaning of its code, so the sort leaves that code to team_sort_value.
bool sort_value(const TEAM* team, int32_t code, double* value)
{
    if (code == CODE_WINNING_PCT)
        return false;
    return get_team_stat_value(team, code, value);
}

struct SORT_KEY {
    int32_t code;
    bool lowest_first;
};

int compare_names_then_ids(const TEAM* a, const TEAM* b)
{
    const int by_name = std::strcmp(a->name.c_str(), b->name.c_str());
    if (by_name != 0)
        return by_name < 0 ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id < b->team_id ? -1 : 1;
    return 0;
}

int compare_by_statistic(const void* pa, const void* pb, void* user)
{
    const TEAM* a = static_cast<const TEAM*>(pa);
    const TEAM* b = static_cast<const TEAM*>(pb);
    const SORT_KEY* key = static_cast<const SORT_KEY*>(user);
    double va = a->team_sort_value;
    double vb = b->team_sort_value;
    bool lowest_first = false;
    if (sort_value(a, key->code, &va)) {
        sort_value(b, key->code, &vb);
        lowest_first = key->lowest_first;
    }
    if (va != vb)
        return (va < vb) == lowest_first ? -1 : 1;
    return compare_names_then_ids(a, b);
}

// Highest team_sort_value first, then the higher team id.
int compare_by_held_value(const void* pa, const void* pb, void*)
{
    const TEAM* a = static_cast<const TEAM*>(pa);
    const TEAM* b = static_cast<const TEAM*>(pb);
    if (a->team_sort_value != b->team_sort_value)
        return a->team_sort_value > b->team_sort_value ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id > b->team_id ? -1 : 1;
    return 0;
}

}  // namespace

bool get_team_stat_value(const TEAM* team, int32_t code, double* value)
{
    if (!team || !value)
        return false;
    const TEAM_SEASON_STATS& lines = team->season_stats;
    if (code >= 501 && code <= 538)
        return batting_value(lines.batting, code, value);
    if (code == 635) {
        *value = lines.bullpen_pitching.era;
        return true;
    }
    if (code == 636) {
        *value = lines.starting_pitching.era;
        return true;
    }
    if (code >= 601 && code <= 670)
        return pitching_value(lines.pitching, code, value);
    if (code == CODE_DEFENSIVE_EFFICIENCY) {
        *value = team->calc_defensive_efficiency();
        return true;
    }
    if (code == CODE_PLAYER_ZONE_RATING) {
        *value = team->sum_player_fielding_value();
        return true;
    }
    if (code >= 701 && code <= 720)
        return fielding_value(lines.fielding, code, value);
    return false;
}

bool team_stat_lowest_first(int32_t code)
{
    switch (code) {
    case 506:
    case 615: case 616: case 617: case 618: case 619: case 620: case 622: case 623: case 624:
    case 634: case 635: case 636: case 637: case 638: case 639: case 640: case 641: case 642:
    case 644: case 645: case 646: case 647: case 649:
    case 717:
        return true;
    default:
        return false;
    }
}

void LEAGUE::get_sorted_teams(PTRARRAY* list, int32_t code, int32_t sub_league_index) const
{
    if (!list)
        return;
    get_teams_of_sub_league(list, sub_league_index);
    if (code == CODE_DEFENSIVE_EFFICIENCY || code == CODE_PLAYER_ZONE_RATING) {
        for (int32_t i = 0; i < list->count; ++i) {
            TEAM* team = static_cast<TEAM*>(list->get(i));
            get_team_stat_value(team, code, &team->team_sort_value);
        }
        list->sort(compare_by_held_value);
        return;
    }
    SORT_KEY key{code, team_stat_lowest_first(code)};
    list->sort(compare_by_statistic, &key);
}

namespace {

// The walk shared by both rankings over values already in team_sort_value.
// tie_with_next marks the first of equal values tied as well.
int32_t rank_in_sorted_list(const PTRARRAY* list, int32_t team_id, bool tie_with_next, bool* tied)
{
    if (tied)
        *tied = false;
    double previous = -1.0;
    int32_t rank = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(list->get(i));
        bool is_tied = false;
        if (i > 0 && team->team_sort_value == previous) {
            is_tied = true;
        } else {
            rank = i + 1;
            if (tie_with_next && i + 1 < list->count) {
                const TEAM* next = static_cast<const TEAM*>(list->get(i + 1));
                is_tied = next->team_sort_value == team->team_sort_value;
            }
        }
        previous = team->team_sort_value;
        if (team->team_id == team_id) {
            if (tied)
                *tied = is_tied;
            return rank;
        }
    }
    return 0;
}

}  // namespace

int32_t get_team_stat_rank(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied)
{
    if (tied)
        *tied = false;
    if (!list)
        return 0;
    for (int32_t i = 0; i < list->count; ++i) {
        TEAM* team = static_cast<TEAM*>(list->get(i));
        get_team_stat_value(team, code, &team->team_sort_value);
    }
    return rank_in_sorted_list(list, team_id, true, tied);
}

int32_t LEAGUE::get_team_strength_rank(int32_t team_id, int32_t kind, int32_t selector, bool* tied) const
{
    if (tied)
        *tied = false;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i) {
        TEAM* team = static_cast<TEAM*>(teams.get(i));
        team->team_sort_value = team->calc_roster_strength(kind, selector);
    }
    teams.sort(compare_by_held_value);
    return rank_in_sorted_list(&teams, team_id, false, tied);
}
