/*
 * Counts a league's scheduled games in two ways and writes both as one HTML page: by kind of game
 * for each club, and by weekday against each opponent. evaluate_schedule gathers one
 * TEAM_EVALUATION per club through count_opponents, sorts them, then opens the file and appends
 * the page piece by piece. The kind table is counted by the world while its rows are written,
 * whereas the weekday tables come from the gathered counters, which team_block turns into one
 * string per club. Opponents are kept by id and looked up again for output, so current_database
 * has to stay the same throughout.
 */
#include "reports/league_schedule_evaluation_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* TITLE = "Schedule Evaluation";
constexpr int32_t WEEKDAYS = 7;
// The first three are column indices and SIDES is their number, which sizes the arrays. A counted
// game adds one to GAMES and one to either AWAY or HOME, so GAMES equals AWAY plus HOME in a
// counter row.
enum { GAMES, AWAY, HOME, SIDES };

// One opponent met: where he plays, and the games by weekday (index 0 the
// week's sum, 1 Sunday ... 7 Saturday), all, away and at home.
struct OPPONENT_COUNT {
    int32_t sub_league = 0;
    int32_t division = 0;
    int32_t team_id = 0;
    int32_t games[WEEKDAYS + 1][SIDES] = {};
};

// One evaluated club with its place in the league, copied here so that sorting and output need no
// second lookup. The team pointer is borrowed from the database and is not freed here.
struct TEAM_EVALUATION {
    TEAM* team = nullptr;
    int32_t sub_league = 0;
    int32_t division = 0;
    std::vector<OPPONENT_COUNT> opponents;
};

// A later key decides only when the earlier ones tie: sub-league 0, division 1, id 9 comes before
// sub-league 1, division 0, id 2. Equal keys give false, as the strict ordering that
// std::stable_sort requires.
bool place_before(int32_t sub_a, int32_t div_a, int32_t id_a, int32_t sub_b, int32_t div_b, int32_t id_b)
{
    if (sub_a != sub_b)
        return sub_a < sub_b;
    if (div_a != div_b)
        return div_a < div_b;
    return id_a < id_b;
}

void report(const char* what)
{
    error_msgbox((std::string("evaluate_schedule - ") + what).c_str());
}

// Finds the opponent's counter by id or appends a zeroed one. The reference points into the
// vector, so it holds only until the next push_back; count_opponents uses it up before it asks for
// another.
OPPONENT_COUNT& counter_for(TEAM_EVALUATION& evaluation, const TEAM& opponent, int32_t division)
{
    for (OPPONENT_COUNT& counter : evaluation.opponents)
        if (counter.team_id == opponent.team_id)
            return counter;
    OPPONENT_COUNT counter;
    counter.sub_league = opponent.sub_league_id;
    counter.division = division;
    counter.team_id = opponent.team_id;
    evaluation.opponents.push_back(counter);
    return evaluation.opponents.back();
}

// The team's regular-season games against each opponent.
void count_opponents(WORLD& world, TEAM_EVALUATION& evaluation)
{
    // The whole schedule is walked once per evaluated club, so the work grows with clubs times
    // games, and a null entry is reported once for each club.
    const int32_t id = evaluation.team->team_id;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        if (!game) {
            report("could not load scheduled_game!");
            continue;
        }
        if (game->deleted || game->game_type != GAME_TYPE_REGULAR_SEASON)
            continue;
        // Away and home are seen from the evaluated club. A game it has no part in is passed over
        // before the date check, so an undated game is reported only while a club that plays in it
        // is being counted.
        const bool away = game->away_team == id;
        if (!away && game->home_team != id)
            continue;
        const CALENDAR_DATE date = game->get_date();
        if (!date.is_set()) {
            report("invalid i_day!");
            continue;
        }
        const int32_t weekday = date.get_weekday();
        const TEAM* opponent = current_database->get_team(away ? game->home_team : game->away_team);
        if (!opponent) {
            report("could not load other_team!");
            continue;
        }
        // The opponent may belong to a different league, so its division is looked up in its own
        // league; -1 marks a league that was not found.
        const LEAGUE* league = world.get_league(opponent->league_id);
        const int32_t division = league ? league->get_division_of_team(opponent->sub_league_id, opponent->team_id) : -1;
        OPPONENT_COUNT& counter = counter_for(evaluation, *opponent, division);
        // Index 0 gathers the week's sum alongside the weekday. One home game on a Sunday and two
        // away games on a Saturday, against one opponent, leave games[0] = {3, 2, 1}, games[1] =
        // {1, 0, 1} and games[7] = {2, 2, 0}.
        for (int32_t day : {0, weekday}) {
            ++counter.games[day][GAMES];
            ++counter.games[day][away ? AWAY : HOME];
        }
    }
    std::stable_sort(evaluation.opponents.begin(), evaluation.opponents.end(),
                     [](const OPPONENT_COUNT& a, const OPPONENT_COUNT& b) {
                         return place_before(a.sub_league, a.division, a.team_id, b.sub_league, b.division, b.team_id);
                     });
}

