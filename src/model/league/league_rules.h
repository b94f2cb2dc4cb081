#pragma once
// A league's roster rules and its computer managers' strategy as the league
// settings editor changes them. Every rule is one entry of a field table
// (its range, whether a running game's rosters are managed again after it
// changes); set_league_rule checks the value against the range, stores it
// and carries out the rules that hang on it, so a page never writes one of
// these fields itself.

#include <cstdint>

class DATABASE;
class LEAGUE;
struct CALENDAR_DATE;

enum LEAGUE_RULE : int32_t {
    // Rosters.
    LEAGUE_RULE_DESIGNATED_HITTER_1,  // of the first sub-league
    LEAGUE_RULE_DESIGNATED_HITTER_2,  // of the second
    LEAGUE_RULE_AGE_MINIMUM,          // 0: none
    LEAGUE_RULE_AGE_MAXIMUM,          // 0: none
    LEAGUE_RULE_ACTIVE_ROSTER,        // 0: no limit, else 15 to 50
    LEAGUE_RULE_RESERVE_ROSTER,       // 0: no limit, else 15 to 50
    LEAGUE_RULE_INTERNATIONAL_COMPLEX,
    LEAGUE_RULE_FOREIGNER_LIMIT,  // 0 no limit, -1 none allowed, N at most N
    LEAGUE_RULE_FOREIGNER_BY_TEAM_NATION,
    LEAGUE_RULE_FOREIGN_PITCHERS,  // 0: no limit; at most the foreigner limit
    LEAGUE_RULE_FOREIGN_HITTERS,
    LEAGUE_RULE_EXPANDED_ROSTER,  // 0: none, else the active size to 70
    LEAGUE_RULE_POSTSEASON_ROSTER,
    LEAGUE_RULE_SECONDARY_ROSTER,  // 0: none, else the active size (at least 15) to 70
    LEAGUE_RULE_MIN_SERVICE_DAYS,
    LEAGUE_RULE_WAIVER_DAYS,  // 0: no waivers
    LEAGUE_RULE_DFA_DAYS,
    LEAGUE_RULE_OPTION_YEARS,
    LEAGUE_RULE_NO_ASSIGNMENT_REFUSAL,
    LEAGUE_RULE_GHOST_PLAYERS,
    LEAGUE_RULE_BLOCK_FICTIONAL,  // refused while ghost players are allowed
    LEAGUE_RULE_DISABLED_LIST_DAYS,
    // The computer managers' rosters and tendencies.
    LEAGUE_RULE_ROTATION_SIZE,
    LEAGUE_RULE_ROTATION_MODE,
    LEAGUE_RULE_STARTERS_IN_RELIEF,
    LEAGUE_RULE_RELIEVERS_NO_DH,         // 0 to strategy_roster_bound(.., true)
    LEAGUE_RULE_POSITION_PLAYERS_NO_DH,  // 0 to strategy_roster_bound(.., false)
    LEAGUE_RULE_RELIEVERS_DH,
    LEAGUE_RULE_POSITION_PLAYERS_DH,
    LEAGUE_RULE_USE_OF_RELIEVERS,  // the tendencies: -2 very rarely to 2 very often
    LEAGUE_RULE_USE_OF_CLOSERS,
    LEAGUE_RULE_PITCHER_STAMINA,
    LEAGUE_RULE_PINCH_HIT_FOR_PITCHERS,
    LEAGUE_RULE_PINCH_HIT_FOR_POSITION_PLAYERS,
    LEAGUE_RULE_DEFENSIVE_SUBSTITUTIONS,
    LEAGUE_RULE_STEALING,
    LEAGUE_RULE_HIT_AND_RUN,
    LEAGUE_RULE_BUNTING,
    // The year the era imports read (1870 and later).
    LEAGUE_RULE_HISTORICAL_YEAR,
    // Money and service time. Amounts are in the base money unit, 0 and up.
    LEAGUE_RULE_AVERAGE_ATTENDANCE,
    LEAGUE_RULE_VISITING_GATE_SHARE,  // percent, 0 to 100
    LEAGUE_RULE_FINANCIALS,
    LEAGUE_RULE_RESERVE_CLAUSE,   // on: no free agency, no arbitration
    LEAGUE_RULE_CUT_SALARY_OWED,  // 0 none, 1 10%, 2 15%, 3 20%, 4 50%
    LEAGUE_RULE_MULTI_YEAR_CONTRACTS,  // 0 none, 1 star players, 2 random
    LEAGUE_RULE_GUARANTEED_CONTRACTS,  // the same
    LEAGUE_RULE_FREE_AGENCY_YEARS,     // 0 (none) to 25
    LEAGUE_RULE_ARBITRATION_YEARS,     // 0 (none) to one below the free agency's
    LEAGUE_RULE_MINOR_LEAGUE_FREE_AGENCY_YEARS,  // 0 (none) to 12
    LEAGUE_RULE_FREE_AGENTS_FROM_OTHER_LEAGUES,
    LEAGUE_RULE_FREE_AGENTS_LEAVE_LEAGUE,
    LEAGUE_RULE_FREE_AGENT_COMPENSATION,
    LEAGUE_RULE_NATIONAL_MEDIA_CONTRACT,
    LEAGUE_RULE_NATIONAL_MEDIA_FIXED,
    LEAGUE_RULE_LOCAL_MEDIA_CONTRACT,
    LEAGUE_RULE_MERCHANDISING_REVENUE,
    LEAGUE_RULE_OWNER_DECIDES_BUDGET,
    LEAGUE_RULE_REVENUE_SHARING,  // 0 none, 1 luxury tax, 2 a share of income
    LEAGUE_RULE_SOFT_CAP_PERCENT,
    LEAGUE_RULE_REVENUE_SHARE_PERCENT,  // the luxury tax's, or the income's share
    LEAGUE_RULE_CASH_MAXIMUM,
    LEAGUE_RULE_DEVELOPMENT_BUDGET,  // 0: no development budgets
    LEAGUE_RULE_SCOUTING_BUDGET,
    LEAGUE_RULE_COACH_SALARY,
    LEAGUE_RULE_SALARY_CAP,  // 0: no cap
    LEAGUE_RULE_MINIMUM_SALARY,
    LEAGUE_RULE_PLAYER_SALARY_FIRST,  // the typical salary of quality 0 (poor) ..
    LEAGUE_RULE_PLAYER_SALARY_LAST = LEAGUE_RULE_PLAYER_SALARY_FIRST + 7,  // .. 7 (super star)
    // Trades and drafts.
    LEAGUE_RULE_RULE_5_DRAFT,
    LEAGUE_RULE_TRADING,
    LEAGUE_RULE_TRADES_WITH_OTHER_LEAGUES,
    LEAGUE_RULE_TRADE_RECENT_DRAFTEES,
    LEAGUE_RULE_VETERAN_TRADE_VETO,  // the 10/5 rule
    LEAGUE_RULE_DRAFT_PICK_TRADING,
    LEAGUE_RULE_AMATEUR_DRAFT,
    LEAGUE_RULE_PREDEFINED_DRAFT_VALUES,
    LEAGUE_RULE_DRAFT_ROUNDS,     // 1 to 50 (a running league: 100), the first-year draft's too
    LEAGUE_RULE_GENERATED_ROUNDS,  // 0 to 150
    LEAGUE_RULE_POOL_REVEAL_DAYS,  // 5 to 75, in steps of 5
    LEAGUE_RULE_FEEDING_ADDS_PLAYERS,
    LEAGUE_RULE_DRAFTEE_SIGNING,
    LEAGUE_RULE_SLOT_BONUS_BASELINE,
    LEAGUE_RULE_CBA_2012,
    LEAGUE_RULE_FED_LEAGUE,  // 0, or another top league that feeds no draft
    // The season totals the league is calibrated to; at-bats, walks and hit
    // by pitches also make the plate appearances.
    LEAGUE_RULE_TOTAL_AT_BATS,
    LEAGUE_RULE_TOTAL_HITS,
    LEAGUE_RULE_TOTAL_DOUBLES,
    LEAGUE_RULE_TOTAL_TRIPLES,
    LEAGUE_RULE_TOTAL_HOME_RUNS,
    LEAGUE_RULE_TOTAL_WALKS,
    LEAGUE_RULE_TOTAL_HIT_BY_PITCHES,
    LEAGUE_RULE_TOTAL_STRIKEOUTS,
    LEAGUE_RULE_AUTO_ADJUST_TOTALS,
    LEAGUE_RULE_AUTO_IMPORT_CREATION_MODIFIERS,  // on: this era's modifiers imported
    LEAGUE_RULE_ENGINE_CONTROL,
    // A historical league's replay of its real seasons.
    LEAGUE_RULE_HISTORICAL_TRANSACTIONS,  // on: no trades, money or draft of its own
    LEAGUE_RULE_HISTORICAL_LINEUPS,       // only with the real transactions
    LEAGUE_RULE_AUTO_EXPAND,
    LEAGUE_RULE_EXPANSION_DRAFT,
    LEAGUE_RULE_EXPANSION_PROTECTED_PLAYERS,  // 0 to 60
    LEAGUE_RULE_EXPANSION_AUTO_PROTECT_YEARS,  // 0 to 6
    LEAGUE_RULE_EXPANSION_PICK_LIMIT,          // 0 to 25
    LEAGUE_RULE_ROLES_FROM_REAL_STATS,
    LEAGUE_RULE_AUTO_ADJUST_STRATEGY,
    LEAGUE_RULE_AUTO_IMPORT_FINANCIALS,
    LEAGUE_RULE_RETIRE_BY_HISTORY,
    LEAGUE_RULE_MISS_SEASONS_BY_HISTORY,
    LEAGUE_RULE_IMPORT_HISTORICAL_ROOKIES,
    LEAGUE_RULE_RANDOM_ROOKIES_ALL_ERAS,
    LEAGUE_RULE_ROOKIES_AS_FREE_AGENTS,
    LEAGUE_RULE_RECALC_RATINGS,
    LEAGUE_RULE_RECALC_PERIOD,          // 0 one year, 1 three, 2 five
    LEAGUE_RULE_DOUBLE_CURRENT_YEAR,
    LEAGUE_RULE_RATINGS_NEUTRALIZED,
    LEAGUE_RULE_POTENTIAL_BASE,         // 0 to 3
    LEAGUE_RULE_ROOKIE_FIELDING_BASE,   // 0 season, 1 three years, 2 career
    LEAGUE_RULE_PITCHER_STAMINA_BASE,   // the same
    // The playoff format; each change derives the default format again.
    LEAGUE_RULE_PLAYOFFS_DISABLED,
    LEAGUE_RULE_SPLIT_SEASON,  // only for a power-of-two count of divisions
    LEAGUE_RULE_PLAYOFF_MODE,  // 0 division winners (fewer than 3 or a power
                               // of two divisions), 1 plus wildcards
    // Where new players come from, and how many arrive from outside the
    // draft each year.
    LEAGUE_RULE_INAUGURAL_FANTASY_DRAFT,  // the rosters are filled by a fantasy draft
    LEAGUE_RULE_CREATED_AGE_MINIMUM,      // 0: the default range (both must be set)
    LEAGUE_RULE_CREATED_AGE_MAXIMUM,
    LEAGUE_RULE_INTL_AMATEUR_FA_LEVEL,  // 0 none, 1 few, 2 default, 3 more, 4 a lot
    LEAGUE_RULE_INTL_DISCOVERIES_LEVEL,
    LEAGUE_RULE_INTL_ESTABLISHED_FA_LEVEL,
    LEAGUE_RULE_INDEPENDENT_FA_LEVEL,
    LEAGUE_RULE_INTL_SIGNING_CAP,  // an amount
    LEAGUE_RULE_STATS_DETAIL,      // 0 low to 3 very high
    // The season: spring training, the schedule's making, the all-star game.
    LEAGUE_RULE_SPRING_TRAINING,
    LEAGUE_RULE_FORCE_START_WEEKDAY,  // the start moves onto the weekday
    LEAGUE_RULE_START_WEEKDAY,        // 1 Sunday to 7 Saturday
    LEAGUE_RULE_AUTO_ADJUST_START,    // the start follows a matching schedule file
    LEAGUE_RULE_GAMES_PER_TEAM,
    LEAGUE_RULE_BALANCED_SCHEDULE,
    LEAGUE_RULE_TYPICAL_SERIES,  // 1 to 5 games
    LEAGUE_RULE_INTER_LEAGUE,
    LEAGUE_RULE_ALLSTAR_GAME,
    LEAGUE_RULE_AUTO_SCHEDULE_ALLSTAR,
    LEAGUE_RULE_ALLSTAR_HOME_FIELD,  // the game decides the final round's home field
    // The Hall of Fame's automatic induction; a threshold of 0 is not used.
    LEAGUE_RULE_HOF_DISABLED,
    LEAGUE_RULE_HOF_WAITING_YEARS,  // 0 to 10
    LEAGUE_RULE_HOF_HITS,
    LEAGUE_RULE_HOF_HOME_RUNS,
    LEAGUE_RULE_HOF_AVERAGE_HITS,  // the hits that go with the average
    LEAGUE_RULE_HOF_VORP,
    LEAGUE_RULE_HOF_WINS,
    LEAGUE_RULE_HOF_SAVES,
    LEAGUE_RULE_HOF_ERA_WINS,  // the wins that go with the ERA
    LEAGUE_RULE_COUNT
};

