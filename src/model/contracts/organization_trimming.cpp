// The computer general manager's daily trimming of an organisation's lowest
// level: its last affiliate's roster, or without affiliates its reserve.
// It keeps what the level needs and what is young, good or paid enough,
// and releases the rest.

#include <algorithm>
#include <vector>

#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/transactions/roster_value_adjustments.h"
#include "model/transactions/team_transactions.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t DEFAULT_ACTIVE_LIMIT = 25;
constexpr int32_t AFFILIATE_EXTRA_PLACES = 5;
constexpr int32_t DEFAULT_RESERVE_LIMIT = 100;
constexpr double DRAFTEE_BONUS = 0.15;
constexpr double NEW_SIGNING_FACTOR = 2.0;
constexpr int32_t SEASON_SUSPENSION_MARGIN = 5;
constexpr int32_t LONG_SUSPENSION = 45;
constexpr int32_t LONG_SUSPENSION_TIER = 6;
constexpr int32_t AFFILIATE_VETERAN_AGE = 24;
constexpr double AFFILIATE_AGE_BASE = 22.0;
constexpr double AFFILIATE_AGE_STEP = 0.07;
constexpr int16_t PROTECTED_TALENT = 5000;
constexpr double KEEP_TALENT_FACTOR = 1.05;
constexpr int32_t RELEASE_SUSPENSION = 41;
constexpr int32_t KEPT_SUSPENSION = 40;
constexpr int32_t RANKED_PROSPECTS = 100;
constexpr double YOUNG_TALENT_SHARE = 0.8;
constexpr int32_t YOUNG_AGE = 24;
constexpr int32_t DEVELOPING_AGE = 28;
constexpr int32_t POTENTIAL_AGE = 23;
constexpr int32_t POTENTIAL_GRADE = 35;
constexpr int32_t PERFORMER_AGE = 25;
constexpr double PERFORMANCE_BAR = 5.0;
constexpr int32_t VETERAN_YEARS = 10;
// recently_signed_days starts at 90 at a signing and counts down.
// A player earning at least the third of the league's salary tiers is kept.
constexpr int32_t SALARY_TIER_KEPT = 2;
constexpr int32_t SIGNED_10_DAYS_AGO = 80;
constexpr int32_t SIGNED_30_DAYS_AGO = 60;
constexpr int32_t MANY_EXTRAS = 15;
constexpr int32_t SOME_EXTRAS = 10;

int16_t scaled_value(int16_t value, double f)
{
    return int16_t(std::clamp(round_to_int(value * (1.0 + f)), -32768, 32767));
}

// The six values the keep list and the reserve limit judge by, scaled by
// (1 + f).
void scale_keep_values(PLAYER* p, double f)
{
    PLAYER_VALUES& v = p->scouted_values;
    p->scouted_overall_before = v.overall_value;
    // Most players are judged as they are: scaling by 1 leaves every value.
    if (f == 0.0)
        return;
    for (int16_t* value : {&v.overall_value, &v.talent_value, &v.offensive_value, &v.offensive_value_talent,
                           &v.pitching_value, &v.pitching_value_talent})
        *value = scaled_value(*value, f);
}

