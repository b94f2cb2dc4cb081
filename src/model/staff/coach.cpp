/*
 * Stores coaches, their tasks and their job offers in two binary layouts, and works out how a
 * coach feels about a team and what he asks to be paid. Interest is the shared base: it feeds the
 * worth of an offer, his willingness to talk and the length of contract he demands. These
 * calculations look up teams, leagues and the world through current_database, so that has to be
 * loaded before they mean anything. Each reader has a writer that names the same fields in the
 * same order, and the two must change together. Leaving a team pays out the contract first, then
 * clears it and empties his slots on the team.
 */
#include "model/staff/coach.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/record_list.h"

// Starts at the current layout, so records are read as the newest version until a loader sets
// another one.
int32_t coaches_file_version = COACHES_FILE_VERSION;

namespace {

// Every byte must be there: a file that ends inside a reserved block is
// damaged, not short.
bool skip_bytes(DATA_DEVICE* device, int n)
{
    // The buffer is sized for the larger of the two reserved blocks. A request beyond it is
    // refused like a short read, with the device's error flag set, so a bigger block needs a
    // bigger constant.
    uint8_t buffer[COACH_RESERVED_BYTES];
    if (n > COACH_RESERVED_BYTES || device->read(buffer, n) != n) {
        device->error = 1;
        return false;
    }
    return true;
}

// Keeps the reserved block at its full length, since skip_bytes insists on finding all of it when
// the record is read back.
bool write_zero_bytes(DATA_DEVICE* device, int n)
{
    uint8_t zeros[COACH_RESERVED_BYTES] = {};
    if (n > COACH_RESERVED_BYTES || device->write(zeros, n) != n) {
        device->error = 1;
        return false;
    }
    return true;
}

// A one-byte stored value of a wider field.
bool read_byte_into(DATA_DEVICE* device, int32_t* value)
{
    // The target changes only after a successful read and then lies in 0..255, which is also the
    // range the matching one-byte writes can hold.
    uint8_t byte = 0;
    if (!read_char(device, &byte))
        return false;
    *value = byte;
    return true;
}

// A count read from a file, checked against the bytes that remain for
// records of at least min_size bytes each.
constexpr int32_t COACH_TASK_SIZE = 14;
// Both sizes are handed to read_record_list and must follow the stored fields. A task is two
// single bytes and three four-byte values, 2 + 12 = 14.
constexpr int32_t COACH_CONTRACT_SIZE = 36;

// The lists hold untyped pointers, so RECORD must be the type that was really put in, or the wrong
// destructor runs.
template <typename RECORD>
void delete_items(PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        delete static_cast<RECORD*>(list.get(i));
    // Emptying the list straight after the deletes leaves no dangling pointers, so a list can be
    // cleared twice or filled again.
    list.remove_all();
}

}  // namespace

// ---- COACH_TASK

bool COACH_TASK::get_from_data_device(DATA_DEVICE* device)
{
    // The chain stops at the first failed read: fields before it are already overwritten, those
    // after it keep their old values.
    return read_char(device, &busy) && read_char(device, &task_flag) && read_long(device, &type)
           && read_long(device, &data) && read_long(device, &days_left);
}

bool COACH_TASK::put_to_data_device(DATA_DEVICE* device)
{
    return write_char(device, busy) && write_char(device, task_flag) && write_long(device, type)
           && write_long(device, data) && write_long(device, days_left);
}

// Assigning a default object takes the values from the member initialisers, so a field added to
// the class is reset without a change here.
void COACH_TASK::reset() { *this = COACH_TASK(); }

void COACH_TASK::remap_ids(const ID_CHANGE_MAP* map)
{
    // The same number in data can name a player, a team, a league or a nation, so type decides
    // which part of the map applies. A new task kind with a subject needs a case here, or its id
    // goes stale after a purge.
    switch (type) {
    case COACH_TASK_SCOUT_PLAYER:
    case COACH_TASK_QUICK_SCOUT_PLAYER:
        data = map_changed_id(data, ID_KIND_PLAYER, map);
        break;
    case COACH_TASK_SCOUT_TEAM:
    case COACH_TASK_SCOUT_ORGANIZATION:
    case COACH_TASK_QUICK_SCOUT_TEAM:
    case COACH_TASK_QUICK_SCOUT_ORGANIZATION:
    case COACH_TASK_SCOUT_OPPONENT:
        data = map_changed_id(data, ID_KIND_TEAM, map);
        break;
    case COACH_TASK_SCOUT_LEAGUE:
    case COACH_TASK_SCOUT_DRAFT_CLASS:
    case COACH_TASK_QUICK_SCOUT_LEAGUE:
        data = map_changed_id(data, ID_KIND_LEAGUE, map);
        break;
    case COACH_TASK_SCOUT_NATION:
        data = map_changed_id(data, ID_KIND_NATION, map);
        break;
    default:
        break;
    }
}

