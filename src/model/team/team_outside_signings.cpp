// Players found outside the league: independent leaguers and international
// amateurs. One draw a day decides whether the organisation finds one; his
// quality grows with its scouting director and the money it spends there.

#include <algorithm>
#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/roster_office_letters.h"
#include "model/player/position_label.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/team/team_outside_signings.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

constexpr uint8_t POOL_HOLD_DAYS_OF_A_FIND = 14;

// The head scout's report on a find; null when the team has no head scout.
SCOUTING_REPORT* add_scouting_report_of(const TEAM& team, const PLAYER& player)
{
    // A head scout can be absent in two ways: no id, or an id without a coach in the database.
    // Both leave before a report is allocated.
    if (team.head_scout <= 0 || current_database->get_coach(team.head_scout) == nullptr)
        return nullptr;
    auto* report = new SCOUTING_REPORT();
    report->player_id = player.id;
    report->scout_id = team.head_scout;
    current_database->add_scouting_report(report);
    SCOUTING_REPORT::scout_player(player.id, report, team.head_scout, false);
    return report;
}

// The quality draw R, 1 to 10000.
int32_t quality_draw()
{
    return rand_1_to_n(10000);
}

// A find signed without a contract starts in the organisation's lowest
// minor-league place: the roster list of its lowest affiliate (the team's
// own without affiliates), not an active roster, so no active limit is
// broken. False, with nothing changed, when that list is full.
bool sign_to_minor_league_place(TEAM& team, PLAYER& player)
{
    PTRARRAY affiliates(TEAM_AFFILIATE_SLOTS);
    team.get_affiliate_list(&affiliates);
    // The order of the list decides the place: its last entry is taken as the lowest affiliate.
    TEAM* place = affiliates.count > 0 ? static_cast<TEAM*>(affiliates.get(affiliates.count - 1)) : &team;
    const auto& listed = place->rosters[ROSTER_ALL];
    // Id 0 marks an empty slot, so looking for 0 finds the first free one.
    const int32_t* slot = std::find(std::begin(listed), std::end(listed), 0);
    if (slot == std::end(listed))
        return false;
    place->rosters.set(ROSTER_ALL, int32_t(slot - listed), player.id);
    // Club and league are the affiliate's, while the organisation stays that of the team that
    // found him.
    player.set_team(place->team_id, place->league_id, team.team_id);
    player.is_active = 0;
    return true;
}

}  // namespace

// p of the scouting of one market, 0.5 to 1.5: international (true) or
// independent leagues (false).
double outside_scouting_factor(const TEAM& team, const LEAGUE& league, bool international)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without complete scouting neither director nor budget counts: the result is the middle of
    // the range, as a q of 100 would give.
    if (world && !world->settings.complete_scouting)
        return 100 / 200.0 + 0.5;
    const COACH* director = current_database ? current_database->get_coach(team.get_scouting_director()) : nullptr;
    const int32_t scout = director ? (international ? director->scout_international : director->scout_amateur) : 0;
    const double reference = 30.0 * league.rules_average_coach_salary;
    // The spending that earns 100 budget points. With an average coach salary of 100,000 it is
    // 600,000 for the international market and 900,000 for the independent one.
    const int32_t b = round_half_away(reference * (international ? 0.2 : 0.3));
    const int32_t share = international ? team.finances.scouting_international : team.finances.scouting_amateur;
    // A league without a reference budget gives no budget points.
    double points = 0.0;
    if (b > 0) {
        const double o = (static_cast<double>(team.finances.scouting_budget) * share / 100.0) / b;
        // Points rise in step with spending up to the reference, half as fast up to three times
        // it, then stop: o 0.5 gives 50, o 2 gives 150, o 3 and above 200.
        points = o <= 1.0 ? o * 100.0 : o <= 3.0 ? (o - 1.0) * 50.0 + 100.0 : 200.0;
    }
    const int32_t budget_points = round_half_away(points);
    // Money weighs more than the director, 2.5 to 1.5. A rating of 200 without budget points gives
    // q 75 and a factor of 0.875; the cap bites only for a rating above 200.
    const int32_t q = std::min<long>(200, round_half_away((1.5 * scout + 2.5 * budget_points) * 0.25));
    return q / 200.0 + 0.5;
}

