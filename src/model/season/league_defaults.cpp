// The defaults a new league starts from: how many relievers and position
// players the computer keeps on an active roster, the reference season
// totals, the major-league equivalencies and where new players come from.

#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_comparators.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/list_order.h"

// Splits the active roster three ways, once for leagues without the DH and once with it. The
// rotation is taken as given, relievers are worked out from it, and position players get whatever
// is left, so the three parts add up to the roster limit.
void LEAGUE::set_roster_composition_targets()
{
    int32_t rotation = rotation_size;
    // A limit of 0 means none is set, and 25 stands in. The small-roster steps below therefore do
    // not apply to a league without a limit.
    int32_t limit = rules_active_roster_limit ? rules_active_roster_limit : 25;

    // Pitchers start at 12 in total, so five starters leave seven relievers. With the DH, a known
    // year before 2012 starts at 11. Year 0 is tested by itself because it would otherwise fall
    // among the old seasons.
    int32_t dh_relievers = season_year >= 2012 || season_year == 0 ? 12 - rotation : 11 - rotation;
    int32_t non_dh_relievers = 12 - rotation;

    // Fewer relievers where managers use them rarely and starters go long.
    int32_t fewer = 0;
    // The cut grows as strategy_relievers falls: 0 gives 1, -2 gives 3. The stamina part counts
    // only inside this branch, so long-going starters alone take no reliever away. With -2 and
    // stamina 2 the cut is 3 + 3 = 6.
    if (strategy_relievers <= 0) {
        fewer = 1 - strategy_relievers;
        if (strategy_stamina >= 0)
            fewer += strategy_stamina + 1;
    }
    // The two limit checks add up: a 16-man roster fails both and loses two relievers here, a
    // 20-man roster loses one.
    if (limit < 24)
        ++fewer;
    if (limit < 17)
        ++fewer;
    if (rotation == 1)
        ++fewer;
    dh_relievers -= fewer;
    non_dh_relievers -= fewer;

    // Short rosters also give up one reliever for each man below 22. For 16 men, a one-man
    // rotation and a cut of 3, non-DH gets 16 - 1 - 3 - 10 = 2, and DH gets 8 + 16 - 22 = 2. Both
    // formulas agree from 2012 on; in earlier years the DH figure stays one lower because it
    // builds on the reduced start.
    if (limit + fewer <= 22) {
        non_dh_relievers = limit - rotation - fewer - 10;
        dh_relievers += limit - 22;
    }
    relievers_non_dh = static_cast<int16_t>(non_dh_relievers);
    relievers_dh = static_cast<int16_t>(dh_relievers);
    // Position players are the remainder, so any change to the reliever count above moves this
    // number the other way: 25 - 6 - 5 = 14.
    position_players_non_dh = static_cast<int16_t>(limit - non_dh_relievers - rotation);
    position_players_dh = static_cast<int16_t>(limit - rotation - dh_relievers);
}

namespace {

// The rows below are filled by position, so the order of these fields must match the order of the
// numbers in the table.
struct LEVEL_TOTALS {
    int32_t ab, h, d, t, hr, k, bb, hp;
};

// Levels 2 (Triple A) to 6 (Rookie League); every other level plays to the
// major-league season in the last row.
constexpr LEVEL_TOTALS LEVEL_TOTALS_TABLE[] = {
    {88639, 24009, 4865, 613, 2533, 18596, 8753, 947},    // Triple A
    {87960, 23392, 4654, 593, 2107, 17992, 9239, 1111},   // Double A
    {88838, 22982, 4608, 635, 1787, 19495, 8354, 1267},   // Single A
    {87643, 22198, 4454, 713, 1370, 21294, 9259, 1479},   // Short Season A
    {88229, 23532, 4658, 977, 1674, 21607, 8674, 1654},   // Rookie League
    {165000, 44000, 9500, 950, 5500, 32000, 16500, 1500}, // all others
};

}  // namespace