// ---- COACH_CONTRACT

bool COACH_CONTRACT::get_from_data_device(DATA_DEVICE* device)
{
    return read_long(device, &salary) && read_char(device, &years)
           && read_char(device, &is_extension) && read_long(device, &offering_team_id)
           && read_long(device, &coach_id) && read_char(device, &considered)
           && read_short(device, &declined) && read_short(device, &times_considered)
           && read_short(device, &days_pending) && offer_date.get_from_data_device(device)
           && read_long(device, &job) && read_long(device, &job_team_id);
}

bool COACH_CONTRACT::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, salary) && write_char(device, years)
           && write_char(device, is_extension) && write_long(device, offering_team_id)
           && write_long(device, coach_id) && write_char(device, considered)
           && write_short(device, declined) && write_short(device, times_considered)
           && write_short(device, days_pending) && offer_date.put_to_data_device(device)
           && write_long(device, job) && write_long(device, job_team_id);
}

// Years add 10% of salary each and interest adds 0.2% a point on top. For 100000 over 3 years at
// interest 50, s1 is 130000 and s2 is 143000; a manager's job multiplies that by 4, giving 572000.
// If the coach is not found, interest counts as 0.
int32_t COACH_CONTRACT::compute_value()
{
    const COACH* coach = current_database ? current_database->get_coach(coach_id) : nullptr;
    const int32_t interest = coach ? coach->get_team_interest(offering_team_id) : 0;
    const double s1 = salary + double(round_to_int(years * 0.1 * salary));
    const double s2 = s1 + double(round_to_int(interest * 0.002 * s1));
    // The job code is turned into a rank in a local copy, so the stored job stays as it was.
    int32_t j = job;
    // Closes the gap between codes 4 and 5, so pitching and hitting coach share rank 4 and weigh
    // the same.
    if (j > 4)
        j -= 1;
    if (j > 6)
        j -= 5;
    // A lower rank weighs more: general manager, rank 1, gives round(9 / 3) = 3 and a factor of 4,
    // while bench coach, rank 3, gives round(7 / 3) = 2 and a factor of 3.
    const int32_t k = round_to_int((10 - j) / 3.0);
    offer_value = round_to_int(s2 * (k + 1));
    return offer_value;
}

void COACH_CONTRACT::remap_ids(const ID_CHANGE_MAP* map)
{
    offering_team_id = map_changed_id(offering_team_id, ID_KIND_TEAM, map);
    job_team_id = map_changed_id(job_team_id, ID_KIND_TEAM, map);
    // Must stay in step with the coach's own id, because compute_value finds him through this
    // field.
    coach_id = map_changed_id(coach_id, ID_KIND_COACH, map);
}

// ---- COACH

COACH::COACH()
{
    // The random values start at 1 or more, which lets the record reader treat 0 or less as not
    // drawn yet.
    person_type = PERSON_TYPE_COACH;
    for (int32_t& value : coach_random_values)
        value = random_1_to_n(COACH_RANDOM_VALUE_MAX);
}

COACH::~COACH()
{
    // The lists own their items through plain pointers, so they have to be deleted explicitly
    // here.
    clear_task_list();
    clear_team_histories();
    clear_offers();
}

void COACH::clear_task_list()
{
    delete_items<COACH_TASK>(task_list);
    // The index is a place in the list just emptied and would otherwise point past its end.
    task_list_index = 0;
}

void COACH::clear_offers() { delete_items<COACH_CONTRACT>(offer_list); }

void COACH::clear_team_histories() { delete_items<TEAM_HISTORY>(team_histories); }

void COACH::reset_current_task() { current_task.reset(); }

void COACH::clear_standing_task() { standing_task.reset(); }

// This cast, like those in the next two getters, is valid only while each list receives nothing
// but its own record type.
COACH_TASK* COACH::get_task(int32_t index) const
{
    return static_cast<COACH_TASK*>(task_list.get(index));
}

COACH_CONTRACT* COACH::get_offer(int32_t index) const
{
    return static_cast<COACH_CONTRACT*>(offer_list.get(index));
}

TEAM_HISTORY* COACH::get_team_history(int32_t index) const
{
    return static_cast<TEAM_HISTORY*>(team_histories.get(index));
}