// The bounds are cumulative, so the smallest must be tested first. At p 1.0 draws 1 to 100 give
// tier 4, 101 to 1,000 tier 3 and the rest tier 2; at p 1.5 the bounds move to 150 and 1,500.
int32_t independent_league_tier(double p, int32_t r)
{
    if (r <= round_half_away(p * 100))
        return 4;
    if (r <= round_half_away(p * 1000))
        return 3;
    return 2;
}

// Cumulative bounds again, but the tier numbers do not follow rarity: 7 lies between 4 and 3. At p
// 1.0 the bounds are 5, 20, 100, 200, 500 and 2,000, which leaves 8,000 of the 10,000 draws to
// tier 1.
int32_t international_amateur_tier(double p, int32_t r)
{
    if (r <= round_half_away(5 * p))
        return 6;
    if (r <= round_half_away(20 * p))
        return 5;
    if (r <= round_half_away(100 * p))
        return 4;
    if (r <= round_half_away(200 * p))
        return 7;
    if (r <= round_half_away(500 * p))
        return 3;
    if (r <= round_half_away(2000 * p))
        return 2;
    return 1;
}

// About this many independent leaguers enter the league in a season.
int32_t independent_league_finds_per_season(int32_t teams, int32_t option)
{
    // Rounded before the option scales it, and option 1 then cuts the fraction: 20 teams give 4
    // and 4 / 3 = 1, but 10 teams give 2 and 2 / 3 = 0.
    int32_t n = round_half_away(teams / 5.0);
    switch (option) {
    case 0:
        return 0;
    case 1:
        return n / 3;
    case 3:
        return n * 2;
    case 4:
        return n * 5;
    default:
        return n;
    }
}

// One club's chance for one day. True means that a player was created and added to the database,
// even if a computer team had no free slot for him; he then gets no transaction or history line.
bool TEAM::sign_independent_league_player()
{
    DATABASE* database = current_database;
    LEAGUE* league = database && database->world ? database->world->get_league(league_id) : nullptr;
    if (league == nullptr || league->independent_fa_amount == 0)
        return false;
    const int32_t teams = league->count_teams(-1);
    const int32_t n = independent_league_finds_per_season(teams, league->independent_fa_amount);
    const int32_t t = teams * 365;
    // With one draw per club and day, teams * 365 draws share n finds: 20 teams and n 4 make it 4
    // chances in 7,300. When n is 0 the number is still drawn, and being at least 1 it finds
    // nobody.
    const int32_t d = t > 0 ? rand_1_to_n(t) : 0;
    if (d > n)
        return false;

    const double p = outside_scouting_factor(*this, *league, false);
    const int32_t tier = independent_league_tier(p, quality_draw());
    const int32_t age_band = rand_1_to_n(2) + 1;
    PLAYER* player = create_random_player(0, database, league, CREATED_INDEPENDENT, age_band, 0, tier, false, false);
    if (player == nullptr)
        return false;
    // He joins the database first, as the steps below store his id in a roster slot and in the
    // report.
    database->add_player(player);

    // A human team's find is not signed: he stays a free agent held for the team, and the manager
    // decides after the letter below.
    if (human_team) {
        player->exclusive_rights_days = POOL_HOLD_DAYS_OF_A_FIND;
        player->add_history_line("Entered league as free agent from an independent league.", HISTORY_GENERAL);
    } else if (sign_to_minor_league_place(*this, *player)) {
        const std::string anchor = player->get_html_link();
        add_transaction_line((std::string("Signed independent leaguer ") + player_position_text(*player) + " " + anchor
                              + " to a minor league contract.")
                                 .c_str(),
                             false, true);
        player->add_history_line((std::string("Signed a minor league contract out of an independent league with the ")
                                  + get_html_link(true) + " organization.")
                                     .c_str(),
                                 HISTORY_GENERAL);
    }
    // Made for computer teams too; the letter goes out even when this is null.
    SCOUTING_REPORT* report = add_scouting_report_of(*this, *player);
    if (human_team)
        compose_independent_player_found(player, this, report);
    return true;
}

