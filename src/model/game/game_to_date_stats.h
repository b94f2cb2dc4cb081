#pragma once
// What the boxes of a game say about it through that game: the pitchers of
// record with their records to date, the home runs with each hitter's total
// to date, and the state of its playoff series. The game screen's
// scoreboard and the schedule's game boxes read the same words, so they are
// made once here. Player and team names arrive as link marks for a
// hyper-text block.

#include <cstdint>

class KELM_STRING;
class LEAGUE;
class PLAYOFF_SERIES;
class PTRARRAY;
class SCHEDULED_GAME;

// "W: <link> (w-l) L: <link> (w-l) S: <link> (s)"; the records (wins and
// losses, saves) through this game in the league only with_records, and
// with against_opponent only in the pitcher's games against the side he
// faced in this one. A pitcher id that names no player leaves out his
// whole entry. Appends.
void append_game_pitchers_of_record(const SCHEDULED_GAME& game, int32_t league_id, bool with_records,
                                    KELM_STRING* out, bool against_opponent = false);

// The game's home runs, "ABC: <link> 2 (14), <link> (3)  DEF: <link> (7)",
// or "None" when there are none or without statistics (with_stats false).
// The players are scanned in their order: every batting game-log line of
// this game with a home run is one entry, on the visitors' list when the
// line's team is the away team, else on the home list; the count shows
// only above one and the bracket holds his home runs through this game in
// the league (with against_opponent: in his games against the other side
// of this one). Appends.
void append_game_home_runs(const SCHEDULED_GAME& game, int32_t league_id, bool with_stats, const PTRARRAY& players,
                           KELM_STRING* out, bool against_opponent = false);

// The playoff series of the game's two teams: the association's when the
// league belongs to one that plays the playoffs of its leagues, else the
// league's own. Null for a game that is no playoff game or has no series.
// With round_name given it receives the name of the series' round (empty
// when the round has none).
PLAYOFF_SERIES* find_game_playoff_series(const SCHEDULED_GAME& game, const LEAGUE* league,
                                         KELM_STRING* round_name = nullptr);

// "Series is tied at 2.", or "<team link> leads series, 3 to 2."; with
// say_won, a side whose wins reach a majority of the series' games "wins
// series". Appends.
void append_playoff_series_state(const PLAYOFF_SERIES& series, bool say_won, KELM_STRING* out);
// The playoff coverage's words: "Series starts soon!" before a game is won,
// "Series is tied at 1.", "<name nickname> lead series, 3 to 1." or, once
// the side has a majority of the series' games, "... win series, 4 to 1.".
// Appends.
void append_playoff_series_standing(const PLAYOFF_SERIES& series, KELM_STRING* out);