TEAM_HISTORY* COACH::get_team_history(int32_t year, int32_t team_id, bool create)
{
    // Set on a plain lookup too, not only when an entry is created. The flag travels in the team
    // file section.
    is_changed = 1;
    // The helper takes the team before the year, the reverse of this method's own order. It gets
    // the address of experience so that a new season can raise it.
    return find_or_add_team_history(team_histories, team_id, year, create, &experience);
}

COACH_CONTRACT* COACH::find_offer_from_team(int32_t team) const
{
    for (int32_t i = 0; i < offer_list.count; ++i) {
        COACH_CONTRACT* offer = get_offer(i);
        if (offer && offer->offering_team_id == team)
            return offer;
    }
    return nullptr;
}

void COACH::compute_offer_values()
{
    // The values depend on the teams' and leagues' present state, so they go out of date as the
    // season moves and have to be recomputed before offers are compared.
    for (int32_t i = 0; i < offer_list.count; ++i)
        if (COACH_CONTRACT* offer = get_offer(i))
            offer->compute_value();
}

void COACH::remap_ids(const ID_CHANGE_MAP* map)
{
    first_name_id = map_changed_id(first_name_id, ID_KIND_NAME, map);
    last_name_id = map_changed_id(last_name_id, ID_KIND_NAME, map);
    nick_name_id = map_changed_id(nick_name_id, ID_KIND_NAME, map);
    team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    last_team_id = map_changed_id(last_team_id, ID_KIND_TEAM, map);
    // Organizations are identified by a team's id, hence the team kind for both organization
    // fields.
    organization_id = map_changed_id(organization_id, ID_KIND_TEAM, map);
    last_organization_id = map_changed_id(last_organization_id, ID_KIND_TEAM, map);
    league_id = map_changed_id(league_id, ID_KIND_LEAGUE, map);
    last_league_id = map_changed_id(last_league_id, ID_KIND_LEAGUE, map);
    former_player_id = map_changed_id(former_player_id, ID_KIND_PLAYER, map);
    nation_id = map_changed_id(nation_id, ID_KIND_NATION, map);
    second_nation_id = map_changed_id(second_nation_id, ID_KIND_NATION, map);
    city_of_birth_id = map_changed_id(city_of_birth_id, ID_KIND_CITY, map);
    // Running, standing and queued tasks are separate objects, so each needs its own pass through
    // the map.
    current_task.remap_ids(map);
    standing_task.remap_ids(map);
    for (int32_t i = 0; i < task_list.count; ++i)
        get_task(i)->remap_ids(map);
    for (int32_t i = 0; i < team_histories.count; ++i)
        get_team_history(i)->remap_ids(map);
    for (int32_t i = 0; i < offer_list.count; ++i)
        get_offer(i)->remap_ids(map);
}

namespace {

// A team's home: its city in its nation, else the city of that id anywhere.
const CITY* city_of_team(const WORLD* world, const TEAM& team)
{
    if (!world || team.city_id <= 0)
        return nullptr;
    const CITY* city = world->get_city(team.nation_id, team.city_id);
    return city ? city : world->find_city_by_id(team.city_id);
}

// The remainder of the sum, its sign that of the sum: the hidden values
// stand in for a draw.
int64_t mixed(int64_t a, int64_t b, int64_t c, int64_t divisor) { return (a + b + c) % divisor; }

}  // namespace

