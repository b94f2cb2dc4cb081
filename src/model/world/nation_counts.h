#pragma once
// The members of each nation the world page shows and sorts by: its
// leagues, its clubs and the players of clubs who come from it.

class DATABASE;

// Fills every nation's league, team and player counters: the world's
// leagues of the nation (deleted ones too), the clubs of the nation that
// are not deleted, and the players of the nation on a club who are neither
// retired, hidden nor deleted.
void count_nation_members(DATABASE& database);
