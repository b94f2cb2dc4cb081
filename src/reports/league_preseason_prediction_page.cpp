/*
 * Plays a league's coming season twice in advance and turns the outcome into a page of predicted
 * standings and top tens for each sub-league. The league's state is saved before the runs and put
 * back by a scope object once the page is written, because the page is filled from the teams and
 * players the runs have changed. When a prediction is not allowed, not due or cannot be played to
 * its end, a page saying that none is made takes its place. Template objects are shared and
 * refilled, so values are cleared before each use and the text is taken before the next one.
 */
#include "reports/league_preseason_prediction_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/standings.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/player/stat_records.h"
#include "model/season/season_prediction.h"
#include "model/season/season_prediction_results.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/league_standings_page.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* TITLE = "Preseason Predictions Report";
constexpr const char* GENERATOR = "make_league_preseason_prediction_report";
// Seasons played for one prediction. The totals of both are brought back to one season by
// halve_predicted_team_lines, so this number cannot change without that step.
constexpr int32_t RUNS = 2;
constexpr size_t TOP_TEN = 10;

// Returns one static buffer that the next call overwrites, so use each result before asking for
// another; two calls in one expression would both show the same number.
const char* text_of(int64_t value)
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}

// What a prediction changes outside the players' state: the storyline
// switch and the saved state, put back however the prediction ends.
class PREDICTION_SCOPE {
public:
    // Remembers whether storylines were on, so that a database which had them off is not switched
    // on at the end.
    PREDICTION_SCOPE(DATABASE* database, LEAGUE* league) : database(database), league(league)
    {
        storylines_were_on = database->storylines_enabled != 0;
        if (storylines_were_on)
            database->set_storylines_enabled(false);
    }
    // Storylines come back last, so the league is restored while they are still off. The dialog is
    // closed here only if the caller left before closing it.
    ~PREDICTION_SCOPE()
    {
        if (dialog_open)
            close_progress_bar_dialog();
        prepare_league_for_prediction(league, PREDICTION_RESTORE, &state);
        if (storylines_were_on)
            database->set_storylines_enabled(true);
    }
    // A copy would restore the league and switch the storylines a second time.
    PREDICTION_SCOPE(const PREDICTION_SCOPE&) = delete;
    PREDICTION_SCOPE& operator=(const PREDICTION_SCOPE&) = delete;

    // Filled by the PREDICTION_SAVE step and handed to each run and clearing; the destructor
    // restores from it, so it has to live as long as the scope.
    PREDICTION_STATE state;
    // Kept by the caller: set after opening the dialog, cleared after closing it.
    bool dialog_open = false;

private:
    DATABASE* database;
    LEAGUE* league;
    bool storylines_were_on = false;
};

// The gate of a call without force beyond the day: no run towards a target
// date is known to the model, so only the commissioner rule remains.
bool may_predict(const DATABASE& database)
{
    // In online league mode a missing active manager counts as one without rights. The world must
    // exist; the caller has already found its league through it.
    const HUMAN_MANAGER* manager = database.active_human_manager;
    return !database.world->settings.online_league_mode || (manager && manager->has_commissioner_rights());
}

// Clear the page's values before this, not after: it sets the header, the titles and the league
// name. The upper-case league name is left out for the page without a prediction.
void fill_page_frame(TEMPLATES_ENGINE* page, LEAGUE* league, bool with_upper)
{
    set_head_bits_token(page);
    fill_league_page_header(page, TITLE, league);
    page->set_token("TITLE", TITLE);
    KELM_STRING upper(TITLE);
    upper.to_upper();
    page->set_token("TITLE_UPPER", upper.c_str());
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    if (with_upper) {
        KELM_STRING name(league->name.c_str());
        name.to_upper();
        page->set_text_token("LEAGUE_NAME_UPPER", name.c_str());
    }
}

bool write_page(TEMPLATES_ENGINE* page, const std::string& content, const KELM_STRING& file_name)
{
    // The content is finished markup, so it goes in with set_token; set_text_token is for names,
    // whose special characters would otherwise be read as markup.
    page->set_token("CONTENT", content.c_str());
    set_page_footer_tokens(page);
    return finish_league_report_page(page, file_name.c_str(), GENERATOR);
}