// Scores home, league, winning and loyalty, takes a weighted mean, then lets past employers and
// team levels cut or replace it. Although the method is const for the coach, it refreshes last
// season's percentage on the target team.
int32_t COACH::get_team_interest(int32_t team) const
{
    DATABASE* database = current_database;
    TEAM* target = database ? database->get_team(team) : nullptr;
    if (!target)
        return 0;
    // Depends on the coach alone, not on the team. A loyalty of up to 200 keeps this part within
    // 0..100 like the others.
    const int32_t loyalty_part = personality_loyalty / 2;

    // His wish to win: this season's record once it means something, last
    // season's when there was one.
    target->update_last_season_pct();
    double sum = 0.0;
    int32_t count = 0;
    // Up to 20 games the current record is ignored, so a hot or cold start does not sway him.
    if (target->standing.g > 20) {
        sum += target->standing.pct;
        ++count;
    }
    // The key is read as last season's percentage in thousandths; 0 means there is no last season
    // to count.
    const double last_pct = target->playoff_sort_key / 1000.0;
    if (last_pct > 0.0) {
        sum += last_pct;
        ++count;
    }
    // Neutral value for a team with neither record, such as a new one early in its first season.
    int32_t winning = 50;
    if (count > 0) {
        const double w = sum / count;
        const double p = personality_play_for_winner / 1000.0;
        // The score climbs from 0 to 100 across a band 0.10 wide, which a stronger wish to win
        // moves upward. With personality_play_for_winner at 100 the band runs from .450 to .550,
        // so a .500 team scores 50.
        if (w <= p + 0.35)
            winning = 0;
        else if (w >= p + 0.45)
            winning = 100;
        else
            winning = round_to_int((w - p - 0.35) * 1000.0);
        // A last season result of 2 gives full marks whatever the record, and 1 adds 50; the clamp
        // then caps the sum at 100.
        const int32_t last_result = target->get_last_season_result();
        if (last_result == 2)
            winning = 100;
        else if (last_result == 1)
            winning += 50;
        winning = std::clamp(winning, 0, 100);
    }

    const WORLD* world = database->world;
    int32_t distance_factor = 0;
    const CITY* team_city = city_of_team(world, *target);
    const CITY* birth_city = world && city_of_birth_id > 0 ? world->get_city(nation_id, city_of_birth_id) : nullptr;
    if (team_city && birth_city) {
        const int32_t miles = CITY::get_distance(team_city, birth_city);
        if (miles > 250)
            distance_factor = 100 - miles / 50;
    }
    const int32_t home_part =
        std::clamp(100 - round_to_int(personality_trait_a * 0.5 * distance_factor / 100.0), 0, 100);

    const LEAGUE* league = database->get_league(target->league_id);
    const LEAGUE* main = DATABASE::get_main_league(database);
    // The neutral answer is given here before the rules on former employers and levels are
    // reached.
    if (!league || !main)
        return 50;
    // Stays at 50 when the main league has no rating, which also avoids dividing by zero.
    // Otherwise half the main league's rating or less scores 0 and an equal one 100; 80 against
    // 100 gives (0.8 - 0.5) * 200 = 60.
    int32_t league_part = 50;
    if (main->avg_rating_overall > 0)
        league_part = std::clamp(
            round_to_int((double(league->avg_rating_overall) / main->avg_rating_overall - 0.5) * 200.0), 0, 100);

    // League strength counts double, hence the divisor of 5. Parts of 100 for home, 60 for league,
    // 50 for winning and 50 for loyalty give (100 + 120 + 50 + 50) / 5 = 64.
    int32_t interest = round_to_int((home_part + 2 * league_part + winning + loyalty_part) / 5.0);
    if ((free_agent && last_team_id == team) || last_organization_id == team)
        interest /= 3;

    // A free agent is judged by the team he last had, an employed coach by the one he has now.
    // With no such team the level rules below do not apply.
    const int32_t previous_id = free_agent ? last_team_id : team_id;
    if (previous_id == 0)
        return interest;
    // A free agent has no interest in going straight back to the team he just left.
    if (free_agent && previous_id == team)
        return 0;
    const TEAM* previous = database->get_team(previous_id);
    if (!previous)
        return interest;
    // Stepping down from level 1 puts off only coaches with 10 or more seasons, for whom 64
    // becomes 21. Less experienced ones keep their full interest.
    if (previous->level == 1 && target->level != 1) {
        if (experience >= 10)
            interest /= 3;
    } else if (previous->level != 1 && target->level == 1) {
        // A move up to level 1 overrides everything computed so far, including the cut for a
        // former organization.
        interest = 100;
    }
    return interest;
}

bool COACH::is_interested_in_team(int32_t team) const
{
    if (free_agent && last_team_id == team)
        return false;
    // Coaches with three seasons or fewer talk to any team except, as free agents, their last one.
    if (experience <= 3)
        return true;
    const int32_t interest = get_team_interest(team);
    if (interest > 50)
        return true;
    // Even low interest leaves about one team in four open to him: team 7 with a hidden value of 2
    // gives 9 % 4 = 1, a yes.
    if (interest < 20)
        return mixed(team, hidden_value_2, 0, 4) == 1;
    // Interest works as a percentage here: at 30, team 7 with a hidden value of 120 gives 127 %
    // 100 = 27, which is below 30, so he talks.
    return mixed(team, hidden_value_1, 0, 100) < interest;
}

