#pragma once
// What the two files of the ratings editor share: the names of the slots
// its shown values keep on the page, the cells its rows are made of, the
// typed numbers, and the resulting statistics' entry points.

#include <cstdint>
#include <string>

#include "pages/player/player_editor.h"

class PLAYER;
class PLAYER_PAGE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The labels the refresh rewrites (PLAYER_EDITOR_STATE::derived_labels).
enum RATINGS_EDITOR_LABEL : int32_t {
    RATINGS_LABEL_CONTACT_OVERALL,
    RATINGS_LABEL_CONTACT_VS_LHP,
    RATINGS_LABEL_CONTACT_VS_RHP,
    RATINGS_LABEL_CONTACT_POTENTIAL,
    RATINGS_LABEL_BABIP,
    RATINGS_LABEL_AVOID_K,
    RATINGS_LABEL_GAP,
    RATINGS_LABEL_POWER,
    RATINGS_LABEL_EYE,
    RATINGS_LABEL_STUFF_OVERALL,
    RATINGS_LABEL_STUFF_VS_LHB,
    RATINGS_LABEL_STUFF_VS_RHB,
    RATINGS_LABEL_STUFF_POTENTIAL,
    RATINGS_LABEL_MOVEMENT,
    RATINGS_LABEL_CONTROL,
    RATINGS_LABEL_PLATOON,
    RATINGS_LABEL_POSITION_FIRST,  // pitcher; + position - 1
    RATINGS_LABEL_POSITION_LAST = RATINGS_LABEL_POSITION_FIRST + 8,
    RATINGS_LABEL_PA,
    RATINGS_LABEL_AVG,
    RATINGS_LABEL_OBP,
    RATINGS_LABEL_SLG,
    RATINGS_LABEL_OPS,
    RATINGS_LABEL_BF,
    RATINGS_LABEL_HA,
    RATINGS_LABEL_OAVG,
    RATINGS_LABEL_ERA,
    RATINGS_LABEL_COUNT,
};
static_assert(RATINGS_LABEL_COUNT <= PLAYER_EDITOR_DERIVED_LABELS);

// The fields whose text the refresh rewrites (derived_fields).
enum RATINGS_EDITOR_FIELD : int32_t {
    RATINGS_FIELD_BATTING_FIRST,  // AB, H, 2B, 3B, HR, BB, HP, K
    RATINGS_FIELD_BATTING_LAST = RATINGS_FIELD_BATTING_FIRST + 7,
    RATINGS_FIELD_PITCHING_AB,
    RATINGS_FIELD_PITCHING_IP,
    RATINGS_FIELD_PITCHING_HRA,
    RATINGS_FIELD_PITCHING_BB,
    RATINGS_FIELD_PITCHING_HP,
    RATINGS_FIELD_PITCHING_K,
    RATINGS_FIELD_CONTROL_VS_RHB,
    RATINGS_FIELD_MOVEMENT_VS_RHB,
    RATINGS_FIELD_CONTROL_VS_LHB,
    RATINGS_FIELD_MOVEMENT_VS_LHB,
    RATINGS_FIELD_COUNT,
};
static_assert(RATINGS_FIELD_COUNT <= PLAYER_EDITOR_DERIVED_FIELDS);

// The cells of the ratings grid; each adds at the grid's current columns.
struct RATINGS_CELLS {
    PLAYER_PAGE& page;
    WM_GRID* grid;

    // A block title across the row, in capitals; small for a long one.
    void title(int32_t row, const char* caption, bool small = false) const;
    // A column heading.
    void heading(int32_t column, int32_t row, const char* caption) const;
    void caption(int32_t column, int32_t row, const char* text) const;
    // A label the refresh fills, kept in its slot.
    void value(int32_t column, int32_t row, RATINGS_EDITOR_LABEL slot) const;
    // A live number field sending the code on every change; a slot of -1
    // keeps no handle. A compact field fits a column of a statistics line.
    void field(int32_t column, int32_t row, int32_t code, const std::string& text, int32_t slot = -1,
               bool compact = false) const;
    void button(int32_t column, int32_t row, int32_t code, const char* caption) const;
    // A black paragraph across the row, the row as tall as its text and 8
    // pixels more.
    void note(int32_t row, const char* text) const;
};

// A whole number typed into the field that sent the command, held at the
// editor's limit rather than wrapped; false for an empty text or one that
// is no number.
bool typed_whole_number(const WM_SCREEN_OBJECT* object, int64_t* value);
// A decimal number; false for an empty text, no number or one not finite.
bool typed_decimal_number(const WM_SCREEN_OBJECT* object, double* value);

// Rewrites a slot's label or field; nothing for a slot without a widget.
void show_editor_label(PLAYER_PAGE& page, RATINGS_EDITOR_LABEL slot, const std::string& text);
void show_editor_field(PLAYER_PAGE& page, RATINGS_EDITOR_FIELD slot, const std::string& text);

// ---- The resulting statistics (player_resulting_stats.cpp).

// The two working lines built from his current ratings (unless a create
// button has just kept them for the rebuild), then shown.
void refresh_resulting_stats(PLAYER_PAGE& page, PLAYER& player);
// The typed lines' derived values shown again; with show_innings the
// innings field too.
void update_resulting_stats(PLAYER_PAGE& page, const PLAYER& player, bool show_innings);
bool is_resulting_stats_code(int32_t code);
int32_t apply_resulting_stats_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code);