bool in(const std::vector<PLAYER*>& list, const PLAYER* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

// A human club keeps him at his level.
bool protected_by_human(const TEAM& team, const PLAYER& p)
{
    return team.human_team && p.stay_at_level;
}

bool recently_signed(const PLAYER& p)
{
    return p.recently_signed_days > 0;
}

struct TRIMMING {
    TEAM& team;
    LEAGUE& league;                  // the team's own
    const LEAGUE& reference;         // the pool team's, or its parent
    const LEAGUE& pool_league;       // the pool team's
    bool affiliate_mode = false;
    int32_t target = 0;              // c
    std::vector<PLAYER*>& pool;      // in list order
    std::vector<PLAYER*>& keep;      // K
    int32_t extras = 0;
    bool released = false;

    void keep_factors()
    {
        for (PLAYER* p : pool) {
            p->find_best_position(false);
            double m = contract_cost_adjustment(&league, p) + team_focus_adjustment(&team, p);
            if (p->draft_year != 0 && (p->draft_year == league.season_year || p->draft_year + 1 == league.season_year))
                m += DRAFTEE_BONUS;
            if (recently_signed(*p))
                m = NEW_SIGNING_FACTOR;
            if (p->suspension_games > league.rules_schedule_games_per_team - SEASON_SUSPENSION_MARGIN ||
                (p->suspension_games > LONG_SUSPENSION && p->get_ability_tier() < LONG_SUSPENSION_TIER))
                m = 0.0;
            if (affiliate_mode && p->age > AFFILIATE_VETERAN_AGE)
                m += (AFFILIATE_AGE_BASE - p->age) * AFFILIATE_AGE_STEP;
            if (protected_by_human(team, *p) && p->team_id != team.team_id)
                p->scouted_values.talent_value = PROTECTED_TALENT;
            scale_keep_values(p, m);
        }
    }

    // Most trims keep nobody by the list (the level holds no more than its
    // target): an empty list is not searched.
    bool free(const PLAYER* p) const { return keep.empty() || !in(keep, p); }
    void take(PLAYER* p) { keep.push_back(p); }

    void build_keep_list()
    {
        IDEAL_ROSTER_TARGETS targets = ideal_roster_targets(league, team.uses_dh());
        std::vector<PLAYER*> order = pool;

        sort_by_scouted(&order, &PLAYER_VALUES::pitching_value_talent);
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        int32_t starters = 0;
        for (PLAYER* p : order)
            if (starters < targets.starters && p->position == 1 &&
                starter_grade_in_step(p, league.league_id, false, main) >= IDEAL_STARTER_GRADE) {
                take(p);
                ++starters;
            }
        if (starters < targets.starters)
            targets.relievers += targets.starters - starters;
        int32_t relievers = 0;
        for (PLAYER* p : order)
            if (relievers < targets.relievers && p->position == 1 && free(p)) {
                take(p);
                ++relievers;
            }

        sort_by_scouted(&order, &PLAYER_VALUES::talent_value);
        for (int32_t position = 2; position <= 9; ++position) {
            int32_t taken = 0;
            for (PLAYER* p : order) {
                if (taken >= targets.at_position[position])
                    break;
                if (p->position == 1 || !free(p))
                    continue;
                if (p->find_best_position(false) == position ||
                    p->calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING) {
                    take(p);
                    ++taken;
                }
            }
        }

        sort_by_scouted(&order, &PLAYER_VALUES::offensive_value);
        int32_t designated = 0;
        int32_t outfielders = 0;
        for (PLAYER* p : order) {
            if (designated >= targets.designated_hitters)
                break;
            if (p->position == 1 || !free(p))
                continue;
            take(p);
            ++designated;
            if (p->find_best_position(false) >= 7)
                ++outfielders;
        }
        if (outfielders == 1 && targets.outfield_bench > 0) {
            --targets.outfield_bench;
            ++targets.infield_bench;
        }

        sort_by_scouted(&order, &PLAYER_VALUES::talent_value);
        bench(order, targets);

        for (PLAYER* p : order) {
            if (int32_t(keep.size()) >= target)
                break;
            if (free(p))
                take(p);
        }
        for (PLAYER* p : order)
            if (free(p) && (protected_by_human(team, *p) ||
                            round_to_int(p->values.talent_value * KEEP_TALENT_FACTOR) >
                                position_table_value(reference.position_potential_avg, *p)))
                take(p);
    }

    // A first baseman who plays fewer than two of second, third and short.
    static bool plays_only_first(const PLAYER* p)
    {
        int32_t infield_spots = 0;
        for (int32_t position : {4, 5, 6})
            if (p->calc_position_rating(false, true, position) > IDEAL_FIELDING_RATING)
                ++infield_spots;
        return infield_spots < 2;
    }

    void bench(const std::vector<PLAYER*>& order, const IDEAL_ROSTER_TARGETS& targets)
    {
        int32_t infield = 0;
        int32_t outfield = 0;
        bool weak_first_baseman = false;
        for (PLAYER* p : order) {
            if (infield >= targets.infield_bench && outfield >= targets.outfield_bench)
                break;
            if (p->position == 1 || !free(p))
                continue;
            const int32_t best = p->find_best_position(false);
            if (best >= 3 && best <= 6 && infield < targets.infield_bench) {
                const bool weak = best == 3 && plays_only_first(p);
                if (weak && weak_first_baseman)
                    continue;
                take(p);
                ++infield;
                weak_first_baseman = weak_first_baseman || weak;
            } else if (best >= 7 && best <= 9 && outfield < targets.outfield_bench) {
                take(p);
                ++outfield;
            }
        }
    }

    void release(PLAYER* p)
    {
        const bool veteran = p->experience > VETERAN_YEARS;
        team.release_player(p, true);
        released = true;
        if (veteran)
            trigger_storyline_event(TRIGGER_PLAYER_RELEASED, current_database, &league, p,
                                    DATA_OBJECT_PLAYER, &team, DATA_OBJECT_TEAM);
    }

    void enforce_reserve_limit(int32_t limit)
    {
        std::vector<PLAYER*> order = pool;
        std::sort(order.begin(), order.end(), [](const PLAYER* a, const PLAYER* b) {
            const int32_t x = a->scouted_values.talent_value;
            const int32_t y = b->scouted_values.talent_value;
            return x != y ? x < y : a->id < b->id;
        });
        int32_t size = int32_t(pool.size());
        for (PLAYER* p : order) {
            if (size <= limit)
                break;
            if (!free(p))
                continue;
            release(p);
            pool.erase(std::find(pool.begin(), pool.end(), p));
            --size;
        }
        sort_by_scouted(&keep, &PLAYER_VALUES::talent_value);
        while (int32_t(keep.size()) > limit) {
            PLAYER* p = keep.back();
            keep.pop_back();
            release(p);
            pool.erase(std::find(pool.begin(), pool.end(), p));
        }
    }

    // Whether a level kept whole (no keep list, no reserve limit) releases
    // anyone, asked before its pricing: the release walk's own questions in
    // its order. The best positions are asked first, as keep_factors asks
    // them: the answer is kept. Asking gives a player without a position
    // first base, which the pricing would then price him at: a level with
    // such a player takes the full walk, unasked, as it did.
    bool releases_anyone()
    {
        for (const PLAYER* p : pool)
            if (p->position == 0)
                return true;
        for (PLAYER* p : pool)
            p->find_best_position(false);
        for (const PLAYER* p : pool)
            if (p->suspension_games >= RELEASE_SUSPENSION)
                return true;
        bool any = false;
        for (PLAYER* p : pool) {
            if (!stays(*p)) {
                any = true;
                break;
            }
            ++extras;
        }
        extras = 0;
        return any;
    }

    bool stays(PLAYER& p) const
    {
        const int32_t left = p.recently_signed_days;
        if (recently_signed(p) && p.suspension_games <= KEPT_SUSPENSION &&
            !(affiliate_mode && ((extras > MANY_EXTRAS && left < SIGNED_10_DAYS_AGO) ||
                                 (extras > SOME_EXTRAS && left < SIGNED_30_DAYS_AGO))))
            return true;
        if ((p.draft_year != 0 && p.draft_year == league.season_year) ||
            (p.prospect_rank >= 1 && p.prospect_rank <= RANKED_PROSPECTS))
            return true;
        const bool extended = p.contract_extension.years > 0;
        if (!affiliate_mode && (recently_signed(p) || extended || p.get_contract_years_left() > 1))
            return true;
        if (affiliate_mode && recently_signed(p) && pool_league.rules_active_roster_limit == 0)
            return true;
        const int32_t bar = position_table_value(reference.position_value_avg, p);
        const int32_t talent = p.values.talent_value;
        if (p.values.overall_value > bar || (p.age < YOUNG_AGE && talent > round_to_int(YOUNG_TALENT_SHARE * bar)) ||
            (p.age < DEVELOPING_AGE && talent > bar) ||
            (!team.has_affiliates() && league.parent_league_id == 0 && talent > bar))
            return true;
        if (p.age < POTENTIAL_AGE && p.get_rating_20_80(reference.league_id, false) > POTENTIAL_GRADE)
            return true;
        if (extended)
            return true;
        if (int64_t(p.get_current_salary()) >= int64_t(reference.rules_player_salary[SALARY_TIER_KEPT]))
            return true;
        return p.age < PERFORMER_AGE && p.calc_current_season_performance() > PERFORMANCE_BAR;
    }
};

// The working lists of a trimming, reused from call to call: every club's
// day trims its lowest level, and each list would otherwise be grown anew.
// A trimming started while one runs gets lists of its own.
struct TRIM_LISTS {
    std::vector<PLAYER*> pool;
    std::vector<PLAYER*> keep;
    std::vector<PLAYER*> rest;
};

class TRIM_LISTS_LEASE {
public:
    TRIM_LISTS_LEASE() : owner_(!busy_), lists_(owner_ ? shared_ : own_) { busy_ = true; }
    ~TRIM_LISTS_LEASE()
    {
        lists_.pool.clear();
        lists_.keep.clear();
        lists_.rest.clear();
        if (owner_)
            busy_ = false;
    }
    TRIM_LISTS_LEASE(const TRIM_LISTS_LEASE&) = delete;
    TRIM_LISTS_LEASE& operator=(const TRIM_LISTS_LEASE&) = delete;

    TRIM_LISTS& lists() { return lists_; }

private:
    static inline TRIM_LISTS shared_;
    static inline bool busy_ = false;
    bool owner_;
    TRIM_LISTS own_;
    TRIM_LISTS& lists_;
};

}  // namespace