bool write_none_page(TEMPLATES_ENGINE* page, LEAGUE* league, const KELM_STRING& file_name)
{
    // Needs nothing from the league beyond its header, so it can be written without a run and also
    // after a failed one.
    TEMPLATES_ENGINE* none = report_template("league_preseason_prediction_report_none.tpl");
    none->clear_token_values();
    none->rebuild_work_buffer();
    page->clear_token_values();
    fill_page_frame(page, league, false);
    return write_page(page, none->get_text(), file_name);
}

// A rebuilt template without values.
std::string plain(const char* name)
{
    // Returns a string of its own, so the text stays good when the same template is filled again
    // for the next division or sub-league.
    TEMPLATES_ENGINE* part = report_template(name);
    part->clear_token_values();
    part->rebuild_work_buffer();
    return part->get_text();
}

// Holds the score beside the player so it is worked out once, not at each comparison of the sort.
struct SCORED {
    PLAYER* player = nullptr;
    double score = 0.0;
};

void fill_team_link(TEMPLATES_ENGINE* line, const PLAYER* player)
{
    // The organisation goes first, so a player whose organisation is found is linked to it even if
    // he plays for another of its teams. The player's own team is the fallback, and with neither
    // the cell shows "-" and an empty link.
    const TEAM* team = player->organization_id > 0 && current_database ? current_database->get_team(player->organization_id)
                                                                        : nullptr;
    if (!team && current_database)
        team = current_database->get_team(player->team_id);
    if (team) {
        const std::string url = "team_" + std::to_string(team->team_id) + ".html";
        line->set_token("TEAM_URL", url.c_str());
        line->set_text_token("TEAM_NAME", DATABASE::get_team_abbreviation(team->team_id, current_database));
    } else {
        line->set_token("TEAM_URL", "");
        line->set_token("TEAM_NAME", "-");
    }
}

std::string top_ten_hitters(std::vector<PLAYER*> players)
{
    std::vector<SCORED> scored;
    for (PLAYER* player : players)
        scored.push_back({player, predicted_hitter_score(player->batting_totals)});
    // Stable, so players with equal scores keep the order in which the teams and rosters were
    // walked and the page comes out the same each time.
    std::stable_sort(scored.begin(), scored.end(), [](const SCORED& a, const SCORED& b) { return a.score > b.score; });
    std::string text = plain("league_preseason_prediction_report_top10h_header.tpl");
    TEMPLATES_ENGINE* line = report_template("league_preseason_prediction_report_top10h_line.tpl");
    // A sub-league with fewer than ten players gives a shorter list, an empty one just header and
    // footer.
    for (size_t i = 0; i < scored.size() && i < TOP_TEN; ++i) {
        const PLAYER* player = scored[i].player;
        const BATTING_STATS& b = player->batting_totals;
        line->clear_token_values();
        line->set_token("LINE", i % 2 == 0 ? "1" : "2");
        line->set_text_token("PLAYER_URL", player->make_html_file_name().c_str());
        std::string name = player->get_short_name(true).c_str();
        name += ", ";
        name += player_position_text(*player);
        line->set_text_token("PLAYER_NAME", name.c_str());
        fill_team_link(line, player);
        line->set_token("G", text_of(b.g));
        line->set_token("AB", text_of(b.ab));
        line->set_token("HR", text_of(b.hr));
        line->set_token("RBI", text_of(b.rbi));
        line->set_token("SB", text_of(b.sb));
        line->set_token("AVG", average_to_text_3(b.avg));
        line->set_token("OBP", average_to_text_3(b.obp));
        line->set_token("SLG", average_to_text_3(b.slg));
        line->rebuild_work_buffer();
        text += line->get_text();
    }
    return text + plain("league_preseason_prediction_report_top10h_footer.tpl");
}

