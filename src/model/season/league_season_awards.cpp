// The season awards of a league, chosen by fixed score formulas over the
// season statistics of each sub-league: hitter, pitcher, rookie, a fielder
// at each position, and the Manager of the Year.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/player.h"
#include "model/season/award_ballots.h"
#include "model/season/season_award_scores.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "platform/file_helpers.h"
#include "platform/kelm_string.h"

namespace {

// The achievement codes go to award_achievement for the human manager whose club employs the
// winner. The playoff bonuses below are added to the award scores themselves, so changing one can
// change who wins.
constexpr int32_t ACHIEVEMENT_BATTER_OF_YEAR = 36;
constexpr int32_t ACHIEVEMENT_PITCHER_OF_YEAR = 37;
constexpr int32_t ACHIEVEMENT_ROOKIE_OF_YEAR = 38;
constexpr int32_t ACHIEVEMENT_FIELDER_OF_YEAR = 39;
constexpr int32_t ACHIEVEMENT_MANAGER_OF_YEAR = 57;
constexpr double HITTER_PLAYOFF_BONUS = 5.0;
constexpr double PLAYOFF_BONUS = 6.0;
// This is only a starting value in best_fielder. The first candidate over the games threshold is
// taken without comparing scores, so even a score below this one could win.
constexpr double NO_DEFENSE_SCORE = -1000.0;
// A manager must have run his team in all but this many of its games.
constexpr int32_t MANAGER_GAMES_MISSED = 10;

// Indexed by position - 1, so the order must follow the position numbers: position 1 gives
// "Pitcher" and 9 gives "Right Fielder". There is no entry for 0 or 10, so callers keep the
// position within 1 to 9.
const char* const fielder_names[] = {
    "Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman",
    "Shortstop", "Left Fielder", "Center Fielder", "Right Fielder",
};

enum class PLAYER_AWARD_KIND { HITTER, PITCHER, ROOKIE };

// Holds what differs between the three player awards once a winner is known: the code stored with
// the player, the manager's achievement and the storyline trigger. Fielder awards do not use it,
// because announce_fielder names its codes directly.
struct PLAYER_AWARD_INFO {
    int32_t award_id;
    int32_t achievement;
    int32_t trigger;
    bool replace_blanks;  // in the card's file name
};

// The entries are static, so the returned reference stays valid after the call. Any kind other
// than HITTER and PITCHER falls through to the rookie entry, so a new kind needs its own branch
// here and in award_name_of.
const PLAYER_AWARD_INFO& info_of(PLAYER_AWARD_KIND kind)
{
    static const PLAYER_AWARD_INFO hitter = {AWARD_HITTER, ACHIEVEMENT_BATTER_OF_YEAR, TRIGGER_BATTER_OF_YEAR, true};
    static const PLAYER_AWARD_INFO pitcher = {AWARD_PITCHER, ACHIEVEMENT_PITCHER_OF_YEAR, TRIGGER_PITCHER_OF_YEAR,
                                              false};
    static const PLAYER_AWARD_INFO rookie = {AWARD_ROOKIE, ACHIEVEMENT_ROOKIE_OF_YEAR, TRIGGER_ROOKIE_OF_YEAR, false};
    return kind == PLAYER_AWARD_KIND::HITTER ? hitter : kind == PLAYER_AWARD_KIND::PITCHER ? pitcher : rookie;
}

const KELM_STRING& award_name_of(const LEAGUE& league, PLAYER_AWARD_KIND kind)
{
    if (kind == PLAYER_AWARD_KIND::HITTER)
        return league.hitter_award_name;
    return kind == PLAYER_AWARD_KIND::PITCHER ? league.pitcher_award_name : league.rookie_award_name;
}

// Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3. A plain floor(value
// + 0.5) would turn -2.5 into -2.
double round_half_away(double value)
{
    return value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

// An id of zero or below means no team and gives null, as does a missing current database. Callers
// must test the result.
TEAM* team_of(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

// Null for a club without a human manager and for one whose manager is marked deleted. Callers can
// therefore pass a null team and need only one test before granting an achievement.
HUMAN_MANAGER* human_manager_of(const TEAM* team)
{
    if (!team || team->human_id <= 0 || !current_database)
        return nullptr;
    HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id);
    return manager && !manager->deleted ? manager : nullptr;
}

// Every active player with a line in the league this season, in the
// database's player order, that the kind's filter keeps.
std::vector<PLAYER*> collect_candidates(const LEAGUE& league, bool (*keep)(PLAYER&, const LEAGUE&))
{
    std::vector<PLAYER*> list;
    if (!current_database)
        return list;
    // The list keeps database order, which decides ties later on: the choosers prefer the later of
    // two equal players. Sorting or regrouping the list here would change winners.
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->retired || player->deleted || !player->played_in_league_this_year(league.league_id, false))
            continue;
        // A null filter keeps everyone, which the fielder awards need because a pitcher can win at
        // position 1.
        if (!keep || keep(*player, league))
            list.push_back(player);
    }
    return list;
}

