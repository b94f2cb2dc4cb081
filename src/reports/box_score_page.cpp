/*
 * Builds the HTML page of one game from cached templates and writes it to the database's
 * box-scores folder. write_box_score_page checks its input, prepares the shared texts, then has
 * each section rendered to a plain string: scoreboard, recap, batting and pitching tables with
 * their notes, and game notes. The page's own tokens are set after that, because the sections load
 * their templates from the same cache as the page. Side 0 is the visitors and side 1 the home team
 * throughout, in the game's arrays as in the local ones. The three functions outside the unnamed
 * namespace besides the page writer format a name, an inning cell and a pitcher's decision.
 */
#include "reports/box_score_page.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/colour.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "reports/box_score_notes.h"
#include "reports/box_score_recap.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int SUBTITLE_DATE_STYLE = 8;
constexpr int TITLE_DATE_STYLE = 2;
// Indexed by side. The words are spliced into the scoreboard's token names, so side 1 yields
// COLUMNS_HOME_TEAM and HOME_R; changing a word here breaks the match with the template.
const char* const SIDE_WORDS[2] = {"VISITOR", "HOME"};

// Works on a KELM_STRING copy, so the caller's text keeps its case and can fill both the plain and
// the _UPPER token.
std::string upper(const std::string& text)
{
    KELM_STRING value(text.c_str());
    value.to_upper();
    return value.c_str();
}

// Copies the engine's text into the caller's string, after which the same template can be loaded
// for the next cell. A null engine adds nothing, so callers may pass the result of a load straight
// in and a missing template merely leaves its piece out.
void append_output(std::string* out, TEMPLATES_ENGINE* engine)
{
    if (engine)
        out->append(engine->get_text(), engine->get_text_length());
}

// The team's name with its nickname, when it has one.
std::string team_title(const TEAM* team)
{
    return team ? team->get_team_name(true) : "";
}

// Filled once by write_box_score_page and then read by both the scoreboard and the page header.
// The DATE token differs between them: the scoreboard gets the long form, the page the short one.
struct PAGE_TEXTS {
    std::string subtitle;
    std::string match;
    std::string date_long;
    std::string date_short;
};

// Needs a game with a league and a scheduled game, both of which write_box_score_page has checked;
// a missing team is tolerated and gives an empty name.
void set_header_values(TEMPLATES_ENGINE* page, const GAME& game, const PAGE_TEXTS& texts)
{
    const LEAGUE* league = game.league;
    page->set_text_token("SUBTITLE", texts.subtitle.c_str());
    page->set_text_token("SUBTITLE_UPPER", upper(texts.subtitle).c_str());
    page->set_token("GAME_ID", std::to_string(game.scheduled_game->game_id).c_str());
    page->set_text_token("HEADERTITLE", texts.match.c_str());
    page->set_text_token("HEADERTITLE_UPPER", upper(texts.match).c_str());
    for (int32_t side = 0; side < 2; ++side) {
        // The bare team name goes here, whereas HEADERTITLE uses the match text built from
        // team_title.
        const std::string name = game.teams[side] ? game.teams[side]->name.c_str() : "";
        const std::string key = side ? "HOME_NAME" : "VISITOR_NAME";
        page->set_text_token(key.c_str(), name.c_str());
        page->set_text_token((key + "_UPPER").c_str(), upper(name).c_str());
    }
    // With the abbreviation ABC, the match "Reds at Blues" and a short date D, this reads "ABC Box
    // Scores, Reds at Blues, D".
    const std::string title = std::string(league->abbr.c_str()) + " Box Scores, " + texts.match + ", " + texts.date_short;
    page->set_text_token("TITLE", title.c_str());
    page->set_text_token("TITLE_UPPER", upper(title).c_str());
    page->set_token("LEAGUE_ID", std::to_string(league->league_id).c_str());
    page->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    page->set_text_token("LEAGUE_NAME_UPPER", upper(league->name.c_str()).c_str());
    KELM_STRING logo;
    league->get_logo_file_name(&logo, true);
    page->set_image_tokens("../images/league_logos/", logo.c_str(), "LEAGUE_LOGO_");
    char colour[8];
    page->set_token("LEAGUE_FG_COLOR", colour_to_html(league->get_text_color(), colour));
    page->set_token("LEAGUE_BG_COLOR", colour_to_html(league->get_background_color(), colour));
    page->set_text_token("DATE", texts.date_short.c_str());
}

