// Disabled lists: placing an injured player on the short or the 60-day list
// (dated back to the day of his injury), moving him to the long list,
// activating him, his rehab assignment with an affiliate, and the
// injury-replacement spots of playoff rosters.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/roster_slots.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t SIXTY_DAYS = 60;
// A rehab assignment follows an injury longer than this.
constexpr int32_t REHAB_AFTER_DAYS = 30;
constexpr int32_t REHAB_DAYS_OTHER = 20;
// History line kind of a general line.
// Morale events of a move down.
constexpr int32_t MORALE_DEMOTED_FROM_TOP = 22;
constexpr int32_t MORALE_DEMOTED = 24;
// Date style of the retroactive date ("April 6, 2014").
constexpr int DATE_STYLE_RETROACTIVE = 2;

DATABASE* database_now()
{
    return current_database;
}

TEAM* find_team(int32_t team_id)
{
    DATABASE* database = database_now();
    return team_id > 0 && database ? database->get_team(team_id) : nullptr;
}

const LEAGUE* find_league(int32_t league_id)
{
    DATABASE* database = database_now();
    return league_id > 0 && database ? database->get_league(league_id) : nullptr;
}

WORLD* world_now()
{
    DATABASE* database = database_now();
    return database ? database->world : nullptr;
}

bool is_pitcher(const PLAYER& player)
{
    return player.position == 1;
}

// The position a replacement must fill: 2..10, or a pitcher's role 11..13.
int32_t position_or_pitcher_role(const PLAYER& player)
{
    return is_pitcher(player) ? int32_t(player.role) : int32_t(player.position);
}

// The short list's length of the team's league; a league that sets none
// keeps the usual 15 days.
int32_t short_list_days(const TEAM& team)
{
    const LEAGUE* league = find_league(team.league_id);
    const int32_t days = league ? league->dl_minimum_days : 0;
    return days > 0 ? days : 15;
}

std::string labelled_link(const PLAYER& player)
{
    return std::string(player_position_text(player)) + " " + player.get_html_link();
}

std::string level_and_link(const TEAM& team, bool with_nickname)
{
    return std::string(league_level_text(team.level, true)) + " " + team.get_html_link(with_nickname);
}

uint8_t day_byte(int32_t days)
{
    return uint8_t(std::clamp<int32_t>(days, 0, 255));
}

// Days since the injury when its date is set and lies in the past, else 0.
int32_t days_since_injury(const PLAYER& player)
{
    const WORLD* world = world_now();
    if (!world || !player.injury_date.is_set() || player.injury_date.year <= 1800)
        return 0;
    return std::max<int32_t>(0, world->current_date.days_since(player.injury_date));
}

// A replacement is due in the playoffs, and with expanded rosters in the
// regular season for a 60-day placement or for a short one when the
// season ends before the short list would.
bool replacement_due(const TEAM& team, bool sixty_day)
{
    const LEAGUE* league = find_league(team.league_id);
    if (!league)
        return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS)
        return true;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON || !league->rosters_expanded)
        return false;
    if (sixty_day)
        return true;
    WORLD* world = world_now();
    const LEAGUE_EVENT* season_end = world ? world->find_event(league->league_id, LEAGUE_EVENT_REGULAR_SEASON_ENDS)
                                           : nullptr;
    return season_end && season_end->start_date.days_since(world->current_date) < short_list_days(team);
}

// Appends the line to the organisation's all-transactions log and text,
// unless transaction lines are muted while leagues are set up.
void add_organisation_line(TEAM& parent, const std::string& text)
{
    const WORLD* world = world_now();
    if (world && world->settings.setup_flag)
        return;
    if (gs_txt_file_cache)
        gs_txt_file_cache->add_line_to_txt_file(text.c_str(), TXT_TEAM_ALL_TRANSACTIONS, parent.team_id,
                                                world ? &world->current_date : nullptr);
    parent.transactions_text.append(text.c_str());
    parent.transactions_text.append("\n");
}

// The player becomes this team's, off every list of the team he played
// for; the caller has made sure this team's roster list has room.
void take_over_player(TEAM& team, PLAYER& player)
{
    if (TEAM* former = find_team(player.team_id); former && former != &team)
        former->remove_player_from_roster_lists(true, &player, true);
    put_in_roster_list(&team, ROSTER_ALL, player.id);
    player.set_team(team.team_id, team.league_id, team.parent_team_id > 0 ? team.parent_team_id : team.team_id);
    player.invalidate_picture();
    player.free_agent = 0;
    player.is_changed = 1;
}

