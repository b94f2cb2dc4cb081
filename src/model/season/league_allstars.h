#pragma once
// The all-star game's season steps that are not methods of the league, and
// the colour hook the all-star teams are painted through.

#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;

// Makes the all-star teams when missing, plans the game on allstar_date and
// replaces the league's all-star events: the teams' announcement two days
// before the game (type 14) and the game itself (type 20).
void make_allstar_game_events(LEAGUE* league);

// The user's new day for the all-star game: stored in allstar_date, the
// game moved there (planned twice, so the sides stay as they were) and its
// events made anew. False, nothing changed, without a league or for a
// date that is no real day.
bool set_allstar_game_date(LEAGUE* league, const CALENDAR_DATE& date);

// The vote page's FINISH of the user's all-star picks: both teams need at
// least ALLSTAR_ROSTER_MINIMUM players in their organisation lists, checked
// before either is recorded; then each is set up for the game (its
// organisation is its active roster), announced with awards, news and
// cards, the league's all-star-teams events are done, their news is
// posted and allstar_date moves to next year.
constexpr int32_t ALLSTAR_ROSTER_MINIMUM = 20;
enum ALLSTAR_FINISH : int32_t {
    ALLSTAR_FINISHED = 0,
    ALLSTAR_NO_TEAMS,     // the league has no all-star teams
    ALLSTAR_TEAM_SHORT,   // nothing recorded
};
ALLSTAR_FINISH finish_allstar_vote(LEAGUE& league);

// The user's vote of the all-star teams is open from 30 days before the
// game while the teams' announcement is still to come.
bool allstar_vote_open(const LEAGUE& league);
// Takes the player off every roster list of the league's all-star team of
// that side (0 or 1); false, nothing changed, for a side, team or player
// that does not exist.
bool remove_allstar_pick(LEAGUE& league, int32_t side, int32_t player_id);

// The colour (ARGB) of a named skin colour. The interface registers the
// skin's lookup; without one, or for a colour the skin lacks (0), the
// model's own value of that name stands in.
using SKIN_COLOUR_LOOKUP = uint32_t (*)(const char* name);
void set_skin_colour_lookup(SKIN_COLOUR_LOOKUP lookup);
uint32_t get_team_skin_colour(const char* name);
