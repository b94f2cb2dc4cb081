// Changing a league's structure: sub-leagues, divisions and clubs, and the
// expansion clubs with their new farm affiliates. Every change ends with the
// playoff set-up derived again from the new structure.

#include "model/league/league_structure.h"

#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/uniform_textures.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/season/scheduled_game.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"

namespace {

// Both ends are included. The first pass of add_expansion_affiliates climbs from 2 to 6, and later
// passes go down from 6 to 2.
constexpr int32_t FIRST_FARM_LEVEL = 2;
constexpr int32_t LAST_FARM_LEVEL = 6;
constexpr int32_t PLAYERS_PER_AFFILIATE = 30;

bool remove_id(PTRARRAY* ids, int32_t team_id)
{
    bool removed = false;
    // Walks from the end so that remove_at does not shift an entry that is still to be looked at.
    // It does not stop at the first match, so an id listed twice goes completely.
    for (int32_t i = ids->count - 1; i >= 0; --i) {
        auto* id = static_cast<int32_t*>(ids->get(i));
        if (id && *id == team_id) {
            ids->remove_at(i);
            removed = true;
        }
    }
    return removed;
}

// Goes through the whole league even after a hit, which clears a club listed in more than one
// division. The TEAM itself is not touched; its league_id and sub_league_id are the caller's to
// settle.
void remove_from_divisions(LEAGUE* league, int32_t team_id)
{
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        SUB_LEAGUE* sub_league = league->get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            DIVISION* division = sub_league->get_division(d);
            if (division)
                remove_id(&division->team_ids, team_id);
        }
    }
}

// A club of this league: listed in one of its divisions, or naming it as
// its league while no division lists it. A club of another league is never
// this league's to remove or move.
bool is_club_of(const LEAGUE& league, int32_t team_id)
{
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t i = 0; division && i < division->team_ids.count; ++i)
                if (division->get_team_id(i) == team_id)
                    return true;
        }
    }
    // Without a database only the division lists can answer, and a club they do not name counts as
    // a stranger.
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    return team && team->league_id == league.league_id;
}

void shuffle_draft_order(LEAGUE* league)
{
    // A league without an amateur draft has no order to draw, so callers need not check first.
    if (league->amateur_draft)
        league->amateur_draft->create_random_draft_order();
}

// The new club's home: a park of levels drawn for it, and its weather.
void give_park(TEAM* team)
{
    DATABASE* database = current_database;
    // No kept size is passed, so levels.size can come back as 0.
    const PARK_LEVELS levels = roll_park_levels();
    auto* park = new PARK;
    park->create_random_park(team->team_id, levels.attendance, levels.hitting, levels.size, levels.wall, true);
    database->set_park(park);
    team->park_id = park->park_id;
    PARK_HOME home;
    home.nation_id = team->nation_id;
    park->assign_weather(&database->weather, &home);
}

// The club is only built here. The caller still has to give it to the database, list it in a
// division and set its nation_id, in that order, since the division needs the team_id.
TEAM* new_club(const LEAGUE& league, const char* name, const char* abbr, const char* nickname,
               int32_t sub_league_index)
{
    auto* team = new TEAM(name, abbr, nickname);
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->league_id = league.league_id;
    team->sub_league_id = sub_league_index;
    team->level = league.league_level;
    return team;
}

// The farm league's side for a club placed at (sub-league, division): the
// other side when that one is short of a club, else the same; (0, 0) when
// the place does not exist there.
void farm_placement(const LEAGUE& farm, int32_t placement, int32_t* sub_league_index, int32_t* division_index)
{
    // A placement is the sub-league times 100 plus the division: 103 means sub-league 1, division
    // 3. If sub-league 0 of the farm league has an odd number of clubs, say 5, the club goes to
    // (0, 3) instead; the division number is kept when the side changes. The fallback (0, 0) is
    // not itself checked, so add_team may still find no division and return null.
    int32_t s = placement / 100;
    const int32_t d = placement % 100;
    const int32_t other = s == 1 ? 0 : 1;
    if (farm.count_teams(other) % 2 == 1)
        s = other;
    if (!farm.get_division(s, d)) {
        *sub_league_index = 0;
        *division_index = 0;
        return;
    }
    *sub_league_index = s;
    *division_index = d;
}