// Chooses one of four templates by side and by who is ahead, and returns the filled cell as text.
// It is called before the scoreboard template is loaded.
std::string team_name_cell(const GAME& game, int32_t side)
{
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    // The comparison is strict, so in a tie neither team gets the leading template. 1 - side is
    // the opponent's index.
    const bool leading = scheduled.runs[side] > scheduled.runs[1 - side];
    const int32_t index = side ? (leading ? E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME_LEADING
                                          : E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME)
                               : (leading ? E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR_LEADING
                                          : E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR);
    TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::load_template_from_cache(index);
    if (!cell)
        return "";
    const TEAM* team = game.teams[side];
    std::string name = team_title(team);
    // The won-lost record, such as " (10-5)", is added when a regular-season game is over; other
    // kinds of game and games in progress show the bare name.
    if (team && game.game_over && scheduled.game_type == GAME_TYPE_REGULAR_SEASON)
        name += std::string(" (") + std::to_string(int16_t(team->standing.w)) + "-" +
                std::to_string(int16_t(team->standing.l)) + ")";
    cell->set_text_token("TEAM_NAME", name.c_str());
    const std::string id_text = std::to_string(team ? team->team_id : 0);
    const char* id = id_text.c_str();
    // The cell belongs to one team, so the same id goes under all three token names and the
    // template may use whichever it has. Without a team the id is 0.
    cell->set_token("TEAMIDVISITOR", id);
    cell->set_token("TEAMIDHOME", id);
    cell->set_token("TEAM_ID", id);
    // An all-star team has no club page: its name stays text.
    KELM_STRING shown(name.c_str());
    // The name is escaped before the anchor is put round it; escaping the finished link would turn
    // its tags into visible text.
    shown.escape_html();
    const bool linked = team && !team->allstar_team;
    // The concatenated string is a temporary, and its c_str() stays valid until the end of this
    // full expression, which includes the call. Storing the pointer for later use would leave it
    // dangling.
    cell->set_token("TEAM_LINK", linked ? ("<a href=\"../teams/team_" + id_text + ".html\">" + shown.c_str() + "</a>").c_str()
                                        : shown.c_str());
    std::string out;
    append_output(&out, cell);
    return out;
}

