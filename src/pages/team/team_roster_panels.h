#pragma once
// The transactions views' roster panels: how many lists the overview and
// the minor-league view show for a team and holder size, which list each
// panel opens on, and the legend strip's text. Kept apart from the widgets
// so that the rules can be read (and checked) on their own.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;

struct ROSTER_PANEL_ARRANGEMENT {
    int32_t per_row = 0;
    int32_t rows = 0;
    int32_t shown = 0;
};

// The overview's panels for the team under its rules league (its league, or
// that league's parent): two for an affiliate or a feeder league's team,
// else three (five with waivers) and one per affiliate.
int32_t overview_panel_count(const TEAM& team, const LEAGUE* rules);
// The arrangement of count panels on a holder of that size; the overview
// and the minor-league view break at different sizes.
ROSTER_PANEL_ARRANGEMENT overview_panel_arrangement(int32_t count, int32_t width, int32_t height);
ROSTER_PANEL_ARRANGEMENT minor_league_panel_arrangement(int32_t count, int32_t width, int32_t height);
// The lists the overview's shown panels open on, in panel order; a panel
// past the end of the list has no default (the active roster shows).
std::vector<int16_t> overview_default_kinds(const TEAM& team, const LEAGUE* rules, int32_t shown);

struct ROSTER_LEGEND_RULES {
    bool secondary_roster = false;
    bool minor_league_options = false;
    bool rule_5 = false;
    bool playoff_roster = false;
    bool organisation = false;  // the team has an affiliate or a parent
};
ROSTER_LEGEND_RULES roster_legend_rules(const TEAM& team, const LEAGUE* rules);
// The strip's text: the markers the rules use, then where to drop a player
// to release him.
std::string roster_legend_text(const ROSTER_LEGEND_RULES& rules);

// Whether the playoff roster view shows its panels: the rules league keeps
// playoff rosters, is in its playoffs and the team plays in a series.
bool playoff_roster_view_open(const TEAM& team, const LEAGUE* rules);
// The rules box's text: the expansion date, and how many players the team
// may still add when it may add any.
std::string playoff_rules_text(const TEAM& team, const LEAGUE& rules);

// Empties every view's slot records, as at the program's start.
void reset_roster_panel_slots();
