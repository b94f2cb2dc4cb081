/*
 * Builds a league's scoreboard page for one day: a strip of days around it, pickers for other
 * dates, and a grid of the day's games with line scores or probable starters.
 * make_league_scores_page settles the date, fills the page template in that order and writes the
 * file. The grid is gathered in the shared buffer g_report_box_text, so nothing else may use that
 * buffer between build_games_grid and the CONTENT token. Helpers return finished markup as
 * strings, and a missing partial template leaves its part out. Season figures are recalculated
 * into the player objects just before they are read.
 */
#include "reports/league_scores_page.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/label_texts.h"
#include "platform/link_markup.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/box_score_page.h"
#include "reports/box_score_recap.h"
#include "reports/game_page_links.h"
#include "reports/games_tables.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// An odd number, so the page's day stands in the middle: seven days before it and seven after.
constexpr int32_t STRIP_DAYS = 15;
// The number of inning columns in the small table; of a longer game, the last 13 innings are
// shown.
constexpr int32_t SHOWN_INNINGS = 13;
constexpr int PAGE_DATE_STYLE = 8;
// Index 0 is the away side and 1 the home side, the same order as the teams arrays and the runs,
// hits and errors of a game.
const char* const SIDE_WORDS[2] = {"AWAY", "HOME"};

// Pads month and day as page names need them: 4 becomes "04", 12 stays "12".
std::string two_digits(int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", int(value));
    return text;
}

bool is_valid_page_date(int32_t year, int32_t month, int32_t day)
{
    // The month is checked before get_days_in_month is asked, so that call sees only months 1 to
    // 12. 30 February fails here although both numbers look plausible.
    return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= get_days_in_month(year, month);
}

// Ids of 0 and below stand for nobody and are not looked up.
PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

std::string record_text(int32_t wins, int32_t losses)
{
    return std::string(int_to_text(wins)) + "-" + int_to_text(losses);
}

// "W: anchor (w-l) ", "S: anchor (s)"; nothing for an id naming nobody.
std::string pitcher_note(const char* mark, int32_t id, const SCHEDULED_GAME& game, const LEAGUE& league, bool saves)
{
    PLAYER* pitcher = find_player(id);
    if (!pitcher)
        return "";
    std::string text = std::string(mark) + ": " + pitcher->get_html_link();
    if (league.stats_detail >= 1) {
        // Refills pitching_totals for this game and league, so the figures have to be read before
        // the same player is calculated for something else. With stats_detail below 1 the note is
        // the name alone.
        pitcher->calc_pitching_stats_to_game(game.game_id, league.league_id, 0);
        const PITCHING_STATS& season = pitcher->pitching_totals;
        text += saves ? " (" + std::string(int_to_text(season.s)) + ")" : " (" + record_text(season.w, season.l) + ")";
    }
    // The space separates the winner's note from the loser's and the loser's from the save, which
    // comes last and needs none.
    return saves ? text : text + " ";
}

// Every batting line of the game with a home run, in the database's player
// order, on the list of the line's side.
std::string home_run_notes(const SCHEDULED_GAME& game, const LEAGUE& league)
{
    std::string lists[2];
    // current_database is used without a check here; league_scores_game_notes tests it before
    // calling.
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player)
            continue;
        for (int32_t k = 0; k < player->batting_game_logs.count; ++k) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(k));
            if (!line || line->game_id != game.game_id || line->hr < 1)
                continue;
            // A line whose club is not the away team counts for the home side.
            const int32_t side = line->team_id == game.away_team ? 0 : 1;
            std::string& list = lists[side];
            // The first entry of a side opens its list with the club's abbreviation; later ones
            // are joined by commas.
            if (list.empty())
                list = std::string(escape_html_text(DATABASE::get_team_abbreviation(
                           side ? game.home_team : game.away_team, current_database))) + ": ";
            else
                list += ", ";
            player->calc_batting_stats_to_game(game.game_id, league.league_id, 0);
            list += std::string(player->get_html_link()) + " ";
            // The number of home runs in this game is printed only from two upwards, ahead of the
            // running total in brackets: two today and seven so far read "2 (7)".
            if (line->hr > 1)
                list += std::string(int_to_text(line->hr)) + " ";
            list += "(" + std::string(int_to_text(player->batting_totals.hr)) + ")";
        }
    }
    if (lists[0].empty() && lists[1].empty())
        return "None";
    // Without this case, a list for the home side alone would begin with the two separating
    // spaces.
    if (lists[0].empty())
        return lists[1];
    return lists[0] + "  " + lists[1];
}