// Overall value, highest first; equal values put the higher id first.
bool ranks_before(const PLAYER* a, const PLAYER* b)
{
    if (a->values.overall_value != b->values.overall_value)
        return a->values.overall_value > b->values.overall_value;
    return a->id > b->id;
}

void collect_listed(const int32_t (&slots)[TEAM_ROSTER_SLOTS], std::vector<PLAYER*>& into)
{
    DATABASE* database = database_now();
    for (int32_t id : slots) {
        PLAYER* player = id > 0 && database ? database->get_player(id) : nullptr;
        if (player && std::find(into.begin(), into.end(), player) == into.end())
            into.push_back(player);
    }
}

bool may_replace(const PLAYER& player)
{
    return !player.playoff_eligible && player.playoff_reserve && !player.injury_is_injured;
}

bool fills_exactly(const PLAYER& player, int32_t position)
{
    return position_or_pitcher_role(player) == position;
}

// The second look: any pitcher for a pitcher's role, a fielder rated above
// 10 at a fielding position; the designated hitter only in the first look.
bool fills_loosely(const PLAYER& player, int32_t position)
{
    if (position > 10)
        return is_pitcher(player);
    return position < 10 && player.calc_position_rating(false, true, position) > 10;
}

}  // namespace

bool TEAM::computer_handles_dl_moves() const
{
    if (prevent_any_moves && !user_move_override_raised())
        return false;
    DATABASE* database = database_now();
    if (parent_team_id > 0 && !human_team) {
        const TEAM* parent = find_team(parent_team_id);
        if (parent && parent != this)
            return parent->ai_may_manage(AI_KIND_MINOR_PROMOTIONS) || parent->ai_may_manage(AI_KIND_MINOR_SIGNINGS);
        return true;
    }
    if (parent_team_id == 0 && human_team) {
        const HUMAN_MANAGER* manager = database ? database->get_human_manager(human_id) : nullptr;
        if (manager)
            return manager->computer_control[AI_KIND_ROSTER_MOVES] ||
                   (manager->on_vacation && manager->vacation_computer_control[AI_KIND_ROSTER_MOVES]);
    }
    return true;
}

bool TEAM::place_on_disabled_list(PLAYER* player, bool sixty_day)
{
    if (!player || player->id <= 0)
        return false;
    const int32_t id = player->id;

    // 1. A player of another club is placed by that club, unless this club
    // holds him on its 40-man roster for the long list.
    if (player->team_id > 0 && player->team_id != team_id && !(sixty_day && is_on_40_man_roster(id))) {
        TEAM* his_team = find_team(player->team_id);
        if (his_team && his_team != this)
            return his_team->place_on_disabled_list(player, sixty_day);
    }
    // 2.
    if (is_on_disabled_list(id, false))
        return false;
    const bool top_level = parent_team_id == 0;
    const bool on_40_man = is_on_40_man_roster(id);
    // 3.
    if (top_level && !on_40_man && is_40_man_roster_full() && !sixty_day)
        return false;
    // Every list he is to land on must have room before anything changes:
    // otherwise he would leave his rosters for a list that cannot take him.
    const bool joins_from_elsewhere = player->team_id != team_id;
    if (!roster_list_has_room(this, ROSTER_DL60, id) ||
        (joins_from_elsewhere && !roster_list_has_room(this, ROSTER_ALL, id)))
        return false;
    const LEAGUE* rules = get_rules_league();
    const bool back_on_40_man = top_level && !sixty_day && rules && rules->rules_secondary_roster_limit > 0;

    // 4. and 5.
    remove_player_from_roster_lists(false, player, true);
    if (joins_from_elsewhere)
        take_over_player(*this, *player);
    // 6. The short list keeps his 40-man place (he held it, or there was room).
    if (back_on_40_man && put_in_roster_list(this, ROSTER_40_MAN, id) >= 0)
        player->is_on_secondary = 1;

    // 7.
    const LEAGUE* league = find_league(league_id);
    if (league && league->postseason_roster_rules && replacement_due(*this, sixty_day)) {
        ++playoff_additions;
        if (computer_handles_dl_moves())
            add_injury_replacement(position_or_pitcher_role(*player));
    }

    // 8.
    put_in_roster_list(this, ROSTER_DL60, id);
    player->is_on_dl = 1;
    player->rehab_days_left = 0;

    // 9.
    const int32_t since = days_since_injury(*player);
    const std::string lead = "Placed " + labelled_link(*player);
    if (sixty_day) {
        player->injury_dl_left = day_byte(std::max(1, SIXTY_DAYS - since));
        player->is_on_dl60 = 1;
        add_transaction_line((lead + " on the 60-day disabled list.").c_str(), true, true);
    } else {
        const int32_t days = short_list_days(*this);
        player->injury_dl_left = day_byte(std::max(1, days - since));
        player->is_on_dl60 = 0;
        const std::string length = std::to_string(days) + "-day disabled list";
        const std::string ending =
            since > 0 ? ", retroactive to " + std::string(get_date_string(player->injury_date, DATE_STYLE_RETROACTIVE).c_str()) + "."
                      : std::string(".");
        add_transaction_line((lead + " on the " + length + ending).c_str(), true, true);
        TEAM* parent = top_level ? nullptr : find_team(parent_team_id);
        if (parent && parent != this) {
            const std::string league_name = league ? league->name.c_str() : "";
            add_organisation_line(*parent, lead + " on the " + league_name + " " + length + ending);
        }
    }

    // 10.
    player->designated_for_assignment = 0;
    player->rehab_interrupted = 0;
    return true;
}

