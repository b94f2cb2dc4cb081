// The spread of an organisation's minor leaguers over its affiliates: the
// better and older players higher up, the young ones lower, each level
// filled by the position quotas of an active roster, the surplus released.
// Whoever the run takes into its pool ends on an affiliate's roster list or
// is released: a player left on no list would be lost to the organisation.

#include "model/transactions/minor_league_distribution.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/codes.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/foreign_person.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/level_moves.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/roster_id_set.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "platform/ptrarray_append.h"

namespace {

constexpr int32_t POSITIONS = 11;  // position codes 0..10
constexpr int32_t PLAYABLE_RATING = 25;
constexpr int32_t LOWEST_LEVEL = 6;
constexpr int32_t NO_LEAGUE_LEVEL = 50;
// Fewer pool players than this per affiliate leave room for ghost players.
constexpr int32_t GHOST_PLAYERS_PER_AFFILIATE = 26;
// An affiliate in season holding at most this many of the pool gets
// players from anywhere.
constexpr int32_t THIN_AFFILIATE = 15;
constexpr int32_t FIRST_INJURED_KEPT = 4;
constexpr int32_t LONG_INJURY_DAYS = 60;
// recently_signed_days starts at 90 at a signing: above 60 he signed
// within the last 30 days.
constexpr int32_t RECENT_SIGNING_DAYS = 60;
constexpr double BAD_SEASON = -7.0;

constexpr int32_t MORALE_DOWN_FROM_TOP = 24;
constexpr int32_t MORALE_MOVED_UP = 23;
constexpr int32_t MORALE_MOVED_DOWN = 22;

TEAM* find_team(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

LEAGUE* find_league(int32_t league_id)
{
    return league_id > 0 && current_database ? current_database->get_league(league_id) : nullptr;
}

// round(factor x r), half away from zero.
int32_t threshold(double factor, int32_t r)
{
    return int32_t(std::lround(factor * r));
}

bool in_season(const LEAGUE* league)
{
    return league && (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                      league->league_state == LEAGUE_STATE_PLAYOFFS);
}

const CALENDAR_DATE* today()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? &world->current_date : nullptr;
}

// Days since his last birthday; 0 without a birth date or a date today.
int32_t days_since_birthday(const PLAYER& player)
{
    const CALENDAR_DATE* now = today();
    if (!now || !now->is_set() || !player.date_of_birth.is_set())
        return 0;
    CALENDAR_DATE birthday;
    birthday.set_date(player.date_of_birth.month, now->year, player.date_of_birth.day);
    if (birthday.is_later_than(*now))
        birthday.set_date(player.date_of_birth.month, now->year - 1, player.date_of_birth.day);
    return std::clamp<int32_t>(now->days_since(birthday), 0, 365);
}

}  // namespace

