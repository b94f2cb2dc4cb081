#include "model/team/team_comparators.h"

#include "model/team/team.h"
#include "model/team/team_order.h"
#include "platform/list_order.h"

namespace {

const TEAM* as_team(const void* item) { return static_cast<const TEAM*>(item); }

using GROUP = TEAM_SEASON_STATS;

// One member per totals field: the field highest first, the team names
// (with the same flag) on equal values.
template <auto LINE, auto FIELD>
int by_total(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->season_stats.*LINE.*FIELD, b->season_stats.*LINE.*FIELD, f);
    return result != 0 ? result : compare_teams_by_name(a, b, f);
}

template <auto FIELD>
int by_record(const TEAM* a, const TEAM* b, int32_t flag)
{
    return order_by_value(a->standing.*FIELD, b->standing.*FIELD, flag);
}

int games(const TEAM* a, const TEAM* b, int32_t f)
{
    const int r = by_record<&TEAM_STANDING::g>(a, b, f);
    return r != 0 ? r : compare_teams_by_name(a, b, f);
}
int wins(const TEAM* a, const TEAM* b, int32_t f)
{
    const int r = by_record<&TEAM_STANDING::w>(a, b, f);
    return r != 0 ? r : games(a, b, f);
}

}  // namespace

int compare_teams_by_name(const void* a, const void* b, void* flag)
{
    return compare_teams_by_name(as_team(a), as_team(b), list_flag(flag));
}

int compare_teams_by_sort_value(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->team_sort_value, b->team_sort_value, f);
    return result != 0 ? result : order_by_value(a->team_id, b->team_id, f);
}

int compare_teams_by_games(const void* a, const void* b, void* flag)
{
    return games(as_team(a), as_team(b), list_flag(flag));
}

int compare_teams_by_wins(const void* a, const void* b, void* flag)
{
    return wins(as_team(a), as_team(b), list_flag(flag));
}

int compare_teams_by_losses(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    const int r = by_record<&TEAM_STANDING::l>(a, b, f);
    return r != 0 ? r : compare_teams_by_name(a, b, f);
}

int compare_teams_by_pct(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    const int r = by_record<&TEAM_STANDING::pct>(a, b, f);
    return r != 0 ? r : wins(a, b, f);
}

int compare_teams_by_games_behind(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    int r = by_record<&TEAM_STANDING::gb>(a, b, list_flag(flag));
    if (r == 0)
        r = by_record<&TEAM_STANDING::pct>(a, b, 0);
    return r != 0 ? r : wins(a, b, 0);
}

int32_t team_stat_flag(int32_t code)
{
    switch (code) {
    case 506:
    case 615: case 616: case 617: case 618: case 619: case 620:
    case 622: case 623: case 624:
    case 634: case 635: case 636: case 637: case 638: case 639: case 640: case 641: case 642:
    case 644: case 645: case 646: case 647:
    case 649:
    case 717:
        return 1;
    default:
        return 0;
    }
}

