#pragma once
// The profile of the person using this computer, independent of any league:
// the interface choices the pages remember between runs, the current league
// and game folder, and the personal data offered for a new manager. There is
// one, a global; the start-up reads it from $MYPREFDATA/user.dat and the
// shutdown writes it back. Pages and dialogs read and change its fields
// directly while the program runs.
//
// user.dat holds the one record and nothing else: no header, no version,
// little-endian, texts as text records and dates as date records. Fields are
// only ever added at the end, so an older (shorter) file reads as far as it
// goes and the rest keep their defaults.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"

// A saved view choice of the report and list views: stored as 6 bytes, a
// 16-bit value, a byte, a padding byte (0) and a 16-bit value.
struct LOCAL_USER_SLOT {
    int16_t value = 0;
    uint8_t flag = 0;
    int16_t link = -1;
};

constexpr int LOCAL_USER_WIDGETS = 12;  // the game screen's movable widgets

// Whether widget 1..12 of the game screen offers the size: the field 0
// (fullscreen) to 4, the controls 1 to 3, the pitcher, batter and team
// boxes -1 (hidden) to 1, every other box -1 or 0.
bool widget_size_offered(int32_t widget, int32_t size);
// v to the nearest ten, halves away from zero, held within 16 bits.
int16_t round_to_ten(int32_t v);

class LOCAL_USER : public DATA_DEVICE_CLIENT {
public:
    // Builds the texts, the date and the arrays, then sets every default.
    LOCAL_USER();
    ~LOCAL_USER() override = default;
    LOCAL_USER(const LOCAL_USER&) = default;
    LOCAL_USER& operator=(const LOCAL_USER&) = default;

    // The fields in file order; false at the first failed transfer. A read
    // keeps what it read and leaves the defaults in the fields after it.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    void set_local_user_defaults();
    // The game screen's default widget places and states; the field's
    // alignment and the automatic set-up flag stay.
    void reset_widget_layout();
    // The game screen layout as the screen dialog edits it, widget by its
    // number 1..12: false, and nothing changed, for another number, an
    // alignment outside 0..2 or a size the widget does not offer
    // (widget_size_offered).
    bool set_widget_x(int32_t widget, int16_t x);
    bool set_widget_y(int32_t widget, int16_t y);
    bool set_widget_size(int32_t widget, int16_t size);
    bool set_field_alignment(int16_t alignment);
    void set_automatic_widget_layout(bool on);
    // Every widget's x and y to the nearest ten, halves away from zero
    // (385 to 390, 384 to 380, -15 to -20), held within 16 bits.
    void round_widget_coordinates();
    // The play-by-play delay after a change of the speed mode: custom (5)
    // keeps it (within 0 to 100,000), instant (6) is 0, else per character
    // mode*15+5 and per line mode*400+200; an unknown mode counts as normal.
    void update_game_speed_delay();

