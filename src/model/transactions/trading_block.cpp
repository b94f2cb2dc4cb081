// The trading block: a rebuilding computer club offers the players it will
// not be able to keep; and the small pickers the computer's trade proposals
// use to choose whom to ask for or to offer from a team's working list.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/contracts/ai_trade_context.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr uint8_t TRADE_AVAILABLE = 0;
constexpr int32_t SMALL_MARKET = 4;
constexpr int32_t SALARY_TIER_STAR = 6;
constexpr int32_t DEPTH_AGE = 25;
constexpr int32_t PROSPECT_AGE = 25;
constexpr int32_t PITCHER_NOT_STARTER_PENALTY = 10;
constexpr int32_t LAST_BAND = PROSPECT_BANDS;

LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

// "<text before %n><link><text after>".
std::string with_link(const char* text, const PLAYER& player)
{
    std::string line = text;
    const size_t at = line.find("%n");
    if (at != std::string::npos)
        line.replace(at, 2, player.get_html_link());
    return line;
}

int32_t starter_grade_of(const PLAYER& p, int32_t league_id, bool potential, TRADE_TALK_GRADES* kept)
{
    return kept ? kept->starter_grade(&p, league_id, potential) : p.rate_as_starting_pitcher(league_id, potential);
}

// The player matches the position code of the pickers: 2..9 a fielding
// position, 10 any non-pitcher, 11 a pitcher graded a starter, 12 and 13 a
// pitcher who is not; any other code his position, or a pitcher's role.
bool matches_code(const PLAYER& p, int32_t code, int32_t league_id, TRADE_TALK_GRADES* kept)
{
    switch (code) {
    case 10:
        return p.position != 1;
    case 11:
        return p.position == 1 && starter_grade_of(p, league_id, false, kept) >= STARTER_GRADE;
    case 12:
    case 13:
        return p.position == 1 && starter_grade_of(p, league_id, false, kept) < STARTER_GRADE;
    default:
        if (code >= 2 && code <= 9)
            return p.position == code;
        return p.position == 1 ? p.role == code : p.position == code;
    }
}

// The pickers' order of the working list: overall value, highest first;
// ties the higher id first. As one number, so that the sort compares
// numbers and reads no player: both halves shifted to unsigned, the
// larger number first. Ids are unique, so the order is total: any sort
// of the same players gives the same list.
uint64_t overall_key(const void* item)
{
    const auto* p = static_cast<const PLAYER*>(item);
    if (!p)
        return 0;
    return uint64_t(uint16_t(p->values.overall_value) ^ 0x8000u) << 32 | (uint32_t(p->id) ^ 0x80000000u);
}

// The working list in that order; the caller sees the new order. The trade
// talks ask one list many times between its rebuilds, so a list already in
// order is left as it stands.
void sort_by_overall(PTRARRAY& list)
{
    static std::vector<std::pair<uint64_t, void*>> keyed;
    keyed.resize(size_t(std::max(list.count, 0)));
    bool in_order = true;
    for (int32_t i = 0; i < list.count; ++i) {
        keyed[size_t(i)] = {overall_key(list.data[i]), list.data[i]};
        in_order = in_order && (i == 0 || keyed[size_t(i - 1)].first >= keyed[size_t(i)].first);
    }
    if (in_order)
        return;
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int32_t i = 0; i < list.count; ++i)
        list.data[i] = keyed[size_t(i)].second;
}

}  // namespace

bool order_as_earlier(PTRARRAY& list, const EARLIER_ORDER& earlier)
{
    if (earlier.sorted.size() != earlier.built.size() || !list_holds(list, earlier.built))
        return false;
    // The earlier order's players ranked by what they are now: values move
    // a little from day to day, so the few out of place are moved in,
    // within a bound; beyond it the caller sorts the list as built.
    static std::vector<std::pair<uint64_t, void*>> keyed;
    keyed.resize(earlier.sorted.size());
    size_t moves = 0;
    const size_t most_moves = 2 * keyed.size() + 16;
    for (size_t i = 0; i < keyed.size(); ++i) {
        const std::pair<uint64_t, void*> item = {overall_key(earlier.sorted[i]), earlier.sorted[i]};
        size_t at = i;
        for (; at > 0 && keyed[at - 1].first < item.first; --at) {
            keyed[at] = keyed[at - 1];
            if (++moves > most_moves)
                return false;
        }
        // Two players under one key would stand in whatever order a sort
        // left them: only the sort of the list as built tells. Those
        // passed stand below it, so an equal key can only be the one
        // above; every pair side by side at the end met so.
        if (at > 0 && keyed[at - 1].first == item.first && keyed[at - 1].second != item.second)
            return false;
        keyed[at] = item;
    }
    for (size_t i = 0; i < keyed.size(); ++i)
        list.data[i] = keyed[i].second;
    return true;
}

