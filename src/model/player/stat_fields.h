#pragma once
// The field tables of the statistic lines. Each line (a player's compact
// batting, pitching and fielding lines, and the aggregated lines that hold
// the totals of players, teams and leagues) lists its fields once: the
// member's name, the member, its kind, its SQL column and its statistic
// code. The adds, the clear, the 162-game pace, the SQL rows and the code
// lookups walk these tables, so a counter added to a table reaches every
// one of them; a field a walk cannot place fails to compile.
//
// The walks unroll at compile time: every step names its member directly,
// as a hand-written list of statements would, which the season totals
// (cleared and added line by line) need.
//
// The stored forms are not walked: they keep their own fixed order and
// version gates (stat_records.cpp, batting_stats.cpp, ...).

#include <cstddef>
#include <array>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_helpers.h"
#include "model/player/stat_records.h"

enum class STAT_FIELD_KIND : uint8_t {
    IDENTITY,  // which line it is: taken from the line last added, never summed
    COUNTER,   // summed by every add, scaled by the 162-game pace
    DERIVED,   // worked out from the counters (or stored as given), never summed
};

// Which lookups of a statistic code read the field.
enum class STAT_CODE_READ : uint8_t {
    ANY_LINE,     // every line's lookup (get_batting_stat_value, ...)
    PLAYER_LINE,  // only a player's line (get_player_line_value): team lines never hold it
    SORT_ONLY,    // only the player lists' comparators sort by it
};

template <typename LINE>
struct STAT_FIELD {
    constexpr STAT_FIELD(const char* name_, STAT_FIELD_KIND kind_, int16_t LINE::*member, const char* column_,
                         int32_t code_ = 0, STAT_CODE_READ read_ = STAT_CODE_READ::ANY_LINE)
        : name(name_), kind(kind_), column(column_), code(code_), read(read_), i16(member)
    {
    }
    constexpr STAT_FIELD(const char* name_, STAT_FIELD_KIND kind_, uint8_t LINE::*member, const char* column_,
                         int32_t code_ = 0, STAT_CODE_READ read_ = STAT_CODE_READ::ANY_LINE)
        : name(name_), kind(kind_), column(column_), code(code_), read(read_), u8(member)
    {
    }
    constexpr STAT_FIELD(const char* name_, STAT_FIELD_KIND kind_, int32_t LINE::*member, const char* column_,
                         int32_t code_ = 0, STAT_CODE_READ read_ = STAT_CODE_READ::ANY_LINE)
        : name(name_), kind(kind_), column(column_), code(code_), read(read_), i32(member)
    {
    }
    constexpr STAT_FIELD(const char* name_, STAT_FIELD_KIND kind_, double LINE::*member, const char* column_,
                         int32_t code_ = 0, STAT_CODE_READ read_ = STAT_CODE_READ::ANY_LINE)
        : name(name_), kind(kind_), column(column_), code(code_), read(read_), f64(member)
    {
    }
    // Not in the team's rows (a team's fielding row has no zone measures).
    constexpr STAT_FIELD league_rows_only() const
    {
        STAT_FIELD field = *this;
        field.team_row = false;
        return field;
    }

    const char* name;
    STAT_FIELD_KIND kind;
    const char* column;  // null: not in the line's SQL row
    int32_t code;        // 0: no statistic code
    STAT_CODE_READ read;
    bool team_row = true;
    // Exactly one is set.
    int16_t LINE::*i16 = nullptr;
    uint8_t LINE::*u8 = nullptr;
    int32_t LINE::*i32 = nullptr;
    double LINE::*f64 = nullptr;
};

// ---- The tables, each in its SQL row's column order