// Unlike an independent leaguer, the find is signed at once for human and computer teams alike.
// Room is checked after the day's draw and before the quality draw, so a full club uses one random
// number and creates nobody.
bool TEAM::sign_international_amateur(KEPT_AFFILIATE_AVERAGE* kept)
{
    // Starts at -1, so a call without a kept average works it out anew and drops it on return.
    KEPT_AFFILIATE_AVERAGE fresh;
    if (!kept)
        kept = &fresh;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    // These cases leave before the day's draw and use no random number.
    if (league == nullptr || league->rules_foreigner_limit == -1 || league->intl_amateur_fa_amount == 0)
        return false;
    if (kept->affiliates < 0 || kept->league_id != league_id) {
        kept->league_id = league_id;
        kept->affiliates = world->count_league_affiliates(league_id);
    }
    // The finds to expect from one club in 365 daily draws. An average of one affiliate gives 5,
    // which the option turns into 2 (halved and cut), 10 or 20.
    int32_t n = kept->affiliates + 4;
    switch (league->intl_amateur_fa_amount) {
    case 1:
        n /= 2;
        break;
    case 3:
        n *= 2;
        break;
    case 4:
        n *= 4;
        break;
    default:
        break;
    }
    if (rand_1_to_n(365) > n)
        return false;
    // A full complex spends the day's find.
    if (count_international_complex() >= league->intl_complex_limit)
        return false;
    const auto& places = rosters[ROSTER_INTERNATIONAL];
    // The list has its own size besides the league's limit. The slot is found before the player is
    // created, so nobody is created without a place.
    const int32_t slot = int32_t(std::find(std::begin(places), std::end(places), 0) - places);
    if (slot == TEAM_ROSTER_SLOTS)
        return false;

    const double p = outside_scouting_factor(*this, *league, true);
    const int32_t tier = international_amateur_tier(p, quality_draw());
    PLAYER* player = create_random_player(0, database, league, CREATED_INTERNATIONAL_AMATEUR, 0, 0, tier, false, false);
    if (player == nullptr)
        return false;
    database->add_player(player);
    player->international_free_agent = 1;
    rosters.set(ROSTER_INTERNATIONAL, slot, player->id);
    // An affiliate's find belongs to its parent's organisation; a club without a parent is its
    // own.
    player->set_team(team_id, league_id, parent_team_id > 0 ? parent_team_id : team_id);
    player->free_agent = 0;

    const std::string nation = world->get_nation_name(player->nation_id).c_str();
    add_transaction_line((std::string("Signed international amateur ") + player_position_text(*player) + " "
                          + player->get_html_link() + " out of " + nation + " to a minor league contract.")
                             .c_str(),
                         false, true);
    player->add_history_line((std::string("Signed a minor league contract out of ") + nation + " with the "
                              + get_html_link(true) + " organization.")
                                 .c_str(),
                             HISTORY_GENERAL);
    // The calendar's year, which can differ from the league's season year.
    player->intl_amateur_year = world->current_date.year;
    // With a report the letter names the head scout. Without one it goes out with neither coach
    // nor report, and only while complete scouting is off.
    if (SCOUTING_REPORT* report = add_scouting_report_of(*this, *player))
        compose_international_prospect(this, player, database->get_coach(head_scout), report);
    else if (!world->settings.complete_scouting)
        compose_international_prospect(this, player, nullptr, nullptr);
    return true;
}