namespace {

// The n-th (from 1) player of the sorted working list who matches the code
// and is old enough; none when fewer match. in_order: the caller knows the
// list stands in that order. firsts: see pick_nth_at_position.
PLAYER* nth_at_position(TEAM& team, int32_t code, int32_t n, int32_t min_age, TRADE_TALK_GRADES* kept, bool in_order,
                        PLAYER* (*firsts)[PICKERS_MOST_N])
{
    if (!in_order)
        sort_by_overall(team.player_list);
    const PTRARRAY& list = team.player_list;
    // The walk stops at the last player asked for: the n-th, or the last
    // of the firsts.
    const int32_t want = firsts ? std::max(n, PICKERS_MOST_N) : n;
    PLAYER* first[PICKERS_MOST_N] = {};
    const auto nth = [&](auto matches) -> PLAYER* {
        int32_t found = 0;
        for (int32_t i = 0; i < list.count; ++i) {
            auto* p = static_cast<PLAYER*>(list.data[i]);
            if (!p || !matches(*p))
                continue;
            if (found < PICKERS_MOST_N)
                first[found] = p;
            if (++found == want)
                return p;
        }
        return nullptr;
    };
    // The fielders' tests chosen once, out of the walk: the trade talks'
    // pickers walk whole organisations for them. Their position is asked
    // before the age, which turns most players away; a pitcher's age is
    // asked before his grade, which only those old enough need.
    PLAYER* last = nullptr;
    if (code >= 2 && code <= 9)
        last = nth([code, min_age](const PLAYER& p) { return p.position == code && p.age >= min_age; });
    else if (code == 10)
        last = nth([min_age](const PLAYER& p) { return p.position != 1 && p.age >= min_age; });
    else
        last = nth([&](const PLAYER& p) {
            return p.age >= min_age && matches_code(p, code, team.league_id, kept);
        });
    if (firsts)
        std::copy(std::begin(first), std::end(first), *firsts);
    if (want == n)
        return last;
    return n >= 1 ? first[n - 1] : nullptr;
}

// The league's reference overall value of a position, pitchers by role.
int32_t reference_value(const LEAGUE* league, const PLAYER& p)
{
    if (!league)
        return 0;
    int32_t code = p.position == 1 ? p.role : p.position;
    if (p.position == 1 && (code < 11 || code > 13))
        code = 11;
    if (code < 0 || code >= LEAGUE_POSITION_CLASSES)
        return 0;
    return league->position_value_avg[code];
}

bool in_band(int32_t grade, int32_t band)
{
    switch (band) {
    case 1:
        return grade >= 70;
    case 2:
        return grade >= 50 && grade <= 69;
    case 3:
        return grade >= 35 && grade <= 49;
    default:
        return grade >= 22 && grade <= 34;
    }
}

}  // namespace

void TEAM::ai_put_players_on_trading_block()
{
    LEAGUE* league = league_of(*this);
    build_roster_list();
    if (!league || parent_team_id != 0 || human_team || !league->rules_trading)
        return;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || int32_t(p->contract.years) - int32_t(p->contract.current_year) != 1 ||
            p->contract_extension.years != 0 || !league->is_free_agent_eligible(p) ||
            p->trade_status == ON_TRADING_BLOCK)
            continue;
        CONTRACT_OFFER demand;
        p->get_contract_demand(team_id, &demand);
        const bool small_market_star = finances.market <= SMALL_MARKET &&
                                       int64_t(demand.salary[0]) >= int64_t(league->rules_player_salary[SALARY_TIER_STAR]);
        if (owner_approves_offer(&demand) && !small_market_star)
            continue;
        p->trade_status = ON_TRADING_BLOCK;
        add_news_line(with_link("Put %n on the trading block.", *p).c_str(), true);
    }
}