namespace stat_field_tables {

constexpr auto ID = STAT_FIELD_KIND::IDENTITY;
constexpr auto CNT = STAT_FIELD_KIND::COUNTER;
constexpr auto DER = STAT_FIELD_KIND::DERIVED;
constexpr auto PLAYER = STAT_CODE_READ::PLAYER_LINE;
constexpr auto SORT = STAT_CODE_READ::SORT_ONLY;

using BB = BASIC_BATTING_STATS;
inline constexpr STAT_FIELD<BB> BASIC_BATTING[] = {
    {"year", ID, &BB::year, "year"},
    {"team_id", ID, &BB::team_id, "team_id"},
    {"game_id", ID, &BB::game_id, "game_id"},
    {"league_id", ID, &BB::league_id, "league_id"},
    {"level_id", ID, &BB::level_id, "level_id"},
    {"split_id", ID, &BB::split_id, "split_id"},
    {"position", ID, &BB::position, "position"},
    {"ab", CNT, &BB::ab, "ab"},
    {"h", CNT, &BB::h, "h"},
    {"k", CNT, &BB::k, "k"},
    {"pa", CNT, &BB::pa, "pa"},
    {"pitches_seen", CNT, &BB::pitches_seen, "pitches_seen"},
    {"g", CNT, &BB::g, "g"},
    {"gs", CNT, &BB::gs, "gs"},
    {"d", CNT, &BB::d, "d"},
    {"t", CNT, &BB::t, "t"},
    {"hr", CNT, &BB::hr, "hr"},
    {"r", CNT, &BB::r, "r"},
    {"rbi", CNT, &BB::rbi, "rbi"},
    {"sb", CNT, &BB::sb, "sb"},
    {"cs", CNT, &BB::cs, "cs"},
    {"bb", CNT, &BB::bb, "bb"},
    {"ibb", CNT, &BB::ibb, "ibb"},
    {"gdp", CNT, &BB::gdp, "gdp"},
    {"sh", CNT, &BB::sh, "sh"},
    {"sf", CNT, &BB::sf, "sf"},
    {"hp", CNT, &BB::hp, "hp"},
    {"ci", CNT, &BB::ci, "ci"},
    {"vorp", CNT, &BB::vorp, "vorp"},
    {"stint", ID, &BB::stint, "stint"},
};

using BP = BASIC_PITCHING_STATS;
inline constexpr STAT_FIELD<BP> BASIC_PITCHING[] = {
    {"year", ID, &BP::year, "year"},
    {"team_id", ID, &BP::team_id, "team_id"},
    {"game_id", ID, &BP::game_id, "game_id"},
    {"league_id", ID, &BP::league_id, "league_id"},
    {"level_id", ID, &BP::level_id, "level_id"},
    {"split_id", ID, &BP::split_id, "split_id"},
    {"ip", CNT, &BP::ip, "ip"},
    {"ab", CNT, &BP::ab, "ab"},
    {"tb", CNT, &BP::tb, "tb"},
    {"ha", CNT, &BP::ha, "ha"},
    {"k", CNT, &BP::k, "k"},
    {"bf", CNT, &BP::bf, "bf"},
    {"rs", CNT, &BP::rs, "rs"},
    {"bb", CNT, &BP::bb, "bb"},
    {"r", CNT, &BP::r, "r"},
    {"er", CNT, &BP::er, "er"},
    {"gb", CNT, &BP::gb, "gb"},
    {"fb", CNT, &BP::fb, "fb"},
    {"pi", CNT, &BP::pi, "pi"},
    {"ipf", CNT, &BP::ipf, "ipf"},
    {"g", CNT, &BP::g, "g"},
    {"gs", CNT, &BP::gs, "gs"},
    {"w", CNT, &BP::w, "w"},
    {"l", CNT, &BP::l, "l"},
    {"s", CNT, &BP::s, "s"},
    {"sa", CNT, &BP::sa, "sa"},
    {"da", CNT, &BP::da, "da"},
    {"sh", CNT, &BP::sh, "sh"},
    {"sf", CNT, &BP::sf, "sf"},
    {"ta", CNT, &BP::ta, "ta"},
    {"hra", CNT, &BP::hra, "hra"},
    {"bk", CNT, &BP::bk, "bk"},
    {"ci", CNT, &BP::ci, "ci"},
    {"iw", CNT, &BP::iw, "iw"},
    {"wp", CNT, &BP::wp, "wp"},
    {"hp", CNT, &BP::hp, "hp"},
    {"gf", CNT, &BP::gf, "gf"},
    {"dp", CNT, &BP::dp, "dp"},
    {"qs", CNT, &BP::qs, "qs"},
    {"svo", CNT, &BP::svo, "svo"},
    {"bs", CNT, &BP::bs, "bs"},
    {"ra", CNT, &BP::ra, "ra"},
    {"cg", CNT, &BP::cg, "cg"},
    {"sho", CNT, &BP::sho, "sho"},
    {"sb", CNT, &BP::sb, "sb"},
    {"cs", CNT, &BP::cs, "cs"},
    {"hld", CNT, &BP::hld, "hld"},
    {"vorp", CNT, &BP::vorp, "vorp"},
    {"stint", ID, &BP::stint, "stint"},
};

// No SQL row of its own: a fielding line is exported as its aggregate.
using BF = BASIC_FIELDING_STATS;
inline constexpr STAT_FIELD<BF> BASIC_FIELDING[] = {
    {"year", ID, &BF::year, nullptr},
    {"team_id", ID, &BF::team_id, nullptr},
    {"league_id", ID, &BF::league_id, nullptr},
    {"level_id", ID, &BF::level_id, nullptr},
    {"split_id", ID, &BF::split_id, nullptr},
    {"position", ID, &BF::position, nullptr},
    {"g", CNT, &BF::g, nullptr},
    {"gs", CNT, &BF::gs, nullptr},
    {"tc", CNT, &BF::tc, nullptr},
    {"a", CNT, &BF::a, nullptr},
    {"po", CNT, &BF::po, nullptr},
    {"e", CNT, &BF::e, nullptr},
    {"dp", CNT, &BF::dp, nullptr},
    {"tp", CNT, &BF::tp, nullptr},
    {"pb", CNT, &BF::pb, nullptr},
    {"sba", CNT, &BF::sba, nullptr},
    {"rto", CNT, &BF::rto, nullptr},
    {"er", CNT, &BF::er, nullptr},
    {"ip", CNT, &BF::ip, nullptr},
    {"ipf", CNT, &BF::ipf, nullptr},
    {"plays", CNT, &BF::plays, nullptr},
    {"plays_base", CNT, &BF::plays_base, nullptr},
    {"roe", CNT, &BF::roe, nullptr},
};

using B = BATTING_STATS;
inline constexpr STAT_FIELD<B> BATTING[] = {
    {"year", ID, &B::year, "year"},
    {"team_id", ID, &B::team_id, "team_id"},
    {"game_id", ID, &B::game_id, "game_id"},
    {"league_id", ID, &B::league_id, "league_id"},
    {"level_id", ID, &B::level_id, "level_id"},
    {"split_id", ID, &B::split_id, "split_id"},
    {"pa", CNT, &B::pa, "pa", STAT_BATTING_PA},
    {"ab", CNT, &B::ab, "ab", STAT_BATTING_AB},
    {"h", CNT, &B::h, "h", STAT_BATTING_H},
    {"k", CNT, &B::k, "k", STAT_BATTING_K},
    {"tb", DER, &B::tb, "tb", STAT_BATTING_TB},
    {"s", DER, &B::s, "s", STAT_BATTING_S},
    {"d", CNT, &B::d, "d", STAT_BATTING_D},
    {"t", CNT, &B::t, "t", STAT_BATTING_T},
    {"hr", CNT, &B::hr, "hr", STAT_BATTING_HR},
    {"sb", CNT, &B::sb, "sb", STAT_BATTING_SB},
    {"cs", CNT, &B::cs, "cs", STAT_BATTING_CS},
    {"rbi", CNT, &B::rbi, "rbi", STAT_BATTING_RBI},
    {"r", CNT, &B::r, "r", STAT_BATTING_R},
    {"bb", CNT, &B::bb, "bb", STAT_BATTING_BB},
    {"ibb", CNT, &B::ibb, "ibb", STAT_BATTING_IBB},
    {"hp", CNT, &B::hp, "hp", STAT_BATTING_HP},
    {"sh", CNT, &B::sh, "sh", STAT_BATTING_SH},
    {"sf", CNT, &B::sf, "sf", STAT_BATTING_SF},
    {"ci", CNT, &B::ci, "ci", STAT_BATTING_CI},
    {"gdp", CNT, &B::gdp, "gdp", STAT_BATTING_GDP},
    {"g", CNT, &B::g, "g", STAT_BATTING_G},
    {"gs", CNT, &B::gs, "gs", STAT_BATTING_GS},
    {"ebh", DER, &B::ebh, "ebh", STAT_BATTING_EBH},
    {"pitches_seen", CNT, &B::pitches_seen, "pitches_seen", STAT_BATTING_PITCHES_SEEN},
    {"avg", DER, &B::avg, "avg", STAT_BATTING_AVG},
    {"obp", DER, &B::obp, "obp", STAT_BATTING_OBP},
    {"slg", DER, &B::slg, "slg", STAT_BATTING_SLG},
    {"rc", DER, &B::rc, "rc", STAT_BATTING_RC},
    {"rc27", DER, &B::rc27, "rc27", STAT_BATTING_RC27},
    {"iso", DER, &B::iso, "iso", STAT_BATTING_ISO},
    {"woba", DER, &B::woba, "woba", STAT_BATTING_WOBA},
    {"ops", DER, &B::ops, "ops", STAT_BATTING_OPS},
    {"sbp", DER, &B::sbp, "sbp", STAT_BATTING_SBP},
    {"ws", DER, &B::ws, "ws", STAT_BATTING_WS},
    {"vorp", CNT, &B::vorp, "vorp", STAT_BATTING_VORP, SORT},
    {"ops_plus", DER, &B::ops_plus, nullptr, STAT_BATTING_OPS_PLUS, SORT},
    {"war", CNT, &B::war, nullptr, STAT_BATTING_WAR, PLAYER},
};

using P = PITCHING_STATS;
inline constexpr STAT_FIELD<P> PITCHING[] = {
    {"year", ID, &P::year, "year"},
    {"team_id", ID, &P::team_id, "team_id"},
    {"game_id", ID, &P::game_id, "game_id"},
    {"league_id", ID, &P::league_id, "league_id"},
    {"level_id", ID, &P::level_id, "level_id"},
    {"split_id", ID, &P::split_id, "split_id"},
    {"ab", CNT, &P::ab, "ab", STAT_PITCHING_AB},
    {"ip", CNT, &P::ip, "ip", STAT_PITCHING_IP},
    {"bf", CNT, &P::bf, "bf", STAT_PITCHING_BF},
    {"tb", DER, &P::tb, "tb", STAT_PITCHING_TB},
    {"ha", CNT, &P::ha, "ha", STAT_PITCHING_HA},
    {"k", CNT, &P::k, "k", STAT_PITCHING_K},
    {"rs", CNT, &P::rs, "rs", STAT_PITCHING_RS},
    {"bb", CNT, &P::bb, "bb", STAT_PITCHING_BB},
    {"r", CNT, &P::r, "r", STAT_PITCHING_R},
    {"er", CNT, &P::er, "er", STAT_PITCHING_ER},
    {"gb", CNT, &P::gb, "gb", STAT_PITCHING_GB},
    {"fb", CNT, &P::fb, "fb", STAT_PITCHING_FB},
    {"pi", CNT, &P::pi, "pi", STAT_PITCHING_PI},
    {"ipf", CNT, &P::ipf, "ipf"},
    {"g", CNT, &P::g, "g", STAT_PITCHING_G},
    {"gs", CNT, &P::gs, "gs", STAT_PITCHING_GS},
    {"w", CNT, &P::w, "w", STAT_PITCHING_W},
    {"l", CNT, &P::l, "l", STAT_PITCHING_L},
    {"s", CNT, &P::s, "s", STAT_PITCHING_S},
    {"sa", CNT, &P::sa, "sa", STAT_PITCHING_SA},
    {"da", CNT, &P::da, "da", STAT_PITCHING_DA},
    {"sh", CNT, &P::sh, "sh", STAT_PITCHING_SH},
    {"sf", CNT, &P::sf, "sf", STAT_PITCHING_SF},
    {"ta", CNT, &P::ta, "ta", STAT_PITCHING_TA},
    {"hra", CNT, &P::hra, "hra", STAT_PITCHING_HRA},
    {"bk", CNT, &P::bk, "bk", STAT_PITCHING_BK},
    {"ci", CNT, &P::ci, "ci", STAT_PITCHING_CI},
    {"iw", CNT, &P::iw, "iw", STAT_PITCHING_IW},
    {"wp", CNT, &P::wp, "wp", STAT_PITCHING_WP},
    {"hp", CNT, &P::hp, "hp", STAT_PITCHING_HP},
    {"gf", CNT, &P::gf, "gf", STAT_PITCHING_GF},
    {"dp", CNT, &P::dp, "dp", STAT_PITCHING_DP},
    {"qs", CNT, &P::qs, "qs", STAT_PITCHING_QS},
    {"svo", CNT, &P::svo, "svo", STAT_PITCHING_SVO},
    {"bs", CNT, &P::bs, "bs", STAT_PITCHING_BS},
    {"ra", CNT, &P::ra, "ra", STAT_PITCHING_RA},
    {"cg", CNT, &P::cg, "cg", STAT_PITCHING_CG},
    {"sho", CNT, &P::sho, "sho", STAT_PITCHING_SHO},
    {"sb", CNT, &P::sb, "sb", STAT_PITCHING_SB},
    {"cs", CNT, &P::cs, "cs", STAT_PITCHING_CS},
    {"hld", CNT, &P::hld, "hld", STAT_PITCHING_HLD},
    {"r9", DER, &P::r9, "r9", STAT_PITCHING_R9},
    {"avg", DER, &P::avg, "avg", STAT_PITCHING_AVG},
    {"obp", DER, &P::obp, "obp", STAT_PITCHING_OBP},
    {"slg", DER, &P::slg, "slg", STAT_PITCHING_SLG},
    {"ops", DER, &P::ops, "ops", STAT_PITCHING_OPS},
    {"h9", DER, &P::h9, "h9", STAT_PITCHING_H9},
    {"k9", DER, &P::k9, "k9", STAT_PITCHING_K9},
    {"hr9", DER, &P::hr9, "hr9", STAT_PITCHING_HR9},
    {"bb9", DER, &P::bb9, "bb9", STAT_PITCHING_BB9},
    {"cgp", DER, &P::cgp, "cgp", STAT_PITCHING_CGP},
    {"fip", DER, &P::fip, "fip", STAT_PITCHING_FIP},
    {"qsp", DER, &P::qsp, "qsp", STAT_PITCHING_QSP},
    {"winp", DER, &P::winp, "winp", STAT_PITCHING_WINP},
    {"rsg", DER, &P::rsg, "rsg", STAT_PITCHING_RSG},
    {"svp", DER, &P::svp, "svp", STAT_PITCHING_SVP},
    {"bsvp", DER, &P::bsvp, "bsvp", STAT_PITCHING_BSVP},
    {"gfp", DER, &P::gfp, "gfp", STAT_PITCHING_GFP},
    {"era", DER, &P::era, "era", STAT_PITCHING_ERA},
    {"pig", DER, &P::pig, "pig", STAT_PITCHING_PIG},
    {"ws", DER, &P::ws, "ws", STAT_PITCHING_WS},
    {"whip", DER, &P::whip, "whip", STAT_PITCHING_WHIP},
    {"gbfbp", DER, &P::gbfbp, "gbfbp", STAT_PITCHING_GBFBP},
    {"kbb", DER, &P::kbb, "kbb", STAT_PITCHING_KBB},
    {"babip", DER, &P::babip, "babip", STAT_PITCHING_BABIP},
    {"vorp", CNT, &P::vorp, "vorp", STAT_PITCHING_VORP, SORT},
    {"era_plus", DER, &P::era_plus, nullptr, STAT_PITCHING_ERA_PLUS, SORT},
    {"war", CNT, &P::war, nullptr, STAT_PITCHING_WAR, PLAYER},
};

using F = FIELDING_STATS;
inline constexpr STAT_FIELD<F> FIELDING[] = {
    {"year", ID, &F::year, "year"},
    {"team_id", ID, &F::team_id, "team_id"},
    {"league_id", ID, &F::league_id, "league_id"},
    {"level_id", ID, &F::level_id, "level_id"},
    {"split_id", ID, &F::split_id, "split_id"},
    {"position", ID, &F::position, "position"},
    {"g", CNT, &F::g, "g", STAT_FIELDING_G, SORT},
    {"gs", CNT, &F::gs, "gs", STAT_FIELDING_GS, SORT},
    {"tc", CNT, &F::tc, "tc", STAT_FIELDING_TC},
    {"a", CNT, &F::a, "a", STAT_FIELDING_A},
    {"po", CNT, &F::po, "po", STAT_FIELDING_PO},
    {"e", CNT, &F::e, "e", STAT_FIELDING_E},
    {"dp", CNT, &F::dp, "dp", STAT_FIELDING_DP},
    {"tp", CNT, &F::tp, "tp", STAT_FIELDING_TP},
    {"pb", CNT, &F::pb, "pb", STAT_FIELDING_PB},
    {"sba", CNT, &F::sba, "sba", STAT_FIELDING_SBA},
    {"rto", CNT, &F::rto, "rto", STAT_FIELDING_RTO},
    {"er", CNT, &F::er, "er", STAT_FIELDING_ER},
    {"ip", CNT, &F::ip, "ip", STAT_FIELDING_IP},
    {"ipf", CNT, &F::ipf, "ipf"},
    {"pct", DER, &F::pct, "pct", STAT_FIELDING_PCT},
    {"range", DER, &F::range, "range", STAT_FIELDING_RANGE},
    {"rtop", DER, &F::rtop, "rtop", STAT_FIELDING_RTOP},
    {"cera", DER, &F::cera, "cera", STAT_FIELDING_CERA},
    STAT_FIELD<F>{"zr", DER, &F::zr, "zr", STAT_FIELDING_ZR, SORT}.league_rows_only(),
    STAT_FIELD<F>{"plays", CNT, &F::plays, "plays"}.league_rows_only(),
    STAT_FIELD<F>{"plays_base", CNT, &F::plays_base, "plays_base"}.league_rows_only(),
    STAT_FIELD<F>{"roe", CNT, &F::roe, "roe"}.league_rows_only(),
    STAT_FIELD<F>{"eff", DER, &F::eff, "eff", STAT_FIELDING_EFF, SORT}.league_rows_only(),
};

}  // namespace stat_field_tables