std::string top_ten_pitchers(std::vector<PLAYER*> players)
{
    std::vector<SCORED> scored;
    // Gets the same list as the hitters, with no check of position: pitchers rise to the top by
    // their score alone.
    for (PLAYER* player : players)
        scored.push_back({player, predicted_pitcher_score(player->pitching_totals)});
    std::stable_sort(scored.begin(), scored.end(), [](const SCORED& a, const SCORED& b) { return a.score > b.score; });
    std::string text = plain("league_preseason_prediction_report_top10p_header.tpl");
    TEMPLATES_ENGINE* line = report_template("league_preseason_prediction_report_top10p_line.tpl");
    for (size_t i = 0; i < scored.size() && i < TOP_TEN; ++i) {
        const PLAYER* player = scored[i].player;
        const PITCHING_STATS& p = player->pitching_totals;
        line->clear_token_values();
        line->set_token("LINE", i % 2 == 0 ? "1" : "2");
        line->set_text_token("PLAYER_URL", player->make_html_file_name().c_str());
        line->set_text_token("PLAYER_NAME", player->get_short_name(true).c_str());
        fill_team_link(line, player);
        line->set_token("G", text_of(p.g));
        line->set_token("W", text_of(p.w));
        line->set_token("L", text_of(p.l));
        line->set_token("S", text_of(p.s));
        line->set_token("ERA", average_to_text_2(p.era));
        // Whole innings and the remaining part are joined by a point: ip 180 and ipf 2 read
        // "180.2", which is not a decimal fraction.
        std::string ip = int_to_text(p.ip);
        ip += ".";
        ip += int_to_text(p.ipf);
        line->set_token("IP", ip.c_str());
        line->set_token("HA", text_of(p.ha));
        line->set_token("BB", text_of(p.bb));
        line->set_token("K", text_of(p.k));
        line->set_token("K9", average_to_text_2(p.k9));
        line->rebuild_work_buffer();
        text += line->get_text();
    }
    return text + plain("league_preseason_prediction_report_top10p_footer.tpl");
}

std::string division_lines(LEAGUE* league, const SUB_LEAGUE& sub_league, const DIVISION& division)
{
    TEMPLATES_ENGINE* header = report_template("league_preseason_prediction_report_division_header.tpl");
    header->clear_token_values();
    std::string title = sub_league.name.c_str();
    title += "  Predicted Standings";
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    header->set_text_token("SUBLEAGUE_TITLE", title.c_str());
    header->set_text_token("SUBLEAGUE_TITLE_UPPER", upper.c_str());
    KELM_STRING division_upper(division.name.c_str());
    division_upper.to_upper();
    header->set_text_token("DIVISION_TITLE", division.name.c_str());
    header->set_text_token("DIVISION_TITLE_UPPER", division_upper.c_str());
    header->set_token("ROW_TITLE", "Team");
    header->rebuild_work_buffer();
    std::string text = header->get_text();

    std::vector<TEAM*> teams;
    // Ids without a team, and teams that now belong to another league, are passed over, so the
    // table may have fewer rows than the division has ids.
    for (int32_t i = 0; i < division.team_ids.count; ++i)
        if (TEAM* team = current_database->get_team(division.get_team_id(i)); team && team->league_id == league->league_id)
            teams.push_back(team);
    // Sorts the local list only; the division keeps its own order of ids.
    order_predicted_division(&teams);
    TEMPLATES_ENGINE* line = report_template("league_preseason_prediction_report_division_line.tpl");
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM* team = teams[i];
        const WIN_LOSS_RECORD& record = team->predicted_record;
        // The predicted team totals are read from exhibition_stats; season_stats plays no part on
        // this page.
        const TEAM_SEASON_STATS& stats = team->exhibition_stats;
        line->clear_token_values();
        line->set_token("LINE", i % 2 == 0 ? "1" : "2");
        const std::string url = "team_" + std::to_string(team->team_id) + ".html";
        line->set_token("TEAM_URL", url.c_str());
        line->set_text_token("TEAM_NAME", team->get_team_name(true));
        line->set_token("W", text_of(record.wins));
        line->set_token("L", text_of(record.losses));
        line->set_token("PCT", average_to_text_3(record.pct));
        // Good only after calc_prediction_games_behind, which prediction_content calls before it
        // builds the first division.
        line->set_token("GB", games_behind_text(record.gb).c_str());
        line->set_token("RUNS", text_of(stats.batting.r));
        line->set_token("HR", text_of(stats.batting.hr));
        line->set_token("SB", text_of(stats.batting.sb));
        line->set_token("AVG", average_to_text_3(stats.batting.avg));
        line->set_token("RUNSAGAINST", text_of(stats.pitching.r));
        line->set_token("K", text_of(stats.pitching.k));
        line->set_token("BB", text_of(stats.pitching.bb));
        line->set_token("ERA", average_to_text_2(stats.pitching.era));
        line->rebuild_work_buffer();
        text += line->get_text();
    }
    return text + plain("league_preseason_prediction_report_division_footer.tpl");
}

