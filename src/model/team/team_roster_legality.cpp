// Whether a team's roster keeps its league's rules, answered with the first
// broken rule's message.

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/foreign_person.h"
#include "model/team/team.h"

namespace {

// Empty slots and ids without a player are passed over. Position 1 alone decides whether a man
// counts as a pitcher, so the two calls for one roster split its foreigners with no overlap.
int32_t count_foreign(const TEAM& team, int roster, bool pitchers)
{
    if (!current_database)
        return 0;
    int32_t count = 0;
    for (int32_t id : team.rosters[roster]) {
        const PLAYER* player = id > 0 ? current_database->get_player(id) : nullptr;
        if (player && (player->position == 1) == pitchers && is_foreign_player(team.team_id, team.league_id, player))
            ++count;
    }
    return count;
}

// The pitcher and hitter limits are stored unsigned; -1 (none allowed)
// arrives as 65535.
int32_t signed_limit(uint16_t stored)
{
    return int16_t(stored);
}

// Returns true, meaning a rule is broken, so callers can return its result directly. A count of 23
// and a limit of 25 turn "(%n/%l)" into "(23/25)". A null message is allowed: the answer is the
// same and only the text is dropped.
bool fail(KELM_STRING* message, const char* text, int32_t count = 0, int32_t limit = 0)
{
    std::string line = text;
    const size_t n = line.find("%n");
    if (n != std::string::npos)
        line.replace(n, 2, std::to_string(count));
    const size_t l = line.find("%l");
    if (l != std::string::npos)
        line.replace(l, 2, std::to_string(limit));
    if (message)
        message->set(line.c_str());
    return true;
}

// The foreigner rules on one roster's counts; true when one is broken.
bool foreigners_broken(const LEAGUE& league, KELM_STRING* message, int32_t hitters, int32_t pitchers,
                       const char* total_text, const char* pitcher_text, const char* hitter_text)
{
    // The total is tested before the separate limits, so its message wins when several are broken.
    // A limit of 4 with 3 hitters and 2 pitchers fails here at 5. A limit of 0 means no limit, and
    // -1 means that even one foreigner is too many.
    const int32_t total = hitters + pitchers;
    if ((league.rules_foreigner_limit >= 1 && total > league.rules_foreigner_limit) ||
        (league.rules_foreigner_limit == -1 && total > 0))
        return fail(message, total_text, total);
    const int32_t pitcher_limit = signed_limit(league.rules_foreigner_pitcher_limit);
    if ((pitcher_limit > 0 && pitchers > pitcher_limit) || (pitcher_limit == -1 && pitchers > 0))
        return fail(message, pitcher_text, pitchers, pitcher_limit);
    const int32_t hitter_limit = signed_limit(league.rules_foreigner_hitter_limit);
    if ((hitter_limit > 0 && hitters > hitter_limit) || (hitter_limit == -1 && hitters > 0))
        return fail(message, hitter_text, hitters, hitter_limit);
    return false;
}

}  // namespace

int32_t TEAM::count_foreign_hitters_active() const
{
    return count_foreign(*this, ROSTER_ACTIVE, false);
}

int32_t TEAM::count_foreign_pitchers_active() const
{
    return count_foreign(*this, ROSTER_ACTIVE, true);
}

int32_t TEAM::count_foreign_hitters_playoff() const
{
    return count_foreign(*this, ROSTER_PLAYOFF, false);
}

int32_t TEAM::count_foreign_pitchers_playoff() const
{
    return count_foreign(*this, ROSTER_PLAYOFF, true);
}