void TEAM::clear_trading_block()
{
    build_roster_list();
    if (parent_team_id != 0 || human_team)
        return;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || p->trade_status != ON_TRADING_BLOCK)
            continue;
        p->trade_status = TRADE_AVAILABLE;
        add_news_line(with_link("Removed %n from the trading block.", *p).c_str(), true);
    }
}

PLAYER* pick_nth_at_position(TEAM& team, int32_t code, int32_t n, bool depth, TRADE_TALK_GRADES* kept, bool in_order,
                             PLAYER* (*firsts)[PICKERS_MOST_N])
{
    return nth_at_position(team, code, n, depth ? DEPTH_AGE : 0, kept, in_order, firsts);
}

PLAYER* pick_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order)
{
    const int32_t n = pickers_draw(code, false);
    return pick_nth_at_position(team, code, n, false, kept, in_order);
}

PLAYER* pick_depth_player_at_position(TEAM& team, int32_t code, TRADE_TALK_GRADES* kept, bool in_order)
{
    const int32_t n = pickers_draw(code, true);
    return pick_nth_at_position(team, code, n, true, kept, in_order);
}

PLAYER* TEAM::pick_player_at_position(int32_t code)
{
    return ::pick_player_at_position(*this, code, nullptr, false);
}

PLAYER* TEAM::pick_depth_player_at_position(int32_t code)
{
    return ::pick_depth_player_at_position(*this, code, nullptr, false);
}

PLAYER* TEAM::pick_random_prospect_by_band(int32_t band)
{
    return ::pick_random_prospect_by_band(*this, band, nullptr);
}