int32_t days_since_birthday_on(int32_t month, int32_t day, const CALENDAR_DATE& now)
{
    static constexpr int32_t DAYS_BEFORE[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int32_t year = now.year;
    // Outside the common case the calendar's own steps answer.
    if (month < 1 || month > 12 || day < 1 || day > 31 || !now.is_set() || year < 1 || now.month > 12) {
        if (!now.is_set() || month < 1 || month > 12 || day < 1 || day > 31)
            return 0;
        CALENDAR_DATE birthday;
        birthday.set_date(month, year, day);
        if (birthday.is_later_than(now))
            birthday.set_date(month, year - 1, day);
        return std::clamp<int32_t>(now.days_since(birthday), 0, 365);
    }
    auto leap = [](int32_t y) { return y > 0 && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
    // The day of the year, counted as the calendar counts its day numbers:
    // the day as it stands, past the month's end too.
    auto day_of_year = [&](int32_t y, int32_t m, int32_t d) { return DAYS_BEFORE[m - 1] + (m >= 3 && leap(y)) + d; };
    const int32_t today = day_of_year(year, now.month, now.day);
    // This year's birthday, a day the month lacks (29 February of a common
    // year) unset; a set one not after today is the last.
    const bool this_year_set = day <= get_days_in_month(year, month);
    const bool later = month > now.month || (month == now.month && this_year_set && day > now.day);
    if (!later)
        return this_year_set ? std::clamp<int32_t>(today - day_of_year(year, month, day), 0, 365) : 0;
    // Last year's: none in year 0 or on a day that year's month lacks.
    const int32_t last = year - 1;
    if (last == 0 || day > get_days_in_month(last, month))
        return 0;
    return std::clamp<int32_t>(365 + leap(last) + today - day_of_year(last, month, day), 0, 365);
}

int32_t level_roster_places(int32_t own_limit, int32_t pool_left, int32_t levels_left)
{
    if (own_limit > 0)
        return own_limit;
    if (levels_left <= 1 || pool_left >= DEFAULT_ROSTER * levels_left)
        return DEFAULT_ROSTER;
    return std::max<int32_t>(0, (pool_left + levels_left - 1) / levels_left);
}

namespace {

// Days since the last birthday, kept for each birth day of the year: the
// answer is worked from the birth date's month and day and from the moment
// it is asked, so the table holds while that moment stands (a day's runs of
// every organisation ask it of most of their players). A run asks it of
// its whole pool at one moment: the moment is looked up and the table
// brought to it once a run (AT_NOW), not for every player.
class BIRTHDAY_DAYS {
public:
    BIRTHDAY_DAYS() { forget(); }

    // The table brought to the moment now stands at, for the asks of one
    // run: nothing the run does moves the date.
    class AT_NOW {
    public:
        explicit AT_NOW(BIRTHDAY_DAYS& table) : table(table), now(today())
        {
            if (now && !same_moment(*now, table.asked_at)) {
                table.forget();
                table.asked_at = *now;
            }
        }

        int32_t of(const PLAYER& player) const
        {
            const CALENDAR_DATE& born = player.date_of_birth;
            if (!now || !born.is_set() || born.month > 12 || born.day > 31)
                return days_since_birthday(player);
            int16_t& kept = table.days[born.month][born.day];
            if (kept < 0)
                kept = int16_t(days_since_birthday_on(born.month, born.day, *now));
            return kept;
        }

    private:
        BIRTHDAY_DAYS& table;
        const CALENDAR_DATE* now;
    };

private:
    void forget()
    {
        for (auto& month : days)
            std::fill(std::begin(month), std::end(month), int16_t(-1));
    }

    static bool same_moment(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
    {
        return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
               a.second == b.second;
    }

    CALENDAR_DATE asked_at;  // the moment the table holds for
    int16_t days[13][32];    // -1 until asked
};

BIRTHDAY_DAYS& birthday_days()
{
    static BIRTHDAY_DAYS table;
    return table;
}

// Marks by player id for one run: whether a pool player came before, and
// whether a listed id is one still in the pool, each answered by one number
// instead of a search of the run's sorted ids. A run opens its own stamp,
// so nothing is cleared between runs; it reads the marks only before its
// first move, so a run nested in a move cannot disturb them. Database ids
// run from 1 to the number of players: an id beyond them (a damaged file)
// has no mark and is answered by a walk of the pool.
class POOL_MARKS {
public:
    void open(int32_t highest_id)
    {
        if (highest_id > 0 && size_t(highest_id) >= seen.size()) {
            seen.resize(size_t(highest_id) + 1, 0);
            pooled.resize(size_t(highest_id) + 1, 0);
        }
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0u);
            std::fill(pooled.begin(), pooled.end(), 0u);
            stamp = 1;
        }
    }

    bool covers(int32_t id) const { return id > 0 && size_t(id) < seen.size(); }

    // True when an id of the pool came before; it is marked from now on.
    bool seen_before(int32_t id)
    {
        const bool before = seen[size_t(id)] == stamp;
        seen[size_t(id)] = stamp;
        return before;
    }

    // True when the id was marked as pooled already; it is marked from now on.
    bool pool(int32_t id)
    {
        const bool before = pooled[size_t(id)] == stamp;
        pooled[size_t(id)] = stamp;
        return before;
    }

    bool is_pooled(int32_t id) const { return covers(id) && pooled[size_t(id)] == stamp; }

private:
    std::vector<uint32_t> seen, pooled;
    uint32_t stamp = 0;
};

POOL_MARKS& pool_marks()
{
    static POOL_MARKS marks;
    return marks;
}

// The marks of the top team's active roster the pool's cleaning asks.
LIST_MARKS& pool_active_marks()
{
    static LIST_MARKS marks;
    return marks;
}

// One player of the pool for this run: his placement multiplier and the
// level of his team when the run began are kept here, not in the player.
enum ENTRY_STATE : uint8_t {
    IN_POOL,   // still to be placed
    CLEANED,   // left where he was (top active roster, disabled list, waivers)
    PLACED,    // on an affiliate's roster list
    RELEASED,
};

struct POOL_ENTRY {
    PLAYER* player = nullptr;
    double multiplier = 0.0;
    int32_t start_level = 0;
    int32_t best_position = 0;
    TEAM* placed_at = nullptr;
    ENTRY_STATE state = IN_POOL;
    // What the sort in hand orders by, read from the player as it begins.
    int64_t sort_key = 0;
};

// Highest first; on a tie the higher player id first. Nothing changes a
// value or an id while the sort runs: read once into the entries, each
// comparison answers as it would reading the scattered players.
void sort_candidates(std::vector<POOL_ENTRY*>& list, ROSTER_SORT_KEY key)
{
    const size_t count = list.size();
    // The member read of every entry, looked up once.
    int16_t PLAYER_VALUES::*const member = roster_sort_member(key);
    if (count >= ROSTER_ORDER_PLACES) {
        for (POOL_ENTRY* e : list)
            e->sort_key = roster_sort_key(e->player->scouted_values.*member, e->player->id);
        std::sort(list.begin(), list.end(),
                  [](const POOL_ENTRY* a, const POOL_ENTRY* b) { return a->sort_key > b->sort_key; });
        return;
    }
    // The numbers are sorted, then the entries put in their order.
    static std::vector<uint64_t> order;
    static std::vector<POOL_ENTRY*> sorted;
    order.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const PLAYER* p = list[i]->player;
        order[i] = roster_order_key(p->scouted_values.*member, p->id, i);
    }
    std::sort(order.begin(), order.end(), std::greater<uint64_t>());
    sorted.resize(count);
    for (size_t i = 0; i < count; ++i)
        sorted[i] = list[roster_order_place(order[i])];
    std::copy(sorted.begin(), sorted.end(), list.begin());
}

// An affiliate's roster list while the levels are filled. Emptied of the
// pool, its players not in the pool stand in its first slots and the rest is
// free; nobody else writes it until the moves begin, and no pool player is on
// it twice, so the next player goes to the next slot without the search of
// the whole list. A list the run cannot vouch for (an affiliate named twice,
// ids seen twice) goes through that search.
struct LEVEL_LIST {
    TEAM* team = nullptr;
    int32_t next = 0;
    bool tracked = false;

    bool put(int32_t id)
    {
        if (!tracked)
            return put_in_roster_list(team, ROSTER_ALL, id) >= 0;
        if (next >= TEAM_ROSTER_SLOTS)
            return false;
        team->rosters.set(ROSTER_ALL, next++, id);
        return true;
    }
};

// The texts, morale event and membership of a player arriving at an
// affiliate from another team of the organisation.
void move_to_affiliate(TEAM& top, TEAM& affiliate, PLAYER& player)
{
    TEAM* old_team = find_team(player.team_id);
    if (old_team && old_team != &affiliate) {
        write_level_move_texts(affiliate.team_id, &player, old_team->team_id);
        // He keeps his 40-man place: the 40-man roster is the top team's.
        old_team->remove_player_from_roster_lists(true, &player, false);
        if (old_team == &top)
            player.add_morale_event(MORALE_DOWN_FROM_TOP);
        else if (affiliate.level < old_team->level)
            player.add_morale_event(MORALE_MOVED_UP);
        else if (affiliate.level > old_team->level)
            player.add_morale_event(MORALE_MOVED_DOWN);
    }
    if (player.team_id != affiliate.team_id) {
        player.set_team(affiliate.team_id, affiliate.league_id, top.team_id);
        player.update_expected_role();
    }
}

// The filling of one affiliate by the quotas of an active roster.
class LEVEL_FILL {
public:
    LEVEL_FILL(TEAM& affiliate, LEAGUE* league, int32_t limit, LEVEL_LIST& list, bool distinct_ids)
        : affiliate(affiliate), league(league), limit(limit), list(list), distinct_ids(distinct_ids)
    {
        const bool dh = league && league->sub_league_uses_dh(affiliate.sub_league_id);
        need[POSITION_DH] = dh ? 1 : 0;
        if (league) {
            sp_quota = std::max<int32_t>(0, league->rotation_size);
            rp_quota = std::max<int32_t>(0, dh ? league->relievers_dh : league->relievers_non_dh);
            const int32_t position_players = dh ? league->position_players_dh : league->position_players_non_dh;
            const int32_t bench = std::max<int32_t>(0, position_players - (dh ? 10 : 9));
            ob_quota = bench / 2;
            ib_quota = bench / 2 + bench % 2;
        }
        may_move_positions = affiliate.ai_may_manage(AI_KIND_TRANSACTIONS);
        main_league = current_database ? DATABASE::get_main_league(current_database) : nullptr;
        anyone_may_come = !league || league->rules_foreigner_limit == 0;
    }

    // The main league a grade reads is looked up once for the level, not per
    // pitcher: no league comes or goes while a level is filled.
    int32_t grade(const PLAYER& p) const { return p.rate_as_starting_pitcher(affiliate.league_id, false, main_league); }

    // Puts him on the affiliate's roster list; false (nothing changed) when
    // the list is full.
    bool place(POOL_ENTRY& e)
    {
        if (!list.put(e.player->id))
            return false;
        e.state = PLACED;
        e.placed_at = &affiliate;
        return true;
    }

    // A place of his quota when it has room: starter, reliever or his best
    // position.
    bool take_quota_place(const POOL_ENTRY& e)
    {
        const PLAYER& p = *e.player;
        if (p.position == 1) {
            if (grade(p) >= STARTER_GRADE && sp < sp_quota) {
                ++sp;
                return true;
            }
            if (rp < rp_quota) {
                ++rp;
                return true;
            }
            return false;
        }
        const int32_t b = std::clamp(e.best_position, 0, POSITIONS - 1);
        if (filled[b] < need[b]) {
            ++filled[b];
            return true;
        }
        return false;
    }

    // A player placed ahead of the passes: with a quota place he counts
    // against the limit.
    void place_first(POOL_ENTRY& e, bool with_quota)
    {
        const bool counted = with_quota && limit > 0 && take_quota_place(e);
        if (place(e) && counted)
            count(e);
    }

    void run_passes(std::vector<POOL_ENTRY*>& candidates)
    {
        // The rotation and the bullpen take pitchers alone. With no id twice
        // the level sorts its pitchers apart: the order by overall value
        // that follows is then a total one, whatever order the candidates
        // stand in. Where the last pitcher leaves one bullpen place open,
        // the hitters behind him would only start a walk in the order
        // against left-handers that takes nobody: each pitcher passed over
        // stays so (taken, a foreigner over the limit, or the list full).
        static std::vector<POOL_ENTRY*> pitchers;
        std::vector<POOL_ENTRY*>& arms = distinct_ids ? pitchers : candidates;
        if (&arms == &pitchers) {
            pitchers.clear();
            for (POOL_ENTRY* e : candidates)
                if (e->player->position == 1)
                    pitchers.push_back(e);
        }

        // The rotation.
        sort_candidates(arms, BY_PITCHING);
        for (POOL_ENTRY* e : arms) {
            // A full rotation passes over every arm left: nothing here
            // counts a starter past the quota.
            if (sp >= sp_quota)
                break;
            PLAYER* p = e->player;
            if (e->state != IN_POOL || p->position != 1 || !foreign_ok(p) || grade(*p) < STARTER_GRADE)
                continue;
            if (add(*e))
                ++sp;
        }
        rp_quota += std::max<int32_t>(0, sp_quota - sp);

        // The bullpen; its last place goes to the best arm against
        // left-handed batters when no left-hander was taken.
        bool lefty = false;
        bool resorted = false;
        for (size_t i = 0; i < arms.size() && rp < rp_quota; ++i) {
            if (!resorted && !lefty && rp_quota - rp == 1) {
                resorted = true;
                sort_candidates(arms, BY_PITCHING_VS_LEFT);
                i = size_t(-1);
                continue;
            }
            POOL_ENTRY* e = arms[i];
            PLAYER* p = e->player;
            if (e->state != IN_POOL || p->position != 1 || !foreign_ok(p))
                continue;
            if (!add(*e))
                continue;
            ++rp;
            if (p->throws == 2)
                lefty = true;
        }

        // A regular at each position of the field. The bench asks this
        // order again, and no value or id changes meanwhile: with no id
        // twice in the pool it is kept rather than sorted anew, and without
        // a designated hitter's place open it is never left.
        sort_candidates(candidates, BY_OVERALL);
        const bool dh_open = filled[POSITION_DH] < need[POSITION_DH];
        static std::vector<POOL_ENTRY*> by_overall;
        if (distinct_ids && dh_open)
            by_overall.assign(candidates.begin(), candidates.end());
        for (int32_t pos = 2; pos <= 9; ++pos) {
            for (POOL_ENTRY* e : candidates) {
                if (filled[pos] >= need[pos])
                    break;
                PLAYER* p = e->player;
                if (e->state != IN_POOL || p->position == 1 || !foreign_ok(p))
                    continue;
                const int32_t rating = p->calc_position_rating(false, true, pos);
                if (e->best_position != pos && rating <= PLAYABLE_RATING)
                    continue;
                ++filled[pos];
                if (may_move_positions && rating > PLAYABLE_RATING)
                    p->position = uint8_t(pos);
                if (n < limit)
                    add(*e);
            }
        }

        // The designated hitter.
        if (dh_open || !distinct_ids)
            sort_candidates(candidates, BY_OFFENSIVE);
        int32_t outfield_dh = 0;
        for (POOL_ENTRY* e : candidates) {
            if (filled[POSITION_DH] >= need[POSITION_DH])
                break;
            PLAYER* p = e->player;
            if (e->state != IN_POOL || p->position == 1 || !foreign_ok(p))
                continue;
            ++filled[POSITION_DH];
            if (n < limit && add(*e) && e->best_position >= 7 && e->best_position <= 9)
                ++outfield_dh;
        }
        if (outfield_dh == 1 && ob_quota > 0) {
            ++ib_quota;
            --ob_quota;
        }

        // The bench, infield and outfield.
        if (!distinct_ids)
            sort_candidates(candidates, BY_OVERALL);
        else if (dh_open)
            std::copy(by_overall.begin(), by_overall.end(), candidates.begin());
        bool plain_first_baseman = false;
        for (POOL_ENTRY* e : candidates) {
            PLAYER* p = e->player;
            if (e->state != IN_POOL || p->position == 1 || !foreign_ok(p))
                continue;
            const int32_t b = e->best_position;
            bool taken = false;
            if (b >= 3 && b <= 6) {
                int32_t middle = 0;
                if (b == 3)
                    for (int32_t pos = 4; pos <= 6; ++pos)
                        if (p->calc_position_rating(false, true, pos) > PLAYABLE_RATING)
                            ++middle;
                const bool versatile = middle >= 2;
                if (ib < ib_quota && (b != 3 || versatile || !plain_first_baseman)) {
                    ++ib;
                    taken = true;
                    if (b == 3 && !versatile)
                        plain_first_baseman = true;
                }
            } else if (b >= 7 && b <= 9 && ob < ob_quota) {
                ++ob;
                taken = true;
            }
            if (taken) {
                if (may_move_positions)
                    p->position = uint8_t(b);
                if (n < limit)
                    add(*e);
            } else if (ib >= ib_quota && ob >= ob_quota) {
                break;
            }
        }

        // Fill up to the limit.
        while (n < limit) {
            bool added = false;
            for (POOL_ENTRY* e : candidates)
                if (e->state == IN_POOL && foreign_ok(e->player) && add(*e)) {
                    added = true;
                    break;
                }
            if (!added)
                break;
        }
    }

    TEAM& affiliate;
    LEAGUE* league;
    int32_t limit;
    int32_t n = 0;

private:
    // A league without a limit lets anyone come: asked of every candidate in
    // every pass, and no rule changes while a level is filled.
    bool foreign_ok_without_counts() const { return anyone_may_come; }

    bool foreign_ok(const PLAYER* p) const
    {
        // Asked of every candidate in every pass: without a limit that much
        // is known without the call.
        return foreign_ok_without_counts() ||
               affiliate.may_add_foreign_player(league, p, foreign_pitchers, foreign_hitters);
    }

    void count(const POOL_ENTRY& e)
    {
        ++n;
        // The foreigners are counted for foreign_ok alone, which reads the
        // counts only under a limit: without one the nations go unasked.
        if (!foreign_ok_without_counts() && is_foreign_player(affiliate.team_id, affiliate.league_id, e.player))
            ++(e.player->position == 1 ? foreign_pitchers : foreign_hitters);
    }

    bool add(POOL_ENTRY& e)
    {
        if (!place(e))
            return false;
        count(e);
        return true;
    }

    int32_t need[POSITIONS] = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0};
    int32_t filled[POSITIONS] = {};
    int32_t sp_quota = 0, rp_quota = 0, ib_quota = 0, ob_quota = 0;
    int32_t sp = 0, rp = 0, ib = 0, ob = 0;
    int32_t foreign_pitchers = 0, foreign_hitters = 0;
    bool may_move_positions = false;
    bool anyone_may_come = true;
    const LEAGUE* main_league = nullptr;
    LEVEL_LIST& list;
    bool distinct_ids;
};