    // Stored, in file order (the number is the field's place in the file).
    int32_t scouted_by = 1;                      // 1: whose ratings the player lists show
    KELM_STRING reserved_texts[3];               // 2: written empty, ignored when read
    uint8_t unread_byte_a = 0;                   // 3: kept, no reader
    uint8_t unread_byte_b = 0;
    uint16_t unread_word = 0;
    // 4: an int32 and a byte, written 0 and ignored when read.
    int32_t current_league_id = 1;               // 5
    KELM_STRING current_game_path;               // 6
    uint8_t game_speech = 0;                     // 7: the game's text-to-speech
    uint8_t auto_play_display = 1;               // 8: 0 simple dialog, 1 standings/leaderboards
    int32_t pbp_delay_mode = 1;                  // 9: 0 per line, 1 per character
    int32_t pbp_speed = 2;                       // 10: 0 very fast .. 4 very slow, 5 custom, 6 instant
    int32_t pbp_delay_ms = 30;                   // 11
    uint8_t simulate_world_in_background = 1;    // 12
    uint8_t unread_option_a = 1;                 // 13
    uint8_t use_page_selectors = 0;              // 14: player/coach lists, 0 scroll bars
    uint8_t pause_after_each_play = 1;           // 15: the game screen stops after each play
    uint8_t new_game_option = 1;                 // 16
    uint8_t show_player_photos = 1;              // 17
    uint8_t show_field_header = 1;               // 18
    uint8_t use_warmup_rule = 1;                 // 19
    uint8_t player_page_option = 0;              // 20
    LOCAL_USER_SLOT report_slots_a[10][10];      // 21: row by row
    LOCAL_USER_SLOT report_slots_b[4];           // 22
    LOCAL_USER_SLOT report_slots_c[2];           // 23
    LOCAL_USER_SLOT report_slots_d[10];          // 24 holds 0-1, 66 holds 2-9
    LOCAL_USER_SLOT report_slots_e[4];           // 25
    LOCAL_USER_SLOT manager_page_slots[2];       // 26
    LOCAL_USER_SLOT lineup_slots[2];             // 27
    LOCAL_USER_SLOT manager_page_slot;           // 28
    uint8_t short_pbp = 0;                       // 29
    uint8_t big_pbp_box = 0;                     // 30
    CALENDAR_DATE birth_date;                    // 31: new manager's default
    int32_t nation_id = 206;                     // 32
    KELM_STRING last_name;                       // 33
    KELM_STRING first_name;                      // 34
    KELM_STRING view_texts[4];                   // 35: team page and player list views
    uint8_t game_sound = 1;                      // 36: the game's sound effects
    uint8_t unread_option_b = 1;                 // 37
    uint8_t one_pitch_default = 1;               // 38: later games start pitch by pitch
    uint8_t show_start_dialog = 1;               // 39
    uint8_t unread_option_c = 1;                 // 40
    uint8_t ball_animation = 1;                  // 41
    uint8_t schedule_page_option = 0;            // 42
    uint8_t show_rating_bars = 1;                // 43
    int16_t widget_x[LOCAL_USER_WIDGETS] = {};   // 44: x then y of each widget
    int16_t widget_y[LOCAL_USER_WIDGETS] = {};
    int16_t widget_state[LOCAL_USER_WIDGETS] = {};  // 45
    uint8_t unread_option_d = 1;                 // 46
    int16_t widget_dialog_value = 1;             // 47
    int16_t icon_bar_position = 0;               // 48: 0 right, 1 left, 2 bottom
    // 49: the wizard's "Optimize Player Ratings for..." choice, kept
    // between games: 1 = single-season replay, 0 = career play.
    uint8_t single_season_replay = 0;            // 49
    int16_t unread_value = 0;                    // 50
    uint8_t manager_home_option = 1;             // 51
    int32_t historical_year = 1977;              // 52
    uint8_t confirm_substitutions = 1;           // 53: ask before a dragged substitution
    int16_t league_browser_criteria[5] = {-1, -1, -1, -1, -1};  // 54
    int32_t development_budget_view[2] = {};     // 55
    LOCAL_USER_SLOT report_slots_f[3];           // 56
    int32_t league_home_values[2] = {0, -1};     // 57
    uint8_t start_screen_option = 0;             // 58
    uint8_t widget_dialog_flag = 1;              // 59
    uint8_t hide_announcer_picture = 0;          // 60
    uint8_t standings_page_option = 0;           // 61
    // 62: who manages each part of a human-run team's next game, 1 the
    // user, 0 the computer; the game screen's control lists write them.
    uint8_t human_offense_default = 1;
    uint8_t human_defense_default = 1;
    uint8_t human_baserunning_default = 1;
    uint8_t human_pitching_default = 1;
    uint8_t human_substitutions_default = 1;
    int32_t pbp_font_size = 0;                   // 63: -4, -2, 0, 2, 4 or 8
    uint8_t game_screen_option_d = 0;            // 64
    int32_t schedule_value = 0;                  // 65
    int32_t player_page_value = 0;               // 67

    // Not stored.
    KELM_STRING unsaved_text;
    // The bookmark toolbar: the flag the top bar's toolbar button toggles,
    // and the setting it is compared with (the button shows "close" while
    // they are equal). Both off at start.
    uint8_t bookmark_toolbar_flag = 0;
    uint8_t toolbar_setting = 0;
    // The statistics screens' choices, kept while the program runs so that
    // a rebuilt page or a visit elsewhere finds them again; never in a link
    // or the profile. The league level the player lists' statistics show;
    // the sortable list's qualifier (0 all, 1 batting, 2 pitching) and
    // rookies flag; the leader boards' sub-league (-1 all), players kind
    // and position (0 all); the team pitching view's staff (0 all, 1
    // starters, 2 bullpen).
    int32_t stats_level = 0;
    int32_t stats_qualifier = 0;
    uint8_t stats_rookies_only = 0;
    int32_t leaders_scope = 0;
    int32_t leaders_players = 0;
    int32_t leaders_position = 0;
    int32_t team_pitching_staff = 0;
};

extern LOCAL_USER local_user;

// Reads $MYPREFDATA/user.dat into the global profile. A missing file or
// folder leaves the defaults and is no failure; false when the file is there
// but did not read whole (an older or damaged file: what was read is kept).
bool load_local_user();
// Replaces $MYPREFDATA/user.dat with the global profile. The old file stays
// until the new one is whole on disk; false when anything failed.
bool save_local_user();
