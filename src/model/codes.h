#pragma once
// The codes the records and rules of the model share: field positions,
// pitching roles, handedness and the like. Each is defined here once, so no
// file keeps a private copy that could drift from what the stored records
// hold. The values are the stored ones and never change. They are plain
// integers, as the record fields that hold them are.

#include <cstdint>

// A player's `position`, a game lineup's position byte and the fielding
// credits' numbering; 11 and 12 occur only in a running game's lineup.
constexpr int32_t POSITION_PITCHER = 1;
constexpr int32_t POSITION_CATCHER = 2;
constexpr int32_t POSITION_FIRST_BASE = 3;
constexpr int32_t POSITION_SECOND_BASE = 4;
constexpr int32_t POSITION_THIRD_BASE = 5;
constexpr int32_t POSITION_SHORTSTOP = 6;
constexpr int32_t POSITION_LEFT_FIELD = 7;
constexpr int32_t POSITION_CENTER_FIELD = 8;
constexpr int32_t POSITION_RIGHT_FIELD = 9;
constexpr int32_t POSITION_DH = 10;
constexpr int32_t POSITION_PINCH_HITTER = 11;
constexpr int32_t POSITION_PINCH_RUNNER = 12;

// A pitcher's listed `role`: the code contracts, valuations, awards and
// roster needs use, where one code per player stands for his position.
constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t ROLE_RELIEVER = 12;
constexpr int32_t ROLE_CLOSER = 13;

// The pitching staff's `primary_role` and `secondary_role`, which the
// team's staff builder sets and the game's manager reads. A different code
// space from the listed role: a closer is 8 here and 13 there.
constexpr int32_t STAFF_ROLE_NONE = 0;
constexpr int32_t STAFF_ROLE_ROTATION = 1;
constexpr int32_t STAFF_ROLE_EMERGENCY_STARTER = 2;
constexpr int32_t STAFF_ROLE_SPECIALIST = 3;
constexpr int32_t STAFF_ROLE_LONG = 4;
constexpr int32_t STAFF_ROLE_MIDDLE = 5;
constexpr int32_t STAFF_ROLE_SETUP = 6;
constexpr int32_t STAFF_ROLE_STOPPER = 7;
constexpr int32_t STAFF_ROLE_CLOSER = 8;

// A player's `throws` and `bats`.
constexpr int32_t THROWS_RIGHT = 1;
constexpr int32_t THROWS_LEFT = 2;
constexpr int32_t BATS_RIGHT = 1;
constexpr int32_t BATS_LEFT = 2;
constexpr int32_t BATS_SWITCH = 3;

// The statistic lines' split code (`split_id`), which is also the period
// code of a player's totals by period and of the leader lists.
constexpr int32_t SPLIT_REGULAR_SEASON = 1;
constexpr int32_t SPLIT_VS_LEFT = 2;
constexpr int32_t SPLIT_VS_RIGHT = 3;
constexpr int32_t SPLIT_ALL_STAR = 18;
constexpr int32_t SPLIT_SPRING_TRAINING = 19;
constexpr int32_t SPLIT_EXHIBITION = 20;
constexpr int32_t SPLIT_PLAYOFFS = 21;
// A filter on a player's lines that takes every sub-league.
constexpr int32_t ANY_SUB_LEAGUE = -1;

// A league's `league_level` above the six levels of organised ball.
constexpr int32_t LEVEL_INTERNATIONAL = 7;
constexpr int32_t LEVEL_WINTER = 8;
constexpr int32_t LEVEL_COLLEGE = 9;
constexpr int32_t LEVEL_HIGH_SCHOOL = 10;

// The kinds of a player's award records.
constexpr int32_t AWARD_PITCHER = 4;
constexpr int32_t AWARD_HITTER = 5;
constexpr int32_t AWARD_ROOKIE = 6;
constexpr int32_t AWARD_DEFENSE = 7;
constexpr int32_t AWARD_ALLSTAR = 9;
// The league's own award, named by its custom_award_name.
constexpr int32_t AWARD_CUSTOM = 10;

// The kind of a line of a person's history (its tag: none, "A", "W", "I").
constexpr int32_t HISTORY_GENERAL = 0;
constexpr int32_t HISTORY_ACCOMPLISHMENT = 1;
constexpr int32_t HISTORY_AWARD = 2;
constexpr int32_t HISTORY_INJURY = 3;

// A mail message's type, and the importance of a news message.
constexpr int32_t MAIL_TYPE_GENERAL = 0;
constexpr int32_t MAIL_TYPE_TRANSACTIONS = 1;
constexpr int32_t MAIL_TYPE_CONTRACTS = 2;
constexpr int32_t MAIL_TYPE_NEWS = 3;
constexpr int32_t MAIL_TYPE_GAME_PERFORMANCE = 4;
constexpr int32_t MAIL_TYPE_ACCOMPLISHMENT = 5;
constexpr int32_t MAIL_TYPE_AWARDS = 6;
constexpr int32_t MAIL_TYPE_MINOR_AWARDS = 7;
constexpr int32_t MAIL_TYPE_INJURY = 8;
constexpr int32_t NEWS_IMPORTANCE = 3;

