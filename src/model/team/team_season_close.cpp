// A team's season closed into its history: the season's lines, its best
// hitter, pitcher and rookie, its playoff run and season score, and what
// the human manager is told about it.

#include <algorithm>
#include <limits>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"

namespace {

// The counting stats are scaled down, added to vorp and multiplied by ops plus a bonus. With 100
// rbi, vorp 30, 90 runs and 20 steals the sum is 10 + 30 + 9 + 2 = 51; at an ops of .900 and a
// bonus of 1.0 that gives 96.9.
double hitter_value(const BATTING_STATS& line, double ops_bonus)
{
    return (line.rbi / 10 + line.vorp + line.r / 10 + line.sb / 10) * (line.ops + ops_bonus);
}

// Innings, strikeouts, saves and wins add; earned runs, losses and blown saves subtract. For 180
// innings, 60 earned runs, 180 strikeouts and a 15-8 record without saves: 100 - 60 + 15 + 2 * (45
// - 8) = 129.
double pitcher_value(const PITCHING_STATS& line)
{
    return (5 * line.ip) / 9.0 - line.er + line.k / 12.0 + 2.5 * line.s + 2 * (3 * line.w - line.l) - 2 * line.bs;
}

// The best so far; a later candidate takes an equal value.
struct BEST {
    // Starting at minus infinity lets a player with a negative value still be chosen. An id of 0
    // means that nobody was offered.
    double value = -std::numeric_limits<double>::infinity();
    int32_t id = 0;

    void offer(double candidate, int32_t player_id)
    {
        if (candidate >= value) {
            value = candidate;
            id = player_id;
        }
    }
};

// The bounds are tested in rising order and each is exclusive, so 9 is terrible and 10 is already
// very poor. Scores of 100 and more, such as 118, share the last text. The %m marks stay in the
// text for the caller to fill in.
const char* graded_comment(int32_t score)
{
    if (score <= 0)
        return "This is the worst score possible, what a shame %m.";
    if (score < 10)
        return "This is just a terrible score %m.";
    if (score < 20)
        return "This is a very poor score %m. Come on, you can do better!";
    if (score < 30)
        return "You should do better next year %m, the score is nothing to be proud of.";
    if (score < 40)
        return "This is not a very good score %m, you can do better!";
    if (score < 50)
        return "This is an average score %m.";
    if (score < 60)
        return "This is a very fine score %m, good job.";
    if (score < 70)
        return "A fantastic score indeed, well done %m.";
    if (score < 80)
        return "%m, this is a great score, congratulations!";
    if (score < 90)
        return "What a fantastic score! You can be proud %m.";
    if (score < 100)
        return "This is an astronomical score, you are an DUVA genius %m!";
    return "THIS IS THE PERFECT SCORE! YOU ARE AN DUVA GOD!";
}

// Edits the text in place. The search goes on behind the inserted value, so a value that contains
// the key cannot make the loop run forever. The key must not be empty, as an empty one matches at
// each position.
void replace_all(std::string& text, const char* key, const std::string& value)
{
    const std::string needle = key;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + value.size()))
        text.replace(at, needle.size(), value);
}

}  // namespace

