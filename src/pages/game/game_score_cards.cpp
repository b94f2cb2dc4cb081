/*
 * Builds the score card widget for a game in progress and the one for a finished game. Both
 * creators hand their cell texts and styles to card_frame, which lays out the panels, club names,
 * line score and totals, and then add their own texts to the card they get back. The cell and line
 * texts come from small functions that make no widgets, so the wording can be changed apart from
 * the layout. The season figures are worked out on the PLAYER objects themselves: a calc call
 * fills the player's totals, which have to be read before another calc call replaces them.
 */
#include "pages/game/game_score_cards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/day_performers.h"
#include "pages/game/game_other_games.h"
#include "pages/game/game_page.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "reports/real_time_sim_page.h"
#include "ui/app/style_sets.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The logo is asked for at this size and then shown in a square of LOGO_SIZE pixels.
constexpr int16_t LOGO_SOURCE = 150;
constexpr int16_t LOGO_SIZE = 19;
// Inning columns start here, COLUMN_STEP apart. The ninth starts at 158 + 26 * 8 = 366 and its
// frame ends at 388, just short of the first totals frame at 395; a tenth would run into the
// totals.
constexpr int16_t COLUMN_LEFT = 158;
constexpr int16_t COLUMN_STEP = 26;
constexpr int16_t TOTALS_LEFT = 392;
// The two rows of the line score: the cells' and their frames' tops and
// bottoms.
constexpr int16_t CELL_TOP[2] = {27, 53};
constexpr int16_t FRAME_TOP[2] = {24, 50};
constexpr int16_t ROW_BOTTOM[2] = {47, 73};

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     const char* text, bool left = false)
{
    // Both corners belong to the rectangle, so equal y1 and y2 give a line one pixel high.
    // draw_cell_frame draws its edges this way.
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                               .style = style,
                                                               .text = text});
    if (label && left)
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

// A line of a live card left of the count: a long name and its line end in
// "..." at the count rather than run under it cut.
void add_line(WM_SCREEN_OBJECT* card, int16_t y1, int16_t y2, const std::string& text)
{
    if (WM_SCRIPT* label = add_label(card, STYLE_LIVE_SCRIPT_TEXT, 12, y1, 336, y2, text.c_str(), true))
        label->elide = true;
}

WM_IMAGE* add_picture(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, int16_t size, const IMAGE* source)
{
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, size, size}});
    if (image && source)
        image->picture.copy_image(source);
    return image;
}