// A team's `team_focus`.
constexpr int32_t FOCUS_NEUTRAL = 0;
constexpr int32_t FOCUS_WIN_NOW = 1;
constexpr int32_t FOCUS_REBUILDING = 2;

// A player's trade status.
constexpr int32_t UNTOUCHABLE = 1;
constexpr int32_t ON_TRADING_BLOCK = 2;

// A team's rotation slots, and the starter grade from which a pitcher is
// listed as a starter.
constexpr int32_t ROTATION_SLOTS = 6;
constexpr int32_t STARTER_GRADE = 3;

// A running game's `ball_type` and `infield_positioning`.
constexpr int32_t BALL_GROUNDBALL = 0;
constexpr int32_t BALL_LINE_DRIVE = 1;
constexpr int32_t BALL_FLYBALL = 2;
constexpr int32_t BALL_POPUP = 3;
constexpr int32_t POSITIONING_NORMAL = 1;
constexpr int32_t POSITIONING_INFIELD_IN = 2;
constexpr int32_t POSITIONING_CORNERS_IN = 3;
constexpr int32_t POSITIONING_THIRD_IN = 4;
constexpr int32_t POSITIONING_SHIFT_LEFT = 7;
constexpr int32_t POSITIONING_SHIFT_RIGHT = 8;
// And its `outfield_positioning`.
constexpr int32_t OUTFIELD_NORMAL = 1;
constexpr int32_t OUTFIELD_IN = 2;
constexpr int32_t OUTFIELD_DEEP = 3;

// The narration code of an at-bat's close.
constexpr int32_t NARRATE_AT_BAT_CLOSE = 1035;
// A player's `injury_left` while his injury's diagnosis is pending.
constexpr int32_t DIAGNOSIS_PENDING = 1000;
// The league event of opening day.
constexpr int32_t EVENT_OPENING_DAY = 12;
// A player's answer to an offer: not interested.
constexpr int32_t RESPONSE_NOT_INTERESTED = 8;
// The same answer on an offer the club took back (or he broke off).
constexpr int32_t RESPONSE_WITHDRAWN = RESPONSE_NOT_INTERESTED;

// The crowd sounds the narration asks for.
constexpr int32_t SOUND_MOOD = 0;
constexpr int32_t SOUND_CHEER_LIGHT = 3;
constexpr int32_t SOUND_CHEER_HEAVY = 4;
constexpr int32_t SOUND_BOO_LIGHT = 5;
constexpr int32_t SOUND_BOO_HEAVY = 6;
constexpr int32_t SOUND_CATCH_BALL = 7;
constexpr int32_t SOUND_BUNT = 8;
constexpr int32_t SOUND_HIT_NORMAL = 9;
constexpr int32_t SOUND_HIT_HARD = 10;
constexpr int32_t SOUND_OOH = 11;
constexpr int32_t SOUND_RALLY = 12;
constexpr int32_t SOUND_NAME = 13;
constexpr int32_t SOUND_OUT_CALL = 14;
constexpr int32_t SOUND_SAFE_CALL = 15;
constexpr int32_t SOUND_STRIKE_THREE = 16;
constexpr int32_t SOUND_SLIDE = 17;

// A scouting text's rating scale: stars or the 20-80 scale.
constexpr int32_t MODE_STARS = 0;
constexpr int32_t MODE_20_80 = 1;

// The days of the week as a date's weekday gives them (1 Sunday .. 7 Saturday).
constexpr int32_t SUNDAY = 1;
constexpr int32_t MONDAY = 2;

// The most sub-leagues a league has.
constexpr int32_t MAX_SUB_LEAGUES = 2;
// A league's active roster limit where its rules give none.
constexpr int32_t DEFAULT_ROSTER = 25;

// Stored formats: the first data version whose files carry a header, and
// the bytes of a stored date and of a stored id.
constexpr int32_t FIRST_HEADER_DATA_VERSION = 5;
constexpr int32_t STORED_DATE_SIZE = 7;
constexpr int32_t ID_BYTES = 4;

// The columns of the historical teams file that the imports read.
namespace historical_teams_file {
constexpr int32_t COL_YEAR = 0;
constexpr int32_t COL_LEAGUE = 1;
constexpr int32_t COL_CLUB_ID = 2;
constexpr int32_t COL_FRANCHISE_ID = 3;
constexpr int32_t COL_DIVISION = 4;
constexpr int32_t COL_NAME = 40;
constexpr int32_t COL_PARK = 41;
constexpr int32_t COL_PARK_FACTOR = 43;
}  // namespace historical_teams_file
