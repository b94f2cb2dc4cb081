// The body of a human-run club's summary of a simulated period: the
// introduction, one line per game, the standing, the best performers and the
// news. The HTML form (e-mail) writes plain, escaped names and "<br>"; the
// message form link marks and " \n".

#include "model/team/team_sim_email.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/mail/mail_message.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/sim_emails.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/message_boxes.h"

namespace {

// Passed to get_manager_messages by append_news as the box whose messages are listed as news.
constexpr int32_t NEWS_BOX = 10;
// Style for the FROM_DATE and TO_DATE tokens; the tokens ending in _LONG use the next one.
constexpr int DATE_STYLE = 2;
constexpr int LONG_DATE_STYLE = 8;

// The defaults describe the message form, and make_team_sim_email overwrites html and line_break
// together from email_mode. The helpers read html to choose between escaped names and link marks,
// so the two fields have to agree or one body would mix both forms.
struct FORM {
    bool html = false;
    const char* line_break = " \n";
    const char* suffix = "";
};

// Counts go through here before being joined to text: adding a one-byte integer straight to a
// std::string would append a character, not its digits.
std::string number(long long value) { return std::to_string(value); }

// ".550": three decimals without the leading zero.
std::string rate_text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    // Drops just the zero before the point, so 0.55 gives ".550" and -0.05 gives "-.050". Values
    // of one or more match neither prefix and keep their digit, as in "1.000".
    if (out.rfind("0.", 0) == 0)
        out.erase(0, 1);
    else if (out.rfind("-0.", 0) == 0)
        out.erase(1, 1);
    return out;
}

std::string team_name(const FORM& form, const TEAM* team)
{
    if (!team)
        return "";
    // The escaped text is a temporary, but the returned std::string copies its characters before
    // the temporary is destroyed.
    if (form.html)
        return html_escaped(team->get_team_name_alt(true)).c_str();
    return team->get_link_text(true, false);
}

std::string person_name(const FORM& form, const PLAYER* player)
{
    // Callers can pass a failed lookup straight in; the name then comes out as empty text.
    if (!player)
        return "";
    if (form.html)
        return html_escaped(player->get_short_name(false).c_str()).c_str();
    return player->get_link_tag(false).c_str();
}

std::string template_name(const FORM& form, const char* stem)
{
    // The stem "intro" gives "email_sim_msg_intro_html.tpl" for e-mail and
    // "email_sim_msg_intro.tpl" for the message form.
    return std::string("email_sim_msg_") + stem + (form.html ? "_html" : "") + ".tpl";
}

bool load_or_report(const SIM_EMAIL_SERVICES& services, const std::string& name)
{
    // A service without a load_template callback counts as a failed load, so the error box appears
    // in that case too. Callers stop composing when this returns false.
    if (services.load_template && services.load_template(name.c_str()))
        return true;
    error_msgbox(("TEAM::make_sim_email - could not load " + name).c_str());
    return false;
}

void append_filled(const SIM_EMAIL_SERVICES& services, const std::string& name, KELM_STRING* out)
{
    KELM_STRING text;
    // A rebuild that fails, or a missing callback, adds nothing and raises no error; the body
    // simply goes on with its next part.
    if (services.rebuild && services.rebuild(name.c_str(), &text))
        out->append(text.c_str());
}

void set_token(const SIM_EMAIL_SERVICES& services, const std::string& name, const char* token, const std::string& value)
{
    if (services.set_token)
        services.set_token(name.c_str(), token, value.c_str());
}

const char* league_state_text(int state)
{
    switch (state) {
    case 0: return "the preseason";
    case 1: return "spring training";
    case 2: return "the regular season";
    case 3: return "the postseason";
    case 4: return "the offseason";
    // Also reached with -1, which make_team_sim_email passes when the team's league is not found;
    // the token is then blank.
    default: return "";
    }
}

bool won(const SCHEDULED_GAME& game, int32_t team_id)
{
    // runs[0] belongs to the away side and runs[1] to the home side. The comparison is strict, so
    // a 4-4 tie is no win for either club, and make_team_sim_email counts it as a loss for both.
    const int own = game.home_team == team_id ? game.runs[1] : game.runs[0];
    const int other = game.home_team == team_id ? game.runs[0] : game.runs[1];
    return own > other;
}

