// The computer's choice of a team's active roster: the roster is thrown away
// and built again from the organisation, position by position, within the
// league's roster setup, its foreign-player limits and the team's focus.
// An affiliate only copies its healthy roster-list players up to its limit.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/foreign_person.h"
#include "model/team/roster_list_append.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/roster_id_set.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"

namespace {

// The marks of the lists the choice asks of every organisation player, kept
// from run to run for their room.
LIST_MARKS& choice_marks()
{
    static LIST_MARKS marks;
    return marks;
}

constexpr int32_t PLAYABLE_RATING = 25;
constexpr int32_t UNLIMITED_ROSTER = 150;

bool is_bench_infield(int32_t position)
{
    return position < 7;
}

// Each candidate's place in the order just sorted; false when two keys are
// alike (a player listed twice), where a new sort may place them otherwise.
bool note_places(std::vector<ROSTER_CANDIDATE>& candidates)
{
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0 && candidates[i - 1].sort_key <= candidates[i].sort_key)
            return false;
        candidates[i].overall_place = int32_t(i);
    }
    return true;
}

}  // namespace

int16_t PLAYER_VALUES::*roster_sort_member(ROSTER_SORT_KEY key)
{
    switch (key) {
    case BY_PITCHING:
        return &PLAYER_VALUES::pitching_value;
    case BY_PITCHING_VS_LEFT:
        return &PLAYER_VALUES::pitching_value_vsl;
    case BY_OFFENSIVE:
        return &PLAYER_VALUES::offensive_value;
    case BY_TALENT:
        return &PLAYER_VALUES::talent_value;
    case BY_OVERALL:
    default:
        return &PLAYER_VALUES::overall_value;
    }
}

int32_t roster_sort_value(const PLAYER& p, ROSTER_SORT_KEY key)
{
    return p.scouted_values.*roster_sort_member(key);
}

void ROSTER_RUN::restore_places()
{
    placed.resize(candidates.size());
    for (const ROSTER_CANDIDATE& c : candidates)
        placed[size_t(c.overall_place)] = c;
    // The laid-out list becomes the candidates; the old one is the next
    // layout's buffer. Nothing holds a candidate across the restore.
    candidates.swap(placed);
}

ROSTER_RUN::ROSTER_RUN(TEAM* team_, LEAGUE* league_) : team(team_), league(league_), target_list(ROSTER_ACTIVE) {}

void ROSTER_RUN::sort(ROSTER_SORT_KEY key)
{
    // Nothing changes a value or an id while the sort runs: read once, each
    // comparison answers as it would reading the players.
    for (ROSTER_CANDIDATE& c : candidates)
        c.sort_key = roster_sort_key(roster_sort_value(*c.player, key), c.player->id);
    std::sort(candidates.begin(), candidates.end(),
              [](const ROSTER_CANDIDATE& a, const ROSTER_CANDIDATE& b) { return a.sort_key > b.sort_key; });
}

bool ROSTER_RUN::foreign_ok(const PLAYER* p) const
{
    // A league without a limit lets anyone come, known without the call.
    return !league || league->rules_foreigner_limit == 0 ||
           team->may_add_foreign_player(league, p, foreign_pitchers, foreign_hitters);
}

void ROSTER_RUN::begin_fill()
{
    fill_ids.clear();
    fill_next = -1;
    if (!team || target_list < 0 || target_list >= TEAM_ROSTER_LISTS)
        return;
    const int32_t(&slots)[TEAM_ROSTER_SLOTS] = team->rosters[target_list];
    // One pass that ORs the slots together: the list is mostly empty here.
    if (no_id_in(slots)) {
        fill_next = 0;
        // Room for every id the fill can put, made once rather than grown
        // by each insert.
        fill_ids.reserve(std::min(candidates.size(), size_t(TEAM_ROSTER_SLOTS)));
    }
}