// Renders the inning titles, team names and inning values into strings, then places them in the
// board template. Both loops run over the innings recorded in the scheduled game, so titles and
// values stay aligned in extra innings as well.
std::string scoreboard(const GAME& game, const PAGE_TEXTS& texts)
{
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    // The cells are filled first: each section's templates share the cache.
    std::string titles;
    for (int32_t inning = 1; inning <= scheduled.innings; ++inning) {
        TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_SCOREBOARD_COLUMN_TITLE);
        if (cell)
            cell->set_token("TITLE", std::to_string(int16_t(inning)).c_str());
        append_output(&titles, cell);
    }
    std::string names[2], columns[2];
    for (int32_t side = 0; side < 2; ++side) {
        names[side] = team_name_cell(game, side);
        const int32_t index = side ? E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_HOME : E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_VISITOR;
        for (int32_t inning = 1; inning <= scheduled.innings; ++inning) {
            TEMPLATES_ENGINE* cell = TEMPLATES_ENGINE::load_template_from_cache(index);
            if (cell)
                cell->set_token("VALUE", box_score_inning_cell(scheduled, side, inning).c_str());
            append_output(&columns[side], cell);
        }
    }
    TEMPLATES_ENGINE* board = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_SCOREBOARD);
    if (!board)
        return "";
    board->set_text_token("DATE", texts.date_long.c_str());
    board->set_text_token("Subtitle", texts.subtitle.c_str());
    board->set_text_token("SUBTITLE_UPPER", upper(texts.subtitle).c_str());
    board->set_token("GAME_ID", std::to_string(scheduled.game_id).c_str());
    board->set_text_token("LEAGUE_NAME", game.league->name.c_str());
    board->set_text_token("LEAGUE_NAME_UPPER", upper(game.league->name.c_str()).c_str());
    board->set_text_token("HEADERTITLE", texts.match.c_str());
    board->set_text_token("HEADERTITLE_UPPER", upper(texts.match).c_str());
    for (int32_t side = 0; side < 2; ++side) {
        // Declared inside the loop so that a side without a team gets an empty logo name instead
        // of the other side's.
        KELM_STRING logo;
        if (game.teams[side])
            game.teams[side]->get_logo_file_name(&logo, true);
        board->set_image_tokens("../images/team_logos/", logo.c_str(),
                                side ? "LOGO_URL_HOME_TEAM_" : "LOGO_URL_VISITOR_TEAM_");
    }
    // The count follows the innings played: nine give 13, ten give 14.
    board->set_token("NUMBER_OF_COLUMNS", std::to_string(int16_t(scheduled.innings + 4)).c_str());
    board->set_token("TEAMIDVISITOR", std::to_string(game.teams[0] ? game.teams[0]->team_id : 0).c_str());
    board->set_token("TEAMIDHOME", std::to_string(game.teams[1] ? game.teams[1]->team_id : 0).c_str());
    // These strings are finished template output, markup included, and so go in through set_token,
    // unlike the names and dates above.
    board->set_token("COLUMNS_TITLES", titles.c_str());
    for (int32_t side = 0; side < 2; ++side) {
        const std::string word = SIDE_WORDS[side];
        board->set_token(("NAME_" + word + "_TEAM").c_str(), names[side].c_str());
        board->set_token(("COLUMNS_" + word + "_TEAM").c_str(), columns[side].c_str());
        board->set_token((word + "_R").c_str(), std::to_string(scheduled.runs[side]).c_str());
        board->set_token((word + "_H").c_str(), std::to_string(scheduled.hits[side]).c_str());
        board->set_token((word + "_E").c_str(), std::to_string(scheduled.errors[side]).c_str());
    }
    std::string out;
    append_output(&out, board);
    return out;
}

// Returns an empty string when there is no recap text or no template; the page then sets its RECAP
// token to nothing, and the recap's surrounding markup is left out too.
std::string recap_block(const GAME& game)
{
    const KELM_STRING& text = game.scheduled_game->recap_text;
    if (text.is_empty())
        return "";
    TEMPLATES_ENGINE* recap = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_RECAP);
    if (!recap)
        return "";
    recap->set_token("RECAP", box_score_recap_html(text.c_str(), true).c_str());
    std::string out;
    append_output(&out, recap);
    return out;
}

std::string positions_text(const PLAYER& player)
{
    std::string text;
    // Zero ends the list early; a full array simply runs to its last element. Two positions before
    // the first zero give two abbreviations with one comma between them.
    for (uint8_t position : player.game_block.game_positions_played) {
        if (!position)
            break;
        if (!text.empty())
            text += ", ";
        text += game_position_abbreviation(position);
    }
    return text;
}

// Running sums over one side's batting rows. batting_table makes a fresh one for each side, and
// the zero initialisers are what the sums start from.
struct BATTING_TOTALS {
    int32_t ab = 0, r = 0, h = 0, rbi = 0, bb = 0, k = 0, lob = 0;
};

