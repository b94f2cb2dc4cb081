#pragma once
// The team's finances view in three columns: the summary with league ranks,
// the owner and the general information (team_finances_view.cpp); the
// budget and the money free now and next season (team_budget_column.cpp);
// the current or last season's books (team_overview_column.cpp).

#include <cstdint>

class DATABASE;
class LEAGUE;
class PANEL_FRAME;
class TEAM;
class WORLD;

namespace team_finance {

// What every column reads, resolved once per build.
struct FINANCE_VIEW {
    PANEL_FRAME* frame = nullptr;
    DATABASE* database = nullptr;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    int32_t width = 0;   // the content panel's
    int32_t height = 0;
    int32_t row = 0;     // the standard row height
    int32_t column = 0;  // the width of one column
};

// The column's width for a panel width.
constexpr int32_t column_width(int32_t panel_width) { return panel_width / 3 - 4; }

// The staff and scouts cost money (the complete scouting or coaching
// system), and scouting alone.
bool staff_is_paid(const WORLD& world);
bool scouting_is_paid(const WORLD& world);

// The remaining player and staff payroll of the season: all of it in the
// offseason, else the share of the games still to play. A league without
// games per team owes the whole payroll, and a team that played more games
// than the schedule owes nothing.
int64_t remaining_expenses(int64_t payroll, int32_t games_per_team, int32_t games_played, bool offseason);

// The money a team may spend: capped by the cap room when a cap is set and
// the room is smaller (then capped is set), never below 0.
int64_t capped_room(int64_t room, int64_t salary_cap, int64_t cap_payroll, bool* capped);

void build_budget_column(const FINANCE_VIEW& view);
// The season's books, current or last, with the button that switches them.
void build_overview_column(const FINANCE_VIEW& view, bool last_season);

}  // namespace team_finance