// As put_in_roster_list: true when he is on the list, also when he was.
bool ROSTER_RUN::put_in_target_list(int32_t id)
{
    if (fill_next < 0)
        return put_in_roster_list(team, target_list, id) >= 0;
    if (id <= 0)
        return false;
    const auto at = std::lower_bound(fill_ids.begin(), fill_ids.end(), id);
    if (at != fill_ids.end() && *at == id)
        return true;
    if (fill_next >= TEAM_ROSTER_SLOTS)
        return false;
    team->rosters.set(target_list, fill_next++, id);
    fill_ids.insert(at, id);
    return true;
}

bool ROSTER_RUN::add(ROSTER_CANDIDATE& c)
{
    PLAYER* p = c.player;
    if (!put_in_target_list(p->id))
        return false;
    c.taken = true;
    if (target_list == ROSTER_ACTIVE)
        p->is_active = 1;
    ++n;
    if (is_foreign_player(team->team_id, team->league_id, p))
        ++(p->position == 1 ? foreign_pitchers : foreign_hitters);
    return true;
}

void ROSTER_RUN::set_quotas()
{
    limit = league->rules_active_roster_limit;
    if (limit == 0)
        limit = (league->feeding_league_id != 0 || league->use_historical_lineups) ? UNLIMITED_ROSTER : DEFAULT_ROSTER;
    const bool dh = league->sub_league_uses_dh(team->sub_league_id);
    const int32_t needs[POSITIONS] = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, dh ? 1 : 0};
    std::copy(std::begin(needs), std::end(needs), need);
    std::fill(std::begin(filled), std::end(filled), 0);
    sp_quota = std::max<int32_t>(0, league->rotation_size);
    rp_quota = std::max<int32_t>(0, dh ? league->relievers_dh : league->relievers_non_dh);
    const int32_t position_players = dh ? league->position_players_dh : league->position_players_non_dh;
    const int32_t bench = std::max<int32_t>(0, position_players - (dh ? 10 : 9));
    ob_quota = bench / 2;
    ib_quota = bench / 2 + bench % 2;
    sp = rp = ib = ob = n = 0;
    foreign_pitchers = foreign_hitters = 0;
    may_move_positions = team->ai_may_manage(AI_KIND_TRANSACTIONS);
    main_league = current_database ? DATABASE::get_main_league(current_database) : nullptr;
}

void ROSTER_RUN::add_returning_players()
{
    sort(BY_OVERALL);
    // The passes that follow ask this order again, and no value or id
    // changes before they do.
    overall_places_noted = note_places(candidates);
    for (ROSTER_CANDIDATE& c : candidates) {
        PLAYER* p = c.player;
        if (c.taken)
            continue;
        if (!((p->was_on_dl && p->team_id == team->team_id) || (p->injury_left > 0 && p->was_on_active)))
            continue;
        if (p->position == 1) {
            const int32_t g = p->rate_as_starting_pitcher(team->league_id, false, main_league);
            if ((g >= 3 || p->role == 11) && (p->must_be_active || sp < sp_quota)) {
                ++sp;
                add(c);
            } else if (g < 3 && (p->must_be_active || rp < rp_quota)) {
                ++rp;
                add(c);
            }
            continue;
        }
        const int32_t b = std::clamp(c.best_position, 0, POSITIONS - 1);
        if (filled[b] < need[b]) {
            ++filled[b];
        } else if (filled[POSITION_DH] < need[POSITION_DH]) {
            ++filled[POSITION_DH];
        } else if (is_bench_infield(b) ? ib < ib_quota : ob < ob_quota) {
            ++(is_bench_infield(b) ? ib : ob);
        } else if (p->must_be_active) {
            ++filled[b];
        } else {
            continue;
        }
        add(c);
    }
}