// "W: name (w-l) " and the like for one of the game's pitchers.
std::string pitcher_credit(const FORM& form, const char* mark, int32_t player_id, const SCHEDULED_GAME& game,
                           bool detailed, bool save)
{
    PLAYER* pitcher = current_database ? current_database->get_player(player_id) : nullptr;
    if (!pitcher)
        return "";
    std::string out = std::string(mark) + ": " + person_name(form, pitcher);
    if (detailed) {
        // Recalculates pitching_totals on the player object itself, so the figures printed are
        // those up to this game. The line has to be read before another calculation on the same
        // player replaces it.
        pitcher->calc_pitching_stats_to_game(game.game_id, game.league_id, 0);
        const PITCHING_STATS& line = pitcher->pitching_totals;
        out += save ? " (" + number(line.s) + ")" : " (" + number(line.w) + "-" + number(line.l) + ")";
    }
    // Win and loss credits end in a blank to separate them from what follows. A save is the last
    // credit in game_description, so its text runs directly into the period.
    return save ? out : out + " ";
}

// One side's home runs of the game: "ABR: name(total), name 2 (total)".
std::string side_home_runs(const FORM& form, const SCHEDULED_GAME& game, int32_t team_id)
{
    // Walks the whole player database for each side of each game, matching on the team stored in
    // the game log and not on a current roster. A hitter who has since changed clubs is therefore
    // still listed under the side he batted for. Relies on make_team_sim_email having checked
    // current_database.
    std::string out;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->deleted)
            continue;
        int home_runs = 0;
        for (int32_t k = 0; k < player->batting_game_logs.count; ++k) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (line && line->game_id == game.game_id && line->team_id == team_id)
                home_runs += line->hr;
        }
        if (home_runs < 1)
            continue;
        // The abbreviation is written when the first hitter is found, so a side without home runs
        // returns an empty string. game_description depends on that to choose between "None" and
        // the lists.
        if (out.empty()) {
            const TEAM* team = team_by_id(team_id);
            out = std::string(team ? (form.html ? html_escaped(team->abbr.c_str()).c_str() : team->abbr.c_str()) : "") +
                  ": ";
        } else {
            out += ", ";
        }
        out += person_name(form, player);
        // The number hit in this game is shown from two upward and comes before the bracketed
        // total. One home run that brings the total to 1 gives "A.Baker(1)"; two that bring it to
        // 2 give "A.Abel2 (2)".
        if (home_runs > 1)
            out += number(home_runs) + " ";
        player->calc_batting_stats_to_game(game.game_id, game.league_id, 0);
        out += "(" + number(player->batting_totals.hr) + ")";
    }
    return out;
}

std::string game_description(const FORM& form, const SCHEDULED_GAME& game, bool detailed)
{
    std::string out;
    // An id of zero means no such pitcher, and the credit is skipped. With all three at zero the
    // description starts with the bare period.
    if (game.winning_pitcher)
        out += pitcher_credit(form, "W", game.winning_pitcher, game, detailed, false);
    if (game.losing_pitcher)
        out += pitcher_credit(form, "L", game.losing_pitcher, game, detailed, false);
    if (game.save_pitcher)
        out += pitcher_credit(form, "S", game.save_pitcher, game, detailed, true);
    out += ".";
    out += form.line_break;
    out += "HR - ";
    // Without detailed statistics the player logs are not searched at all, so "None" is printed
    // whatever they hold.
    if (!detailed) {
        out += "None";
    } else {
        const std::string away = side_home_runs(form, game, game.away_team);
        const std::string home = side_home_runs(form, game, game.home_team);
        if (away.empty() && home.empty())
            out += "None";
        else if (away.empty())
            out += home;
        else
            out += away + "  " + home;
    }
    out += form.line_break;
    return out;
}

