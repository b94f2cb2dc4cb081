#pragma once
// The play-by-play lines of a game with their sound cues, and the replay a
// game keeps: after every play a snapshot of the scoreboard and the field
// with that play's lines. The replay file replay_<id>.rpl holds one
// GAME_REPLAY record and nothing else.
//
// Readers trust nothing: every count is bounded by its list and by the
// bytes left, every code the viewer indexes with is range-checked, and a
// read stops false at the first fault.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

// One sound cue of a line.
class GAME_PBP_SOUND : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t sound = 0;
    int32_t volume = 0;          // below 100
    int32_t crowd_reaction = 0;  // added to the game's crowd reaction when played
    KELM_STRING text;            // not stored
    // A spoken-name cue (not stored); with random_flag any of the other
    // sounds plays in place of the player's own.
    uint8_t name_flag = 0;
    uint8_t random_flag = 0;
};

// One line of narration.
class GAME_PBP : public DATA_DEVICE_CLIENT {
public:
    // The text is trimmed at both ends on reading.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The text with every tag removed: a tag runs from "<" to the next ">";
    // a "<" with no ">" after it drops the rest of the line.
    KELM_STRING get_plain_text() const;

    std::vector<GAME_PBP_SOUND> cues;
    KELM_STRING text;
};

// The most excited a replayed crowd gets.
constexpr int32_t REPLAY_CROWD_MOOD_MAX = 100;

constexpr int REPLAY_FIELDERS = 10;  // index 0 stays empty; 1..9 the positions
constexpr int REPLAY_LINEUP = 9;
constexpr int REPLAY_RUNNERS = 3;
constexpr int REPLAY_INNINGS = 40;

// The state after one play, and that play's lines.
class GAME_REPLAY_ENTRY : public DATA_DEVICE_CLIENT {
public:
    GAME_REPLAY_ENTRY();
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The crowd's reaction to a cue as the replay plays it: the mood moves
    // by the amount and stays within its byte, never above the top mood.
    void add_crowd_reaction(int32_t amount);

    std::vector<GAME_PBP> lines;
    uint8_t batting_side = 0;
    uint8_t inning = 0;
    int16_t ball_path_x = 0;
    int16_t ball_path_y = 0;
    uint8_t ball_type = 0;
    uint8_t ball_hardness = 0;  // 0 soft, 1 medium, 2 hard
    int8_t crowd_score_mood = 0;  // the mood can be below 0
    KELM_STRING fielder_names[REPLAY_FIELDERS];
    int32_t fielder_ids[REPLAY_FIELDERS] = {};
    KELM_STRING lineup_names[REPLAY_LINEUP];
    int32_t lineup_ids[REPLAY_LINEUP] = {};
    uint8_t lineup_positions[REPLAY_LINEUP] = {};
    KELM_STRING runner_names[REPLAY_RUNNERS];
    int32_t runner_ids[REPLAY_RUNNERS] = {};  // 0 for an empty base
    uint8_t order_index = 0;
    uint8_t ball_in_foul_territory = 0;
    uint8_t batter_bats_left = 0;
    uint8_t outs_before = 0;
    uint8_t count_before[2] = {};  // balls, strikes
    uint8_t runs[2] = {};
    uint8_t hits_before[2] = {};
    uint8_t errors_before[2] = {};
    uint8_t line_score[2][REPLAY_INNINGS] = {};
    uint8_t away_batting = 0;  // not stored: set on reading
};

// One recorded game.
class GAME_REPLAY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    KELM_STRING title;  // date, ", ", away full name, " vs. ", home full name
    int32_t crowd_mood = 0;
    int32_t park_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    KELM_STRING away_team_name;
    KELM_STRING home_team_name;
    KELM_STRING away_team_abbr;
    KELM_STRING home_team_abbr;
    int32_t game_id = 0;
    KELM_STRING extra_text;
    std::vector<std::unique_ptr<GAME_REPLAY_ENTRY>> entries;
};

// "replay_<id>.rpl".
KELM_STRING replay_file_name(int32_t game_id);

// The longest name a user may type for a replay (the name dialog's limit).
constexpr size_t REPLAY_TYPED_NAME_MAX = 32;

// The name a user typed for "Save Replay as...": a bare file name only (no
// "/", "\", "..", leading "." or control characters, not empty, at most
// REPLAY_TYPED_NAME_MAX characters), given ".rpl" when it does not end so.
// False, out left empty, for anything else.
bool replay_file_name_from_user(const char* typed, KELM_STRING* out);

// Writes the replay under a bare file name into the league's replay folder
// in one piece (temporary file, then the name); without overwrite an
// existing file stays and the result is false. False too for a name that
// is not bare or a write that did not finish.
bool save_replay_file(const GAME_REPLAY& replay, const char* file_name, bool overwrite);

// The design size of the field the hit spots are given in.
constexpr int16_t REPLAY_FIELD_WIDTH = 640;
constexpr int16_t REPLAY_FIELD_HEIGHT = 480;

// An entry a viewer can show as it stands: inning 1..39, side 0 or 1, the
// batter's slot 0..8, positions 0..12 and a bounded line count. The hit
// spot may lie off the 640 x 480 field (a ball out of the park); viewers
// draw no mark there.
bool replay_entry_usable(const GAME_REPLAY_ENTRY& entry);
// Takes out the entries a viewer cannot show, each with a log line; the
// count taken out.
size_t drop_unusable_replay_entries(GAME_REPLAY* replay);
