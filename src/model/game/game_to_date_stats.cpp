/*
 * Builds the words a game's boxes show about its pitchers, home runs and playoff series, appending
 * them to a string the caller owns. Records to date are not read from the game: the player's calc
 * call is made first and the result read off his pitching_totals or batting_totals right after, so
 * the two must stay together. People and clubs are looked up through current_database, and one who
 * isn't found drops out of the text. Both series functions end in one shared helper, which words
 * the lead with a link mark or a plain name.
 */
#include "model/game/game_to_date_stats.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

namespace {

PLAYER* find_player(int32_t id)
{
    // Ids of zero and below stand for nobody and do not reach the database.
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

void append_pitcher(KELM_STRING* out, const char* heading, int32_t id, const SCHEDULED_GAME& game, int32_t league_id,
                    bool with_records, bool saves, int32_t opponent_id)
{
    PLAYER* pitcher = find_player(id);
    if (!pitcher)
        return;
    out->append(heading);
    out->append(pitcher->get_link_tag(false).c_str());
    if (with_records) {
        // Leaves the record through this game in pitching_totals, replacing what stood there, so
        // it must run before the appends below read it.
        pitcher->calc_pitching_stats_to_game(game.game_id, league_id, opponent_id);
        out->append(" (");
        if (saves) {
            out->append_int(pitcher->pitching_totals.s);
        } else {
            out->append_int(pitcher->pitching_totals.w);
            out->append("-");
            out->append_int(pitcher->pitching_totals.l);
        }
        out->append(")");
    }
    // The save entry comes last and takes no blank; the winner's and loser's entries end in one
    // whether or not another entry follows.
    if (!saves)
        out->append(" ");
}

}  // namespace

void append_game_pitchers_of_record(const SCHEDULED_GAME& game, int32_t league_id, bool with_records,
                                    KELM_STRING* out, bool against_opponent)
{
    if (!out)
        return;
    // The winner's pitchers faced the loser, the loser's the winner.
    const bool visitors_won = game.runs[0] > game.runs[1];
    // The sides matter only for the opponent filter, since the pitchers' ids come from the game
    // itself. A level score counts as a home win here.
    const int32_t winner = visitors_won ? game.away_team : game.home_team;
    const int32_t loser = visitors_won ? game.home_team : game.away_team;
    // An opponent id of 0 means no filter: the record then runs over his games against all clubs.
    append_pitcher(out, "W: ", game.winning_pitcher, game, league_id, with_records, false,
                   against_opponent ? loser : 0);
    append_pitcher(out, "L: ", game.losing_pitcher, game, league_id, with_records, false,
                   against_opponent ? winner : 0);
    append_pitcher(out, "S: ", game.save_pitcher, game, league_id, with_records, true,
                   against_opponent ? loser : 0);
}

void append_game_home_runs(const SCHEDULED_GAME& game, int32_t league_id, bool with_stats, const PTRARRAY& players,
                           KELM_STRING* out, bool against_opponent)
{
    if (!out)
        return;
    // Each side gathers its own list because the players may come in any mix of clubs; the lists
    // are joined only at the end.
    KELM_STRING lists[2];
    const int32_t teams[2] = {game.away_team, game.home_team};
    // Without statistics the loop has no turn, both lists stay empty and the text becomes "None".
    for (int32_t i = 0; with_stats && i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player)
            continue;
        for (int32_t k = 0; k < player->batting_game_logs.count; ++k) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (!line || line->game_id != game.game_id || line->hr < 1)
                continue;
            // The log line's club decides the side, not the player's present one, so a man traded
            // since still stands with the club he hit for.
            const int32_t side = line->team_id == game.away_team ? 0 : 1;
            KELM_STRING& list = lists[side];
            if (list.is_empty()) {
                list.append(DATABASE::get_team_abbreviation(teams[side], current_database));
                list.append(": ");
            } else {
                list.append(", ");
            }
            // The line knows only this game's home runs, the totals those to date: one earlier and
            // two today read "2 (3)".
            player->calc_batting_stats_to_game(game.game_id, league_id,
                                               against_opponent ? teams[1 - side] : 0);
            list.append(player->get_link_tag(false).c_str());
            list.append(" ");
            if (line->hr > 1) {
                list.append_int(line->hr);
                list.append(" ");
            }
            list.append("(");
            list.append_int(player->batting_totals.hr);
            list.append(")");
        }
    }
    if (lists[0].is_empty() && lists[1].is_empty()) {
        out->append("None");
        return;
    }
    out->append(lists[0].c_str());
    // The gap belongs between two lists, so a side standing alone gets no blanks around it.
    if (!lists[0].is_empty() && !lists[1].is_empty())
        out->append("  ");
    out->append(lists[1].c_str());
}

