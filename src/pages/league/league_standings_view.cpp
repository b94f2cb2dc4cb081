// The division standings: one table per sub-league for the date of the
// standings, with the leaders boxes beside them and the wild-card race or
// the split season's half leaders below each sub-league's divisions.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/leaders_box.h"
#include "pages/league/league_page_texts.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_standings_tables.h"
#include "pages/league/league_standings_views.h"
#include "platform/image.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"

namespace {

constexpr int32_t TABLE_GAP = 4;

// Bundles what the block builders share during one build. It holds references to the page, the
// league and a local of build_standings_view, so it must not outlive that call.
struct VIEW_CONTEXT {
    LEAGUE& league;
    const LEAGUE_STANDINGS_PAGE& page;
    const STANDINGS_VIEW_LAYOUT& layout;
    bool today;
    bool spring;
    bool compact;  // seven columns
};

// With full set there are seven texts, otherwise four. The count and order must match the cells
// that current_cells and counted_cells return, since nothing here ties a header to its values.
std::vector<const char*> headers(bool full)
{
    std::vector<const char*> texts = {"W", "L", "PCT", "GB"};
    if (full)
        texts.insert(texts.end(), {"Last 10", "Strk", "Magic#"});
    return texts;
}

std::vector<STANDINGS_CELL> current_cells(TEAM* team, bool full)
{
    // Read as the last calculation left it, so the caller has to run the wanted calculate function
    // before building these rows.
    const TEAM_STANDING& s = team->standing;
    std::vector<STANDINGS_CELL> cells = {{std::to_string(s.w)}, {std::to_string(s.l)}, {standings_pct_text(s.pct)},
                                         {games_behind_text(s.gb)}};
    if (full) {
        cells.push_back({last_ten_text(team)});
        cells.push_back({streak_text(s.streak)});
        cells.push_back({magic_number_text(s.magic_number)});
    }
    return cells;
}

// Spring training and earlier dates count the games again; their games
// behind are the ones the model's ranking left beside the standings.
std::vector<STANDINGS_CELL> counted_cells(TEAM* team, const VIEW_CONTEXT& view)
{
    WIN_LOSS_RECORD record;
    if (view.spring)
        team->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
    else
        team->calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_UP_TO_DATE, 0, &view.page.date);
    // There are always four cells here. That fits the headers because plan_standings_view makes
    // the layout compact in spring training and for every date but today.
    return {{std::to_string(record.wins)},
            {std::to_string(record.losses)},
            {standings_pct_text(record.pct)},
            {games_behind_text(team->alternate_gb)}};
}

void add_divisions(STANDINGS_TABLE& table, int32_t s, const VIEW_CONTEXT& view)
{
    const SUB_LEAGUE* sub_league = view.league.get_sub_league(s);
    // Decides both the sort order and the source of the cells, so a row's rank and its games
    // behind come from the same figures.
    const bool current = view.today && !view.spring;
    // A missing sub-league adds nothing, and the count is not read through the null pointer.
    for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
        table.add_header(division_block_title(view.league, s, d, true).c_str(), headers(!view.compact));
        const std::vector<TEAM*> teams = division_teams(
            view.league, s, d, current ? STANDINGS_ORDER::BY_GAMES_BEHIND : STANDINGS_ORDER::BY_ALTERNATE_GB);
        // The rank is the place in the sorted list, so teams level in the standings still get
        // different numbers.
        for (size_t i = 0; i < teams.size(); ++i)
            table.add_team_row(std::to_string(i + 1), teams[i],
                               current ? current_cells(teams[i], !view.compact) : counted_cells(teams[i], view));
    }
}

std::string sub_league_abbreviation(const LEAGUE& league, int32_t s)
{
    const SUB_LEAGUE* sub_league = league.get_sub_league(s);
    return sub_league ? sub_league->abbr.c_str() : "";
}

void add_wild_card_block(STANDINGS_TABLE& table, int32_t s, const VIEW_CONTEXT& view)
{
    // Must come before the teams are sorted and their cells built, because both read what this
    // call leaves in the standings. The division rows above were already turned into text by
    // add_divisions.
    calculate_wildcard_standings(&view.league);
    std::vector<TEAM*> race = sub_league_teams(view.league, s, STANDINGS_ORDER::BY_GAMES_BEHIND);
    // Only a leader alone in first place is out of the race.
    race.erase(std::remove_if(race.begin(), race.end(), [](const TEAM* team) { return team->standing.pos == 0; }),
               race.end());
    // Leaves before the blank row and the header are added, so an empty race shows no bare title.
    if (race.empty())
        return;
    table.add_blank_row(" ");
    table.add_header((sub_league_abbreviation(view.league, s) + " " + " Wild Card").c_str(), headers(!view.compact));
    for (size_t i = 0; i < race.size(); ++i)
        table.add_team_row(std::to_string(i + 1), race[i], current_cells(race[i], !view.compact));
}