bool TEAM::ai_trim_organization()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (parent_team_id != 0 || !league || league->feeding_league_id != 0)
        return false;
    const bool organization_gate = ai_may_manage(AI_KIND_TRANSACTIONS);
    const bool minor_league_gate = has_affiliates() && ai_may_manage(AI_KIND_MINOR_SIGNINGS);
    if (!organization_gate && !minor_league_gate)
        return false;

    TEAM* pool_team = this;
    const bool affiliate_mode = has_affiliates();
    if (affiliate_mode)
        pool_team = get_lowest_affiliate();
    const LEAGUE* pool_league = pool_team ? database->get_league(pool_team->league_id) : nullptr;
    if (!pool_league || (affiliate_mode && pool_league->league_state == LEAGUE_STATE_PLAYOFFS))
        return false;
    const LEAGUE* reference = pool_league;
    if (pool_league->parent_league_id != 0)
        if (const LEAGUE* parent = database->get_league(pool_league->parent_league_id))
            reference = parent;

    if (affiliate_mode)
        pool_team->build_roster_list();
    else
        build_reserve_list();
    PTRARRAY& list = pool_team->player_list;
    TRIM_LISTS_LEASE lease;
    TRIM_LISTS& lists = lease.lists();
    TRIMMING trim{*this, *league, *reference, *pool_league, affiliate_mode, 0, lists.pool, lists.keep, 0, false};
    for (int32_t i = 0; i < list.count; ++i) {
        auto* p = static_cast<PLAYER*>(list.get(i));
        if (p && !p->deleted)
            trim.pool.push_back(p);
    }
    if (trim.pool.empty())
        return false;
    if (affiliate_mode)
        trim.target = (pool_league->rules_active_roster_limit ? pool_league->rules_active_roster_limit
                                                              : DEFAULT_ACTIVE_LIMIT) +
                      AFFILIATE_EXTRA_PLACES;
    else
        trim.target = league->reserve_roster_limit ? league->reserve_roster_limit : DEFAULT_RESERVE_LIMIT;

    // A level within its target and under any reserve limit builds no keep
    // list: a player goes for a long suspension or by the release rules,
    // which read his own values, contract and position, never the scouted
    // block. Most days nobody goes, and the club's pricing would be left
    // unread: every later step that judges these players prices them for
    // its own view first.
    const int32_t reserve_limit = league->reserve_roster_limit;
    const bool limit_enforced = !affiliate_mode && reserve_limit > 0 && int32_t(trim.pool.size()) > reserve_limit;
    if (int32_t(trim.pool.size()) <= trim.target && !limit_enforced && !trim.releases_anyone())
        return false;
    SCOUTED_VALUES_STEP step;
    update_scouted_values_for_players(team_viewer_id(*this), &list, this);
    trim.keep_factors();
    if (int32_t(trim.pool.size()) > trim.target)
        trim.build_keep_list();

    if (limit_enforced)
        trim.enforce_reserve_limit(reserve_limit);

    std::vector<PLAYER*>& rest = lists.rest;
    for (PLAYER* p : trim.pool)
        if (trim.free(p))
            rest.push_back(p);
    for (PLAYER*& p : rest)
        if (p->suspension_games >= RELEASE_SUSPENSION) {
            trim.release(p);
            p = nullptr;
        }
    for (PLAYER* p : rest) {
        if (!p)
            continue;
        if (trim.stays(*p))
            ++trim.extras;
        else
            trim.release(p);
    }
    return trim.released;
}
