#pragma once
// Fictional players made on demand (the create player dialog): the choices
// of kind, age, quality, stage, eligibility and league, and how many. Each
// player is added to the database with the agency's general report, and
// the result names the first nine.

#include <cstdint>
#include <string>

class DATABASE;

// No more than this many players in one go.
constexpr int32_t MOST_FICTIONAL_PLAYERS = 500;
constexpr int32_t FICTIONAL_QUALITY_STAR = 5;
constexpr int32_t FICTIONAL_QUALITY_ABOVE_LEGEND = 7;

struct FICTIONAL_PLAYER_CHOICES {
    int32_t position = 0;     // 0 random, 2 to 9 a fielder, 11 to 13 a pitching role
    int32_t player_type = 0;  // 0 default, 1 amateur, 2 international amateur, 3 established FA, 4 independent
    int32_t age_band = 0;     // 0 default, 1 to 6
    int32_t development = 3;  // 0 raw to 3 fully developed
    int32_t quality = 0;      // 0 random, 1 scrub to 6 legend
    bool draft_eligible = false;
    int32_t league_id = 0;
    int32_t count = 1;
};

enum class FICTIONAL_PLAYERS_RESULT : uint8_t {
    CREATED,
    NO_LEAGUE,   // the league id names no league of the world
    BAD_COUNT,   // not 1 to MOST_FICTIONAL_PLAYERS
    BAD_CHOICE,  // a choice outside its list
};

// The quality a player is made with: a star who is no pitcher becomes one
// level above a legend in one draw of seven.
int32_t fictional_player_quality(int32_t position, int32_t quality);

// Creates the players; the report reads "Created: " and up to nine of them
// ("SP John Smith", the position or pitching role before the name), "..."
// when there are more, and ".". Nothing is made when a choice is refused.
FICTIONAL_PLAYERS_RESULT create_fictional_players(DATABASE* database, const FICTIONAL_PLAYER_CHOICES& choices,
                                                  std::string* report);