std::string text_of(TEMPLATES_ENGINE* engine)
{
    // Copies the text by its stated length, so the result stays good when the template is filled
    // again. A null template gives an empty string.
    return engine ? std::string(engine->get_text(), size_t(engine->get_text_length())) : std::string();
}

// An all-star team has no logo and no club page: its logo is the blank
// picture and its name plain text.
void set_team_logo(TEMPLATES_ENGINE* table, const TEAM& team, int32_t side)
{
    const std::string prefix = std::string("TEAM_LOGO_") + SIDE_WORDS[side] + "_";
    if (team.allstar_team) {
        table->set_image_tokens("../images/", "", prefix.c_str());
        return;
    }
    KELM_STRING logo;
    team.get_logo_file_name(&logo, true);
    table->set_image_tokens("../images/team_logos/", logo.c_str(), prefix.c_str());
}

// Both branches return markup: the plain name is escaped here because the result goes into
// set_token.
std::string team_link(const TEAM& team, bool with_nickname)
{
    if (!team.allstar_team)
        return team.get_html_link(with_nickname);
    return escape_html_text(team.get_team_name(with_nickname));
}

// Fills the line score of a finished game. A line is rendered per side and put into the table as
// text before the next side is handled, which matters because both sides may use the same line
// template.
std::string played_game_table(const SCHEDULED_GAME& game, TEAM* const teams[2], const LEAGUE& league)
{
    TEMPLATES_ENGINE* table = report_template("league_scores_page_game_table_small.tpl");
    if (!table)
        return "";
    table->clear_token_values();
    // The cap keeps inning numbers within SCHEDULED_GAME_INNINGS, whatever the game's own count
    // says.
    const int32_t innings = std::min<int32_t>(game.innings, SCHEDULED_GAME_INNINGS);
    // Nine innings give first 1 and shown 9, which leaves columns 10 to 13 blank. Fifteen give
    // first 3 and shown 13, so the columns run from inning 3 to 15. A count of 0 gives shown 0 and
    // blanks them all.
    const int32_t first = innings <= SHOWN_INNINGS ? 1 : innings - (SHOWN_INNINGS - 1);
    const int32_t shown = innings - first + 1;
    for (int32_t side = 0; side < 2; ++side) {
        // Strictly more runs are needed, so in a tie neither side gets the winner's line.
        const bool winner = game.runs[side] > game.runs[1 - side];
        TEMPLATES_ENGINE* line =
            report_template(winner ? "league_scores_page_inning_line2.tpl" : "league_scores_page_inning_line1.tpl");
        set_team_logo(table, *teams[side], side);
        if (!line)
            continue;
        line->clear_token_values();
        line->set_token("TEAM_ID", int_to_text(teams[side]->team_id));
        line->set_text_token("TEAM_ABBR", teams[side]->name.c_str());
        line->set_token("TEAM_LINK", team_link(*teams[side], false).c_str());
        for (int32_t k = 1; k <= SHOWN_INNINGS; ++k) {
            const std::string column = int_to_text(k);
            line->set_token(("INNING_C_" + column).c_str(), "");
            // Column k holds inning first + k - 1, the same formula as in the heading row below,
            // so cells and headings stay in step.
            line->set_token(("INNING_" + column).c_str(),
                            k <= shown ? box_score_inning_cell(game, side, first + k - 1).c_str() : "&#160;");
        }
        line->set_token("INNING_C_R", " grey bold");
        line->set_token("INNING_C_H", "");
        line->set_token("INNING_C_E", "");
        line->set_token("INNING_R", int_to_text(game.runs[side]));
        line->set_token("INNING_H", int_to_text(game.hits[side]));
        line->set_token("INNING_E", int_to_text(game.errors[side]));
        table->set_token((std::string("INNING_LINE1_") + SIDE_WORDS[side] + "_TEAM").c_str(), text_of(line).c_str());
    }
    for (int32_t k = 1; k <= SHOWN_INNINGS; ++k)
        table->set_token(("INNING_T_" + std::string(int_to_text(k))).c_str(),
                         k <= shown ? int_to_text(first + k - 1) : "&#160;");
    table->set_token("INNING_T_R", "R");
    table->set_token("INNING_T_H", "H");
    table->set_token("INNING_T_E", "E");
    table->set_token("GAME_ID", int_to_text(game.game_id));
    table->set_token("GAME_NOTES", league_scores_game_notes(game, league).c_str());
    return text_of(table);
}