// Adds the player's figures to the totals before anything can fail, so the totals row still counts
// him if the row template is missing.
void batting_row(const GAME& game, PLAYER* player, bool first_of_slot, BATTING_TOTALS* totals, std::string* out)
{
    // Stands in for a player who has no batting line, so the code below can read a line without
    // testing the pointer each time. It is static, so the reference stays valid and one object
    // serves every call.
    static const BASIC_BATTING_STATS no_line;
    const BASIC_BATTING_STATS& line = player->game_block.game_batting_line ? *player->game_block.game_batting_line : no_line;
    totals->ab += line.ab;
    totals->r += line.r;
    totals->h += line.h;
    totals->rbi += line.rbi;
    totals->bb += line.bb;
    totals->k += line.k;
    totals->lob += player->game_block.left_on_base_total;
    // Has to come before AVG, HR and TRBI are set below, since those are read from batting_totals,
    // which this call recomputes for the kind of game.
    refresh_box_score_batting_cache(game, player);
    TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_BATTING_LINE);
    if (!row)
        return;
    // The first player of a batting slot stands at the margin; those who followed him in the slot
    // are indented with non-breaking spaces, which a browser does not collapse.
    std::string spacer = first_of_slot ? "" : "&#160;&#160; ";
    const int16_t letter = player->game_block.substitution_number;
    // Numbers 1 to 26 become the letters a to z: 3 gives 'a' + 2, shown as "c-". Zero or a number
    // outside that range adds no letter.
    if (letter > 0 && letter <= 26)
        spacer += std::string(1, char('a' + letter - 1)) + "-";
    row->set_token("Spacer", spacer.c_str());
    row->set_token("Player_URL", player->make_html_file_name().c_str());
    row->set_text_token("Player_Name", box_score_name(player).c_str());
    row->set_token("Player_Position", positions_text(*player).c_str());
    row->set_token("AB", std::to_string(line.ab).c_str());
    row->set_token("R", std::to_string(line.r).c_str());
    row->set_token("H", std::to_string(line.h).c_str());
    row->set_token("RBI", std::to_string(line.rbi).c_str());
    row->set_token("BB", std::to_string(line.bb).c_str());
    row->set_token("K", std::to_string(line.k).c_str());
    // Left on base comes from the player's game block, not from the batting line, so it is shown
    // even for a player without a line.
    row->set_token("LOB", std::to_string(player->game_block.left_on_base_total).c_str());
    row->set_token("AVG", average_to_text_3(player->batting_totals.avg));
    row->set_token("HR", std::to_string(player->batting_totals.hr).c_str());
    row->set_token("TRBI", std::to_string(player->batting_totals.rbi).c_str());
    append_output(out, row);
}

std::string batting_table(const GAME& game, int32_t side)
{
    std::string out;
    append_output(&out, TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_BATTING_HEADER));
    BATTING_TOTALS totals;
    // Goes slot by slot, then through each slot's players in stored order, which places
    // substitutes under the man they followed. The second bound keeps the index inside the array
    // if the count is larger than GAME_SPOT_PLAYERS. A null entry is skipped but still uses up its
    // index, so whoever comes after a null first entry is indented.
    for (int32_t slot = 0; slot < 9; ++slot)
        for (int32_t k = 0; k < game.spot_player_count[side][slot] && k < GAME_SPOT_PLAYERS; ++k)
            if (PLAYER* player = game.spot_players[side][slot][k])
                batting_row(game, player, k == 0, &totals, &out);
    if (TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_BATTING_TOTALS)) {
        row->set_token("Caption", "Totals");
        row->set_token("Total_AB", std::to_string(totals.ab).c_str());
        row->set_token("Total_R", std::to_string(totals.r).c_str());
        row->set_token("Total_H", std::to_string(totals.h).c_str());
        row->set_token("Total_RBI", std::to_string(totals.rbi).c_str());
        row->set_token("Total_BB", std::to_string(totals.bb).c_str());
        row->set_token("Total_K", std::to_string(totals.k).c_str());
        row->set_token("Total_LOB", std::to_string(totals.lob).c_str());
        append_output(&out, row);
    }
    append_output(&out, TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_BATTING_FOOTER));
    return out;
}