// Resets the modifiers to neutral and copies one table row into the reference totals. Plate
// appearances and the average on balls in play are derived from that row, so they agree with the
// copied counts.
void LEAGUE::set_default_league_totals()
{
    league_totals_mod_h = 1.0;
    league_totals_mod_d = 1.0;
    league_totals_mod_t = 1.0;
    league_totals_mod_hr = 1.0;
    league_totals_mod_bb = 1.0;
    league_totals_mod_hp = 1.0;
    league_totals_mod_k = 1.0;
    league_totals_mod_babip = 1.0;
    // Outfield assists and line-drive double plays keep their settings.
    mod_sp_stamina = 1.0;
    mod_rp_stamina = 1.0;
    mod_groundball = 1.0;
    mod_wild_pitch = 1.0;
    mod_passed_ball = 1.0;
    mod_balk = 1.0;
    mod_sac_bunt = 1.0;
    mod_sac_fly = 1.0;
    mod_sb_attempt = 1.0;
    mod_sb_success = 1.0;
    mod_grounder_dp = 1.0;

    constexpr int32_t rows = static_cast<int32_t>(sizeof LEVEL_TOTALS_TABLE / sizeof LEVEL_TOTALS_TABLE[0]);
    // Levels 2 to 6 map to rows 0 to 4. Any other value, including 0 or one past the known levels,
    // takes the last row, so the index stays inside the table. A row added for a new level must go
    // before the last one.
    const int32_t row = league_level >= 2 && league_level <= 6 ? league_level - 2 : rows - 1;
    const LEVEL_TOTALS& totals = LEVEL_TOTALS_TABLE[row];
    league_totals_ab = totals.ab;
    league_totals_h = totals.h;
    league_totals_d = totals.d;
    league_totals_t = totals.t;
    league_totals_hr = totals.hr;
    league_totals_k = totals.k;
    league_totals_bb = totals.bb;
    league_totals_hp = totals.hp;
    // Only at-bats, walks and hit batters are summed, which for the major-league row gives 165000
    // + 16500 + 1500 = 183000.
    league_totals_pa = totals.ab + totals.bb + totals.hp;
    // Home runs leave both sides and strikeouts leave the at-bats, since neither puts a ball in
    // play. The cast keeps the division from truncating to 0. The major-league row gives 38500 /
    // 127500, about 0.302.
    league_totals_babip = static_cast<double>(totals.h - totals.hr) / (totals.ab - totals.hr - totals.k);
}

namespace {

// Each factor scales one kind of result down from the league above. The rows rely on this field
// order, and extra_base feeds ml_equivalencies_eb.
struct EQUIVALENCY_FACTORS {
    double avg, extra_base, hr, bb, k, hp;
};

// Levels 1 (Major League) to 6 (Rookie League); College plays at the
// Rookie League's factors and High School at its own.
constexpr EQUIVALENCY_FACTORS LEVEL_FACTORS[] = {
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},        // Major League
    {0.85, 0.85, 0.8, 0.85, 0.85, 0.85},   // Triple A
    {0.8, 0.8, 0.75, 0.8, 0.8, 0.8},       // Double A
    {0.75, 0.75, 0.7, 0.75, 0.75, 0.75},   // Single A
    {0.7, 0.7, 0.6, 0.6, 0.7, 0.7},        // Short Season A
    {0.6, 0.6, 0.5, 0.5, 0.6, 0.6},        // Rookie League
};
constexpr EQUIVALENCY_FACTORS HIGH_SCHOOL_FACTORS = {0.5, 0.5, 0.4, 0.4, 0.5, 0.5};

}  // namespace

