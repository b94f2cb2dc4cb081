#pragma once
// The rows the farm system's blocks share, on the home view and on the
// minor league overview: an affiliate with its record and league, and a
// prospect with his picture, level and line of this season.

#include <cstdint>
#include <string>

class PLAYER;
class PTRARRAY;
class TEAM;
class WM_GRID;

// The organisation's prospects, best first: as the team's top prospects
// report lists them (the world's prospect rule; ranked dynamically or by
// the stored places). The list is emptied first and owns nothing.
void list_team_prospects(PTRARRAY* list, const TEAM& team);

// "SS", or a pitcher's role ("SP", "MR", "CL"); "-" for no position. The
// injuries list names its players so too.
std::string prospect_position_text(const PLAYER& player);
// "INT" for a member of the organisation's international complex, else
// his team's abbreviation and his league's level: "TAC (AAA)".
std::string prospect_level_text(const PLAYER& player, const TEAM& organisation);
// His line of this season in his league: a pitcher's games, saves or
// record, ERA and innings ("12 G, 3-2, 3.10 ERA, 61.1 IP"), anyone
// else's rates, at-bats and home runs (".281/.350/.460, 210 AB, 9 HR").
std::string prospect_stats_line(PLAYER& player);

// The row's cells: the logo in column 0, a panel in column 2 with the team
// link, "Rec: 30-21, .588, 2½ GB, 2nd" and "Tacoma League ( Triple A )".
void add_affiliate_row(WM_GRID* grid, int32_t row, TEAM& affiliate, int32_t row_height);
// The row's cells: the picture in column 0, a panel in column 2 with his
// link, his level on the right of it and his line below.
void add_prospect_row(WM_GRID* grid, int32_t row, PLAYER& player, const TEAM& organisation, int32_t row_height);

// The Minor League Overview's left column: three twelfths of the content
// area and 40 pixels, or a fifth of a holder wider than 1200 for a club
// with affiliates; and the most prospects it lists.
int32_t minor_league_column_width(int32_t holder_width, bool has_affiliates);
constexpr int32_t MINOR_LEAGUE_PROSPECTS_SHOWN = 15;