namespace {

int32_t work_out_prospect_grade(PLAYER* p, int32_t league_id, TRADE_TALK_GRADES* kept)
{
    int32_t grade = p->get_rating_20_80(league_id, false);
    if (p->position == 1 && starter_grade_of(*p, league_id, true, kept) < STARTER_GRADE)
        grade -= PITCHER_NOT_STARTER_PENALTY;
    return grade;
}

// ---- Prospect grades carried from one day's talks to the next ----
// The talks grade the same prospects day after day, and their ratings move
// on a few days a season: a grade is carried while everything it reads
// reads as it did, the leagues by their epochs, the player by his own bytes.

// The runs of his record the grade reads. His pricing reads only his own
// side's groups (see daily_price_key in player_values.cpp): a pitcher's
// pitching groups, listed and internal (the starter bars read the internal
// ones), his pitches and his pitching misc ratings; a batter's batting
// groups now, against each hand and as talent, and his fielding groups,
// listed with complete scouting and internal without, and his running.
// His bunting, his fielding experience, the true potentials, the splits,
// the listed running and misc groups and the other side's groups are not
// read: they move on most days and leave the grade as it was.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
struct RATINGS_RUN {
    size_t begin;
    size_t size;
};
constexpr RATINGS_RUN PITCHING_RUN = {offsetof(PLAYER, pitching_ratings_overall),
                                      offsetof(PLAYER, true_potential_pitching) -
                                          offsetof(PLAYER, pitching_ratings_overall)};
constexpr RATINGS_RUN PITCHES_RUN = {offsetof(PLAYER, pitching_ratings_pitches),
                                     offsetof(PLAYER, true_potential_pitches) -
                                         offsetof(PLAYER, pitching_ratings_pitches)};
constexpr RATINGS_RUN MISC_RUN = {offsetof(PLAYER, internal_pitching_ratings_misc), sizeof(PITCHING_MISC_RATINGS)};
// A batter's groups as the pricing reads them, the listed or the internal
// ones: now, against right- and left-handers (one run each way), as talent,
// and his fielding.
constexpr RATINGS_RUN BATTING_RUNS[2] = {
    {offsetof(PLAYER, batting_ratings_overall), 3 * sizeof(BATTING_RATINGS)},
    {offsetof(PLAYER, internal_batting_ratings_overall), 3 * sizeof(BATTING_RATINGS)}};
constexpr RATINGS_RUN TALENT_RUNS[2] = {{offsetof(PLAYER, batting_ratings_talent), sizeof(BATTING_RATINGS)},
                                        {offsetof(PLAYER, internal_batting_ratings_talent), sizeof(BATTING_RATINGS)}};
constexpr RATINGS_RUN FIELDING_RUNS[2] = {{offsetof(PLAYER, fielding_ratings), sizeof(FIELDING_RATINGS)},
                                          {offsetof(PLAYER, internal_fielding_ratings), sizeof(FIELDING_RATINGS)}};
constexpr RATINGS_RUN RUNNING_RUN = {offsetof(PLAYER, internal_running_ratings), sizeof(RUNNING_RATINGS)};
// Each run exactly its groups, none moved out of it or in between.
static_assert(offsetof(PLAYER, batting_ratings_vsl) == BATTING_RUNS[0].begin + 2 * sizeof(BATTING_RATINGS) &&
              offsetof(PLAYER, internal_batting_ratings_vsl) == BATTING_RUNS[1].begin + 2 * sizeof(BATTING_RATINGS));
static_assert(PITCHING_RUN.size == 8 * sizeof(PITCHING_RATINGS) &&
              offsetof(PLAYER, internal_pitching_ratings_talent) ==
                  PITCHING_RUN.begin + 7 * sizeof(PITCHING_RATINGS));
static_assert(PITCHES_RUN.size == 4 * sizeof(PITCH_RATINGS) &&
              offsetof(PLAYER, internal_pitching_ratings_pitches_talent) ==
                  PITCHES_RUN.begin + 3 * sizeof(PITCH_RATINGS));
#pragma GCC diagnostic pop
constexpr size_t PITCHER_BYTES = PITCHING_RUN.size + PITCHES_RUN.size + MISC_RUN.size;
constexpr size_t BATTER_BYTES = BATTING_RUNS[0].size + TALENT_RUNS[0].size + FIELDING_RUNS[0].size + RUNNING_RUN.size;
constexpr size_t RATINGS_BYTES = std::max(PITCHER_BYTES, BATTER_BYTES);

// The run's bytes of his record to the key, past them the place of the
// next run: each copy of a size known here, so that it is made in line.
template <RATINGS_RUN RUN>
uint8_t* copy_run(uint8_t* to, const PLAYER& p)
{
    std::memcpy(to, reinterpret_cast<const char*>(&p) + RUN.begin, RUN.size);
    return to + RUN.size;
}

// His side's groups to the key's ratings, the rest of them cleared.
void copy_side(uint8_t (&to)[RATINGS_BYTES], const PLAYER& p, bool complete_scouting)
{
    uint8_t* at = to;
    if (p.position == 1) {
        at = copy_run<PITCHING_RUN>(at, p);
        at = copy_run<PITCHES_RUN>(at, p);
        at = copy_run<MISC_RUN>(at, p);
        std::memset(at, 0, RATINGS_BYTES - PITCHER_BYTES);
        return;
    }
    if (complete_scouting) {
        at = copy_run<BATTING_RUNS[0]>(at, p);
        at = copy_run<TALENT_RUNS[0]>(at, p);
        at = copy_run<FIELDING_RUNS[0]>(at, p);
    } else {
        at = copy_run<BATTING_RUNS[1]>(at, p);
        at = copy_run<TALENT_RUNS[1]>(at, p);
        at = copy_run<FIELDING_RUNS[1]>(at, p);
    }
    at = copy_run<RUNNING_RUN>(at, p);
    std::memset(at, 0, RATINGS_BYTES - BATTER_BYTES);
}

// The leagues as the carried grades last read them: a grade by the ratings
// reads only the potential samples.
LEAGUE_EPOCHS grade_leagues;

// Everything of the player, the leagues and the options his prospect grade
// reads: the league asked for, the top league grading him and, for a
// pitcher, his own league (his current starter bar) and the main league
// (his potential one) by their epochs; his club and league as the talks'
// entries hold them. Only a grade by the computer's values reads the
// grading league's current samples and the stats parts his scratch values
// blend with (the others grade his ratings' and talent's values).
struct CARRIED_PROSPECT_KEY {
    uint32_t epochs[3];  // grading, own, main: their potential samples
    uint32_t current_epoch;  // the grading league's current samples
    uint32_t options;
    int32_t league_id;
    int32_t grading_league_id;
    int32_t team_id;
    int32_t own_league_id;
    int16_t age;
    int16_t height;
    int16_t stats_value;
    int16_t pitching_stats_value;
    int16_t stats_mod;
    uint8_t position;
    uint8_t role;
    uint8_t throws;
    uint8_t stats_computed;
    uint8_t spare[6];  // never read
    uint64_t triples_share_bits;
    uint8_t ratings[RATINGS_BYTES];  // his side's runs in that order, then 0
    uint8_t tail[(8 - RATINGS_BYTES % 8) % 8 + 8];  // never read
};
static_assert(std::has_unique_object_representations_v<CARRIED_PROSPECT_KEY>);

struct CARRIED_PROSPECT {
    CARRIED_PROSPECT_KEY key;
    int32_t grade = 0;
};

// By player id, the place of his carried grade (0: none yet).
std::vector<uint32_t> carried_prospect_place;
std::vector<CARRIED_PROSPECT> carried_prospects;
// The game the grades and leagues were carried for: another game's are
// let go.
const DATABASE* carried_prospects_for = nullptr;

void forget_carried_of_another_game()
{
    if (carried_prospects_for == current_database)
        return;
    carried_prospects_for = current_database;
    std::vector<CARRIED_PROSPECT>().swap(carried_prospects);
    std::vector<uint32_t>().swap(carried_prospect_place);
    grade_leagues.clear();
}

// The key he would be carried under now; false when he cannot be (no open
// day, whose samples' reading the epochs rely on; a stats part not worked
// out, which the grade would work out from his lines; no grading league).
bool carried_prospect_key(const PLAYER& p, int32_t league_id, TRADE_TALK_GRADES& talks, CARRIED_PROSPECT_KEY& key)
{
    if (!current_database || open_free_agency_day_serial() == 0 || p.id <= 0 || p.id >= KEPT_BY_ID_LIMIT ||
        !p.stats_value_computed || (p.position == 1 && !p.pitching_stats_value_computed))
        return false;
    forget_carried_of_another_game();
    const TRADE_TALK_GRADES::STEADY_READS& steady = talks.steady_reads();
    // A batter's grade reads neither his own league's starter bar nor the
    // main league, unless that grades him.
    const bool pitcher = p.position == 1;
    LEAGUE* main = pitcher || league_id <= 0 ? steady.main : nullptr;
    LEAGUE* asked = league_id > 0 ? league_by_id(league_id) : main;
    LEAGUE* grading = asked ? top_league(asked) : nullptr;
    if (!grading)
        return false;
    const LEAGUE* own = pitcher && p.league_id > 0 ? league_by_id(p.league_id) : nullptr;
    if (!pitcher)
        main = nullptr;
    // Every field set (the key has no padding): built for every grade.
    key.epochs[0] = talks.epoch_of(grading);
    key.epochs[1] = own == grading ? key.epochs[0] : talks.epoch_of(own);
    key.epochs[2] = main == grading ? key.epochs[0] : main == own ? key.epochs[1] : talks.epoch_of(main);
    key.options = steady.options;
    const bool by_values = key.options & RATING_OPTION_AI_BASED;
    key.current_epoch = by_values ? grade_leagues.of(*grading, LEAGUE_EPOCHS::CURRENT) : 0;
    key.stats_value = by_values ? p.values.stats_value : int16_t(0);
    key.pitching_stats_value = by_values ? p.values.pitching_stats_value : int16_t(0);
    key.stats_mod = by_values ? p.values.stats_mod : int16_t(0);
    std::memset(key.spare, 0, sizeof key.spare);
    std::memset(key.tail, 0, sizeof key.tail);
    key.league_id = league_id;
    key.grading_league_id = grading->league_id;
    key.team_id = p.team_id;
    key.own_league_id = p.league_id;
    key.age = p.age;
    key.position = p.position;
    key.role = p.role;
    key.stats_computed = uint8_t(p.stats_value_computed | p.pitching_stats_value_computed << 1);
    // A pitcher's pricing reads his height and hand, a batter's his share
    // of triples, neither the other's.
    key.height = pitcher ? p.height : int16_t(0);
    key.throws = pitcher ? p.throws : uint8_t(0);
    key.triples_share_bits = pitcher ? 0 : std::bit_cast<uint64_t>(p.triples_share);
    copy_side(key.ratings, p, key.options & RATING_OPTION_COMPLETE_SCOUTING);
    return true;
}

// The grade as work_out_prospect_grade gives it: carried from earlier
// talks while its key reads as he does, worked out and carried otherwise;
// false when he cannot be carried (see carried_prospect_key).
bool carried_prospect_grade(PLAYER* p, int32_t league_id, TRADE_TALK_GRADES& talks, int32_t* grade)
{
    CARRIED_PROSPECT_KEY key;
    if (!carried_prospect_key(*p, league_id, talks, key))
        return false;
    const size_t id = size_t(p->id);
    if (id >= carried_prospect_place.size())
        carried_prospect_place.resize(id + 1, 0);
    if (const uint32_t place = carried_prospect_place[id]) {
        const CARRIED_PROSPECT& carried = carried_prospects[place - 1];
        if (std::memcmp(&carried.key, &key, sizeof key) == 0) {
            *grade = carried.grade;
            return true;
        }
    }
    *grade = work_out_prospect_grade(p, league_id, &talks);
    uint32_t& place = carried_prospect_place[id];
    if (place == 0) {
        carried_prospects.emplace_back();
        place = uint32_t(carried_prospects.size());
    }
    carried_prospects[place - 1].key = key;
    carried_prospects[place - 1].grade = *grade;
    return true;
}

}  // namespace

