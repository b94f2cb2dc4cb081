/*
 * Builds, sorts and reads the per-league and per-team lists of (player, year) pairs held by the
 * current database. A build clears old lists, gives each owner that is not deleted an empty one,
 * feeds in each player's current place and season lines, then sorts every list by player and year.
 * The readers depend on that sort: counting and walking compare neighbouring entries, and the
 * finders use binary search. A build that is stopped or fails deletes the partial lists, so a
 * missing list tells readers to fall back to the full player list.
 */
#include "model/player/player_involvement_caches.h"

#include <cstring>
#include <new>

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder_tree.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

const PLAYER_INVOLVEMENT_ENTRY* entry_of(const void* item) { return static_cast<const PLAYER_INVOLVEMENT_ENTRY*>(item); }

// Compares instead of subtracting, because a difference of two int32_t values can overflow and
// flip the sign.
int sign_of_difference(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The raw search result is stored even on a miss, so index can come back negative; with no list it
// is left untouched.
bool search(const PLAYER_INVOLVEMENT_LIST* list, const PLAYER_INVOLVEMENT_ENTRY& key, PTRARRAY_COMPARE compare,
            int32_t* index)
{
    if (!list)
        return false;
    int32_t found = list->entries.binary_search(&key, compare);
    if (index)
        *index = found;
    return found >= 0;
}

}  // namespace

int compare_involvement_player(const void* a, const void* b, void*)
{
    return sign_of_difference(entry_of(a)->player_id, entry_of(b)->player_id);
}

// Year only breaks ties between equal ids, so one player's entries stay side by side. That is why
// a list in this order can also be searched by player alone.
int compare_involvement_player_year(const void* a, const void* b, void*)
{
    int by_player = compare_involvement_player(a, b, nullptr);
    return by_player != 0 ? by_player : sign_of_difference(entry_of(a)->year, entry_of(b)->year);
}

// Looks only at the last id counted, so equal ids must be neighbours: 3, 3, 7 counts 2, but an
// unsorted 3, 7, 3 would count 3.
int32_t count_distinct_player_ids(const PLAYER_INVOLVEMENT_LIST* list)
{
    if (!list)
        return 0;
    int32_t count = 0;
    int32_t last_seen = -1;
    for (int32_t i = 0; i < list->entries.count; ++i) {
        const PLAYER_INVOLVEMENT_ENTRY* entry = list->get(i);
        if (!entry || entry->player_id < 0 || entry->player_id == last_seen)
            continue;
        last_seen = entry->player_id;
        ++count;
    }
    return count;
}

bool next_distinct_player_id(PLAYER_INVOLVEMENT_LIST* list, int32_t* player_id)
{
    if (!list)
        return false;
    // A cursor of -1 starts at entry 0; otherwise the step begins just after the entry returned
    // last time.
    list->cursor_index = list->cursor_index < 0 ? 0 : list->cursor_index + 1;
    const PLAYER_INVOLVEMENT_ENTRY* entry = list->get(list->cursor_index);
    if (!entry)
        return false;
    // For ids 3, 3, 7 the first step returns 3 at index 0. The second starts at index 1, still a
    // 3, and moves on to index 2 to return 7. Before the first step the stored id is -1 and there
    // is no run to skip.
    if (list->cursor_player_id > -1) {
        // Past the rest of the current player's run.
        while (entry && entry->player_id == list->cursor_player_id)
            entry = list->get(++list->cursor_index);
        if (!entry)
            return false;
    }
    list->cursor_player_id = entry->player_id;
    if (player_id)
        *player_id = entry->player_id;
    return true;
}

bool find_player_in_involvement_cache(int32_t player_id, const PLAYER_INVOLVEMENT_LIST* list, int32_t* index)
{
    // The year 0 is a filler that this comparison never reads. With several years for the player,
    // the index may be that of any of them.
    PLAYER_INVOLVEMENT_ENTRY key{player_id, 0};
    return search(list, key, compare_involvement_player, index);
}

bool find_player_year_in_involvement_cache(int32_t player_id, int16_t year, const PLAYER_INVOLVEMENT_LIST* list,
                                           int32_t* index)
{
    PLAYER_INVOLVEMENT_ENTRY key{player_id, year};
    return search(list, key, compare_involvement_player_year, index);
}

