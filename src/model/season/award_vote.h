#pragma once
// The user's own vote of a league's season awards: the picks of the vote
// page (three places of the hitter, pitcher, rookie and custom awards and
// a defense winner at each fielding position, for up to two sub-leagues),
// the computer's suggestion for them, and the finish that records the
// winners as the season's chooser would have.

#include <cstdint>

class LEAGUE;
class PLAYER;

enum AWARD_VOTE_AWARD : int32_t {
    AWARD_VOTE_HITTER = 0,
    AWARD_VOTE_PITCHER = 1,
    AWARD_VOTE_ROOKIE = 2,
    AWARD_VOTE_CUSTOM = 3,
};

constexpr int32_t AWARD_VOTE_AWARDS = 4;
constexpr int32_t AWARD_VOTE_SUB_LEAGUES = 2;
constexpr int32_t AWARD_VOTE_PLACES = 3;
constexpr int32_t AWARD_VOTE_POSITIONS = 9;  // 1 pitcher ... 9 right field
constexpr int32_t AWARD_VOTE_AWARD_SLOTS = AWARD_VOTE_SUB_LEAGUES * AWARD_VOTE_PLACES * AWARD_VOTE_AWARDS;
constexpr int32_t AWARD_VOTE_SLOTS = AWARD_VOTE_AWARD_SLOTS + AWARD_VOTE_SUB_LEAGUES * AWARD_VOTE_POSITIONS;
// The box a slot belongs to: the award (0-3), or this for the defense box.
constexpr int32_t AWARD_VOTE_DEFENSE_BOX = AWARD_VOTE_AWARDS;

// The picks as player ids (0 an empty slot), in the order a stored page
// keeps them: per sub-league and place the four awards, then per
// sub-league the nine positions.
struct AWARD_VOTE {
    int32_t slots[AWARD_VOTE_SLOTS] = {};

    // Slot numbers; -1 outside the picks.
    static int32_t award_slot(int32_t award, int32_t sub_league, int32_t place);
    static int32_t defense_slot(int32_t sub_league, int32_t position);
    static int32_t box_of(int32_t slot);

    int32_t award(int32_t award, int32_t sub_league, int32_t place) const;
    int32_t defense(int32_t sub_league, int32_t position) const;
    void set_award(int32_t award, int32_t sub_league, int32_t place, int32_t player_id);
    void set_defense(int32_t sub_league, int32_t position, int32_t player_id);
};

// Open in the offseason until the awards were given (by the user or on
// their days by the computer).
bool award_vote_open(const LEAGUE& league);

// Fills the hitter, pitcher and rookie places and the defense positions
// with the computer's choice per sub-league; a place or position that has
// no candidate keeps its pick, and the custom award's picks stay.
void computer_award_vote(LEAGUE& league, AWARD_VOTE* vote);

enum AWARD_VOTE_FINISH : int32_t {
    AWARD_VOTE_FINISHED = 0,
    AWARD_VOTE_CLOSED,      // not the offseason, or the awards were given
    AWARD_VOTE_INCOMPLETE,  // a first place or a position names no player: nothing recorded
};
// Records the first places and the defense winners of every sub-league
// (up to two): the season-award events are done and the league's awards
// given, each winner announced with news, bonus and card; a custom first
// place gets his award alone. The second and third places are not kept.
AWARD_VOTE_FINISH finish_award_vote(LEAGUE& league, const AWARD_VOTE& vote);
