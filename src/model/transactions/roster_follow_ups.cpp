// What a top team's new active roster means for the rest of the
// organisation: out-of-options players are fought for, newcomers are moved
// up, players who lost their place go to the disabled list, to waivers or
// are released, the 40-man roster is rebuilt with its prospects protected,
// and in the playoffs the playoff roster is chosen the same way as the
// active one.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/roster_list_append.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/release_and_waivers.h"
#include "model/transactions/roster_id_set.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray_append.h"

namespace {

const char* const FROM_ACTIVE_TEXT = " was designated for assignment and placed on waivers (from active).";
const char* const IRREVOCABLE_TEXT = " was designated for assignment and placed on irrevocable waivers.";
const char* const OFF_40_MAN_TEXT = " was designated for assignment, placed on waivers and taken off the 40-man roster.";
const char* const WAIVERS_TEXT = " was designated for assignment and placed on waivers.";
const char* const REMOVED_TEXT = " was removed from the 40-man roster.";
const char* const ADDED_TEXT = " was placed on the 40-man roster.";

constexpr int32_t LONG_LIST_INJURY = 59;  // longer injuries go to the 60-day list

void write_move_line(TEAM* team, const PLAYER& player, const char* text, bool major)
{
    const std::string line = std::string(player_position_text(player)) + " " + player_move_link(player) + text;
    team->add_transaction_line(line.c_str(), major, true);
}

// Three option years used, none this season, and not on waivers: sending
// him down means exposing him to waivers.
bool out_of_options(const LEAGUE& league, const PLAYER& p)
{
    return league.rules_minor_league_options && p.options_used == 3 && !p.option_used_this_year && !p.is_on_waivers;
}

// A designated player another team claimed, or whose waiver days still run.
bool held_by_waivers(const PLAYER& p)
{
    return p.designated_for_assignment && p.is_on_waivers && (p.claimed_team_id != 0 || p.days_on_waivers_left > 0);
}

bool top_99_prospect(const PLAYER& p)
{
    return p.prospect_rank >= 1 && p.prospect_rank <= 99;
}

bool worth_fighting_for(PLAYER& p)
{
    // The rank and the age are asked before the tiers: grading him is the
    // costly part.
    return top_99_prospect(p) || p.get_ability_tier() > 5 || (p.age < 25 && p.get_potential_tier() > 3);
}

int32_t position_or_role(const PLAYER& p)
{
    return p.position == 1 ? int32_t(p.role) : int32_t(p.position);
}

int32_t reference_talent(const LEAGUE& league, const PLAYER& p)
{
    const int32_t code = position_or_role(p);
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? league.position_potential_ref[code] : 0;
}

PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// The 40-man roster while it is filled from empty: nobody else writes it
// meanwhile, so each new player takes the next slot, and the ids put so far
// answer whether he holds one already, without the search of all 200 slots.
// With the rebuild's marks open the ids are marked there, each question one
// read by the id; an id beyond them is kept in the set.
class FORTY_MAN_FILL {
public:
    FORTY_MAN_FILL(int32_t (&slots)[TEAM_ROSTER_SLOTS], LIST_MARKS* marks) : slots(slots), marks(marks)
    {
        std::fill(std::begin(slots), std::end(slots), 0);
        held.gather(slots);
    }

    // As put_in_roster_list: true when he is on it, also when he was.
    bool put(int32_t id)
    {
        if (id <= 0)
            return false;
        if (holds(id))
            return true;
        if (next >= TEAM_ROSTER_SLOTS)
            return false;
        slots[next++] = id;
        if (marks && marks->covers(id))
            marks->mark(id, LIST_MARKS::FORTY_MAN);
        else
            held.insert(id);
        return true;
    }

