#pragma once
// The cell of one player in one column of a player list: one new screen
// object, which the table then owns. The rules by column group live in
// player_list_identity_cells.cpp (names, biography, team, status, mood,
// personality, tags), player_list_rating_cells.cpp (ratings and stars),
// player_list_stat_cells.cpp and player_list_contract_cells.cpp.

#include <cstdint>
#include <string>

class IMAGE;
class TABLE_VIEW_COLUMN;
class WM_BUTTON;
class PLAYER;
class PLAYER_LIST_PANEL;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// The fourteen pictures of the status and mood cells, in this order.
enum : int32_t {
    PLAYER_PICTURE_TIRED,
    PLAYER_PICTURE_HOT,
    PLAYER_PICTURE_COLD,
    PLAYER_PICTURE_EXHAUSTED,
    PLAYER_PICTURE_INJURED,
    PLAYER_PICTURE_LIGHTLY_INJURED,
    PLAYER_PICTURE_SUSPENDED,
    PLAYER_PICTURE_MOOD_VERY_GOOD,
    PLAYER_PICTURE_MOOD_GREAT,
    PLAYER_PICTURE_MOOD_GOOD,
    PLAYER_PICTURE_MOOD_UNDECIDED,
    PLAYER_PICTURE_MOOD_UNHAPPY,
    PLAYER_PICTURE_MOOD_VERY_UNHAPPY,
    PLAYER_PICTURE_MOOD_ANGRY,
    PLAYER_PICTURE_COUNT,
    PLAYER_PICTURE_NONE = -1,
};
extern const char* const player_list_picture_names[PLAYER_PICTURE_COUNT];

struct PLAYER_LIST_CELL_STYLES {
    const WM_STYLE_SET* label = nullptr;  // text cells
    const WM_STYLE_SET* link = nullptr;   // link buttons; the name colour for ids 1-5
    const WM_STYLE_SET* icon = nullptr;   // status and morale cells
    // The pictures by the enum above, looked up once per row build; null
    // (or a null entry) shows none.
    IMAGE* const* pictures = nullptr;
};

// The cell of the column id; null with *known false for an id without a
// rule, null with *known true for a rule that makes no object.
WM_SCREEN_OBJECT* make_player_list_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t column_id,
                                        const PLAYER_LIST_CELL_STYLES& styles, bool sorted, bool* known);

// The status of the status column: "Suspended", "Injured", "Day-to-Day
// Injury", "Exhausted", "Tired", "On Hot Streak", "In Slump" or "", with its
// picture (PLAYER_PICTURE_NONE for "").
const char* player_status_text(const PLAYER& player, int32_t* picture);
// The mood of a morale 1-100: "Ecstatic" (91 and above) .. "Angry" (10 and
// below), with its picture.
const char* player_mood_text(int32_t morale, int32_t* picture);
// A personality trait 0-255 in words: v / 40 + 1, at most 5, "Very Low" ..
// "Very High".
const char* personality_trait_text(int32_t value);

// The column groups' rules (the dispatch above calls them); null with
// *known false for an id outside the group.
WM_SCREEN_OBJECT* make_identity_cell(PLAYER_LIST_PANEL* panel, PLAYER* player, int16_t id,
                                     const PLAYER_LIST_CELL_STYLES& styles, bool sorted, bool* known);
WM_SCREEN_OBJECT* make_rating_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles,
                                   bool sorted, bool* known);
WM_SCREEN_OBJECT* make_stat_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles,
                                 bool* known);
WM_SCREEN_OBJECT* make_contract_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles,
                                     bool* known);
// The number formats of the statistics columns: a count; 1, 2 or 3
// decimals (three drop a leading "0": ".300"); truncated toward zero;
// innings as "45.2"; one decimal with "+" above 0.
enum STAT_FORMAT_KIND : uint8_t {
    STAT_TEXT_COUNT,
    STAT_TEXT_RATE1,
    STAT_TEXT_RATE2,
    STAT_TEXT_RATE3,
    STAT_TEXT_WHOLE,
    STAT_TEXT_INNINGS,
    STAT_TEXT_SIGNED,
};
STAT_FORMAT_KIND player_stat_format(int16_t id);
// The value in the format; innings and extra outs only for innings.
std::string format_player_stat(STAT_FORMAT_KIND kind, double value, int32_t innings, int32_t extra_outs);

// A text label in the style; right-aligned (flags 8 alone) when asked.
WM_SCREEN_OBJECT* make_text_cell(const WM_STYLE_SET* style, const char* text, bool right);
// A link: a button in the style whose click hands the code and argument to
// the program's global link handler.
WM_SCREEN_OBJECT* make_link_cell(const WM_STYLE_SET* style, const char* text, int32_t code, int32_t argument);
// The picture as the button's icon beside its text (a button draws its
// state pictures only as an up and down pair); nothing without pixels.
void show_cell_picture(WM_BUTTON* button, const IMAGE* picture);
// A nation's flag beside its abbreviation, scaled to the text's line.
void show_cell_flag(WM_BUTTON* button, const IMAGE* flag);
// The first row's label alignment given to its column's heading: a
// right-aligned label makes the heading right-aligned, a centred one clears
// the heading's alignment bits, a left-aligned one leaves it.
void align_heading_to_cell(const TABLE_VIEW_COLUMN& column, uint32_t label_flags);