bool ROSTER_RUN::gather_arms_apart()
{
    arms.clear();
    // The order by overall value must stand noted (no id twice), and every
    // pitcher's add must succeed: a list filled slot by slot with room for
    // every candidate, and ids above 0.
    if (!overall_places_noted || fill_next < 0 || size_t(TEAM_ROSTER_SLOTS - fill_next) < candidates.size())
        return false;
    // Room for every candidate, made once rather than grown by each pitcher.
    arms.reserve(candidates.size());
    for (ROSTER_CANDIDATE& c : candidates) {
        const PLAYER* p = c.player;
        if (p->position != 1)
            continue;
        if (p->id <= 0)
            return false;
        arms.push_back(&c);
    }
    return true;
}

void ROSTER_RUN::order_arms(ROSTER_SORT_KEY key, bool apart)
{
    if (!apart) {
        sort(key);
        arms.clear();
        arms.reserve(candidates.size());
        for (ROSTER_CANDIDATE& c : candidates)
            arms.push_back(&c);
        return;
    }
    for (ROSTER_CANDIDATE* c : arms)
        c->sort_key = roster_sort_key(roster_sort_value(*c->player, key), c->player->id);
    std::sort(arms.begin(), arms.end(),
              [](const ROSTER_CANDIDATE* a, const ROSTER_CANDIDATE* b) { return a->sort_key > b->sort_key; });
}

