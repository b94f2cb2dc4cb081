// The computer's disabled-list pass before it chooses a team's active
// roster: healed players come off the list, career-ending injuries are
// released (a playoff place freed for a replacement), long injuries go on
// the short or the 60-day list.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/transactions/roster_id_set.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/prefetch.h"

namespace {

// An injury of this length is never placed here.
constexpr int16_t INJURY_NEVER_LISTED = 1000;
constexpr int32_t LONG_LIST_DAYS = 60;
constexpr int32_t OPENING_DAY_WITHIN_DAYS = 3;
constexpr int32_t DAYS_PER_PLAYOFF_ROUND = 7;

// How many players ahead of the walk the lines it reads are asked for.
constexpr size_t DISABLED_WALK_AHEAD = 8;

// Bumped by every pass that moves someone or draws its working list anew,
// before it does: a count that stands says no pass changed either.
uint64_t disabled_list_moves_made = 0;

// The lines of a player's record the walk reads of everyone: his team, id
// and whether he is hurt. The records, some eighty lines each, are spread
// over the heap: the walk waits on these lines far more than it computes.
// The team and the injury share a line, asked once.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr RECORD_SPAN DISABLED_WALK_READS[] = {RECORD_SPAN_OF(PLAYER, team_id),
                                               RECORD_SPAN_OF(PLAYER, injury_is_injured)};
#pragma GCC diagnostic pop
void prefetch_disabled_walk_reads(const PLAYER& player)
{
    prefetch_record_spans<DISABLED_WALK_READS>(&player);
}

int32_t position_or_pitcher_role(const PLAYER& player)
{
    return player.position == 1 ? int32_t(player.role) : int32_t(player.position);
}

// The league plays (or is about to play) games that need a full roster.
bool placements_count(const LEAGUE& league, WORLD* world)
{
    if (world && world->is_event_upcoming(LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league.league_id, OPENING_DAY_WITHIN_DAYS))
        return true;
    return league.parent_league_id != 0 ||
           (league.league_state != LEAGUE_STATE_PRESEASON && league.league_state != LEAGUE_STATE_OFFSEASON);
}

bool goes_on_list(const PLAYER& player, int32_t short_days)
{
    if (!player.injury_dtd_injury && player.injury_left > short_days / 2)
        return true;
    if (player.injury_dtd_injury && player.injury_left > short_days)
        return true;
    return player.dl_pending != 0;
}

// The 60-day list: a long injury, or one that outlasts the regular
// season's remaining days by more than a week a playoff round while rosters
// are expanded under post-season roster rules. An affiliate's player gets
// it only when he holds a place on the parent's 40-man roster (the caller's
// part).
bool wants_long_list(const LEAGUE& league, const PLAYER& player, WORLD* world)
{
    if (player.injury_left >= LONG_LIST_DAYS)
        return true;
    if (!league.rosters_expanded || !league.postseason_roster_rules ||
        league.league_state != LEAGUE_STATE_REGULAR_SEASON || !world)
        return false;
    const int32_t days_left = league.get_last_scheduled_game_date().days_since(world->current_date);
    return player.injury_left - days_left > DAYS_PER_PLAYOFF_ROUND * int32_t(league.playoff_rounds);
}

}  // namespace

uint64_t disabled_list_move_count()
{
    return disabled_list_moves_made;
}

namespace {

// The step a top team's pass runs just before its first move, armed by
// manage_disabled_list_after for that team's pass alone.
const TEAM* prelude_team = nullptr;
void (*prelude)(TEAM&) = nullptr;

// Runs the armed step, once, when this is the team it was armed for. Nothing
// has moved yet: the step sees the team as it stood when the pass began.
void run_prelude(TEAM& team)
{
    if (prelude_team != &team || !prelude)
        return;
    void (*const step)(TEAM&) = prelude;
    prelude_team = nullptr;
    prelude = nullptr;
    step(team);
}

}  // namespace

namespace {

// The affiliate whose pass reads its working list, armed by
// manage_listed_disabled_list for that team's pass alone.
const TEAM* listed_team = nullptr;

}  // namespace

void manage_listed_disabled_list(TEAM& team)
{
    const TEAM* const outer = listed_team;
    listed_team = &team;
    team.ai_manage_disabled_list();
    listed_team = outer;
}

