/*
 * Supplies the comparison functions with which lists of teams, and the entries of a team's draft
 * board, are sorted. A sort passes two untyped items and a pointer to a flag; the items are cast,
 * the flag is read and one field is compared, where flag 0 puts the highest value first and a
 * non-zero flag the lowest. Equal values may go down a chain of further fields, and some of these
 * ignore the flag. For a statistic code the caller takes the comparator from
 * get_team_stat_comparator and the flag from team_stat_flag, and the two belong together.
 */
#include "model/team/team_comparators.h"

#include "model/player/stat_codes.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "platform/list_order.h"

namespace {

// The cast is unchecked, so a list sorted with a team comparator must hold TEAM pointers and
// nothing else. A DRAFT_LIST entry would be read as a team.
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
    // LINE picks one group of totals in season_stats and FIELD a member of that group. As both are
    // template arguments, every pairing is a plain function of its own that fits PTRARRAY_COMPARE
    // and carries no state.
    const int result = order_by_value(a->season_stats.*LINE.*FIELD, b->season_stats.*LINE.*FIELD, f);
    return result != 0 ? result : compare_teams_by_name(a, b, f);
}

// A working double highest first, then the higher team id; the flag
// reverses both.
template <auto FIELD>
int by_working_value(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    // With the value 1.5 for teams 1 and 3, flag 0 gives 3 then 1, and flag 1 gives 1 then 3. A
    // NaN compares as equal to the other value, so such a pair is decided by the id.
    const int result = order_by_value(a->*FIELD, b->*FIELD, f);
    return result != 0 ? result : order_by_value(a->team_id, b->team_id, f);
}

template <auto FIELD>
int by_record(const TEAM* a, const TEAM* b, int32_t flag)
{
    return order_by_value(a->standing.*FIELD, b->standing.*FIELD, flag);
}

// The typed helpers take the flag by value so they can be chained: percentage falls to wins, wins
// to games, games to the name.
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
    // The casts pick the typed overload from team_order.h. With the untyped arguments passed on as
    // they are, the call would resolve to this same function and never return.
    return compare_teams_by_name(as_team(a), as_team(b), list_flag(flag));
}

int compare_teams_by_sort_value(const void* a, const void* b, void* flag)
{
    return by_working_value<&TEAM::team_sort_value>(a, b, flag);
}

int compare_teams_by_sort_games_behind(const void* a, const void* b, void* flag)
{
    return by_working_value<&TEAM::alternate_gb>(a, b, flag);
}

int compare_teams_by_predicted_strength(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    // The flag reaches the strength alone; the id below gets a fixed 0. For that reason
    // by_working_value, which turns both around, does not fit here. Teams 1 and 3 at 0.5 come out
    // as 3, 1 under either flag.
    const int result = order_by_value(a->predicted_strength, b->predicted_strength, list_flag(flag));
    return result != 0 ? result : order_by_value(a->team_id, b->team_id, 0);
}

int compare_draft_list_entries(const void* a, const void* b, void* flag)
{
    // The items are DRAFT_LIST entries here. The slot counts only within a round: with flag 1,
    // round 1 slot 7 comes before round 2 slot 1.
    const int result = compare_by_field<&DRAFT_LIST::round>(a, b, flag);
    return result != 0 ? result : compare_by_field<&DRAFT_LIST::slot>(a, b, flag);
}

int compare_teams_by_playoff_sort_key(const void* a, const void* b, void* flag)
{
    // Equal keys have no further tie-break, so the order of such teams is whatever the sort
    // leaves; one that should be fixed has to be built into the key.
    return compare_by_field<&TEAM::playoff_sort_key>(a, b, flag);
}

int compare_teams_by_division_sort_key(const void* a, const void* b, void* flag)
{
    return compare_by_field<&TEAM::division_sort_key>(a, b, flag);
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
    // Take teams with equal percentages and 50 and 10 wins: flag 0 puts the 50 first, flag 1 the
    // 10, as the flag is passed down the whole chain.
    return r != 0 ? r : wins(a, b, f);
}