void ROSTER_RUN::fill_by_position()
{
    auto grade = [&](const PLAYER* p) { return p->rate_as_starting_pitcher(team->league_id, false, main_league); };

    // The rotation and the bullpen take pitchers alone. With no id twice the
    // keys are all distinct, so the pitchers sorted apart stand as a sort of
    // every candidate would put them, and the candidates keep the order by
    // overall value the passes after them read. Where the last pitcher
    // leaves one bullpen place open, the hitters behind him would only start
    // a walk in the order against left-handers that takes nobody: each
    // pitcher passed over stays so (taken, or a foreigner over the limit, as
    // the counts only grow), and no add fails.
    const bool apart = gather_arms_apart();

    // The rotation.
    order_arms(BY_PITCHING, apart);
    for (ROSTER_CANDIDATE* arm : arms) {
        ROSTER_CANDIDATE& c = *arm;
        if (sp > sp_quota)
            break;
        PLAYER* p = c.player;
        if (c.taken || p->position != 1 || sp >= sp_quota || !foreign_ok(p) || grade(p) < 3)
            continue;
        ++sp;
        add(c);
    }
    rp_quota += std::max<int32_t>(0, sp_quota - sp);

    // The bullpen; its last place goes to the best arm against left-handed
    // batters when no left-hander was taken.
    bool lefty = false;
    bool resorted = false;
    for (size_t i = 0; i < arms.size() && rp < rp_quota; ++i) {
        if (!resorted && !lefty && rp_quota - rp == 1) {
            resorted = true;
            order_arms(BY_PITCHING_VS_LEFT, apart);
            i = size_t(-1);
            continue;
        }
        ROSTER_CANDIDATE& c = *arms[i];
        PLAYER* p = c.player;
        if (c.taken || p->position != 1 || !foreign_ok(p))
            continue;
        ++rp;
        add(c);
        if (p->throws == 2)
            lefty = true;
    }
    arms.clear();

    // A regular at each position of the field, by overall value: the order
    // the returning players' pass noted, when it did, as no value or id has
    // changed since. The bench asks it again. With no two keys alike each
    // candidate goes back to his place instead of a new sort.
    bool places_noted = overall_places_noted;
    overall_places_noted = false;
    if (places_noted) {
        // Sorted apart, the pitchers left the candidates in that order.
        if (!apart)
            restore_places();
    } else {
        sort(BY_OVERALL);
        places_noted = note_places(candidates);
    }
    for (int32_t pos = 2; pos <= 9; ++pos) {
        for (ROSTER_CANDIDATE& c : candidates) {
            if (filled[pos] >= need[pos])
                break;
            PLAYER* p = c.player;
            if (c.taken || p->position == 1 || !foreign_ok(p))
                continue;
            const int32_t rating = p->calc_position_rating(false, true, pos);
            if (c.best_position != pos && rating <= PLAYABLE_RATING)
                continue;
            ++filled[pos];
            if (may_move_positions && rating > PLAYABLE_RATING)
                p->position = uint8_t(pos);
            if (n < limit)
                add(c);
        }
    }

    // The designated hitter. Without a place open (no designated hitter in
    // the league) the pass takes nobody, and the order by overall value
    // stands for the bench.
    const bool dh_open = filled[POSITION_DH] < need[POSITION_DH];
    if (dh_open || !places_noted)
        sort(BY_OFFENSIVE);
    int32_t outfield_dh = 0;
    for (ROSTER_CANDIDATE& c : candidates) {
        if (filled[POSITION_DH] >= need[POSITION_DH])
            break;
        PLAYER* p = c.player;
        if (c.taken || p->position == 1 || !foreign_ok(p))
            continue;
        ++filled[POSITION_DH];
        if (n < limit) {
            add(c);
            if (c.best_position >= 7 && c.best_position <= 9)
                ++outfield_dh;
        }
    }
    if (outfield_dh == 1 && ob_quota > 0) {
        ++ib_quota;
        --ob_quota;
    }

    // The bench, infield and outfield.
    if (!places_noted)
        sort(BY_OVERALL);
    else if (dh_open)
        restore_places();
    bool plain_first_baseman = false;
    for (ROSTER_CANDIDATE& c : candidates) {
        PLAYER* p = c.player;
        if (c.taken || p->position == 1 || !foreign_ok(p))
            continue;
        const int32_t b = c.best_position;
        bool taken = false;
        if (b >= 3) {
            int32_t middle = 0;
            if (b == 3)
                for (int32_t pos = 4; pos <= 6; ++pos)
                    if (p->calc_position_rating(false, true, pos) > PLAYABLE_RATING)
                        ++middle;
            const bool versatile = middle >= 2;
            if (b <= 6 && ib < ib_quota && (b != 3 || versatile || !plain_first_baseman)) {
                ++ib;
                taken = true;
                if (b == 3 && !versatile)
                    plain_first_baseman = true;
            } else if (b >= 7 && b <= 9 && ob < ob_quota) {
                ++ob;
                taken = true;
            }
        }
        if (taken) {
            if (may_move_positions)
                p->position = uint8_t(b);
            if (n < limit)
                add(c);
        } else if (ib >= ib_quota && ob >= ob_quota) {
            break;
        }
    }

    // Fill up to the limit.
    while (n < limit) {
        bool added = false;
        for (ROSTER_CANDIDATE& c : candidates) {
            if (!c.taken && foreign_ok(c.player)) {
                added = add(c);
                break;
            }
        }
        if (!added)
            break;
    }
}

int64_t lowest_keep_tier_salary(const LEAGUE* league)
{
    if (!league)
        return INT64_MAX;
    int64_t lowest = INT64_MAX;
    for (int32_t tier = 1; tier < LEAGUE_PLAYER_SALARIES; ++tier)
        lowest = std::min(lowest, int64_t(league->rules_player_salary[tier]));
    return lowest;
}

double player_keep_bonus(const LEAGUE* league, const PLAYER* player)
{
    return player_keep_bonus(league, player, lowest_keep_tier_salary(league));
}