bool manage_disabled_list_after(TEAM& team, void (*before_first_move)(TEAM&))
{
    const TEAM* const outer_team = prelude_team;
    void (*const outer)(TEAM&) = prelude;
    prelude_team = &team;
    prelude = before_first_move;
    team.ai_manage_disabled_list();
    const bool ran = before_first_move && !prelude;
    prelude_team = outer_team;
    prelude = outer;
    return ran;
}

void TEAM::ai_manage_disabled_list()
{
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    WORLD* world = database->world;
    const int32_t short_days = league->dl_minimum_days > 0 ? league->dl_minimum_days : 15;
    TEAM* parent = parent_team_id != 0 ? database->get_team(parent_team_id) : nullptr;
    if (parent == this)
        parent = nullptr;

    // The organisation's disabled lists, asked of most players, gathered
    // once and again after each move.
    ROSTER_ID_SET disabled;
    disabled.gather_organisation_dl(*this);
    auto on_disabled_list = [&](int32_t id) {
        return disabled.complete() ? disabled.contains(id) : is_on_disabled_list(id, false);
    };
    // Whether the pass moves him, as things stand: it reads the player and
    // the lists alone. A healed player owing no days comes off the list
    // (A), a career-ending injury is released (B.1), and a long injury
    // goes on a list (B.2 to B.4).
    // Inlined in both walks: it is asked of every player, most days of
    // nobody it moves.
    auto moves = [&](const PLAYER& player) __attribute__((always_inline)) {
        const bool injured = player.injury_is_injured != 0;
        if (!injured || player.injury_dl_left > 0 || player.rehab_days_left != 0) {
            // The organisation's lists are asked before the days owed: most
            // healthy players are on no list, and the days owed lie on a line
            // of the record the walk then need not wait for.
            return player.team_id == team_id && !injured && on_disabled_list(player.id) &&
                   player.injury_dl_left == 0;
        }
        if (player.injury_career_ending)
            return true;
        if (on_disabled_list(player.id) || player.injury_left == INJURY_NEVER_LISTED || player.team_id != team_id ||
            !placements_count(*league, world))
            return false;
        return goes_on_list(player, short_days);
    };

    // With nobody of the organisation on its lists, as most days, a healthy
    // player has no list to come off: only an injured one owing no days may
    // move, and what else the pass reads is read of him alone. The same
    // answer as moves() while the lists stay empty.
    auto moves_while_none_listed = [&](const PLAYER& player) __attribute__((always_inline)) {
        if (!player.injury_is_injured || player.injury_dl_left > 0 || player.rehab_days_left != 0)
            return false;
        if (player.injury_career_ending)
            return true;
        if (player.injury_left == INJURY_NEVER_LISTED || player.team_id != team_id || !placements_count(*league, world))
            return false;
        return goes_on_list(player, short_days);
    };

    // An affiliate's pass first reads its players straight from the places
    // its roster list names in the table of players (kept from the list's
    // last drawing), or from its working list when the roster step drew its
    // roster list there for it, and draws the list only when it moves
    // someone: most days it moves nobody, and the roster step draws its
    // working list anew before it reads it (the selection, or the question
    // of a new signing), or reads the one it drew while no pass moved.
    // The places name the players of the list in its order, the empty
    // entries passed over as the drawing passes over them.
    const bool none_listed = disabled.empty();
    if (parent_team_id != 0) {
        bool any_moves = false;
        // The walk chosen once, not asked of every player.
        auto find_any = [&](auto&& moves_now) __attribute__((always_inline)) {
            auto first_mover = [&](int32_t count, auto&& player_at) __attribute__((always_inline)) {
                for (int32_t i = 0; i < count; ++i) {
                    const auto* player = static_cast<const PLAYER*>(player_at(i));
                    if (player && moves_now(*player)) {
                        any_moves = true;
                        return;
                    }
                }
            };
            if (listed_team == this) {
                void* const* const listed = player_list.data;
                first_mover(player_list.count, [&](int32_t i) { return listed[i]; });
                return;
            }
            const KEPT_ROSTER_PLACES& places = *roster_places_of(*this);
            void* const* const entries = database->players.data;
            first_mover(places.count, [&](int32_t i) { return entries[places.places[i]]; });
        };
        if (none_listed)
            find_any(moves_while_none_listed);
        else
            find_any(moves);
        if (!any_moves)
            return;
        run_prelude(*this);
        ++disabled_list_moves_made;
        build_roster_list();
    }
    if (player_list.count == 0)
        return;

    // Most days the pass moves nobody: the list is first read as it is, and
    // the copy and the moves start at the first player it moves. Until then
    // nothing has changed, so the walk from him on is the walk from the top.
    void* const* listed = player_list.data;
    const size_t listed_count = size_t(player_list.count > 0 ? player_list.count : 0);
    size_t first = listed_count;
    size_t first_player = 0;  // players listed before him
    auto find_first = [&](auto&& moves_now, auto&& ask) __attribute__((always_inline)) {
        for (size_t i = 0; i < listed_count && i < DISABLED_WALK_AHEAD; ++i)
            if (listed[i])
                ask(*static_cast<const PLAYER*>(listed[i]));
        for (size_t i = 0; i < listed_count; ++i) {
            if (i + DISABLED_WALK_AHEAD < listed_count && listed[i + DISABLED_WALK_AHEAD])
                ask(*static_cast<const PLAYER*>(listed[i + DISABLED_WALK_AHEAD]));
            const auto* player = static_cast<const PLAYER*>(listed[i]);
            if (!player)
                continue;
            if (moves_now(*player)) {
                first = i;
                return;
            }
            ++first_player;
        }
    };
    if (none_listed)
        find_first(moves_while_none_listed, [](const PLAYER& player) { prefetch_member(player.injury_is_injured); });
    else
        find_first(moves, prefetch_disabled_walk_reads);
    if (first == listed_count)
        return;
    run_prelude(*this);
    ++disabled_list_moves_made;

    // The walk goes over a copy: the moves below must not shift it, and a
    // released player leaves the working list at the end.
    // Copied in one run and the empty places dropped after: the lists drawn
    // for it hold none, and the copy is the same as one player at a time.
    static std::vector<PLAYER*> walk;
    walk.resize(listed_count);
    for (size_t i = 0; i < walk.size(); ++i)
        walk[i] = static_cast<PLAYER*>(listed[i]);
    walk.erase(std::remove(walk.begin(), walk.end(), nullptr), walk.end());

    bool released_any = false;
    // Only the present player's place is ever cleared: the one ahead is
    // still there.
    walk_asking_ahead<DISABLED_WALK_AHEAD>(
        walk.size() - first_player, [&](size_t i) { prefetch_disabled_walk_reads(*walk[first_player + i]); },
        [&](size_t i) {
            PLAYER*& player = walk[first_player + i];
            if (!moves(*player))
                return;
            if (!player->injury_is_injured || player->injury_dl_left > 0 || player->rehab_days_left != 0) {
                // A. Healed and owing no days on the list: activated.
                if (activate_from_disabled_list(player, false)) {
                    player->just_signed = 1;
                    disabled.gather_organisation_dl(*this);
                }
                return;
            }
            // B.1. A career-ending injury ends his career here; under
            // post-season roster rules late in the season his place may be
            // filled.
            if (player->injury_career_ending) {
                const int32_t position = position_or_pitcher_role(*player);
                release_player(player, true);
                player = nullptr;
                released_any = true;
                const bool late = (league->league_state == LEAGUE_STATE_REGULAR_SEASON && league->rosters_expanded) ||
                                  league->league_state == LEAGUE_STATE_PLAYOFFS;
                if (league->postseason_roster_rules && late) {
                    ++playoff_additions;
                    if (ai_may_manage(AI_KIND_ROSTER_MOVES))
                        add_injury_replacement(position);
                }
                disabled.gather_organisation_dl(*this);
                return;
            }
            // B.4.
            player->dl_pending = 0;
            const bool long_list = wants_long_list(*league, *player, world);
            if (!parent)
                place_on_disabled_list(player, long_list);
            else
                parent->place_on_disabled_list(player, long_list && parent->is_on_40_man_roster(player->id));
            player->just_signed = 1;
            disabled.gather_organisation_dl(*this);
        });

    if (released_any) {
        player_list.remove_all();
        for (PLAYER* player : walk)
            if (player)
                player_list.add(player);
    }
}