// Fills the table of a game still to be played: time, records and probable starters. look_ahead is
// shared by the games of the day and is changed here, so the order of the calls decides which
// starter a game shows.
std::string scheduled_game_table(const SCHEDULED_GAME& game, TEAM* const teams[2], const LEAGUE& league,
                                 bool today, std::map<int32_t, int32_t>* look_ahead)
{
    TEMPLATES_ENGINE* table = report_template("league_scores_page_scheduled_game_table.tpl");
    if (!table)
        return "";
    table->clear_token_values();
    table->set_token("GAME_TIME", format_game_time(int16_t(game.time), true));
    std::string starters;
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        set_team_logo(table, *team, side);
        table->set_token((std::string("TEAM_NAME_") + SIDE_WORDS[side]).c_str(), team_link(*team, true).c_str());
        WIN_LOSS_RECORD split;
        // Side 1 is home, so each club gets the split for the place it plays in. The text reads
        // like "50-40, On Road: 22-21".
        team->calc_split_record(&split, GAME_TYPE_REGULAR_SEASON, side ? SPLIT_HOME : SPLIT_AWAY);
        table->set_token((std::string("TEAM_STATS_") + SIDE_WORDS[side]).c_str(),
                         (record_text(team->standing.w, team->standing.l) + (side ? ", At Home: " : ", On Road: ") +
                          record_text(split.wins, split.losses))
                             .c_str());
        if (side)
            starters += "<br>";
        starters += std::string(escape_html_text(team->abbr.c_str())) + ": ";
        // Tells how many turns ahead the club's starter is to be looked up; a club not yet in the
        // map starts at 0. It goes up even when no starter is found, so with two games on one day
        // the second asks for the next turn.
        int32_t& ahead = (*look_ahead)[team->team_id];
        PLAYER* starter = find_player(team->get_probable_starter(ahead));
        ++ahead;
        if (starter) {
            starter->calc_pitching_stats(league.league_id, 0, 0, 1, -1);
            const PITCHING_STATS& season = starter->pitching_totals;
            starters += std::string(starter->get_html_link()) + " (" + record_text(season.w, season.l) + ", " +
                        decimal_to_text(2, season.era) + " ERA)";
        }
    }
    // The starters appear only when the page's day is the world's current day.
    table->set_token("GAME_NOTES", today ? starters.c_str() : "");
    return text_of(table);
}

int compare_day_games(const DAY_GAME& a, const DAY_GAME& b)
{
    // Static, because the comparison takes the sort direction through a pointer to a changeable
    // int.
    static int earliest_first = 1;
    return compare_games_by_start_time(a.game, b.game, &earliest_first);
}

// The later of the league's latest game day and the world's day.
int32_t last_page_year(WORLD& world, int32_t league_id)
{
    // Starting from the world's day keeps the result from falling below the current year, even for
    // a league without games.
    CALENDAR_DATE latest = world.current_date;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        if (!game || game->deleted || game->league_id != league_id)
            continue;
        const CALENDAR_DATE day = game->get_date();
        if (day.is_set() && day.is_later_than(latest))
            latest = day;
    }
    return latest.year;
}

// Both ends are included, and a range with from above to gives an empty list. The current value
// differs only in the template it uses.
std::string option_list(int32_t from, int32_t to, int32_t current, bool month_names)
{
    std::string options;
    for (int32_t value = from; value <= to; ++value) {
        TEMPLATES_ENGINE* item = report_template(value == current ? "league_scores_page_option_item_current.tpl"
                                                                    : "league_scores_page_option_item.tpl");
        if (!item)
            continue;
        item->clear_token_values();
        item->set_token("VALUE", int_to_text(value));
        item->set_token("TEXT", month_names ? month_text(uint8_t(value), true) : int_to_text(value));
        options += text_of(item);
    }
    return options;
}