bool is_injured(const PLAYER& p)
{
    return p.injury_is_injured || p.injury_left > 0;
}

}  // namespace

int suggest_player_level(const LEAGUE* league, const PLAYER* player, bool* borderline)
{
    if (borderline)
        *borderline = false;
    if (!league || !player)
        return NO_LEAGUE_LEVEL;
    int32_t v = player->values.overall_value;
    int32_t position = 1;
    if (player->position == POSITION_PITCHER) {
        v = player->values.pitching_value;
        // The league keeps no pitchers' reference under position 1: a
        // starter is judged against the starters', any other pitcher
        // against the relievers'.
        position = player->role == ROLE_STARTER ? ROLE_STARTER : ROLE_RELIEVER;
    } else {
        position = const_cast<PLAYER*>(player)->find_best_position(false);
        position = std::clamp<int32_t>(position, 1, POSITION_DH);
    }
    const int32_t r = league->position_value_avg[position];
    auto at = [&](int level, bool near) {
        if (borderline)
            *borderline = near;
        return level;
    };
    if (league->allow_ghost_players) {
        static constexpr struct {
            double factor;
            int level;
            bool near;
        } BANDS[] = {{0.9, 1, false},  {0.85, 1, true}, {0.7, 2, false},  {0.65, 2, true},
                     {0.6, 3, false},  {0.55, 3, true}, {0.52, 4, false}, {0.48, 4, true},
                     {0.43, 5, false}, {0.38, 5, true}};
        for (const auto& band : BANDS)
            if (v >= threshold(band.factor, r))
                return at(band.level, band.near);
        return at(LOWEST_LEVEL, false);
    }
    const LEAGUE* own = find_league(player->league_id);
    if (!own)
        return NO_LEAGUE_LEVEL;
    const int32_t l = own->league_level;
    if (v > threshold(1.25, r))
        return at(l - 1, false);
    if (v > threshold(1.15, r))
        return at(l - 1, true);
    if (l < LOWEST_LEVEL && v < threshold(1.0 / 1.35, r))
        return at(l + 1, false);
    if (l < LOWEST_LEVEL && v < threshold(1.0 / 1.25, r))
        return at(l + 1, true);
    return at(l, false);
}