void TRADE_TALK_GRADES::open()
{
    // The talks open their grades each day and after every trade: the
    // entries of earlier openings are told by their number, not written
    // over.
    room = current_database ? size_t(std::max(current_database->players.count, 0)) + 1 : 0;
    if (by_player.size() < room)
        by_player.resize(room);
    if (++opening == 0) {
        std::fill(by_player.begin(), by_player.end(), KEPT());
        opening = 1;
    }
    league_epochs.clear();
    steady = STEADY_READS();
}

bool TRADE_TALK_GRADES::in_room(const PLAYER* p) const
{
    return p->id > 0 && size_t(p->id) < room;
}

// In line: the pickers' walks ask a starter grade of every pitcher they
// pass, nearly all of them kept.
[[gnu::always_inline]] inline TRADE_TALK_GRADES::KEPT* TRADE_TALK_GRADES::entry(const PLAYER* p, int32_t league_id)
{
    if (!in_room(p))
        return nullptr;
    KEPT& kept = by_player[size_t(p->id)];
    if (kept.opening != opening || kept.grading_league_id != league_id || kept.team_id != p->team_id ||
        kept.league_id != p->league_id || kept.position != p->position || kept.role != p->role) {
        kept = KEPT();
        kept.opening = opening;
        kept.grading_league_id = league_id;
        kept.team_id = p->team_id;
        kept.league_id = p->league_id;
        kept.position = p->position;
        kept.role = p->role;
    }
    return &kept;
}

