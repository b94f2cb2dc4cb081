#pragma once
// The stored form of a league's structure, shared by the league record and
// the season histories: an int32 count of sub-leagues, then per sub-league
// id, abbreviation, name, reserved value, designated-hitter flag and its
// divisions (int32 count, then id, name, reserved value and the team ids as
// an int32 count and the ids).

class DATA_DEVICE;
class PTRARRAY;

// Appends newly built SUB_LEAGUEs to the list (which must own them). False
// at the first element that cannot be read, or when a count is negative or
// larger than the data left could hold; what was read so far stays in the
// list.
bool read_sub_league_list(DATA_DEVICE* device, PTRARRAY* sub_leagues);
bool write_sub_league_list(DATA_DEVICE* device, const PTRARRAY* sub_leagues);

// The delete callback for lists that own SUB_LEAGUEs.
void delete_sub_league_record(void* sub_league);