// The role sets a factor of the league's average coach salary, level and limits adjust it, and the
// same factor then helps choose the years. The result is cleared first, so an early return leaves
// both values 0.
void COACH::compute_contract_demand(COACH_DEMAND* result, int32_t team, bool extension) const
{
    if (!result)
        return;
    *result = COACH_DEMAND();
    DATABASE* database = current_database;
    const TEAM* target = database ? database->get_team(team) : nullptr;
    const LEAGUE* league = target ? database->get_league(target->league_id) : nullptr;
    // An affiliate's league defers to its parent for the financial switch, the average salary and
    // the budget step, while the level still comes from the team itself.
    if (league && league->parent_league_id)
        league = database->get_league(league->parent_league_id);
    if (!league || !league->rules_financials)
        return;

    // The role he is asked for sets the factor of the league's average
    // salary; a bench coach's extension is priced as a bench coach.
    const bool bench_extension = extension && occupation == STAFF_JOB_BENCH_COACH;
    // The abilities are centred so that a value of 100 asks for 2.5 times the average as manager,
    // 1.5 as trainer, 0.4 as bench coach and 0.5 as pitching or hitting coach. The last branch
    // takes the remaining roles, scouts among them.
    double factor = 0.0;
    if (position == COACH_ROLE_MANAGER && !bench_extension)
        factor = (manager_value - 50) / 100.0 + 2.0;
    else if (position == COACH_ROLE_GENERAL_MANAGER)
        factor = experience * 0.05 + 2.0;
    else if (position == COACH_ROLE_BENCH_COACH || bench_extension)
        factor = (manager_value - 100) / 100.0 + 0.4;
    else if (position == COACH_ROLE_PITCHING_COACH)
        factor = (pitching_coach_value - 100) / 100.0 + 0.5;
    else if (position == COACH_ROLE_HITTING_COACH)
        factor = (hitting_coach_value - 100) / 100.0 + 0.5;
    else if (position == COACH_ROLE_TRAINER)
        factor = (doctor_value - 100) / 100.0 + 1.5;
    else
        factor = (scout_value - 100) / 100.0 + 0.5;
    // Lower levels pay less: level 2 multiplies by 0.8 - 0.1 = 0.7 and level 5 by 0.55.
    if (target->level >= 2)
        factor *= 0.8 - target->level / 20.0;
    // The lower limit matters for weak coaches: a bench coach of value 50 comes to -0.1 and would
    // otherwise ask for a negative salary.
    factor = std::clamp(factor, 0.2, 5.0);

    // Integer division then cuts this down to a whole number of steps: 512345 with a step of 10000
    // becomes 510000.
    int32_t salary = round_to_int(factor * league->rules_average_coach_salary);
    // A league without a salary step takes the salary as it is.
    if (league->budget_step > 0)
        salary = salary / league->budget_step * league->budget_step;

    // Cheap coaches start from 1 or 2 years, others from one year per 20 points of interest, so 64
    // gives 3. A start of 0 becomes exactly 1; any other may gain one more year before the limit
    // of 5.
    int64_t years = 0;
    if (factor < 0.7)
        years = mixed(age, hidden_value_1, team, 2) + 1;
    else
        years = get_team_interest(team) / 20;
    if (years == 0)
        years = 1;
    else
        years += mixed(age, hidden_value_2, team, 2);
    years = std::clamp<int64_t>(years, 1, 5);

    salary = round_up_money_amount(salary, false);
    // Checked after all rounding, so the floor is his present salary to the unit.
    if (extension && salary < contract_salary)
        salary = contract_salary;
    result->salary = salary;
    result->years = uint8_t(years);
}

// Asks as for a new contract, not an extension, so his present salary is no floor here. Either
// pointer may be null when the caller wants only one value.
void COACH::compute_contract_demand(int32_t* salary, int32_t* years) const
{
    COACH_DEMAND demand;
    compute_contract_demand(&demand, team_id, false);
    if (salary)
        *salary = demand.salary;
    if (years)
        *years = demand.years;
}

// The returned offer still belongs to offer_list and is gone once clear_offers runs.
COACH_CONTRACT* COACH::get_best_offer(bool include_unconsidered)
{
    COACH_CONTRACT* best = nullptr;
    for (int32_t i = 0; i < offer_list.count; ++i) {
        COACH_CONTRACT* offer = get_offer(i);
        if (!offer || offer->declined || (!offer->considered && !include_unconsidered))
            continue;
        // Interest moves with the standings, so a value stored earlier cannot be trusted for the
        // comparison.
        offer->compute_value();
        if (!best || offer->offer_value > best->offer_value)
            best = offer;
    }
    return best;
}

