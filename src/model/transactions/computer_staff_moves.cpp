// The computer's daily staff moves of a team: it fills open staff jobs with
// offers to the league's available coaches, fires staff whose team plays
// badly, and its owner may fire a human general manager.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/foreign_person.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/last_ten_games.h"
#include "model/transactions/team_transactions.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Caps how many coaches are weighed for one open post. The pool is sorted best first, so these are
// the five best who are not passed over, and the offer goes to one of them, not necessarily the
// first.
constexpr int32_t CANDIDATES = 5;

// Takes an id straight from a field such as parent_team_id: zero, a negative id, no open database
// and a deleted team all come back as null, so callers need a single test.
const TEAM* existing_team(int32_t id)
{
    const TEAM* team = id > 0 && current_database ? current_database->get_team(id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

// A deleted manager counts as none. The callers then treat the team as having nobody to ask, even
// with human_team set.
const HUMAN_MANAGER* human_of(const TEAM& team)
{
    const HUMAN_MANAGER* manager =
        team.human_id > 0 && current_database ? current_database->get_human_manager(team.human_id) : nullptr;
    return manager && !manager->deleted ? manager : nullptr;
}

// A matter is delegated either permanently or just for a vacation; the vacation setting has no
// effect while the manager is present. The kind indexes both arrays alike.
bool hands_over(const HUMAN_MANAGER& manager, int32_t kind)
{
    return manager.computer_control[kind] || (manager.on_vacation && manager.vacation_computer_control[kind]);
}

COACH* coach_in(int32_t id)
{
    return id > 0 && current_database ? current_database->get_coach(id) : nullptr;
}

// Whether the computer handles the team's staff matters: offers (else the
// review).
bool computer_decides(const TEAM& team, bool offers)
{
    const TEAM* parent = existing_team(team.parent_team_id);
    // An affiliate's staff is decided above it as long as its parent may make moves. A
    // computer-run parent defers to its own parent if there is one; a human-run parent without a
    // parent of its own is asked for its delegation of kind 2.
    if (parent && (!parent->prevent_any_moves || user_move_override_raised())) {
        if (!parent->human_team) {
            if (const TEAM* top = existing_team(parent->parent_team_id))
                return top->ai_may_manage(2, false);
            return true;
        }
        if (parent->parent_team_id != 0)
            return true;
        const HUMAN_MANAGER* manager = human_of(*parent);
        return !manager || hands_over(*manager, 2);
    }
    // Reached by an affiliate whose parent is gone or is barred from moves with no override
    // raised: nobody acts for it.
    if (team.parent_team_id != 0)
        return false;
    // From here on the team has no parent. The review leaves the answer to ai_may_manage, while
    // offers test the prevent flag and the manager's delegation of kind 3 directly.
    if (!offers)
        return team.ai_may_manage(3, true);
    if (team.prevent_any_moves && !user_move_override_raised())
        return false;
    if (team.human_team)
        if (const HUMAN_MANAGER* manager = human_of(team))
            return hands_over(*manager, 3);
    return true;
}

// Folds only A to Z, by adding 32, and reads other bytes as unsigned, so accented bytes sort after
// plain letters whether or not char is signed. A shorter name comes before a longer one it begins:
// "Li" against "Lima" compares 0 with 'm' and gives -1.
int compare_names(const KELM_STRING& a, const KELM_STRING& b)
{
    const char* x = a.c_str();
    const char* y = b.c_str();
    for (;; ++x, ++y) {
        const int cx = (*x >= 'A' && *x <= 'Z') ? *x + 32 : static_cast<unsigned char>(*x);
        const int cy = (*y >= 'A' && *y <= 'Z') ? *y + 32 : static_cast<unsigned char>(*y);
        if (cx != cy)
            return cx < cy ? -1 : 1;
        if (cx == 0)
            return 0;
    }
}

// The league's available coaches in place, best for the job first; equal
// values by last, then first name without regard to case (then by id, so
// the order never depends on the sort).
void sort_for_job(PTRARRAY& pool, int32_t job)
{
    if (pool.count < 2 || !pool.data)
        return;
    std::sort(pool.data, pool.data + pool.count, [job](const void* p, const void* q) {
        const auto* a = static_cast<const COACH*>(p);
        const auto* b = static_cast<const COACH*>(q);
        // Empty entries go to the end. Two of them compare as equal (false both ways), which
        // std::sort needs for a consistent order.
        if (!a || !b)
            return a != nullptr;
        const int32_t va = a->get_job_value(job);
        const int32_t vb = b->get_job_value(job);
        if (va != vb)
            return va > vb;
        int c = compare_names(a->get_last_name(), b->get_last_name());
        if (c == 0)
            c = compare_names(a->get_first_name(), b->get_first_name());
        if (c != 0)
            return c < 0;
        return a->id < b->id;
    });
}

// Answers true when the coach must not get an offer for this job. The coin flip is drawn only for
// a coach holding a considered offer that is not his best, so changing the order of the checks
// would change the sequence of random numbers.
bool passed_over(COACH& coach, const TEAM& team, const LEAGUE& league, int32_t job)
{
    if (!coach.free_agent || coach.position == COACH_ROLE_OWNER || coach.retired || coach.deleted)
        return true;
    if (league.rules_foreigner_limit == -1 && is_foreign_player(team.team_id, league.league_id, &coach))
        return true;
    // An offer he has not yet considered is left to run. Once considered, it is left alone if it
    // is still his best; otherwise the flip decides whether the team bids again.
    if (COACH_CONTRACT* offer = coach.find_offer_from_team(team.team_id)) {
        if (!offer->considered)
            return true;
        if (offer == coach.get_best_offer(false) || !rand_coin_flip())
            return true;
    }
    // A coach who last worked under a different feeding league is out of reach. One without a last
    // league, or whose last league is not found, passes this check.
    if (coach.last_league_id > 0)
        if (const LEAGUE* last = current_database->get_league(coach.last_league_id))
            if (last->feeding_league_id != league.feeding_league_id)
                return true;
    if (!coach.is_interested_in_team(team.team_id))
        return true;
    // Only a coach whose position is general manager can take that post; the other jobs accept any
    // position that got past the owner test above.
    return job == STAFF_JOB_GENERAL_MANAGER && coach.position != COACH_ROLE_GENERAL_MANAGER;
}

// Renews an offer from this team or its parent if it has been considered at most four times,
// otherwise adds a new one. Renewing overwrites the terms and clears the answer, but leaves
// times_considered as it stands, so an offer cannot be renewed forever.
void offer_job(COACH& coach, const TEAM& team, int32_t job)
{
    COACH_CONTRACT* offer = nullptr;
    for (int32_t i = 0; i < coach.offer_list.count && !offer; ++i) {
        COACH_CONTRACT* own = coach.get_offer(i);
        if (own && own->times_considered <= 4
            && (own->offering_team_id == team.team_id
                || (team.parent_team_id != 0 && own->offering_team_id == team.parent_team_id)))
            offer = own;
    }
    if (!offer) {
        offer = new COACH_CONTRACT;
        coach.offer_list.add(offer);
    }
    offer->offer_date = current_database->world->current_date;
    COACH_DEMAND demand;
    coach.compute_contract_demand(&demand, team.team_id, false);
    offer->salary = demand.salary;
    offer->years = demand.years;
    offer->job = job;
    offer->job_team_id = team.team_id;
    // An affiliate's offer is made in its parent's name, while job_team_id keeps the club where he
    // would work.
    offer->offering_team_id = team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
    offer->coach_id = coach.id;
    offer->considered = 0;
    offer->declined = 0;
    offer->days_pending = 0;
    offer->is_extension = 0;
    offer->compute_value();
}

}  // namespace

namespace {

// Under an open STEADY_SCHEDULE_DAY, the places in the schedule of one
// league's finished regular-season games in their order, gathered at the
// first review of a club of the league in the scope. Another league, world
// or length of the schedule gathers them again.
struct STEADY_SCHEDULE {
    // Number of open scopes; the gathered list is used only while this is above zero.
    int32_t depth = 0;
    bool known = false;
    const WORLD* world = nullptr;
    int32_t games = 0;
    int32_t league_id = 0;
    // Indexes into the world's scheduled_games, ascending, so reading from the back meets the
    // latest entries first.
    std::vector<int32_t> finished;
};

// One instance shared by all scopes and reviews, with no locking: scopes and look backs belong on
// one thread.
STEADY_SCHEDULE& steady_schedule()
{
    static STEADY_SCHEDULE schedule;
    return schedule;
}

const SCHEDULED_GAME* game_at(const WORLD& world, int32_t index)
{
    return static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(index));
}

// A game a club's look back counts, whichever side it was on.
bool counts_for_league(const SCHEDULED_GAME* game, int32_t league_id)
{
    return game && game->played && !game->deleted && game->league_id == league_id &&
           game->game_type == GAME_TYPE_REGULAR_SEASON;
}

// The league's finished games while a scope is open; null without one.
const std::vector<int32_t>* steady_finished_games(const WORLD& world, int32_t league_id)
{
    STEADY_SCHEDULE& s = steady_schedule();
    if (s.depth == 0)
        return nullptr;
    // One league is held at a time, so reviewing clubs league by league gathers once per league,
    // while alternating leagues gathers at every switch. A game finished inside the scope changes
    // none of these keys; results must therefore stay put until the scope closes.
    if (!s.known || s.world != &world || s.games != world.scheduled_games.count || s.league_id != league_id) {
        s.finished.clear();
        for (int32_t i = 0; i < world.scheduled_games.count; ++i)
            if (counts_for_league(game_at(world, i), league_id))
                s.finished.push_back(i);
        s.known = true;
        s.world = &world;
        s.games = world.scheduled_games.count;
        s.league_id = league_id;
    }
    return &s.finished;
}

// Adds one game the club played to what it saw; false once it has seen ten.
bool see_game(LAST_TEN_GAMES& recent, int32_t& seen, const SCHEDULED_GAME& game, int32_t team_id)
{
    if (game.home_team != team_id && game.away_team != team_id)
        return true;
    // Runs are stored away first, home second. For a home club with runs {2, 4}, own is 4 and
    // other is 2, a win. Equal runs count as not won.
    const int32_t own = game.runs[game.home_team == team_id ? 1 : 0];
    const int32_t other = game.runs[game.home_team == team_id ? 0 : 1];
    const bool won = own > other;
    // Both callers walk the schedule backwards, so the first game seen is the club's latest.
    if (seen == 0) {
        recent.any = true;
        recent.last_won = won;
    }
    recent.wins_of_ten += won ? 1 : 0;
    return ++seen < 10;
}

}  // namespace