TEAM* find_team(int32_t id)
{
    // An id of zero or less means no club and is never looked up, so callers have to be ready for
    // null.
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

// The frame common to both cards: the panels, the name cells with logos and
// names, the inning headings and every cell frame; the texts of the cells
// come from cell (side, inning) and the totals from the game.
template <class CELL>
WM_SCRIPT* card_frame(const SCHEDULED_GAME& scheduled, const bool bold_name[2], CELL cell,
                      const char* (*cell_style)(int32_t side, int32_t inning, void* data), void* data)
{
    // The card is made without a parent, so the caller has to place the returned widget.
    // Everything added below takes its coordinates from the card's own corner.
    auto* card = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, SCORE_CARD_WIDTH - 1, SCORE_CARD_HEIGHT - 1),
                               .style = STYLE_COMPLEX_MENU_BACKGROUND});
    if (!card)
        return nullptr;
    add_label(card, STYLE_WHITE_BACKGROUND, 4, 0, 477, 160, "");
    // One pixel smaller on each side than the panel before it, which leaves that panel as a thin
    // rim.
    add_label(card, STYLE_LIVE_SCRIPT_BACKGROUND, 5, 1, 476, 159, "");
    TEAM* teams[2] = {find_team(scheduled.away_team), find_team(scheduled.home_team)};
    const int16_t logo_top[2] = {26, 51};
    const int16_t name_top[2] = {26, 52};
    for (int32_t side = 0; side < 2; ++side) {
        // The name cell gets its frame even when the club cannot be found; only the logo and the
        // name are left out.
        draw_cell_frame(card, 8, FRAME_TOP[side], 148, ROW_BOTTOM[side]);
        if (!teams[side])
            continue;
        add_picture(card, 10, logo_top[side], LOGO_SIZE, teams[side]->get_logo_image(LOGO_SOURCE, LOGO_SOURCE));
        add_label(card, bold_name[side] ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 38, name_top[side], 146,
                  ROW_BOTTOM[side] - 1, teams[side]->get_team_name(false), true);
    }
    // A game with no innings yet counts as being in its first, so the card has a column to show.
    // The loop's j counts columns while inning counts innings: a window starting at inning 4 puts
    // that inning at x 158.
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(std::max<int32_t>(scheduled.innings, 1));
    for (int32_t inning = window.first, j = 0; inning <= window.last; ++inning, ++j) {
        const auto x = int16_t(COLUMN_LEFT + COLUMN_STEP * j);
        add_label(card, STYLE_LIVE_SCRIPT_HEADLINE, x, 4, int16_t(x + 24), 24, std::to_string(inning).c_str());
        for (int32_t side = 0; side < 2; ++side) {
            draw_cell_frame(card, int16_t(x - 1), FRAME_TOP[side], int16_t(x + 22), ROW_BOTTOM[side]);
            add_label(card, cell_style(side, inning, data), x, CELL_TOP[side], int16_t(x + 24), ROW_BOTTOM[side],
                      cell(side, inning).c_str());
        }
    }
    const char* headings[3] = {"R", "H", "E"};
    const int32_t totals[3][2] = {{scheduled.runs[0], scheduled.runs[1]},
                                  {scheduled.hits[0], scheduled.hits[1]},
                                  {scheduled.errors[0], scheduled.errors[1]}};
    for (int32_t k = 0; k < 3; ++k) {
        // The three totals columns start at 396, 422 and 448. The last frame ends at 470, inside
        // the panel's right edge at 476.
        const auto x = int16_t(TOTALS_LEFT + 4 + 26 * k);
        add_label(card, STYLE_LIVE_SCRIPT_HEADLINE, x, 4, int16_t(x + 24), 24, headings[k]);
        for (int32_t side = 0; side < 2; ++side) {
            draw_cell_frame(card, int16_t(x - 1), FRAME_TOP[side], int16_t(x + 22), ROW_BOTTOM[side]);
            add_label(card, STYLE_LIVE_SCRIPT_SCORE_BOLD, x, CELL_TOP[side], int16_t(x + 24), ROW_BOTTOM[side],
                      std::to_string(totals[k][side]).c_str());
        }
    }
    return card;
}

bool begun(const GAME& game)
{
    return game.game_seconds > 0;
}

int32_t current_inning(const SCHEDULED_GAME& scheduled)
{
    // Agrees with the minimum card_frame uses for its window, so the inning marked as current has
    // a column even at zero innings.
    return std::max<int32_t>(scheduled.innings, 1);
}

const char* live_cell_style(int32_t side, int32_t inning, void* data)
{
    const GAME& game = *static_cast<const GAME*>(data);
    // Bold marks the one cell being played: the current inning of the side at bat. Between half
    // innings and before the start no cell is bold. The scheduled game is read unchecked here, so
    // create_live_score_card has to refuse a game without one before it passes this function on.
    const bool at_bat = !game.half_inning_changed && inning == current_inning(*game.scheduled_game) &&
                        side == (game.batting_side == 1 ? 1 : 0) && begun(game);
    return at_bat ? STYLE_LIVE_SCRIPT_SCORE_BOLD : STYLE_LIVE_SCRIPT_SCORE;
}

const char* final_cell_style(int32_t, int32_t, void*)
{
    return STYLE_LIVE_SCRIPT_SCORE;
}

void add_hyper_text(WM_SCREEN_OBJECT* card, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    const char* text)
{
    // The nothrow form gives null when memory runs out; the card then simply lacks this text.
    auto* hyper = new (std::nothrow) HYPER_TEXT(style, x1, y1, x2, y2);
    if (!hyper)
        return;
    hyper->set_text(text);
    card->add_child(hyper, true);
}

