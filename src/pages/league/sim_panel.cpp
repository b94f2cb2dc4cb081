/*
 * Fills a content area with a league's overview: leaders at the sides, news at the bottom and
 * either standings or a playoff bracket in the middle. build_sim_panel clears the area, measures
 * it and passes plain numbers to plan_sim_panel and plan_sim_bracket, which do the arithmetic
 * without touching a widget. The helpers then draw from those plans. The league's standings are
 * recalculated before the middle part is drawn, because its rows read the figures stored on the
 * teams. A bracket that can be shown takes the place of the standings; in other cases the
 * standings are drawn.
 */
#include "pages/league/sim_panel.h"

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/mail/mail_message.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/league/leaders_box.h"
#include "pages/league/league_page_texts.h"
#include "pages/league/league_standings_tables.h"
#include "pages/league/playoff_bracket.h"
#include "platform/date_texts.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/screen_areas.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

namespace {

// The two fixed news heights hold for content up to TALL_CONTENT pixels high; above that
// plan_sim_panel replaces them with a share of the height.
constexpr int32_t NEWS_HEIGHT = 80;
constexpr int32_t NEWS_HEIGHT_SMALL_LEAGUE = 160;
constexpr int32_t SMALL_LEAGUE_TEAMS = 12;  // per sub-league
constexpr int32_t TALL_CONTENT = 600;
constexpr int32_t SHORT_NAMES_BELOW = 200;
constexpr int32_t LOGO_SIZE = 150;
constexpr int32_t DATE_STYLE_SHORT = 2;
constexpr int32_t WILD_CARD_ROWS = 3;

void add_logo(WM_GRID* grid, int32_t column, int32_t row, TEAM* team)
{
    auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{column}, GRID_ROW{row}, WM_IMAGE_LAYOUT{.callback = nullptr});
    // The picture is asked for only when the cell widget was made. The size checks below skip an
    // empty image or a cell without area, which leaves the logo cell blank rather than scaling to
    // or from nothing.
    const IMAGE* picture = logo ? team->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr;
    if (picture && picture->width > 0 && picture->height > 0 && logo->width > 0 && logo->height > 0) {
        // The widget gets its own copy before scaling, so the team's image keeps its size for
        // other users.
        logo->picture.copy_image(picture);
        logo->picture.scale_to(logo->width, logo->height);
    }
}

WM_GRID* add_grid(WM_SCREEN_OBJECT* content, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  const std::vector<int16_t>& columns, const char* style, const char* scroll_style)
{
    // Coordinates are computed in 32 bits and clamped to the grid's 16-bit range here, so an
    // extreme value sticks at the limit instead of wrapping round. The column count comes from the
    // vector itself and can't disagree with its data.
    WM_GRID* grid = create_grid_with_background(content, clamp16(left), clamp16(top), clamp16(right),
                                                clamp16(bottom), gs_grid_row_height, int16_t(columns.size()),
                                                columns.data(), skin_style(style), skin_style(scroll_style));
    // The result may be null, in which case nothing is added to the content and callers must skip
    // their rows.
    if (grid)
        content->add_child(grid, true);
    return grid;
}

// "#", an empty cell, the title, then the right-aligned headers.
void add_block_header(WM_GRID* grid, int32_t row, const std::string& title, const char* title_style,
                      const char* header_style)
{
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE), "#");
    grid->add_text_cell(1, row, skin_style(STYLE_GRID_TITLE), "");
    grid->add_text_cell(2, row, skin_style(title_style), title.c_str());
    const char* headers[] = {"W", "L", "PCT", "GB"};
    for (int32_t i = 0; i < 4; ++i)
        grid->add_text_cell(3 + i, row, skin_style(header_style), headers[i]);
}

