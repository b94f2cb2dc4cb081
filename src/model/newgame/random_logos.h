#pragma once
// Generated logos for leagues and clubs that have none.
//
// Incomplete: the logo painter is not built yet.

class DATABASE;
class LEAGUE;
class TEAM;

// Paints a logo for the league, saves it as the league's logo file and
// installs it; true on success. Not built yet: always false.
bool create_random_league_logo(DATABASE* database, LEAGUE* league);

// Paints a logo for the team, saves it as the team's logo file and its
// 150 x 150 copy; true on success. Not built yet: always false.
bool create_random_team_logo(DATABASE* database, TEAM* team);