// A null team means that the division has no leader for the half; the record then has no meaning.
struct HALF_LEADER {
    TEAM* team = nullptr;
    WIN_LOSS_RECORD record;
};

// The best team of the division over the half, by its winning percentage
// in thousandths; null when no team has a decision in it.
HALF_LEADER division_half_leader(const LEAGUE& league, int32_t s, int32_t d, int32_t half)
{
    HALF_LEADER best;
    // Starts below zero so that a winless team can still lead: a record of 0-5 has the value 0,
    // which beats -1.
    int64_t best_value = -1;
    PTRARRAY list;
    league.get_teams_of_division(s, &list, d);
    for (int32_t i = 0; i < list.count; ++i) {
        auto* team = static_cast<TEAM*>(list.get(i));
        if (!team)
            continue;
        WIN_LOSS_RECORD record;
        calculate_half_season_record(team, league.league_id, half, league.rules_schedule_games_per_team, &record);
        const int32_t decisions = record.wins + record.losses;
        // Skips teams without a win or a loss, which also keeps the division below from dividing
        // by zero.
        if (decisions == 0)
            continue;
        // Rounding makes near-equal records level: 41-31 is 569.4 and 37-28 is 569.2, and both
        // become 569. As only a greater value replaces the best, the team listed first keeps the
        // lead.
        const int64_t value = std::llround(1000.0 * record.wins / decisions);
        if (value > best_value) {
            best_value = value;
            best = {team, record};
        }
    }
    return best;
}

void add_half_leaders(STANDINGS_TABLE& table, int32_t s, const VIEW_CONTEXT& view)
{
    const SUB_LEAGUE* sub_league = view.league.get_sub_league(s);
    for (int32_t half = 1; half <= 2 && sub_league; ++half) {
        std::vector<HALF_LEADER> leaders;
        // Leaders are gathered in division order and not sorted by record. A division without a
        // leader takes no number, so if the first has none, the second division's leader is row 1.
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
            if (HALF_LEADER leader = division_half_leader(view.league, s, d, half); leader.team)
                leaders.push_back(leader);
        // A half in which no team has a decision gets no header, as with the second half before
        // its games begin.
        if (leaders.empty())
            continue;
        std::vector<const char*> texts = {"W", "L", "PCT", "GB"};
        // Three blank headers bring the four up to the seven columns of a full table. The width is
        // taken from the table's own grid, and a table without a grid keeps four.
        if (table.grid && table.grid->column_count == STANDINGS_FULL_COLUMNS)
            texts.insert(texts.end(), {"", "", ""});
        const std::string title =
            sub_league_abbreviation(view.league, s) + " " + " " + ordinal_text(half) + " Half Leaders";
        table.add_header(title.c_str(), texts);
        for (size_t i = 0; i < leaders.size(); ++i) {
            const WIN_LOSS_RECORD& r = leaders[i].record;
            table.add_team_row(std::to_string(i + 1), leaders[i].team,
                               {{std::to_string(r.wins)}, {std::to_string(r.losses)}, {standings_pct_text(r.pct)}});
        }
    }
}

void add_leaders_boxes(PANEL_FRAME* frame, LEAGUE& league, const STANDINGS_VIEW_LAYOUT& layout)
{
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height() - 1;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        // The first sub-league's box stands at the left edge and later ones at the right, with the
        // tables between. With a width of 800 and a box of 160, the right box starts at 639.
        const int32_t left = s == 0 ? 0 : width - layout.box_width - 1;
        build_leaders_box(frame, LEADERS_BOX_LAYOUT{.league = &league,
                                                  .sub_league_index = s,
                                                  .rect = {left, 0, layout.box_width, height},
                                                  .row_base = gs_grid_row_height,
                                                  .line_height = gs_grid_small_row_height,
                                                  .name_links = true});
    }
}

void add_leaderboards_check_box(PANEL_FRAME* frame)
{
    // Made without a parent and then handed to the frame's header. Its tick uses the same non-zero
    // test as build_standings_view, so the box and the layout agree.
    auto* box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.style = STYLE_GAME_CHECK_BOX,
                                                                      .caption = "Show Leaderboards",
                                                                      .code = STANDINGS_CODE_SHOW_LEADERBOARDS,
                                                                      .checked = local_user.standings_page_option != 0});
    if (box)
        frame->add_header_object(box);
}

}  // namespace