// A display-only team row: the name does nothing when clicked.
void add_team_row(WM_GRID* grid, int32_t row, int32_t rank, TEAM* team, int32_t wins, int32_t losses, double pct,
                  const std::string* games_behind)
{
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), std::to_string(rank).c_str());
    add_logo(grid, 1, row, team);
    // The clinch prefix is put directly in front of the name, so it shares the name's cell and
    // needs no column of its own.
    std::string name = team->clinch_prefix.c_str();
    name += team->get_team_name(true);
    grid->add_button_cell(2, row, name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), nullptr, nullptr, 0,
                          WM_BUTTON_EVENT_CLICK);
    WM_STYLE_SET* right = skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT);
    grid->add_text_cell(3, row, right, std::to_string(wins).c_str());
    grid->add_text_cell(4, row, right, std::to_string(losses).c_str());
    grid->add_text_cell(5, row, right, standings_pct_text(pct).c_str());
    // A null pointer leaves column 6 empty. The half-season leaders use this, as they come from
    // different divisions and have no common gap to show.
    if (games_behind)
        grid->add_text_cell(6, row, right, games_behind->c_str());
}

void add_standings(WM_SCREEN_OBJECT* content, LEAGUE* league, const SIM_PANEL_LAYOUT& layout)
{
    const int32_t width = content->get_width();
    // The standings stop just above the news: with a height of 700 and news of 233 they end at
    // 463, and the news grid starts at 467.
    const int32_t bottom = content->get_height() - layout.news_height - 4;
    const bool spring = league->league_state == LEAGUE_STATE_SPRING_TRAINING;
    // The comparison relies on the numeric order of the league states, as do the similar ones
    // further down.
    const bool wild_cards =
        league->playoff_wildcards > 0 && !league->playoffs_disabled && league->league_state > LEAGUE_STATE_SPRING_TRAINING;
    // Seven entries, one for each of the columns 0 to 6 that the header and team rows fill.
    const std::vector<int16_t> columns = {-20, -20, 13, 2, 2, 3, 3};
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        // The first sub-league starts beside the left leaders box, the second just right of the
        // centre.
        const int32_t left = s == 0 ? layout.middle_left : width / 2 + 2;
        WM_GRID* grid = add_grid(content, left, 0, left + layout.block_width - 1, bottom, columns,
                                 STYLE_GRID_DEFAULT_FIXED_TOP, STYLE_TABLE_SCROLLBAR);
        if (!grid)
            continue;
        // One running row number goes through the whole grid, so divisions, spacers and extra
        // blocks follow each other without knowing how many teams came before.
        int32_t row = 0;
        for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
            add_block_header(grid, row++, division_block_title(*league, s, d, true), STYLE_GRID_TITLE_LEFT,
                             STYLE_GRID_TITLE_SMALL_RIGHT);
            const std::vector<TEAM*> teams = division_teams(
                *league, s, d, spring ? STANDINGS_ORDER::BY_ALTERNATE_GB : STANDINGS_ORDER::BY_GAMES_BEHIND);
            for (size_t i = 0; i < teams.size(); ++i) {
                TEAM* team = teams[i];
                if (spring) {
                    WIN_LOSS_RECORD record;
                    // The spring record is worked out per team from its split, while the other
                    // states read the record already stored in the team's standing.
                    team->calc_split_record(&record, GAME_TYPE_SPRING_TRAINING, SPLIT_ALL);
                    const std::string gb = games_behind_text(team->alternate_gb);
                    add_team_row(grid, row++, int32_t(i + 1), team, record.wins, record.losses, record.pct, &gb);
                } else {
                    const TEAM_STANDING& st = team->standing;
                    const std::string gb = games_behind_text(st.gb);
                    add_team_row(grid, row++, int32_t(i + 1), team, st.w, st.l, st.pct, &gb);
                }
            }
        }
        if (wild_cards) {
            // This overwrites the games-behind values in the standings, so it may run only after
            // this sub-league's division blocks are drawn.
            calculate_wildcard_standings(league);
            std::vector<TEAM*> chasing;
            for (TEAM* team : sub_league_teams(*league, s, STANDINGS_ORDER::BY_GAMES_BEHIND))
                if (team->standing.pos != 0)
                    chasing.push_back(team);
            if (!chasing.empty()) {
                // The height is lowered for one spacer row and put back at once; otherwise the
                // header and the teams below would be four pixels high as well.
                grid->set_row_height(4);
                grid->add_text_cell(0, row++, skin_style(STYLE_BLANK), "");
                grid->set_row_height(gs_grid_row_height);
                add_block_header(grid, row++, std::string(sub_league->abbr.c_str()) + " " + " Wild Card",
                                 STYLE_GRID_TITLE, STYLE_GRID_TITLE);
                for (size_t i = 0; i < chasing.size() && i < size_t(WILD_CARD_ROWS); ++i) {
                    const TEAM_STANDING& st = chasing[i]->standing;
                    const std::string gb = games_behind_text(st.gb);
                    add_team_row(grid, row++, int32_t(i + 1), chasing[i], st.w, st.l, st.pct, &gb);
                }
            }
            // The wild-card race leaves its own games behind; the division
            // blocks above were already drawn from the division standings.
            calculate_standings(league);
        } else if (league->split_season && league->league_state > LEAGUE_STATE_SPRING_TRAINING) {
            for (int32_t half = 1; half <= 2; ++half) {
                std::vector<std::pair<TEAM*, WIN_LOSS_RECORD>> leaders;
                for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
                    TEAM* best = nullptr;
                    WIN_LOSS_RECORD best_record;
                    // Starting at -1 lets a team without a win lead: 0-10 gives 0, which still
                    // beats -1.
                    int32_t best_value = -1;
                    for (TEAM* team : division_teams(*league, s, d, STANDINGS_ORDER::BY_GAMES_BEHIND)) {
                        WIN_LOSS_RECORD record;
                        calculate_half_season_record(team, league->league_id, half,
                                                     league->rules_schedule_games_per_team, &record);
                        // A team without games in this half is skipped, which also keeps the
                        // division below from dividing by zero. If a whole division has none, it
                        // has no leader in the block.
                        if (record.wins + record.losses == 0)
                            continue;
                        // Records are compared in whole thousandths: 30-15 and 20-10 both give
                        // 667. Since only a higher value replaces the leader, the team that comes
                        // first by games behind wins such a tie.
                        const int32_t value = int32_t(std::lround(1000.0 * record.wins / (record.wins + record.losses)));
                        if (value > best_value) {
                            best = team;
                            best_record = record;
                            best_value = value;
                        }
                    }
                    if (best)
                        leaders.emplace_back(best, best_record);
                }
                grid->set_row_height(4);
                grid->add_text_cell(0, row++, skin_style(STYLE_BLANK), "");
                grid->set_row_height(gs_grid_row_height);
                // The header is drawn even when no team has played in this half, so the
                // second-half block stands empty until its games begin.
                add_block_header(grid, row++,
                                 std::string(sub_league->abbr.c_str()) + " " + (half == 1 ? " 1st" : " 2nd") +
                                     " Half Leaders",
                                 STYLE_GRID_TITLE, STYLE_GRID_TITLE);
                for (size_t i = 0; i < leaders.size(); ++i) {
                    const WIN_LOSS_RECORD& r = leaders[i].second;
                    add_team_row(grid, row++, int32_t(i + 1), leaders[i].first, r.wins, r.losses, r.pct, nullptr);
                }
            }
        }
        // The weights alone leave "PCT" a few pixels short beside a wide
        // name column.
        wm_fit_columns(*grid);
    }
}