void TEAM::transfer_to_60_day_dl(PLAYER* player)
{
    if (!player || player->id <= 0)
        return;
    // 1.
    if (parent_team_id > 0) {
        TEAM* parent = find_team(parent_team_id);
        if (parent && parent != this && parent->parent_team_id == 0)
            parent->transfer_to_60_day_dl(player);
        return;
    }
    const int32_t id = player->id;
    const bool joins_from_elsewhere = player->team_id != team_id;
    // He must not leave the 40-man roster for a list that cannot take him.
    if (!roster_list_has_room(this, ROSTER_DL60, id) ||
        (joins_from_elsewhere && !roster_list_has_room(this, ROSTER_ALL, id)))
        return;

    // 2.
    clear_roster_slots(ROSTER_40_MAN, id);
    player->is_on_secondary = 0;
    if (joins_from_elsewhere)
        take_over_player(*this, *player);
    // 3.
    put_in_roster_list(this, ROSTER_DL60, id);
    player->is_on_dl = 1;
    player->is_on_dl60 = 1;
    player->injury_dl_left = day_byte(player->injury_dl_left + SIXTY_DAYS - short_list_days(*this));
    // 4.
    add_transaction_line(("Transferred " + labelled_link(*player) + " to the 60-day DL.").c_str(), true, true);
    player->add_history_line("Transferred to the 60-day DL.", HISTORY_GENERAL);
}

bool TEAM::activate_from_disabled_list(PLAYER* player, bool no_rehab)
{
    if (!player || player->id <= 0 || !is_on_disabled_list(player->id, true))
        return false;
    // 1.
    clear_roster_slots(ROSTER_DL60, player->id);
    player->is_on_dl = 0;
    player->injury_dl_left = 0;
    // 2.
    add_transaction_line(("Activated " + labelled_link(*player) +
                          (player->is_on_dl60 ? " from the 60-day disabled list." : " from the disabled list."))
                             .c_str(),
                         true, true);
    // 3.
    if (!no_rehab && player->injury_length > REHAB_AFTER_DAYS && computer_handles_dl_moves())
        send_on_rehab_assignment(player);
    // 4.
    player->is_on_dl60 = 0;
    if (parent_team_id == 0)
        player->was_on_dl = 1;
    player->just_signed = 1;
    return true;
}

