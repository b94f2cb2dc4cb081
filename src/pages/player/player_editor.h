#pragma once
// The player page's Editor view: a commissioner edits one player in two
// scrolling grids side by side. The left grid (player_editor.cpp and its
// neighbours) holds identity, team, personality, morale, suspension,
// injury, draft list and roster status, then the contract and its
// extension; the right grid (player_ratings_editor.cpp) holds the ratings,
// their derived values and the statistics that turn into ratings. Every
// edit applies at once through a checked model operation; a user without
// commissioner rights sees nothing and changes nothing.

#include <array>
#include <cstdint>

#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/kelm_string.h"

class PLAYER;
class PLAYER_PAGE;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// The editor's codes, in the player page's code space (they continue
// PLAYER_PAGE_CODE): every control of the view sends one; handle_page hands
// FIRST..LAST, but the name's regeneration and the role league, to
// apply_editor_input.
enum PLAYER_EDITOR_CODE : int32_t {
    PLAYER_EDITOR_CODE_FIRST = 300,
    PLAYER_EDITOR_CODE_LAST = 600,

    // ---- Identity (left grid).
    PLAYER_EDITOR_LAST_NAME = 300,
    PLAYER_EDITOR_FIRST_NAME = 301,
    PLAYER_EDITOR_NICKNAME = 302,
    PLAYER_EDITOR_REGENERATE_NAME = 303,  // handled by handle_page
    PLAYER_EDITOR_TEAM = 304,
    PLAYER_EDITOR_TEAM_LEAGUE = 305,
    PLAYER_EDITOR_UNIFORM = 306,
    PLAYER_EDITOR_BIRTH_DATE = 307,
    PLAYER_EDITOR_NATION = 308,
    PLAYER_EDITOR_FACIAL_TYPE = 309,
    PLAYER_EDITOR_CITY = 310,
    PLAYER_EDITOR_CITY_SEARCH = 311,
    PLAYER_EDITOR_HEIGHT = 312,
    PLAYER_EDITOR_WEIGHT = 313,
    PLAYER_EDITOR_THROWS = 314,
    PLAYER_EDITOR_BATS = 315,
    PLAYER_EDITOR_POSITION = 316,
    PLAYER_EDITOR_LOCAL_POPULARITY = 317,
    PLAYER_EDITOR_NATIONAL_POPULARITY = 318,
    PLAYER_EDITOR_POPULARITY_LOCK = 319,
    PLAYER_EDITOR_HISTORICAL_ID = 524,

    // ---- Injury.
    PLAYER_EDITOR_INJURY_DAYS = 320,
    PLAYER_EDITOR_DL_DAYS = 321,
    PLAYER_EDITOR_DTD_EFFECT = 322,
    PLAYER_EDITOR_CAREER_ENDING = 323,
    PLAYER_EDITOR_INJURY_KIND = 324,
    PLAYER_EDITOR_PRONE_BACK = 325,
    PLAYER_EDITOR_PRONE_ARM = 326,
    PLAYER_EDITOR_PRONE_LEGS = 327,
    PLAYER_EDITOR_PRONE_OVERALL = 328,