void add_bracket(WM_SCREEN_OBJECT* content, LEAGUE* league, const SIM_BRACKET_PLAN& plan, int32_t middle_left)
{
    const int32_t rh = gs_grid_row_height;
    // The step grows with the row height: 20 gives 0, 23 gives 1, and 26 or more gives 2. The wins
    // column follows with 38, 43 or 48, so larger text still fits.
    const int32_t font_setting = std::clamp((rh - 20) / 3, 0, 2);
    build_playoff_bracket(content, *league,
                          PLAYOFF_BRACKET_SHAPE{.left = middle_left,
                                               .column_width = plan.column_width,
                                               .height = plan.height,
                                               .rounds = plan.rounds,
                                               .title_row_height = rh,
                                               .row_unit = rh,
                                               .logo_column = int16_t(-rh),
                                               .wins_column = int16_t(-(38 + 5 * font_setting)),
                                               .title_style = STYLE_GRID_TITLE,
                                               .nicknames = !plan.short_names});
}

void add_news(WM_SCREEN_OBJECT* content, LEAGUE* league, const SIM_PANEL_LAYOUT& layout)
{
    const int32_t height = content->get_height();
    // The grid keeps to the space between the leaders boxes through middle_left and news_right,
    // and uses the last news_height pixels of the content.
    WM_GRID* grid = add_grid(content, layout.middle_left, height - layout.news_height, layout.news_right,
                             height - 1, {10, 2}, STYLE_GRID_DEFAULT_FIXED_TOP, STYLE_TABLE_SCROLLBAR);
    if (!grid)
        return;
    grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Latest News");
    grid->add_text_cell(1, 0, skin_style(STYLE_GRID_TITLE_LEFT), "Date");
    int32_t row = 1;
    for (MAIL_MESSAGE* message : sim_panel_news(league->league_id, layout.news_rows)) {
        std::string headline = message->subject_text()->c_str();
        // Only the first line of the subject is shown. Without a line break, find returns npos and
        // substr keeps the whole text.
        headline = headline.substr(0, headline.find('\n'));
        grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY_LEFT), headline.c_str());
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT),
                            get_date_string(message->date, DATE_STYLE_SHORT).c_str());
        ++row;
    }
}

}  // namespace