double player_keep_bonus(const LEAGUE* league, const PLAYER* player, int64_t lowest_tier_salary)
{
    if (!league || !player)
        return 0.0;
    double s = 0.0;
    const PLAYER_CONTRACT& contract = player->contract;
    if (league->rules_financials) {
        const int32_t year = std::clamp<int32_t>(contract.current_year, 0, PLAYER_CONTRACT_MAX_YEARS - 1);
        const int64_t c = contract.salary[year];
        static constexpr double TIER_BONUS[LEAGUE_PLAYER_SALARIES] = {0.0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.7, 1.0};
        double salary_term = 0.0;
        // The term is the lowest tier's the salary reaches (with ascending
        // tiers, tier 1): the first found from tier 1 up, the others unasked.
        // Below every tier, as most players are, none is asked.
        if (c >= lowest_tier_salary)
            for (int32_t tier = 1; tier < LEAGUE_PLAYER_SALARIES; ++tier)
                if (c >= int64_t(league->rules_player_salary[tier])) {
                    salary_term = TIER_BONUS[tier];
                    break;
                }
        s += salary_term;
        if (c >= int64_t(league->rules_player_salary[3]) && int32_t(contract.years) - int32_t(contract.current_year) > 2)
            s += 0.1;
        if (int64_t(player->contract_extension.salary[0]) >= int64_t(league->rules_player_salary[1]))
            s += 0.3;
        if (contract.is_major) {
            if (player->recently_signed_days > 60)
                s += 0.3;
            else if (player->recently_signed_days > 0)
                s += 0.2;
        }
    }
    if (player->mlb_service_days > 0)
        s += 0.02;
    if (player->mlb_service_years > 0)
        s += 0.02;
    if (player->mlb_service_years > 2)
        s += 0.05;
    if (player->mlb_service_years > 4)
        s += 0.02;
    if (player->mlb_service_years > 8)
        s += 0.02;
    s /= 2.0;
    if (league->parent_league_id == 0 && player->pro_service_years > 11 &&
        const_cast<LEAGUE*>(league)->meets_hall_of_fame_standards(const_cast<PLAYER*>(player)))
        s = 3.0;
    const int32_t d = int32_t(league->season_year) - int32_t(player->draft_year);
    if (d < 4)
        s -= (4 - d) * 0.01;
    if (league->rules_minor_league_options && player->options_used == 3 && !player->option_used_this_year &&
        !player->is_on_waivers) {
        s += 0.02;
        const int32_t code = player->position == 1 ? int32_t(player->role) : int32_t(player->position);
        const int32_t reference = code >= 0 && code < LEAGUE_POSITION_CLASSES ? league->position_potential_ref[code] : 0;
        if (player->age < 26 && player->values.talent_value > reference)
            s += 0.1;
    }
    if (player->must_be_active)
        s += 0.15;
    return s;
}

double team_focus_bonus(const TEAM* team, PLAYER* player)
{
    if (!team || !player)
        return 0.0;
    const int32_t y = player->mlb_service_years;
    if (team->team_focus == 1) {
        // His potential tells only for the first four years; grading it is
        // a full pricing of the player, so it is asked only then.
        if (y >= 4)
            return y >= 6 ? 0.03 : 0.0;
        if (player->get_potential_tier() >= 4)
            return 0.0;
        if (y == 0)
            return -0.07;
        return y < 2 ? -0.05 : -0.03;
    }
    if (team->team_focus == 2) {
        const int32_t age = player->age;
        if (age < 27)
            return y > 0 ? 0.12 : 0.10;
        if (age > 37)
            return -0.08;
        if (age >= 34)
            return -0.05;
        if (age >= 31)
            return -0.03;
    }
    return 0.0;
}

bool TEAM::may_add_foreign_player(const LEAGUE* league, const PLAYER* player, int32_t foreign_pitchers,
                                  int32_t foreign_hitters) const
{
    // Without a limit anyone may come, foreign or not: the nations are asked
    // only where a limit stands.
    if (!league || !player || league->rules_foreigner_limit == 0 ||
        !is_foreign_player(team_id, league->league_id, player))
        return true;
    if (league->rules_foreigner_limit < 0)
        return false;
    if (player->position == 1 && league->rules_foreigner_pitcher_limit != 0)
        return foreign_pitchers < int32_t(league->rules_foreigner_pitcher_limit);
    if (player->position != 1 && league->rules_foreigner_hitter_limit != 0)
        return foreign_hitters < int32_t(league->rules_foreigner_hitter_limit);
    return foreign_pitchers + foreign_hitters < int32_t(league->rules_foreigner_limit);
}