bool player_fits_level(const LEAGUE* league, PLAYER* player)
{
    if (!league || !player)
        return false;
    if (league->league_level >= LOWEST_LEVEL)
        return true;
    const LEAGUE* parent = find_league(league->parent_league_id);
    bool borderline = false;
    int level = suggest_player_level(parent ? parent : league, player, &borderline);
    if (borderline || player->calc_current_season_performance() < BAD_SEASON)
        ++level;
    return level <= league->league_level;
}

void remove_player_from_list(PTRARRAY* list, const PLAYER* player)
{
    if (!list)
        return;
    for (int32_t i = list->count - 1; i >= 0; --i)
        if (list->get(i) == player)
            list->remove_at(i);
}

void TEAM::manage_minor_league_system(int32_t restricted)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    PTRARRAY pool(50);
    for (int32_t id : affiliates) {
        const TEAM* affiliate = find_team(id);
        if (!affiliate || affiliate == this)
            continue;
        for (int32_t player_id : affiliate->rosters[ROSTER_ALL])
            if (PLAYER* p = player_id > 0 ? database->get_player(player_id) : nullptr)
                pool.add(p);
    }
    update_scouted_ratings_for_players(human_team ? general_manager : manager, &pool);
    distribute_minor_leaguers(&pool, true);
    for (int32_t id : affiliates)
        if (TEAM* affiliate = find_team(id); affiliate && affiliate != this)
            affiliate->ai_manage_roster(restricted, false, false);
}