// The predicted content: divisions and top tens of every sub-league.
std::string prediction_content(LEAGUE* league)
{
    // Works in three steps that cannot be swapped: halve the team lines and compile the player
    // lines, work out the games behind, then build the text from both.
    PTRARRAY list;  // not owned
    league->get_teams(&list, true);
    // One player list per sub-league, whatever their number.
    std::vector<std::vector<PLAYER*>> players(size_t(std::max<int32_t>(league->sub_leagues.count, 0)));
    for (int32_t t = 0; t < list.count; ++t) {
        auto* team = static_cast<TEAM*>(list.get(t));
        if (!team)
            continue;
        halve_predicted_team_lines(*team, league->rules_schedule_games_per_team);
        // The id serves as an index into the player lists. A team outside the range still has its
        // lines halved and its players compiled, but its players enter no top ten.
        const bool listed = team->sub_league_id >= 0 && size_t(team->sub_league_id) < players.size();
        for (int32_t i = 0; i < team->game_roster_list.count; ++i) {
            auto* player = static_cast<PLAYER*>(team->game_roster_list.get(i));
            if (!player)
                continue;
            // Comes before the scoring below, which reads the batting and pitching totals of these
            // players.
            compile_predicted_player_lines(*player, league->league_id);
            if (listed)
                players[size_t(team->sub_league_id)].push_back(player);
        }
    }
    // Waits until each team has been halved; taken earlier, the gaps would compare records of two
    // seasons with records of one.
    calc_prediction_games_behind(league);

    std::string content;
    TEMPLATES_ENGINE* footer = report_template("league_preseason_prediction_report_sub_league_footer.tpl");
    // s picks both the sub-league and its player list, so a missing sub-league is skipped without
    // moving the later ones.
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        content += plain("league_preseason_prediction_report_sub_league_header.tpl");
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
            if (const DIVISION* division = sub_league->get_division(d))
                content += division_lines(league, *sub_league, *division);
        // Both top tens are complete strings before the footer is touched, as they are set into it
        // as two values.
        const std::string hitters = top_ten_hitters(players[size_t(s)]);
        const std::string pitchers = top_ten_pitchers(players[size_t(s)]);
        footer->clear_token_values();
        footer->set_token("TOP10HITTERS", hitters.c_str());
        footer->set_token("TOP10PITCHERS", pitchers.c_str());
        footer->rebuild_work_buffer();
        content += footer->get_text();
    }
    return content;
}

int32_t days_of_season(const LEAGUE& league)
{
    // The added 1 counts both end days: 1 April to 30 September is 182 days apart and makes 183. A
    // last game before the start date would give zero or less; 1 is used then, so the progress bar
    // has a length.
    const int32_t days = league.get_last_scheduled_game_date().days_since(league.start_date) + 1;
    return days > 0 ? days : 1;
}

}  // namespace

bool preseason_prediction_day(const LEAGUE& league)
{
    // During spring training any day will do; outside it the day must be that of the league's
    // opening event.
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING)
        return true;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        // The two comparisons together mean the same day: the event starts neither after nor
        // before the current date. Deleted events, events already over and those of other leagues
        // do not count.
        if (event && !event->deleted && !event->event_over && event->league_id == league.league_id
            && event->type == LEAGUE_EVENT_REGULAR_SEASON_BEGINS && event->start_date.is_on_or_before_day(world->current_date)
            && world->current_date.is_on_or_before_day(event->start_date))
            return true;
    }
    return false;
}