SIM_PANEL_LAYOUT plan_sim_panel(const SIM_PANEL_INPUT& in)
{
    SIM_PANEL_LAYOUT layout;
    const bool preseason = in.league_state == LEAGUE_STATE_PRESEASON;
    layout.leaders = !preseason;
    // Before the season there are no leaders, so the middle starts at 0 and spans six units.
    // Otherwise both sides leave room: with a width of 1000 and two units of 200, the middle
    // starts at 204 and the news ends at 795, short of the right box at 799.
    layout.middle_left = preseason ? 0 : in.two_units + 4;
    layout.block_width = preseason ? in.six_units : in.four_units;
    layout.news_right = preseason ? in.width - 1 : in.width - in.two_units - 5;
    // A league without sub-leagues counts as a small one.
    const bool small = in.sub_league_count <= 0 || in.team_count / in.sub_league_count < SMALL_LEAGUE_TEAMS;
    layout.news_height = small ? NEWS_HEIGHT_SMALL_LEAGUE : NEWS_HEIGHT;
    if (in.height > TALL_CONTENT)
        layout.news_height = in.league_state <= LEAGUE_STATE_REGULAR_SEASON ? in.height / 3 : in.height / 4;
    // One row is taken off for the title: 160 pixels at a row height of 20 give 7 messages. A row
    // height of 0 gives none, and a space too low for the title is held at 0.
    layout.news_rows = in.row_height > 0 ? std::max(0, layout.news_height / in.row_height - 1) : 0;
    return layout;
}

SIM_BRACKET_PLAN plan_sim_bracket(int32_t width, int32_t height, int32_t news_height, int32_t middle_left,
                                  int32_t rounds, int32_t row_height)
{
    SIM_BRACKET_PLAN plan;
    // Rejects a round count that would divide by zero or make the shift below too large. The plan
    // goes back unfilled, and build_sim_panel draws the standings instead.
    if (rounds <= 0 || rounds > SIM_BRACKET_MOST_ROUNDS)
        return plan;
    plan.shown = true;
    plan.rounds = rounds;
    const int32_t teams = 1 << rounds;
    // The left margin is taken off twice because the right leaders box needs the same room. With a
    // width of 1000, a margin of 204 and three rounds, 592 / 3 - 4 gives 193, which is below
    // SHORT_NAMES_BELOW and switches to short names.
    plan.column_width = (width - 2 * middle_left) / rounds - 4;
    // The bracket is as high as its teams need, but never reaches into the news: eight teams at a
    // row height of 20 want 182 pixels.
    plan.height = std::min((teams + 1) * row_height + 2, height - news_height - 4);
    plan.short_names = plan.column_width < SHORT_NAMES_BELOW;
    for (int32_t r = 0; r < rounds; ++r)
        plan.slots.push_back(teams >> (r + 1));
    return plan;
}