bool keep_hitters(PLAYER& player, const LEAGUE&) { return player.position != 1; }
bool keep_pitchers(PLAYER& player, const LEAGUE&) { return player.position == 1; }
bool keep_rookies(PLAYER& player, const LEAGUE& league) { return player.is_rookie(league.league_id); }

// Recalculates the player's season totals for one sub-league and scores those. The totals on the
// player object are overwritten, so after the call they hold this sub-league's figures and not
// what was there before.
double player_award_score(PLAYER& player, const LEAGUE& league, PLAYER_AWARD_KIND kind, int32_t sub_league)
{
    // A rookie is scored by his own role, so rookie pitchers and rookie hitters go through
    // different formulas but are compared on one scale. Changing the weight of one rookie formula
    // shifts the balance between the two groups.
    const bool pitcher = kind == PLAYER_AWARD_KIND::PITCHER || (kind == PLAYER_AWARD_KIND::ROOKIE && player.position == 1);
    double score = 0.0;
    if (pitcher) {
        player.calc_pitching_stats(league.league_id, 0, 0, 1, sub_league);
        score = kind == PLAYER_AWARD_KIND::PITCHER ? pitcher_award_score(player.pitching_totals)
                                                   : rookie_pitcher_award_score(player.pitching_totals);
    } else {
        player.calc_batting_stats(league.league_id, 0, 0, 1, sub_league);
        score = kind == PLAYER_AWARD_KIND::HITTER ? hitter_award_score(player.batting_totals)
                                                  : rookie_hitter_award_score(player.batting_totals);
    }
    // The bonus looks at player.team_id, while the choosers place him by find_team_in_league. It
    // is 5 points for the hitter award and 6 for the pitcher and rookie awards, whichever role the
    // rookie plays.
    if (player.team_id > 0 && league.team_in_playoffs(player.team_id))
        score += kind == PLAYER_AWARD_KIND::HITTER ? HITTER_PLAYOFF_BONUS : PLAYOFF_BONUS;
    return score;
}

void create_award_card(const LEAGUE& league, PLAYER* winner, const KELM_STRING& award_name, bool replace_blanks,
                       int32_t award_id)
{
    // Only leagues without a parent get cards. The test sits here so that both the player awards
    // and the fielder awards can call this without asking first.
    if (league.parent_league_id != 0)
        return;
    const KELM_STRING file_part = award_card_file_part(award_name.c_str(), replace_blanks);
    const char* kind_template = award_id == AWARD_HITTER    ? "hitter_award"
                                : award_id == AWARD_PITCHER ? "pitcher_award"
                                : award_id == AWARD_ROOKIE  ? "rookie_award"
                                                            : "defense_award";
    create_bb_card(league.season_year, winner, nullptr, nullptr, award_name.c_str(), file_part.c_str(), kind_template,
                   false, nullptr, nullptr, false);
}

void send_player_award_news(PLAYER_AWARD_KIND kind, PLAYER* winner, TEAM* team, LEAGUE* league, int32_t sub_league)
{
    if (kind == PLAYER_AWARD_KIND::HITTER)
        send_hitter_award_news(winner, team, league, sub_league);
    else if (kind == PLAYER_AWARD_KIND::PITCHER)
        send_pitcher_award_news(winner, team, league, sub_league);
    else
        send_rookie_award_news(winner, team, league, sub_league);
}

