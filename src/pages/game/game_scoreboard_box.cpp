// The scoreboard box of any game in memory: title, inning, the line score
// of the last nine innings with runs, hits and errors, the count and outs
// and the runners in words. It is a snapshot of the moment it is built;
// only the box of the screen's own game is followed by the situation
// refresh, through the page's inning label.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/game_to_date_stats.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "platform/date_texts.h"
#include "platform/kelm_string.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"

namespace {

// Pixel layout of the line score. INNING_WIDTH is the normal inning column, and WIDE_WIDTH serves
// the columns that end a group and those of the totals. HEADER_TOP is the top of the heading row,
// and ROW_TOP is indexed by side, 0 for the visitors and 1 for the home club.
constexpr int16_t LOGO_SIZE = 100;
constexpr int16_t INNING_WIDTH = 15;
constexpr int16_t WIDE_WIDTH = 18;
constexpr int16_t HEADER_TOP = 22;
constexpr int16_t ROW_TOP[2] = {38, 54};

// Corners are inclusive, so cells that sit side by side pass x + width - 1 as their right edge.
// With left false the justification of the layout stays untouched. The result can be null, and a
// caller that goes on using the label has to check it.
WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style,
                     const char* text, bool left)
{
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                               .style = style,
                                                               .text = text});
    if (label && left)
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

// Without a club nothing is added. A club without a logo image still gets its image widget, just
// with no picture copied into it.
void add_logo(WM_SCREEN_OBJECT* box, TEAM* team, int16_t x)
{
    if (!team)
        return;
    IMAGE* logo = team->get_logo_image(LOGO_SIZE, LOGO_SIZE);
    auto* image = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {x, 27, LOGO_SIZE, LOGO_SIZE}});
    if (image && logo)
        image->picture.copy_image(logo);
}

// The title, upper-cased by the caller: the playoff round, spring
// training, the sub-league or an interleague game.
void title_text(const SCHEDULED_GAME& scheduled, const LEAGUE* league, const TEAM* away, const TEAM* home,
                KELM_STRING* out)
{
    // The game type is tested before the clubs, so a playoff game between two clubs of one
    // sub-league is titled by its round and not by the sub-league.
    if (scheduled.game_type == GAME_TYPE_PLAYOFF) {
        KELM_STRING round;
        // Without a series record the round is unknown: the game is named
        // by what it is.
        if (find_game_playoff_series(scheduled, league, &round) && !round.is_empty())
            out->set(round.c_str());
        else
            out->set("Playoff");
        out->append(" Game");
        return;
    }
    if (scheduled.game_type == GAME_TYPE_SPRING_TRAINING) {
        out->set("Spring Training Game");
        return;
    }
    // Both clubs must share a sub-league id that the league can resolve. If the league, a club or
    // the sub-league record is missing, the title falls through to the interleague one.
    const SUB_LEAGUE* sub = league && away && home && away->sub_league_id == home->sub_league_id
                                ? league->get_sub_league(away->sub_league_id)
                                : nullptr;
    if (sub) {
        out->set(sub->name.c_str());
        out->append(" Game");
    } else {
        out->set("Interleague Game");
    }
}

// Inferred from the state of play, as no flag is read here: at most the first inning, visitors
// batting, nobody out, no count and the visitors' batting order at its start. The order index has
// to be part of the test, because outs and count can all be 0 again after a leadoff single.
bool not_begun(const GAME& game, const SCHEDULED_GAME& scheduled)
{
    return scheduled.innings <= 1 && game.batting_side == 0 && game.outs == 0 && game.balls == 0 && game.strikes == 0
           && game.order_index[0] == 0;
}

void append_number(KELM_STRING* out, int32_t value)
{
    out->append_int(value);
}

}  // namespace