namespace {

// More places while rosters are expanded: young arms who were active first,
// then the 40-man roster's pitchers and hitters by the roster setup's
// proportions, then anyone of the 40-man roster. Prospects of the low
// levels stay down.
void expand_roster(ROSTER_RUN& run)
{
    TEAM* team = run.team;
    const LEAGUE* league = run.league;
    const DATABASE* database = current_database;
    const int32_t state = league->league_state;
    if (!league->rosters_expanded || state == LEAGUE_STATE_SPRING_TRAINING || !team->organization_in_regular_season())
        return;
    if (state == LEAGUE_STATE_PLAYOFFS && !league->postseason_roster_rules && league->team_in_playoffs(team->team_id))
        return;

    const int32_t forty_man = league->rules_secondary_roster_limit;
    int32_t e = league->rules_expanded_roster_limit;
    if (forty_man > 0)
        e = std::min<int32_t>(forty_man, e) - team->count_short_dl_players(true);
    const int32_t hitters_setup = std::max<int32_t>(0, league->position_players_non_dh);
    const int32_t total_setup = std::max<int32_t>(
        1, std::max<int32_t>(0, league->rotation_size) + std::max<int32_t>(0, league->relievers_non_dh) + hitters_setup);
    const int32_t open = e - run.n;
    int32_t hitters = int32_t(std::lround(double(open) * hitters_setup / total_setup));
    int32_t pitchers = open - hitters;
    run.sort(BY_TALENT);
    if (open <= 0)
        return;

    const bool late = state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS;
    const bool deep_system = late && team->count_affiliates() >= 3;
    auto team_in_league = [&](const PLAYER* p) -> const TEAM* {
        const int32_t id = p->find_team_in_league(league->league_id, -1);
        return id > 0 && database ? database->get_team(id) : nullptr;
    };
    auto low_level = [&](const PLAYER* p) {
        const TEAM* at = deep_system ? team_in_league(p) : nullptr;
        return at && at->level >= 4 && at->level <= 6;
    };
    auto young_arm = [](PLAYER* p) {
        return p->position == 1 && !p->is_on_dl && p->age <= 25 &&
               (p->get_potential_tier() >= 4 || (p->prospect_rank >= 1 && p->prospect_rank <= 100));
    };
    auto on_forty_man = [&](const PLAYER* p) { return forty_man == 0 || p->was_on_secondary; };

    for (ROSTER_CANDIDATE& c : run.candidates) {
        if (run.n >= e)
            break;
        PLAYER* p = c.player;
        if (!c.taken && p->was_on_active && young_arm(p) && !low_level(p) && run.foreign_ok(p) && run.add(c))
            --pitchers;
    }

    // Young arms of the lower levels keep their 40-man place and develop
    // there: each one taken out lowers the ceiling.
    if (forty_man > 0 && deep_system) {
        for (auto it = run.candidates.begin(); it != run.candidates.end() && run.n < e;) {
            PLAYER* p = it->player;
            bool stays_down = false;
            if (!it->taken && p->was_on_secondary && young_arm(p) && run.foreign_ok(p)) {
                const TEAM* at = team_in_league(p);
                const bool developing = p->mlb_service_days == 0 && p->get_potential_tier() > 5 && p->age < 23;
                stays_down = (!at || at->level >= 4 || developing) && (!at || at->level < 7);
            }
            if (stays_down) {
                it = run.candidates.erase(it);
                --e;
            } else {
                ++it;
            }
        }
    }

    auto eligible = [&](const ROSTER_CANDIDATE& c) {
        const PLAYER* p = c.player;
        return !c.taken && !p->is_on_dl && on_forty_man(p) && !low_level(p) && run.foreign_ok(p);
    };
    run.sort(BY_PITCHING);
    for (ROSTER_CANDIDATE& c : run.candidates) {
        if (run.n >= e || pitchers <= 0)
            break;
        if (c.player->position == 1 && eligible(c) && run.add(c))
            --pitchers;
    }
    run.sort(BY_OVERALL);
    for (ROSTER_CANDIDATE& c : run.candidates) {
        if (run.n >= e || hitters <= 0)
            break;
        if (c.player->position != 1 && eligible(c) && run.add(c))
            --hitters;
    }
    for (ROSTER_CANDIDATE& c : run.candidates) {
        if (run.n >= e)
            break;
        if (eligible(c))
            run.add(c);
    }
}

// An affiliate's active roster: its roster-list players off the disabled
// lists, in slot order, up to the limit (0: none). Only the filled slots
// are visited: a list holds some thirty players in its 200 slots. Flattened,
// so that the walk over the slots' masks stays in line whatever else the
// file holds.
// active: the team's active list, handed out for writing and cleared.
[[gnu::flatten]] void copy_healthy_listed_to_active(TEAM& team, int32_t (&active)[TEAM_ROSTER_SLOTS],
                                                    const DATABASE& database, const ROSTER_ID_SET& disabled,
                                                    int32_t limit)
{
    int32_t copied = 0;
    const int32_t(&listed)[TEAM_ROSTER_SLOTS] = team.rosters[ROSTER_ALL];
    // Most organisations have nobody on a disabled list: no id is asked.
    const bool none_disabled = disabled.empty();
    bool full = false;
    for_each_listed_slot(listed, [&](int32_t slot) {
        if (full)
            return;
        const int32_t id = listed[slot];
        if (id > 0 &&
            (none_disabled || !(disabled.complete() ? disabled.contains(id) : team.is_on_disabled_list(id, false)))) {
            active[slot] = id;
            if (PLAYER* p = database.get_player(id))
                p->is_active = 1;
            ++copied;
        }
        if (limit != 0 && copied >= limit)
            full = true;
    });
}

}  // namespace

