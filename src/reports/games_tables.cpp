/*
 * Builds the HTML of a league's games of one day, today's or yesterday's, into g_report_box_text.
 * build_games_table asks collect_day_games for the games in two groups, then appends a header, a
 * titled block with one line per game for each group that has games, and a footer, all from the
 * template set of that day. The two public entry points differ just in the flag they pass. Links
 * to box scores go through game_page_link, so a score without a written page stays plain text.
 */
#include "reports/games_tables.h"

#include <map>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/game_page_links.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

KELM_STRING g_report_box_text;

namespace {

// These values index TODAY_FILES and YESTERDAY_FILES, so the order here and in both arrays has to
// stay the same.
enum PART { HEADER, FOOTER, BLOCK_HEADER, LINE, BLOCK_FOOTER, PART_COUNT };

const char* const TODAY_FILES[PART_COUNT] = {
    "league_todays_games_table_header.tpl", "league_todays_games_table_footer.tpl",
    "league_todays_games_sub_league_header.tpl", "league_todays_games_sub_league_line.tpl",
    "league_todays_games_sub_league_footer.tpl"};
const char* const YESTERDAY_FILES[PART_COUNT] = {
    "league_yesterdays_games_table_header.tpl", "league_yesterdays_games_table_footer.tpl",
    "league_yesterdays_games_sub_league_header.tpl", "league_yesterdays_games_sub_league_line.tpl",
    "league_yesterdays_games_sub_league_footer.tpl"};

TEMPLATES_ENGINE* part(const char* const* files, PART which)
{
    return report_template(files[which]);
}

// A null engine adds nothing, so a template that cannot be had drops its own piece and the rest of
// the table is still built.
void append(TEMPLATES_ENGINE* engine)
{
    if (engine)
        g_report_box_text.append(engine->get_text());
}

std::string team_page(const TEAM* team)
{
    return "team_" + std::to_string(team->team_id) + ".html";
}

PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

void set_pitcher(TEMPLATES_ENGINE* line, const char* key, PLAYER* pitcher, int32_t league_id, bool with_arm)
{
    const std::string name = std::string(key) + "_NAME";
    const std::string url = std::string(key) + "_URL";
    // Both tokens are set even without a pitcher, to empty text, so the name and the link agree on
    // every line.
    line->set_text_token(name.c_str(), pitcher ? games_table_pitcher_text(pitcher, league_id, with_arm).c_str() : "");
    line->set_token(url.c_str(), pitcher ? pitcher->make_html_file_name().c_str() : "");
}

// The first pair of numbers is the team's whole standing, the second the split alone: a 50-40 team
// that is 22-23 away reads "Name (50-40, Road: 22-23)".
std::string record_text(const TEAM* team, int32_t split_kind, const char* split_word)
{
    WIN_LOSS_RECORD split;
    team->calc_split_record(&split, GAME_TYPE_REGULAR_SEASON, split_kind);
    return std::string(team->name.c_str()) + " (" + int_to_text(team->standing.w) + "-" +
           int_to_text(team->standing.l) + ", " + split_word + ": " + int_to_text(split.wins) + "-" +
           int_to_text(split.losses) + ")";
}

void build_games_table(int32_t league_id, bool today)
{
    // Emptied before the first early return, so an unknown league does not leave the previous
    // builder's HTML behind.
    g_report_box_text.set("");
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    // The day before is worked out on a local variable, which leaves the world's own date alone.
    CALENDAR_DATE day = world->current_date;
    if (!today)
        day.subtract_days(1);
    std::vector<DAY_GAME> groups[2];
    // The look-ahead of each team's probable starters restarts with every
    // table: a team's second game of the day gets its next starter.
    std::map<int32_t, int32_t> look_ahead;
    const char* const missing = today ? "get_todays_games_table - game not found" : "get_yesterdays_games_table - game not found";
    // The count includes entries that were left out of the groups. A day whose games all lack a
    // club therefore still gets its header and footer; a day with no scheduled game returns here
    // with the text empty.
    if (collect_day_games(league_id, day, groups, &look_ahead, [](const char* text) { error_msgbox(text); },
                          missing) == 0)
        return;
    const char* const* files = today ? TODAY_FILES : YESTERDAY_FILES;
    if (TEMPLATES_ENGINE* header = part(files, HEADER)) {
        const char* title = today ? "Today's Games" : "Yesterday's Games";
        KELM_STRING upper(title);
        upper.to_upper();
        header->set_text_token("TITLE", title);
        header->set_text_token("TITLE_UPPER", upper.c_str());
        append(header);
    }
    for (int32_t group = 0; group < 2; ++group) {
        if (groups[group].empty())
            continue;
        // The group number serves as the sub-league's index too. When the league has no such
        // sub-league, its games are reported with a message and skipped, and the other group is
        // still written.
        const SUB_LEAGUE* sub_league = league->get_sub_league(group);
        if (!sub_league) {
            error_msgbox("make_league_scores_page - sub_league not found");
            continue;
        }
        if (TEMPLATES_ENGINE* block = part(files, BLOCK_HEADER)) {
            block->set_text_token("SUBLEAGUE_TITLE", sub_league->name.c_str());
            append(block);
        }
        int32_t stripe = 1;
        for (const DAY_GAME& entry : groups[group]) {
            TEMPLATES_ENGINE* line = part(files, LINE);
            if (!line)
                continue;
            line->set_token("LINE", int_to_text(stripe));
            stripe = stripe == 1 ? 2 : 1;
            line->set_token("AWAY_TEAM_URL", team_page(entry.away).c_str());
            line->set_token("HOME_TEAM_URL", team_page(entry.home).c_str());
            line->set_token("TIME", format_game_time(int16_t(entry.game->time), true));
            if (today) {
                line->set_text_token("AWAY_TEAM_NAME", record_text(entry.away, SPLIT_AWAY, "Road").c_str());
                line->set_text_token("HOME_TEAM_NAME", record_text(entry.home, SPLIT_HOME, "Home").c_str());
                const struct {
                    TEAM* team;
                    const char* key;
                } sides[] = {{entry.away, "AWAY_TEAM_STARTING_PITCHER"}, {entry.home, "HOME_TEAM_STARTING_PITCHER"}};
                for (const auto& side : sides) {
                    // A reference into the map, so the increment below is kept for the team's next
                    // line. In a doubleheader the first line asks for starter 0 and the second for
                    // starter 1. The count goes up even when no starter is found.
                    int32_t& ahead = look_ahead[side.team->team_id];
                    PLAYER* starter = find_player(side.team->get_probable_starter(ahead));
                    ++ahead;
                    set_pitcher(line, side.key, starter, league_id, true);
                }
            } else {
                line->set_text_token("AWAY_TEAM_NAME", entry.away->name.c_str());
                line->set_text_token("HOME_TEAM_NAME", entry.home->name.c_str());
                set_pitcher(line, "WINNING_PITCHER", find_player(entry.game->winning_pitcher), league_id, false);
                set_pitcher(line, "LOSING_PITCHER", find_player(entry.game->losing_pitcher), league_id, false);
                // runs[0] belongs to the away team and runs[1] to the home team, the order the
                // anchor prints them in. The token gets ready HTML, so it is set with set_token
                // and not as text.
                line->set_token("RESULT", games_table_result_anchor(entry.game->game_id, entry.game->runs[0],
                                                                    entry.game->runs[1]).c_str());
            }
            append(line);
        }
        append(part(files, BLOCK_FOOTER));
    }
    append(part(files, FOOTER));
}

}  // namespace

