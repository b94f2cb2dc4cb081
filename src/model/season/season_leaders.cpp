// The season's top ten of every sub-league in sixty categories, stored with
// the players, and the titles that come out of them.

#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "platform/ptrarray.h"

namespace {

// Must match the entries of category_codes. A category's index is what add_league_leader receives
// for the player, so moving an entry changes what the stored numbers mean.
constexpr int32_t CATEGORY_COUNT = 60;
// A limit on places, not on players: three players tied at place 10 are all listed.
constexpr int32_t LAST_LISTED_PLACE = 10;
constexpr double LOWER_IS_BETTER_START = 10000.0;
constexpr double FOUR_HUNDRED = 0.400;
constexpr double HIGH_LEAGUE_AVERAGE = 0.300;
constexpr int32_t TRIPLE_CROWN_FIRSTS = 3;
constexpr uint8_t ACCOMPLISHMENT_TRIPLE_CROWN = 9;


constexpr int32_t ACHIEVEMENT_HITTING_TRIPLE_CROWN = 40;
constexpr int32_t ACHIEVEMENT_PITCHING_TRIPLE_CROWN = 41;
constexpr int32_t ACHIEVEMENT_BATTING_CHAMPION = 42;
constexpr int32_t ACHIEVEMENT_HOME_RUN_CHAMPION = 43;
constexpr int32_t ACHIEVEMENT_MOST_WINS = 44;
constexpr int32_t ACHIEVEMENT_ERA_CROWN = 45;

// The statistic code of each category, by category index.
constexpr int32_t category_codes[CATEGORY_COUNT] = {
    STAT_BATTING_GS, STAT_BATTING_PA, STAT_BATTING_AB, STAT_BATTING_H, STAT_BATTING_K, STAT_BATTING_TB,
    STAT_BATTING_D, STAT_BATTING_T, STAT_BATTING_HR, STAT_BATTING_SB, STAT_BATTING_RBI, STAT_BATTING_R,
    STAT_BATTING_BB, STAT_BATTING_IBB, STAT_BATTING_HP, STAT_BATTING_SH, STAT_BATTING_SF, STAT_BATTING_EBH,
    STAT_BATTING_AVG, STAT_BATTING_OBP, STAT_BATTING_SLG, STAT_BATTING_RC, STAT_BATTING_RC27,
    STAT_BATTING_ISO, STAT_BATTING_WOBA, STAT_BATTING_OPS, STAT_BATTING_VORP, STAT_PITCHING_G,
    STAT_PITCHING_GS, STAT_PITCHING_W, STAT_PITCHING_L, STAT_PITCHING_WINP, STAT_PITCHING_S,
    STAT_PITCHING_HLD, STAT_PITCHING_IP, STAT_PITCHING_BF, STAT_PITCHING_HRA, STAT_PITCHING_BB,
    STAT_PITCHING_K, STAT_PITCHING_WP, STAT_PITCHING_ERA, STAT_PITCHING_BABIP, STAT_PITCHING_WHIP,
    STAT_PITCHING_KBB, STAT_PITCHING_R9, STAT_PITCHING_HR9, STAT_PITCHING_H9, STAT_PITCHING_BB9,
    STAT_PITCHING_K9, STAT_PITCHING_VORP, STAT_PITCHING_RA, STAT_PITCHING_GF, STAT_PITCHING_QS,
    STAT_PITCHING_QSP, STAT_PITCHING_CG, STAT_PITCHING_CGP, STAT_PITCHING_SHO, STAT_PITCHING_GBFBP,
    STAT_BATTING_WAR, STAT_PITCHING_WAR,
};

// Category indexes, not statistic codes: 40 is the ERA, 42 the WHIP and 43, left out here, the
// strikeouts per walk. They must follow when entries of category_codes move. The result picks the
// starting comparison value, not the order of the list.
bool lower_is_better(int32_t category) { return category == 40 || category == 41 || category == 42 ||
                                                category == 44 || category == 45 || category == 46 ||
                                                category == 47; }

// The value a category stores: innings as 200.2 for 200 and two outs.
double category_value(const PLAYER* player, int32_t code)
{
    // The outs become the digit after the point, not thirds of an inning: 200 innings and 2 outs
    // give 200 + 2 * 0.1 = 200.2.
    if (code == STAT_PITCHING_IP)
        return player->pitching_totals.ip + player->pitching_totals.ipf * 0.1;
    return get_player_cached_stat_value(player, code);
}

TEAM* news_team_of(const PLAYER* player)
{
    if (!current_database)
        return nullptr;
    // The current team comes first; a player without one, or whose team is not found, falls back
    // to his last team. The result is null when that fails too, so callers must check it.
    if (TEAM* team = player->team_id > 0 ? current_database->get_team(player->team_id) : nullptr)
        return team;
    return player->last_team_id > 0 ? current_database->get_team(player->last_team_id) : nullptr;
}

// The news team's human manager takes the achievement, with the player's
// short-name link as its text.
void award_to_manager(const LEAGUE& league, PLAYER* player, TEAM* team, int32_t achievement)
{
    // Just a league without a parent gives achievements, and the team must have a human manager. A
    // null team is accepted, so the result of news_team_of can be passed straight in.
    if (!team || league.parent_league_id != 0 || !current_database || team->human_id <= 0)
        return;
    HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id);
    if (manager)
        manager->award_achievement(achievement, player->get_link_tag(false).c_str());
}