// ---- Building the lists of every league and team

int32_t use_player_involvement_caches = 1;

namespace {

constexpr uint32_t PROGRESS_INTERVAL_MS = 1000;
constexpr uint32_t PUMP_INTERVAL_MS = 300;

// Each league and team list of the current database in turn: the owner's
// deleted flag and its list pointer.
template <typename VISIT>
void for_each_cache_owner(VISIT visit)
{
    DATABASE* database = current_database;
    if (database == nullptr)
        return;
    if (database->world != nullptr) {
        PTRARRAY& leagues = database->world->leagues;
        for (int32_t i = 0; i < leagues.count; ++i)
            if (LEAGUE* league = static_cast<LEAGUE*>(leagues.get(i)))
                visit(league->deleted != 0, league->player_involvement_cache);
    }
    for (int32_t i = 0; i < database->teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(database->teams.get(i)))
            visit(team->deleted != 0, team->player_involvement_cache);
}

// The cache is taken by reference so that a list made here is stored in its league or team. A
// failed allocation yields null and is reported as false.
bool add_to(PLAYER_INVOLVEMENT_LIST*& cache, const PLAYER* player, int16_t year)
{
    if (cache == nullptr)
        cache = new (std::nothrow) PLAYER_INVOLVEMENT_LIST;
    return cache != nullptr && cache->add_unique(player, year);
}

// The progress text at most once a second while a dialog is on screen, the
// window pumped at most every 300 ms; true when Escape asks to stop.
class BUILD_PROGRESS {
public:
    bool stop_requested()
    {
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from
        // 4294967000 to 200 it gives 496.
        const uint32_t now = get_tick_count();
        const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
        // Until a text has been shown, the interval is ignored, so a dialog that opens late gets
        // its text on the next call.
        if ((first || now - last_shown > PROGRESS_INTERVAL_MS) && hooks.is_open && hooks.is_open()) {
            // At most 9 dots follow the 15 letters and spaces, so 25 bytes with the terminator fit
            // in the 32.
            char text[32] = "Building caches";
            for (int i = 0; i < dots; ++i)
                strcat(text, ".");
            if (hooks.set_text)
                hooks.set_text(text, 0);
            dots = dots >= 9 ? 0 : dots + 1;
            last_shown = now;
            first = false;
        }
        if (now - last_pump_tick > PUMP_INTERVAL_MS)
            pump_messages();
        // Tested after the text and the pump, so an Escape that arrives during either one stops
        // this same call. Resetting the key keeps that press from stopping the next build too.
        if (last_key == VK_ESCAPE) {
            last_key = -1;
            return true;
        }
        return false;
    }

private:
    bool first = true;
    uint32_t last_shown = 0;
    int dots = 1;
};

template <typename LINE>
bool add_season_lines(PLAYER* player, const PTRARRAY& lines)
{
    for (int32_t i = 0; i < lines.count; ++i) {
        const LINE* line = static_cast<const LINE*>(lines.get(i));
        if (line != nullptr && !add_player_year_to_involvement_caches(line->year, player, line->league_id, line->team_id))
            return false;
    }
    return true;
}

bool add_player(PLAYER* player)
{
    if (player->team_id > 0 && player->league_id > 0) {
        const LEAGUE* league = current_database->get_league(player->league_id);
        // When the league is not found, the same lookup fails again during the addition, so the
        // year -1 reaches only the team's list.
        const int32_t year = league != nullptr ? league->season_year : -1;
        if (!add_player_year_to_involvement_caches(year, player, player->league_id, player->team_id))
            return false;
    }
    return add_season_lines<BASIC_BATTING_STATS>(player, player->batting_lines)
        && add_season_lines<BASIC_PITCHING_STATS>(player, player->pitching_lines);
}

bool add_all_players()
{
    BUILD_PROGRESS progress;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        if (progress.stop_requested())
            return false;
        PLAYER* player = static_cast<PLAYER*>(players.get(i));
        if (player != nullptr && !player->deleted && !add_player(player))
            return false;
    }
    return true;
}

}  // namespace