    // He was put on the list (an id above 0).
    bool holds(int32_t id) const
    {
        return marks && marks->covers(id) ? (marks->kinds(id) & LIST_MARKS::FORTY_MAN) != 0 : held.contains(id);
    }

private:
    int32_t (&slots)[TEAM_ROSTER_SLOTS];
    LIST_MARKS* marks;
    int32_t next = 0;
    ROSTER_ID_SET held;  // never full: it holds more ids than the list has slots
};
static_assert(ROSTER_ID_SET::CAPACITY >= TEAM_ROSTER_SLOTS);

// The marks of the lists the 40-man rebuild asks, open while it lives; null
// when another rebuild holds them.
class FORTY_MAN_MARKS {
public:
    FORTY_MAN_MARKS() : open_(current_database && shared().open(current_database->players.count)) {}
    ~FORTY_MAN_MARKS()
    {
        if (open_)
            shared().close();
    }
    FORTY_MAN_MARKS(const FORTY_MAN_MARKS&) = delete;
    FORTY_MAN_MARKS& operator=(const FORTY_MAN_MARKS&) = delete;
    LIST_MARKS* marks() { return open_ ? &shared() : nullptr; }

private:
    static LIST_MARKS& shared()
    {
        static LIST_MARKS marks;
        return marks;
    }
    const bool open_;
};

// 1. Out-of-options players who would lose their place are fought for.
void protect_out_of_options(ROSTER_RUN& run)
{
    for (ROSTER_CANDIDATE& c : run.candidates) {
        PLAYER* p = c.player;
        // Out of options first: few are, and the active roster's question
        // reads its 200 slots.
        if (!p->was_on_active || !out_of_options(*run.league, *p) || run.team->is_on_active_roster(p->id))
            continue;
        if (worth_fighting_for(*p))
            run.team->swap_into_roster(p, true);
    }
}

// The marks of the roster list the move up asks of every active player.
LIST_MARKS& listed_marks()
{
    static LIST_MARKS marks;
    return marks;
}

// 2. Players chosen from the affiliates move up; everyone active is active
// in full.
void move_up(TEAM* team)
{
    // Walked by its filled slots as it stood: a move up may write the list.
    int32_t active[TEAM_ROSTER_SLOTS];
    std::copy(std::begin(team->rosters[ROSTER_ACTIVE]), std::end(team->rosters[ROSTER_ACTIVE]), active);
    // The roster list is asked of every active player: its ids are marked
    // once (the walk's own marks, by the one kind it asks) and marked again
    // after a move up, which may write it. An id beyond the marks, or a walk
    // inside another's moves, asks the list.
    constexpr uint32_t LISTED = LIST_MARKS::ACTIVE;
    LIST_MARKS& marks = listed_marks();
    const bool marked = current_database && marks.open(current_database->players.count);
    const auto mark = [&] {
        if (!marked)
            return;
        marks.renew();
        marks.mark_list(team->rosters[ROSTER_ALL], LISTED);
    };
    mark();
    const auto listed = [&](int32_t id) {
        if (marked && marks.covers(id))
            return (marks.kinds(id) & LISTED) != 0;
        return std::find(std::begin(team->rosters[ROSTER_ALL]), std::end(team->rosters[ROSTER_ALL]), id) !=
               std::end(team->rosters[ROSTER_ALL]);
    };
    for_each_listed_id(active, [&](int32_t id) {
        PLAYER* p = player_of(id);
        if (!p)
            return;
        if (!listed(id)) {
            team->place_on_active_roster(p);
            mark();
        }
        p->is_active = 1;
        p->designated_for_assignment = 0;
        p->rehab_interrupted = 0;
        p->rehab_days_left = 0;
    });
    if (marked)
        marks.close();
}

// The marks of the two lists the dropped players' pass asks.
LIST_MARKS& dropped_marks()
{
    static LIST_MARKS marks;
    return marks;
}

// 3. Players who lost their place: listed, designated, released, or left
// for the distribution to send down.
void handle_dropped_players(ROSTER_RUN& run)
{
    TEAM* team = run.team;
    const LEAGUE& league = *run.league;
    // The two lists asked of the players who had a place, marked by player
    // id and marked again after each move: a move may change either. An id
    // beyond the marks, or a pass run inside another's moves, asks the lists.
    LIST_MARKS& marks = dropped_marks();
    const bool marked = current_database && marks.open(current_database->players.count);
    auto mark = [&] {
        if (!marked)
            return;
        marks.renew();
        marks.mark_list(team->rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
        marks.mark_list(team->rosters[ROSTER_DL60], LIST_MARKS::DISABLED);
    };
    mark();
    for (PLAYER*& p : run.previous) {
        if (!p)
            continue;
        // Only a player who was active or on the list can have lost a
        // place: most of the organisation never had one, and for them the
        // lists are not asked.
        if (!(p->was_on_active || p->was_on_dl) || p->rehab_days_left != 0 || held_by_waivers(*p))
            continue;
        const int32_t id = p->id;
        const bool by_marks = marked && marks.covers(id);
        const uint32_t on = by_marks ? marks.kinds(id) : 0;
        if (by_marks ? (on & (LIST_MARKS::ACTIVE | LIST_MARKS::DISABLED)) != 0
                     : team->is_on_active_roster(id) || team->is_on_disabled_list(id, true))
            continue;
        const bool major = p->was_on_active != 0;
        if (p->must_be_active) {
            team->release_player(p, true);
            p = nullptr;
        } else if (p->injury_is_injured) {
            team->place_on_disabled_list(p, p->injury_left > LONG_LIST_INJURY);
            p = nullptr;
        } else if (p->mlb_service_years > 4 && p->can_refuse_assignment(0)) {
            if (league.rules_waiver_period_length > 0 && !p->designated_for_assignment) {
                write_move_line(team, *p, FROM_ACTIVE_TEXT, major);
                designate_and_place_on_waivers(team, p, false, false);
            } else {
                team->release_player(p, true);
                p = nullptr;
            }
        } else if (out_of_options(league, *p)) {
            write_move_line(team, *p, IRREVOCABLE_TEXT, major);
            designate_and_place_on_waivers(team, p, true, false);
        } else {
            // Left for the distribution to send down: nothing moved, and
            // the lists stand as marked.
            continue;
        }
        mark();
    }
    if (marked)
        marks.close();
    run.previous.erase(std::remove(run.previous.begin(), run.previous.end(), nullptr), run.previous.end());
}

// The levels are refilled in full on the days that change them (opening
// day, roster expansion, the drafts, the playoffs), on the first of a month
// of the regular season, and whenever the set-up is asked for.
bool distribution_is_full(const TEAM& team, bool unrestricted)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (unrestricted || !world)
        return unrestricted;
    static const int32_t EVENTS[] = {LEAGUE_EVENT_REGULAR_SEASON_BEGINS, LEAGUE_EVENT_ROSTER_EXPANSION,
                                     LEAGUE_EVENT_INAUGURAL_DRAFT,       LEAGUE_EVENT_FREE_AGENT_DRAFT,
                                     LEAGUE_EVENT_PLAYOFFS_BEGIN,        LEAGUE_EVENT_FIRST_YEAR_DRAFT};
    for (int32_t type : EVENTS)
        if (world->is_event_today(false, team.league_id, type))
            return true;
    return world->current_date.day == 1 && team.organization_in_regular_season();
}

}  // namespace