// The rule's stored value; 0 for a rule the league has not (a second
// sub-league's designated hitter in a league of one).
int32_t league_rule(const LEAGUE& league, LEAGUE_RULE rule);

// The lowest and highest value the rule takes now (the bounds of a roster
// size follow the active size, a foreign pitcher limit the foreigner limit,
// the composition counts the rotation). A rule whose "none" is 0 below a
// higher minimum takes 0 too (rule_takes_zero).
struct LEAGUE_RULE_RANGE {
    int32_t minimum = 0;
    int32_t maximum = 0;
    bool zero = false;  // 0 ("no limit", "disabled") is taken besides the range
};
LEAGUE_RULE_RANGE league_rule_range(const LEAGUE& league, LEAGUE_RULE rule, bool running_game);

// The rule takes the value, and what hangs on it follows:
//  - an active roster of 0 clears the secondary, expanded and foreigner
//    limits and waivers, sets the DFA period to 1 day and turns options,
//    post-season rosters and the Rule 5 draft off;
//  - a secondary roster of 0 ends waivers, options and the Rule 5 draft
//    (a league being composed also sets the DFA period to 1 day);
//  - an expanded roster of 0 ends the post-season roster rules; in a running
//    game the league's pending roster expansion is replaced by one on the
//    expansion date ("<abbr> Roster Expansion"), or by none;
//  - no foreigners allowed: a running league's foreigner share becomes 0; a
//    league being composed draws no foreign or random-origin players and
//    its origins are rebuilt from its own nations;
//  - the reserve clause takes free agency and arbitration away (0 and 0),
//    and lifting it gives them back at 6 and 3 years; free agency at F
//    years keeps arbitration below F;
//  - a running league's teams get new development or scouting budgets
//    from a new average;
//  - a running league's calendar follows its draft and trade switches: the
//    Rule 5 draft (on this year's date), the trading deadline, the first-year
//    draft and the publication of its pool (30 days before the draft, or
//    on it when that day has passed), and the pool's reveal days;
//  - the real transactions take the league's trades, money, draft and free
//    agency away and retire and rest players as history did (a running
//    league loads them, its draft events end); without them there are no
//    real lineups; the real lineups set no roster limits and turn
//    suspensions, injuries and fatigue off (a running league loads them);
//  - a running league's ratings bases have its totals and values worked
//    out again;
//  - the automatic import of the creation modifiers imports this era's at
//    once, and the automatic adjustment of the totals modifiers adjusts
//    them at once against the era's figures of the season played;
//  - the split season and the playoff mode give the league its default
//    playoff format again (rounds and wildcards of its structure);
//  - the inaugural fantasy draft makes the league's next draft the
//    inaugural one (1) or the ordinary one (0), and its inaugural draft
//    record a fantasy draft;
//  - a running league's signing period of international amateurs follows
//    their level: none without them, else one on the reveal date;
//  - the forced weekday and its day move the season's start (set_start_date);
//  - a running league's spring training is one event 30 days before the
//    season's start ("Spring Training begins"), or none;
//  - in a running game, the rosters of every team are managed again after a
//    rule of the rosters' size or make-up.
// False, nothing changed, without a league, for a rule the league has not,
// or for a value outside the rule's range (why says so).
bool set_league_rule(DATABASE* database, LEAGUE* league, LEAGUE_RULE rule, int64_t value, bool running_game,
                     const char** why = nullptr);