// Lists the side's pitchers in stored order, with no totals row. A null entry or a missing row
// template skips that pitcher and the table goes on.
std::string pitching_table(const GAME& game, int32_t side)
{
    std::string out;
    append_output(&out, TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_PITCHING_HEADER));
    static const BASIC_PITCHING_STATS no_line;
    for (int32_t k = 0; k < game.pitchers_used[side] && k < GAME_SIDE_PITCHERS; ++k) {
        PLAYER* pitcher = game.side_pitchers[side][k];
        if (!pitcher)
            continue;
        // Must precede both the ERA and box_score_pitcher_result below, as each reads
        // pitching_totals.
        refresh_box_score_pitching_cache(game, pitcher);
        TEMPLATES_ENGINE* row = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_PITCHING_LINE);
        if (!row)
            continue;
        const BASIC_PITCHING_STATS& line =
            pitcher->game_block.game_pitching_line ? *pitcher->game_block.game_pitching_line : no_line;
        row->set_token("Spacer", "");
        row->set_token("Player_URL", pitcher->make_html_file_name().c_str());
        row->set_text_token("Player_Name", box_score_name(pitcher).c_str());
        row->set_token("Player_Result", box_score_pitcher_result(game, *pitcher).c_str());
        // The two counts are joined as text, not added as a decimal: 6 and 2 give "6.2", meaning
        // six and two thirds innings.
        const std::string innings = std::string(std::to_string(line.ip)) + "." + std::to_string(line.ipf);
        row->set_token("IP", innings.c_str());
        row->set_token("H", std::to_string(line.ha).c_str());
        row->set_token("R", std::to_string(line.r).c_str());
        row->set_token("ER", std::to_string(line.er).c_str());
        row->set_token("BB", std::to_string(line.bb).c_str());
        row->set_token("K", std::to_string(line.k).c_str());
        row->set_token("HR", std::to_string(line.hra).c_str());
        row->set_token("PI", std::to_string(int16_t(pitcher->game_block.game_pitch_count)).c_str());
        row->set_token("PS", std::to_string(int16_t(pitcher->game_block.game_strikes_thrown)).c_str());
        row->set_token("ERA", double_to_text_2(pitcher->pitching_totals.era));
        append_output(&out, row);
    }
    append_output(&out, TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_PITCHING_FOOTER));
    return out;
}

// The game notes' caption, its text and "<br>".
void game_note(std::string* out, const char* caption, const std::string& text, bool line_break = true)
{
    // Caption and text are loaded independently, so if one template is missing the other still
    // appears, and the line break is added either way.
    if (TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_GAME_NOTES_CAPTION)) {
        engine->set_text_token("Caption", caption);
        append_output(out, engine);
    }
    if (TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_GAME_NOTES_TEXT)) {
        engine->set_text_token("Text", text.c_str());
        append_output(out, engine);
    }
    if (line_break)
        *out += "<br>";
}

// Gives either "Roof closed, 72 degrees", with no sky or wind, or a full line such as "Cloudy (72
// degrees), no wind".
std::string weather_text(const GAME& game)
{
    const std::string degrees = std::string(std::to_string(game.temperature)) + " degrees";
    if (game.roof_closed)
        return "Roof closed, " + degrees;
    std::string sky;
    switch (game.sky) {
    case 1:
        sky = "Clear skies";
        break;
    case 2:
        sky = "Partly Cloudy";
        break;
    case 3:
        sky = "Cloudy";
        break;
    default:
        // Every sky code other than 1 to 3 means precipitation, and the temperature decides its
        // kind: 33 gives snow, 34 gives rain.
        sky = game.temperature <= 33 ? "Snow" : "Rain";
        break;
    }
    std::string text = sky + " (" + degrees + "), ";
    if (game.wind_speed == 0)
        return text + "no wind";
    KELM_STRING wind("wind blowing %d at %m mph");
    int32_t at = 0;
    wind.replace_next("%m", std::to_string(game.wind_speed).c_str(), &at);
    // The search position is passed by pointer to replace_next. It goes back to zero because %d
    // stands before %m in the pattern, and the second search has to start at the front to find it.
    at = 0;
    wind.replace_next("%d", wind_direction_text(game.wind_direction, false), &at);
    return text + wind.c_str();
}

