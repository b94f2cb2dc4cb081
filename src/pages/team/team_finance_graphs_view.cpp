// The team screen's finance graphs: attendance, budget, winning percentage
// and revenue against expenses, the current season beside the club's past
// seasons, newest first. The graphs draw, scale and label the bars; this
// view chooses the figures and how many seasons each shows.

#include <cmath>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/number_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/graph_panel.h"

namespace {

constexpr int32_t GRAPH_GAP = 8;

// Each graph: its title, how many points it holds at most, whether its
// points come as pairs (expenses, then revenue) and whether it needs the
// league's finances.
struct GRAPH_KIND {
    const char* title;
    int32_t limit;
    bool paired;
    bool needs_financials;
};
constexpr GRAPH_KIND GRAPH_KINDS[TEAM_GRAPHS] = {
    {"Attendance", 10, false, false},
    {"Budget", 10, false, true},
    {"Record", 10, false, false},
    {"Revenue & Expenses", 20, true, true},
};

int64_t expenses_of(const TEAM_FINANCES& f)
{
    return int64_t(f.draft_budget) + f.development_budget + f.scouting_budget + f.staff_expenses + f.player_expenses;
}

int64_t revenue_of(const TEAM_FINANCES& f)
{
    return int64_t(f.playoff_revenue) + f.merchandising_revenue + f.media_revenue + f.gate_revenue;
}

// An amount in the currency the world shows, to the nearest whole unit.
int64_t shown_money(int64_t amount)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    double rate = world ? world->settings.financial_coefficient : 1.0;
    if (!std::isfinite(rate))
        rate = 1.0;
    const double shown = std::round(double(amount) * rate);
    // A damaged rate must not turn into an amount no bar can hold.
    if (!(shown < 9.0e18) || !(shown > -9.0e18))
        return shown > 0 ? INT64_MAX / 2 : INT64_MIN / 2;
    return int64_t(shown);
}

// One season's points of the graph: the figures, the season's
// finances and its winning percentage.
struct SEASON_FIGURES {
    int32_t attendance;
    int32_t budget;
    double pct;
    const TEAM_FINANCES* finances;
};

void add_points(std::vector<GRAPH_ITEM>& items, int32_t graph, const SEASON_FIGURES& season, const char* label)
{
    auto point = [&](double fraction, int64_t amount) {
        GRAPH_ITEM item;
        item.fraction = fraction;
        item.amount = amount;
        item.label.set(label);
        items.push_back(item);
    };
    switch (graph) {
    case TEAM_GRAPH_ATTENDANCE: point(0, season.attendance); break;
    case TEAM_GRAPH_BUDGET: point(0, shown_money(season.budget)); break;
    case TEAM_GRAPH_RECORD: point(season.pct, 0); break;
    default:
        point(0, shown_money(expenses_of(*season.finances)));
        point(0, shown_money(revenue_of(*season.finances)));
        break;
    }
}

}  // namespace

void TEAM_PAGE::fill_graph_points(int32_t graph)
{
    std::vector<GRAPH_ITEM>& items = graph_items[graph];
    graph_lists[graph].remove_all();
    items.clear();
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t year = league ? league->season_year : 0;
    const int32_t limit = GRAPH_KINDS[graph].limit;
    items.reserve(size_t(limit) + 1);
    // In the offseason the season just finished stands for the current one.
    const bool offseason = league && league->league_state == LEAGUE_STATE_OFFSEASON;
    const SEASON_FIGURES current{
        .attendance = offseason ? team->finances_last_season.attendance : team->finances.attendance,
        .budget = team->finances.budget,
        .pct = team->standing.pct,
        .finances = &team->finances,
    };
    add_points(items, graph, current, int_to_text(year));
    for (int32_t i = team->history.count - 1; i >= 0 && int32_t(items.size()) < limit; --i) {
        const auto* season = static_cast<const TEAM_HISTORY*>(team->history.get(i));
        // A season archived while the league's year has not moved on yet is
        // the current one, shown already.
        if (!season || season->year == year)
            continue;
        add_points(items, graph,
                   SEASON_FIGURES{.attendance = season->finances.attendance,
                                  .budget = season->finances.budget,
                                  .pct = season->pct,
                                  .finances = &season->finances},
                   int_to_text(season->year));
    }
    // The list is filled only now: the vector no longer moves its items.
    for (GRAPH_ITEM& item : items)
        graph_lists[graph].add(&item);
}

void TEAM_PAGE::create_finance_graphs_view()
{
    if (!team || !frame || !current_database)
        return;
    const LEAGUE* league = current_database->get_league(team->league_id);
    const bool financials = league && league->rules_financials;
    const int32_t w = frame->get_content_width() / 2 - 4;
    const int32_t h = frame->get_content_height() / 2 - 4;
    const WM_RECT places[TEAM_GRAPHS] = {
        WM_RECT::from_corners(0, 0, w - 1, h - 1),
        WM_RECT::from_corners(w + GRAPH_GAP, 0, 2 * w + GRAPH_GAP - 1, h - 1),
        WM_RECT::from_corners(0, h + GRAPH_GAP, w - 1, 2 * h + GRAPH_GAP - 1),
        WM_RECT::from_corners(w + GRAPH_GAP, h + GRAPH_GAP, 2 * w + GRAPH_GAP - 1, 2 * h + GRAPH_GAP - 1),
    };
    for (int32_t graph = 0; graph < TEAM_GRAPHS; ++graph) {
        const GRAPH_KIND& kind = GRAPH_KINDS[graph];
        if (kind.needs_financials && !financials)
            continue;
        fill_graph_points(graph);
        const WM_RECT& r = places[graph];
        auto* panel = new (std::nothrow)
            GRAPH_PANEL(nullptr, 0, r.left(), r.top(), r.right(), r.bottom(), &graph_lists[graph],
                        kind.paired ? 1 : 0, kind.paired ? 1 : 0, 0, KELM_STRING(kind.title));
        if (!panel) {
            log_failed_widget("GRAPH_PANEL", "it could not be made");
            continue;
        }
        panel->set_ground_colour(frame->content_ground_colour());
        frame->add_child(panel, true);
    }
}