// Sets the six equivalencies either from the nation's baseball quality or from the parent league's
// values times the level's factors. The parent's values are read as they stand now, so a parent
// must be set before its children, and changing it later does not reach them. Without a database
// there is neither nation nor parent.
void LEAGUE::set_level_talent_modifiers(DATABASE* database)
{
    WORLD* world = database ? database->world : nullptr;
    if (league_level == LEVEL_INTERNATIONAL || league_level == LEVEL_WINTER) {
        // Foreign leagues play to the strength of their nation's baseball,
        // a winter league one step below it.
        const NATION* nation = world ? world->get_nation(nation_id) : nullptr;
        // A nation that is not found counts as quality 0. The clamp below keeps a winter league in
        // such a nation at 0 instead of -1.
        int32_t quality = nation ? nation->baseball_quality : 0;
        if (league_level == LEVEL_WINTER)
            --quality;
        if (quality < 0)
            quality = 0;
        // Quality 3 gives 0.73 here and 0.68 for home runs. The home run line starts lower and
        // climbs faster: at quality 0 it is 0.2 against 0.4, at quality 5 it is 1.0 against 0.95.
        const double factor = 0.11 * quality + 0.4;
        ml_equivalencies_avg = factor;
        ml_equivalencies_eb = factor;
        ml_equivalencies_bb = factor;
        ml_equivalencies_k = factor;
        ml_equivalencies_hp = factor;
        ml_equivalencies_hr = 0.16 * quality + 0.2;
        return;
    }
    const EQUIVALENCY_FACTORS* factors = nullptr;
    if (league_level >= 1 && league_level <= 6)
        factors = &LEVEL_FACTORS[league_level - 1];
    else if (league_level == LEVEL_COLLEGE)
        factors = &LEVEL_FACTORS[5];
    else if (league_level == LEVEL_HIGH_SCHOOL)
        factors = &HIGH_SCHOOL_FACTORS;
    // A level without factors leaves the equivalencies as they were, even when the league has a
    // parent.
    if (!factors)
        return;
    // Without a parent the base is neutral and the level's factors stand alone. With one they
    // compound: a Double A league under a Triple A league at 0.85 gets 0.85 * 0.8 = 0.68.
    EQUIVALENCY_FACTORS base = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    const LEAGUE* parent = parent_league_id >= 1 && world ? world->get_league(parent_league_id) : nullptr;
    if (parent)
        base = {parent->ml_equivalencies_avg, parent->ml_equivalencies_eb, parent->ml_equivalencies_hr,
                parent->ml_equivalencies_bb,  parent->ml_equivalencies_k,  parent->ml_equivalencies_hp};
    ml_equivalencies_avg = base.avg * factors->avg;
    ml_equivalencies_eb = base.extra_base * factors->extra_base;
    ml_equivalencies_hr = base.hr * factors->hr;
    ml_equivalencies_bb = base.bb * factors->bb;
    ml_equivalencies_k = base.k * factors->k;
    ml_equivalencies_hp = base.hp * factors->hp;
}