// Builds up to three parts in order: the pitchers of record of a finished game or the current
// batter and pitcher of a running one, then the home runs, then the state of a playoff series. A
// finished game ignores at_bat. The text is cleared first, so a game without its schedule entry
// leaves it empty.
void game_scoreboard_stats_text(const GAME& game, bool at_bat, KELM_STRING* out)
{
    if (!out)
        return;
    out->set("");
    if (!game.scheduled_game)
        return;
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(scheduled.league_id) : nullptr;
    // False also when there is no database or league. The hitters' list below then stays empty,
    // and the helpers are told so through the same flag.
    const bool detail = league && league->stats_detail > 0;
    if (game.game_over) {
        append_game_pitchers_of_record(scheduled, scheduled.league_id, detail, out);
        out->append("\n");
    } else if (at_bat && game.batter) {
        // The game line may be null, and each count then reads as 0, giving "(0-0)". The pitcher's
        // line below is handled the same way.
        const BASIC_BATTING_STATS* batting = game.batter->game_block.game_batting_line;
        out->append("Batting: ");
        out->append(game.batter->get_link_tag(false).c_str());
        out->append(" (");
        append_number(out, batting ? batting->h : 0);
        out->append("-");
        append_number(out, batting ? batting->ab : 0);
        out->append(")\n");
        if (game.pitcher) {
            const BASIC_PITCHING_STATS* pitching = game.pitcher->game_block.game_pitching_line;
            out->append("Pitching: ");
            out->append(game.pitcher->get_link_tag(false).c_str());
            out->append(" (");
            // Two whole numbers joined by a point, not a decimal fraction: ip 6 and ipf 2 give
            // "6.2 IP".
            append_number(out, pitching ? pitching->ip : 0);
            out->append(".");
            append_number(out, pitching ? pitching->ipf : 0);
            out->append(" IP, ");
            append_number(out, pitching ? pitching->er : 0);
            out->append(" ER, ");
            append_number(out, pitching ? pitching->bb : 0);
            out->append(" BB, ");
            append_number(out, pitching ? pitching->k : 0);
            out->append(" K)\n");
        }
    }
    out->append("HR - ");
    // The hitters of the two game rosters, visitors first.
    PTRARRAY hitters;
    for (const int32_t team_id : {scheduled.away_team, scheduled.home_team})
        if (const TEAM* team = detail && database ? database->get_team(team_id) : nullptr)
            for (int32_t i = 0; i < team->game_roster_list.count; ++i)
                hitters.add(team->game_roster_list.data[i]);
    append_game_home_runs(scheduled, scheduled.league_id, detail, hitters, out);
    // Looked up whatever the game type. The line break is added only once a series is found, so
    // other games end with the home runs.
    const PLAYOFF_SERIES* series = find_game_playoff_series(scheduled, league);
    if (!series)
        return;
    out->append("\n");
    append_playoff_series_state(*series, false, out);
}

const char* game_base_text(bool first, bool second, bool third)
{
    static const char* const TEXTS[8] = {"Bases empty",         "Runner on 1st",       "Runner on 2nd",
                                         "Runner on 1st & 2nd", "Runner on 3rd",       "Runner on 1st & 3rd",
                                         "Runner on 2nd & 3rd", "Bases loaded"};
    // Each base is one bit of the index, so the order of the table must not change: runners on
    // first and third give 1 + 4 = 5, "Runner on 1st & 3rd".
    return TEXTS[(first ? 1 : 0) | (second ? 2 : 0) | (third ? 4 : 0)];
}