int compare_teams_by_games_behind(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    // The flag steers only the games behind. Sorted with flag 1 the leaders come first, and the
    // better record must still win a tie: teams at 10-5 and 9-4 are level in games behind, but
    // .692 goes ahead of .667.
    int r = by_record<&TEAM_STANDING::gb>(a, b, list_flag(flag));
    if (r == 0)
        r = by_record<&TEAM_STANDING::pct>(a, b, 0);
    return r != 0 ? r : wins(a, b, 0);
}

int32_t team_stat_flag(int32_t code)
{
    // Codes in the list are sorted lowest first. Any code not in it gets 0, highest first,
    // including one that has no comparator, so a code added to the table below has to be entered
    // here as well if fewer is better.
    switch (code) {
    case STAT_BATTING_K:
    case STAT_PITCHING_HA: case STAT_PITCHING_SA: case STAT_PITCHING_DA: case STAT_PITCHING_TA:
    case STAT_PITCHING_HRA: case STAT_PITCHING_TB:
    case STAT_PITCHING_R: case STAT_PITCHING_ER: case STAT_PITCHING_BB:
    case STAT_PITCHING_ERA: case STAT_PITCHING_BULLPEN_ERA: case STAT_PITCHING_STARTERS_ERA:
    case STAT_PITCHING_AVG: case STAT_PITCHING_OBP: case STAT_PITCHING_SLG: case STAT_PITCHING_OPS:
    case STAT_PITCHING_BABIP: case STAT_PITCHING_WHIP:
    case STAT_PITCHING_R9: case STAT_PITCHING_HR9: case STAT_PITCHING_H9: case STAT_PITCHING_BB9:
    case STAT_PITCHING_FIP:
    case STAT_FIELDING_CERA:
        return 1;
    default:
        return 0;
    }
}