// Days compared by their date alone, whatever the time of day.
int32_t day_key(const CALENDAR_DATE& date)
{
    // Month and day together stay below 10000, so the numbers sort like the dates: 7 April 2013
    // becomes 20130407.
    return date.year * 10000 + date.month * 100 + date.day;
}

void fill_calendar_strip(TEMPLATES_ENGINE* page, WORLD& world, const LEAGUE& league, const CALENDAR_DATE& page_date)
{
    const int32_t league_id = league.league_id;
    // Filled only when league_scores_days returns true. days_linked is then true as well, and the
    // comparisons in the loop are behind it, so unset dates are not compared.
    CALENDAR_DATE first, last;
    const bool days_linked =
        are_daily_scores_written(league_id) && league_scores_days(world, league, &first, &last);
    std::string weekdays, dates, games;
    CALENDAR_DATE day = page_date;
    // 15 / 2 is 7, so for 10 April the strip runs from 3 to 17 April, and the page's day is the
    // eighth cell.
    day.subtract_days(STRIP_DAYS / 2);
    for (int32_t i = 0; i < STRIP_DAYS; ++i, day.add_days(1)) {
        const bool current = day.equals(page_date);
        TEMPLATES_ENGINE* weekday = report_template(current ? "league_scores_page_day_of_week_line_current.tpl"
                                                            : "league_scores_page_day_of_week_line.tpl");
        TEMPLATES_ENGINE* date = report_template(current ? "league_scores_page_date_line_current.tpl"
                                                         : "league_scores_page_date_line.tpl");
        TEMPLATES_ENGINE* count = report_template(current ? "league_scores_page_games_line_current.tpl"
                                                          : "league_scores_page_games_line.tpl");
        if (weekday) {
            weekday->clear_token_values();
            weekday->set_token("DAY_OF_WEEK", weekday_text(day, false));
            weekdays += text_of(weekday);
        }
        // A day without a page (another year, or a run that writes no daily
        // scoreboards) is shown without its link.
        const bool linked = !current && days_linked && day_key(day) >= day_key(first) && day_key(day) <= day_key(last);
        // Replaces the template chosen above before any token is set. The page's own day keeps its
        // highlighted form, which has no link either.
        if (!current && !linked)
            date = report_template("league_scores_page_date_line_unlinked.tpl");
        if (date) {
            date->clear_token_values();
            date->set_token("DATE_VALUE", int_to_text(day.day));
            if (linked) {
                date->set_token("LEAGUE_ID", int_to_text(league_id));
                date->set_token("YEAR", int_to_text(day.year));
                // Month and day are padded as in league_scores_page_name; without that, the link
                // would not match the file's name.
                date->set_token("MONTH", two_digits(day.month).c_str());
                date->set_token("DAY", two_digits(day.day).c_str());
            }
            dates += text_of(date);
        }
        if (count) {
            count->clear_token_values();
            count->set_token("GAMES_VALUE", int_to_text(world.count_games_on_date(league_id, day)));
            games += text_of(count);
        }
    }
    page->set_token("DAY_OF_WEEK_LINE", weekdays.c_str());
    page->set_token("DATE_LINE", dates.c_str());
    page->set_token("GAMES_LINE", games.c_str());
}

void fill_date_pickers(TEMPLATES_ENGINE* page, WORLD& world, const LEAGUE& league, const CALENDAR_DATE& page_date)
{
    page->set_token("OPTIONS_DATE", option_list(1, 31, page_date.day, false).c_str());
    page->set_token("OPTIONS_MONTH", option_list(1, 12, page_date.month, true).c_str());
    const int32_t last_year = last_page_year(world, league.league_id);
    // The smaller year is the start, so the list holds at least one year: a season of 2014 with
    // last year 2013 gives just 2013.
    page->set_token("OPTIONS_YEAR",
                    option_list(std::min<int32_t>(league.season_year, last_year), last_year, page_date.year, false)
                        .c_str());
    const std::string stem = "'../leagues/league_" + std::to_string(league.league_id) + "_scores_";
    const std::string year = int_to_text(page_date.year);
    // Each address leaves the word TOKEN where its picker's value belongs and keeps the other two
    // parts. For league 1 on 7 April 2013 the day address ends in
    // league_1_scores_2013_04_TOKEN.html and the year address in league_1_scores_TOKEN_04_07.html.
    page->set_token("DAYURL", (stem + year + "_" + two_digits(page_date.month) + "_TOKEN.html'").c_str());
    page->set_token("MONTHURL", (stem + year + "_TOKEN_" + two_digits(page_date.day) + ".html'").c_str());
    page->set_token("YEARURL",
                    (stem + "TOKEN_" + two_digits(page_date.month) + "_" + two_digits(page_date.day) + ".html'").c_str());
}