// The table of each line.
template <typename LINE>
struct STAT_FIELDS_OF;
template <>
struct STAT_FIELDS_OF<BASIC_BATTING_STATS> {
    static constexpr const auto& table = stat_field_tables::BASIC_BATTING;
};
template <>
struct STAT_FIELDS_OF<BASIC_PITCHING_STATS> {
    static constexpr const auto& table = stat_field_tables::BASIC_PITCHING;
};
template <>
struct STAT_FIELDS_OF<BASIC_FIELDING_STATS> {
    static constexpr const auto& table = stat_field_tables::BASIC_FIELDING;
};
template <>
struct STAT_FIELDS_OF<BATTING_STATS> {
    static constexpr const auto& table = stat_field_tables::BATTING;
};
template <>
struct STAT_FIELDS_OF<PITCHING_STATS> {
    static constexpr const auto& table = stat_field_tables::PITCHING;
};
template <>
struct STAT_FIELDS_OF<FIELDING_STATS> {
    static constexpr const auto& table = stat_field_tables::FIELDING;
};

namespace stat_fields {

// Calls visit(index) for every field of the line's table, the index a
// compile-time constant (std::integral_constant).
template <typename LINE, typename VISIT>
constexpr void for_each(VISIT&& visit)
{
    constexpr const auto& table = STAT_FIELDS_OF<LINE>::table;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<std::size(table)>{});
}