// The same for a number typed into a field: clamped into the rule's range
// rather than refused (an age of 300 is stored as 255).
bool set_league_rule_clamped(DATABASE* database, LEAGUE* league, LEAGUE_RULE rule, int64_t value,
                             bool running_game, const char** why = nullptr);

// The dates of a league the settings pages set.
enum class LEAGUE_DATE : uint8_t {
    ROSTER_EXPANSION,
    RULE_5_DRAFT,
    TRADING_DEADLINE,
    AMATEUR_DRAFT,
    INTERNATIONAL_FA_REVEAL,
    SEASON_START,
    ALL_STAR_GAME,
};
enum LEAGUE_DATE_RESULT : int32_t {
    LEAGUE_DATE_SET = 0,
    LEAGUE_DATE_MOVED_TO_MARCH = 1,  // an amateur draft date in January or February, held in March
    LEAGUE_DATE_UNSET = 2,           // no date to set
    LEAGUE_DATE_LEAGUE_DELETED = 3,
    LEAGUE_DATE_NOT_IN_FUTURE = 4,  // a running league's season cannot start on or before today
};
// Stores the date as the league's date of that kind; the season's start
// sets the start date from it, and an amateur draft date in January or
// February moves to March. In a running game the calendar follows: the
// roster expansion, the Rule 5 draft, the trading deadline (which is ahead
// again when the new date is), the first-year draft with the publication of
// its pool (the reveal days before it, or on it when that day has passed)
// and the international signing period are renewed on their new dates,
// each only while its rule is on; the season's start must lie after today
// (set_start_date moves the spring training with it), and the all-star
// game moves to its new day with its events. A refused date leaves the
// league as it was.
LEAGUE_DATE_RESULT set_league_date(DATABASE* database, LEAGUE* league, LEAGUE_DATE kind, const CALENDAR_DATE& date,
                                   bool running_game);