void TRADE_TALK_GRADES::read_steady()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    steady.main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    steady.options = rating_options_of(world ? &world->settings : nullptr) | (world ? 0u : 1u << 31);
    steady.read = true;
}

uint32_t TRADE_TALK_GRADES::first_epoch_of(const LEAGUE* league)
{
    const uint32_t epoch = grade_leagues.of(*league, LEAGUE_EPOCHS::POTENTIAL);
    league_epochs.push_back({league, epoch});
    return epoch;
}

int32_t TRADE_TALK_GRADES::starter_grade(const PLAYER* p, int32_t league_id, bool potential)
{
    KEPT* kept = entry(p, league_id);
    if (!kept)
        return p->rate_as_starting_pitcher(league_id, potential);
    const int which = potential ? 1 : 0;
    if (!kept->known[which]) {
        // The main league as the talks first read it: it stands while they
        // talk, as the kept grades do.
        kept->grade[which] = p->rate_as_starting_pitcher(league_id, potential, steady_reads().main);
        kept->known[which] = true;
    }
    return kept->grade[which];
}

int32_t TRADE_TALK_GRADES::prospect_grade(PLAYER* p, int32_t league_id)
{
    // A grade that can be carried is served by its key at every ask, the
    // opening's later ones too (the key reads all the grade reads): his
    // entry keeps only a grade that cannot be carried.
    int32_t grade = 0;
    if (in_room(p) && carried_prospect_grade(p, league_id, *this, &grade))
        return grade;
    KEPT* kept = entry(p, league_id);
    if (!kept)
        return work_out_prospect_grade(p, league_id, nullptr);
    if (!kept->known[2]) {
        kept->grade[2] = work_out_prospect_grade(p, league_id, this);
        kept->known[2] = true;
    }
    return kept->grade[2];
}