constexpr bool same_name(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr std::size_t NOT_FOUND = ~std::size_t(0);

// The index of the field of that name in the line's table.
template <typename LINE>
constexpr std::size_t index_of(const char* name)
{
    constexpr const auto& table = STAT_FIELDS_OF<LINE>::table;
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (same_name(table[i].name, name))
            return i;
    return NOT_FOUND;
}

// Applies work to the line's member of the field (whatever its type).
template <typename LINE, std::size_t I, typename LINE_REF, typename WORK>
constexpr void with_member(LINE_REF& line, WORK&& work)
{
    constexpr const auto& field = STAT_FIELDS_OF<LINE>::table[I];
    if constexpr (field.i16 != nullptr)
        work(line.*field.i16);
    else if constexpr (field.u8 != nullptr)
        work(line.*field.u8);
    else if constexpr (field.i32 != nullptr)
        work(line.*field.i32);
    else
        work(line.*field.f64);
}

// Every field 0.
template <typename LINE>
void clear(LINE& line)
{
    for_each<LINE>([&](auto i) { with_member<LINE, decltype(i)::value>(line, [](auto& member) { member = 0; }); });
}

// The total takes the identity of the added line: every identity field of
// the total's table, from the line's field of the same name.
template <typename TOTAL, typename LINE>
void take_identity(TOTAL& total, const LINE& line)
{
    for_each<TOTAL>([&](auto i) {
        constexpr const auto& field = STAT_FIELDS_OF<TOTAL>::table[decltype(i)::value];
        if constexpr (field.kind == STAT_FIELD_KIND::IDENTITY) {
            constexpr std::size_t from = index_of<LINE>(field.name);
            static_assert(from != NOT_FOUND, "an identity field of the total is missing from the added line");
            with_member<TOTAL, decltype(i)::value>(total, [&](auto& to) {
                with_member<LINE, from>(line, [&](const auto& value) { to = value; });
            });
        }
    });
}

// Adds every counter of the line's table into the total's field of the
// same name: 32-bit counters wrap, doubles are summed.
template <typename TOTAL, typename LINE>
void add_counters(TOTAL& total, const LINE& line)
{
    for_each<LINE>([&](auto i) {
        constexpr const auto& field = STAT_FIELDS_OF<LINE>::table[decltype(i)::value];
        if constexpr (field.kind == STAT_FIELD_KIND::COUNTER) {
            constexpr std::size_t to = index_of<TOTAL>(field.name);
            static_assert(to != NOT_FOUND, "a counter of the added line is missing from the total");
            constexpr const auto& target = STAT_FIELDS_OF<TOTAL>::table[to];
            static_assert(target.kind != STAT_FIELD_KIND::IDENTITY, "a counter is added into an identity field");
            if constexpr (target.f64 != nullptr) {
                static_assert(field.f64 != nullptr, "a double total is summed from a double");
                total.*target.f64 += line.*field.f64;
            } else {
                static_assert(target.i32 != nullptr, "a total's counter is 32-bit");
                with_member<LINE, decltype(i)::value>(
                    line, [&](const auto& value) { stat_helpers::add_to(total.*target.i32, value); });
            }
        }
    });
}

// Calls work(member) for every 32-bit field of the line that is not
// identity: the counters and the counts derived from them (tb, s, ebh),
// which season highs compare and paces and projections scale as they stand.
template <typename LINE, typename WORK>
void for_each_count(WORK&& work)
{
    for_each<LINE>([&](auto i) {
        constexpr const auto& field = STAT_FIELDS_OF<LINE>::table[decltype(i)::value];
        if constexpr (field.i32 != nullptr && field.kind != STAT_FIELD_KIND::IDENTITY)
            work(field.i32);
    });
}

// Calls work(member) for every double the adds sum (vorp, war).
template <typename LINE, typename WORK>
void for_each_summed_double(WORK&& work)
{
    for_each<LINE>([&](auto i) {
        constexpr const auto& field = STAT_FIELDS_OF<LINE>::table[decltype(i)::value];
        if constexpr (field.f64 != nullptr && field.kind == STAT_FIELD_KIND::COUNTER)
            work(field.f64);
    });
}

// for_each_count without the innings (ip, ipf), which pitching lines
// compare and scale apart with their thirds.
template <typename WORK>
void for_each_pitching_count_but_innings(WORK&& work)
{
    for_each_count<PITCHING_STATS>([&](int32_t PITCHING_STATS::*count) {
        if (count != &PITCHING_STATS::ip && count != &PITCHING_STATS::ipf)
            work(count);
    });
}

// The SQL columns of the line's fields, in table order: the identity
// fields too when with_identity; only those of the team's rows when
// team_row.
template <typename LINE, typename TABLE_OUT>
void set_columns(TABLE_OUT* out, const LINE& line, bool with_identity, bool team_row)
{
    for_each<LINE>([&](auto i) {
        constexpr const auto& field = STAT_FIELDS_OF<LINE>::table[decltype(i)::value];
        if constexpr (field.column != nullptr) {
            if ((field.kind != STAT_FIELD_KIND::IDENTITY || with_identity) && (field.team_row || !team_row)) {
                if constexpr (field.i16 != nullptr)
                    out->set_short(field.column, line.*field.i16);
                else if constexpr (field.u8 != nullptr)
                    out->set_byte(field.column, line.*field.u8);
                else if constexpr (field.i32 != nullptr)
                    out->set_long(field.column, line.*field.i32);
                else
                    out->set_double(field.column, line.*field.f64);
            }
        }
    });
}

// The statistic codes of the line's table, looked up as a switch would: by
// code - first, each entry the reader of its field (null: no field) and
// which lookups read it.
template <typename LINE, int32_t FIRST, int32_t LAST>
class CODE_INDEX {
public:
    struct ENTRY {
        double (*read)(const LINE&) = nullptr;
        STAT_CODE_READ scope = STAT_CODE_READ::ANY_LINE;
    };

    // The entry of the code; null when the table names no field by it.
    static const ENTRY* find(int32_t code)
    {
        if (code < FIRST || code > LAST || !entries[code - FIRST].read)
            return nullptr;
        return &entries[code - FIRST];
    }

private:
    template <std::size_t I>
    static double read_field(const LINE& line)
    {
        double value = 0;
        with_member<LINE, I>(line, [&](const auto& member) { value = member; });
        return value;
    }

    static constexpr auto make()
    {
        constexpr const auto& table = STAT_FIELDS_OF<LINE>::table;
        std::array<ENTRY, LAST - FIRST + 1> made{};
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((table[I].code != 0 ? (made[table[I].code - FIRST] = ENTRY{&read_field<I>, table[I].read}, 0) : 0),
             ...);
        }(std::make_index_sequence<std::size(table)>{});
        return made;
    }

    static constexpr std::array<ENTRY, LAST - FIRST + 1> entries = make();
};

// The field's value in the line as a double.
template <typename LINE>
double value_of(const LINE& line, const STAT_FIELD<LINE>& field)
{
    if (field.i16)
        return line.*field.i16;
    if (field.u8)
        return line.*field.u8;
    if (field.i32)
        return line.*field.i32;
    return line.*field.f64;
}

}  // namespace stat_fields