// Collects the top player of six categories for one sub-league while the lists are made, because a
// triple crown can be judged only when all of them are known. The pointers are borrowed from the
// player lists and stay null when a category had no leader.
struct SUB_LEAGUE_LEADERS {
    PLAYER* hr = nullptr;
    PLAYER* rbi = nullptr;
    PLAYER* avg = nullptr;
    PLAYER* wins = nullptr;
    PLAYER* strikeouts = nullptr;
    PLAYER* era = nullptr;
    double leader_avg = 0.0;

    void note(int32_t code, PLAYER* player)
    {
        switch (code) {
        case STAT_BATTING_HR: hr = player; break;
        case STAT_BATTING_RBI: rbi = player; break;
        // The average is copied now because the player's cached totals change with later lists.
        case STAT_BATTING_AVG: avg = player; leader_avg = player->batting_totals.avg; break;
        case STAT_PITCHING_W: wins = player; break;
        case STAT_PITCHING_K: strikeouts = player; break;
        case STAT_PITCHING_ERA: era = player; break;
        default: break;
        }
    }
};

}  // namespace

// Works in two passes. The first ranks each sub-league in each category, stores the places with
// the players and notes the leaders; the second turns those leaders into news and achievements.
// Without a current database nothing is done.
void LEAGUE::record_season_leaders()
{
    if (!current_database)
        return;
    // A league without at-bats counts as .000, which avoids a division by zero and lets a .400
    // season be news.
    const double league_average =
        league_totals_ab > 0 ? static_cast<double>(league_totals_h) / league_totals_ab : 0.0;
    // The comparison is strict: a league that hits exactly .300 does not make a .400 season news.
    const bool four_hundred_is_news = league_average < HIGH_LEAGUE_AVERAGE;
    const PTRARRAY& players = current_database->players;
    // scratch_a counts a player's first places in home runs, RBI and average, so what earlier work
    // left there must go before the lists are made.
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            player->scratch_a = 0;

    const int32_t sub_league_count = sub_leagues.count;
    std::vector<SUB_LEAGUE_LEADERS> leaders(sub_league_count > 0 ? sub_league_count : 0);
    PTRARRAY list;
    for (int32_t s = 0; s < sub_league_count; ++s) {
        for (int32_t category = 0; category < CATEGORY_COUNT; ++category) {
            const int32_t code = category_codes[category];
            // Must run before the values are read, as it leaves in each player's cache the totals
            // this list was made from.
            get_stat_leaders(&list, code, s, 0, 0, 0, false, 1);
            int32_t place = 1;
            double previous = lower_is_better(category) ? LOWER_IS_BETTER_START : 0.0;
            for (int32_t n = 0; n < list.count; ++n) {
                auto* player = static_cast<PLAYER*>(list.get(n));
                // Each player's cache still holds his line of this list.
                const double value = category_value(player, code);
                // Equal values share a place and the next one skips: 40, 38, 38, 35 give places 1,
                // 2, 2, 4.
                if (value != previous) {
                    place = n + 1;
                    previous = value;
                }
                // The count goes up last in the condition, so it moves just for a first place in
                // one of the three categories. Shared first places count as well. Testing for
                // exactly 3 records the milestone once, at the third.
                if ((code == STAT_BATTING_HR || code == STAT_BATTING_RBI || code == STAT_BATTING_AVG) && place == 1 &&
                    ++player->scratch_a == TRIPLE_CROWN_FIRSTS)
                    record_career_milestone(player->id, ACCOMPLISHMENT_TRIPLE_CROWN,
                                            player->find_team_in_league(league_id, -1),
                                            static_cast<int16_t>(season_year), 0);
                // The list is sorted, so nobody after this player can have a better place.
                if (place > LAST_LISTED_PLACE)
                    break;
                player->add_league_leader(league_id, s, category, place, value);
                // Reached by each listed hitter at .400 or more, not just by the leader.
                if (code == STAT_BATTING_AVG && player->batting_totals.avg >= FOUR_HUNDRED && four_hundred_is_news)
                    if (TEAM* team = news_team_of(player))
                        send_400_season_news(player, team, this, s);
                // Of several players tied for first, the one the list names first is noted, so
                // each title goes to one player.
                if (place == 1 && n == 0)
                    leaders[s].note(code, player);
            }
        }
    }

    for (int32_t s = 0; s < sub_league_count; ++s) {
        const SUB_LEAGUE_LEADERS& noted = leaders[s];
        // The null test matters: without any leaders all three pointers would be null and so
        // equal.
        if (noted.wins && noted.wins == noted.era && noted.wins == noted.strikeouts)
            if (TEAM* team = news_team_of(noted.wins)) {
                send_pitching_triple_crown_news(noted.wins, team, this, s);
                award_to_manager(*this, noted.wins, team, ACHIEVEMENT_PITCHING_TRIPLE_CROWN);
            }
        if (noted.avg)
            if (TEAM* team = news_team_of(noted.avg)) {
                // A triple crown replaces the batting title, both its news and its achievement.
                if (noted.avg == noted.hr && noted.avg == noted.rbi) {
                    send_triple_crown_news(noted.avg, team, this, s);
                    award_to_manager(*this, noted.avg, team, ACHIEVEMENT_HITTING_TRIPLE_CROWN);
                } else {
                    // A champion at .400 in such a league already had his news in the first pass,
                    // so the title news is left out: .412 in a .262 league brings one item, not
                    // two. The achievement is still given.
                    if (!(noted.leader_avg >= FOUR_HUNDRED && four_hundred_is_news))
                        send_batting_title_news(noted.avg, team, this, s);
                    award_to_manager(*this, noted.avg, team, ACHIEVEMENT_BATTING_CHAMPION);
                }
            }
        // These three come on top of a triple crown: the manager of a pitcher who wins all three
        // gets that achievement and those for wins and ERA.
        if (noted.hr)
            award_to_manager(*this, noted.hr, news_team_of(noted.hr), ACHIEVEMENT_HOME_RUN_CHAMPION);
        if (noted.wins)
            award_to_manager(*this, noted.wins, news_team_of(noted.wins), ACHIEVEMENT_MOST_WINS);
        if (noted.era)
            award_to_manager(*this, noted.era, news_team_of(noted.era), ACHIEVEMENT_ERA_CROWN);
    }
}