namespace {

// Nations are listed by name and turned into ids by add_rows, so the spelling must match the name
// the world looks up.
struct ORIGIN_ROW {
    const char* nation;
    double percent;
};

// The percentages are relative weights and need not reach 100. These add up to 99.65 and are
// rescaled once the random share is known.
constexpr ORIGIN_ROW DEFAULT_ORIGINS[] = {
    {"The United States", 65},  {"Dominican Republic", 16},  {"Venezuela", 8.5},  {"Puerto Rico", 2},
    {"Canada", 1.5},            {"Cuba", 1},                 {"Mexico", 1},       {"Australia", 0.8},
    {"Panama", 0.7},            {"Colombia", 0.5},           {"Taiwan", 0.45},    {"Netherlands Antilles", 0.35},
    {"Japan", 0.35},            {"South Korea", 0.3},        {"Nicaragua", 0.3},  {"Costa Rica", 0.3},
    {"Brazil", 0.15},           {"The Netherlands", 0.15},   {"Aruba", 0.1},      {"Germany", 0.1},
    {"Italy", 0.1},
};
constexpr ORIGIN_ROW DRAFT_POOL_ORIGINS[] = {
    {"The United States", 93.5}, {"Canada", 2.5}, {"Puerto Rico", 3.5},
};
constexpr ORIGIN_ROW ESTABLISHED_FA_ORIGINS[] = {
    {"Cuba", 30}, {"Mexico", 2}, {"Japan", 40}, {"Taiwan", 10}, {"South Korea", 17},
};
constexpr ORIGIN_ROW INTERNATIONAL_FA_ORIGINS[] = {
    {"Dominican Republic", 16}, {"Venezuela", 8.5},  {"Mexico", 1},       {"Panama", 0.7},
    {"Cuba", 0.5},              {"Australia", 0.5},  {"Colombia", 0.5},   {"Netherlands Antilles", 0.35},
    {"Nicaragua", 0.3},         {"Costa Rica", 0.3}, {"Brazil", 0.15},    {"The Netherlands", 0.15},
    {"Aruba", 0.1},             {"Germany", 0.1},    {"Italy", 0.1},
};

// The list stores a pointer to the new entry, which rescale_origins later changes in place.
void add_origin(PTRARRAY& list, int32_t nation_id, double percent)
{
    auto* origin = new PLAYER_ORIGIN;
    origin->nation_id = nation_id;
    origin->percent = percent;
    list.add(origin);
}

template <size_t N>
void add_rows(PTRARRAY& list, const ORIGIN_ROW (&rows)[N], WORLD* world)
{
    // A nation the world does not know is kept as nation 0.
    for (const ORIGIN_ROW& row : rows)
        add_origin(list, world ? world->get_nation_id_by_name(row.nation) : 0, row.percent);
}

// The league's teams that count for a nation's share: not deleted, no
// all-star teams, resolved in the database whose world is being used.
std::vector<const TEAM*> counted_teams(const LEAGUE& league, const DATABASE* database)
{
    // Without a database the outer loop never starts and the result is empty. Missing sub-leagues,
    // divisions and teams are skipped at their own level.
    std::vector<const TEAM*> teams;
    for (int32_t s = 0; database && s < league.sub_leagues.count; ++s) {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(s));
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            const auto* division = static_cast<const DIVISION*>(sub_league->divisions.get(d));
            for (int32_t i = 0; division && i < division->team_ids.count; ++i) {
                const TEAM* team = database->get_team(division->get_team_id(i));
                if (team && !team->deleted && !team->allstar_team)
                    teams.push_back(team);
            }
        }
    }
    return teams;
}

int32_t teams_in_nation(const std::vector<const TEAM*>& teams, int32_t nation_id)
{
    int32_t count = 0;
    for (const TEAM* team : teams)
        if (team->nation_id == nation_id)
            ++count;
    return count;
}

// Scales the weights so that they and the random share make 100, then sorts. Weights 75 and 25
// with a random share of 1 become 74.25 and 24.75. An empty or all-zero list is not scaled, which
// avoids dividing by zero. A random share of 100 turns all weights to 0, and a later call cannot
// bring them back.
void rescale_origins(PTRARRAY& list, double random_share)
{
    double sum = 0.0;
    for (int32_t i = 0; i < list.count; ++i)
        sum += static_cast<PLAYER_ORIGIN*>(list.get(i))->percent;
    if (sum > 0.0)
        for (int32_t i = 0; i < list.count; ++i) {
            auto* origin = static_cast<PLAYER_ORIGIN*>(list.get(i));
            origin->percent = (100.0 - random_share) * origin->percent / sum;
        }
    sort_list(&list, compare_origins_by_percent, 0);
}

}  // namespace

void LEAGUE::rescale_default_origins() { rescale_origins(origin_default, origin_default_random); }
void LEAGUE::rescale_draft_pool_origins() { rescale_origins(origin_draft_pool, origin_draft_pool_random); }
void LEAGUE::rescale_established_fa_origins()
{
    rescale_origins(origin_intl_established, origin_intl_established_random);
}
void LEAGUE::rescale_international_fa_origins() { rescale_origins(origin_intl, origin_intl_random); }