// Walks back from the end of the schedule until ten of the club's games are seen or none are left.
// Inside a scope it visits only the gathered indexes, outside it tests every entry; both use the
// same filter and order, so the result is the same.
LAST_TEN_GAMES last_ten_games(const WORLD& world, const TEAM& team)
{
    LAST_TEN_GAMES recent;
    int32_t seen = 0;
    if (const std::vector<int32_t>* finished = steady_finished_games(world, team.league_id)) {
        for (auto at = finished->rbegin(); at != finished->rend(); ++at)
            if (!see_game(recent, seen, *game_at(world, *at), team.team_id))
                break;
        return recent;
    }
    for (int32_t i = world.scheduled_games.count - 1; i >= 0; --i) {
        const SCHEDULED_GAME* game = game_at(world, i);
        if (counts_for_league(game, team.league_id) && !see_game(recent, seen, *game, team.team_id))
            break;
    }
    return recent;
}

// Scopes may nest. Only the outermost drops the gathered list, on opening and on closing, so inner
// ones share it and nothing survives from one day to the next.
STEADY_SCHEDULE_DAY::STEADY_SCHEDULE_DAY()
{
    STEADY_SCHEDULE& s = steady_schedule();
    outermost = s.depth == 0;
    if (outermost)
        s.known = false;
    ++s.depth;
}