void append_template(TEMPLATES_ENGINE* engine)
{
    if (engine)
        g_report_box_text.append(text_of(engine).c_str());
}

// The games grid: a block per sub-league, two games to a line.
void build_games_grid(WORLD& world, const LEAGUE& league, const CALENDAR_DATE& page_date)
{
    // The buffer is shared and may hold another page's text, so it is emptied before the first
    // block.
    g_report_box_text.set("");
    std::vector<DAY_GAME> groups[2];
    std::map<int32_t, int32_t> look_ahead;
    // Fills the two groups, indexed by sub-league, and receives look_ahead, which
    // scheduled_game_table goes on counting from.
    collect_day_games(league.league_id, page_date, groups, &look_ahead, [](const char* text) { silent_error_msg(text); },
                      "make_league_scores_page - game not found");
    const bool today = page_date.equals(world.current_date);
    for (int32_t group = 0; group < 2; ++group) {
        if (groups[group].empty())
            continue;
        // Sorted before rendering, not only for the display: scheduled_game_table hands out
        // starters in call order, so the earlier game has to come first.
        std::stable_sort(groups[group].begin(), groups[group].end(),
                         [](const DAY_GAME& a, const DAY_GAME& b) { return compare_day_games(a, b) < 0; });
        const SUB_LEAGUE* sub_league = league.get_sub_league(group);
        if (!sub_league) {
            silent_error_msg("make_league_scores_page - sub_league not found");
            continue;
        }
        if (TEMPLATES_ENGINE* header = report_template("league_scores_page_sub_league_header.tpl")) {
            header->clear_token_values();
            KELM_STRING upper(sub_league->name.c_str());
            upper.to_upper();
            header->set_text_token("SUBLEAGUE_TITLE", sub_league->name.c_str());
            header->set_text_token("SUBLEAGUE_TITLE_UPPER", upper.c_str());
            append_template(header);
        }
        TEMPLATES_ENGINE* line = report_template("league_scores_page_sub_league_line.tpl");
        TEMPLATES_ENGINE* links = report_template("league_scores_page_sub_league_line_links.tpl");
        int32_t position = 0;
        for (const DAY_GAME& entry : groups[group]) {
            if (!line)
                break;
            // Cleared at the first game of a line only; clearing at the second would wipe out
            // GAME_1.
            if (position == 0)
                line->clear_token_values();
            ++position;
            const std::string at = int_to_text(position);
            const bool played = entry.game->played != 0;
            TEAM* const teams[2] = {entry.away, entry.home};
            // The returned string lives until the end of this statement, which is long enough for
            // c_str() as an argument but not for a pointer kept for later.
            line->set_token(("GAME_" + at).c_str(),
                            played ? played_game_table(*entry.game, teams, league).c_str()
                                   : scheduled_game_table(*entry.game, teams, league, today, &look_ahead).c_str());
            // A game not yet played leaves its LINKS token unset. The clearing at the start of the
            // line keeps links of an earlier game from showing there.
            if (played && links) {
                links->clear_token_values();
                const int32_t id = entry.game->game_id;
                links->set_token("GAME_ID", int_to_text(id));
                links->set_token("BOX_SCORE_LINK", game_page_link(GAME_PAGE::BOX_SCORE, id, "Box Score").c_str());
                links->set_token("GAME_LOG_LINK", game_page_link(GAME_PAGE::GAME_LOG, id, "Game Log").c_str());
                line->set_token(("LINKS_" + at).c_str(), text_of(links).c_str());
            }
            if (position == 2) {
                append_template(line);
                position = 0;
            }
        }
        // An odd number of games leaves a half-filled line: five games make two full lines and a
        // third with GAME_1 alone.
        if (position == 1)
            append_template(line);
        if (TEMPLATES_ENGINE* footer = report_template("league_scores_page_sub_league_footer.tpl")) {
            footer->clear_token_values();
            append_template(footer);
        }
    }
}

}  // namespace