// The order of reads is the file format and must match put_to_data_device exactly. On failure,
// fields already read keep their new values, so the object is then only partly loaded.
bool COACH::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t v = coaches_file_version;
    if (!PERSON::get_from_data_device(device))
        return false;
    if (!read_long(device, &contract_salary) || !read_byte_into(device, &contract_years)
        || !read_long(device, &contract_extension_salary)
        || !read_byte_into(device, &contract_extension_years))
        return false;

    // The sequence of this table is the stored order, which differs from the order of declaration
    // in the class. Reordering it would load abilities into the wrong fields.
    int16_t* abilities[] = {&handle_players, &handle_rookies, &handle_veterans, &heal_arms,
                            &heal_back, &heal_legs, &heal_other, &heal_rest,
                            &scout_amateur_preference, &scout_major, &scout_minor,
                            &scout_amateur, &scout_international, &strategy_knowledge,
                            &teach_fielding, &teach_hitting, &teach_pitching, &owner_value_1,
                            &owner_value_2};
    for (int16_t* value : abilities)
        if (!read_short(device, value))
            return false;

    int32_t* tendencies[] = {&bunt, &bunt_hit, &closer, &corners_in, &guard_lines, &hit_run,
                             &run_hit, &hold_runner, &hook_relief, &hook_start, &infield_in,
                             &intentional_walk, &lr_matchup, &outfield_in, &pinchhit_pitch,
                             &pinchhit_pos, &pinchrun, &pitch_around, &running, &shift_if,
                             &shift_of, &squeeze, &stealing, &favor_avg_to_obp,
                             &favor_defense_to_offense, &favor_speed_to_power,
                             &favor_veterans_to_prospects, &favor_pitching_to_hitting};
    for (int32_t* value : tendencies)
        if (!read_long(device, value))
            return false;

    if (!read_char(device, &num_hitters) || !read_char(device, &num_pitchers))
        return false;
    if (!read_char(device, &doctor_value) || !read_char(device, &hitting_coach_value)
        || !read_char(device, &manager_value) || !read_char(device, &pitching_coach_value)
        || !read_char(device, &scout_value))
        return false;
    if (!current_task.get_from_data_device(device))
        return false;
    if (!read_char(device, &position) || !read_char(device, &experience)
        || !read_char(device, &occupation))
        return false;
    if (!read_long(device, &hidden_value_1) || !read_long(device, &hidden_value_2)
        || !read_short(device, &quick_left) || !read_long(device, &former_player_id))
        return false;
    if (!read_record_list<COACH_TASK>(device, task_list, COACH_TASK_SIZE))
        return false;
    if (!standing_task.get_from_data_device(device))
        return false;
    if (!read_char(device, &repeat_task_list) || !read_short(device, &task_list_index))
        return false;
    // The minimum size is 1 here, whereas tasks and offers pass their full stored size.
    if (!read_record_list<TEAM_HISTORY>(device, team_histories, 1))
        return false;
    if (!read_record_list<COACH_CONTRACT>(device, offer_list, COACH_CONTRACT_SIZE))
        return false;
    if (!skip_bytes(device, COACH_RESERVED_BYTES))
        return false;

    // Fields that depend on the version follow the reserved block in rising version order, so an
    // older record simply ends sooner. What it lacks keeps the value the object already had, for a
    // new coach the switches' default of 1.
    if (v >= COACH_OPPONENT_REPORTS_VERSION
        && (!read_char(device, &send_opponent_reports) || !read_char(device, &opponent_report_mail)))
        return false;
    if (v >= COACH_TEXT_VERSION && !coach_text.get_from_data_device(device))
        return false;
    if (v >= COACH_RANDOM_VALUES_VERSION)
        for (int32_t& value : coach_random_values)
            if (!read_long(device, &value))
                return false;
    // Runs for all versions, so stored values of 0 or less are replaced by fresh draws too, and
    // each such value uses up one random number.
    for (int32_t& value : coach_random_values)
        if (value <= 0)
            value = random_1_to_n(COACH_RANDOM_VALUE_MAX);
    return true;
}