// Carries out everything that follows from a win: bonus, news, award entry, storyline, card and
// achievement. Both choose_player_award and announce_season_award end here, so a winner has the
// same consequences whichever way he was picked. Calling it twice for one award would charge the
// bonus twice.
void announce_player_award(LEAGUE* league, PLAYER_AWARD_KIND kind, PLAYER* winner, int32_t sub_league)
{
    const PLAYER_AWARD_INFO& info = info_of(kind);
    const bool top_league = league->parent_league_id == 0;
    // Contract bonuses exist here for the hitter and pitcher awards only, and are charged only in
    // a top league that plays with financials.
    if (kind != PLAYER_AWARD_KIND::ROOKIE && top_league && league->rules_financials) {
        const int32_t bonus = kind == PLAYER_AWARD_KIND::HITTER ? winner->contract.mvp_bonus
                                                                 : winner->contract.cyyoung_bonus;
        // The club in winner->team_id pays, whereas the news and the achievement below go to the
        // club found for him in this league. With no paying club nothing is charged, but the award
        // is still given.
        TEAM* paying = team_of(winner->team_id);
        if (bonus > 0 && paying)
            paying->finances.player_expenses += bonus;
    }
    TEAM* news_team = team_of(winner->find_team_in_league(league->league_id, -1));
    send_player_award_news(kind, winner, news_team, league, sub_league);
    winner->add_award(league->league_id, sub_league, info.award_id, 0);
    trigger_storyline_event(info.trigger, current_database, league, winner, DATA_OBJECT_PLAYER);
    create_award_card(*league, winner, award_name_of(*league, kind), info.replace_blanks, info.award_id);
    HUMAN_MANAGER* manager = human_manager_of(news_team);
    if (top_league && manager)
        manager->award_achievement(info.achievement, winner->get_link_tag(false).c_str());
}

// Gathers the candidates once, then runs one contest for each sub-league. A player competes only
// where his team's sub_league_id equals the loop index, so he can win this award in one sub-league
// at most.
void choose_player_award(LEAGUE* league, PLAYER_AWARD_KIND kind)
{
    bool (*keep)(PLAYER&, const LEAGUE&) = kind == PLAYER_AWARD_KIND::HITTER    ? keep_hitters
                                          : kind == PLAYER_AWARD_KIND::PITCHER ? keep_pitchers
                                                                                : keep_rookies;
    const std::vector<PLAYER*> candidates = collect_candidates(*league, keep);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        PLAYER* best = nullptr;
        // Not a minimum score: the !best test below admits the first candidate whatever his score,
        // so a winner may have a negative one.
        double best_score = 0.0;
        for (PLAYER* player : candidates) {
            const TEAM* team = team_of(player->find_team_in_league(league->league_id, -1));
            if (!team || team->sub_league_id != s)
                continue;
            const double score = player_award_score(*player, *league, kind, s);
            // The later of two equal candidates wins.
            if (!best || score >= best_score) {
                best = player;
                best_score = score;
            }
        }
        if (best)
            announce_player_award(league, kind, best, s);
    }
    // Set after the pass even if no sub-league had a candidate.
    league->awards_chosen = 1;
}

// Gives one fielder award and appends one line to the summary, such as "Shortstop: <player link>
// (<team link>)". The news is not sent from here, because one message covers all positions of a
// sub-league. The position must be 1 to 9 and summary must not be null.
void announce_fielder(LEAGUE* league, PLAYER* winner, TEAM* team, int32_t sub_league, int32_t position,
                      std::string* summary)
{
    const char* position_name = fielder_names[position - 1];
    std::string line = std::string(position_name) + ": " + winner->get_link_tag(true).c_str() + " (";
    if (team)
        line += team->get_link_text(true, false);
    line += ")";
    *summary += line + "\n";
    trigger_storyline_event(TRIGGER_FIELDER_OF_YEAR, current_database, league, winner, DATA_OBJECT_PLAYER);
    winner->add_award(league->league_id, sub_league, AWARD_DEFENSE, position);
    create_award_card(*league, winner, league->defense_award_name, false, AWARD_DEFENSE);
    HUMAN_MANAGER* manager = human_manager_of(team);
    if (league->parent_league_id == 0 && manager) {
        const std::string text = std::string(winner->get_link_tag(false).c_str()) + " as " + position_name;
        manager->award_achievement(ACHIEVEMENT_FIELDER_OF_YEAR, text.c_str());
    }
}