// The amateur draft is held in March or later: a date in January or
// February moves to March (a negative year to 0, a day March lacks to 1).
// True when the date was moved.
bool keep_draft_date_in_march_or_later(CALENDAR_DATE* date);

// The yearly number of outside players a level of the rule stands for
// (the rule one of the four levels of international amateurs, discoveries,
// established and independent-league free agents). The default D is the
// league's clubs, its affiliates per club rounded plus 4 (per club), a
// third of its clubs rounded, a fifth of them rounded; few is half of D
// (a third for the independent leagues), the remainder dropped, more twice
// D, a lot four times (five times). 0 for none, another rule or level.
int32_t outside_players_per_year(DATABASE* database, const LEAGUE& league, LEAGUE_RULE rule, int32_t level);

// An online league's Rule 5 draft falls after its amateur draft pool is
// published and before the draft itself, so that the draft lists of the two
// get in each other's way.
bool rule_5_draft_meets_draft_lists(const DATABASE* database, const LEAGUE& league);

// A playoff round's name and series length (1, 3, 5, 7 or 9 games), round
// 0 the first. False, nothing changed, for a round the league's format has
// not, a length no series schedule has, or no text.
bool set_league_round_name(LEAGUE* league, int32_t round, const char* name, const char** why = nullptr);
bool set_league_round_best_of(LEAGUE* league, int32_t round, int32_t best_of, const char** why = nullptr);