// "W: " and the pitcher's link, with his record through this game when the
// league keeps statistics.
void append_pitcher_of_record(KELM_STRING* out, const char* heading, int32_t id, const SCHEDULED_GAME& game,
                              int32_t league_id, bool detail, bool saves)
{
    // An id without a player, such as a game with no save, adds nothing at all, not even the
    // heading.
    PLAYER* pitcher = current_database ? current_database->get_player(id) : nullptr;
    if (!pitcher)
        return;
    out->append(heading);
    out->append(pitcher->get_link_tag(false).c_str());
    if (detail) {
        // Fills pitching_totals up to and including this game, so the call has to come before the
        // reads below. A save shows one number, as "(12)"; a win or a loss shows the record, as
        // "(5-3)".
        pitcher->calc_pitching_stats_to_game(game.game_id, league_id, 0);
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
    out->append(" ");
}

// "ABC: link 2 (14), link (3)" for each club with home runs, the visitors
// first; empty without any.
void append_home_runs(KELM_STRING* out, const SCHEDULED_GAME& game, int32_t league_id)
{
    std::vector<GAME_HOME_RUN_HITTER> hitters;
    // Uses the database without a check; the caller makes sure there is one.
    collect_game_home_run_hitters(*current_database, game.game_id, &hitters);
    KELM_STRING groups[2];
    for (const GAME_HOME_RUN_HITTER& hitter : hitters) {
        // Collecting into one text per side puts the visitors first whatever order the hitters
        // come in. A club id other than the visitors' counts as the home side.
        KELM_STRING& text = groups[hitter.team_id == game.away_team ? 0 : 1];
        if (text.is_empty()) {
            text.set(plain_hyper_text(DATABASE::get_team_abbreviation(hitter.team_id, current_database)).c_str());
            text.append(": ");
        } else {
            text.append(", ");
        }
        hitter.player->calc_batting_stats_to_game(game.game_id, league_id, 0);
        text.append(hitter.player->get_link_tag(false).c_str());
        text.append(" ");
        // The number before the brackets is this game's home runs and is left out for a single
        // one; the number inside is the total through this game.
        if (hitter.home_runs > 1) {
            text.append_int(hitter.home_runs);
            text.append(" ");
        }
        text.append("(");
        text.append_int(hitter.player->batting_totals.hr);
        text.append(")");
    }
    out->append(groups[0].c_str());
    if (!groups[0].is_empty() && !groups[1].is_empty())
        out->append("  ");
    out->append(groups[1].c_str());
}

}  // namespace

void draw_cell_frame(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (!parent || x2 < x1 || y2 < y1)
        return;
    add_label(parent, STYLE_LIVE_SCRIPT_LINE_1, x1, y1, x2, y1, "");
    add_label(parent, STYLE_LIVE_SCRIPT_LINE_1, x1, y1, x1, y2, "");
    add_label(parent, STYLE_LIVE_SCRIPT_LINE_2, x1, y2, x2, y2, "");
    // The right edge runs between the top and bottom lines, from y1 + 1 to y2 - 1. A frame less
    // than two pixels taller than its top line has no room for it, and its corners would come out
    // reversed.
    if (y2 - y1 >= 2)
        add_label(parent, STYLE_LIVE_SCRIPT_LINE_2, x2, int16_t(y1 + 1), x2, int16_t(y2 - 1), "");
}

std::string live_card_cell_text(const GAME& game, int32_t side, int32_t inning)
{
    if (!game.scheduled_game)
        return "";
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    const int32_t n = current_inning(scheduled);
    // An inning the line score does not keep reads as empty.
    const int32_t runs = game_inning_runs(scheduled, side, inning);
    if (runs < 0 || inning > n)
        return "";
    const bool top = game.batting_side != 1;
    // While half_inning_changed is set, batting_side already names the side about to bat, so its
    // current cell stays blank until play resumes. With n = 3 and the home side due up, the
    // visitors' third shows its runs, the home third is blank, and it turns to "0" once the flag
    // clears.
    if (side == 0) {
        if (!begun(game) || (inning == n && game.half_inning_changed && top))
            return "";
        return std::to_string(runs);
    }
    if (inning < n || (inning == n && !top && !game.half_inning_changed))
        return std::to_string(runs);
    return "";
}

std::string game_batting_counts_text(const BASIC_BATTING_STATS& line, bool with_walks)
{
    std::string text;
    if (line.ab > 0)
        text = std::to_string(line.h) + "-" + std::to_string(line.ab);
    // Without with_walks the walk count becomes 0, and the loop skips counts of zero.
    const struct {
        int32_t count;
        const char* label;
    } counts[] = {{line.d, " 2B"}, {line.t, " 3B"}, {line.hr, " HR"}, {line.rbi, " RBI"}, {with_walks ? line.bb : 0, " BB"}};
    for (const auto& count : counts) {
        if (count.count <= 0)
            continue;
        text += ", ";
        if (count.count > 1)
            text += std::to_string(count.count) + " ";
        text += count.label;
    }
    return text;
}