// The candidate with the best fielding score at the position in the
// sub-league, the later of equal ones; null when nobody started more games
// there than the threshold, so that an empty position is never given to
// whoever happens to be last.
PLAYER* best_fielder(LEAGUE& league, const std::vector<PLAYER*>& candidates, int32_t sub_league, int32_t position)
{
    // The comparison below is strict: with a threshold of 97, a player with 97 starts is out and
    // one with 98 is in.
    const int32_t threshold = defense_award_games_threshold(league.rules_schedule_games_per_team, position);
    PLAYER* best = nullptr;
    double best_score = NO_DEFENSE_SCORE;
    for (PLAYER* player : candidates) {
        const TEAM* team = team_of(player->find_team_in_league(league.league_id, -1));
        // The stats are calculated before the test because gs is read from the totals they fill.
        // These totals cover one position in one sub-league and replace those of the previous
        // call, so the score must be taken before the next position is calculated.
        player->calc_fielding_stats(league.league_id, 0, 0, position, sub_league);
        if (!team || player->fielding_totals.gs <= threshold)
            continue;
        const double score = defense_award_score(player->fielding_totals);
        if (!best || score >= best_score) {
            best = player;
            best_score = score;
        }
    }
    return best;
}

PLAYER_AWARD_KIND kind_of(AWARD_BALLOT_KIND ballot)
{
    return ballot == AWARD_BALLOT_HITTER    ? PLAYER_AWARD_KIND::HITTER
           : ballot == AWARD_BALLOT_PITCHER ? PLAYER_AWARD_KIND::PITCHER
                                            : PLAYER_AWARD_KIND::ROOKIE;
}

// The manager of the team if he ran all but a few of its games this
// season, his season record marked; null otherwise.
PERSON* qualified_manager(const LEAGUE& league, TEAM* team, bool* is_coach)
{
    // With 162 games played, 152 are needed, so a manager with 151 does not qualify. Before the
    // eleventh game the figure is zero or negative and any existing record passes.
    const int32_t needed = team->standing.g - MANAGER_GAMES_MISSED;
    HUMAN_MANAGER* human = human_manager_of(team);
    // A human who also runs the games is the only one considered: if he falls short the team has
    // no candidate, and its coach is not tried. A human who is only general manager leaves the
    // place to the coach.
    if (human && !human->gm_only) {
        TEAM_HISTORY* record = human->get_team_history(team->team_id, league.season_year, false);
        if (!record || record->g < needed)
            return nullptr;
        // Success has lasting effects, here the mark and possibly an achievement. The caller must
        // therefore ask team by team and stop at the first result; asking about every team would
        // mark several winners.
        record->award_mark = 1;
        if (league.parent_league_id == 0)
            human->award_achievement(ACHIEVEMENT_MANAGER_OF_YEAR, team->get_link_text(true, false));
        *is_coach = false;
        return human;
    }
    COACH* coach = team->manager > 0 && current_database ? current_database->get_coach(team->manager) : nullptr;
    if (!coach)
        return nullptr;
    coach->is_changed = 1;
    TEAM_HISTORY* record = coach->get_team_history(league.season_year, team->team_id, false);
    if (!record || record->g < needed)
        return nullptr;
    record->award_mark = 1;
    *is_coach = true;
    return coach;
}

}  // namespace

void LEAGUE::choose_hitter_award()
{
    choose_player_award(this, PLAYER_AWARD_KIND::HITTER);
}

