/*
 * Builds the HTML page of the day's running and finished games, with a section per broadcast
 * league, out of small templates filled with tokens. make_real_time_sim_page opens the target
 * file, writes the top, has write_league_section add the leagues, then writes the footer and
 * closes the file. A section sorts the day's games, lets fill_columns deal them into the shared
 * rts_columns and turns the entries into boxes through box_of. The helpers return their HTML as
 * strings, which the caller puts into the next template outward. Teams and players are looked up
 * by id in current_database, which has to stay the same while a page is made.
 */
#include "reports/real_time_sim_page.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/day_performers.h"
#include "model/world/real_time_day.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/date_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

// Empty from the start of an attempt until the page has been written and closed without error, so
// a failed attempt does not leave an earlier page's name here.
KELM_STRING rts_page_name;

namespace {

constexpr int TITLE_DATE_STYLE = 9;
constexpr int LEAGUE_DATE_STYLE = 2;
constexpr int32_t SCORING_UPDATES_SHOWN = 5;
constexpr int32_t TOP_PERFORMERS_SHOWN = 10;

// Copies the text by its stated length, so the string stays valid whatever happens to the engine
// afterwards. A null engine gives an empty string.
std::string text_of(TEMPLATES_ENGINE* engine)
{
    return engine ? std::string(engine->get_text(), size_t(engine->get_text_length())) : std::string();
}

// For names and play texts that are joined into HTML by hand, where a raw & or < would be read as
// markup. Null counts as empty.
std::string escaped(const char* text)
{
    KELM_STRING value(text ? text : "");
    value.escape_html();
    return value.c_str();
}

// Takes and returns plain text, with null as empty. Escaping has to come after it, since
// upper-casing escaped text would turn &amp; into &AMP; as well.
std::string upper(const char* text)
{
    KELM_STRING value(text ? text : "");
    value.to_upper();
    return value.c_str();
}

// One entry of a column: a running game or a finished one (not owned: the
// world keeps both).
struct BOX_ENTRY {
    // At most one of the two pointers is set; box_of asks for the running game first and gives an
    // empty box when both are null.
    GAME* running = nullptr;
    SCHEDULED_GAME* finished = nullptr;
};
// The left and right column of the league being written. fill_columns empties and refills them for
// the next league, and the page clears them at its end so that no pointers to the world's games
// stay behind.
std::vector<BOX_ENTRY> rts_columns[2];

void clear_rts_columns()
{
    rts_columns[0].clear();
    rts_columns[1].clear();
}

// Null for an id of 0 or below and when there is no current database, so a result has to be
// checked before use.
TEAM* find_team(int32_t id)
{
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

PLAYER* find_player(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// The game's own league id is enough, and so is that of either team: a running game between teams
// of two leagues can therefore appear in both leagues' sections.
bool belongs_to_league(const SCHEDULED_GAME& game, int32_t league_id)
{
    if (game.league_id == league_id)
        return true;
    const TEAM* home = find_team(game.home_team);
    const TEAM* away = find_team(game.away_team);
    return (home && home->league_id == league_id) || (away && away->league_id == league_id);
}

// An id of 0 or below stands for a side without a team; fill_columns gives such games no box.
bool has_both_teams(const SCHEDULED_GAME& game)
{
    return game.home_team > 0 && game.away_team > 0;
}

std::string text_cell(const std::string& text, bool bold)
{
    TEMPLATES_ENGINE* cell = report_template(bold ? "rts_box_text_bold.tpl" : "rts_box_text.tpl");
    cell->set_token("TEXT", text.c_str());
    return text_of(cell);
}

// ip and ipf are joined by a point as they stand, not added as a decimal: ip 6, ipf 2, ha 5, r 2,
// bb 1 and k 7 read "6.2 IP, 5 H, 2 R, 1 BB, 7 K".
std::string pitching_text(const BASIC_PITCHING_STATS& line)
{
    return std::string(int_to_text(line.ip)) + "." + int_to_text(line.ipf) + " IP, " + int_to_text(line.ha) +
           " H, " + int_to_text(line.r) + " R, " + int_to_text(line.bb) + " BB, " + int_to_text(line.k) + " K";
}

// "2-4, 2 2B, HR, 3 RBI" style: hits of at-bats, then the counts above 0.
std::string batting_counts(const BASIC_BATTING_STATS& line, bool with_walks)
{
    std::string text;
    if (line.ab > 0)
        text = std::string(int_to_text(line.h)) + "-" + int_to_text(line.ab);
    // Without with_walks the walk count is replaced by 0, which the loop passes over like any
    // other empty count.
    const struct {
        int32_t count;
        const char* word;
    } counts[] = {{line.d, " 2B"}, {line.t, " 3B"}, {line.hr, " HR"}, {line.rbi, " RBI"}, {with_walks ? line.bb : 0, " BB"}};
    for (const auto& count : counts) {
        if (count.count <= 0)
            continue;
        text += ", ";
        if (count.count > 1)
            text += std::string(int_to_text(count.count)) + " ";
        // The words start with a blank that + 1 steps over. A count of 1 prints the bare word, a
        // higher one its number and a blank first: after "2-4", d 2 and hr 1 add ", 2 2B" and ",
        // HR".
        text += count.word + 1;
    }
    return text;
}

// n is 1 for the away side and 2 for the home side and picks the token names, such as TEAM1_NAME.
// A null team gives an empty logo and name and the id 0 instead of leaving the tokens unset.
void set_team_tokens(TEMPLATES_ENGINE* box, int32_t n, const TEAM* team)
{
    const std::string digit = std::to_string(n);
    KELM_STRING logo;
    if (team)
        team->get_logo_file_name(&logo, true);
    box->set_image_tokens("../images/team_logos/", logo.c_str(), ("TEAM" + digit + "_LOGO_").c_str());
    box->set_text_token(("TEAM" + digit + "_NAME").c_str(), team ? team->name.c_str() : "");
    box->set_token(("TEAM" + digit + "_ID").c_str(), int_to_text(team ? team->team_id : 0));
}

// The linescore window: nine columns of innings, the cells of each side and
// the bold totals. running: the game in progress, null for a finished one.
void set_linescore(TEMPLATES_ENGINE* box, const SCHEDULED_GAME& game, const GAME* running)
{
    const int32_t n = game.innings;
    // Long games slide the window: with 12 innings the columns are headed 4 to 12, with 9 or fewer
    // 1 to 9.
    const int32_t first = rts_first_inning(n);
    const bool started = !running || running->game_seconds > 0;
    const int32_t batting = running ? running->batting_side : -1;
    const bool between_halves = running && running->half_inning_changed;
    for (int32_t k = 1; k <= 9; ++k) {
        const int32_t i = first + k - 1;
        const std::string column = std::to_string(k);
        box->set_token(("T" + column).c_str(), int_to_text(i));
        for (int32_t side = 0; side < 2; ++side) {
            bool shown = false, current = false;
            if (!running) {
                shown = i <= n;
            } else {
                // The half being played right now. Its cell is the only bold one among the
                // innings, and between halves there is none.
                current = i == n && batting == side && !between_halves;
                // The away side bats first, so its cell for inning n shows during the top, the
                // break after it and the bottom. It stays blank only while that side is still
                // waiting to start the inning: with n at 6 and side 0 due up, the away cells end
                // at 5. The home cell for inning n appears only once that side is batting.
                if (side == 0)
                    shown = started && (i < n || (i == n && !(between_halves && batting == 0)));
                else
                    shown = i < n || current;
            }
            const std::string key = "V" + column + "T" + std::to_string(side + 1);
            // i - 1 indexes line_score, so innings past the stored ones print an empty cell
            // instead of reading beyond the array.
            const bool in_range = i >= 1 && i <= SCHEDULED_GAME_INNINGS;
            box->set_token(key.c_str(), shown && in_range ? text_cell(int_to_text(game.line_score[side][i - 1]), current).c_str() : "");
        }
    }
    for (int32_t side = 0; side < 2; ++side) {
        const std::string team = "T" + std::to_string(side + 1);
        box->set_token(("VR" + team).c_str(), text_cell(int_to_text(game.runs[side]), true).c_str());
        box->set_token(("VH" + team).c_str(), text_cell(int_to_text(game.hits[side]), true).c_str());
        box->set_token(("VE" + team).c_str(), text_cell(int_to_text(game.errors[side]), true).c_str());
    }
}

// Each link depends on its own broadcast setting; when that is off, its token is not set here.
void set_links(TEMPLATES_ENGINE* box, const SCHEDULED_GAME& game, const WORLD& world)
{
    if (world.settings.broadcast_box_scores) {
        TEMPLATES_ENGINE* link = report_template("rts_box_link_box_scores.tpl");
        link->set_token("GAME_ID", int_to_text(game.game_id));
        box->set_token("BOXSCORE", text_of(link).c_str());
    }
    if (world.settings.broadcast_game_logs) {
        TEMPLATES_ENGINE* link = report_template("rts_box_link_game_log.tpl");
        link->set_token("GAME_ID", int_to_text(game.game_id));
        box->set_token("GAMELOG", text_of(link).c_str());
    }
}

// The notes become part of the HTML, so running_notes escapes names and play texts before passing
// them in.
std::string note_line(const std::string& notes, bool bold)
{
    TEMPLATES_ENGINE* line = report_template(bold ? "rts_box_line_notes_bold.tpl" : "rts_box_line_notes.tpl");
    line->set_token("NOTES", notes.c_str());
    return text_of(line);
}

// Start times are worked out for the active manager's time zone. Without a database or a manager
// the zone is 0.
float manager_zone()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->time_zone : 0.0f;
}

// Before the game has begun the notes name the two starting pitchers; afterwards they give the
// current batter and pitcher and the latest play. The game must have a scheduled game, which is
// read without a check; fill_columns lets in no others.
std::string running_notes(const GAME& game, int32_t league_id)
{
    std::string notes;
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    if (game.game_seconds <= 0) {
        const int32_t team_ids[2] = {scheduled.away_team, scheduled.home_team};
        for (int32_t side = 0; side < 2; ++side) {
            TEAM* team = find_team(team_ids[side]);
            // The pitcher already set for the side goes first, and the team's probable starter
            // stands in only when there is none. If neither is found, or the team is unknown, the
            // side gets no line.
            PLAYER* starter = game.side_pitcher[side];
            if (!starter && team)
                starter = find_player(team->get_probable_starter(0));
            if (!team || !starter)
                continue;
            std::string text = escaped(DATABASE::get_team_abbreviation(team->team_id, current_database)) + ": " +
                               throws_text(starter->throws, false) + "HP " + escaped(starter->get_full_name(false).c_str());
            // pitching_totals is read only after this call has worked it out for the league. A
            // starter without a game in it is named without a record, so no "0-0" with an empty
            // average appears.
            starter->calc_pitching_stats(league_id, 0, 0, 1, -1);
            const PITCHING_STATS& season = starter->pitching_totals;
            if (season.g > 0)
                text += std::string(" (") + int_to_text(season.w) + "-" + int_to_text(season.l) + ", " +
                        decimal_to_text(2, season.era) + ")";
            notes += note_line(text, false);
        }
        return notes;
    }
    // Between halves batter and pitcher are left out, but the latest play below is still added.
    if (!game.half_inning_changed) {
        if (const PLAYER* batter = game.batter) {
            std::string text = "Batting: " + escaped(batter->get_full_name(false).c_str()) + " - " +
                               game_position_abbreviation(batter->game_block.game_position);
            // A batter with neither an at-bat nor a walk in this game is named without brackets.
            if (const BASIC_BATTING_STATS* line = batter->game_block.game_batting_line)
                if (line->ab > 0 || line->bb > 0)
                    text += " (" + batting_counts(*line, true) + ")";
            notes += note_line(text, false);
        }
        if (const PLAYER* pitcher = game.pitcher) {
            std::string text = "Pitching: " + escaped(pitcher->get_full_name(false).c_str());
            if (const BASIC_PITCHING_STATS* line = pitcher->game_block.game_pitching_line)
                text += " (" + pitching_text(*line) + ")";
            notes += note_line(text, false);
        }
    }
    const int count = game.play_line_count();
    // The last line has index count - 1; with no lines yet there is nothing to ask for, and an
    // empty line adds no note.
    const char* play = count > 0 ? game.play_line_text(count - 1) : nullptr;
    if (play && play[0])
        notes += note_line(escaped(play), false);
    return notes;
}

std::string running_box(GAME* game, const WORLD& world, int32_t league_id)
{
    const SCHEDULED_GAME& scheduled = *game->scheduled_game;
    TEMPLATES_ENGINE* box = report_template("rts_box_game_running.tpl");
    const bool started = game->game_seconds > 0;
    set_team_tokens(box, 1, find_team(scheduled.away_team));
    set_team_tokens(box, 2, find_team(scheduled.home_team));
    // The side at bat gets class b. Before the start both get n, whatever batting_side holds.
    box->set_token("LINK_CLASS1", started && game->batting_side == 0 ? "b" : "n");
    box->set_token("LINK_CLASS2", started && game->batting_side == 1 ? "b" : "n");
    set_linescore(box, scheduled, game);
    box->set_text_token("TITLE", rts_running_title(*game).c_str());
    // Bases, balls, strikes and outs mean nothing before the first play, so these tokens are set
    // only once the game clock has moved.
    if (started) {
        box->set_token("BASES", rts_bases_text(*game).c_str());
        box->set_token("VB", int_to_text(game->balls));
        box->set_token("VS", int_to_text(game->strikes));
        // Between halves the box shows three outs without looking at the game's own count.
        box->set_token("VO", game->half_inning_changed ? "3" : int_to_text(game->outs));
    }
    box->set_token("NOTES", running_notes(*game, league_id).c_str());
    set_links(box, scheduled, world);
    return text_of(box);
}

// Gives "W: link (5-3) " for a decision and "S: link (12) " for a save. An id without a player, as
// in a game without a save, gives an empty text. The closing blank parts one note from the next,
// so the caller can simply join them.
std::string pitcher_note(const char* mark, int32_t id, const SCHEDULED_GAME& game, int32_t stats_detail, bool saves)
{
    PLAYER* pitcher = find_player(id);
    if (!pitcher)
        return "";
    std::string text = std::string(mark) + ": " + pitcher->get_html_link();
    if (stats_detail > 0) {
        // The totals are worked out up to this game before they are read, so the record in the box
        // belongs to the day of the game. With stats_detail at 0 the name stands without a record.
        pitcher->calc_pitching_stats_to_game(game.game_id, game.league_id, 0);
        const PITCHING_STATS& season = pitcher->pitching_totals;
        text += saves ? std::string(" (") + int_to_text(season.s) + ")"
                      : std::string(" (") + int_to_text(season.w) + "-" + int_to_text(season.l) + ")";
    }
    return text + " ";
}

// The game's home-run hitters grouped by team: "ABC: link 2 (14), link (3)".
std::string home_run_notes(const SCHEDULED_GAME& game)
{
    std::string groups[2];
    std::vector<GAME_HOME_RUN_HITTER> hitters;
    collect_game_home_run_hitters(*current_database, game.game_id, &hitters);
    for (const GAME_HOME_RUN_HITTER& hitter : hitters) {
        PLAYER* player = hitter.player;
        const int32_t home_runs = hitter.home_runs;
        const int32_t team_id = hitter.team_id;
        // Group 0 is the away team and is printed first; a hitter of any other team id falls into
        // group 1.
        const int32_t group = team_id == game.away_team ? 0 : 1;
        const int32_t opponent_team_id = 0;
        // Works out batting_totals up to this game; the hr read below is that total, while
        // home_runs counts this game alone. Two homers that bring a player to 14 read "link 2
        // (14)", a single one that is his third "link (3)".
        player->calc_batting_stats_to_game(game.game_id, game.league_id, opponent_team_id);
        std::string& text = groups[group];
        // The first hitter of a group brings the team's abbreviation, later ones only a comma.
        if (text.empty())
            text = escaped(DATABASE::get_team_abbreviation(team_id, current_database)) + ": ";
        else
            text += ", ";
        text += player->get_html_link();
        text += " ";
        if (home_runs > 1)
            text += std::string(int_to_text(home_runs)) + " ";
        text += std::string("(") + int_to_text(player->batting_totals.hr) + ")";
    }
    // The two blanks between the groups are wanted only when both teams have a hitter.
    if (groups[0].empty())
        return groups[1];
    return groups[1].empty() ? groups[0] : groups[0] + "  " + groups[1];
}

std::string finished_box(SCHEDULED_GAME* game, const WORLD& world, const LEAGUE& league)
{
    TEMPLATES_ENGINE* box = report_template("rts_box_game_finished.tpl");
    set_team_tokens(box, 1, find_team(game->away_team));
    set_team_tokens(box, 2, find_team(game->home_team));
    // Index 0 of runs is the away side, matching token 1. The winner gets class b; with equal runs
    // both sides stay n.
    box->set_token("LINK_CLASS1", game->runs[0] > game->runs[1] ? "b" : "n");
    box->set_token("LINK_CLASS2", game->runs[1] > game->runs[0] ? "b" : "n");
    set_linescore(box, *game, nullptr);
    box->set_token("TITLE", rts_finished_title(game->innings).c_str());
    std::string notes = pitcher_note("W", game->winning_pitcher, *game, league.stats_detail, false) +
                        pitcher_note("L", game->losing_pitcher, *game, league.stats_detail, false) +
                        pitcher_note("S", game->save_pitcher, *game, league.stats_detail, true);
    const std::string home_runs = league.stats_detail > 0 ? home_run_notes(*game) : "";
    notes += "<br>HR - " + (home_runs.empty() ? std::string("None") : home_runs);
    box->set_token("NOTES", notes.c_str());
    set_links(box, *game, world);
    return text_of(box);
}

std::string box_of(const BOX_ENTRY& entry, const WORLD& world, const LEAGUE& league)
{
    if (entry.running)
        return running_box(entry.running, world, league.league_id);
    return entry.finished ? finished_box(entry.finished, world, league) : "";
}

// ---- Scoring updates and top performers ------------------------------------

std::string scoring_updates(const WORLD& world, int32_t league_id)
{
    std::string lines;
    // Updates are read from the end of the list, so the newest stands on top. The limit counts
    // entries looked at, not lines written: with 12 entries the indexes 11 down to 7 are read, and
    // those of other leagues are passed over.
    const int32_t newest = world.score_updates.count - 1;
    for (int32_t i = newest; i >= 0 && i > newest - SCORING_UPDATES_SHOWN; --i) {
        const auto* update = static_cast<const SCORE_UPDATE*>(world.score_updates.get(i));
        if (!update)
            continue;
        const TEAM* teams[2] = {find_team(update->team_ids[0]), find_team(update->team_ids[1])};
        // An update belongs here through its own league id or through the league of either team,
        // the same rule belongs_to_league uses for games.
        const bool ours = update->league_id == league_id || (teams[0] && teams[0]->league_id == league_id) ||
                          (teams[1] && teams[1]->league_id == league_id);
        if (!ours)
            continue;
        TEMPLATES_ENGINE* line = report_template("rts_scoring_updates_line.tpl");
        // Any side value other than 1 counts as 0, which keeps the index within the two teams.
        const int32_t scoring = update->side == 1 ? 1 : 0;
        KELM_STRING logo;
        if (teams[scoring])
            teams[scoring]->get_logo_file_name(&logo, true);
        line->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
        line->set_token("TEAM_ID", int_to_text(update->team_ids[scoring]));
        std::vector<std::string> cells;
        for (int32_t n = 0; n < 2; ++n) {
            if (!teams[n])
                continue;
            const bool bold = n == scoring;
            const std::string key = "TEAM" + std::to_string(n + 1);
            KELM_STRING team_logo;
            teams[n]->get_logo_file_name(&team_logo, true);
            TEMPLATES_ENGINE* link = report_template(bold ? "rts_scoring_updates_team_link_bold.tpl"
                                                          : "rts_scoring_updates_team_link.tpl");
            link->set_token("TEAM_ID", int_to_text(teams[n]->team_id));
            link->set_text_token("TEAM_ABBR", DATABASE::get_team_abbreviation(teams[n]->team_id, current_database));
            const std::string abbreviation = text_of(link);
            auto text = [&](const std::string& value) {
                TEMPLATES_ENGINE* cell =
                    report_template(bold ? "rts_scoring_updates_text_bold.tpl" : "rts_scoring_updates_text.tpl");
                cell->set_token("TEXT", value.c_str());
                return text_of(cell);
            };
            const std::string name = text(escaped(teams[n]->name.c_str()));
            const std::string runs = text(int_to_text(update->runs[n]));
            // Only the scoring team's row names the inning; the other row gets a hard blank in its
            // place.
            const std::string inning = text(bold ? ordinal_text(update->inning) : "&nbsp;");
            line->set_image_tokens("../images/team_logos/", team_logo.c_str(), (key + "_LOGO_").c_str());
            line->set_token((key + "ABBR").c_str(), abbreviation.c_str());
            line->set_token((key + "NAME").c_str(), name.c_str());
            line->set_token((key + "RUNS").c_str(), runs.c_str());
            line->set_token((key + "INNING").c_str(), inning.c_str());
        }
        line->set_text_token("TEXT", update->text.c_str());
        lines += text_of(line);
    }
    TEMPLATES_ENGINE* frame = report_template("rts_scoring_updates.tpl");
    frame->set_token("LINES", lines.c_str());
    return text_of(frame);
}

// Takes the performers in the order collect_day_performers gives them and does not sort them
// again.
std::string top_performers(const WORLD& world, int32_t league_id)
{
    std::vector<DAY_PERFORMER> list;
    collect_day_performers(*current_database, world, league_id, &list);
    std::string lines;
    int32_t written = 0;
    for (const DAY_PERFORMER& performer : list) {
        if (written >= TOP_PERFORMERS_SHOWN)
            break;
        const std::string text =
            performer.pitcher ? pitching_text(performer.pitching) : batting_counts(performer.batting, false);
        // A performer without anything to print is passed over before written goes up, so he does
        // not use up one of the ten places.
        if (text.empty())
            continue;
        TEMPLATES_ENGINE* line = report_template("rts_top_performers_line.tpl");
        line->set_token("PLAYER_ID", int_to_text(performer.player->id));
        line->set_text_token("PLAYER_NAME", performer.player->get_full_name(false).c_str());
        line->set_token("TEAM_ID", int_to_text(performer.player->team_id));
        line->set_text_token("TEAM_ABBR", DATABASE::get_team_abbreviation(performer.player->team_id, current_database));
        line->set_token("TEXT", text.c_str());
        lines += text_of(line);
        ++written;
    }
    TEMPLATES_ENGINE* frame = report_template("rts_top_performers.tpl");
    frame->set_token("LINES", lines.c_str());
    return text_of(frame);
}

// ---- One league's section ------------------------------------------------------

void fill_columns(const LEAGUE& league, WORLD* world, const std::vector<SCHEDULED_GAME*>& today, int32_t user_sub)
{
    clear_rts_columns();
    const int32_t subs = league.count_sub_leagues();
    if (subs == 0)
        return;
    std::vector<GAME*> running;
    for (int32_t i = 0; i < world->games_in_progress.count; ++i) {
        GAME* game = static_cast<GAME*>(world->games_in_progress.get(i));
        const SCHEDULED_GAME* scheduled = game ? game->scheduled_game : nullptr;
        // A game already marked as played is left out here even if it is still in the progress
        // list; finished games come from today's list instead, so one game cannot get two boxes.
        if (scheduled && !scheduled->played && has_both_teams(*scheduled) && belongs_to_league(*scheduled, league.league_id))
            running.push_back(game);
    }
    std::vector<SCHEDULED_GAME*> finished;
    for (SCHEDULED_GAME* game : today)
        if (game->played && has_both_teams(*game))
            finished.push_back(game);
    // With one sub-league the games simply take turns. column carries over from the first loop to
    // the second: three running games go left, right, left, and the first finished one then goes
    // right.
    if (subs == 1) {
        int32_t column = 0;
        for (GAME* game : running) {
            rts_columns[column].push_back({game, nullptr});
            column = 1 - column;
        }
        for (SCHEDULED_GAME* game : finished) {
            rts_columns[column].push_back({nullptr, game});
            column = 1 - column;
        }
        return;
    }
    // The home team alone decides the column. An unknown home team gives -1, which matches neither
    // column, so that game is left out.
    auto home_sub = [](const SCHEDULED_GAME& game) {
        const TEAM* home = find_team(game.home_team);
        return home ? home->sub_league_id : -1;
    };
    for (int32_t p = 0; p < 2; ++p) {
        // The manager's own sub-league goes to the left: with user_sub 1 column 0 takes sub-league
        // 1 and column 1 takes sub-league 0; with user_sub 0 the order stays as it is.
        const int32_t sub = user_sub != 0 ? 1 - p : p;
        for (GAME* game : running)
            if (home_sub(*game->scheduled_game) == sub)
                rts_columns[p].push_back({game, nullptr});
        for (SCHEDULED_GAME* game : finished)
            if (home_sub(*game) == sub)
                rts_columns[p].push_back({nullptr, game});
    }
}

// A missing template counts as a failed write instead of being dereferenced.
bool write_part(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    return engine && engine->append_buffer_to_file(file);
}

// Returns true when nothing went wrong, which includes a league that has nothing to show. False
// means that at least one part could not be written.
bool write_league_section(LEAGUE* league, WORLD* world, int32_t user_sub, DATA_FILE* file)
{
    PTRARRAY list;
    world->get_games_on_date(&list, league->league_id, world->current_date);
    std::vector<SCHEDULED_GAME*> today;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
            today.push_back(game);
    const float zone = manager_zone();
    // Latest start first. The sort is stable, so games starting at the same time keep the order in
    // which the world listed them.
    std::stable_sort(today.begin(), today.end(), [zone](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        return a->get_universal_start_time(zone) > b->get_universal_start_time(zone);
    });
    // A section needs a finished game of today or a game in progress; the progress list is
    // searched only when the first test finds nothing.
    bool wanted = std::any_of(today.begin(), today.end(),
                              [](const SCHEDULED_GAME* game) { return game->played && has_both_teams(*game); });
    for (int32_t i = 0; !wanted && i < world->games_in_progress.count; ++i) {
        const GAME* game = static_cast<const GAME*>(world->games_in_progress.get(i));
        wanted = game && game->scheduled_game && game->scheduled_game->league_id == league->league_id;
    }
    // A league without such games writes nothing at all, and that is no failure.
    if (!wanted)
        return true;
    const std::string updates = scoring_updates(*world, league->league_id);
    const std::string performers = top_performers(*world, league->league_id);
    TEMPLATES_ENGINE* top = report_template("rts_league_top.tpl");
    top->set_token("LEAGUE_ID", int_to_text(league->league_id));
    top->set_text_token("LEAGUE_NAME", league->name.c_str());
    top->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    top->set_text_token("LEAGUE_NAME_UPPER", upper(league->name.c_str()).c_str());
    top->set_text_token("LEAGUE_ABBR_UPPER", upper(league->abbr.c_str()).c_str());
    KELM_STRING logo;
    league->get_logo_file_name(&logo, true);
    top->set_image_tokens("../images/league_logos/", logo.c_str(), "LEAGUE_LOGO_");
    top->set_text_token("DATE", get_date_string(world->current_date, LEAGUE_DATE_STYLE).c_str());
    top->set_token("SCORING_UPDATES", updates.c_str());
    top->set_token("TOP_PERFORMERS", performers.c_str());
    bool written = write_part(top, file);
    if (league->count_sub_leagues() > 1) {
        TEMPLATES_ENGINE* titles = report_template("rts_sub_league_title.tpl");
        std::string names[2];
        for (int32_t s = 0; s < 2; ++s)
            names[s] = upper((std::string(league->get_sub_league(s)->name.c_str()) + " Games").c_str());
        // Has to follow the same rule as fill_columns, or the titles would stand above the wrong
        // columns.
        if (user_sub != 0)
            std::swap(names[0], names[1]);
        titles->set_text_token("SL1_TITLE", names[0].c_str());
        titles->set_text_token("SL2_TITLE", names[1].c_str());
        // The write stands before written in the condition, so the remaining parts are still
        // attempted after a failure while the failure is kept in the result.
        written = write_part(titles, file) && written;
    }
    fill_columns(*league, world, today, user_sub);
    // The longer column sets the number of rows; the shorter one is filled up with empty boxes.
    // With 5 and 3 games there are 5 rows, the last two with an empty right side.
    const size_t rows = std::max(rts_columns[0].size(), rts_columns[1].size());
    for (size_t r = 0; r < rows; ++r) {
        const std::string boxes[2] = {r < rts_columns[0].size() ? box_of(rts_columns[0][r], *world, *league) : "",
                                      r < rts_columns[1].size() ? box_of(rts_columns[1][r], *world, *league) : ""};
        TEMPLATES_ENGINE* row = report_template("rts_page_line.tpl");
        row->set_token("BOX1", boxes[0].c_str());
        row->set_token("BOX2", boxes[1].c_str());
        written = write_part(row, file) && written;
    }
    return written;
}

}  // namespace

// The first of the nine innings shown: 0 to 9 innings give 1, 10 give 2 and 12 give 4.
int32_t rts_first_inning(int32_t innings)
{
    return std::max(innings - 9, 0) + 1;
}

// One digit per base, joined by underscores: runners at indexes 0 and 2 give "1_0_1", empty bases
// "0_0_0".
std::string rts_bases_text(const GAME& game)
{
    std::string text;
    for (int32_t base = 0; base < 3; ++base)
        text += std::string(base ? "_" : "") + (game.runner[base] ? "1" : "0");
    return text;
}

// The innings are named only for games that went past nine: 9 gives "FINAL", 11 gives "FINAL
// (11)".
std::string rts_finished_title(int32_t innings)
{
    return innings > 9 ? "FINAL (" + std::to_string(innings) + ")" : "FINAL";
}

std::string rts_running_title(const GAME& game)
{
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (!scheduled)
        return "";
    // The order of the checks matters: a game not yet begun shows its start time even if a delay
    // is marked, and a delay hides the inning.
    if (game.game_seconds <= 0)
        return format_game_time(int16_t(scheduled->get_universal_start_time(manager_zone())), true);
    if (game.delay_happened)
        return "Delayed";
    const int32_t n = scheduled->innings;
    // With side 0 due up the inning count has already moved on, so the half that ended belongs to
    // n - 1: a count of 6 is titled as the end of the 5th. With side 1 due up the count still
    // stands at the inning whose top has just ended.
    if (game.half_inning_changed)
        return game.batting_side == 0 ? std::string("End ") + ordinal_text(n - 1) : std::string("Mid ") + ordinal_text(n);
    return std::string(game.batting_side == 1 ? "Btm " : "Top ") + ordinal_text(n);
}

// final_page only changes the file name asked for. True means that all parts were written and the
// file was closed without error; without a world, a folder or a target file it gives up before
// writing.
bool make_real_time_sim_page(bool final_page)
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    rts_page_name.set("");
    if (!world || !database->real_time_sim_folder)
        return false;
    const std::string name = real_time_sim_page_name(final_page ? 1 : 0, world->current_date);
    TEMPLATES_ENGINE* top = report_template("rts_page_top.tpl");
    set_head_bits_token(top);
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(name.c_str(), database->real_time_sim_folder);
    if (!file)
        return false;
    top->set_text_token("TITLE", (std::string("Real Time Simulation ") +
                                  get_date_string(world->current_date, TITLE_DATE_STYLE).c_str()).c_str());
    top->set_token("INTERVAL", int_to_text(int32_t(world->settings.broadcast_interval)));
    bool written = write_part(top, file);
    // Stays 0, the leagues' own order, when there is no active manager or his team is not found.
    int32_t user_sub = 0;
    const HUMAN_MANAGER* manager = database->active_human_manager;
    if (const TEAM* team = manager ? find_team(manager->team_id) : nullptr)
        user_sub = team->sub_league_id;
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (league && league->rts_broadcast)
            written = write_league_section(league, world, user_sub, file) && written;
    }
    clear_rts_columns();
    TEMPLATES_ENGINE* bottom = report_template("rts_page_bottom.tpl");
    set_page_footer_tokens(bottom);
    written = write_part(bottom, file) && written;
    // Closing comes first in the condition, so the file is closed even after a failed write, and
    // an error on closing makes the whole page count as failed.
    written = TEMPLATES_ENGINE::close_target_file(file) && written;
    // Done last, after the final use of a template by this page.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
    if (written)
        rts_page_name.set(name.c_str());
    return written;
}

// Gives code outside this unit the same pitching line that the boxes and the top performers use.
std::string rts_pitching_text(const BASIC_PITCHING_STATS& line)
{
    return pitching_text(line);
}