void clear_player_involvement_caches()
{
    // Deleted owners are included, since an addition may have made a list for one of them.
    for_each_cache_owner([](bool, PLAYER_INVOLVEMENT_LIST*& cache) {
        delete cache;
        cache = nullptr;
    });
}

bool allocate_player_involvement_caches()
{
    if (current_database == nullptr || current_database->world == nullptr)
        return false;
    bool complete = true;
    // A failed allocation does not end the loop, and lists already made stay in place; the build
    // clears them when this returns false.
    for_each_cache_owner([&complete](bool deleted, PLAYER_INVOLVEMENT_LIST*& cache) {
        if (deleted)
            return;
        delete cache;
        cache = new (std::nothrow) PLAYER_INVOLVEMENT_LIST;
        if (cache == nullptr)
            complete = false;
    });
    return complete;
}

bool add_player_year_to_involvement_caches(int32_t year, PLAYER* player, int32_t league_id, int32_t team_id)
{
    if (player == nullptr || current_database == nullptr)
        return false;
    const int16_t short_year = static_cast<int16_t>(year);
    // The league comes first, so a failure at the team leaves the league's entry behind. The build
    // handles that by clearing everything.
    if (LEAGUE* league = current_database->get_league(league_id))
        if (!add_to(league->player_involvement_cache, player, short_year))
            return false;
    if (TEAM* team = current_database->get_team(team_id))
        if (!add_to(team->player_involvement_cache, player, short_year))
            return false;
    return true;
}

bool build_player_involvement_caches()
{
    // Clearing comes before the setting is tested, so switching the caches off also removes lists
    // from an earlier build.
    clear_player_involvement_caches();
    if (use_player_involvement_caches == 0 || current_database == nullptr)
        return false;
    if (!allocate_player_involvement_caches()) {
        clear_player_involvement_caches();
        return false;
    }
    open_key_queue();
    // The result is held back so that the key queue is closed on both outcomes before any return.
    const bool complete = add_all_players();
    close_key_queue();
    if (!complete) {
        clear_player_involvement_caches();
        return false;
    }
    // Every list a reader may search is sorted, also one that an addition
    // made for a deleted league or team.
    for_each_cache_owner([](bool, PLAYER_INVOLVEMENT_LIST*& cache) {
        if (cache != nullptr)
            cache->entries.sort(compare_involvement_player_year);
    });
    return true;
}

bool list_involved_players(const PLAYER_INVOLVEMENT_LIST* list, int32_t year, std::vector<PLAYER*>* out)
{
    if (!list || !out || !current_database)
        return false;
    out->clear();
    int32_t last_id = -1;
    for (int32_t i = 0; i < list->entries.count; ++i) {
        const PLAYER_INVOLVEMENT_ENTRY* entry = list->get(i);
        // The last id changes only on an entry that passes the year test. Asked for 2011 with (5,
        // 2010) and (5, 2011), the first is skipped without marking player 5, and the second adds
        // him. INVOLVEMENT_ANY_YEAR lies below the int16_t range, so it cannot equal a stored
        // year.
        if (!entry || entry->player_id == last_id || (year != INVOLVEMENT_ANY_YEAR && entry->year != year))
            continue;
        last_id = entry->player_id;
        if (PLAYER* player = current_database->get_player(entry->player_id))
            out->push_back(player);
    }
    return true;
}

std::vector<PLAYER*> involved_or_every_player(const PLAYER_INVOLVEMENT_LIST* list, int32_t year)
{
    std::vector<PLAYER*> candidates;
    // An empty list still counts as an answer and gives no candidates; only a missing list leads
    // to the full walk. That walk does not look at the deleted flag, so it can return players a
    // built list leaves out.
    if (list_involved_players(list, year, &candidates) || !current_database)
        return candidates;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            candidates.push_back(player);
    return candidates;
}

PLAYER* next_distinct_player(PLAYER_INVOLVEMENT_LIST* list)
{
    int32_t player_id = 0;
    // The cursor has already moved when an id names no player, so null need not mean the end;
    // stepping by the distinct count gets past it.
    if (!next_distinct_player_id(list, &player_id) || player_id <= 0 || current_database == nullptr)
        return nullptr;
    return current_database->get_player(player_id);
}