void TEAM::distribute_minor_leaguers(PTRARRAY* pool, bool full)
{
    DATABASE* database = current_database;
    if (!pool)
        return;
    PTRARRAY affiliate_list(TEAM_AFFILIATE_SLOTS);
    get_affiliate_list(&affiliate_list);
    std::vector<TEAM*> levels;
    levels.reserve(size_t(std::max(affiliate_list.count, 0)));
    for (int32_t i = 0; i < affiliate_list.count; ++i)
        if (auto* affiliate = static_cast<TEAM*>(affiliate_list.get(i)); affiliate && affiliate != this)
            levels.push_back(affiliate);
    if (!database || levels.empty())
        return;
    LEAGUE* top_league = find_league(league_id);

    // The pool, each player once; a player of another organisation (a
    // damaged list) is not ours to move and stays where he is.
    std::vector<POOL_ENTRY> entries;
    entries.reserve(size_t(pool->count));
    // The active roster is asked of every pool player: its ids are marked
    // once, each question then one read by his id (an id beyond the marks
    // asks the list).
    LIST_MARKS& active_marks = pool_active_marks();
    const bool active_marked = active_marks.open(database->players.count);
    if (active_marked)
        active_marks.mark_list(rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
    const auto is_active_here = [&](int32_t id) {
        return active_marked && active_marks.covers(id) ? (active_marks.kinds(id) & LIST_MARKS::ACTIVE) != 0
                                                        : is_on_active_roster(id);
    };
    // The pool's players come from the organisation's few clubs, most in runs
    // of one club: his club is looked up, and whether it is of the
    // organisation asked, once a run of them.
    const TEAM* asked_team = nullptr;
    int32_t asked_team_id = 0;  // the id asked_team was found by
    bool asked_team_ours = false;
    // A repeat is the same player under an id seen before: only then is the
    // pool searched for him.
    POOL_MARKS& marks = pool_marks();
    marks.open(database->players.count);
    for (int32_t i = 0; i < pool->count; ++i) {
        auto* p = static_cast<PLAYER*>(pool->get(i));
        if (!p || p->id <= 0)
            continue;
        if ((!marks.covers(p->id) || marks.seen_before(p->id)) &&
            std::any_of(entries.begin(), entries.end(), [p](const POOL_ENTRY& e) { return e.player == p; }))
            continue;
        // Written in its place: the pool has room for every entry.
        POOL_ENTRY& e = entries.emplace_back();
        e.player = p;
        const TEAM* his_team = asked_team && p->team_id == asked_team_id ? asked_team : find_team(p->team_id);
        if (his_team && his_team != asked_team) {
            asked_team = his_team;
            asked_team_id = p->team_id;
            asked_team_ours = is_of_organisation(his_team->team_id);
        }
        // Cleaning: the top team's active players, players without a team,
        // this team's players on its disabled list, designated players on
        // waivers someone may still claim.
        if (!his_team || !asked_team_ours || is_active_here(p->id) ||
            (p->team_id == team_id && is_on_disabled_list(p->id, true)) ||
            (p->designated_for_assignment && p->is_on_waivers &&
             (p->claimed_team_id != 0 || p->days_on_waivers_left > 0)))
            e.state = CLEANED;
        e.start_level = his_team ? his_team->level : 0;
    }
    if (active_marked)
        active_marks.close();
    pool->remove_all();

    // Placement values: the higher his level and the older he is, the more
    // he is worth where he is; a fresh draftee a little less.
    const double k = top_league && top_league->league_state == LEAGUE_STATE_REGULAR_SEASON ? 0.05 : 0.15;
    const CALENDAR_DATE* now = today();
    const int32_t year = now ? now->year : (top_league ? top_league->season_year : 0);
    int32_t in_pool = 0;
    // Whether anyone of the pool is on a rehab assignment or injured: most
    // runs nobody is, and the levels then pass over their walks for them.
    // Nothing the levels do before those walks changes either.
    bool any_rehab = false;
    bool any_injured = false;
    const BIRTHDAY_DAYS::AT_NOW birthdays(birthday_days());
    for (POOL_ENTRY& e : entries) {
        if (e.state != IN_POOL)
            continue;
        ++in_pool;
        PLAYER* p = e.player;
        any_rehab = any_rehab || p->rehab_days_left > 0;
        any_injured = any_injured || is_injured(*p);
        const double exact_age = p->age + birthdays.of(*p) / 365.0;
        double m = (9 - e.start_level) * k + 0.05 * (exact_age - 18.0);
        const int32_t d = year - int32_t(p->draft_year);
        if (d < 5)
            m -= (5 - d) * 0.05;
        e.multiplier = m;
        e.best_position = p->find_best_position(false);
        PLAYER_VALUES& v = p->scouted_values;
        v.overall_value = scale_working_value(v.overall_value, m);
        v.offensive_value = scale_working_value(v.offensive_value, m);
        v.pitching_value = scale_working_value(v.pitching_value, m);
    }

    const int32_t affiliate_count = int32_t(levels.size());
    const bool ghost_mode = top_league && top_league->allow_ghost_players &&
                            in_pool < GHOST_PLAYERS_PER_AFFILIATE * affiliate_count;

    // Every affiliate starts empty; its disabled players go straight back.
    // Players the run did not take into its pool keep their places: emptying
    // the lists must not lose them.
    // The ids still in the pool, asked of every listed player of every
    // level. One without a mark leaves the run unsure its ids are distinct.
    bool distinct_ids = true;
    bool all_marked = true;
    for (const POOL_ENTRY& e : entries)
        if (e.state == IN_POOL) {
            if (!marks.covers(e.player->id))
                all_marked = false;
            else if (marks.pool(e.player->id))
                distinct_ids = false;
        }
    distinct_ids = distinct_ids && all_marked;
    std::vector<LEVEL_LIST> lists(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        lists[i].team = levels[i];
        lists[i].tracked = distinct_ids && std::count(levels.begin(), levels.end(), levels[i]) == 1;
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        TEAM* affiliate = levels[level];
        // Only the first kept_count are read: the list is walked by its
        // filled slots, in slot order, passing over the empty ones at once.
        int32_t kept[TEAM_ROSTER_SLOTS];
        int32_t kept_count = 0;
        for_each_listed_id(affiliate->rosters[ROSTER_ALL], [&](int32_t id) {
            if (id <= 0)
                return;
            const bool ours = all_marked ? marks.is_pooled(id)
                                         : std::any_of(entries.begin(), entries.end(), [id](const POOL_ENTRY& e) {
                                               return e.player->id == id && e.state == IN_POOL;
                                           });
            if (!ours)
                kept[kept_count++] = id;
        });
        std::ranges::fill(affiliate->rosters.edit(ROSTER_ALL), 0);
        std::ranges::fill(affiliate->rosters.edit(ROSTER_ACTIVE), 0);
        std::ranges::fill(affiliate->rosters.edit(ROSTER_40_MAN), 0);
        std::copy(kept, kept + kept_count, affiliate->rosters.edit(ROSTER_ALL));
        lists[level].next = kept_count;
    }
    // The disabled lists stand still meanwhile: each is read once, not
    // searched for every player. Level by level, as each player would try
    // them in turn.
    for (size_t level = 0; level < levels.size(); ++level) {
        TEAM* affiliate = levels[level];
        ROSTER_ID_SET disabled;
        disabled.gather(affiliate->rosters[ROSTER_DL60]);
        // Most levels have nobody on it: no pool player would be found.
        if (disabled.empty())
            continue;
        for (POOL_ENTRY& e : entries)
            if (e.state == IN_POOL && disabled.contains(e.player->id) && lists[level].put(e.player->id)) {
                e.state = PLACED;
                e.placed_at = affiliate;
            }
    }

    // A thin affiliate in season takes players from anywhere. Once the run
    // takes them from anywhere, no other affiliate's count can change it.
    for (TEAM* affiliate : levels) {
        if (full)
            break;
        if (!in_season(find_league(affiliate->league_id)))
            continue;
        // Counted only as far as the answer needs: past the thin mark the
        // affiliate is not thin, however many more it has.
        int32_t own = 0;
        for (const POOL_ENTRY& e : entries)
            if (e.state == IN_POOL && e.player->team_id == affiliate->team_id && ++own > THIN_AFFILIATE)
                break;
        if (own <= THIN_AFFILIATE)
            full = true;
    }

    // The levels, highest first. Who runs the club stays the same meanwhile.
    const bool human = human_team;
    bool lowest_has_limit = false;
    std::vector<POOL_ENTRY*> candidates;
    candidates.reserve(entries.size());
    for (int32_t index = 0; index < affiliate_count; ++index) {
        TEAM& affiliate = *levels[size_t(index)];
        LEAGUE* league = find_league(affiliate.league_id);
        const bool lowest = index == affiliate_count - 1;
        const int32_t own_limit = league ? league->rules_active_roster_limit : 0;
        // A short pool is shared out over the levels left; under ghost mode
        // the ghost players complete the rosters instead.
        int32_t pool_left = 0;
        if (own_limit <= 0 && !ghost_mode)
            pool_left = int32_t(std::count_if(entries.begin(), entries.end(),
                                              [](const POOL_ENTRY& e) { return e.state == IN_POOL; }));
        const int32_t limit = own_limit <= 0 && ghost_mode
                                  ? DEFAULT_ROSTER
                                  : level_roster_places(own_limit, pool_left, affiliate_count - index);

        if (lowest) {
            if (own_limit <= 0) {
                // A level without a limit takes everybody left.
                for (POOL_ENTRY& e : entries)
                    if (e.state == IN_POOL && lists[size_t(index)].put(e.player->id)) {
                        e.state = PLACED;
                        e.placed_at = &affiliate;
                    }
                break;
            }
            lowest_has_limit = true;
            // The lowest level judges potential. The first player makes the
            // list's block, sized for the whole pool, and the rest are
            // written into it in place while it has room.
            PTRARRAY left(50, int32_t(entries.size()));
            for (POOL_ENTRY& e : entries)
                if (e.state == IN_POOL)
                    append_item(left, e.player);
            update_scouted_ratings_for_players(human_team ? general_manager : manager, &left);
            for (POOL_ENTRY& e : entries) {
                if (e.state != IN_POOL)
                    continue;
                PLAYER_VALUES& v = e.player->scouted_values;
                v.overall_value = v.talent_value;
                v.offensive_value = v.offensive_value_talent;
                v.pitching_value = v.pitching_value_talent;
            }
        }

        // Under ghost mode only players good enough for the level go there;
        // the lowest level takes whoever is left.
        const bool fit_test = ghost_mode && !lowest;
        // A human manager's player kept at his level is no other level's
        // candidate.
        auto acceptable = [&](POOL_ENTRY& e) {
            if (e.state != IN_POOL)
                return false;
            if (human && e.player->stay_at_level)
                return e.player->team_id == affiliate.team_id;
            return !fit_test || player_fits_level(league, e.player);
        };
        const int32_t level_of_league = league ? league->league_level : affiliate.level;
        candidates.clear();
        bool whole_pool = full;
        if (!full) {
            int32_t pitchers = 0, hitters = 0, healthy = 0;
            for (POOL_ENTRY& e : entries) {
                if (!acceptable(e))
                    continue;
                if (e.player->team_id != affiliate.team_id && e.start_level >= level_of_league)
                    continue;
                candidates.push_back(&e);
                ++(e.player->position == 1 ? pitchers : hitters);
                if (!e.player->is_on_dl && !e.player->is_on_dl60)
                    ++healthy;
            }
            // Too few of its own in season: the whole pool is asked.
            whole_pool = in_season(league) &&
                         (pitchers < limit / 2 - 2 || hitters < limit / 2 - 1 || healthy <= limit - 3);
        }
        if (whole_pool) {
            candidates.clear();
            for (POOL_ENTRY& e : entries)
                if (acceptable(e))
                    candidates.push_back(&e);
        }

        // Each level sorts its own candidates: the pools are small enough
        // that an order of the whole pool, sorted once and walked by each
        // level that asks it, costs more than the levels' own sorts.
        LEVEL_FILL fill(affiliate, league, limit, lists[size_t(index)], distinct_ids);
        // A human manager's players kept at their level stay first.
        if (human)
            for (POOL_ENTRY* e : candidates)
                if (e->state == IN_POOL && e->player->stay_at_level && e->player->team_id == affiliate.team_id)
                    fill.place_first(*e, true);
        // Rehab assignments stay with their club.
        if (any_rehab)
            for (POOL_ENTRY* e : candidates)
                if (e->state == IN_POOL && e->player->team_id == affiliate.team_id && e->player->rehab_days_left > 0)
                    fill.place_first(*e, own_limit > 0);
        // The first four short injuries compete for places; the others
        // stay on the club's list without taking one.
        int32_t injured = 0;
        if (any_injured)
            for (POOL_ENTRY* e : candidates) {
                if (e->state != IN_POOL || e->player->team_id != affiliate.team_id || !is_injured(*e->player))
                    continue;
                ++injured;
                if (injured > FIRST_INJURED_KEPT || e->player->injury_left > LONG_INJURY_DAYS)
                    fill.place_first(*e, false);
            }
        fill.run_passes(candidates);
    }

    // Moves: the players who arrive at an affiliate from another team. Most
    // placed players stay where they were, which is told here without the
    // call: his team is the affiliate itself, so the move writes nothing.
    for (POOL_ENTRY& e : entries) {
        if (e.state != PLACED || !e.placed_at)
            continue;
        if (e.player->team_id != e.placed_at->team_id || find_team(e.player->team_id) != e.placed_at)
            move_to_affiliate(*this, *e.placed_at, *e.player);
        e.player->designated_for_assignment = 0;
        e.player->rehab_interrupted = 0;
    }

    // Surplus: the young and the newly signed move to any level with room,
    // youngest first, the lowest tried first; the rest are released.
    std::vector<POOL_ENTRY*> surplus;
    for (POOL_ENTRY& e : entries)
        if (e.state == IN_POOL)
            surplus.push_back(&e);
    std::stable_sort(surplus.begin(), surplus.end(), [&birthdays](const POOL_ENTRY* a, const POOL_ENTRY* b) {
        return a->player->age + birthdays.of(*a->player) / 1000.0 <
               b->player->age + birthdays.of(*b->player) / 1000.0;
    });
    const int32_t season_year = top_league ? top_league->season_year : 0;
    for (POOL_ENTRY* e : surplus) {
        PLAYER& p = *e->player;
        const bool keep = lowest_has_limit && (p.recently_signed_days > RECENT_SIGNING_DAYS ||
                                               (p.draft_year != 0 && p.draft_year == season_year));
        if (keep) {
            for (int32_t index = affiliate_count - 2; index >= 0; --index) {
                TEAM& affiliate = *levels[size_t(index)];
                const LEAGUE* league = find_league(affiliate.league_id);
                if (!league || league->rules_active_roster_limit == 0)
                    continue;
                const int32_t held = affiliate.count_roster(ROSTER_ALL) - affiliate.count_roster(ROSTER_DL60);
                if (held >= league->rules_active_roster_limit ||
                    put_in_roster_list(&affiliate, ROSTER_ALL, p.id) < 0)
                    continue;
                e->state = PLACED;
                e->placed_at = &affiliate;
                move_to_affiliate(*this, affiliate, p);
                p.designated_for_assignment = 0;
                p.rehab_interrupted = 0;
                break;
            }
        }
        if (e->state == IN_POOL) {
            release_player(&p, true);
            e->state = RELEASED;
        }
    }

#ifndef NDEBUG
    for (const POOL_ENTRY& e : entries)
        assert(e.state == CLEANED || e.state == RELEASED ||
               (e.state == PLACED && e.placed_at &&
                std::count(std::begin(e.placed_at->rosters[ROSTER_ALL]), std::end(e.placed_at->rosters[ROSTER_ALL]),
                           e.player->id) == 1));
#endif
}