// Writes the newest layout without looking at coaches_file_version, so a file read as an older
// version is saved in the current one.
bool COACH::put_to_data_device(DATA_DEVICE* device)
{
    if (!PERSON::put_to_data_device(device))
        return false;
    if (!write_long(device, contract_salary) || !write_char(device, uint8_t(contract_years))
        || !write_long(device, contract_extension_salary)
        || !write_char(device, uint8_t(contract_extension_years)))
        return false;

    // Holds copies of the values in the same sequence as the pointer table in
    // get_from_data_device; a change to one needs the same change in the other. The tendencies
    // table below is paired in the same way.
    const int16_t abilities[] = {handle_players, handle_rookies, handle_veterans, heal_arms,
                                 heal_back, heal_legs, heal_other, heal_rest,
                                 scout_amateur_preference, scout_major, scout_minor,
                                 scout_amateur, scout_international, strategy_knowledge,
                                 teach_fielding, teach_hitting, teach_pitching, owner_value_1,
                                 owner_value_2};
    for (int16_t value : abilities)
        if (!write_short(device, value))
            return false;

    const int32_t tendencies[] = {bunt, bunt_hit, closer, corners_in, guard_lines, hit_run,
                                  run_hit, hold_runner, hook_relief, hook_start, infield_in,
                                  intentional_walk, lr_matchup, outfield_in, pinchhit_pitch,
                                  pinchhit_pos, pinchrun, pitch_around, running, shift_if,
                                  shift_of, squeeze, stealing, favor_avg_to_obp,
                                  favor_defense_to_offense, favor_speed_to_power,
                                  favor_veterans_to_prospects, favor_pitching_to_hitting};
    for (int32_t value : tendencies)
        if (!write_long(device, value))
            return false;

    if (!write_char(device, num_hitters) || !write_char(device, num_pitchers))
        return false;
    if (!write_char(device, doctor_value) || !write_char(device, hitting_coach_value)
        || !write_char(device, manager_value) || !write_char(device, pitching_coach_value)
        || !write_char(device, scout_value))
        return false;
    if (!current_task.put_to_data_device(device))
        return false;
    if (!write_char(device, position) || !write_char(device, experience)
        || !write_char(device, occupation))
        return false;
    if (!write_long(device, hidden_value_1) || !write_long(device, hidden_value_2)
        || !write_short(device, quick_left) || !write_long(device, former_player_id))
        return false;
    if (!write_record_list(device, task_list))
        return false;
    if (!standing_task.put_to_data_device(device))
        return false;
    if (!write_char(device, repeat_task_list) || !write_short(device, task_list_index))
        return false;
    if (!write_record_list(device, team_histories)
        || !write_record_list(device, offer_list))
        return false;
    if (!write_zero_bytes(device, COACH_RESERVED_BYTES))
        return false;
    if (!write_char(device, send_opponent_reports) || !write_char(device, opponent_report_mail))
        return false;
    if (!coach_text.put_to_data_device(device))
        return false;
    for (int32_t value : coach_random_values)
        if (!write_long(device, value))
            return false;
    return true;
}

bool COACH::read_team_file_data(DATA_DEVICE* device)
{
    // The old tasks are deleted first so they do not mix with those from the file; the index this
    // resets is read again further on.
    clear_task_list();
    // This layout has no version check and is not the coaches.dat order: the extension's salary
    // and years come before those of the running contract. A failure part way leaves the earlier
    // fields already replaced.
    return read_long(device, &team_id) && read_long(device, &last_team_id)
           && read_long(device, &organization_id) && read_long(device, &last_organization_id)
           && read_long(device, &league_id) && read_long(device, &last_league_id)
           && read_char(device, &free_agent.stream_place()) && read_long(device, &contract_extension_salary)
           && read_byte_into(device, &contract_extension_years)
           && read_long(device, &contract_salary) && read_byte_into(device, &contract_years)
           && current_task.get_from_data_device(device) && read_char(device, &position)
           && read_char(device, &occupation) && read_char(device, &repeat_task_list)
           && read_record_list<COACH_TASK>(device, task_list, COACH_TASK_SIZE)
           && standing_task.get_from_data_device(device)
           && read_short(device, &task_list_index) && read_char(device, &send_opponent_reports)
           && read_char(device, &opponent_report_mail)
           && skip_bytes(device, COACH_TEAM_FILE_RESERVED_BYTES)
           && read_char(device, &is_changed);
}

bool COACH::write_team_file_data(DATA_DEVICE* device)
{
    // Mirrors read_team_file_data field by field, with is_changed as the last byte after the
    // reserved block.
    return write_long(device, team_id) && write_long(device, last_team_id)
           && write_long(device, organization_id) && write_long(device, last_organization_id)
           && write_long(device, league_id) && write_long(device, last_league_id)
           && write_char(device, free_agent) && write_long(device, contract_extension_salary)
           && write_char(device, uint8_t(contract_extension_years))
           && write_long(device, contract_salary) && write_char(device, uint8_t(contract_years))
           && current_task.put_to_data_device(device) && write_char(device, position)
           && write_char(device, occupation) && write_char(device, repeat_task_list)
           && write_record_list(device, task_list)
           && standing_task.put_to_data_device(device) && write_short(device, task_list_index)
           && write_char(device, send_opponent_reports) && write_char(device, opponent_report_mail)
           && write_zero_bytes(device, COACH_TEAM_FILE_RESERVED_BYTES)
           && write_char(device, is_changed);
}