PLAYOFF_SERIES* find_game_playoff_series(const SCHEDULED_GAME& game, const LEAGUE* league, KELM_STRING* round_name)
{
    // Cleared ahead of the early returns, so a string used for an earlier game cannot keep that
    // game's round.
    if (round_name)
        round_name->set("");
    if (game.game_type != GAME_TYPE_PLAYOFF || !league)
        return nullptr;
    const ASSOCIATION* association =
        current_database && league->association_id > 0 ? current_database->get_association(league->association_id)
                                                       : nullptr;
    // An association that plays no playoffs is treated as none, which sends both the search and
    // the round name below to the league.
    if (association && association->disable_playoffs != 0)
        association = nullptr;
    // There is no second try: when the association plays the playoffs but has no series for the
    // pair, the answer is null even if the league holds one.
    PLAYOFF_SERIES* series = association ? association->find_playoff_series(game.away_team, game.home_team)
                                         : league->find_playoff_series(game.away_team, game.home_team);
    if (!series || !round_name)
        return series;
    // A round beyond the kept names reads as unnamed, never past the list.
    if (association && series->round < ASSOCIATION_PLAYOFF_ROUNDS)
        round_name->set(association->round_names[series->round].c_str());
    else if (!association && series->round < LEAGUE_PLAYOFF_ROUNDS)
        round_name->set(league->round_names[series->round].c_str());
    return series;
}

namespace {

// The leading side's text comes from the caller's form: a link mark on the
// scoreboards, the plain name on the coverage.
void append_series_lead(const PLAYOFF_SERIES& series, bool say_won, bool plain_name, KELM_STRING* out)
{
    const int32_t wins[2] = {series.result0, series.result1};
    if (wins[0] == wins[1]) {
        out->append("Series is tied at ");
        out->append_int(wins[0]);
        out->append(".");
        return;
    }
    // Index of the leading side; the level case has returned above, so 1 - lead is the trailing
    // side.
    const int32_t lead = wins[0] > wins[1] ? 0 : 1;
    const TEAM* leader = current_database ? current_database->get_team(lead == 0 ? series.team_id0 : series.team_id1)
                                          : nullptr;
    if (leader)
        out->append(plain_name ? leader->get_team_name_alt(true) : leader->get_link_text(false, false));
    // A majority is half the games, rounded down, plus one: 4 of 7, 3 of 5. A best_of of 0 gives
    // 1, so a single win decides it.
    const bool won = say_won && wins[lead] >= series.best_of / 2 + 1;
    // The verb follows the form of the name: plural after the plain name, singular after the link
    // text.
    if (plain_name)
        out->append(won ? " win series, " : " lead series, ");
    else
        out->append(won ? " wins series, " : " leads series, ");
    out->append_int(wins[lead]);
    out->append(" to ");
    out->append_int(wins[1 - lead]);
    out->append(".");
}

}  // namespace

void append_playoff_series_state(const PLAYOFF_SERIES& series, bool say_won, KELM_STRING* out)
{
    if (out)
        append_series_lead(series, say_won, false, out);
}

void append_playoff_series_standing(const PLAYOFF_SERIES& series, KELM_STRING* out)
{
    if (!out)
        return;
    // Must come before the helper, which would call this "Series is tied at 0."
    if (series.result0 == 0 && series.result1 == 0) {
        out->append("Series starts soon!");
        return;
    }
    append_series_lead(series, true, true, out);
}