    // ---- Ratings editor (right grid): fielding, then experience at
    // positions 1..9 (EXPERIENCE_FIRST - 1 + position).
    PLAYER_EDITOR_INFIELD_RANGE = 329,
    PLAYER_EDITOR_INFIELD_ARM = 330,
    PLAYER_EDITOR_INFIELD_ERROR = 331,
    PLAYER_EDITOR_TURN_DOUBLE_PLAY = 332,
    PLAYER_EDITOR_OUTFIELD_RANGE = 333,
    PLAYER_EDITOR_OUTFIELD_ARM = 334,
    PLAYER_EDITOR_OUTFIELD_ERROR = 335,
    PLAYER_EDITOR_CATCHER_ARM = 336,
    PLAYER_EDITOR_CATCHER_ABILITY = 337,
    PLAYER_EDITOR_EXPERIENCE_FIRST = 338,
    PLAYER_EDITOR_EXPERIENCE_LAST = 346,
    // Batting by pitcher side and potential: BABIP, gap, power, eye, avoid K.
    PLAYER_EDITOR_VS_RHP_BABIP = 349,
    PLAYER_EDITOR_VS_RHP_GAP = 350,
    PLAYER_EDITOR_VS_RHP_POWER = 351,
    PLAYER_EDITOR_VS_RHP_EYE = 352,
    PLAYER_EDITOR_VS_RHP_AVOID_K = 353,
    PLAYER_EDITOR_VS_LHP_BABIP = 354,
    PLAYER_EDITOR_VS_LHP_GAP = 355,
    PLAYER_EDITOR_VS_LHP_POWER = 356,
    PLAYER_EDITOR_VS_LHP_EYE = 357,
    PLAYER_EDITOR_VS_LHP_AVOID_K = 358,
    PLAYER_EDITOR_POTENTIAL_BABIP = 359,
    PLAYER_EDITOR_POTENTIAL_GAP = 360,
    PLAYER_EDITOR_POTENTIAL_POWER = 361,
    PLAYER_EDITOR_POTENTIAL_EYE = 362,
    PLAYER_EDITOR_POTENTIAL_AVOID_K = 363,
    PLAYER_EDITOR_HIT_BY_PITCH = 364,
    PLAYER_EDITOR_SACRIFICE_BUNT = 365,
    PLAYER_EDITOR_BUNT_FOR_HIT = 366,
    PLAYER_EDITOR_HITTER_TYPE = 367,
    PLAYER_EDITOR_SPEED = 368,
    PLAYER_EDITOR_STEALING = 369,
    PLAYER_EDITOR_BASERUNNING = 370,
    // Pitching by batter side and potential.
    PLAYER_EDITOR_STUFF_VS_RHB = 371,
    PLAYER_EDITOR_CONTROL_VS_RHB = 372,
    PLAYER_EDITOR_MOVEMENT_VS_RHB = 373,
    PLAYER_EDITOR_STUFF_SPLIT = 374,
    PLAYER_EDITOR_CONTROL_VS_LHB = 375,
    PLAYER_EDITOR_MOVEMENT_VS_LHB = 376,
    PLAYER_EDITOR_STUFF_POTENTIAL = 377,
    PLAYER_EDITOR_CONTROL_POTENTIAL = 378,
    PLAYER_EDITOR_MOVEMENT_POTENTIAL = 379,
    PLAYER_EDITOR_STAMINA = 380,
    PLAYER_EDITOR_VELOCITY = 381,
    PLAYER_EDITOR_HOLDING_RUNNERS = 382,
    PLAYER_EDITOR_GROUND_BALL_PERCENT = 383,
    PLAYER_EDITOR_BALKS = 396,
    PLAYER_EDITOR_HIT_BATSMEN = 397,
    PLAYER_EDITOR_WILD_PITCHES = 398,

    // ---- Roster status (left grid).
    PLAYER_EDITOR_SERVICE_DAYS = 399,
    PLAYER_EDITOR_ROSTER_SERVICE_DAYS = 400,  // the 40-man roster's
    PLAYER_EDITOR_PRO_SERVICE_YEARS = 401,
    PLAYER_EDITOR_OPTIONS_USED = 402,

    // ---- Contract and extension.
    PLAYER_EDITOR_SALARY_FIRST = 403,  // + the 0-based contract year; 403 also the guaranteed salary
    PLAYER_EDITOR_SALARY_LAST = 412,
    PLAYER_EDITOR_EXTENSION_SALARY_FIRST = 413,  // + the 0-based extension year
    PLAYER_EDITOR_EXTENSION_SALARY_LAST = 422,
    PLAYER_EDITOR_CONTRACT_LENGTH = 423,
    PLAYER_EDITOR_CURRENT_YEAR = 424,
    PLAYER_EDITOR_SIGNING_YEAR = 425,
    PLAYER_EDITOR_CONTRACT_TYPE = 427,
    PLAYER_EDITOR_EXTENSION_LENGTH = 428,
    PLAYER_EDITOR_EXTENSION = 430,
    PLAYER_EDITOR_HITTER_AWARD_BONUS = 514,
    PLAYER_EDITOR_PITCHER_AWARD_BONUS = 515,
    PLAYER_EDITOR_ALL_STAR_BONUS = 516,
    PLAYER_EDITOR_MINIMUM_PA = 517,
    PLAYER_EDITOR_MINIMUM_PA_BONUS = 518,
    PLAYER_EDITOR_MINIMUM_IP = 519,
    PLAYER_EDITOR_MINIMUM_IP_BONUS = 520,
    PLAYER_EDITOR_NO_TRADE = 521,
    PLAYER_EDITOR_OPTIONAL = 526,  // value: the option index (0 the year before the last, 1 the last)
    PLAYER_EDITOR_OPTION_TYPE = 527,
    PLAYER_EDITOR_VESTING_STAT = 528,
    PLAYER_EDITOR_VESTING_AMOUNT = 529,
    PLAYER_EDITOR_BUYOUT = 530,
    PLAYER_EDITOR_PROMISE = 531,
    PLAYER_EDITOR_NON_GUARANTEED = 532,
    PLAYER_EDITOR_GUARANTEED_IF_PROMOTED = 533,