// Sorts by level, then by id, so first_farm_of_level finds the league with the lowest id at a
// level. Comparing instead of subtracting keeps large values from overflowing.
int compare_leagues(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const LEAGUE*>(a);
    const auto* y = static_cast<const LEAGUE*>(b);
    if (x->league_level != y->league_level)
        return x->league_level < y->league_level ? -1 : 1;
    if (x->league_id != y->league_id)
        return x->league_id < y->league_id ? -1 : 1;
    return 0;
}

}  // namespace

// kept_size is read and written: it may supply the size for this park and then takes the size that
// was chosen, so calls sharing one variable can repeat a size. Null is allowed.
PARK_LEVELS roll_park_levels(int32_t* kept_size)
{
    PARK_LEVELS levels;
    // Two times in three the grade is 2 to 4; otherwise a coin flip decides between 3 and an even
    // roll from 1 to 5. With fair rolls the extremes are rare: 1/3 x 1/2 x 1/5 gives 1 in 30 for a
    // grade of 1, and the same for 5.
    auto grade = [] { return rand_1_to_n(3) != 1 ? rand_1_to_n(3) + 1 : (rand_coin_flip() ? rand_1_to_n(5) : 3); };
    levels.hitting = grade();
    levels.wall = grade();
    // Half the time the size mirrors the hitting grade, so hitting 2 gives size 4 and hitting 1
    // gives size 5. The other half is split between a fresh roll from 2 to 4 and the kept size, or
    // 0 when none was passed.
    if (rand_coin_flip())
        levels.size = 6 - levels.hitting;
    else
        levels.size = rand_coin_flip() ? rand_1_to_n(3) + 1 : (kept_size ? *kept_size : 0);
    if (kept_size)
        *kept_size = levels.size;
    levels.attendance = rand_coin_flip() ? rand_1_to_n(3) + 1 : rand_1_to_n(5);
    return levels;
}

void LEAGUE::add_sub_league()
{
    // A full league is left as it is, without a new playoff set-up.
    if (sub_leagues.count >= MAX_SUB_LEAGUES)
        return;
    auto* sub_league = new SUB_LEAGUE;
    // The number 1 and the call add_division(1) both expect the new sub-league to be the second in
    // the list. It must be added to the list first, because add_division looks it up by index.
    sub_league->id = 1;
    sub_league->name.set("Sub League 2");
    sub_league->abbr.set("SL2");
    sub_leagues.add(sub_league);
    add_division(1);
    reset_playoff_setup();
}

void LEAGUE::add_division(int32_t sub_league_index)
{
    SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league) {
        auto* division = new DIVISION;
        // The count is taken before the division is added, so the first one becomes Division 1.
        // Division ids start from 1 here, while sub-league ids follow the list from 0.
        division->id = sub_league->divisions.count + 1;
        division->name.set("Division ");
        division->name.append_int(division->id);
        sub_league->divisions.add(division);
    }
    reset_playoff_setup();
}

void LEAGUE::remove_division(int32_t sub_league_index, int32_t division_index)
{
    SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    DIVISION* division = sub_league ? sub_league->get_division(division_index) : nullptr;
    if (division) {
        // Removing a division removes its clubs from the game too, players and staff included. The
        // list shrinks with each round, so the first entry is always the next club.
        while (division->team_ids.count > 0) {
            const int32_t before = division->team_ids.count;
            remove_team(division->get_team_id(0));
            // remove_team takes the id out of every division; an id it
            // could not take goes here so the loop always ends.
            if (division->team_ids.count == before)
                division->team_ids.remove_at(0);
        }
        sub_league->divisions.remove_at(division_index);
    }
    reset_playoff_setup();
}

// Gives back the index it was passed, whether or not there was such a sub-league, so the result
// does not tell if anything was removed.
int32_t LEAGUE::remove_sub_league(int32_t sub_league_index)
{
    SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (!sub_league)
        return sub_league_index;
    // The clubs go while the sub-league is still in the list, because remove_team finds and
    // unlists them by walking that list.
    for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
        DIVISION* division = sub_league->get_division(d);
        while (division && division->team_ids.count > 0) {
            const int32_t before = division->team_ids.count;
            remove_team(division->get_team_id(0));
            if (division->team_ids.count == before)
                division->team_ids.remove_at(0);
        }
    }
    sub_leagues.remove_at(sub_league_index);
    // A sub-league's rules are found by its number and its clubs carry its
    // place in the list: the two move together, or the one left after the
    // first goes would answer for nobody and share its number with the next
    // one added.
    for (int32_t s = 0; s < sub_leagues.count; ++s)
        if (SUB_LEAGUE* rest = get_sub_league(s))
            rest->id = s;
    // With one sub-league left its place is 0, so clubs that stood in number 1 must follow, or
    // they would point to a sub-league that is gone.
    if (sub_leagues.count == 1 && current_database) {
        PTRARRAY teams;
        get_teams(&teams, true);
        for (int32_t i = 0; i < teams.count; ++i)
            static_cast<TEAM*>(teams.get(i))->sub_league_id = 0;
    }
    reset_playoff_setup();
    return sub_league_index;
}