// Needs standing, season stats and the league's playoff series still to hold the closing season.
// Running it again in the same year refreshes the same entry. Without a database or league nothing
// is changed.
void TEAM::close_season()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    const int32_t year = league->season_year;

    // The league's own season history may have made the entry already: it
    // is completed here, never doubled.
    TEAM_HISTORY* entry = nullptr;
    // Searches from the newest entry back. Year and league must both match, so an entry for the
    // same year in another league is left alone.
    for (int32_t i = history.count - 1; i >= 0 && !entry; --i) {
        auto* held = static_cast<TEAM_HISTORY*>(history.get(i));
        if (held && held->year == year && held->league_id == league_id)
            entry = held;
    }
    const bool fresh = entry == nullptr;
    if (fresh) {
        entry = new TEAM_HISTORY(team_id);
    } else {
        // These parts are only added to or set under a condition further down, so old values would
        // survive in a reused entry: player ids would pile up and a former manager would stay
        // named. Fields that are plainly overwritten need no reset.
        entry->clear_history_ids();
        for (TEAM_HISTORY_SERIES& series : entry->playoff_series)
            series = TEAM_HISTORY_SERIES{};
        entry->made_playoffs = 0;
        entry->manager_id = 0;
        entry->human_managed = 0;
    }
    entry->year = year;
    entry->league_id = league_id;
    entry->name = name;
    entry->nickname = nickname;
    entry->abbr = abbr;
    entry->g = standing.g;
    entry->w = standing.w;
    entry->l = standing.l;
    entry->pos = standing.pos;
    entry->pct = standing.pct;
    entry->gb = standing.gb;
    entry->streak = standing.streak;
    entry->magic_number = standing.magic_number;
    // An entry the league's season end made holds the season's money, taken
    // before the year-end rollover reset this block for the coming season.
    if (fresh)
        entry->finances = finances;
    entry->batting_stats.assign(season_stats.batting);
    entry->pitching_stats.assign(season_stats.pitching);
    // The fielding lines are added rather than assigned, so a reused entry must be emptied first
    // or the season would count twice.
    entry->fielding_stats.clear();
    entry->fielding_stats.add(season_stats.fielding);

    // Stays null for a computer-run team, and the manager's own copy of the season is then skipped
    // as well.
    HUMAN_MANAGER* human = human_team && human_id > 0 ? database->get_human_manager(human_id) : nullptr;
    TEAM_HISTORY* own = human ? human->get_team_history(team_id, year, true) : nullptr;
    if (human) {
        entry->manager_id = human->id;
        entry->human_managed = 1;
    }
    if (own) {
        // Taken from the entry and not from the team, because the team's block may already belong
        // to the coming season.
        own->finances = entry->finances;
        own->gb = standing.gb;
        own->pos = standing.pos;
    }

    BEST hitter;
    BEST pitcher;
    BEST rookie;
    // Fills player_list, the working list the loop below walks; build_active_list refills it
    // later, so the two passes cannot be mixed.
    build_roster_list();
    for (int32_t i = 0; i < player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(player_list.get(i));
        if (!player || player->deleted || player->retired || !player->played_for_team_in_year(year, team_id))
            continue;
        // The rookie test refills the same totals the values read, so it
        // comes first.
        const bool is_rookie = player->is_rookie(league_id);
        // A player is judged by his current position alone: position 1 by pitching, the others by
        // batting. Rookies of both kinds compete for one place, hitters with the larger bonus of
        // 1.5, which turns the sum of 51 at .900 from 96.9 into 122.4.
        if (player->position == 1) {
            player->calc_pitching_stats_for_year(year, league_id, team_id, -1, 0);
            const double value = pitcher_value(player->pitching_totals);
            pitcher.offer(value, player->id);
            if (is_rookie)
                rookie.offer(value, player->id);
        } else {
            player->calc_batting_stats_for_year(year, league_id, team_id, -1, 0);
            hitter.offer(hitter_value(player->batting_totals, 1.0), player->id);
            if (is_rookie)
                rookie.offer(hitter_value(player->batting_totals, 1.5), player->id);
        }
    }
    entry->best_hitter_id = hitter.id;
    entry->best_pitcher_id = pitcher.id;
    entry->best_rookie_id = rookie.id;

    build_active_list(false);
    for (int32_t i = 0; i < player_list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(player_list.get(i)))
            entry->add_history_id(player->id);

    int32_t slot = 0;
    for (int32_t i = 0; i < league->playoff_series.count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(league->playoff_series.get(i));
        if (!series || (series->team_id0 != team_id && series->team_id1 != team_id))
            continue;
        // Set before the slot check, so it does not depend on room for the result. Series beyond
        // the last slot are dropped and the earlier ones in the league's list are kept.
        entry->made_playoffs = 1;
        if (slot >= TEAM_HISTORY_SERIES_SLOTS)
            continue;
        // Results are turned to this team's side. As team_id1 in a series that ended 4 to 1 it
        // gets wins 1 and opponent_wins 4.
        const bool first = series->team_id0 == team_id;
        TEAM_HISTORY_SERIES& result = entry->playoff_series[slot++];
        result.opponent_id = first ? series->team_id1 : series->team_id0;
        result.round = series->round;
        result.wins = first ? series->result0 : series->result1;
        result.opponent_wins = first ? series->result1 : series->result0;
    }
    // The check for team id 0 keeps a champion id of 0, which stands for no champion, from
    // matching.
    entry->won_playoffs = league->champion_team_id == team_id && team_id != 0 ? 1 : 0;
    const int32_t score = calc_performance_score();
    // Only the stored value is limited to 16 bits; the achievement and the notice below use the
    // full score.
    entry->performance_score = static_cast<int16_t>(std::clamp<int32_t>(score, INT16_MIN, INT16_MAX));
    if (own) {
        own->best_hitter_id = entry->best_hitter_id;
        own->best_pitcher_id = entry->best_pitcher_id;
        own->best_rookie_id = entry->best_rookie_id;
        own->made_playoffs = entry->made_playoffs;
        own->won_playoffs = entry->won_playoffs;
        own->performance_score = entry->performance_score;
        for (int k = 0; k < TEAM_HISTORY_SERIES_SLOTS; ++k)
            own->playoff_series[k] = entry->playoff_series[k];
    }
    // A reused entry already belongs to the history, so only a fresh one is added. If that fails
    // it is deleted here, and achievement, notice and staff histories are skipped.
    if (fresh && !history.add(entry)) {
        delete entry;
        return;
    }

    if (human && score >= 60) {
        // 60 to 79 earns kind 61, 80 to 99 kind 62 and 100 or more kind 63; a lower score earns
        // nothing.
        const int32_t kind = score < 80 ? 61 : score < 100 ? 62 : 63;
        human->award_achievement(kind, ("Season score of " + std::to_string(score)).c_str());
    }
    // A manager on vacation has the computer run his team: no notice stops
    // the simulation for him.
    if (human && human == database->active_human_manager && !human->on_vacation) {
        const std::string first_name = human->get_first_name().c_str();
        // A title replaces the graded score text altogether, though the achievement above is still
        // awarded.
        if (entry->won_playoffs) {
            std::string text = "Congratulations, you have won it all! You and your players join the immortals in "
                               "the %l Champions section. Well done, %m!";
            replace_all(text, "%l", league->name.c_str());
            replace_all(text, "%m", first_name);
            set_status_notice(1, text.c_str(), 19, 0);
        } else {
            std::string text = "The season is over! Your season score this year is %n out of 100. ";
            replace_all(text, "%n", std::to_string(score));
            // The graded text brings its own %m, so it has to be appended before the manager's
            // name is filled in.
            text += graded_comment(score);
            replace_all(text, "%m", first_name);
            set_status_notice(1, text.c_str(), 5, 0);
        }
    }
    // Comes last because the staff receive the finished entry, with its score and results in
    // place.
    update_staff_histories(entry);
}