// True means a broken rule, not a legal roster. False covers both a roster that passes and a case
// where nothing is checked, such as a missing league or another part of the year; the message is
// then left as it was.
bool TEAM::check_roster_legality(KELM_STRING* message)
{
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return false;
    const int32_t state = league->league_state;
    if (state != LEAGUE_STATE_REGULAR_SEASON && state != LEAGUE_STATE_PLAYOFFS)
        return false;
    const LEAGUE* parent = league->parent_league_id > 0 ? current_database->get_league(league->parent_league_id) : nullptr;
    const bool playoff_rosters = league->postseason_roster_rules != 0;
    const int32_t active = count_active_roster();
    // The roster that counts in the postseason: the separate playoff roster where the league keeps
    // one, otherwise the active roster.
    const int32_t roster = playoff_rosters ? count_playoff_roster() : active;
    const bool in_playoffs = state == LEAGUE_STATE_PLAYOFFS && league->team_in_playoffs(team_id);

    // The minimum of ten men is waived only for a league whose parent is found and allows ghost
    // players.
    if (league->parent_league_id == 0 || !parent || !parent->allow_ghost_players) {
        if (state == LEAGUE_STATE_PLAYOFFS) {
            if (roster < 10)
                return fail(message, "Too few players on playoff roster.");
        } else if (active < 10) {
            return fail(message, "Too few players on active roster.");
        }
    }

    const int32_t reserve_limit = league->reserve_roster_limit;
    // A limit of 0 means no limit, and a league with minor leagues is exempt. Worked out here
    // because both branches below need it.
    const bool reserve_broken =
        reserve_limit != 0 && count_reserve_roster() > reserve_limit && !league->has_minor_leagues();

    // A team that is not in the playoffs goes through neither branch while they are played, so
    // after the minimum above nothing more is asked of it.
    if (state == LEAGUE_STATE_REGULAR_SEASON || (in_playoffs && !playoff_rosters)) {
        int32_t limit = league->rules_active_roster_limit;
        // The expanded limit holds in the regular season only; in the playoffs the normal one
        // applies again.
        if (league->rosters_expanded && state == LEAGUE_STATE_REGULAR_SEASON)
            limit = league->rules_expanded_roster_limit;
        // A full roster is demanded only under the normal limit. At 25, both 24 and 26 men fail
        // and exactly 25 pass. Expanded to 40, a team with 27 is neither incomplete nor over. A
        // limit of 0 switches off both tests.
        if (limit == league->rules_active_roster_limit && active < limit)
            return fail(message, "Active roster is not complete (%n/%l).", active, limit);
        if (limit != 0 && active > limit)
            return fail(message, "Too many players on active roster (%n/%l).", active, limit);
        if (reserve_broken)
            return fail(message, "Too many players on reserve roster (%n/%l).", count_reserve_roster(), reserve_limit);
        if (league->intl_complex_limit > 0 && count_international_complex() > league->intl_complex_limit)
            return fail(message, "Too many players in international complex (%n/%l).", count_international_complex(),
                        league->intl_complex_limit);
        if (foreigners_broken(*league, message, count_foreign_hitters_active(), count_foreign_pitchers_active(),
                              "Too many foreigners on active roster (%n).",
                              "Too many foreign pitchers on active roster (%n/%l).",
                              "Too many foreign hitters on active roster (%n/%l)."))
            return true;
    } else if (in_playoffs && playoff_rosters) {
        // A playoff roster has no completeness rule: anything from the minimum of ten up to the
        // limit will do. The limit is the normal active one even when rosters are expanded.
        if (league->rules_active_roster_limit != 0 && roster > league->rules_active_roster_limit)
            return fail(message, "Too many players on playoff roster (%n/%l).", roster, league->rules_active_roster_limit);
        if (reserve_broken)
            return fail(message, "Too many players on reserve roster (%n/%l).", count_reserve_roster(), reserve_limit);
        if (foreigners_broken(*league, message, count_foreign_hitters_playoff(), count_foreign_pitchers_playoff(),
                              "Too many foreigners on playoff roster (%n).",
                              "Too many foreign pitchers on playoff roster (%n/%l).",
                              "Too many foreign hitters on playoff roster (%n/%l)."))
            return true;
    }

    // Comes last and applies after either branch, so its message appears only when the earlier
    // rules hold. Leagues with a parent are not checked, nor are teams outside the playoffs once
    // those have begun.
    if (league->parent_league_id == 0 && league->rules_secondary_roster_limit != 0 &&
        (state == LEAGUE_STATE_REGULAR_SEASON || in_playoffs) &&
        count_40_man_roster() > league->rules_secondary_roster_limit)
        return fail(message, "Too many players on 40-man roster (%n/%l).", count_40_man_roster(),
                    league->rules_secondary_roster_limit);
    return false;
}
