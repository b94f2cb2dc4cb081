#pragma once
// The development view: how a player's scouted ratings changed, report by
// report, for the user's head scout and for the scouting agency, each
// report compared with the one before it from the same source.

#include <cstdint>

class CALENDAR_DATE;
class PLAYER;
class PLAYER_PAGE;

// His age on the date: one less before his birthday in that year, never
// below 0; 0 when a part of either date is unset.
int32_t age_on_date(const CALENDAR_DATE& birth, const CALENDAR_DATE& date);

// The widths of the date, age, position and report columns, as negative
// weights; taken with the font setting of the first call and kept for the
// rest of the run, since the skin keeps its sizes until a restart.
const int16_t* development_column_weights();

// Builds the details block and the report grid on the page.
void add_player_development_view(PLAYER_PAGE* page, PLAYER& player);