std::string live_card_batting_text(const PLAYER& batter)
{
    std::string text = std::string("Batting: ") + batter.get_full_name(false).c_str() + " - " +
                       game_position_abbreviation(batter.game_block.game_position);
    // A batter with neither an at-bat nor a walk gets no brackets.
    if (const BASIC_BATTING_STATS* line = batter.game_block.game_batting_line)
        if (line->ab > 0 || line->bb > 0)
            text += " (" + game_batting_counts_text(*line, true) + ")";
    return text;
}

std::string live_card_pitching_text(const PLAYER& pitcher)
{
    // Stands in when the pitcher has no line yet, so the brackets are written in every case.
    BASIC_PITCHING_STATS none;
    const BASIC_PITCHING_STATS* line = pitcher.game_block.game_pitching_line;
    return std::string("Pitching: ") + pitcher.get_full_name(false).c_str() + " (" +
           rts_pitching_text(line ? *line : none) + ")";
}

std::string live_card_starter_text(const GAME& game, int32_t side, int32_t league_id)
{
    if (!game.scheduled_game || side < 0 || side > 1)
        return "";
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    TEAM* team = find_team(side == 0 ? scheduled.away_team : scheduled.home_team);
    // The pitcher already set in the game wins over the club's probable starter, which is only
    // looked up when the game has none.
    PLAYER* starter = game.side_pitcher[side];
    if (!starter && team && current_database)
        starter = current_database->get_player(team->get_probable_starter(0));
    if (!team || !starter)
        return "";
    std::string text = std::string(DATABASE::get_team_abbreviation(team->team_id, current_database)) + ": " +
                       throws_text(starter->throws, false) + "HP " + starter->get_full_name(false).c_str();
    // Has to run before the totals are read, since season is a reference to what it fills in. A
    // starter without a game gets no record; 3 wins, 1 loss and an earned run average of 2.45 add
    // " (3-1, 2.45)".
    starter->calc_pitching_stats(league_id, 0, 0, 1, -1);
    const PITCHING_STATS& season = starter->pitching_totals;
    if (season.g > 0)
        text += std::string(" (") + int_to_text(season.w) + "-" + int_to_text(season.l) + ", " +
                decimal_to_text(2, season.era) + ")";
    return text;
}

void live_card_count(const GAME& game, int32_t out[3])
{
    out[0] = game.balls;
    out[1] = game.strikes;
    // Between half innings the card shows three outs, whatever the game's own counter holds by
    // then.
    out[2] = game.half_inning_changed ? 3 : game.outs;
}

std::string final_card_cell_text(const SCHEDULED_GAME& game, int32_t side, int32_t inning)
{
    // An inning the line score does not keep comes back negative and shows as 0 here, where the
    // live card leaves it blank.
    const int32_t runs = std::max(game_inning_runs(game, side, inning), 0);
    // The home side did not need its last turn: leading 3-2 after nine with no run in the ninth
    // gives "X". A winning run in that inning shows as its number instead.
    if (side == 1 && inning == game.innings && runs == 0 && game.runs[1] > game.runs[0])
        return "X";
    return std::to_string(runs);
}