STEADY_SCHEDULE_DAY::~STEADY_SCHEDULE_DAY()
{
    STEADY_SCHEDULE& s = steady_schedule();
    --s.depth;
    if (outermost)
        s.known = false;
}

// Handles each open post independently and makes at most one offer for it per call. The post
// itself is not filled here; the offer waits in the coach's offer list.
void TEAM::make_coach_offers()
{
    DATABASE* database = current_database;
    if (!database || !database->world || deleted || !computer_decides(*this, true))
        return;
    LEAGUE* league = database->get_league(league_id);
    if (!league)
        return;
    WORLD* world = database->world;
    for (int32_t job = STAFF_JOB_GENERAL_MANAGER; job <= STAFF_JOB_TRAINER; ++job) {
        if (!is_staff_post_open(job))
            continue;
        // Drawn for each open post before the season is looked at. Outside spring training, the
        // regular season and the run-up to opening day, only a 1 lets the post through, one chance
        // in ten.
        const int32_t r = rand_1_to_n(10);
        if (r != 1 && league->league_state != LEAGUE_STATE_SPRING_TRAINING
            && league->league_state != LEAGUE_STATE_REGULAR_SEASON
            && !world->is_event_upcoming(EVENT_OPENING_DAY, league->league_id, 30))
            continue;
        PTRARRAY& pool = league->free_coach_pool;
        // Reorders the league's shared pool in place, so it must be sorted again for each job.
        sort_for_job(pool, job);
        COACH* candidates[CANDIDATES] = {};
        int32_t n = 0;
        for (int32_t i = 0; i < pool.count && n < CANDIDATES; ++i) {
            auto* coach = static_cast<COACH*>(pool.get(i));
            if (coach && !passed_over(*coach, *this, *league, job))
                candidates[n++] = coach;
        }
        if (n == 0)
            continue;
        // Drawn once while zero and then kept by the league, so a team's pick stays steady from
        // day to day.
        if (league->league_pick_number == 0)
            league->league_pick_number = rand_1_to_n(10000000);
        // Spreads the teams over the candidates: with team 12, pick number 1000 and five
        // candidates, 1012 % 5 = 2 takes the third best, and team 13 the fourth. The 64-bit sum
        // cannot overflow, and a negative remainder is brought back into range below.
        const int64_t pick = (int64_t(team_id) + league->league_pick_number) % n;
        offer_job(*candidates[pick < 0 ? pick + n : pick], *this, job);
    }
}