TEAM* LEAGUE::add_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id)
{
    DIVISION* division = get_division(sub_league_index, division_index);
    DATABASE* database = current_database;
    // A club outside every division would be lost to the league.
    if (!division || !database)
        return nullptr;
    PTRARRAY teams;
    get_teams(&teams, true);
    // The new club does not exist yet, so only the clubs already in the league get these
    // placements, before cities are assigned below.
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        team->city_placement[0] = 100;
        team->city_placement[1] = 0;
    }
    TEAM* team = new_club(*this, "Team", "T", "", sub_league_index);
    team->parent_team_id = parent_team_id;
    // The club goes to the database before its team_id is read for the division and the later
    // steps.
    database->add_team(team);
    team->home_jersey_template = team->away_jersey_template = pick_random_jersey();
    team->home_cap_template = team->away_cap_template = pick_random_ballcap();
    team->added_during_play = database != creation_database;
    division->add_team_id(team->team_id);
    team->nation_id = nation_id;
    database->assign_team_cities(league_id, team->team_id);
    database->assign_team_nick_names(league_id);
    team->choose_colors_from_name();
    create_random_team_logo(database, team);
    give_park(team);
    team->hire_generated_coach(true);
    // Only a league without a parent gives its clubs an owner, a place in a new draft order and,
    // when the financial rules are on, starting finances. A farm club gets none of these.
    if (parent_league_id == 0) {
        team->create_new_owner();
        shuffle_draft_order(this);
        if (rules_financials)
            set_initial_team_finances(team, 0, 1);
    }
    reset_playoff_setup();
    return team;
}

// Unlists the club first, then cuts its ties to affiliates, players, staff and parent. If the
// database does not know the club, only the division lists, the draft order and the playoff set-up
// change.
void LEAGUE::remove_team(int32_t team_id)
{
    if (!is_club_of(*this, team_id))
        return;
    remove_from_divisions(this, team_id);
    TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    if (team) {
        for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
            if (team->affiliates[slot] != 0)
                team->remove_affiliate(team->affiliates[slot], true);
        // The list is built anew so that the walk meets the current players. Afterwards both the
        // list and the roster slots are emptied, since the slots hold ids that would still name
        // the released players.
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            static_cast<PLAYER*>(team->player_list.get(i))->remove_from_team(team);
        team->player_list.remove_all();
        for (auto& list : team->rosters.edit_all())
            for (int32_t& slot : list)
                slot = 0;
        PTRARRAY staff;
        // The staff are gathered in a separate array before anyone leaves, so the removals do not
        // disturb the walk.
        team->collect_staff(&staff);
        for (int32_t i = 0; i < staff.count; ++i)
            static_cast<COACH*>(staff.get(i))->remove_from_team(team, true);
        // The link is held on both sides, so the parent's slot has to be freed as well; a leftover
        // id there would count as an affiliate and block the slot.
        if (team->parent_team_id > 0) {
            TEAM* parent = current_database->get_team(team->parent_team_id);
            for (int32_t slot = 0; parent && slot < TEAM_AFFILIATE_SLOTS; ++slot)
                if (parent->affiliates[slot] == team_id)
                    parent->affiliates[slot] = 0;
        }
        // The club is marked and not freed, so it stays in the database under its id.
        team->deleted = 1;
    }
    shuffle_draft_order(this);
    reset_playoff_setup();
}