WM_SCRIPT* create_live_score_card(GAME* game, int32_t league_id)
{
    if (!game || !game->scheduled_game)
        return nullptr;
    const GAME& g = *game;
    const SCHEDULED_GAME& scheduled = *g.scheduled_game;
    const int32_t batting = g.batting_side == 1 ? 1 : 0;
    // Neither name is bold before the game starts; after that the batting side's is.
    const bool bold[2] = {begun(g) && batting == 0, begun(g) && batting == 1};
    WM_SCRIPT* card = card_frame(
        scheduled, bold, [&g](int32_t side, int32_t inning) { return live_card_cell_text(g, side, inning); },
        &live_cell_style, const_cast<GAME*>(&g));
    if (!card)
        return nullptr;
    add_label(card, STYLE_LIVE_SCRIPT_HEADLINE, 12, 4, 148, 24, rts_running_title(g).c_str());
    // Before the first pitch the card holds just the two starters, and the return skips the
    // diamond, the count and the play text.
    if (!begun(g)) {
        for (int32_t side = 0; side < 2; ++side)
            add_line(card, int16_t(80 + 18 * side), int16_t(97 + 18 * side), live_card_starter_text(g, side, league_id));
        return card;
    }
    add_picture(card, 404, 87, 60, get_skin_image("DIAMOND", nullptr));
    const int16_t base_x[3] = {451, 429, 406};
    const int16_t base_y[3] = {111, 89, 111};
    // Index 0 is first base at the right, 1 second at the top, 2 third at the left. The icons lie
    // within the diamond picture's square, so their places have to move along with it.
    for (int32_t base = 0; base < 3; ++base)
        if (g.runner[base])
            add_picture(card, base_x[base], base_y[base], 11, get_skin_image("BASE_ICON", nullptr));
    int32_t count[3];
    live_card_count(g, count);
    const char* letters[3] = {"B", "S", "O"};
    for (int32_t k = 0; k < 3; ++k) {
        const auto y = int16_t(83 + 26 * k);
        add_label(card, STYLE_LIVE_SCRIPT_HEADLINE, 342, y, 365, int16_t(y + 23), letters[k]);
        draw_cell_frame(card, 365, int16_t(y - 3), 388, int16_t(y + 20));
        add_label(card, STYLE_LIVE_SCRIPT_SCORE_BOLD, 366, y, 390, int16_t(y + 20), std::to_string(count[k]).c_str());
    }
    // Between half innings the batter and pitcher lines are left out, and the play text below
    // moves up from 114 to 78 to use their room.
    if (!g.half_inning_changed) {
        if (g.batter)
            add_line(card, 76, 94, live_card_batting_text(*g.batter));
        if (g.pitcher)
            add_line(card, 94, 112, live_card_pitching_text(*g.pitcher));
    }
    const int lines = g.play_line_count();
    const char* play = lines > 0 ? g.play_line_text(lines - 1) : nullptr;
    // Only the latest play line is shown, highlighted when a runner has scored on it.
    if (play && play[0])
        add_hyper_text(card, g.scored_runner_count > 0 ? "SCORE_HIGHLIGHT" : "SCORE", 12,
                       g.half_inning_changed ? 78 : 114, 336, 160, plain_hyper_text(play).c_str());
    return card;
}

WM_SCRIPT* create_final_score_card(SCHEDULED_GAME* game, int32_t league_id)
{
    if (!game)
        return nullptr;
    const SCHEDULED_GAME& scheduled = *game;
    // The winner's name is bold; with equal runs neither is.
    const bool bold[2] = {scheduled.runs[0] > scheduled.runs[1], scheduled.runs[1] > scheduled.runs[0]};
    WM_SCRIPT* card = card_frame(
        scheduled, bold,
        [&scheduled](int32_t side, int32_t inning) { return final_card_cell_text(scheduled, side, inning); },
        &final_cell_style, nullptr);
    if (!card)
        return nullptr;
    add_label(card, STYLE_LIVE_SCRIPT_HEADLINE, 12, 4, 148, 24, rts_finished_title(scheduled.innings).c_str());
    // The detail setting comes from the league the game was scheduled in, while the statistics are
    // totalled for the league_id passed in; the two may differ. Without a league the records are
    // left out and the links remain.
    const LEAGUE* league = current_database ? current_database->get_league(scheduled.league_id) : nullptr;
    const bool detail = league && league->stats_detail > 0;
    KELM_STRING text;
    append_pitcher_of_record(&text, "W: ", scheduled.winning_pitcher, scheduled, league_id, detail, false);
    append_pitcher_of_record(&text, "L: ", scheduled.losing_pitcher, scheduled, league_id, detail, false);
    append_pitcher_of_record(&text, "S: ", scheduled.save_pitcher, scheduled, league_id, detail, true);
    text.append("\nHR - ");
    KELM_STRING home_runs;
    if (current_database)
        append_home_runs(&home_runs, scheduled, league_id);
    text.append(home_runs.is_empty() ? "None" : home_runs.c_str());
    add_hyper_text(card, "SCORE", 10, 78, 472, 136, text.c_str());
    return card;
}

WM_SCRIPT* GAME_PAGE::create_live_score_card(GAME_PAGE* page, GAME* game)
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide. Without a page the league id is 0.
    return ::create_live_score_card(game, page ? page->game_league_id : 0);
}

WM_SCRIPT* GAME_PAGE::create_final_score_card(GAME_PAGE* page, SCHEDULED_GAME* game)
{
    return ::create_final_score_card(game, page ? page->game_league_id : 0);
}