int32_t collect_day_games(int32_t league_id, const CALENDAR_DATE& day, std::vector<DAY_GAME> groups[2],
                          std::map<int32_t, int32_t>* look_ahead, void (*report_missing)(const char*),
                          const char* missing)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return 0;
    PTRARRAY list;
    world->get_games_on_date(&list, league_id, day);
    for (int32_t i = 0; i < list.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(list.get(i));
        if (!game) {
            // A null entry is reported through the caller's function and the loop goes on; a game
            // with an unknown club is dropped below without a message.
            report_missing(missing);
            continue;
        }
        TEAM* away = current_database->get_team(game->away_team);
        TEAM* home = current_database->get_team(game->home_team);
        if (!away || !home)
            continue;
        (*look_ahead)[away->team_id] = 0;
        (*look_ahead)[home->team_id] = 0;
        // The home club alone decides the group: sub-league 0 goes to group 0, while 1, 2 or any
        // other id lands in group 1. The array must therefore have two elements.
        groups[home->sub_league_id == 0 ? 0 : 1].push_back({game, away, home});
    }
    // The length of the schedule list, not of the groups: three entries with one unknown club
    // return 3 though two games were stored.
    return list.count;
}

std::string games_table_result_anchor(int32_t game_id, int32_t away_runs, int32_t home_runs)
{
    const std::string score = std::string(int_to_text(away_runs)) + "-" + int_to_text(home_runs);
    return game_page_link(GAME_PAGE::BOX_SCORE, game_id, score, " style=\"font-size:12px; font-weight:bold;\"");
}

std::string games_table_pitcher_text(PLAYER* pitcher, int32_t league_id, bool with_arm)
{
    if (!pitcher)
        return "";
    // This call fills pitching_totals, which the reference below reads, so it has to come first.
    // It also overwrites the totals an earlier calculation left on the player.
    pitcher->calc_pitching_stats(league_id, 0, 0, 1, -1);
    const PITCHING_STATS& line = pitcher->pitching_totals;
    std::string text;
    if (with_arm)
        text = std::string(bats_text(pitcher->throws, false)) + "HP ";
    text += std::string(pitcher->get_short_name(false).c_str()) + " (" + int_to_text(line.w) + "-" +
            int_to_text(line.l) + ", " + decimal_to_text(2, line.era) + " ERA)";
    return text;
}

void get_todays_games_table(int32_t league_id)
{
    build_games_table(league_id, true);
}

void get_yesterdays_games_table(int32_t league_id)
{
    build_games_table(league_id, false);
}