bool TEAM::send_on_rehab_assignment(PLAYER* player)
{
    if (!player || player->id <= 0)
        return false;
    // 1. The highest affiliate in season with room on its active roster.
    PTRARRAY affiliates_sorted;
    get_affiliate_list(&affiliates_sorted);
    TEAM* rehab_team = nullptr;
    for (int32_t i = 0; i < affiliates_sorted.count && !rehab_team; ++i) {
        TEAM* affiliate = static_cast<TEAM*>(affiliates_sorted.get(i));
        const LEAGUE* league = affiliate ? find_league(affiliate->league_id) : nullptr;
        if (!league || affiliate == this ||
            (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS))
            continue;
        if (league->rules_active_roster_limit == 0 ||
            affiliate->count_roster(ROSTER_ACTIVE) < int32_t(league->rules_active_roster_limit))
            rehab_team = affiliate;
    }
    if (!rehab_team)
        return false;

    // 2.
    const int32_t most = is_pitcher(*player) ? PLAYER_REHAB_DAYS_MAX : REHAB_DAYS_OTHER;
    const int32_t days = computer_handles_dl_moves()
                             ? std::min(most, (int32_t(player->injury_length) - REHAB_AFTER_DAYS) / 14 + 5)
                             : most;
    // 3.
    if (!rehab_team->add_player_to_active_roster(player))
        return false;
    player->rehab_days_left = int16_t(std::max(0, days));
    // 4.
    add_transaction_line(("Sent " + labelled_link(*player) + " to " + level_and_link(*rehab_team, false) +
                          " for injury rehab.")
                             .c_str(),
                         true, true);
    // 5.
    remove_player_from_roster_lists(true, player, false);
    // 6.
    rehab_team->add_transaction_line(
        ("Received " + labelled_link(*player) + " from " + level_and_link(*this, true) + " for injury rehab.").c_str(),
        true, true);
    return true;
}

bool TEAM::return_from_dl_to_team(PLAYER* player, int32_t team_id)
{
    TEAM* target = find_team(team_id);
    if (!player || player->id <= 0 || !target)
        return false;
    TEAM* his_team = find_team(player->team_id);
    if (!his_team || his_team == target) {
        target->add_transaction_line(("Activated " + labelled_link(*player) + " from the DL.").c_str(), true, true);
        target->add_player_to_active_roster(player);
        return true;
    }
    if (!player->designated_for_assignment)
        player->add_morale_event(his_team->parent_team_id == 0 ? MORALE_DEMOTED_FROM_TOP : MORALE_DEMOTED);
    his_team->add_transaction_line(
        ("Demoted " + labelled_link(*player) + " to " + level_and_link(*target, true) + ".").c_str(), true, true);
    his_team->remove_player_from_roster_lists(true, player, false);
    target->add_transaction_line(
        ("Received " + labelled_link(*player) + " from " + level_and_link(*his_team, true) + ".").c_str(), true, true);
    if (!target->add_player_to_active_roster(player))
        his_team->add_player_to_active_roster(player);
    return true;
}

void TEAM::add_injury_replacement(int32_t position)
{
    // A pass over candidates; true when one was made eligible.
    auto make_eligible = [this, position](const std::vector<PLAYER*>& candidates, bool from_affiliates) {
        for (int pass = 0; pass < 2; ++pass) {
            for (PLAYER* player : candidates) {
                if (!may_replace(*player) ||
                    !(pass == 0 ? fills_exactly(*player, position) : fills_loosely(*player, position)))
                    continue;
                if (from_affiliates) {
                    if (is_on_active_roster(player->id))
                        continue;
                    const bool had_40_man_place = is_on_40_man_roster(player->id);
                    if (!had_40_man_place && !place_on_40_man_roster(player))
                        continue;
                    if (!place_on_active_roster(player)) {
                        // Refused: the 40-man place taken for him is given back.
                        if (!had_40_man_place) {
                            std::ranges::replace(rosters.edit(ROSTER_40_MAN), player->id, 0);
                            player->is_on_secondary = 0;
                        }
                        continue;
                    }
                }
                player->playoff_eligible = 1;
                playoff_additions = std::max(0, playoff_additions - 1);
                return true;
            }
        }
        return false;
    };

    std::vector<PLAYER*> candidates;
    const LEAGUE* rules = get_rules_league();
    const bool no_40_man_limit = !rules || rules->rules_secondary_roster_limit == 0;
    collect_listed(rosters[no_40_man_limit ? ROSTER_ALL : ROSTER_ACTIVE], candidates);
    std::sort(candidates.begin(), candidates.end(), ranks_before);
    if (make_eligible(candidates, false))
        return;

    candidates.clear();
    for (int32_t affiliate_id : affiliates)
        if (TEAM* affiliate = find_team(affiliate_id); affiliate && affiliate != this)
            collect_listed(affiliate->rosters[ROSTER_ALL], candidates);
    std::sort(candidates.begin(), candidates.end(), ranks_before);
    make_eligible(candidates, true);
}