// Gives the span of days that may have a page. It runs from 1 January of the league's season year
// to 31 December of the latest year with a game, not from first to last game day. Without a dated
// game it returns false and leaves both dates untouched.
bool league_scores_days(const WORLD& world, const LEAGUE& league, CALENDAR_DATE* first, CALENDAR_DATE* last)
{
    int32_t last_year = 0;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        if (game && !game->deleted && game->league_id == league.league_id && game->year > last_year)
            last_year = game->year;
    }
    if (last_year == 0)
        return false;
    // set_date takes month, year, day, in that order.
    first->set_date(1, league.season_year, 1);
    last->set_date(12, last_year, 31);
    return true;
}

// If any of the three parts is 0, the name carries no date: league_1_scores.html. Otherwise it
// reads like league_1_scores_2013_04_07.html, the form that the strip and the pickers refer to.
KELM_STRING league_scores_page_name(int32_t league_id, int32_t year, int32_t month, int32_t day)
{
    std::string name = "league_" + std::to_string(league_id) + "_scores";
    if (year != 0 && month != 0 && day != 0)
        name += "_" + std::to_string(year) + "_" + two_digits(month) + "_" + two_digits(day);
    return KELM_STRING((name + ".html").c_str());
}

// Puts together the recap, if there is one, the winning, losing and save pitchers and the home
// runs. A pitcher who is not found is left out without a gap.
std::string league_scores_game_notes(const SCHEDULED_GAME& game, const LEAGUE& league)
{
    std::string notes;
    if (!game.recap_text.is_empty())
        notes = box_score_recap_html(game.recap_text.c_str(), true) + "<br>";
    notes += pitcher_note("W", game.winning_pitcher, game, league, false);
    notes += pitcher_note("L", game.losing_pitcher, game, league, false);
    notes += pitcher_note("S", game.save_pitcher, game, league, true);
    notes += "<br>HR - ";
    // Both conditions come before the call: without detailed stats or a database the text is
    // "None", and home_run_notes is not entered.
    notes += league.stats_detail >= 1 && current_database ? home_run_notes(game, league) : "None";
    return notes;
}

KELM_STRING make_league_scores_page(int32_t league_id, int32_t year, int32_t month, int32_t day, bool* written)
{
    if (written)
        *written = false;
    // Named from the arguments as they came in, not from the date settled on below.
    const KELM_STRING file_name = league_scores_page_name(league_id, year, month, day);
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_scores_page.tpl") : nullptr;
    // Reached when the database, its world, the league or the template is missing. The name is
    // still returned, so a caller learns of the failure from written, not from the result.
    if (!page) {
        finish_league_report_page(nullptr, file_name.c_str(), "make_league_scores_page");
        return file_name;
    }
    // Without a valid date the page shows the world's current day; that covers both a call with
    // zeros and a date the calendar does not have.
    CALENDAR_DATE page_date = world->current_date;
    if (is_valid_page_date(year, month, day))
        page_date.set_date(month, year, day);
    set_head_bits_token(page);
    fill_calendar_strip(page, *world, *league, page_date);
    fill_date_pickers(page, *world, *league, page_date);
    const std::string date_text = get_date_text(page_date, PAGE_DATE_STYLE);
    page->set_token("CURRENT_DATE", date_text.c_str());
    const std::string title = "Scoreboard: " + date_text;
    // Works on a copy, as to_upper changes the string in place and the title is needed again for
    // the header.
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    page->set_token("TITLE", title.c_str());
    page->set_token("TITLE_upper", upper.c_str());
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    fill_league_page_header(page, title.c_str(), league);
    build_games_grid(*world, *league, page_date);
    // Must follow build_games_grid, which fills the buffer. The text is finished markup and goes
    // in unescaped, unlike the league's name above.
    page->set_token("CONTENT", g_report_box_text.c_str());
    set_page_footer_tokens(page);
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_scores_page");
    if (written)
        *written = whole;
    return file_name;
}