    // ---- Personality, morale, suspension, draft lists, roster flags.
    PLAYER_EDITOR_LEADERSHIP = 453,
    PLAYER_EDITOR_PLAY_FOR_WINNER = 454,
    PLAYER_EDITOR_LOYALTY = 455,
    PLAYER_EDITOR_GREED = 456,
    PLAYER_EDITOR_INTELLIGENCE = 457,
    PLAYER_EDITOR_WORK_ETHIC = 458,
    PLAYER_EDITOR_MORALE_TEAM_PERFORMANCE = 459,
    PLAYER_EDITOR_MORALE_PLAYER_PERFORMANCE = 460,
    PLAYER_EDITOR_MORALE_ROLE = 461,
    PLAYER_EDITOR_MORALE_TRANSACTIONS = 462,
    PLAYER_EDITOR_SUSPENDED = 463,
    PLAYER_EDITOR_GAMES_SUSPENDED = 464,
    PLAYER_EDITOR_DRAFT_UNAVAILABLE = 465,
    PLAYER_EDITOR_FREE_AGENT_TYPE = 525,
    PLAYER_EDITOR_PLAYOFF_ELIGIBLE = 534,
    PLAYER_EDITOR_OPTION_THIS_YEAR = 536,

    // ---- Ratings editor: pitches (current, then potential), in the
    // order fastball, slider, curveball, screwball, forkball, changeup,
    // sinker, splitter, knuckleball, cutter, circle change, knuckle curve.
    PLAYER_EDITOR_PITCH_FIRST = 467,
    PLAYER_EDITOR_PITCH_LAST = 478,
    PLAYER_EDITOR_PITCH_POTENTIAL_FIRST = 479,
    PLAYER_EDITOR_PITCH_POTENTIAL_LAST = 490,
    PLAYER_EDITOR_TRIPLE_RATIO = 535,

    // ---- Resulting statistics and the ratings made from them.
    PLAYER_EDITOR_BATTING_AB = 491,
    PLAYER_EDITOR_BATTING_H = 492,
    PLAYER_EDITOR_BATTING_2B = 493,
    PLAYER_EDITOR_BATTING_3B = 494,
    PLAYER_EDITOR_BATTING_HR = 495,
    PLAYER_EDITOR_BATTING_BB = 496,
    PLAYER_EDITOR_BATTING_HP = 497,
    PLAYER_EDITOR_BATTING_K = 498,
    PLAYER_EDITOR_PITCHING_AB = 503,
    PLAYER_EDITOR_PITCHING_HRA = 504,
    PLAYER_EDITOR_PITCHING_BB = 505,
    PLAYER_EDITOR_PITCHING_HP = 506,
    PLAYER_EDITOR_PITCHING_K = 507,
    PLAYER_EDITOR_PITCHING_IP = 508,
    PLAYER_EDITOR_CREATE_BATTING_CURRENT = 509,
    PLAYER_EDITOR_CREATE_PITCHING_CURRENT = 510,
    PLAYER_EDITOR_CREATE_BATTING_POTENTIAL = 511,
    PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL = 512,
    PLAYER_EDITOR_ROLE_LEAGUE = 513,  // PLAYER_CODE_EDITOR_LEAGUE, handled by handle_page
};

