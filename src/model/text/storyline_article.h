#pragma once
// One article of a storyline: the news or mail message it becomes, with the
// effects it has on its actors, the articles it follows and the conditions
// that must hold before it is sent.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

// The layout the writer produces, and the one the reader follows (set from
// the world file's class-version table).
constexpr int32_t STORYLINE_ARTICLE_RECORD_VERSION = 11;
extern int32_t storyline_article_version;

// One condition: an attribute id and the value the XML gave it.
class STORYLINE_CONDITION {
public:
    int32_t attribute = 0;
    int16_t value = 0;
};

// Reads and writes a condition list as a 32-bit count and (32-bit attribute,
// 16-bit value) pairs. The reader refuses a count the bytes left cannot hold.
bool read_storyline_conditions(DATA_DEVICE* device, PTRARRAY* conditions);
bool write_storyline_conditions(DATA_DEVICE* device, const PTRARRAY* conditions);
// Makes the list own its conditions.
void own_storyline_conditions(PTRARRAY* conditions);
void add_storyline_condition(PTRARRAY* conditions, int32_t attribute, int16_t value);

// A modifier is kept only inside -5..5.
constexpr int32_t STORYLINE_MODIFIER_LIMIT = 5;
constexpr int STORYLINE_RATING_MODIFIERS = 15;
constexpr int STORYLINE_OTHER_MODIFIERS = 6;

// What an article does to its actors.
class STORYLINE_EFFECTS {
public:
    uint8_t retirement = 0;
    uint8_t injury = 0;
    uint8_t suspension = 0;  // never together with injury
    KELM_STRING injury_description;  // also the reason of a suspension
    int16_t injury_length = 0;       // days; games of the flag-driven suspension
    uint8_t cei = 0;                 // career-ending injury
    uint8_t suspension_games = 0;
    uint8_t team_focus_changes = 0;
    uint8_t trading_block = 0;
    uint8_t released = 0;
    uint8_t waives_ntc = 0;
    uint8_t team_chemistry = 255;  // 255: none; 1 or 2: a team-wide morale event
    uint8_t fine_player = 0;
    // intelligence, leader, work ethic, greed, loyalty, play for winner,
    // speed, defense, pitching stamina, control, movement, velocity, hitting
    // contact, power, eye
    int32_t rating_modifiers[STORYLINE_RATING_MODIFIERS] = {};
    // local popularity, national popularity, weight, team fan interest, fan
    // loyalty, market size
    int32_t other_modifiers[STORYLINE_OTHER_MODIFIERS] = {};
    int32_t talent = 0;
    int32_t morale = 0;

    // Under the article version given.
    bool read(DATA_DEVICE* device, int32_t version);
    bool write(DATA_DEVICE* device) const;
    // Replaces one of the two flags and clears the other when set.
    void set_injury(bool on);
    void set_suspension(bool on);
};

// A value inside -5..5, else 0.
int32_t storyline_modifier(int32_t value);

class STORYLINE_ARTICLE : public DATA_DEVICE_CLIENT {
public:
    STORYLINE_ARTICLE();
    ~STORYLINE_ARTICLE() override;
    STORYLINE_ARTICLE(const STORYLINE_ARTICLE&) = delete;
    STORYLINE_ARTICLE& operator=(const STORYLINE_ARTICLE&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // New texts holding copies; the caller owns and deletes them.
    KELM_STRING* get_subject_copy() const;
    KELM_STRING* get_text_copy() const;

    // Setting a text derives has_variants again.
    void set_subject(const char* value);
    void set_text(const char* value);
    void append_subject(const char* value);
    void append_text(const char* value);
    void derive_variants();
    // The effect block, made when missing.
    STORYLINE_EFFECTS* make_effects();
    void replace_effects(STORYLINE_EFFECTS* block);  // takes ownership
    bool has_previous(int32_t article_id) const;

    int32_t id = 0;
    std::vector<int32_t> previous_ids;  // none: a first article
    PTRARRAY conditions;    // STORYLINE_CONDITION, owned
    STORYLINE_EFFECTS* effects = nullptr;  // owned
    int16_t wait_days_min = 0;
    int16_t wait_days_max = 0;
    int32_t in_game_message = 1;  // 0 none, 1 news, 2 personal message
    uint32_t usage_count = 0;
    uint32_t runtime_usage = 0;
    CALENDAR_DATE last_used;
    uint8_t is_question = 0;
    KELM_STRING reply;
    KELM_STRING subject;
    KELM_STRING text;
    uint8_t has_variants = 0;
};

// Whether a text holds a variant group ("[a|b]") of two alternatives or more.
bool text_has_variants(const char* text);