void run_roster_follow_ups(ROSTER_RUN& run, bool unrestricted)
{
    TEAM* team = run.team;
    const DATABASE* database = current_database;
    const bool bulk = database && database->bulk_setup_in_progress;

    protect_out_of_options(run);
    move_up(team);
    if (!bulk && !team->allstar_team)
        handle_dropped_players(run);
    if (team->parent_team_id == 0 && run.league->rules_secondary_roster_limit > 0)
        team->manage_40_man_roster();
    // Everyone who did not make it, or was moved, finds his level. The
    // first player makes the pool's block, sized for all of them, and the
    // rest are written into it in place while it has room.
    PTRARRAY pool(int16_t(64), int32_t(run.previous.size()));
    for (PLAYER* p : run.previous)
        append_item(pool, p);
    team->distribute_minor_leaguers(&pool, distribution_is_full(*team, unrestricted));
    if (team->uses_playoff_roster())
        team->select_playoff_roster();
}

PLAYER* TEAM::swap_into_roster(PLAYER* player, bool active_only)
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!player || !league)
        return nullptr;
    const int64_t salary_cap = 2 * int64_t(league->rules_minimum_salary);
    const int32_t talent_below = round_to_int(0.8 * player->scouted_values.talent_value);
    const int32_t best = player->find_best_position(false);

    PLAYER* candidates[TEAM_ROSTER_SLOTS];
    int32_t count = 0;
    for (int32_t id : rosters[ROSTER_ACTIVE])
        if (PLAYER* p = id != player->id ? player_of(id) : nullptr)
            candidates[count++] = p;
    // Lowest talent first; on a tie the higher id first.
    std::sort(candidates, candidates + count, [](const PLAYER* a, const PLAYER* b) {
        if (a->scouted_values.talent_value != b->scouted_values.talent_value)
            return a->scouted_values.talent_value < b->scouted_values.talent_value;
        return a->id > b->id;
    });
    auto cheap_and_weaker = [&](const PLAYER* p) {
        return int64_t(p->get_current_salary()) <= salary_cap && p->scouted_values.talent_value < talent_below;
    };
    PLAYER* replaced = nullptr;
    for (int32_t i = 0; i < count && !replaced; ++i) {
        PLAYER* p = candidates[i];
        if (p->find_best_position(false) == best && cheap_and_weaker(p) && p->get_ability_stars() < 2.0)
            replaced = p;
    }
    for (int32_t i = 0; i < count && !replaced; ++i) {
        PLAYER* p = candidates[i];
        if (p->position == 1 && p->role == 12 && cheap_and_weaker(p) && p->get_ability_stars() <= 1.0)
            replaced = p;
    }
    if (!replaced)
        return nullptr;

    // A slot he holds already is not given to him twice.
    const bool takes_active = (player->was_on_active || player->is_on_dl) && !is_on_active_roster(player->id);
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        if (rosters[ROSTER_ACTIVE][slot] == replaced->id)
            rosters.set(ROSTER_ACTIVE, slot, takes_active ? player->id : 0);
    if (!active_only) {
        const bool on_40 = is_on_40_man_roster(player->id);
        bool given = false;
        for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot) {
            if (rosters[ROSTER_40_MAN][slot] != replaced->id)
                continue;
            rosters.set(ROSTER_40_MAN, slot, on_40 || given ? 0 : player->id);
            given = true;
        }
    }
    replaced->is_active = 0;
    player->is_active = is_on_active_roster(player->id) ? 1 : 0;
    return replaced;
}

