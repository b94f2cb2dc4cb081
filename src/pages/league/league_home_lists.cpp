// The home page's list tabs: the league's coming events, its recent
// transactions, the injured players team by team, and the players close to
// a round career figure.

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_home_texts.h"
#include "pages/league/league_home_views.h"
#include "platform/date_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/app_framework.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t FONT_STEP = 20;
constexpr int32_t DATE_STYLE_EVENT = 17;
constexpr int32_t DATE_STYLE_HEADING = 8;
// The award events of the month and the week are announced in the news.
constexpr int32_t FIRST_AWARD_EVENT = LEAGUE_EVENT_BATTER_OF_MONTH;
constexpr int32_t LAST_AWARD_EVENT = LEAGUE_EVENT_PLAYER_OF_WEEK;
constexpr int32_t RECENT_DAYS = 90;
constexpr int32_t LAST_ROW = 999;

CALENDAR_DATE world_now()
{
    return current_database && current_database->world ? current_database->world->current_date : CALENDAR_DATE();
}

bool calendar_day_differs(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.day != b.day || a.month != b.month || a.year != b.year;
}

WM_BUTTON* link_button(WM_GRID* grid, int32_t column, int32_t row, const char* text, const char* style, int32_t link,
                       int32_t value)
{
    auto* button = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text, skin_style(style),
                                                                  &app_global_event, widget_code(link), value,
                                                                  WM_BUTTON_EVENT_CLICK));
    if (button) {
        button->button_flags |= WM_BUTTON_LEFT_JUSTIFY;
        button->elide = true;
    }
    return button;
}

// A player's name opens his page; the other button opens his menu.
void player_button(WM_GRID* grid, int32_t column, int32_t row, const std::string& text, const char* style,
                   int32_t player_id, bool with_menu)
{
    WM_BUTTON* button = link_button(grid, column, row, text.c_str(), style, LINK_PLAYER, player_id);
    if (button && with_menu) {
        button->click_handler = &APP_FRAMEWORK::global_handle_callback;
        button->click_code = LINK_PLAYER_MENU;
        button->click_argument = player_id;
    }
}

std::string position_and_name(const PLAYER& player)
{
    return std::string(player_position_text(player)) + " " + player.get_full_name(false).c_str();
}

void add_titles(WM_GRID* grid, int32_t row, const std::vector<const char*>& titles)
{
    for (size_t c = 0; c < titles.size(); ++c)
        grid->add_text_cell(int32_t(c), row, skin_style(STYLE_GRID_TITLE_LEFT), titles[c]);
}

}  // namespace

void build_home_events_tab(LEAGUE& league, WM_GRID* grid)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!grid || !world)
        return;
    const int16_t columns[2] = {int16_t(-(150 + FONT_STEP * gs_font_size_modifier)), 1};
    grid->set_columns(2, columns);
    add_titles(grid, 1, {"Date", "Scheduled Event"});
    const CALENDAR_DATE now = world->current_date;
    std::vector<const LEAGUE_EVENT*> events;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (event && event->league_id == league.league_id && !event->deleted &&
            (event->start_date.equals(now) || event->start_date.is_later_than(now)))
            events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b) {
        return a->start_date.is_earlier_than(b->start_date);
    });
    int32_t row = 2;
    for (const LEAGUE_EVENT* event : events) {
        if (event->type >= FIRST_AWARD_EVENT && event->type <= LAST_AWARD_EVENT)
            continue;
        WM_STYLE_SET* style =
            skin_style(event->start_date.is_earlier_than(now) ? STYLE_GRID_ENTRY_LEFT_LIGHT : STYLE_GRID_ENTRY_LEFT);
        grid->add_text_cell(0, row, style, get_date_string(event->start_date, DATE_STYLE_EVENT).c_str());
        grid->add_text_cell(1, row, style, event->name.c_str());
        ++row;
    }
}

void build_home_transactions_tab(LEAGUE& league, WM_GRID* grid)
{
    if (!grid || !current_database)
        return;
    if (league.parent_league_id != 0) {
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, 1, skin_style(STYLE_GRID_ENTRY_LEFT), "Minor league transactions are unavailable.");
        return;
    }
    const int16_t columns[3] = {-50, 2, 3};
    const CALENDAR_DATE now = world_now();
    // A day after today: the first transaction always opens a group.
    CALENDAR_DATE group = now;
    group.add_days(1);
    const int32_t user_team = home_user_team_id();
    int32_t row = 1;
    for (int32_t i = league.transactions.count - 1; i >= 0; --i) {
        const auto* transaction = static_cast<const LEAGUE_TRANS*>(league.transactions.get(i));
        const PLAYER* player = transaction ? current_database->get_player(transaction->player_id) : nullptr;
        const std::string description =
            transaction ? transaction_description(*transaction, current_database) : std::string();
        // A row without its player or a known kind has nothing to say.
        if (!player || description.empty())
            continue;
        if (calendar_day_differs(group, transaction->date)) {
            grid->set_columns(1, nullptr);
            grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT),
                                get_date_string(transaction->date, DATE_STYLE_HEADING).c_str());
            group = transaction->date;
            grid->set_columns(3, columns);
        }
        const int32_t team_id = transaction_team_id(*transaction);
        link_button(grid, 0, row, DATABASE::get_team_abbreviation(team_id, current_database),
                    team_id > 0 && team_id == user_team ? STYLE_GRID_ENTRY_BUTTON_RED : STYLE_GRID_ENTRY_BUTTON,
                    LINK_TEAM, team_id);
        player_button(grid, 1, row, position_and_name(*player), STYLE_GRID_ENTRY_BUTTON, player->id, false);
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_LEFT), description.c_str());
        // The first entry older than the window is the last one shown.
        if (now.days_since(transaction->date) > RECENT_DAYS)
            break;
        if (++row > LAST_ROW)
            break;
    }
}