// The Hall of Fame's career average (at least) and ERA (at most) for
// induction; 0 is not used. False, nothing changed, for a number that is
// not finite, negative, or an average above 1.
bool set_league_hall_of_fame_average(LEAGUE* league, double average, const char** why = nullptr);
bool set_league_hall_of_fame_era(LEAGUE* league, double era, const char** why = nullptr);

// The league's modifiers (1.0 changes nothing) and its BABIP total.
enum LEAGUE_MODIFIER : int32_t {
    LEAGUE_MODIFIER_CREATION_CONTACT,  // the traditional creation modifiers
    LEAGUE_MODIFIER_CREATION_GAP,
    LEAGUE_MODIFIER_CREATION_POWER,
    LEAGUE_MODIFIER_CREATION_EYE,
    LEAGUE_MODIFIER_CREATION_AVOID_K,
    LEAGUE_MODIFIER_CREATION_STUFF,
    LEAGUE_MODIFIER_CREATION_MOVEMENT,
    LEAGUE_MODIFIER_CREATION_CONTROL,
    LEAGUE_MODIFIER_CREATION_STAMINA,
    LEAGUE_MODIFIER_CREATION_SPEED,
    LEAGUE_MODIFIER_CREATION_FIELDING,
    LEAGUE_MODIFIER_EQUIVALENT_AVERAGE,  // the sabermetric ones
    LEAGUE_MODIFIER_EQUIVALENT_EXTRA_BASES,
    LEAGUE_MODIFIER_EQUIVALENT_HOME_RUNS,
    LEAGUE_MODIFIER_EQUIVALENT_WALKS,
    LEAGUE_MODIFIER_EQUIVALENT_STRIKEOUTS,
    LEAGUE_MODIFIER_TOTAL_HITS,  // the engine's scale of each total
    LEAGUE_MODIFIER_TOTAL_DOUBLES,
    LEAGUE_MODIFIER_TOTAL_TRIPLES,
    LEAGUE_MODIFIER_TOTAL_HOME_RUNS,
    LEAGUE_MODIFIER_TOTAL_WALKS,
    LEAGUE_MODIFIER_TOTAL_HIT_BY_PITCHES,
    LEAGUE_MODIFIER_TOTAL_STRIKEOUTS,
    LEAGUE_MODIFIER_STARTER_STAMINA,  // the engine's other events
    LEAGUE_MODIFIER_RELIEVER_STAMINA,
    LEAGUE_MODIFIER_GROUNDBALLS,
    LEAGUE_MODIFIER_WILD_PITCHES,
    LEAGUE_MODIFIER_BALKS,
    LEAGUE_MODIFIER_PASSED_BALLS,
    LEAGUE_MODIFIER_SAC_FLIES,
    LEAGUE_MODIFIER_SAC_BUNTS,
    LEAGUE_MODIFIER_STEAL_ATTEMPTS,
    LEAGUE_MODIFIER_STEAL_SUCCESS,
    LEAGUE_MODIFIER_GROUNDER_DOUBLE_PLAYS,
    LEAGUE_MODIFIER_LINE_DRIVE_DOUBLE_PLAYS,
    LEAGUE_MODIFIER_OUTFIELD_ASSISTS,
    LEAGUE_MODIFIER_TOTAL_BABIP,  // the total itself, not a scale
    LEAGUE_MODIFIER_POSITION_RANGE_FIRST,  // + the position, 1 pitcher to 9 right field
    LEAGUE_MODIFIER_POSITION_ERRORS_FIRST = LEAGUE_MODIFIER_POSITION_RANGE_FIRST + 10,
    LEAGUE_MODIFIER_COUNT = LEAGUE_MODIFIER_POSITION_ERRORS_FIRST + 10
};
// The value; 0 for a modifier the league has not (a position's outside 1
// to 9).
double league_modifier(const LEAGUE& league, int32_t which);
// False, nothing changed, for a value that is not finite, and for a
// modifier the league has not.
bool set_league_modifier(LEAGUE* league, int32_t which, double value, const char** why = nullptr);