// Two separate outcomes share the same look back: the owner firing a human general manager, and
// the computer firing staff. The conditions narrow step by step, and each random draw stands last
// in its test, so it happens only when everything else holds.
void TEAM::review_staff_daily()
{
    DATABASE* database = current_database;
    if (!database || !database->world || deleted)
        return;
    LEAGUE* league = database->get_league(league_id);
    // Outside the regular season nobody is reviewed; the checks below that
    // draw nothing come before the walk over the schedule, which only
    // decides when something could happen.
    if (!league || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return;
    const WORLD& world = *database->world;
    // Range of the owner's draw: an affiliate's 4000 makes a firing far rarer than a top club's
    // 300.
    const int32_t a = parent_team_id == 0 ? 300 : 4000;
    const int32_t games = standing.g;
    const int32_t season = league->rules_schedule_games_per_team;
    const int32_t b = calc_adjusted_performance_score();

    HUMAN_MANAGER* human = human_team && !world.settings.online_league_mode && human_id > 0
                               ? database->get_human_manager(human_id)
                               : nullptr;
    // The quarter season is an integer division: with 162 games it is 40, so the earliest is game
    // 41. The streak must be -3 or worse.
    const bool owner_may_fire = human && games > season / 4 && b < 30 && !human->cannot_be_fired
                                && !human->on_vacation && !human->new_job_today && !staff_change_flags[0]
                                && !staff_change_flags[1] && standing.streak < -2;
    const bool reviews = world.settings.complete_coaching && computer_decides(*this, false);
    if (!owner_may_fire && !reviews)
        return;

    const LAST_TEN_GAMES recent = last_ten_games(world, *this);
    // A win in the latest game spares everybody for the day.
    if (recent.any && recent.last_won)
        return;
    const int32_t k = recent.wins_of_ten;

    if (owner_may_fire && k < 4 && !league->team_in_playoffs(team_id)) {
        const ASSOCIATION* association =
            league->association_id > 0 ? database->get_association(league->association_id) : nullptr;
        if (!association || !association->team_in_playoffs(team_id)) {
            // With b at 20, value_f 1 and reputation 2, t is 40 - 5 - 6 - 20 = 9, so draws 1 to 8
            // fire him. The floor of 2 always leaves one chance in the range.
            const int32_t t = std::max(2, 40 - 5 * human->value_f - 3 * human->compute_reputation() - b);
            if (rand_1_to_n(a) < t)
                fire_general_manager();
        }
    }
    if (!reviews)
        return;

    const int32_t n = a >= 1000 ? a : 800;
    // With b at 21, l is 5, and draws 1 to 4 out of 800 fire; from 27 up the floor of 2 leaves a
    // single one. Affiliates draw out of 4000.
    const int32_t l = std::max(2, (31 - b) / 2);
    if (coach_in(general_manager) && !staff_change_flags[1] && games > season / 4 && b < 30
        && standing.pct < 0.35 && k < 4 && standing.streak < -3 && rand_1_to_n(n) < l) {
        fire_coach(general_manager, true);
        // A fired general manager takes his manager with him.
        if (coach_in(manager) && !staff_change_flags[0])
            fire_coach(manager, true);
    }
    // The manager can also go on his own, without the general manager's condition on the winning
    // percentage.
    if (coach_in(manager) && !staff_change_flags[0] && games > season / 4 && b < 30 && k < 4
        && standing.streak < -3 && rand_1_to_n(n) < l)
        fire_coach(manager, true);

    const bool slumping = standing.pct < 0.45 && games > season / 2 && k < 4 && standing.streak < -2;
    if (!slumping)
        return;
    // At .400 with an owner expectation of 3, h is 10 + 30 - 25 = 15, or 14 chances in 800. A
    // team_focus of 2 brings that to -5. There is no floor here: at 1 or below nobody is fired.
    int32_t h = round_to_int((0.45 - standing.pct) * 200.0) + 10 * finances.owner_expectation - 25;
    if (team_focus == 2)
        h -= 20;
    // Comes before the league's ops and era are read below, which are the yardstick for both
    // coaches.
    league->derive_due_season_rates();
    const BATTING_STATS* league_batting = league->season_batting[0];
    const PITCHING_STATS* league_pitching = league->season_pitching;
    // The team must be more than a tenth below the league: against .750 its ops must be under
    // .675.
    if (coach_in(hitting_coach) && !staff_change_flags[3] && league_batting
        && league_batting->ops * 0.9 > season_stats.batting.ops && rand_1_to_n(n) < h)
        fire_coach(hitting_coach, true);
    // Here higher is worse: against a league era of 4.00 the team's must exceed 4.40. This draw is
    // separate, so both coaches can go on the same day.
    if (coach_in(pitching_coach) && !staff_change_flags[2] && league_pitching
        && season_stats.pitching.era > league_pitching->era * 1.1 && rand_1_to_n(n) < h)
        fire_coach(pitching_coach, true);
}