void game_scoreboard_cell_text(const SCHEDULED_GAME& scheduled, bool game_over, int32_t half, int32_t side,
                               int32_t inning, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    // The blank is written first, so each later return leaves a terminated string. An inning still
    // to come in a running game keeps it.
    std::snprintf(out, size, " ");
    // An inning of 0 counts as the first. The box applies the same lower limit when it picks the
    // innings to show, and the two must agree.
    const int32_t current = std::max<int32_t>(scheduled.innings, 1);
    // Innings past the kept line score read as none played.
    const int32_t kept = game_inning_runs(scheduled, side, inning);
    const int32_t runs = std::max(kept, 0);
    if (inning < current || game_over) {
        // A home club leading 5-3 after the top of the ninth gets "X" there, since it has no runs
        // in that inning. A winning run in the ninth makes runs 1, and the number is shown
        // instead.
        if (game_over && inning >= current && side == 1 && runs == 0 && scheduled.runs[1] > scheduled.runs[0])
            std::snprintf(out, size, "X");
        else
            std::snprintf(out, size, "%d", runs);
        return;
    }
    if (inning != current)
        return;
    // The inning being played. In a scoreless top of the fourth both cells are blank; once the
    // bottom starts the visitors' cell turns to "0", while the home cell waits for its first run.
    const bool bottom = half == 1;
    if (side == 0 && (bottom || runs > 0))
        std::snprintf(out, size, "%d", runs);
    else if (side == 1 && bottom && runs > 0)
        std::snprintf(out, size, "%d", runs);
}