void LEAGUE::choose_pitcher_award()
{
    choose_player_award(this, PLAYER_AWARD_KIND::PITCHER);
}

void LEAGUE::choose_rookie_award()
{
    choose_player_award(this, PLAYER_AWARD_KIND::ROOKIE);
}

// Any position may stay without a winner, and it then has no line in the summary. The news goes
// out for each sub-league regardless, with just the opening line break if nobody qualified at all.
void LEAGUE::choose_defense_award()
{
    const std::vector<PLAYER*> candidates = collect_candidates(*this, nullptr);
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        std::string summary = "\n";
        for (int32_t position = 1; position <= 9; ++position)
            if (PLAYER* best = best_fielder(*this, candidates, s, position))
                announce_fielder(this, best, team_of(best->find_team_in_league(league_id, -1)), s, position, &summary);
        send_defense_award_news(summary.c_str(), this, s);
    }
    awards_chosen = 1;
}

// Ranks the teams of each sub-league by performance score and gives the award to the first whose
// manager qualifies. If the best team changed managers in midseason, the award can pass to the
// second team.
void LEAGUE::choose_manager_of_the_year()
{
    for (int32_t s = 0; s < sub_leagues.count; ++s) {
        PTRARRAY list;
        get_teams_of_sub_league(&list, s);
        std::vector<std::pair<int32_t, TEAM*>> ranked;
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* team = static_cast<TEAM*>(list.get(i)))
                ranked.emplace_back(team->calc_performance_score(), team);
        // The stable sort keeps equal teams in the order get_teams_of_sub_league lists them, so
        // the earlier team is asked first. The player awards settle ties the other way round.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [score, team] : ranked) {
            bool is_coach = false;
            PERSON* winner = qualified_manager(*this, team, &is_coach);
            if (!winner)
                continue;
            send_manager_award_news(winner, team, this, s);
            // The storyline event is raised for coaches only; a human winner gets his achievement
            // in qualified_manager instead.
            if (is_coach)
                trigger_storyline_event(TRIGGER_MANAGER_OF_YEAR, current_database, this, winner, DATA_OBJECT_MANAGER);
            break;
        }
    }
}

// ---- Scores ------------------------------------------------------------------

double hitter_award_score(const BATTING_STATS& b)
{
    // The counting stats form a sum that ops then scales. For example, 100 rbi, vorp 50, 30 hr,
    // 100 r, 20 sb and ops 1.0 give (10 + 50 + 10 + 10 + 2) * 2.0 = 164.
    return (b.rbi / 10 + b.vorp + b.hr / 3 + b.r / 10 + b.sb / 10) * (b.ops + 1.0);
}

double pitcher_award_score(const PITCHING_STATS& p)
{
    // Innings count 5/9 of a point each, and each earned run takes one away. With ip 180, er 60, k
    // 180, a 15-8 record and no saves or blown saves, the score is 100 - 60 + 15 + 74 = 129.
    return (p.ip * 5) / 9.0 - p.er + p.k / 12.0 + p.s * 2.0 + (p.w * 6 - p.l * 2) - p.bs * 3;
}

double rookie_hitter_award_score(const BATTING_STATS& b)
{
    // Differs from the hitter formula in using total bases instead of home runs and in adding 1.5
    // to ops, so scores of the two formulas are not comparable.
    return (b.rbi / 10 + b.vorp + b.tb / 10 + b.r / 10 + b.sb / 10) * (b.ops + 1.5);
}

double rookie_pitcher_award_score(const PITCHING_STATS& p)
{
    // Wins and losses weigh the same as in the pitcher formula, 6 and -2, but strikeouts and saves
    // count for more and a blown save costs 2 instead of 3. The line used for that formula gives
    // 100 - 60 + 18 + 74 = 132.
    return (p.ip * 5) / 9.0 - p.er + p.k / 10.0 + p.s * 2.5 + (p.w * 3 - p.l) * 2 - p.bs * 2;
}

double defense_award_score(const FIELDING_STATS& f)
{
    // A zr of zero makes the whole score zero, however good eff and pct are.
    return (f.eff + f.pct) * f.zr;
}