std::vector<MAIL_MESSAGE*> sim_panel_news(int32_t league_id, int32_t count)
{
    std::vector<MAIL_MESSAGE*> news;
    const DATABASE* database = current_database;
    // The positive count is also needed for the cast to size_t further down, where a negative
    // number would turn into a huge one.
    if (!database || count <= 0)
        return news;
    for (int32_t i = 0; i < database->messages.count; ++i) {
        auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(i));
        if (message && !message->deleted &&
            (message->league_id[0] == league_id || message->league_id[1] == league_id))
            news.push_back(message);
    }
    // Newest first, then the more important, then the higher id. The id settles messages that
    // match in date and importance, so the list doesn't change order between two builds.
    const auto newer = [](const MAIL_MESSAGE* a, const MAIL_MESSAGE* b) {
        if (!a->date.equals(b->date))
            return a->date.is_later_than(b->date);
        if (a->importance != b->importance)
            return a->importance > b->importance;
        return a->message_id > b->message_id;
    };
    const size_t keep = std::min(news.size(), size_t(count));
    // Just the part that is kept gets sorted; the remainder is in no particular order and is cut
    // off by the resize.
    std::partial_sort(news.begin(), news.begin() + std::ptrdiff_t(keep), news.end(), newer);
    news.resize(keep);
    return news;
}

void build_sim_panel(WM_SCREEN_OBJECT* content, LEAGUE* league)
{
    if (!content)
        return;
    // Children are removed from the end until none is left, so a rebuild never stacks a new panel
    // on the old one. This comes before the league check, so a null league leaves an empty area
    // rather than an outdated panel.
    while (content->children.count() > 0)
        content->remove_child(content->children.at(content->children.count() - 1), true, true);
    if (!league)
        return;
    PTRARRAY teams;
    // The list serves only for its count, which decides whether the league is a small one.
    league->get_teams(&teams, true);
    SIM_PANEL_INPUT input{.width = content->get_width(),
                          .height = content->get_height(),
                          .league_state = league->league_state,
                          .team_count = teams.count,
                          .sub_league_count = league->sub_leagues.count,
                          .two_units = content_column_span(2),
                          .four_units = content_column_span(4),
                          .six_units = content_column_span(6),
                          .row_height = gs_grid_row_height};
    const SIM_PANEL_LAYOUT layout = plan_sim_panel(input);
    if (layout.leaders) {
        // There is one box at each edge, so at most two sub-leagues get leaders.
        for (int32_t s = 0; s < league->sub_leagues.count && s < 2; ++s) {
            const int32_t left = s == 0 ? 0 : input.width - input.two_units - 1;
            build_leaders_box(content, LEADERS_BOX_LAYOUT{.league = league,
                                                        .sub_league_index = s,
                                                        .rect = {left, 0, input.two_units, input.height - 1},
                                                        .row_base = gs_grid_row_height,
                                                        .line_height = gs_grid_small_row_height});
        }
    }
    add_news(content, league, layout);
    // These updates must precede the bracket and the standings, which draw from the teams as they
    // stand at that moment; run later, they would leave the panel one day behind.
    if (league->league_state == LEAGUE_STATE_SPRING_TRAINING)
        calculate_spring_training_standings(league);
    else if (league->league_state > LEAGUE_STATE_SPRING_TRAINING)
        mark_playoff_teams(league, true);
    // The off-season is included, so the finished bracket stays in view after the last playoff
    // game.
    const bool playoffs = league->league_state == LEAGUE_STATE_PLAYOFFS || league->league_state == LEAGUE_STATE_OFFSEASON;
    if (playoffs && !league->playoffs_disabled) {
        const SIM_BRACKET_PLAN plan = plan_sim_bracket(input.width, input.height, layout.news_height,
                                                       layout.middle_left, league->playoff_rounds, gs_grid_row_height);
        if (plan.shown) {
            add_bracket(content, league, plan, layout.middle_left);
            // The bracket fills the space of the standings, so both must not be drawn. Disabled
            // playoffs or a round count the plan rejects fall through to the standings below.
            return;
        }
    }
    add_standings(content, league, layout);
}