// Returns null without a game, its schedule entry or a rectangle of positive size. The box is made
// without a parent, so the caller has to place it. The page may be null; it matters only when it
// is showing this same game.
WM_SCRIPT* GAME_PAGE::create_scoreboard_box(GAME_PAGE* page, int16_t x1, int16_t y1, int16_t x2, int16_t y2, GAME* game)
{
    if (!game || !game->scheduled_game || x2 <= x1 || y2 <= y1)
        return nullptr;
    const GAME& g = *game;
    const SCHEDULED_GAME& scheduled = *g.scheduled_game;
    const bool own = page && page->game == game;
    const int16_t w = int16_t(x2 - x1);
    const int16_t h = int16_t(y2 - y1);
    auto* box = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                              .style = "BOX_STATS"});
    if (!box)
        return nullptr;
    DATABASE* database = current_database;
    TEAM* away = database ? database->get_team(scheduled.away_team) : nullptr;
    TEAM* home = database ? database->get_team(scheduled.home_team) : nullptr;
    const LEAGUE* league = database ? database->get_league(scheduled.league_id) : nullptr;
    add_logo(box, away, 3);
    add_logo(box, home, int16_t(w - 102));
    if (auto* inner = add_label(box, 2, 22, int16_t(w - 2), int16_t(h - 6), "WHITE_TRANSPARENT_BACKGROUND", "", false))
        inner->show(false);

    KELM_STRING title;
    title_text(scheduled, league, away, home, &title);
    title.to_upper();
    add_label(box, 4, 1, 270, 19, "BOX_STATS_TITLE", title.c_str(), true);

    char text[64];
    const int32_t inning = std::max<int32_t>(scheduled.innings, 1);
    // Picks the word Top or Btm, decides which cells of the current inning are filled and sets
    // which club's name is bold.
    const int32_t half = g.batting_side == 1 ? 1 : 0;
    // Another game that has not begun shows its start time in the active manager's time zone, or
    // with an offset of 0 without a manager. The page's own game shows the inning even before the
    // first pitch.
    if (!own && not_begun(g, scheduled)) {
        const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
        const int32_t start = scheduled.get_universal_start_time(manager ? manager->time_zone : 0.0f);
        std::snprintf(text, sizeof text, "%s", format_game_time(int16_t(start), false));
    } else {
        std::snprintf(text, sizeof text, "%s %s ", g.game_over ? "Final" : half == 0 ? "Top" : "Btm",
                      ordinal_text(inning));
    }
    WM_SCRIPT* inning_text = add_label(box, 150, 1, int16_t(w - 2), 19, "BOX_STATS_TITLE", text, false);
    if (inning_text) {
        inning_text->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        // The page keeps a bare pointer to a label inside this box, so it is good only as long as
        // the box lives. Boxes of other games must not replace it, or the refresh would write this
        // game's inning into them.
        if (own)
            page->inning_label = inning_text;
    }

    // The line score: nine innings, then runs, hits and errors.
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(inning);
    // With innings 1 to 9 shown, six columns of 15 and three of 18 take 144 pixels and the totals
    // another 54. These 198 pixels from w - 199 put the last cell's right edge at w - 2.
    int16_t x = int16_t(w - 199);
    for (int32_t n = window.first; n <= window.last; ++n) {
        // The extra width falls on innings divisible by three and on the last one shown, which
        // sets groups of three apart and keeps the final inning off the runs column.
        const int16_t width = (n % 3 == 0 || n == window.last) ? WIDE_WIDTH : INNING_WIDTH;
        std::snprintf(text, sizeof text, "%d", n);
        add_label(box, x, HEADER_TOP, int16_t(x + width - 1), 34, "VERDANA_BLACK_BOLD_SMALL", text, false);
        for (int32_t side = 0; side < 2; ++side) {
            game_scoreboard_cell_text(scheduled, g.game_over != 0, half, side, n, text, sizeof text);
            add_label(box, x, ROW_TOP[side], int16_t(x + width - 1), int16_t(ROW_TOP[side] + 12), "VERDANA_BLACK_SMALL",
                      text, false);
        }
        x = int16_t(x + width);
    }
    const char* totals[3] = {"R", "H", "E"};
    // Must stay in the same order as the headings in totals, as k indexes both. Each array holds
    // the visitors at 0 and the home club at 1.
    const uint8_t* values[3] = {scheduled.runs, scheduled.hits, scheduled.errors};
    for (int32_t k = 0; k < 3; ++k) {
        add_label(box, x, HEADER_TOP, int16_t(x + WIDE_WIDTH - 1), 34, "VERDANA_BLACK_BOLD_SMALL", totals[k], false);
        for (int32_t side = 0; side < 2; ++side) {
            std::snprintf(text, sizeof text, "%d", int(values[k][side]));
            add_label(box, x, ROW_TOP[side], int16_t(x + WIDE_WIDTH - 1), int16_t(ROW_TOP[side] + 12),
                      "VERDANA_BLACK_BOLD_SMALL", text, false);
        }
        x = int16_t(x + WIDE_WIDTH);
    }
    // The rules lie in the gaps between rows: the heading ends at 34 and the visitors' cells run
    // from 38 to 50, the home cells from 54 to 66.
    for (const int16_t y : {int16_t(36), int16_t(52), int16_t(68)})
        if (WM_SCRIPT* rule = create_light_grey_background(8, y, int16_t(w - 15), 1))
            box->add_child(rule, true);
    const TEAM* sides[2] = {away, home};
    for (int32_t side = 0; side < 2; ++side)
        add_label(box, 8, ROW_TOP[side], 138, int16_t(ROW_TOP[side] + 14),
                  side == half ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
                  sides[side] ? sides[side]->get_team_name(true) : "", true);

    const struct {
        int32_t value;
        const char* word;
        int16_t y;
    } counts[] = {{g.balls, "Balls", 74}, {g.strikes, "Strikes", 86}, {g.outs, "Outs", 98}};
    for (const auto& c : counts) {
        std::snprintf(text, sizeof text, "%d", int(c.value));
        add_label(box, 8, c.y, 20, int16_t(c.y + 12), "VERDANA_BLACK_BOLD_SMALL", text, true);
        add_label(box, 20, c.y, 68, int16_t(c.y + 12), "VERDANA_BLACK_SMALL", c.word, true);
    }
    add_label(box, 8, 110, 138, 122, "VERDANA_BLACK_SMALL",
              game_base_text(g.runner[0] != nullptr, g.runner[1] != nullptr, g.runner[2] != nullptr), true);
    // A short board (the out-of-town scores') has no room for the text.
    if (h - 73 >= 74) {
        // The lowest box that gets here is 147 pixels high.
        KELM_STRING stats;
        // The same condition as for the inning label: a game shown by its start time lists no
        // batter or pitcher.
        game_scoreboard_stats_text(g, own || !not_begun(g, scheduled), &stats);
        // The players' names carry link tags, which is why this is a hypertext widget and not a
        // plain label like the rest.
        auto* hyper = new HYPER_TEXT("BOX_STATS", 68, 74, w, int16_t(h - 73));
        hyper->set_text(stats.c_str());
        box->add_child(hyper, true);
    }
    return box;
}