bool LEAGUE::move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index, int32_t division_index)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    TEAM* team = database ? database->get_team(team_id) : nullptr;
    LEAGUE* target = world ? world->get_league(target_league_id) : nullptr;
    DIVISION* division = target ? target->get_division(sub_league_index, division_index) : nullptr;
    // Checked before anything moves: a club taken out of its division with
    // no place to go would belong to no league.
    if (!team || !division || !is_club_of(*this, team_id))
        return false;
    remove_from_divisions(this, team_id);
    // Drawn after the club has left the lists; the target's order is drawn below, once the club
    // carries its new league.
    shuffle_draft_order(this);
    division->add_team_id(team_id);
    team->sub_league_id = sub_league_index;
    team->league_id = target->league_id;
    team->level = target->league_level;
    shuffle_draft_order(target);
    // Affiliation follows the kind of league. A club entering a league with a parent gives up its
    // own affiliates, and one entering a league without a parent is cut loose from its parent
    // club.
    if (target->parent_league_id != 0) {
        if (team->has_affiliates())
            for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
                if (team->affiliates[slot] != 0)
                    team->remove_affiliate(team->affiliates[slot], true);
    } else if (team->parent_team_id > 0) {
        TEAM* parent = database->get_team(team->parent_team_id);
        if (parent)
            parent->remove_affiliate(team_id, true);
        team->parent_team_id = 0;
    }
    // Before the target's regular season the club starts with a clean record; from then on it
    // brings its statistics and results along.
    if (target->league_state < LEAGUE_STATE_REGULAR_SEASON) {
        team->season_stats = TEAM_SEASON_STATS();
        team->game_results.remove_all();
    }
    // Players, staff and the human manager each store a league_id of their own, which must change
    // with the club's or they would still point to the old league.
    team->build_roster_list();
    for (int32_t i = 0; i < team->player_list.count; ++i)
        static_cast<PLAYER*>(team->player_list.get(i))->league_id = target->league_id;
    PTRARRAY staff;
    team->collect_staff(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
        static_cast<COACH*>(staff.get(i))->league_id = target->league_id;
    HUMAN_MANAGER* manager = team->human_id > 0 ? database->get_human_manager(team->human_id) : nullptr;
    if (manager)
        manager->league_id = target->league_id;
    return true;
}

TEAM* LEAGUE::add_expansion_team(const EXPANSION_TEAM& record)
{
    const int32_t sub_league_index = record.placement / 100;
    const int32_t division_index = record.placement % 100;
    // The sign is checked before the lookup because -1 / 100 is 0 in C++, which would name
    // sub-league 0 for a club without a placement.
    DIVISION* division = record.placement >= 0 ? get_division(sub_league_index, division_index) : nullptr;
    DATABASE* database = current_database;
    if (!division || !database)
        return nullptr;
    TEAM* team = new_club(*this, record.name.c_str(), record.abbr.c_str(), record.nickname.c_str(),
                          sub_league_index);
    // The flag keeps the club out of the average in add_expansion_affiliates, where its missing
    // affiliates would pull the number down.
    team->expansion_flag = 1;
    database->add_team(team);
    division->add_team_id(team->team_id);
    team->nation_id = nation_id;
    NATION* nation = database->world ? database->world->get_nation(nation_id) : nullptr;
    // The city is looked up by the club's name; with no nation or an empty name the id is 0.
    team->city_id = nation && !team->name.is_empty() ? nation->get_city_id_by_name(team->name.c_str()) : 0;
    team->choose_colors_from_name();
    create_random_team_logo(database, team);
    give_park(team);
    team->hire_generated_coach(false);
    if (parent_league_id == 0 && rules_financials) {
        set_initial_team_finances(team, 0, 1);
        team->create_new_owner();
    }
    reset_playoff_setup();
    return team;
}