PTRARRAY_COMPARE get_team_stat_comparator(int32_t code)
{
    constexpr auto B = &GROUP::batting;
    constexpr auto P = &GROUP::pitching;
    constexpr auto BP = &GROUP::bullpen_pitching;
    constexpr auto SP = &GROUP::starting_pitching;
    constexpr auto F = &GROUP::fielding;
    using BS = BATTING_STATS;
    using PS = PITCHING_STATS;
    using FS = FIELDING_STATS;
    switch (code) {
    case 501: return by_total<B, &BS::g>;
    case 502: return by_total<B, &BS::gs>;
    case 503: return by_total<B, &BS::pa>;
    case 504: return by_total<B, &BS::ab>;
    case 505: return by_total<B, &BS::h>;
    case 506: return by_total<B, &BS::k>;
    case 507: return by_total<B, &BS::tb>;
    case 508: return by_total<B, &BS::s>;
    case 509: return by_total<B, &BS::d>;
    case 510: return by_total<B, &BS::t>;
    case 511: return by_total<B, &BS::hr>;
    case 512: return by_total<B, &BS::sb>;
    case 513: return by_total<B, &BS::cs>;
    case 514: return by_total<B, &BS::rbi>;
    case 515: return by_total<B, &BS::r>;
    case 516: return by_total<B, &BS::bb>;
    case 517: return by_total<B, &BS::ibb>;
    case 518: return by_total<B, &BS::hp>;
    case 519: return by_total<B, &BS::sh>;
    case 520: return by_total<B, &BS::sf>;
    case 521: return by_total<B, &BS::ci>;
    case 522: return by_total<B, &BS::gdp>;
    case 524: return by_total<B, &BS::ebh>;
    case 525: return by_total<B, &BS::pitches_seen>;
    case 526: return by_total<B, &BS::avg>;
    case 527: return by_total<B, &BS::obp>;
    case 528: return by_total<B, &BS::slg>;
    case 529: return by_total<B, &BS::rc>;
    case 530: return by_total<B, &BS::rc27>;
    case 531: return by_total<B, &BS::iso>;
    case 532: return by_total<B, &BS::woba>;
    case 533: return by_total<B, &BS::ops>;
    case 534: return by_total<B, &BS::sbp>;
    case 535: return by_total<B, &BS::ws>;
    case 601: return by_total<P, &PS::g>;
    case 602: return by_total<P, &PS::gs>;
    case 603: return by_total<P, &PS::w>;
    case 604: return by_total<P, &PS::l>;
    case 606: return by_total<P, &PS::svo>;
    case 607: return by_total<P, &PS::s>;
    case 608: return by_total<P, &PS::svp>;
    case 609: return by_total<P, &PS::bs>;
    case 610: return by_total<P, &PS::bsvp>;
    case 611: return by_total<P, &PS::hld>;
    case 612: return by_total<P, &PS::ip>;
    case 613: return by_total<P, &PS::bf>;
    case 614: return by_total<P, &PS::ab>;
    case 615: return by_total<P, &PS::ha>;
    case 616: return by_total<P, &PS::sa>;
    case 617: return by_total<P, &PS::da>;
    case 618: return by_total<P, &PS::ta>;
    case 619: return by_total<P, &PS::hra>;
    case 620: return by_total<P, &PS::tb>;
    case 622: return by_total<P, &PS::r>;
    case 623: return by_total<P, &PS::er>;
    case 624: return by_total<P, &PS::bb>;
    case 625: return by_total<P, &PS::k>;
    case 626: return by_total<P, &PS::iw>;
    case 627: return by_total<P, &PS::hp>;
    case 628: return by_total<P, &PS::sh>;
    case 629: return by_total<P, &PS::sf>;
    case 630: return by_total<P, &PS::wp>;
    case 631: return by_total<P, &PS::bk>;
    case 632: return by_total<P, &PS::ci>;
    case 633: return by_total<P, &PS::dp>;
    case 634: return by_total<P, &PS::era>;
    case 635: return by_total<BP, &PS::era>;
    case 636: return by_total<SP, &PS::era>;
    case 637: return by_total<P, &PS::avg>;
    case 638: return by_total<P, &PS::obp>;
    case 639: return by_total<P, &PS::slg>;
    case 640: return by_total<P, &PS::ops>;
    case 641: return by_total<P, &PS::babip>;
    case 642: return by_total<P, &PS::whip>;
    case 643: return by_total<P, &PS::kbb>;
    case 644: return by_total<P, &PS::r9>;
    case 645: return by_total<P, &PS::hr9>;
    case 646: return by_total<P, &PS::h9>;
    case 647: return by_total<P, &PS::bb9>;
    case 648: return by_total<P, &PS::k9>;
    case 649: return by_total<P, &PS::fip>;
    case 650: return by_total<P, &PS::ws>;
    case 652: return by_total<P, &PS::ra>;
    case 653: return by_total<P, &PS::gf>;
    case 654: return by_total<P, &PS::gfp>;
    case 655: return by_total<P, &PS::qs>;
    case 656: return by_total<P, &PS::qsp>;
    case 657: return by_total<P, &PS::cg>;
    case 658: return by_total<P, &PS::cgp>;
    case 659: return by_total<P, &PS::sho>;
    case 660: return by_total<P, &PS::pig>;
    case 661: return by_total<P, &PS::rs>;
    case 662: return by_total<P, &PS::rsg>;
    case 663: return by_total<P, &PS::pi>;
    case 664: return by_total<P, &PS::gb>;
    case 665: return by_total<P, &PS::fb>;
    case 666: return by_total<P, &PS::gbfbp>;
    case 667: return by_total<P, &PS::sb>;
    case 668: return by_total<P, &PS::cs>;
    case 703: return by_total<F, &FS::tc>;
    case 704: return by_total<F, &FS::a>;
    case 705: return by_total<F, &FS::po>;
    case 706: return by_total<F, &FS::e>;
    case 707: return by_total<F, &FS::dp>;
    case 708: return by_total<F, &FS::tp>;
    case 709: return by_total<F, &FS::pct>;
    case 710: return by_total<F, &FS::range>;
    case 711: return by_total<F, &FS::sba>;
    case 712: return by_total<F, &FS::rto>;
    case 713: return by_total<F, &FS::rtop>;
    case 714: return by_total<F, &FS::ip>;
    case 715: return by_total<F, &FS::pb>;
    case 716: return by_total<F, &FS::er>;
    case 717: return by_total<F, &FS::cera>;
    default: return nullptr;
    }
}

int compare_teams_by_level(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    int result = order_by_value(a->level, b->level, f);
    if (result == 0)
        result = -order_by_value(a->team_sort_value, b->team_sort_value, f);
    return result != 0 ? result : -order_by_value(a->team_id, b->team_id, f);
}

int compare_teams_by_level_and_name(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    int result = order_by_value(a->level, b->level, list_flag(flag));
    // compare_teams_by_name with flag 1 is A to Z.
    if (result == 0)
        result = compare_teams_by_name(a, b, 1);
    return result != 0 ? result : order_ascending(a->team_id, b->team_id);
}