void TEAM::select_active_roster(bool unrestricted)
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;

    if (parent_team_id != 0) {
        build_roster_list();
        select_listed_affiliate_roster(*this);
        return;
    }

    // A top team's choice draws its organisation list first.
    build_organization_list();
    select_listed_active_roster(*this, unrestricted);
}

void select_listed_affiliate_roster(TEAM& team)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    if (!league || team.parent_team_id == 0)
        return;
    // The walk writes players alone: the list's block and count are read
    // once, not again after every flag written.
    void* const* const listed = team.player_list.data;
    const int32_t count = team.player_list.count;
    for (int32_t i = 0; i < count; ++i) {
        auto* p = static_cast<PLAYER*>(listed[i]);
        p->was_on_active = 0;
        p->is_active = 0;
    }
    // Counted as written once: the copy below writes the list it hands out.
    int32_t(&active)[TEAM_ROSTER_SLOTS] = team.rosters.edit(ROSTER_ACTIVE);
    std::ranges::fill(active, 0);
    const int32_t limit = league->rules_active_roster_limit;
    const bool in_season = league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    ROSTER_ID_SET disabled;
    disabled.gather_organisation_dl(team);
    // In season the copy stops once the limit is reached.
    copy_healthy_listed_to_active(team, active, *database, disabled, limit != 0 && in_season ? limit : 0);
}