// Gives each new club about as many farm clubs as the established ones have. The records belong to
// new_teams by position, so both lists must be in the same order; null teams are skipped but keep
// their place.
void LEAGUE::add_expansion_affiliates(const std::vector<TEAM*>& new_teams, const std::vector<EXPANSION_TEAM>& records,
                                      bool regenerate_now)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    int32_t established = 0;
    int32_t slots = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        auto* team = static_cast<TEAM*>(teams.get(i));
        if (team->expansion_flag)
            continue;
        ++established;
        slots += team->count_affiliates();
    }
    // Leaves before the division below, which would otherwise divide by zero.
    if (established == 0)
        return;
    // Whole-number division rounds down: 10 established clubs with 54 affiliates give 5 for each
    // new club.
    const int32_t wanted = slots / established;

    PTRARRAY farms;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* other = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!other)
            continue;
        // Cleared in every league of the world, not just the farms, so that a mark seen later in
        // this method was set by this run.
        other->regenerate_schedule = 0;
        if (!other->deleted && other->parent_league_id == league_id)
            farms.add(other);
    }
    farms.sort(compare_leagues);

    PTRARRAY pool;
    get_free_agents(&pool);
    // Two new clubs wanting 5 affiliates each need 30 x 2 x 5 = 300 players, so 299 free agents
    // are too few. The 64-bit cast keeps the product from overflowing. The answer is fixed before
    // any affiliate is made and holds for the whole run.
    const bool short_of_players =
        !allow_ghost_players
        && PLAYERS_PER_AFFILIATE * static_cast<int64_t>(new_teams.size()) * wanted > pool.count;
    auto first_farm_of_level = [&](int32_t level) -> LEAGUE* {
        for (int32_t i = 0; i < farms.count; ++i) {
            auto* farm = static_cast<LEAGUE*>(farms.get(i));
            if (farm->league_level == level)
                return farm;
        }
        return nullptr;
    };

    for (size_t n = 0; n < new_teams.size(); ++n) {
        TEAM* parent = new_teams[n];
        if (!parent)
            continue;
        // A missing record or a negative placement falls back to 0, the first division of the
        // first sub-league.
        const int32_t placement = n < records.size() && records[n].placement >= 0 ? records[n].placement : 0;
        int32_t made = 0;
        // One affiliate at a level; false when none could be made there.
        auto make_at = [&](int32_t level) {
            LEAGUE* farm = first_farm_of_level(level);
            // Stays -1 when the parent's slots are full, and then no club is made that would have
            // nowhere to be linked.
            int32_t free_slot = -1;
            for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS && free_slot < 0; ++slot)
                if (parent->affiliates[slot] == 0)
                    free_slot = slot;
            if (!farm || free_slot < 0)
                return false;
            int32_t s = 0;
            int32_t d = 0;
            farm_placement(*farm, placement, &s, &d);
            TEAM* affiliate = farm->add_team(s, d, parent->team_id);
            if (!affiliate)
                return false;
            farm->regenerate_schedule = 1;
            // When the schedule is not made in this call, the farm league keeps a mark that its
            // length changed.
            if (!regenerate_now)
                farm->schedule_length_changed = 1;
            // add_team has already stored the parent in the affiliate; this is the other half of
            // the link.
            parent->affiliates[free_slot] = affiliate->team_id;
            if (short_of_players)
                affiliate->fill_roster_holes(0);
            ++made;
            return true;
        };
        // The first pass spreads the clubs, one to a level, and skips levels that have no farm
        // league.
        for (int32_t level = FIRST_FARM_LEVEL; level <= LAST_FARM_LEVEL && made < wanted; ++level)
            make_at(level);
        bool progress = true;
        // Further passes add second clubs from level 6 downwards. With 7 wanted and a farm league
        // at each level, the first pass makes 5 and this one adds one each at levels 6 and 5. A
        // pass that makes nothing ends the loop, so too few slots or leagues cannot keep it
        // running.
        while (made < wanted && progress) {
            progress = false;
            for (int32_t level = LAST_FARM_LEVEL; level >= FIRST_FARM_LEVEL && made < wanted; --level)
                progress = make_at(level) || progress;
        }
    }

    if (!regenerate_now)
        return;
    open_progress_bar_dialog("Please wait...", "Regenerating Schedules", farms.count, false);
    for (int32_t i = 0; i < farms.count; ++i) {
        auto* farm = static_cast<LEAGUE*>(farms.get(i));
        // Only farm leagues that got a club are rescheduled, and only in the offseason or
        // preseason, so a season under way keeps its games. The progress step below lies outside
        // this test, because the bar counts all the farm leagues.
        if (farm->regenerate_schedule
            && (farm->league_state == LEAGUE_STATE_OFFSEASON || farm->league_state == LEAGUE_STATE_PRESEASON))
            world->generate_league_schedule(farm->league_id, farm->rules_schedule_games_per_team, farm->start_date,
                                            farm->rules_schedule_typical_series,
                                            farm->rules_schedule_balanced != 0,
                                            farm->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON,
                                            false);
        step_progress_bar();
    }
    close_progress_bar_dialog();
}
