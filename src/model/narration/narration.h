#pragma once
// The narration state of one game: the text lines of the play before, the
// sound cues waiting for the next line, add_text's working text and the
// scorer's log. A game makes it at its first narration line or log entry;
// a game nobody reads or logs never does.
//
// Log entries are fixed records: the kind, the event's details and every
// value of the game its line reads at that moment. They are turned into
// text only when the log is written, when a Short-PbP line is wanted, or
// when the game file stores them.

#include <cstdint>
#include <vector>

#include "model/game/replays.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class GAME;
class PLAYER;

// Switches read at start-up and set by the game screen's options.
struct NARRATION_SETTINGS {
    // app.cfg "dump_in_game_commentary_to_file": every narration line also
    // goes to in_game.txt, in every game.
    bool dump_commentary = false;
    // "PbP Detail": the short log-style lines instead of the broadcast.
    bool short_pbp = false;
};
extern NARRATION_SETTINGS narration_settings;

// An entry that holds a finished text (details[0] its index).
constexpr int8_t LOG_ENTRY_TEXT = -2;

// One log entry. details[1..5] are the event's details as the scorer's line
// reads them (details[0] unused).
struct GAME_LOG_ENTRY {
    int8_t kind = -1;
    int8_t balls = 0, strikes = 0;  // before the pitch
    int8_t ball_type = -1;
    int16_t ball_location = -1;
    int8_t fielder = 0, receiver = 0, third_fielder = 0;
    uint8_t swung = 0;        // the last pitch was swung at
    uint8_t infield_hit = 0;
    uint8_t runners_before = 0;
    uint8_t home_batting = 0;
    uint8_t background = 0;   // a game nobody watches
    uint8_t pinch_first = 0;  // the batter's first plate appearance as pinch hitter
    uint8_t squeeze = 0;
    uint8_t present = 0;      // the runner or player the line names is there
    int8_t hand = 0;          // bats or throws of the named player
    int16_t inning = 1;
    int16_t distance = 0;
    int16_t half_runs = 0, half_hits = 0, half_errors = 0, half_left = 0;
    int16_t runs[2] = {};
    int32_t details[6] = {};
    const PLAYER* player = nullptr;  // the player whose link the line shows
};

class GAME_NARRATION {
public:
    GAME_NARRATION() = default;
    ~GAME_NARRATION();
    GAME_NARRATION(const GAME_NARRATION&) = delete;
    GAME_NARRATION& operator=(const GAME_NARRATION&) = delete;

    PTRARRAY previous_play_lines;  // owned GAME_PBP
    std::vector<GAME_PBP_SOUND> pending_sounds;
    // add_text's working text: one per game, so a text fetched while a line
    // is being built cannot overwrite the line.
    KELM_STRING work;
    KELM_STRING piece;
    std::vector<GAME_LOG_ENTRY> log;
    // The texts of the entries that are texts already (read back from a
    // game file, or given whole), by the entry's details[0].
    std::vector<KELM_STRING> log_texts;
    int32_t excitement = 0;  // taken again before every pitch
    int32_t mood = 0;        // the shown cues' mood since then
    KELM_STRING last_play_text;
    uint8_t last_play_scored = 0;
};

class SCHEDULED_GAME;
// The crowd's excitement bonus of the game's situation.
int32_t crowd_excitement(const GAME& game);
// " playoff" or " regular season", then " extra-inning" after the ninth.
void season_kind_text(KELM_STRING* text, const SCHEDULED_GAME* game);

// The log's text of an entry: the tag's kind (1 title, 2 batter, 3 normal,
// 4 footer) in *tag, the text without its tag in *text. False for an entry
// that makes no line. short_form: the Short-PbP wording (count suffix,
// " Pitch: ").
bool format_log_entry(const GAME& game, const GAME_LOG_ENTRY& entry, bool short_form, KELM_STRING* text,
                      int* tag);
// The tagged text of a log line ("[%N]\t" ...).
const char* log_tag_prefix(int tag);
