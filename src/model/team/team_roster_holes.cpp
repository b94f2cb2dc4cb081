// Teams that can take the field: new players for what a roster lacks
// against the league's roster targets, and a generated staff.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "platform/game_random.h"

namespace {

// What the roster still needs.
struct ROSTER_NEEDS {
    // Each count starts at the league's target and drops by one for every player who fills such a
    // place. Whatever is still above zero afterwards is a hole.
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t positions[11] = {};  // by position code 2..10 (10 the designated hitter)
    int32_t backup_infielders = 0;
    int32_t backup_outfielders = 0;
};

// Two catchers and one man at each of positions 3 to 9 make nine fixed places, ten with the
// designated hitter. Position players the league wants beyond those are the backups.
ROSTER_NEEDS needs_of(const LEAGUE& league, bool dh)
{
    ROSTER_NEEDS needs;
    needs.starters = league.rotation_size;
    needs.relievers = dh ? league.relievers_dh : league.relievers_non_dh;
    needs.positions[2] = 2;
    for (int32_t position = 3; position <= 9; ++position)
        needs.positions[position] = 1;
    needs.positions[10] = dh ? 1 : 0;
    const int32_t backups = dh ? league.position_players_dh - 10 : league.position_players_non_dh - 9;
    if (backups > 0) {
        needs.backup_outfielders = backups / 2;
        // The infield gets the odd man: 14 position players without the designated hitter leave 5
        // backups, 2 of them outfielders and 3 infielders.
        needs.backup_infielders = backups / 2 + backups % 2;
    }
    return needs;
}

// Uses up one place if any is left. A false answer tells the caller to try another kind of place,
// and a count that starts at zero or more never goes below zero.
bool take(int32_t& need)
{
    if (need <= 0)
        return false;
    --need;
    return true;
}

void count_player(ROSTER_NEEDS& needs, const PLAYER& player, int32_t rating_league_id)
{
    if (player.position == 1) {
        // Both tests must hold for a starter's place. With five such places a sixth starter counts
        // as a reliever, and once those places are gone too he fills nothing.
        const bool starter = player.rate_as_starting_pitcher(rating_league_id, false) > 2 && player.count_pitches(false) >= 3;
        if (!(starter && take(needs.starters)))
            take(needs.relievers);
        return;
    }
    const int32_t position = player.position;
    if (position >= 2 && position <= 10 && take(needs.positions[position]))
        return;
    // Reached only when his own position is already filled. Of three shortstops the first takes
    // position 6 and the other two count as backup infielders. An infielder or outfielder with no
    // backup place left does not go on to the designated hitter's place; a third catcher does.
    if (position >= 7 && position <= 9)
        take(needs.backup_outfielders);
    else if (position >= 3 && position <= 6)
        take(needs.backup_infielders);
    else
        take(needs.positions[10]);
}

const char* short_position_label(const PLAYER& player)
{
    static const char* const LABELS[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                         "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // A pitcher with a role from 11 to 13 is labelled by that role (12 gives MR), any other
    // pitcher plainly P. Codes outside the table give a dash.
    const int32_t code = player.position == 1 && player.role >= 11 && player.role <= 13 ? player.role : player.position;
    return code >= 1 && code <= 13 ? LABELS[code] : "-";
}

bool has_free_slot(const TEAM& team, int list)
{
    for (int32_t id : team.rosters[list])
        if (id == 0)
            return true;
    return false;
}

}  // namespace

void TEAM::fill_roster_holes(int32_t mode)
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    const bool after_draft = mode != 0;
    build_roster_list();
    ROSTER_NEEDS needs = needs_of(*league, uses_dh());
    // Pitchers are graded against the feeding league where there is one, otherwise against the
    // team's own league.
    const int32_t rating_league_id = league->feeding_league_id != 0 ? league->feeding_league_id : league_id;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(player_list.get(i)))
            count_player(needs, *player, rating_league_id);

    // The order is the priority: the loop below stops when a roster is full, so the places at the
    // end of this list are the ones left unfilled.
    std::vector<int32_t> wanted;
    wanted.insert(wanted.end(), std::max(needs.starters, 0), ROLE_STARTER);
    wanted.insert(wanted.end(), std::max(needs.relievers, 0), ROLE_RELIEVER);
    for (int32_t position = 2; position <= 9; ++position)
        wanted.insert(wanted.end(), std::max(needs.positions[position], 0), position);
    // 0 marks a position still to be drawn: -1 an infielder, -2 an
    // outfielder, -3 anyone for the designated hitter's place.
    wanted.insert(wanted.end(), std::max(needs.backup_infielders, 0), -1);
    wanted.insert(wanted.end(), std::max(needs.backup_outfielders, 0), -2);
    wanted.insert(wanted.end(), std::max(needs.positions[10], 0), -3);

    std::string history_line = "Joined the ";
    history_line += get_html_link(true);
    history_line += ".";
    for (int32_t code : wanted) {
        // A full roster takes nobody: no player is made who could not join.
        if (!has_free_slot(*this, ROSTER_ALL) || !has_free_slot(*this, ROSTER_ACTIVE))
            break;
        // The draws give 3 to 6 for an infielder, 7 to 9 for an outfielder and 2 to 9 for the
        // designated hitter's place, so that place goes to a man with a fielding position, never
        // to code 10.
        if (code == -1)
            code = 2 + rand_1_to_n(4);
        else if (code == -2)
            code = 6 + rand_1_to_n(3);
        else if (code == -3)
            code = 1 + rand_1_to_n(8);
        bool first_flag = false;
        bool second_flag = false;
        // A nonzero mode sets the first flag and makes no coin flip; the second flag can be set
        // only in mode 0 in a league with a feeding league.
        if (after_draft)
            first_flag = true;
        else if (league->feeding_league_id != 0)
            second_flag = rand_coin_flip();
        PLAYER* player = create_random_player(code, database, league, CREATED_DEFAULT, 0, 0, 0, first_flag, second_flag);
        if (!player)
            break;
        database->add_player(player);
        // Made for a hole in this team's roster: he joins its active and
        // 40-man rosters rather than waiting designated for assignment.
        sign_player(player, nullptr, 0, true);
        // The label is read from the finished player, whose role may differ from the code asked
        // for.
        std::string line = short_position_label(*player);
        line += " ";
        line += player->get_html_link();
        line += " joins the team.";
        add_transaction_line(line.c_str(), true, true);
        player->add_history_line(history_line.c_str(), 0);
    }
    // Runs even when there was no hole or the loop stopped early.
    ai_manage_roster(1, false, false);
}