void TEAM::manage_40_man_roster()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league || parent_team_id != 0)
        return;
    const int32_t limit = league->rules_secondary_roster_limit;
    // Without a limit the league keeps no 40-man roster to rebuild.
    if (limit <= 0)
        return;
    WORLD* world = database->world;

    build_organization_list();
    std::vector<PLAYER*> organisation;
    organisation.reserve(size_t(player_list.count));
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(player_list.get(i)))
            organisation.push_back(p);

    // The active roster and the club's own 60-day list are asked of every
    // player, and the 40-man list of every candidate in each pass: their
    // ids are marked for the rebuild, each question one read by his id.
    // Without the marks (or for an id beyond them) the lists are asked.
    FORTY_MAN_MARKS open_marks;
    LIST_MARKS* marks = open_marks.marks();
    if (marks) {
        marks->mark_list(rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
        marks->mark_list(rosters[ROSTER_DL60], LIST_MARKS::DISABLED);
    }
    const auto marked = [&](int32_t id) { return marks && marks->covers(id); };

    // 1. The active roster and the short disabled list hold their places.
    FORTY_MAN_FILL forty_man(rosters.edit(ROSTER_40_MAN), marks);
    int32_t count = 0;
    std::vector<PLAYER*> rest;
    rest.reserve(organisation.size());
    // Only the 40-man list changes in this walk.
    for (PLAYER* p : organisation) {
        const int32_t id = p->id;
        // Whether his id is marked is asked once: that stands for the whole rebuild.
        const bool by_marks = marked(id);
        const uint32_t on = by_marks ? marks->kinds(id) : 0;
        const bool active = by_marks ? (on & LIST_MARKS::ACTIVE) != 0 : is_on_active_roster(id);
        const bool holds_place =
            active || ((by_marks ? (on & LIST_MARKS::DISABLED) != 0 : is_on_60_day_dl(id, true)) && !p->is_on_dl60);
        if (holds_place && count < limit && forty_man.put(p->id))
            ++count;
        else
            rest.push_back(p);
    }

    // 2. Candidates for the other places.
    const bool rule5_day = world && world->is_event_today(false, 0, LEAGUE_EVENT_RULE_5_DRAFT);
    const bool block_fictional = league->historical_league && league->block_fictional_players;
    std::vector<PLAYER*> candidates;
    candidates.reserve(rest.size());
    for (PLAYER* p : rest) {
        p->find_best_position(false);
        const bool was_on_40 = p->was_on_secondary != 0;
        if (!p->contract.is_major && !p->keep_on_40_man && !was_on_40) {
            // Never protected before: only on the day of the Rule 5 draft,
            // and only a player the draft could take and would want.
            if (!rule5_day || p->is_on_secondary || p->is_on_dl60)
                continue;
            if (p->designated_for_assignment && p->mlb_service_years >= 4)
                continue;
            if (p->years_protected_from_rule_5 > p->pro_service_years + 1)
                continue;
            if (p->values.talent_value < round_to_int(0.8 * reference_talent(*league, *p)))
                continue;
        }
        if (p->is_on_dl60 || p->exempt_from_40_man || held_by_waivers(*p))
            continue;
        if (p->is_on_waivers && p->claimed_team_id == 0 && p->days_on_waivers_left == 0 && !was_on_40 &&
            !p->is_on_dl && !p->keep_on_40_man)
            continue;
        if (!was_on_40 && p->injury_is_injured && p->team_id != team_id && !rule5_day)
            continue;
        if (block_fictional && p->historical_id.is_empty())
            continue;
        candidates.push_back(p);
    }

    // 3. Working values.
    for (PLAYER* p : candidates) {
        const bool was_on_40 = p->was_on_secondary != 0;
        double m = (was_on_40 || (p->designated_for_assignment && !p->is_on_waivers)) ? 0.1 : 0.0;
        if (was_on_40 && p->age < 25 &&
            (p->draft_year == league->season_year || (p->prospect_rank >= 1 && p->prospect_rank <= 100)))
            m += 0.25;
        if (p->keep_on_40_man)
            m += 0.1;
        // Without a bonus the scaling leaves each value as it is.
        if (m != 0.0) {
            PLAYER_VALUES& v = p->scouted_values;
            v.talent_value = scale_working_value(v.talent_value, m);
            v.overall_value = scale_working_value(v.overall_value, m);
            v.offensive_value = scale_working_value(v.offensive_value, m);
            v.pitching_value = scale_working_value(v.pitching_value, m);
        }
        p->just_signed = 0;
        p->is_on_secondary = 0;
    }

    // 4. Prospects first, then young talent, then the best of the rest.
    std::sort(candidates.begin(), candidates.end(), [](const PLAYER* a, const PLAYER* b) {
        if (a->scouted_values.talent_value != b->scouted_values.talent_value)
            return a->scouted_values.talent_value > b->scouted_values.talent_value;
        return a->id > b->id;
    });
    const int32_t ranked = 4 * league->count_teams(-1);
    auto protected_group = [&](const PLAYER* p) {
        return p->was_on_secondary || p->keep_on_40_man || p->contract.is_major;
    };
    auto drafted_young = [&](const PLAYER* p) { return p->age < 25 && p->draft_year == league->season_year; };
    // The list holds the ids put since it was emptied, each place given
    // marked as it is put: three passes over the candidates ask it of every
    // one.
    for (int32_t pass = 0; pass < 3 && count < limit; ++pass) {
        for (PLAYER* p : candidates) {
            if (count >= limit)
                break;
            if (p->id != 0 && forty_man.holds(p->id))
                continue;
            if (pass == 0 && !(protected_group(p) &&
                               ((p->prospect_rank >= 1 && p->prospect_rank <= ranked) || drafted_young(p))))
                continue;
            if (pass == 1 && !(protected_group(p) && p->age < 26 && p->get_potential_tier() > 4))
                continue;
            if (forty_man.put(p->id))
                ++count;
        }
    }

    // 5. Those who lost their place are designated or noted.
    if (database->bulk_setup_in_progress)
        return;
    std::vector<PLAYER*> gone;
    // The list as it stands: the ids put, marked again after each move that
    // may change it.
    bool put_ids_listed = true;
    for (PLAYER* p : organisation) {
        // Mostly nobody has gone: the search is not begun.
        if (!gone.empty() && std::find(gone.begin(), gone.end(), p) != gone.end())
            continue;
        const int32_t id = p->id;
        const bool on_40 = !marked(id)     ? is_on_40_man_roster(id)
                           : put_ids_listed ? forty_man.holds(id)
                                            : (marks->kinds(id) & LIST_MARKS::FORTY_MAN) != 0;
        p->is_on_secondary = on_40 ? 1 : 0;
        if (on_40) {
            if (!p->was_on_secondary)
                write_move_line(this, *p, ADDED_TEXT, false);
            continue;
        }
        const bool had_claim = p->was_on_secondary || p->is_on_dl || p->keep_on_40_man ||
                               (p->contract.is_major && p->get_current_salary() > 0);
        if (!had_claim || p->rehab_days_left != 0)
            continue;
        if (league->rules_waiver_period_length > 0 && !p->is_on_dl60 && !p->is_on_waivers && !p->exempt_from_40_man) {
            PLAYER* goes = p;
            // He is fought for only where he can take the active place of
            // the player he replaces. A swap that left that place empty
            // would never settle: the next run fills it from below with a
            // player who needs a 40-man place, he is pushed off again and
            // fought back in at the cost of another active player, run
            // after run. The place is asked first: grading him is costly.
            const bool takes_active_place = p->was_on_active || p->is_on_dl;
            const int32_t year = league->season_year;
            auto keeper = [&] {
                return worth_fighting_for(*p) || ((p->draft_year == year || p->draft_year + 1 == year) &&
                                                  p->age < 25 && p->get_potential_tier() > 2);
            };
            if (takes_active_place && keeper()) {
                if (PLAYER* replaced = swap_into_roster(p, false)) {
                    p->is_on_secondary = 1;
                    replaced->is_on_secondary = 0;
                    goes = replaced;
                    gone.push_back(replaced);
                }
            }
            write_move_line(this, *goes, goes->was_on_secondary ? OFF_40_MAN_TEXT : WAIVERS_TEXT,
                            goes->was_on_active != 0);
            designate_and_place_on_waivers(this, goes, true, false);
            if (marks) {
                marks->renew();
                marks->mark_list(rosters[ROSTER_40_MAN], LIST_MARKS::FORTY_MAN);
                put_ids_listed = false;
            }
        } else if (p->was_on_secondary) {
            write_move_line(this, *p, REMOVED_TEXT, false);
        }
    }
}