// The codes the ratings editor answers (apply_ratings_editor_input); the
// rest of FIRST..LAST belongs to the left grid.
constexpr bool is_ratings_editor_code(int32_t code)
{
    return (code >= PLAYER_EDITOR_INFIELD_RANGE && code <= PLAYER_EDITOR_GROUND_BALL_PERCENT) ||
           (code >= PLAYER_EDITOR_BALKS && code <= PLAYER_EDITOR_WILD_PITCHES) ||
           (code >= PLAYER_EDITOR_PITCH_FIRST && code <= PLAYER_EDITOR_CREATE_PITCHING_POTENTIAL) ||
           code == PLAYER_EDITOR_TRIPLE_RATIO;
}

// What lives across a rebuild of the view, one for the whole program (not
// per page); -1 is an empty scroll slot. The left scroll is saved before
// every edit and restored by the next build; the right scroll and the kept
// lines are filled by the create-ratings buttons and used by the next build.
struct PLAYER_EDITOR_KEEP {
    int32_t left_scroll = -1;
    int32_t right_scroll = -1;
    BATTING_STATS kept_batting;
    PITCHING_STATS kept_pitching;
};
PLAYER_EDITOR_KEEP& player_editor_keep();

// How many derived-value widgets the ratings side may hold; it names its
// slots itself.
constexpr int32_t PLAYER_EDITOR_DERIVED_LABELS = 160;
constexpr int32_t PLAYER_EDITOR_DERIVED_FIELDS = 16;

// The editor's state on the page; the widgets belong to the page's panel
// and are forgotten (not freed) when the view is built again.
struct PLAYER_EDITOR_STATE {
    int32_t team_list_league = 0;  // the league whose clubs the team list offers; 0 none
    KELM_STRING city_search_text;
    WM_GRID* left_grid = nullptr;
    WM_GRID* right_grid = nullptr;
    int32_t block_width = 0;  // one grid's width
    int32_t layout_x = 0;     // where the next grid starts
    // The " => " texts of the left grid.
    WM_SCRIPT* height_text = nullptr;
    WM_SCRIPT* weight_text = nullptr;
    WM_SCRIPT* service_text = nullptr;
    WM_SCRIPT* roster_service_text = nullptr;
    // The ratings side's shown values.
    std::array<WM_SCRIPT*, PLAYER_EDITOR_DERIVED_LABELS> derived_labels{};
    std::array<WM_TEXT_EDIT*, PLAYER_EDITOR_DERIVED_FIELDS> derived_fields{};

    // Forgets the widgets of the last build; the choices stay.
    void forget_widgets();
};

// ---- The left grid (player_editor.cpp).

// Builds the whole view into the page's panel: nothing unless the player
// exists and the user holds commissioner rights. The page's
// create_editor_view calls it.
void build_player_editor(PLAYER_PAGE& page);
// One change from a control of the view: refused (WM_RESULT_NONE, nothing
// changed) unless the user holds commissioner rights and the player exists;
// answers the window manager's result.
int32_t apply_editor_input(PLAYER_PAGE& page, WM_SCREEN_OBJECT* object, int32_t code, int32_t value);

// ---- The right grid (player_ratings_editor.cpp, player_resulting_stats.cpp).

// Fills the right grid from its first row; *row is the next free row
// afterwards. Calls build_resulting_stats where the two blocks stand.
void build_ratings_editor(PLAYER_PAGE& page, PLAYER& player, WM_GRID* grid, int32_t* row);
// One "Resulting Stats" block and its buttons: the batting block, or the
// pitching block when pitching.
void build_resulting_stats(PLAYER_PAGE& page, PLAYER& player, WM_GRID* grid, int32_t* row, bool pitching);
// Writes every derived value of the right grid from the player.
void refresh_editor_values(PLAYER_PAGE& page);
// The rating modifiers derived again from the ratings and applied, then
// every derived value shown again: what a change of the throwing arm needs.
void rederive_rating_modifiers(PLAYER_PAGE& page, PLAYER& player);
// One change from a control of the right grid (is_ratings_editor_code);
// the rights and the player are checked by apply_editor_input before.
int32_t apply_ratings_editor_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                   int32_t value);