void TEAM::hire_generated_coach(bool with_all_coaches)
{
    DATABASE* database = current_database;
    if (!database)
        return;
    const bool affiliate = parent_team_id != 0;
    // Creates and stores the coach; hires him into the post when asked.
    auto generate = [&](int32_t job, int32_t post, bool optional) {
        COACH* coach = create_random_coach(database, job, league_id, false, affiliate);
        if (!coach)
            return;
        database->set_coach(coach);
        // A coach who fails this test stays in the database without a post. An optional post is
        // filled about three times in four when all coaches are wanted, and never otherwise.
        if (optional && !(with_all_coaches && rand_1_to_n(4) != 1))
            return;
        // He is not on the team yet: his demand is for a job here.
        COACH_DEMAND demand;
        coach->compute_contract_demand(&demand, team_id, false);
        hire_coach(coach, post, demand.salary, demand.years);
    };
    // The manager is optional only for an affiliate; a top team is always offered one.
    generate(COACH_ROLE_MANAGER, STAFF_JOB_MANAGER, affiliate);
    // A top team has seven coaches generated, an affiliate three: manager, hitting coach and
    // pitching coach.
    if (!affiliate) {
        generate(COACH_ROLE_MANAGER, STAFF_JOB_BENCH_COACH, false);
        generate(COACH_ROLE_GENERAL_MANAGER, STAFF_JOB_GENERAL_MANAGER, true);
        generate(COACH_ROLE_TRAINER, STAFF_JOB_TRAINER, false);
        generate(COACH_ROLE_SCOUT, STAFF_JOB_SCOUTING_DIRECTOR, false);
    }
    generate(COACH_ROLE_HITTING_COACH, STAFF_JOB_HITTING_COACH, false);
    generate(COACH_ROLE_PITCHING_COACH, STAFF_JOB_PITCHING_COACH, false);
}