double predicted_hitter_score(const BATTING_STATS& b)
{
    // Walks and steals count half, and the sum is weighted by ops: 60 bb, 20 sb, 90 r, 100 rbi, 30
    // hr and 170 h make 430, and an ops of .900 gives 387. A home run counts several times, since
    // it is also a hit, a run and at least one rbi.
    return (b.bb / 2 + b.sb / 2 + b.r + b.rbi + b.hr + b.h) * b.ops;
}

double predicted_pitcher_score(const PITCHING_STATS& p)
{
    // 180 ip, 60 er, 180 k, 15 w and 8 l without saves give 100 - 60 + 15 + 97.5 - 16 = 136.5.
    // Saves at 1.7 let short relievers compete, while each blown save costs 3. Only whole innings
    // enter; ipf is left out.
    return 5.0 * p.ip / 9.0 - p.er + p.k / 12.0 + 1.7 * p.s + 6.5 * p.w - 2.0 * p.l - 3.0 * p.bs;
}

// An unknown league gives an empty name; otherwise the file name is returned whatever happened,
// and written tells whether this call wrote the page.
KELM_STRING make_league_preseason_prediction_report(int32_t league_id, bool force, bool* written)
{
    if (written)
        *written = false;
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return KELM_STRING("");
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_preseason_prediction_report.html").c_str());
    // Without force an existing page is kept and written stays false. A page saying that none is
    // made counts as existing too, so it stays until it is deleted or a forced call replaces it.
    if (!force && database->html_leagues_folder && database->html_leagues_folder->file_exists(file_name.c_str()))
        return file_name;
    TEMPLATES_ENGINE* page = report_template("league_preseason_prediction_report.tpl");
    if (!force && (!preseason_prediction_day(*league) || !may_predict(*database))) {
        const bool whole = write_none_page(page, league, file_name);
        if (written)
            *written = whole;
        return file_name;
    }

    bool whole = false;
    {
        // The page has to be written inside this block: leaving it restores the league, and the
        // predicted records and totals must still be there when the content is built.
        PREDICTION_SCOPE scope(database, league);
        // One step per day and run: a season of 183 days gives a length of 366.
        open_progress_bar_dialog("Please wait...", "Generating Season Predictions...", RUNS * days_of_season(*league),
                                 false);
        scope.dialog_open = true;
        // Must come before the first run, as the runs change the state it saves.
        bool ran = prepare_league_for_prediction(league, PREDICTION_SAVE, &scope.state);
        for (int32_t run = 0; ran && run < RUNS; ++run) {
            ran = simulate_league_season_for_prediction(league, &scope.state);
            // Done after each completed run, the last included, so the page is built from what
            // this clearing leaves in place.
            if (ran)
                prepare_league_for_prediction(league, PREDICTION_CLEAR, &scope.state);
        }
        close_progress_bar_dialog();
        // Without this the destructor would close the dialog a second time.
        scope.dialog_open = false;
        if (!ran) {
            // Half of an unfinished pair of seasons is no prediction: the page
            // says none is made.
            add_to_log_file(GENERATOR, "a prediction run could not be played to its end", true);
            whole = write_none_page(page, league, file_name);
        } else {
            // The page template is shared too, and values of an earlier page could otherwise show
            // through.
            page->clear_token_values();
            fill_page_frame(page, league, true);
            whole = write_page(page, prediction_content(league), file_name);
        }
    }
    if (written)
        *written = whole;
    return file_name;
}

void write_opening_day_prediction(LEAGUE* league)
{
    if (!league || !current_database)
        return;
    const std::string name = "league_" + std::to_string(league->league_id) + "_preseason_prediction_report.html";
    // The old page goes first, so a failed write cannot leave an outdated prediction standing as
    // the current one.
    if (const FOLDER* folder = current_database->html_leagues_folder; folder && folder->file_exists(name.c_str()))
        folder->delete_file(name.c_str());
    // Force passes over the day and the commissioner rule; the outcome is not asked for, so a
    // failure stays unknown to the caller.
    make_league_preseason_prediction_report(league->league_id, true);
}