// Holds copies of both totals, because each calculation rewrites the totals kept on the player and
// the lines are printed only after everyone has been ranked.
struct CANDIDATE {
    PLAYER* player = nullptr;
    double value = 0.0;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

std::string performer_line(const FORM& form, const CANDIDATE& c)
{
    std::string out = person_name(form, c.player) + " : ";
    char text[64];
    // The position decides which figures are shown, not the one that produced the ranking value. A
    // fielder who pitched in the period is ranked by his pitching but listed with his batting.
    if (c.player->position == 1) {
        const PITCHING_STATS& p = c.pitching;
        if (p.w > 0)
            out += number(p.w) + (p.w == 1 ? " Win, " : " Wins, ");
        if (p.s > 0)
            out += number(p.s) + " Saves, ";
        std::snprintf(text, sizeof text, "%.2f", p.era);
        out += number(p.ip) + "." + number(p.ipf) + " IP, " + number(p.bb) + " BB, " + number(p.k) + " K, " + text +
               " ERA";
    } else {
        const BATTING_STATS& b = c.batting;
        out += number(b.ab) + " AB, " + number(b.h) + " H, " + number(b.hr) + " HR, " + number(b.rbi) + " RBI, " +
               rate_text(b.avg) + " AVG, " + rate_text(b.ops) + " OPS";
    }
    return out + form.line_break;
}

void append_performers(const FORM& form, TEAM* team, const CALENDAR_DATE& from, KELM_STRING* out)
{
    std::vector<CANDIDATE> candidates;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        if (!player)
            continue;
        CANDIDATE c;
        c.player = player;
        player->calc_batting_stats_since(from, team->league_id);
        c.batting = player->batting_totals;
        player->calc_pitching_stats_since(from, team->league_id);
        c.pitching = player->pitching_totals;
        // Players without a game in the period are left out, so fewer than three performers may be
        // listed, or none and then no heading either.
        if (c.batting.g <= 0 && c.pitching.g <= 0)
            continue;
        // At five at-bats or fewer the value stays 0.0, yet the player remains a candidate. Ten
        // at-bats with 4 hits, 1 home run, 4 runs batted in and an OPS of 1.0 give (2 + 8 + 1) *
        // 1.3 = 14.3.
        if (c.batting.ab > 5)
            c.value = (c.batting.rbi / 2 + 2 * c.batting.h + c.batting.hr) * (c.batting.ops + 0.3);
        // Replaces the batting value, so any pitching appearance decides the rank. One win by
        // shutout with 2 earned runs gives 5 * (3 + 1) - 4 = 16.
        if (c.pitching.g > 0)
            c.value = 5 * (3 * c.pitching.w - 2 * c.pitching.l + c.pitching.sho + c.pitching.s) - 2 * c.pitching.er;
        candidates.push_back(c);
    }
    if (candidates.empty())
        return;
    // Equal values keep their order from the team's player list, which makes the top three
    // repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CANDIDATE& a, const CANDIDATE& b) { return a.value > b.value; });
    out->append("Here are your top three performers for the simulation:");
    out->append(form.line_break);
    for (size_t i = 0; i < candidates.size() && i < 3; ++i)
        out->append(performer_line(form, candidates[i]).c_str());
    out->append(form.line_break);
}

void append_news(const FORM& form, const TEAM* team, const CALENDAR_DATE& from, KELM_STRING* out)
{
    if (team->human_id <= 0)
        return;
    PTRARRAY messages;
    DATABASE::get_manager_messages(&messages, NEWS_BOX, false, team->human_id);
    // Works on a copy set to midnight, so news from earlier on the first day of the period still
    // counts.
    CALENDAR_DATE first_day = from;
    first_day.hour = 0;
    first_day.minute = 0;
    first_day.second = 0;
    // Collected first so that the heading is written only when at least one message passes the
    // filter.
    std::vector<MAIL_MESSAGE*> kept;
    for (int32_t i = 0; i < messages.count; ++i) {
        auto* message = static_cast<MAIL_MESSAGE*>(messages.get(i));
        if (message && !message->deleted && !first_day.is_later_than(message->date))
            kept.push_back(message);
    }
    if (kept.empty())
        return;
    out->append("You have received the following news during the simulation:");
    out->append(form.line_break);
    for (MAIL_MESSAGE* message : kept) {
        const char* subject = message->subject_text()->c_str();
        out->append(form.html ? html_escaped(subject).c_str() : subject);
        out->append(form.line_break);
    }
}

}  // namespace