PTRARRAY_COMPARE get_team_stat_comparator(int32_t code)
{
    // Member pointers as constants, so that they can serve as template arguments below. The
    // bullpen and the starters have lines of their own beside the general pitching line.
    constexpr auto B = &GROUP::batting;
    constexpr auto P = &GROUP::pitching;
    constexpr auto BP = &GROUP::bullpen_pitching;
    constexpr auto SP = &GROUP::starting_pitching;
    constexpr auto F = &GROUP::fielding;
    using BS = BATTING_STATS;
    using PS = PITCHING_STATS;
    using FS = FIELDING_STATS;
    switch (code) {
    case STAT_BATTING_G: return by_total<B, &BS::g>;
    case STAT_BATTING_GS: return by_total<B, &BS::gs>;
    case STAT_BATTING_PA: return by_total<B, &BS::pa>;
    case STAT_BATTING_AB: return by_total<B, &BS::ab>;
    case STAT_BATTING_H: return by_total<B, &BS::h>;
    case STAT_BATTING_K: return by_total<B, &BS::k>;
    case STAT_BATTING_TB: return by_total<B, &BS::tb>;
    case STAT_BATTING_S: return by_total<B, &BS::s>;
    case STAT_BATTING_D: return by_total<B, &BS::d>;
    case STAT_BATTING_T: return by_total<B, &BS::t>;
    case STAT_BATTING_HR: return by_total<B, &BS::hr>;
    case STAT_BATTING_SB: return by_total<B, &BS::sb>;
    case STAT_BATTING_CS: return by_total<B, &BS::cs>;
    case STAT_BATTING_RBI: return by_total<B, &BS::rbi>;
    case STAT_BATTING_R: return by_total<B, &BS::r>;
    case STAT_BATTING_BB: return by_total<B, &BS::bb>;
    case STAT_BATTING_IBB: return by_total<B, &BS::ibb>;
    case STAT_BATTING_HP: return by_total<B, &BS::hp>;
    case STAT_BATTING_SH: return by_total<B, &BS::sh>;
    case STAT_BATTING_SF: return by_total<B, &BS::sf>;
    case STAT_BATTING_CI: return by_total<B, &BS::ci>;
    case STAT_BATTING_GDP: return by_total<B, &BS::gdp>;
    case STAT_BATTING_EBH: return by_total<B, &BS::ebh>;
    case STAT_BATTING_PITCHES_SEEN: return by_total<B, &BS::pitches_seen>;
    case STAT_BATTING_AVG: return by_total<B, &BS::avg>;
    case STAT_BATTING_OBP: return by_total<B, &BS::obp>;
    case STAT_BATTING_SLG: return by_total<B, &BS::slg>;
    case STAT_BATTING_RC: return by_total<B, &BS::rc>;
    case STAT_BATTING_RC27: return by_total<B, &BS::rc27>;
    case STAT_BATTING_ISO: return by_total<B, &BS::iso>;
    case STAT_BATTING_WOBA: return by_total<B, &BS::woba>;
    case STAT_BATTING_OPS: return by_total<B, &BS::ops>;
    case STAT_BATTING_SBP: return by_total<B, &BS::sbp>;
    case STAT_BATTING_WS: return by_total<B, &BS::ws>;
    case STAT_PITCHING_G: return by_total<P, &PS::g>;
    case STAT_PITCHING_GS: return by_total<P, &PS::gs>;
    case STAT_PITCHING_W: return by_total<P, &PS::w>;
    case STAT_PITCHING_L: return by_total<P, &PS::l>;
    case STAT_PITCHING_SVO: return by_total<P, &PS::svo>;
    case STAT_PITCHING_S: return by_total<P, &PS::s>;
    case STAT_PITCHING_SVP: return by_total<P, &PS::svp>;
    case STAT_PITCHING_BS: return by_total<P, &PS::bs>;
    case STAT_PITCHING_BSVP: return by_total<P, &PS::bsvp>;
    case STAT_PITCHING_HLD: return by_total<P, &PS::hld>;
    case STAT_PITCHING_IP: return by_total<P, &PS::ip>;
    case STAT_PITCHING_BF: return by_total<P, &PS::bf>;
    case STAT_PITCHING_AB: return by_total<P, &PS::ab>;
    case STAT_PITCHING_HA: return by_total<P, &PS::ha>;
    case STAT_PITCHING_SA: return by_total<P, &PS::sa>;
    case STAT_PITCHING_DA: return by_total<P, &PS::da>;
    case STAT_PITCHING_TA: return by_total<P, &PS::ta>;
    case STAT_PITCHING_HRA: return by_total<P, &PS::hra>;
    case STAT_PITCHING_TB: return by_total<P, &PS::tb>;
    case STAT_PITCHING_R: return by_total<P, &PS::r>;
    case STAT_PITCHING_ER: return by_total<P, &PS::er>;
    case STAT_PITCHING_BB: return by_total<P, &PS::bb>;
    case STAT_PITCHING_K: return by_total<P, &PS::k>;
    case STAT_PITCHING_IW: return by_total<P, &PS::iw>;
    case STAT_PITCHING_HP: return by_total<P, &PS::hp>;
    case STAT_PITCHING_SH: return by_total<P, &PS::sh>;
    case STAT_PITCHING_SF: return by_total<P, &PS::sf>;
    case STAT_PITCHING_WP: return by_total<P, &PS::wp>;
    case STAT_PITCHING_BK: return by_total<P, &PS::bk>;
    case STAT_PITCHING_CI: return by_total<P, &PS::ci>;
    case STAT_PITCHING_DP: return by_total<P, &PS::dp>;
    case STAT_PITCHING_ERA: return by_total<P, &PS::era>;
    case STAT_PITCHING_BULLPEN_ERA: return by_total<BP, &PS::era>;
    case STAT_PITCHING_STARTERS_ERA: return by_total<SP, &PS::era>;
    case STAT_PITCHING_AVG: return by_total<P, &PS::avg>;
    case STAT_PITCHING_OBP: return by_total<P, &PS::obp>;
    case STAT_PITCHING_SLG: return by_total<P, &PS::slg>;
    case STAT_PITCHING_OPS: return by_total<P, &PS::ops>;
    case STAT_PITCHING_BABIP: return by_total<P, &PS::babip>;
    case STAT_PITCHING_WHIP: return by_total<P, &PS::whip>;
    case STAT_PITCHING_KBB: return by_total<P, &PS::kbb>;
    case STAT_PITCHING_R9: return by_total<P, &PS::r9>;
    case STAT_PITCHING_HR9: return by_total<P, &PS::hr9>;
    case STAT_PITCHING_H9: return by_total<P, &PS::h9>;
    case STAT_PITCHING_BB9: return by_total<P, &PS::bb9>;
    case STAT_PITCHING_K9: return by_total<P, &PS::k9>;
    case STAT_PITCHING_FIP: return by_total<P, &PS::fip>;
    case STAT_PITCHING_WS: return by_total<P, &PS::ws>;
    case STAT_PITCHING_RA: return by_total<P, &PS::ra>;
    case STAT_PITCHING_GF: return by_total<P, &PS::gf>;
    case STAT_PITCHING_GFP: return by_total<P, &PS::gfp>;
    case STAT_PITCHING_QS: return by_total<P, &PS::qs>;
    case STAT_PITCHING_QSP: return by_total<P, &PS::qsp>;
    case STAT_PITCHING_CG: return by_total<P, &PS::cg>;
    case STAT_PITCHING_CGP: return by_total<P, &PS::cgp>;
    case STAT_PITCHING_SHO: return by_total<P, &PS::sho>;
    case STAT_PITCHING_PIG: return by_total<P, &PS::pig>;
    case STAT_PITCHING_RS: return by_total<P, &PS::rs>;
    case STAT_PITCHING_RSG: return by_total<P, &PS::rsg>;
    case STAT_PITCHING_PI: return by_total<P, &PS::pi>;
    case STAT_PITCHING_GB: return by_total<P, &PS::gb>;
    case STAT_PITCHING_FB: return by_total<P, &PS::fb>;
    case STAT_PITCHING_GBFBP: return by_total<P, &PS::gbfbp>;
    case STAT_PITCHING_SB: return by_total<P, &PS::sb>;
    case STAT_PITCHING_CS: return by_total<P, &PS::cs>;
    // Fielding members share names with pitching ones, such as ip, er and dp, but come from the
    // fielding line, so the group argument matters as much as the member.
    case STAT_FIELDING_TC: return by_total<F, &FS::tc>;
    case STAT_FIELDING_A: return by_total<F, &FS::a>;
    case STAT_FIELDING_PO: return by_total<F, &FS::po>;
    case STAT_FIELDING_E: return by_total<F, &FS::e>;
    case STAT_FIELDING_DP: return by_total<F, &FS::dp>;
    case STAT_FIELDING_TP: return by_total<F, &FS::tp>;
    case STAT_FIELDING_PCT: return by_total<F, &FS::pct>;
    case STAT_FIELDING_RANGE: return by_total<F, &FS::range>;
    case STAT_FIELDING_SBA: return by_total<F, &FS::sba>;
    case STAT_FIELDING_RTO: return by_total<F, &FS::rto>;
    case STAT_FIELDING_RTOP: return by_total<F, &FS::rtop>;
    case STAT_FIELDING_IP: return by_total<F, &FS::ip>;
    case STAT_FIELDING_PB: return by_total<F, &FS::pb>;
    case STAT_FIELDING_ER: return by_total<F, &FS::er>;
    case STAT_FIELDING_CERA: return by_total<F, &FS::cera>;
    // Callers have to test for null before they sort and turn to compare_teams_by_sort_value for
    // such a code.
    default: return nullptr;
    }
}

int compare_teams_by_level(const void* pa, const void* pb, void* flag)
{
    const TEAM* a = as_team(pa);
    const TEAM* b = as_team(pb);
    const int32_t f = list_flag(flag);
    int result = order_by_value(a->level, b->level, f);
    // The minus turns highest first into lowest first and still lets the flag reverse it. With
    // flag 0, level 3 teams valued 0.2 and 0.5 come out in that order, and with flag 1 the other
    // way round.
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
    // order_ascending takes no flag, so two teams of equal level and name keep the lower id first
    // in both directions, and the result is 0 only for equal ids.
    return result != 0 ? result : order_ascending(a->team_id, b->team_id);
}