void select_listed_active_roster(TEAM& team, bool unrestricted)
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    if (!league || team.parent_team_id != 0)
        return;

    ROSTER_RUN run(&team, league);

    // Every organisation player as he stood, then a clean active roster.
    // The marks write players alone, so the working list stays the
    // organisation list for the candidates below.
    run.previous.reserve(size_t(team.player_list.count));
    // The three lists are asked of every player: their ids are marked once,
    // each question is then one read by his id, with no list sorted for it.
    // An id beyond the marks is asked of the lists themselves.
    LIST_MARKS& marks = choice_marks();
    const bool marked = marks.open(database->players.count);
    if (marked) {
        marks.mark_list(team.rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
        marks.mark_list(team.rosters[ROSTER_40_MAN], LIST_MARKS::FORTY_MAN);
        marks.mark_organisation_dl(team);
    }
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team.player_list.get(i));
        const int32_t id = p->id;
        const bool by_marks = marked && marks.covers(id);
        const uint32_t on = by_marks ? marks.kinds(id) : 0;
        p->was_on_active = (by_marks ? (on & LIST_MARKS::ACTIVE) != 0 : team.is_on_active_roster(id)) ? 1 : 0;
        p->was_on_secondary = (by_marks ? (on & LIST_MARKS::FORTY_MAN) != 0 : team.is_on_40_man_roster(id)) ? 1 : 0;
        p->is_on_dl = (by_marks ? (on & LIST_MARKS::DISABLED) != 0 : team.is_on_disabled_list(id, false)) ? 1 : 0;
        p->is_active = 0;
        run.previous.push_back(p);
    }
    if (marked)
        marks.close();
    // Mostly chosen again as it stood.
    TEAM_ROSTER_TABLE::REWRITE rewrite(team.rosters, ROSTER_ACTIVE);
    std::ranges::fill(team.rosters.edit(ROSTER_ACTIVE), 0);
    if (team.player_list.count == 0)
        return;

    // Working values and candidates.
    run.candidates.reserve(size_t(team.player_list.count));
    const bool three_affiliates = team.count_affiliates() >= 3;
    const bool block_fictional = league->historical_league && league->block_fictional_players;
    // Nothing in the walk writes the league's salary tiers.
    const int64_t lowest_tier_salary = lowest_keep_tier_salary(league);
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team.player_list.get(i));
        const int32_t best = p->find_best_position(false);
        double m = 0.0;
        if (p->was_on_active || p->just_signed || p->was_on_dl)
            m = (p->recently_signed_days > 0 && p->contract.is_major) ? 0.15 : 0.1;
        m += player_keep_bonus(league, p, lowest_tier_salary) + team_focus_bonus(&team, p);
        // Single A and below count less. An affiliate below the Rookie
        // League (an international club at level 7) is as low: were it
        // spared, its players would outrank the Rookie League's in every
        // run and the two levels would trade players back and forth.
        if (three_affiliates) {
            const TEAM* at = database->get_team(p->team_id);
            if (at && at->level >= 4)
                m -= 0.2;
        }
        if (league->rules_minor_league_options && p->was_on_active && p->options_used == 3 &&
            !p->option_used_this_year && !p->is_on_waivers && p->prospect_rank >= 1 && p->prospect_rank <= 100 &&
            p->age <= 25)
            m += 1.0;
        // Without a bonus the scaling leaves each value as it is: many a
        // minor leaguer has none.
        if (m != 0.0) {
            PLAYER_VALUES& v = p->scouted_values;
            v.overall_value = scale_working_value(v.overall_value, m);
            v.offensive_value = scale_working_value(v.offensive_value, m);
            v.pitching_value = scale_working_value(v.pitching_value, m);
        }
        p->just_signed = 0;

        if (p->is_on_dl || p->is_on_dl60)
            continue;
        if (p->injury_left > 0 && p->team_id != team.team_id)
            continue;
        if (p->designated_for_assignment && p->is_on_waivers && (p->claimed_team_id != 0 || p->days_on_waivers_left > 0))
            continue;
        if (block_fictional && p->historical_id.is_empty())
            continue;
        if (p->stay_at_level && p->team_id != team.team_id)
            continue;
        if (p->rehab_days_left > 1)  // on a rehab assignment
            continue;
        run.candidates.push_back({p, best, false, 0});
    }

    run.set_quotas();
    run.begin_fill();
    run.add_returning_players();
    run.fill_by_position();
    expand_roster(run);
    run.end_fill();

    run_roster_follow_ups(run, unrestricted);
}