int32_t defense_award_games_threshold(int32_t games_per_team, int32_t position)
{
    // For 162 games a pitcher's threshold is 24.3, rounded to 24, and that of the other positions
    // 97.2, rounded to 97.
    return static_cast<int32_t>(round_half_away(games_per_team * (position == 1 ? 0.15 : 0.6)));
}

KELM_STRING award_card_file_part(const char* award_name, bool replace_blanks)
{
    KELM_STRING text(award_name ? award_name : "");
    make_valid_file_name(&text, replace_blanks);
    std::string cleaned;
    for (const char* c = text.c_str(); *c; ++c) {
        // The cast matters for accented letters: where char is signed their bytes are negative and
        // would be dropped as being below 0x20.
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20 || u == 0x7f || *c == '/' || *c == '\\')
            continue;
        // Tests the cleaned text, not the place in the input, so dots that become leading once
        // other characters are dropped go too. If "../.Cup" reaches this loop, "Cup" remains. The
        // result can be empty.
        if (*c == '.' && cleaned.empty())
            continue;
        cleaned += *c;
    }
    return KELM_STRING(cleaned.c_str());
}

// Returns the best players in order, at most count of them and fewer if there are fewer
// candidates. It uses the same filters and scores as choose_player_award, so the first pick is the
// player that method would choose. Nothing is awarded, but the players' season totals are
// recalculated.
std::vector<PLAYER*> computer_award_ballot(LEAGUE& league, AWARD_BALLOT_KIND ballot, int32_t sub_league, int32_t count)
{
    std::vector<PLAYER*> picks;
    if (sub_league < 0 || sub_league >= league.sub_leagues.count || count <= 0)
        return picks;
    const PLAYER_AWARD_KIND kind = kind_of(ballot);
    bool (*keep)(PLAYER&, const LEAGUE&) = kind == PLAYER_AWARD_KIND::HITTER    ? keep_hitters
                                          : kind == PLAYER_AWARD_KIND::PITCHER ? keep_pitchers
                                                                                : keep_rookies;
    std::vector<std::pair<double, PLAYER*>> scored;
    for (PLAYER* player : collect_candidates(league, keep)) {
        const TEAM* team = team_of(player->find_team_in_league(league.league_id, -1));
        if (team && team->sub_league_id == sub_league)
            scored.emplace_back(player_award_score(*player, league, kind, sub_league), player);
    }
    // Later players first, so that the stable sort keeps the chooser's tie rule.
    std::reverse(scored.begin(), scored.end());
    const size_t kept = std::min(scored.size(), size_t(count));
    // With A at 50 and B and C both at 60, the reversed list is C, B, A and the sort leaves it so.
    // C comes first, just as the later of two equals wins in choose_player_award.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < kept; ++i)
        picks.push_back(scored[i].second);
    return picks;
}

// Makes the same choice as choose_defense_award for one position but announces nothing. Null means
// either an argument out of range or nobody over the games threshold.
PLAYER* computer_defense_pick(LEAGUE& league, int32_t sub_league, int32_t position)
{
    if (sub_league < 0 || sub_league >= league.sub_leagues.count || position < 1 || position > 9)
        return nullptr;
    return best_fielder(league, collect_candidates(league, nullptr), sub_league, position);
}

// Applies the full consequences to a winner the caller has already picked, without checking that
// he is eligible. It does not set awards_chosen, which the choose methods do themselves.
void announce_season_award(LEAGUE& league, AWARD_BALLOT_KIND kind, PLAYER& winner, int32_t sub_league)
{
    announce_player_award(&league, kind_of(kind), &winner, sub_league);
}

void announce_defense_winner(LEAGUE& league, PLAYER& winner, int32_t sub_league, int32_t position,
                             std::string* summary)
{
    // announce_fielder uses the position as an array index and writes through summary, so both are
    // checked before the call. The caller collects the lines and has to send the news itself.
    if (position < 1 || position > 9 || !summary)
        return;
    announce_fielder(&league, &winner, team_of(winner.find_team_in_league(league.league_id, -1)), sub_league, position,
                     summary);
}
