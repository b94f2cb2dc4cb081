#pragma once
// The scouting history thinned on the user's request: what is kept of old
// looks at players costs memory and disk space in every saved game.

class DATABASE;
class PLAYER;

// A retired (or deleted) player loses his scouting history; an active one
// keeps, of each scouting team's folded reports, the newest of each season.
// Reports not yet folded stay.
void clean_up_scouting_history(PLAYER* player);
// The same for every player of the database.
void clean_up_scouting_database(DATABASE* database);