// Rebuilds the four origin tables from the built-in rows, from the nations of the league's region,
// or from the nations its teams play in. Each source first adds raw weights and sets random
// shares; the rescaling at the end turns them into final percentages. Without the built-in table
// and without a world, the tables stay empty and the random shares keep their values.
void LEAGUE::set_default_player_origins(bool use_builtin_table, bool weight_by_teams)
{
    clear_player_origins();
    // The database being created comes first, so nation names and teams resolve in the new world
    // and not in the one currently loaded.
    DATABASE* database = creation_database ? creation_database : current_database;
    WORLD* world = database ? database->world : nullptr;
    if (use_builtin_table) {
        add_rows(origin_default, DEFAULT_ORIGINS, world);
        add_rows(origin_draft_pool, DRAFT_POOL_ORIGINS, world);
        add_rows(origin_intl_established, ESTABLISHED_FA_ORIGINS, world);
        add_rows(origin_intl, INTERNATIONAL_FA_ORIGINS, world);
        origin_default_random = 1.0;
        origin_draft_pool_random = 1.0;
        origin_intl_established_random = 1.0;
        origin_intl_random = 2.0;
    } else if (world) {
        const std::vector<const TEAM*> teams = counted_teams(*this, database);
        // This count is the divisor for the team shares, while the numerators come from the teams
        // list. Teams outside the region are still in the divisor, so the raw shares may total
        // less than 100.
        const int32_t listed = count_teams(-1);
        if (region_id != 0) {
            PTRARRAY nations;
            world->get_nations_of_region(&nations, region_id);
            double population = 0.0;
            for (int32_t i = 0; i < nations.count; ++i)
                population += static_cast<NATION*>(nations.get(i))->population;
            for (int32_t i = 0; i < nations.count; ++i) {
                const auto* nation = static_cast<NATION*>(nations.get(i));
                double percent = 0.0;
                if (weight_by_teams && listed > 0)
                    percent = 100.0 * teams_in_nation(teams, nation->id) / listed;
                else if (population > 0.0)
                    percent = 100.0 * nation->population / population;
                else
                    // No nation of the region has people on record: share
                    // alike rather than leave the tables without weights.
                    percent = 100.0 / nations.count;
                // A nation with no team or no people keeps a token weight, so it stays in the
                // table with a small chance after rescaling.
                if (percent == 0.0)
                    percent = 0.1;
                add_origin(origin_default, nation->id, percent);
                add_origin(origin_draft_pool, nation->id, percent);
            }
            // The two international tables get no rows here, so their whole share is random.
            origin_intl_established_random = 100.0;
            origin_intl_random = 100.0;
        } else {
            if (listed > 0)
                for (int32_t i = 0; i < world->nations.count; ++i) {
                    auto* nation = static_cast<NATION*>(world->nations.get(i));
                    const int32_t count = nation ? teams_in_nation(teams, nation->id) : 0;
                    if (count == 0)
                        continue;
                    const double percent = 100.0 * count / listed;
                    add_origin(origin_default, nation->id, percent);
                    add_origin(origin_draft_pool, nation->id, percent);
                    // This changes the world's nation, not just this league. Later calls of
                    // set_level_talent_modifiers see it: an international league in such a nation
                    // then gets 0.11 * 5 + 0.4 = 0.95.
                    nation->baseball_quality = 5;
                    nation->compute_quality_total();
                }
            // Closed to foreigners, the league draws nobody at random. A table with exactly one
            // nation is the exception and keeps its random share, as does a league that admits
            // foreigners.
            if (origin_default.count != 1 && foreigner_percentage == 0) {
                origin_default_random = 0.0;
                origin_draft_pool_random = 0.0;
            }
            origin_intl_established_random = 100.0;
            origin_intl_random = 100.0;
        }
    }
    // Must come after the random shares are set, because each share decides how much is left for
    // the listed nations.
    rescale_default_origins();
    rescale_draft_pool_origins();
    rescale_established_fa_origins();
    rescale_international_fa_origins();
}