void build_home_injuries_tab(LEAGUE& league, WM_GRID* grid)
{
    if (!grid)
        return;
    PTRARRAY list;  // views of the database's teams
    league.get_teams(&list, true);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            teams.push_back(team);
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    const int16_t columns[2] = {int16_t(-(160 + FONT_STEP * gs_font_size_modifier)), 1};
    const int32_t user_team = home_user_team_id();
    int32_t row = 1;
    for (TEAM* team : teams) {
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), team->get_team_name_alt(true));
        grid->set_columns(2, columns);
        team->build_roster_list();
        for (int32_t i = 0; i < team->player_list.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(team->player_list.get(i));
            if (!player || (!player->injury_is_injured && player->injury_dl_left == 0))
                continue;
            player_button(grid, 0, row, position_and_name(*player),
                          team->team_id == user_team ? STYLE_GRID_ENTRY_BUTTON_RED : STYLE_GRID_ENTRY_BUTTON,
                          player->id, true);
            grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), injury_text(*player).c_str());
            ++row;
        }
    }
}

namespace {

enum MILESTONE_STAT : int32_t { HITS, HOME_RUNS, RUNS, RBI, STOLEN_BASES, WINS, STRIKEOUTS, SAVES, STAT_COUNT };

const MILESTONE_RULE MILESTONE_RULES[STAT_COUNT] = {
    {1500, 500, 200, " Hits"}, {250, 100, 30, " Home Runs"}, {900, 500, 100, " Runs"}, {900, 500, 100, " RBI"},
    {400, 100, 50, " SB"},     {150, 50, 20, " Wins"},       {1500, 500, 200, " K's"}, {250, 50, 30, " Saves"},
};

struct CANDIDATE {
    PLAYER* player = nullptr;
    int32_t values[STAT_COUNT] = {};
};

std::vector<CANDIDATE> milestone_candidates(int32_t league_id)
{
    std::vector<CANDIDATE> candidates;
    for (int32_t i = 0; current_database && i < current_database->players.count; ++i) {
        auto* player = static_cast<PLAYER*>(current_database->players.get(i));
        // A slot freed by a deleted player may be reused: only live players
        // are candidates (retired ones too, for their lines of the league).
        if (!player || player->deleted || !player->has_stats_in_league(league_id))
            continue;
        player->calc_career_batting_stats(league_id, 1, 0, 0, 0);
        player->calc_career_pitching_stats(league_id, 1, 0, 0);
        const auto& batting = player->totals.batting();
        const auto& pitching = player->totals.pitching();
        CANDIDATE candidate;
        candidate.player = player;
        candidate.values[HITS] = batting.h;
        candidate.values[HOME_RUNS] = batting.hr;
        candidate.values[RUNS] = batting.r;
        candidate.values[RBI] = batting.rbi;
        candidate.values[STOLEN_BASES] = batting.sb;
        candidate.values[WINS] = pitching.w;
        candidate.values[STRIKEOUTS] = pitching.k;
        candidate.values[SAVES] = pitching.s;
        candidates.push_back(candidate);
    }
    return candidates;
}

}  // namespace

void build_home_milestones_tab(LEAGUE& league, WM_GRID* grid)
{
    if (!grid)
        return;
    const int16_t columns[5] = {-160, -60, -60, 2, 1};
    grid->set_columns(5, columns);
    add_titles(grid, 1, {"Player", "Age", "Team", "Milestone", "Needs"});
    std::vector<CANDIDATE> candidates = milestone_candidates(league.league_id);
    int32_t row = 2;
    for (int32_t stat = 0; stat < STAT_COUNT; ++stat) {
        std::stable_sort(candidates.begin(), candidates.end(), [stat](const CANDIDATE& a, const CANDIDATE& b) {
            if (a.values[stat] != b.values[stat])
                return a.values[stat] > b.values[stat];
            return a.player->id < b.player->id;
        });
        const MILESTONE_RULE& rule = MILESTONE_RULES[stat];
        for (const CANDIDATE& candidate : candidates) {
            const MILESTONE_REACH reach = milestone_reach(candidate.values[stat], rule);
            if (!reach.listed)
                continue;
            const PLAYER& player = *candidate.player;
            player_button(grid, 0, row, player.get_full_name(false).c_str(), STYLE_GRID_ENTRY_BUTTON, player.id, true);
            WM_STYLE_SET* left = skin_style(STYLE_GRID_ENTRY_LEFT);
            grid->add_text_cell(1, row, left, std::to_string(player.age).c_str());
            link_button(grid, 2, row, DATABASE::get_team_abbreviation(player.team_id, current_database),
                        STYLE_GRID_ENTRY_BUTTON, LINK_TEAM, player.team_id);
            grid->add_text_cell(3, row, left, (std::to_string(reach.milestone) + rule.label).c_str());
            grid->add_text_cell(4, row, left, std::to_string(reach.needs).c_str());
            ++row;
        }
    }
}