std::string game_length_text(int32_t seconds)
{
    // Rounds the whole length to minutes before splitting it, so the minutes part never reaches
    // 60: 10,790 seconds are 179.8 minutes, rounded to 180 and shown as "3:00". The padding in the
    // format turns 185 minutes into "3:05".
    const int32_t minutes = round_to_int(seconds / 60.0);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", int(minutes / 60), int(minutes % 60));
    return text;
}

// Strings together captioned lines, each closed by a break. The player of the game is written out
// by hand because his name uses a template of its own with a link, which game_note does not offer.
std::string game_notes(const GAME& game)
{
    std::string out;
    if (const PLAYER* star = game.player_of_the_game) {
        if (TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_GAME_NOTES_CAPTION)) {
            engine->set_text_token("Caption", "Player of the Game: ");
            append_output(&out, engine);
        }
        if (TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_GAME_NOTES_PLAYERNAME)) {
            engine->set_text_token("Player_Name", star->get_full_name(false).c_str());
            engine->set_token("Player_URL", star->make_html_file_name().c_str());
            append_output(&out, engine);
        }
        out += "<br>";
    }
    game_note(&out, "Ballpark: ", game.park ? game.park->name.c_str() : "");
    // A park of type 1 gets no weather line. A game with no park keeps the weather, under an empty
    // ballpark name.
    if (!game.park || game.park->type != 1)
        game_note(&out, "Weather: ", weather_text(game));
    game_note(&out, "Start Time: ", format_game_time(int16_t(game.scheduled_game->time), true));
    game_note(&out, "Time: ", game_length_text(game.game_seconds));
    game_note(&out, "Attendance: ", std::to_string(game.attendance));
    // The special notes come last and ask for no break, so the text normally needs trimming just
    // when they are absent and the attendance line ends it.
    if (!game.game_notes.is_empty())
        game_note(&out, "Special Notes: ", game.game_notes.c_str(), false);
    // The size test comes first because size() - 4 is unsigned: on a shorter string it would wrap
    // round and compare would throw.
    if (out.size() >= 4 && out.compare(out.size() - 4, 4, "<br>") == 0)
        out.resize(out.size() - 4);
    return out;
}

// Gives all failures of the page writer the same source label in the log.
void log_failure(const char* message)
{
    add_to_log_file("write_boxscores", message, true);
}

}  // namespace

std::string box_score_name(const PLAYER* player)
{
    // The characters are copied into the returned std::string before the temporary from
    // get_short_name is destroyed. A null player gives an empty name.
    return player ? player->get_short_name(true).c_str() : "";
}

// Innings count from 1 while line_score counts from 0. A side or inning outside the array returns
// an empty cell instead of reading past it.
std::string box_score_inning_cell(const SCHEDULED_GAME& game, int32_t side, int32_t inning)
{
    if (side < 0 || side > 1 || inning < 1 || inning > SCHEDULED_GAME_INNINGS)
        return "";
    const uint8_t runs = game.line_score[side][inning - 1];
    // A home team that is ahead does not bat in the last inning, so its zero there is shown as X.
    // Leading 5-3 after the top of the ninth gives X; had it won by scoring in the ninth, runs
    // would be above zero and the number would be printed.
    if (side == 1 && inning == game.innings && runs == 0 && game.runs[1] > game.runs[0])
        return "X";
    return std::to_string(runs);
}

// Reads the season figures from pitching_totals, so the caller must have refreshed them, as
// pitching_table does. The decisions are matched by address, so pitcher must be the game's own
// PLAYER object; a copy would match none of them.
std::string box_score_pitcher_result(const GAME& game, const PLAYER& pitcher)
{
    const PITCHING_STATS& season = pitcher.pitching_totals;
    const BASIC_PITCHING_STATS* line = pitcher.game_block.game_pitching_line;
    std::string text;
    if (&pitcher == game.winning_pitcher)
        text = std::string("W (") + std::to_string(season.w) + "-" + std::to_string(season.l) + ")";
    else if (&pitcher == game.losing_pitcher)
        text = std::string("L (") + std::to_string(season.w) + "-" + std::to_string(season.l) + ")";
    else if (&pitcher == game.save_pitcher)
        text = std::string("SV (") + std::to_string(season.s) + ")";
    else if (line && line->hld > 0)
        text = std::string("H (") + std::to_string(season.hld) + ")";
    // Tested apart from the chain above, because a blown save can go together with a decision: the
    // pitcher who blew it may still win or lose the game.
    if (line && line->bs > 0)
        text += std::string("BS (") + std::to_string(season.bs) + ")";
    return text;
}