void set_week(TEMPLATES_ENGINE* line, const int32_t (&games)[WEEKDAYS + 1][SIDES])
{
    for (int32_t day = 1; day <= WEEKDAYS; ++day) {
        const std::string d = std::to_string(day);
        line->set_token(("Away" + d).c_str(), long_to_text(games[day][AWAY]));
        line->set_token(("Home" + d).c_str(), long_to_text(games[day][HOME]));
        line->set_token(("Total" + d).c_str(), long_to_text(games[day][GAMES]));
    }
    // These tokens have no number and take index 0, which the loop above leaves out.
    line->set_token("AwayTotal", long_to_text(games[0][AWAY]));
    line->set_token("HomeTotal", long_to_text(games[0][HOME]));
    line->set_token("Total", long_to_text(games[0][GAMES]));
}

// The names of the sub-league and division a club plays in; false (with
// the box) when either is missing.
bool place_names(const LEAGUE* league, int32_t sub_league_index, int32_t division_index, bool other, std::string* sub_name,
                 std::string* division_name)
{
    // Both output strings are written only after both lookups succeed, so on false they still hold
    // what the caller put in. The flag other changes nothing but the wording of the box.
    const SUB_LEAGUE* sub_league = league ? league->get_sub_league(sub_league_index) : nullptr;
    if (!sub_league) {
        report(other ? "could not load other_sub_league!" : "could not load sub_league!");
        return false;
    }
    const DIVISION* division = sub_league->get_division(division_index);
    if (!division) {
        report(other ? "could not load other_division!" : "could not load division!");
        return false;
    }
    *sub_name = sub_league->name.c_str();
    *division_name = division->name.c_str();
    return true;
}

// Joins title, opponent lines, totals and footer into one piece of markup. An empty string means
// that the club's own sub-league or division was not found; a club without games still gets its
// title and a row of zeros.
std::string team_block(WORLD& world, const LEAGUE& league, const TEAM_EVALUATION& evaluation)
{
    std::string sub_name, division_name;
    if (!place_names(&league, evaluation.sub_league, evaluation.division, false, &sub_name, &division_name))
        return "";
    TEMPLATES_ENGINE* header = report_template("league_schedule_evaluation_data_header.tpl");
    header->clear_token_values();
    const std::string title = std::string(evaluation.team->name.c_str()) + ", " + sub_name + ", " + division_name;
    header->set_text_token("TITLE", title.c_str());
    std::string text = header->get_text();
    TEMPLATES_ENGINE* line = report_template("league_schedule_evaluation_data_line.tpl");
    int32_t totals[WEEKDAYS + 1][SIDES] = {};
    for (const OPPONENT_COUNT& counter : evaluation.opponents) {
        const TEAM* opponent = current_database->get_team(counter.team_id);
        std::string other_sub, other_division;
        if (!opponent) {
            report("could not load team!");
            continue;
        }
        // An opponent that cannot be placed is skipped before the totals are added up, so the
        // total row matches the lines above it.
        if (!place_names(world.get_league(opponent->league_id), counter.sub_league, counter.division, true, &other_sub,
                         &other_division))
            continue;
        // One template serves every line, so the values of the line before are dropped first.
        line->clear_token_values();
        line->set_text_token("SubLeague", other_sub.c_str());
        line->set_text_token("Division", other_division.c_str());
        line->set_text_token("Team", opponent->name.c_str());
        set_week(line, counter.games);
        text += line->get_text();
        // Day 0 is included, so the week's sums are added up the same way as the single weekdays.
        for (int32_t day = 0; day <= WEEKDAYS; ++day)
            for (int32_t side = 0; side < SIDES; ++side)
                totals[day][side] += counter.games[day][side];
    }
    TEMPLATES_ENGINE* total = report_template("league_schedule_evaluation_data_total.tpl");
    total->clear_token_values();
    set_week(total, totals);
    text += total->get_text();
    TEMPLATES_ENGINE* footer = report_template("league_schedule_evaluation_data_footer.tpl");
    footer->clear_token_values();
    return text + footer->get_text();
}

// Sets three tokens for one kind of game. The last argument of count_team_games picks the side: 1
// for home, 2 for away, 0 for both.
void set_kind(TEMPLATES_ENGINE* line, const WORLD& world, int32_t team_id, const char* name, int32_t kind)
{
    const std::string prefix = name;
    line->set_token((prefix + "_H").c_str(), int_to_text(world.count_team_games(team_id, kind, 1)));
    line->set_token((prefix + "_A").c_str(), int_to_text(world.count_team_games(team_id, kind, 2)));
    line->set_token((prefix + "_T").c_str(), int_to_text(world.count_team_games(team_id, kind, 0)));
}