void make_team_sim_email(TEAM* team, bool email_mode, const CALENDAR_DATE& from, const PTRARRAY* games,
                         KELM_STRING* out)
{
    if (!out)
        return;
    // Emptied before the other checks, so a caller never sees old text even when there is no team
    // or world.
    out->set("");
    if (!team || !current_database || !current_database->world)
        return;
    const SIM_EMAIL_SERVICES& services = get_sim_email_services();
    FORM form;
    form.html = email_mode;
    form.line_break = email_mode ? "<br>" : " \n";
    const WORLD& world = *current_database->world;
    LEAGUE* league = current_database->world->get_league(team->league_id);

    team->build_organization_list();

    std::vector<const SCHEDULED_GAME*> own_games;
    int wins = 0;
    // A null games array is accepted and treated as a period without games.
    for (int32_t i = 0; games && i < games->count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games->get(i));
        if (!game || (game->home_team != team->team_id && game->away_team != team->team_id))
            continue;
        own_games.push_back(game);
        wins += won(*game, team->team_id) ? 1 : 0;
    }
    // Everything that is not a win counts here, so wins and losses add up to NUMBER_OF_GAMES even
    // when there were ties.
    const int losses = static_cast<int>(own_games.size()) - wins;

    const std::string intro = template_name(form, own_games.empty() ? "intro_no_games" : "intro");
    if (!load_or_report(services, intro))
        return;
    if (services.clear_token_values)
        services.clear_token_values(intro.c_str());
    std::string league_name = current_database->folder_name.c_str();
    // Cuts the last three characters off the folder name: ten characters leave seven. A name of
    // three or fewer becomes empty, which also keeps the subtraction from wrapping below zero.
    league_name = league_name.size() > 3 ? league_name.substr(0, league_name.size() - 3) : "";
    set_token(services, intro, "LEAGUE_NAME", form.html ? html_escaped(league_name.c_str()).c_str() : league_name);
    set_token(services, intro, "FROM_DATE", get_date_text(from, DATE_STYLE));
    set_token(services, intro, "FROM_DATE_LONG", get_date_text(from, LONG_DATE_STYLE));
    set_token(services, intro, "TO_DATE", get_date_text(world.current_date, DATE_STYLE));
    set_token(services, intro, "TO_DATE_LONG", get_date_text(world.current_date, LONG_DATE_STYLE));
    const char* name = team->get_team_name_alt(true);
    set_token(services, intro, "TEAM_NAME", form.html ? html_escaped(name).c_str() : name);
    set_token(services, intro, "LEAGUE_STATE", league_state_text(league ? league->league_state : -1));
    set_token(services, intro, "NUMBER_OF_GAMES", number(static_cast<long long>(own_games.size())));
    set_token(services, intro, "WINS", number(wins));
    set_token(services, intro, "LOSSES", number(losses));
    append_filled(services, intro, out);

    const std::string start = template_name(form, "results_start");
    const std::string line = template_name(form, "results_line");
    const std::string end = template_name(form, "results_end");
    // All three are loaded before any result is written, so a missing one cannot leave a results
    // block opened but not closed. This happens even without games, and a failure also drops the
    // standing, performers and news.
    for (const std::string& part : {start, line, end})
        if (!load_or_report(services, part))
            return;
    const bool detailed = league && league->stats_detail > 0;
    for (size_t i = 0; i < own_games.size(); ++i) {
        const SCHEDULED_GAME& game = *own_games[i];
        if (i == 0) {
            if (services.clear_token_values)
                services.clear_token_values(start.c_str());
            append_filled(services, start, out);
        }
        // The same template is filled again for each game, so the previous game's values are
        // cleared first.
        if (services.clear_token_values)
            services.clear_token_values(line.c_str());
        // The date shares the away team's token: a game on day 5 of month 6 starts with "6/5: "
        // before the name.
        set_token(services, line, "AWAY_TEAM",
                  number(game.month) + "/" + number(game.day) + ": " + team_name(form, team_by_id(game.away_team)));
        set_token(services, line, "HOME_TEAM", team_name(form, team_by_id(game.home_team)));
        // The score is printed away side first whoever won, so a home club that wins 7 to 2 reads
        // "Win, 2-7."
        set_token(services, line, "RESULT",
                  std::string(won(game, team->team_id) ? "Win, " : "Loss, ") + number(game.runs[0]) + "-" +
                      number(game.runs[1]) + "." + form.line_break);
        set_token(services, line, "DESCRIPTION", game_description(form, game, detailed));
        append_filled(services, line, out);
    }
    if (!own_games.empty()) {
        if (services.clear_token_values)
            services.clear_token_values(end.c_str());
        append_filled(services, end, out);
    }

    const TEAM_STANDING& standing = team->standing;
    // Written in the regular season, even if the club had no games in this period. Requiring a
    // decided game keeps the percentage from dividing by zero; 11-9 gives 11 / 20 = ".550".
    if (league && league->league_state == 2 && standing.w + standing.l > 0) {
        std::string text = " Your team currently has a record of " + number(standing.w) + "-" + number(standing.l) +
                           " (" + rate_text(static_cast<double>(standing.w) / (standing.w + standing.l)) + " PCT),";
        if (standing.gb == 0)
            text += " leading the division.";
        else
            text += " trailing the division leader by " + games_behind_text(standing.gb, GAMES_BEHIND_DECIMAL) + " game(s).";
        out->append(text.c_str());
        out->append(form.line_break);
        out->append(form.line_break);
    }

    // A single game gets no performers section; the news below does not depend on the number of
    // games.
    if (own_games.size() > 1)
        append_performers(form, team, from, out);
    append_news(form, team, from, out);
}