// The roster rules made consistent before they are shown: a stored expanded
// size below the active size rises to it; ghost players allowed clear the
// block on fictional players; a league without an amateur draft trades no
// picks; and, in a running game, a top league without
// minor leagues keeps no 40-man roster (its waivers, DFA period, options and
// Rule 5 draft go, and its pending Rule 5 drafts are marked done).
void settle_league_roster_rules(DATABASE* database, LEAGUE* league, bool running_game);

// The draft rounds the league's own and affiliated teams need for a pool
// that does not run dry: the affiliates per team, rounded, times 5 (5
// without affiliates); 0 for a league without teams (no advice).
int32_t suggested_generated_rounds(const DATABASE* database, const LEAGUE& league, bool running_game);

// Another league feeds the league's draft (as a draft feeder, or by
// feeding its pool).
bool league_draft_is_fed(const DATABASE* database, const LEAGUE& league);

// The average ticket price, in the base money unit with its cents. False,
// nothing changed, for a price below 0, not finite or beyond 100,000.
bool set_league_ticket_price(LEAGUE* league, double price, const char** why = nullptr);

// A historical league's rules made consistent before they are shown: no
// expansion draft beside the real transactions, no yearly financial import
// without a financial system.
void settle_league_historical_rules(LEAGUE* league);

// The most picks an expansion team takes: the league's clubs times the
// limit per team, halved.
int32_t expansion_pick_maximum(const DATABASE* database, const LEAGUE& league);

// Some league of the database's world (not marked deleted, not a draft
// feeder) names the league as its parent.
bool league_has_minor_leagues(const DATABASE* database, const LEAGUE& league);

// The roster the computer composes: L is the active limit (25 when there
// is none), R the rotation; relievers run to L - R - 9, position players to
// L - R (negative: no count fits).
int32_t strategy_roster_bound(const LEAGUE& league, bool relievers);