bool append_plain(const char* name, DATA_FILE* file)
{
    TEMPLATES_ENGINE* part = report_template(name);
    part->clear_token_values();
    return part->append_buffer_to_file(file);
}

}  // namespace

KELM_STRING evaluate_schedule(int32_t league_id, bool* written)
{
    // Cleared before the first possible return, so each early exit leaves the caller with false.
    if (written)
        *written = false;
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        report("could not load league!");
        return KELM_STRING("");
    }
    PTRARRAY list;  // not owned
    league->get_teams(&list, true);
    std::vector<TEAM_EVALUATION> evaluations;
    for (int32_t i = 0; i < list.count; ++i) {
        auto* team = static_cast<TEAM*>(list.get(i));
        if (!team) {
            report("could not load team!");
            continue;
        }
        TEAM_EVALUATION evaluation;
        evaluation.team = team;
        evaluation.sub_league = team->sub_league_id;
        evaluation.division = league->get_division_of_team(team->sub_league_id, team->team_id);
        count_opponents(*world, evaluation);
        // The counters are complete before the evaluation is moved into the vector; the moved-from
        // local is not read again.
        evaluations.push_back(std::move(evaluation));
    }
    std::stable_sort(evaluations.begin(), evaluations.end(), [](const TEAM_EVALUATION& a, const TEAM_EVALUATION& b) {
        return place_before(a.sub_league, a.division, a.team->team_id, b.sub_league, b.division, b.team->team_id);
    });

    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_schedule_evaluation.html").c_str());
    TEMPLATES_ENGINE* page = report_template("league_schedule_evaluation_page_header.tpl");
    page->clear_token_values();
    set_head_bits_token(page);
    // A missing leagues folder and a file that will not open end the same way, with an empty name
    // and written still false.
    DATA_FILE* file = current_database->html_leagues_folder
                          ? TEMPLATES_ENGINE::open_target_file(file_name.c_str(), current_database->html_leagues_folder)
                          : nullptr;
    if (!file)
        return KELM_STRING("");
    fill_league_page_header(page, TITLE, league);
    page->set_token("TITLE", TITLE);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    bool whole = page->append_buffer_to_file(file);
    // The append stands to the left of &&, so it runs even after an earlier piece failed; with the
    // operands swapped, the first failure would stop all later pieces.
    whole = append_plain("league_schedule_evaluation_games_team_header.tpl", file) && whole;
    TEMPLATES_ENGINE* line = report_template("league_schedule_evaluation_games_team_line.tpl");
    // This table keeps the order in which the league lists its clubs; the sorted order applies to
    // the weekday blocks further down.
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* team = static_cast<const TEAM*>(list.get(i));
        if (!team)
            continue;
        line->clear_token_values();
        line->set_token("Team_ID", long_to_text(team->team_id));
        line->set_text_token("Team_Name", team->name.c_str());
        line->set_token("SUB_LEAGUE", int_to_text(team->sub_league_id + 1));
        set_kind(line, *world, team->team_id, "SPRING", GAME_TYPE_SPRING_TRAINING);
        set_kind(line, *world, team->team_id, "EXHIBITION", GAME_TYPE_EXHIBITION);
        set_kind(line, *world, team->team_id, "REGULAR", GAME_TYPE_REGULAR_SEASON);
        set_kind(line, *world, team->team_id, "ALLSTAR", GAME_TYPE_ALL_STAR);
        set_kind(line, *world, team->team_id, "PLAYOFFS", GAME_TYPE_PLAYOFF);
        // Kind -1 counts games of every kind, for the sum column.
        set_kind(line, *world, team->team_id, "TOTAL", -1);
        // Alternate rows get the class "g", by position in the list: the first, third, fifth and
        // so on.
        line->set_token("CLASS", i % 2 == 0 ? "g" : "");
        whole = line->append_buffer_to_file(file) && whole;
    }
    whole = append_plain("league_schedule_evaluation_games_team_footer.tpl", file) && whole;
    TEMPLATES_ENGINE* block = report_template("league_schedule_evaluation_data.tpl");
    for (const TEAM_EVALUATION& evaluation : evaluations) {
        const std::string content = team_block(*world, *league, evaluation);
        if (content.empty())
            continue;
        block->clear_token_values();
        // The content is finished markup, so it goes in through set_token; set_text_token would
        // escape its tags.
        block->set_token("CONTENT", content.c_str());
        whole = block->append_buffer_to_file(file) && whole;
    }
    TEMPLATES_ENGINE* footer = report_template("league_schedule_evaluation_page_footer.tpl");
    footer->clear_token_values();
    set_page_footer_tokens(footer);
    whole = footer->append_buffer_to_file(file) && whole;
    // The running result is handed over with the file, and what comes back is the final word on
    // whether the page is whole.
    whole = close_appended_report_page(file, whole, file_name.c_str(), "evaluate_schedule");
    if (written)
        *written = whole;
    return file_name;
}