namespace {

// A young player who has not yet become what his talent promises (or who
// stands below the league's reference), and whom the club would trade.
// In line: the prospect sheets ask it of every player of an organisation.
[[gnu::always_inline]] inline bool graded_as_prospect(const PLAYER& p, const LEAGUE* league)
{
    if (p.age >= PROSPECT_AGE)
        return false;
    const int32_t t = int32_t(round_half_away(p.values.talent_value * 0.6));
    if (p.values.overall_value >= t && p.values.overall_value >= 0.7 * reference_value(league, p))
        return false;
    return p.trade_status != UNTOUCHABLE;
}

}  // namespace

void fill_prospect_sheet(const TEAM& team, TRADE_TALK_GRADES* kept, PROSPECT_SHEET* sheet)
{
    const LEAGUE* league = league_of(team);
    const PTRARRAY& player_list = team.player_list;
    sheet->list.assign(player_list.data, player_list.data + std::max(player_list.count, 0));
    sheet->graded.clear();
    sheet->grades.clear();
    for (std::vector<PLAYER*>& members : sheet->by_band)
        members.clear();
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        if (!p || !graded_as_prospect(*p, league))
            continue;
        const int32_t grade =
            kept ? kept->prospect_grade(p, team.league_id) : work_out_prospect_grade(p, team.league_id, nullptr);
        sheet->graded.push_back(p);
        sheet->grades.push_back(grade);
        for (int32_t band = 1; band <= LAST_BAND; ++band)
            if (in_band(grade, band))
                sheet->by_band[band - 1].push_back(p);
    }
}

PLAYER* pick_prospect_from_sheet(const PROSPECT_SHEET& sheet, int32_t band)
{
    if (band > LAST_BAND)
        return nullptr;
    band = std::max(band, 1);
    for (size_t i = 0; i < sheet.graded.size(); ++i)
        sheet.graded[i]->rank_value = sheet.grades[i];
    while (band < LAST_BAND && sheet.by_band[band - 1].empty())
        ++band;
    const std::vector<PLAYER*>& chosen = sheet.by_band[band - 1];
    if (chosen.empty())
        return nullptr;
    return chosen[size_t(rand_1_to_n(int32_t(chosen.size())) - 1)];
}

PLAYER* pick_random_prospect_by_band(TEAM& team, int32_t band, TRADE_TALK_GRADES* kept)
{
    const LEAGUE* league = league_of(team);
    const PTRARRAY& player_list = team.player_list;
    const int32_t league_id = team.league_id;
    // No grade lies beyond the last band.
    if (band > LAST_BAND)
        return nullptr;
    band = std::max(band, 1);
    std::vector<PLAYER*> chosen;
    for (;; ++band) {
        chosen.clear();
        for (int32_t i = 0; i < player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(player_list.get(i));
            if (!p || !graded_as_prospect(*p, league))
                continue;
            const int32_t grade =
                kept ? kept->prospect_grade(p, league_id) : work_out_prospect_grade(p, league_id, nullptr);
            p->rank_value = grade;
            if (in_band(grade, band))
                chosen.push_back(p);
        }
        if (!chosen.empty() || band >= LAST_BAND)
            break;
    }
    if (chosen.empty())
        return nullptr;
    return chosen[size_t(rand_1_to_n(int32_t(chosen.size())) - 1)];
}

void fill_block_sheet(const PTRARRAY& list, BLOCK_SHEET* sheet)
{
    sheet->list.assign(list.data, list.data + std::max(list.count, 0));
    sheet->players.clear();
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(list.get(i)); p && p->trade_status == ON_TRADING_BLOCK)
            sheet->players.push_back(p);
}

PLAYER* pick_from_block_sheet(const BLOCK_SHEET& sheet)
{
    if (sheet.players.empty())
        return nullptr;
    return sheet.players[size_t(rand_1_to_n(int32_t(sheet.players.size())) - 1)];
}

PLAYER* TEAM::pick_random_trading_block_player()
{
    BLOCK_SHEET sheet;
    fill_block_sheet(player_list, &sheet);
    return pick_from_block_sheet(sheet);
}