int32_t standings_layout_units(int32_t n)
{
    return content_column_span(n);
}

// Works from the input alone and touches no widget or global, so a layout can be worked out
// without a screen.
STANDINGS_VIEW_LAYOUT plan_standings_view(const STANDINGS_VIEW_INPUT& input)
{
    STANDINGS_VIEW_LAYOUT layout;
    layout.leaders_shown = input.show_leaderboards && input.today;
    // Earlier dates and spring training are compact on any screen, since counted_cells has no
    // values for the last three columns. Otherwise only leaders on a narrow screen force it: with
    // them shown, 1199 pixels is compact and 1200 is full.
    layout.compact = (input.show_leaderboards && input.screen_width < FULL_TABLES_SCREEN_WIDTH) || !input.today ||
                     input.spring;
    layout.box_width = input.two_units;
    int32_t given = 0;
    // What the box loses the table gains. With two units of 200 and four of 400, the box becomes
    // 170, the table 430 and the tables start at 174. A box of exactly 190 is left as it is.
    if (layout.box_width > LEADERS_BOX_WIDEST) {
        layout.box_width -= LEADERS_BOX_GIVES;
        given = LEADERS_BOX_GIVES;
    }
    if (layout.leaders_shown) {
        layout.table_width = input.four_units + given;
        layout.tables_left = layout.box_width + TABLE_GAP;
    } else {
        layout.table_width = input.six_units;
        layout.tables_left = 0;
    }
    return layout;
}

void build_standings_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league)
{
    PANEL_FRAME* frame = page.frame;
    const DATABASE* database = current_database;
    // Without a frame to build into or a world to take the date from, nothing is built and no
    // standings are recalculated.
    if (!frame || !database || !database->world)
        return;
    const bool today = page.date.equals(database->world->current_date);
    const bool spring = league.league_state == LEAGUE_STATE_SPRING_TRAINING;
    const bool show = local_user.standings_page_option != 0;
    const STANDINGS_VIEW_LAYOUT layout = plan_standings_view({.show_leaderboards = show,
                                                              .today = today,
                                                              .spring = spring,
                                                              .screen_width = screen_image.width,
                                                              .two_units = standings_layout_units(2),
                                                              .four_units = standings_layout_units(4),
                                                              .six_units = standings_layout_units(6)});
    // Depends on the date alone, not on the setting, so the box stays there to turn the
    // leaderboards back on.
    if (today)
        add_leaderboards_check_box(frame);
    if (layout.leaders_shown && league.league_state != LEAGUE_STATE_PRESEASON)
        add_leaders_boxes(frame, league, layout);
    const VIEW_CONTEXT view{league, page, layout, today, spring, layout.compact};
    const bool wild_cards = league.playoff_wildcards > 0 && !league.playoffs_disabled;
    // Relies on the order of the league states: the regular season and every state with a higher
    // value count as in season.
    const bool in_season = league.league_state >= LEAGUE_STATE_REGULAR_SEASON;
    int32_t left = layout.tables_left;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        // Repeated for each sub-league because the end of each pass recalculates the live
        // standings, which would otherwise feed the next table.
        if (spring)
            calculate_spring_training_standings(&league);
        else if (!today)
            calculate_standings_on_date(&league, page.date);
        // With the leaderboards off, the second table runs to the content's right edge instead of
        // its planned width, so no strip is left over beside it.
        const int32_t right = s == 1 && !show ? frame->get_content_width() - 1 : left + layout.table_width;
        STANDINGS_TABLE table(frame, left, right,
                              layout.compact ? STANDINGS_COMPACT_COLUMNS : STANDINGS_FULL_COLUMNS);
        add_divisions(table, s, view);
        // Wild cards take precedence: a split-season league that has them shows no half leaders,
        // even when the wild-card block is held back for the date or the season.
        if (wild_cards) {
            if (in_season && today && !spring)
                add_wild_card_block(table, s, view);
        } else if (league.split_season && in_season && today && !spring) {
            add_half_leaders(table, s, view);
        }
        // Puts the live standings back after the spring, dated or wild-card calculation of this
        // pass. The rows already hold their texts, so they don't change.
        calculate_standings(&league);
        table.finish();
        left += layout.table_width + TABLE_GAP;
    }
    // Also covers a league without sub-leagues, where the loop never runs. Whatever was shown, the
    // model is left with the live standings.
    calculate_standings(&league);
}