void TEAM::build_playoff_eligible_list()
{
    build_organization_list();
    int32_t kept = 0;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.data[i]);
        if (!p || !p->playoff_eligible)
            continue;
        if (p->is_on_dl && int32_t(p->injury_left) + int32_t(p->injury_dl_left) > 0)
            continue;
        player_list.data[kept++] = p;
    }
    player_list.count = kept;
}

void TEAM::select_playoff_roster()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    build_playoff_eligible_list();
    // A league that never settled who may play in its playoffs (no roster
    // expansion day) settles it now, as the human clubs' playoff rosters do:
    // an empty list would leave the team no one to play its series with.
    if (player_list.count == 0) {
        league->mark_playoff_eligible_players();
        build_playoff_eligible_list();
    }
    std::ranges::fill(rosters.edit(ROSTER_PLAYOFF), 0);

    ROSTER_RUN run(this, league);
    run.target_list = ROSTER_PLAYOFF;
    run.candidates.reserve(size_t(player_list.count));
    const bool block_fictional = league->historical_league && league->block_fictional_players;
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(player_list.get(i));
        const int32_t best = p->find_best_position(false);
        const double m = (is_on_active_roster(p->id) ? 0.05 : 0.0) + player_keep_bonus(league, p);
        PLAYER_VALUES& v = p->scouted_values;
        v.overall_value = scale_working_value(v.overall_value, m);
        v.offensive_value = scale_working_value(v.offensive_value, m);
        v.pitching_value = scale_working_value(v.pitching_value, m);
        p->just_signed = 0;

        if (p->is_on_dl || p->is_on_dl60 || is_on_disabled_list(p->id, false))
            continue;
        if (p->injury_left > 0 && parent_team_id == 0 && p->team_id != team_id)
            continue;
        if (held_by_waivers(*p) || (block_fictional && p->historical_id.is_empty()))
            continue;
        run.candidates.push_back({p, best, false, 0});
    }
    run.set_quotas();
    run.begin_fill();
    run.fill_by_position();
    run.end_fill();
}
