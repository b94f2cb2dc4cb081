/*
 * Turns teams, leagues and coaches from the model into the strings, list items and row styles that
 * the team screen shows. Lookups go through current_database, and a missing database or league
 * gives a null pointer, level 0 or year 0 rather than an error. Building the selector's items
 * reads the shared current_league_id and may also set the shared current_team_id, so it is more
 * than a plain query.
 */
#include "pages/team/team_page_texts.h"

#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_order.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/panels/profile_panel_grid.h"

namespace {

const LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

std::string level_text_of(const LEAGUE* league)
{
    return league_level_text(league ? league->league_level : 0, false);
}

// The array hands over its elements themselves, so a and b are TEAM pointers, not pointers to
// them.
int teams_by_name(const void* a, const void* b, void*)
{
    return compare_teams_by_name(static_cast<const TEAM*>(a), static_cast<const TEAM*>(b), 1);
}

// True for an affiliate and for a parent club alike; a club with neither gets no organisation
// group and no separator.
bool belongs_to_organisation(const TEAM& team)
{
    return team.parent_team_id > 0 || team.has_affiliates();
}

struct VIEW_PAIR {
    const char* from;
    const char* to;
};
// In the order the rule tries them.
constexpr VIEW_PAIR BATTING_FROM_PITCHING[] = {{"Pitching Stats 1", "Batting Stats 1"},
                                               {"Pitching Stats 2", "Batting Stats 1"},
                                               {"Pitching Ratings", "Batting Ratings"},
                                               {"Pitching Potential", "Batting Potential"}};
// Both tables need the same number of rows: the loop in pair_list_view_names picks one with a
// conditional, which stays an array only if the two types match.
constexpr VIEW_PAIR PITCHING_FROM_BATTING[] = {{"Batting Stats 1", "Pitching Stats 1"},
                                               {"Batting Stats 2", "Pitching Stats 1"},
                                               {"Batting Ratings", "Pitching Ratings"},
                                               {"Batting Potential", "Pitching Potential"}};

}  // namespace

std::string team_record_line(const TEAM& team, const LEAGUE& league)
{
    const TEAM_STANDING& s = team.standing;
    std::string line = std::to_string(s.w) + "-" + std::to_string(s.l) + ", " + decimal_to_text(3, s.pct) + ", ";
    line += games_behind_text(s.gb) + " GB - " + ordinal_text(s.pos) + " in the ";
    // The division is looked up by team id in the given league while the numbers come from the
    // team itself, so the two must belong together.
    line += league.get_division_title(team.team_id).c_str();
    return line;
}

TEAM* organisation_top_team(const TEAM& team)
{
    // Returns the very object passed in, which lets list_organisation_items tell a top team by
    // comparing addresses. Only one step up is taken.
    if (team.parent_team_id <= 0)
        return const_cast<TEAM*>(&team);
    return current_database ? current_database->get_team(team.parent_team_id) : nullptr;
}

std::vector<ORGANISATION_ITEM> list_organisation_items(const TEAM& team)
{
    std::vector<ORGANISATION_ITEM> items;
    TEAM* top = organisation_top_team(team);
    const bool organisation = belongs_to_organisation(team);
    if (top && organisation) {
        if (top != &team)
            items.push_back({top->team_id, std::string(top->name.c_str()) + " (" + level_text_of(league_of(*top)) + ")"});
        PTRARRAY affiliates;
        top->get_affiliate_list(&affiliates);
        for (int32_t i = 0; i < affiliates.count; ++i) {
            const auto* affiliate = static_cast<const TEAM*>(affiliates.get(i));
            const LEAGUE* league = league_of(*affiliate);
            items.push_back({affiliate->team_id, std::string(affiliate->name.c_str()) + " (" +
                                                     (league ? league->name.c_str() : "") + ", " +
                                                     level_text_of(league) + ")"});
        }
        affiliates.remove_all();
    }
    // This is the league picked in the selector, which need not be the shown team's own. Without
    // it the organisation items are returned alone and current_team_id stays as it was.
    LEAGUE* chosen = current_database ? current_database->get_league(current_league_id) : nullptr;
    if (!chosen)
        return items;
    PTRARRAY teams;
    chosen->get_teams(&teams, true);
    teams.sort(&teams_by_name);
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* listed = static_cast<const TEAM*>(teams.get(i));
        items.push_back({listed->team_id, listed->name.c_str(), i == 0 && organisation});
    }
    // Needs the sorted array, so it must run after the sort and before remove_all. An id already
    // set is kept, even if it is not among these teams.
    if (current_team_id < 1 && teams.count > 0)
        current_team_id = static_cast<const TEAM*>(teams.get(0))->team_id;
    teams.remove_all();
    return items;
}

void pair_list_view_names(KELM_STRING* batting_view, KELM_STRING* pitching_view, bool for_pitching)
{
    KELM_STRING* empty_one = for_pitching ? pitching_view : batting_view;
    const KELM_STRING* other = for_pitching ? batting_view : pitching_view;
    if (!empty_one->is_empty())
        return;
    // An unlisted name in the other list matches no pair and leaves the empty one empty.
    for (const VIEW_PAIR& pair : for_pitching ? PITCHING_FROM_BATTING : BATTING_FROM_PITCHING) {
        if (std::strcmp(other->c_str(), pair.from) == 0) {
            empty_one->set(pair.to);
            return;
        }
    }
}

std::string upper_cased(const char* text)
{
    KELM_STRING shown(text);
    shown.to_upper();
    return shown.c_str();
}

int32_t coach_contract_through(const COACH& coach, const LEAGUE* league)
{
    const int32_t year = league ? league->season_year : 0;
    const bool offseason = league && league->league_state == LEAGUE_STATE_OFFSEASON;
    // With season_year 2030 and 3 contract years this gives 2032 during the season and 2033 in the
    // offseason.
    return year + coach.contract_years - (offseason ? 0 : 1);
}

uint32_t staff_rating_style(int16_t rating)
{
    const int32_t scale = get_rating_display_scales().staff;
    // The rating is converted first, and its band is then judged on that same scale; mixing scales
    // would pick the wrong style.
    return profile_style_for_band(get_rating_band(get_rating_on_scale(rating, scale), scale));
}