// Returns true once finish_report_page succeeds; each failure is logged and returns false. A
// missing section template is not a failure, and the page is then written without that piece.
bool write_box_score_page(GAME* game, const char* file_name)
{
    if (!game || !file_name || !file_name[0] || !game->scheduled_game) {
        log_failure("Error: Missing parameter");
        return false;
    }
    if (!game->league) {
        log_failure("Error: Could not load league from game");
        return false;
    }
    const SCHEDULED_GAME& scheduled = *game->scheduled_game;
    // Checked before any rendering, so a longer game is refused outright and not written with
    // blank cells for the innings beyond the line score.
    if (scheduled.innings > SCHEDULED_GAME_INNINGS) {
        log_failure("Error: the game's innings exceed its line score; no box score written");
        return false;
    }
    DATABASE* database = current_database;
    const FOLDER* folder = database ? database->box_scores_folder : nullptr;
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_BOXSCORES_PAGE);
    // Also covers a missing database, since folder is null then. Past this point database can be
    // used without a test.
    if (!folder || !page) {
        log_failure("Error: no box-scores folder or page template");
        return false;
    }
    PAGE_TEXTS texts;
    // The page's dates come from the world's current date, or from a default CALENDAR_DATE when
    // there is no world.
    CALENDAR_DATE today = database->world ? database->world->current_date : CALENDAR_DATE();
    texts.date_long = get_date_string(today, SUBTITLE_DATE_STYLE).c_str();
    texts.date_short = get_date_string(today, TITLE_DATE_STYLE).c_str();
    texts.subtitle = std::string("Game ID: ") + std::to_string(scheduled.game_id) + " - " + texts.date_long;
    texts.match = team_title(game->teams[0]) + " at " + team_title(game->teams[1]);

    // Each section is made whole before the page takes its values: the
    // sections' templates are the page's neighbours in the one cache.
    const std::string board = scoreboard(*game, texts);
    const std::string recap = recap_block(*game);
    std::string batting[2], batting_notes[2], pitching[2], pitching_notes[2];
    for (int32_t side = 0; side < 2; ++side) {
        batting[side] = batting_table(*game, side);
        batting_notes[side] = make_box_score_batting_notes(*game, side);
    }
    for (int32_t side = 0; side < 2; ++side) {
        pitching[side] = pitching_table(*game, side);
        pitching_notes[side] = make_box_score_pitching_notes(*game, side);
    }
    const std::string notes = game_notes(*game);

    set_head_bits_token(page);
    set_header_values(page, *game, texts);
    page->set_token("Scoreboard", board.c_str());
    page->set_token("RECAP", recap.c_str());
    // The page template's tokens use these words for the sides, not those of SIDE_WORDS, giving
    // names such as Summary_Pitching_Home_Team.
    const char* const team_words[2] = {"Visiting_Team", "Home_Team"};
    for (int32_t side = 0; side < 2; ++side) {
        const std::string word = team_words[side];
        page->set_token(("Linescores_Batting_" + word).c_str(), batting[side].c_str());
        page->set_token(("Summary_Batting_" + word).c_str(), batting_notes[side].c_str());
        page->set_token(("Linescores_Pitching_" + word).c_str(), pitching[side].c_str());
        page->set_token(("Summary_Pitching_" + word).c_str(), pitching_notes[side].c_str());
    }
    page->set_token("Game_Notes", notes.c_str());
    set_page_footer_tokens(page);
    if (!finish_report_page(page, folder, file_name)) {
        log_failure("Error: the box score page could not be written");
        return false;
    }
    return true;
}