namespace {

// This year's salary for the games still to play, then every later year of
// the contract and of an agreed extension beyond its first.
int64_t contract_payout(const COACH& coach, int32_t games_per_team, int32_t games_played)
{
    // Needs at least one contract year, or the second term would turn negative; pay_out_contract
    // checks that. With 162000 a year, 3 years and 100 of 162 games played, it is 62000 for this
    // season plus 324000, 386000 in all. An extension of 2 years at 200000 adds one year's pay,
    // 200000.
    double this_year = coach.contract_salary;
    if (games_per_team > 0) {
        int32_t left = games_per_team - games_played;
        // A team can have played more than the scheduled games; the rest of the season then costs
        // nothing instead of lowering the total.
        if (left < 0)
            left = 0;
        this_year = double(coach.contract_salary) * left / games_per_team;
    }
    int64_t total = round_to_int(this_year);
    total += int64_t(coach.contract_salary) * (coach.contract_years - 1);
    if (coach.contract_extension_years > 1)
        total += int64_t(coach.contract_extension_salary) * (coach.contract_extension_years - 1);
    return total;
}

void pay_out_contract(const COACH& coach, TEAM* team)
{
    DATABASE* database = current_database;
    // A team that no longer plays has no money to pay with.
    if (!database || !database->world || coach.contract_years < 1 || team->deleted)
        return;
    const WORLD_SETTINGS& settings = database->world->settings;
    // Contracts cost money only if coaching or scouting is switched on in the world's settings.
    if (!settings.complete_coaching && !settings.complete_scouting)
        return;
    const LEAGUE* league = database->get_league(team->league_id);
    if (league && league->parent_league_id)
        league = database->get_league(league->parent_league_id);
    if (!league || !league->rules_financials)
        return;
    // An affiliate's staff is paid by its parent team, whose own games played then measure how
    // much of the season is left. If the parent cannot be found, the team itself pays.
    TEAM* payer = team->parent_team_id ? database->get_team(team->parent_team_id) : team;
    if (!payer)
        payer = team;
    // Summed in 64 bits and then held at the 32-bit limits, so a huge payout cannot wrap the
    // stored expenses round to the other sign.
    int64_t expenses = int64_t(payer->finances.staff_expenses)
                       + contract_payout(coach, league->rules_schedule_games_per_team, payer->standing.g);
    if (expenses > INT32_MAX)
        expenses = INT32_MAX;
    if (expenses < INT32_MIN)
        expenses = INT32_MIN;
    payer->finances.staff_expenses = int32_t(expenses);
}

// Vacates the slot only if this coach holds it, and reports that so the caller can clear what came
// with the job.
bool empty_slot(int32_t& slot, int32_t coach_id)
{
    if (slot != coach_id)
        return false;
    slot = 0;
    return true;
}

}  // namespace

void COACH::remove_from_team(TEAM* team, bool fire)
{
    if (fire) {
        make_free_agent();
        if (team)
            pay_out_contract(*this, team);
    }
    // Must come after the payout above, which reads these contract fields. A move without fire
    // skips the payout, and the old contract simply ends.
    contract_salary = 0;
    contract_years = 0;
    clear_task_list();
    clear_offers();
    reset_current_task();
    contract_extension_salary = 0;
    contract_extension_years = 0;
    // A vacant slot holds 0, so a coach with id 0 would match the empty ones and wipe the strategy
    // of a team that merely has no manager.
    if (!team || id == 0)
        return;

    // Each slot is tested without stopping at the first match, so a coach entered in more than one
    // job leaves them all.
    empty_slot(team->head_scout, id);
    for (int32_t& scout : team->scouts)
        empty_slot(scout, id);
    empty_slot(team->pitching_coach, id);
    empty_slot(team->hitting_coach, id);
    empty_slot(team->bench_coach, id);
    empty_slot(team->owner, id);
    empty_slot(team->doctor, id);
    // The general manager's philosophy on the team goes with him, but only if he really held that
    // slot; another coach's departure leaves it alone.
    if (empty_slot(team->general_manager, id)) {
        std::memset(team->roster_strategy_reserve, 0, sizeof team->roster_strategy_reserve);
        team->favor_speed_power = 0;
        team->favor_avg_obp = 0;
        team->favor_defense_offense = 0;
        team->favor_pitching_hitting = 0;
        team->favor_veterans_prospects = 0;
    }
    // In the same way the team's strategy table is cleared only when its manager is the one who
    // leaves.
    if (empty_slot(team->manager, id))
        std::memset(team->strategy, 0, sizeof team->strategy);
}
