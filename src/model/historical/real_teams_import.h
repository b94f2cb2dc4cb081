#pragma once
// Following the real clubs of a historical league from season to season:
// the rows of the coming season in the historical database's Teams.csv
// update, create and drop the league's clubs and rebuild its divisions,
// season length and playoff rules (import_real_teams_csv is the entry).

#include <cstdint>

class KELM_STRING;
class LEAGUE;

// The city and nickname of a real club's full name ("Boston Red Sox" gives
// "Boston" and "Red Sox"); a few two-word nicknames and whole names are
// known. The league's readers first join "45 s" (".45's" of old files cut
// at the quote) into one word; join_45s clear leaves the name as it is.
void split_real_club_name(const char* full_name, KELM_STRING* city, KELM_STRING* nickname,
                          bool join_45s = true);

// The games per club of a real season.
int32_t real_season_games(int32_t year);

// The import itself; nothing changes unless Teams.csv holds rows of the
// season after the league's.
void run_real_teams_import(LEAGUE* league);
