#pragma once
// The player development view's top prospects list and the depth chart of
// the whole organisation (team_development_rankings.cpp).

#include <cstdint>
#include <string>

class PLAYER;
class PTRARRAY;
class TEAM;
class TEAM_PAGE;

// The list below the affiliates, from top to bottom in the left column of
// that width: the organisation's first twenty prospects.
void build_development_prospects(TEAM_PAGE& page, int32_t top, int32_t width, int32_t bottom);
// The depth chart's box from left, of that width, the panel's height.
void build_organisation_depth_chart(TEAM_PAGE& page, int32_t left, int32_t width, int32_t height);

// The list's and the chart's rules, for their tests.
// "16 GS, 5-4, 3.21 ERA" when he started more than half his games, else
// "30 G, ..."; a batter's "45 G, .281/.350/.460".
std::string development_prospect_stats(PLAYER& player);
// "3rd" for a place from 1 to 200, else nothing.
std::string prospect_rank_text(int32_t rank);
// He plays there, or his games there this season exceed a fifth of his
// games as a batter.
bool plays_position_for_depth_chart(PLAYER& player, int32_t position);
// The shared choices as the view uses them: the whole organisation cannot
// be ranked by the league's prospect places, so it takes potential.
void effective_depth_chart_choices(int32_t* selection, int32_t* ranking);
// The chart's players in their order: the prospects (or every player of the
// organisation), neither deleted nor retired; ranked by the prospect order
// or, as the scouting director sees them, by potential or current value
// (then the higher id).
void list_depth_chart_candidates(PTRARRAY* list, const TEAM& team, int32_t selection, int32_t ranking);
