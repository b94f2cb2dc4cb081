// The ratings editor, the player editor's right grid: every internal
// rating as a field, the values derived from them as labels the refresh
// rewrites in place (so the user's scroll position stays), and the two
// blocks of resulting statistics (player_resulting_stats.cpp). Each edit is
// one checked write of rating_edits.h.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/rating_edits.h"
#include "model/world/world.h"
#include "pages/player/player_editor.h"
#include "pages/player/player_editor_row_writer.h"
#include "pages/player/player_page.h"
#include "pages/player/player_ratings_editor_parts.h"
#include "pages/player/profile_ratings_band.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_choice.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int16_t LABEL_AND_FIELD[2] = {3, 2};
constexpr int16_t LABEL_AND_TWO[3] = {3, 2, 2};
constexpr int16_t LABEL_AND_FOUR[5] = {3, 2, 2, 2, 2};
constexpr int16_t LABEL_AND_FIVE[6] = {3, 2, 2, 2, 2, 2};
constexpr int16_t TWO_PAIRS[4] = {3, 2, 3, 2};
constexpr int16_t ROLE_COLUMNS[3] = {3, 3, 4};
constexpr int16_t POSITION_COLUMNS[3] = {3, 4, 3};
constexpr int32_t FIELD_LENGTH = 10;
// The paragraph's row is its text's height and this much more.
constexpr int32_t NOTE_EXTRA_HEIGHT = 8;
// As wide as the block less this.
constexpr int32_t NOTE_INSET = 2;

// Where a typed rating goes, for the codes of one field each.
struct RATING_CODE {
    int32_t code;
    PLAYER_RATING rating;
};
constexpr RATING_CODE RATING_CODES[] = {
    {PLAYER_EDITOR_VS_RHP_BABIP, RATING_VSR_BABIP},
    {PLAYER_EDITOR_VS_RHP_GAP, RATING_VSR_GAP},
    {PLAYER_EDITOR_VS_RHP_POWER, RATING_VSR_POWER},
    {PLAYER_EDITOR_VS_RHP_EYE, RATING_VSR_EYE},
    {PLAYER_EDITOR_VS_RHP_AVOID_K, RATING_VSR_AVOID_K},
    {PLAYER_EDITOR_VS_LHP_BABIP, RATING_VSL_BABIP},
    {PLAYER_EDITOR_VS_LHP_GAP, RATING_VSL_GAP},
    {PLAYER_EDITOR_VS_LHP_POWER, RATING_VSL_POWER},
    {PLAYER_EDITOR_VS_LHP_EYE, RATING_VSL_EYE},
    {PLAYER_EDITOR_VS_LHP_AVOID_K, RATING_VSL_AVOID_K},
    {PLAYER_EDITOR_POTENTIAL_BABIP, RATING_POTENTIAL_BABIP},
    {PLAYER_EDITOR_POTENTIAL_GAP, RATING_POTENTIAL_GAP},
    {PLAYER_EDITOR_POTENTIAL_POWER, RATING_POTENTIAL_POWER},
    {PLAYER_EDITOR_POTENTIAL_EYE, RATING_POTENTIAL_EYE},
    {PLAYER_EDITOR_POTENTIAL_AVOID_K, RATING_POTENTIAL_AVOID_K},
    {PLAYER_EDITOR_HIT_BY_PITCH, RATING_HIT_BY_PITCH},
    {PLAYER_EDITOR_SACRIFICE_BUNT, RATING_SACRIFICE_BUNT},
    {PLAYER_EDITOR_BUNT_FOR_HIT, RATING_BUNT_FOR_HIT},
    {PLAYER_EDITOR_HITTER_TYPE, RATING_HITTER_TYPE},
    {PLAYER_EDITOR_SPEED, RATING_SPEED},
    {PLAYER_EDITOR_STEALING, RATING_STEALING},
    {PLAYER_EDITOR_BASERUNNING, RATING_BASERUNNING},
    {PLAYER_EDITOR_STUFF_VS_RHB, RATING_VSR_STUFF},
    {PLAYER_EDITOR_CONTROL_VS_RHB, RATING_VSR_CONTROL},
    {PLAYER_EDITOR_MOVEMENT_VS_RHB, RATING_VSR_MOVEMENT},
    {PLAYER_EDITOR_CONTROL_VS_LHB, RATING_VSL_CONTROL},
    {PLAYER_EDITOR_MOVEMENT_VS_LHB, RATING_VSL_MOVEMENT},
    {PLAYER_EDITOR_STUFF_POTENTIAL, RATING_POTENTIAL_STUFF},
    {PLAYER_EDITOR_CONTROL_POTENTIAL, RATING_POTENTIAL_CONTROL},
    {PLAYER_EDITOR_MOVEMENT_POTENTIAL, RATING_POTENTIAL_MOVEMENT},
    {PLAYER_EDITOR_STAMINA, RATING_STAMINA},
    {PLAYER_EDITOR_VELOCITY, RATING_VELOCITY},
    {PLAYER_EDITOR_HOLDING_RUNNERS, RATING_HOLD},
    {PLAYER_EDITOR_GROUND_BALL_PERCENT, RATING_GROUND_BALL_PCT},
    {PLAYER_EDITOR_BALKS, RATING_BALKS},
    {PLAYER_EDITOR_HIT_BATSMEN, RATING_HIT_BATSMEN},
    {PLAYER_EDITOR_WILD_PITCHES, RATING_WILD_PITCHES},
    {PLAYER_EDITOR_INFIELD_RANGE, RATING_INFIELD_RANGE},
    {PLAYER_EDITOR_INFIELD_ARM, RATING_INFIELD_ARM},
    {PLAYER_EDITOR_INFIELD_ERROR, RATING_INFIELD_ERROR},
    {PLAYER_EDITOR_TURN_DOUBLE_PLAY, RATING_TURN_DOUBLE_PLAY},
    {PLAYER_EDITOR_OUTFIELD_RANGE, RATING_OUTFIELD_RANGE},
    {PLAYER_EDITOR_OUTFIELD_ARM, RATING_OUTFIELD_ARM},
    {PLAYER_EDITOR_OUTFIELD_ERROR, RATING_OUTFIELD_ERROR},
    {PLAYER_EDITOR_CATCHER_ARM, RATING_CATCHER_ARM},
    {PLAYER_EDITOR_CATCHER_ABILITY, RATING_CATCHER_ABILITY},
};

// The rating a code edits; false for a code of no rating field.
bool rating_of_code(int32_t code, PLAYER_RATING* rating)
{
    if (code >= PLAYER_EDITOR_PITCH_FIRST && code <= PLAYER_EDITOR_PITCH_LAST) {
        *rating = PLAYER_RATING(RATING_PITCH_FIRST + (code - PLAYER_EDITOR_PITCH_FIRST));
        return true;
    }
    if (code >= PLAYER_EDITOR_PITCH_POTENTIAL_FIRST && code <= PLAYER_EDITOR_PITCH_POTENTIAL_LAST) {
        *rating = PLAYER_RATING(RATING_PITCH_POTENTIAL_FIRST + (code - PLAYER_EDITOR_PITCH_POTENTIAL_FIRST));
        return true;
    }
    if (code >= PLAYER_EDITOR_EXPERIENCE_FIRST && code <= PLAYER_EDITOR_EXPERIENCE_LAST) {
        *rating = PLAYER_RATING(RATING_EXPERIENCE_FIRST + (code - PLAYER_EDITOR_EXPERIENCE_FIRST));
        return true;
    }
    for (const RATING_CODE& row : RATING_CODES)
        if (row.code == code) {
            *rating = row.rating;
            return true;
        }
    return false;
}

std::string rating_text(const PLAYER& player, PLAYER_RATING rating)
{
    return std::to_string(get_player_rating(player, rating));
}

std::string fixed_text(double value, int32_t places)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, std::isfinite(value) ? value : 0.0);
    return text;
}

// ---- The rows, top to bottom ----------------------------------------------------------------

struct SPLIT_FIELDS {
    const char* caption;
    int32_t vs_lhp, vs_rhp, potential;  // codes; 0 a label the refresh fills
    PLAYER_RATING left, right, potential_rating;
    RATINGS_EDITOR_LABEL overall;
};

void add_offence_block(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(5, LABEL_AND_FOUR);
    cells.heading(0, *row, "Offensive Ratings ");
    cells.heading(1, *row, "Overall");
    cells.heading(2, *row, "vs LHP");
    cells.heading(3, *row, "vs RHP");
    cells.heading(4, (*row)++, "Potential");
    static constexpr SPLIT_FIELDS ROWS[] = {
        {"BABIP", PLAYER_EDITOR_VS_LHP_BABIP, PLAYER_EDITOR_VS_RHP_BABIP, PLAYER_EDITOR_POTENTIAL_BABIP,
         RATING_VSL_BABIP, RATING_VSR_BABIP, RATING_POTENTIAL_BABIP, RATINGS_LABEL_BABIP},
        {"Avoid K's", PLAYER_EDITOR_VS_LHP_AVOID_K, PLAYER_EDITOR_VS_RHP_AVOID_K, PLAYER_EDITOR_POTENTIAL_AVOID_K,
         RATING_VSL_AVOID_K, RATING_VSR_AVOID_K, RATING_POTENTIAL_AVOID_K, RATINGS_LABEL_AVOID_K},
        {"Contact", 0, 0, 0, RATING_COUNT, RATING_COUNT, RATING_COUNT, RATINGS_LABEL_CONTACT_OVERALL},
        {"Gap", PLAYER_EDITOR_VS_LHP_GAP, PLAYER_EDITOR_VS_RHP_GAP, PLAYER_EDITOR_POTENTIAL_GAP, RATING_VSL_GAP,
         RATING_VSR_GAP, RATING_POTENTIAL_GAP, RATINGS_LABEL_GAP},
        {"Power", PLAYER_EDITOR_VS_LHP_POWER, PLAYER_EDITOR_VS_RHP_POWER, PLAYER_EDITOR_POTENTIAL_POWER,
         RATING_VSL_POWER, RATING_VSR_POWER, RATING_POTENTIAL_POWER, RATINGS_LABEL_POWER},
        {"Eye/Patience", PLAYER_EDITOR_VS_LHP_EYE, PLAYER_EDITOR_VS_RHP_EYE, PLAYER_EDITOR_POTENTIAL_EYE,
         RATING_VSL_EYE, RATING_VSR_EYE, RATING_POTENTIAL_EYE, RATINGS_LABEL_EYE},
    };
    for (const SPLIT_FIELDS& r : ROWS) {
        cells.caption(0, *row, r.caption);
        cells.value(1, *row, r.overall);
        if (r.vs_lhp == 0) {
            // Contact follows the other ratings: shown, not edited.
            cells.value(2, *row, RATINGS_LABEL_CONTACT_VS_LHP);
            cells.value(3, *row, RATINGS_LABEL_CONTACT_VS_RHP);
            cells.value(4, (*row)++, RATINGS_LABEL_CONTACT_POTENTIAL);
            continue;
        }
        cells.field(2, *row, r.vs_lhp, rating_text(player, r.left));
        cells.field(3, *row, r.vs_rhp, rating_text(player, r.right));
        cells.field(4, (*row)++, r.potential, rating_text(player, r.potential_rating));
    }
}

void add_hit_by_pitch_and_triples(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(2, LABEL_AND_FIELD);
    cells.caption(0, *row, "Getting HBP (based on 550 PA)");
    cells.field(1, (*row)++, PLAYER_EDITOR_HIT_BY_PITCH, rating_text(player, RATING_HIT_BY_PITCH));
    cells.caption(0, *row, "Triple Ratio (3B divided by (2B + 3B):");
    cells.field(1, (*row)++, PLAYER_EDITOR_TRIPLE_RATIO, fixed_text(player.triples_share, 3));
    cells.grid->set_columns(1, ONE_COLUMN);
    cells.note((*row)++, "Note: If the triple ratio is set to 0, the speed rating is used to determine triples.");
}

struct LABELLED_FIELD {
    const char* caption;
    int32_t code;
    PLAYER_RATING rating;
};

void add_labelled_fields(const RATINGS_CELLS& cells, const PLAYER& player, const LABELLED_FIELD* fields, int32_t count,
                         int32_t* row)
{
    cells.grid->set_columns(2, LABEL_AND_FIELD);
    for (int32_t i = 0; i < count; ++i) {
        cells.caption(0, *row, fields[i].caption);
        cells.field(1, (*row)++, fields[i].code, rating_text(player, fields[i].rating));
    }
}

void add_other_offence(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(1, ONE_COLUMN);
    cells.title((*row)++, "Other Offensive Ratings (Range 1 - 250)");
    cells.grid->set_columns(2, LABEL_AND_FIELD);
    cells.caption(0, *row, "Hitter Type");
    static constexpr WM_LIST_ITEM HITTER_TYPES[] = {{"Normal", 0}, {"Spray Hitter", 1}, {"Pull Hitter", 2}};
    make_cell_widget<WM_LIST_BOX>(cells.grid, GRID_COLUMN{1}, GRID_ROW{(*row)++},
                                  WM_LIST_BOX_LAYOUT{.items = HITTER_TYPES,
                                                     .item_count = 3,
                                                     .selected_value = player.internal_batting_ratings_misc.hitter_type,
                                                     .code = PLAYER_EDITOR_HITTER_TYPE});
    static constexpr LABELLED_FIELD FIELDS[] = {
        {"Running Speed", PLAYER_EDITOR_SPEED, RATING_SPEED},
        {"Stealing Ability", PLAYER_EDITOR_STEALING, RATING_STEALING},
        {"Baserunning Skills", PLAYER_EDITOR_BASERUNNING, RATING_BASERUNNING},
        {"Sacrifice Bunting", PLAYER_EDITOR_SACRIFICE_BUNT, RATING_SACRIFICE_BUNT},
        {"Bunting for a Hit", PLAYER_EDITOR_BUNT_FOR_HIT, RATING_BUNT_FOR_HIT},
    };
    add_labelled_fields(cells, player, FIELDS, 5, row);
}

void add_pitch_block(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(3, LABEL_AND_TWO);
    cells.heading(0, *row, "Pitches");
    cells.heading(1, *row, "Current");
    cells.heading(2, (*row)++, "Potential");
    cells.caption(0, *row, "Velocity");
    // The fastest class first; class 0 has no speed to show. The texts
    // come from a short ring: each is copied before the next is asked for.
    std::string texts[21];
    WM_LIST_ITEM classes[21];
    for (int32_t i = 0; i <= 20; ++i) {
        texts[i] = velocity_text(20 - i);
        classes[i] = {texts[i].c_str(), 20 - i};
    }
    make_cell_widget<WM_LIST_BOX>(cells.grid, GRID_COLUMN{1}, GRID_ROW{(*row)++},
                                  WM_LIST_BOX_LAYOUT{.items = classes,
                                                     .item_count = 21,
                                                     .selected_value = player.internal_pitching_ratings_misc.velocity,
                                                     .code = PLAYER_EDITOR_VELOCITY});
    cells.grid->set_columns(1, ONE_COLUMN);
    cells.note((*row)++, "The pitch ratings represent the 'pure' ratings, inside the game engine the ratings are "
                         "combined with other ratings like velocity or GB%. The pitch ratings displayed outside the "
                         "editor, for example in the player profile, represent the way they are used in the game "
                         "engine.");
    cells.grid->set_columns(3, LABEL_AND_TWO);
    struct PITCH_ROW {
        const char* caption;
        int32_t kind;
    };
    static constexpr PITCH_ROW PITCHES[] = {
        {"Fastball (excluding velocity)", 1},
        {"Sinker", 7},
        {"Cutter", 10},
        {"Curveball", 3},
        {"Slider", 2},
        {"Changeup", 6},
        {"Splitter", 8},
        {"Forkball", 5},
        {"Circle Change", 11},
        {"Screwball", 4},
        {"Knuckle Curve", 12},
        {"Knuckleball", 9},
    };
    for (const PITCH_ROW& pitch : PITCHES) {
        const int32_t index = pitch.kind - 1;
        cells.caption(0, *row, pitch.caption);
        cells.field(1, *row, PLAYER_EDITOR_PITCH_FIRST + index,
                    rating_text(player, PLAYER_RATING(RATING_PITCH_FIRST + index)));
        cells.field(2, (*row)++, PLAYER_EDITOR_PITCH_POTENTIAL_FIRST + index,
                    rating_text(player, PLAYER_RATING(RATING_PITCH_POTENTIAL_FIRST + index)));
    }
}

void add_stuff_and_role(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(2, LABEL_AND_FIELD);
    cells.caption(0, *row, "Resulting R/L platoon split");
    cells.value(1, (*row)++, RATINGS_LABEL_PLATOON);

    cells.grid->set_columns(6, LABEL_AND_FIVE);
    static constexpr const char* HEADINGS[] = {"Resulting Rating", "Overall", "R/L Split",
                                               "vs LHB",           "vs RHB",  "Potential"};
    for (int32_t c = 0; c < 6; ++c)
        cells.heading(c, *row, HEADINGS[c]);
    ++*row;
    cells.caption(0, *row, "Stuff");
    cells.value(1, *row, RATINGS_LABEL_STUFF_OVERALL);
    cells.field(2, *row, PLAYER_EDITOR_STUFF_SPLIT, fixed_text(player.split_stuff, 5));
    cells.value(3, *row, RATINGS_LABEL_STUFF_VS_LHB);
    cells.value(4, *row, RATINGS_LABEL_STUFF_VS_RHB);
    cells.value(5, (*row)++, RATINGS_LABEL_STUFF_POTENTIAL);

    cells.grid->set_columns(3, ROLE_COLUMNS);
    cells.caption(0, *row, "Suggested Role in");
    add_role_league_box(cells.grid, 1, *row, cells.page.league_id, "No League Selected");
    cells.page.role_label = make_cell_widget<WM_SCRIPT>(cells.grid, GRID_COLUMN{2}, GRID_ROW{(*row)++},
                                                        WM_LABEL_LAYOUT{.style = STYLE_GRID_ENTRY_LEFT, .text = ""});
}

void add_pitching_block(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(5, LABEL_AND_FOUR);
    cells.heading(0, *row, "Pitching Ratings ");
    cells.heading(1, *row, "Overall");
    cells.heading(2, *row, "vs LHB");
    cells.heading(3, *row, "vs RHB");
    cells.heading(4, (*row)++, "Potential");
    cells.caption(0, *row, "Movement");
    cells.value(1, *row, RATINGS_LABEL_MOVEMENT);
    cells.field(2, *row, PLAYER_EDITOR_MOVEMENT_VS_LHB, rating_text(player, RATING_VSL_MOVEMENT),
                RATINGS_FIELD_MOVEMENT_VS_LHB);
    cells.field(3, *row, PLAYER_EDITOR_MOVEMENT_VS_RHB, rating_text(player, RATING_VSR_MOVEMENT),
                RATINGS_FIELD_MOVEMENT_VS_RHB);
    cells.field(4, (*row)++, PLAYER_EDITOR_MOVEMENT_POTENTIAL, rating_text(player, RATING_POTENTIAL_MOVEMENT));
    cells.caption(0, *row, "Control");
    cells.value(1, *row, RATINGS_LABEL_CONTROL);
    cells.field(2, *row, PLAYER_EDITOR_CONTROL_VS_LHB, rating_text(player, RATING_VSL_CONTROL),
                RATINGS_FIELD_CONTROL_VS_LHB);
    cells.field(3, *row, PLAYER_EDITOR_CONTROL_VS_RHB, rating_text(player, RATING_VSR_CONTROL),
                RATINGS_FIELD_CONTROL_VS_RHB);
    cells.field(4, (*row)++, PLAYER_EDITOR_CONTROL_POTENTIAL, rating_text(player, RATING_POTENTIAL_CONTROL));

    static constexpr LABELLED_FIELD COUNTS[] = {
        {"Hit Batsmen (based on 550 BF)", PLAYER_EDITOR_HIT_BATSMEN, RATING_HIT_BATSMEN},
        {"Wild Pitches (based on 550 BF)", PLAYER_EDITOR_WILD_PITCHES, RATING_WILD_PITCHES},
        {"Balks (based on 550 BF)", PLAYER_EDITOR_BALKS, RATING_BALKS},
        {"Groundball %", PLAYER_EDITOR_GROUND_BALL_PERCENT, RATING_GROUND_BALL_PCT},
    };
    add_labelled_fields(cells, player, COUNTS, 4, row);
}

void add_other_pitching(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(1, ONE_COLUMN);
    cells.title((*row)++, "Other Pitching Ratings (Range 1 - 250)");
    static constexpr LABELLED_FIELD FIELDS[] = {
        {"Stamina", PLAYER_EDITOR_STAMINA, RATING_STAMINA},
        {"Holding Runners", PLAYER_EDITOR_HOLDING_RUNNERS, RATING_HOLD},
    };
    add_labelled_fields(cells, player, FIELDS, 2, row);
}

void add_defence(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(1, ONE_COLUMN);
    cells.title((*row)++, "Defensive Ratings (Range 1 - 250)");
    cells.grid->set_columns(4, TWO_PAIRS);
    static constexpr LABELLED_FIELD PAIRS[][2] = {
        {{"Infield Range", PLAYER_EDITOR_INFIELD_RANGE, RATING_INFIELD_RANGE},
         {"Outfield Range", PLAYER_EDITOR_OUTFIELD_RANGE, RATING_OUTFIELD_RANGE}},
        {{"Infield Error", PLAYER_EDITOR_INFIELD_ERROR, RATING_INFIELD_ERROR},
         {"Outfield Error", PLAYER_EDITOR_OUTFIELD_ERROR, RATING_OUTFIELD_ERROR}},
        {{"Infield Arm", PLAYER_EDITOR_INFIELD_ARM, RATING_INFIELD_ARM},
         {"Outfield Arm", PLAYER_EDITOR_OUTFIELD_ARM, RATING_OUTFIELD_ARM}},
    };
    for (const auto& pair : PAIRS) {
        for (int32_t side = 0; side < 2; ++side) {
            cells.caption(2 * side, *row, pair[side].caption);
            cells.field(2 * side + 1, *row, pair[side].code, rating_text(player, pair[side].rating));
        }
        ++*row;
    }
    static constexpr LABELLED_FIELD SINGLES[] = {
        {"Turn Double Plays", PLAYER_EDITOR_TURN_DOUBLE_PLAY, RATING_TURN_DOUBLE_PLAY},
        {"Catcher Ability", PLAYER_EDITOR_CATCHER_ABILITY, RATING_CATCHER_ABILITY},
        {"Catcher Arm", PLAYER_EDITOR_CATCHER_ARM, RATING_CATCHER_ARM},
    };
    for (const LABELLED_FIELD& single : SINGLES) {
        cells.caption(0, *row, single.caption);
        cells.field(1, (*row)++, single.code, rating_text(player, single.rating));
    }
}

void add_positions(const RATINGS_CELLS& cells, const PLAYER& player, int32_t* row)
{
    cells.grid->set_columns(3, POSITION_COLUMNS);
    cells.heading(0, *row, "Position");
    cells.heading(1, *row, "Experience (200 = Max)");
    cells.heading(2, (*row)++, "Resulting Rating");
    for (int32_t position = 1; position <= 9; ++position) {
        const int32_t index = position - 1;
        cells.caption(0, *row, position_text(position, true));
        cells.field(1, *row, PLAYER_EDITOR_EXPERIENCE_FIRST + index,
                    rating_text(player, PLAYER_RATING(RATING_EXPERIENCE_FIRST + index)));
        cells.value(2, (*row)++, RATINGS_EDITOR_LABEL(RATINGS_LABEL_POSITION_FIRST + index));
    }
}

bool scouting_enabled()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.complete_scouting;
}

// The overall control and movement and the split fields the ratios moved.
void refresh_pitching_rating_values(PLAYER_PAGE& page, const PLAYER& player)
{
    show_editor_label(page, RATINGS_LABEL_MOVEMENT, std::to_string(player.internal_pitching_ratings_overall.movement));
    show_editor_label(page, RATINGS_LABEL_CONTROL, std::to_string(player.internal_pitching_ratings_overall.control));
    show_editor_field(page, RATINGS_FIELD_CONTROL_VS_RHB, rating_text(player, RATING_VSR_CONTROL));
    show_editor_field(page, RATINGS_FIELD_MOVEMENT_VS_RHB, rating_text(player, RATING_VSR_MOVEMENT));
    show_editor_field(page, RATINGS_FIELD_CONTROL_VS_LHB, rating_text(player, RATING_VSL_CONTROL));
    show_editor_field(page, RATINGS_FIELD_MOVEMENT_VS_LHB, rating_text(player, RATING_VSL_MOVEMENT));
}

}  // namespace

// ---- The cells ------------------------------------------------------------------------------

void RATINGS_CELLS::title(int32_t row, const char* text, bool small) const
{
    KELM_STRING upper(text);
    upper.to_upper();
    grid->add_text_cell(0, row, skin_style(small ? STYLE_GRID_TITLE_SMALL_LEFT : STYLE_GRID_TITLE_LEFT), upper.c_str());
}

void RATINGS_CELLS::heading(int32_t column, int32_t row, const char* text) const
{
    grid->add_text_cell(column, row, skin_style(column == 0 ? STYLE_GRID_TITLE_SMALL_LEFT : STYLE_GRID_TITLE_SMALL),
                        text);
}

void RATINGS_CELLS::caption(int32_t column, int32_t row, const char* text) const
{
    grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY_LEFT), text);
}

void RATINGS_CELLS::value(int32_t column, int32_t row, RATINGS_EDITOR_LABEL slot) const
{
    page.editor.derived_labels[slot] = make_cell_widget<WM_SCRIPT>(
        grid, GRID_COLUMN{column}, GRID_ROW{row}, WM_LABEL_LAYOUT{.style = STYLE_GRID_ENTRY, .text = ""});
}

void RATINGS_CELLS::field(int32_t column, int32_t row, int32_t code, const std::string& text, int32_t slot,
                          bool compact) const
{
    // The find box's field is the skin's compact one: small type, narrow
    // gaps, so that a count fits a thirteenth of the grid.
    auto* edit = make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_TEXT_EDIT_LAYOUT{.style = compact ? STYLE_MENU_BAR_GLOBAL_FIND_TEXT_EDIT : STYLE_DIALOG_TEXT_EDIT,
                            .text = text.c_str(),
                            .maximum_length = FIELD_LENGTH,
                            .code = code});
    if (!edit)
        return;
    // Numbers take effect as they are typed.
    edit->report_changes = 1;
    if (slot >= 0 && slot < PLAYER_EDITOR_DERIVED_FIELDS)
        page.editor.derived_fields[size_t(slot)] = edit;
}

void RATINGS_CELLS::button(int32_t column, int32_t row, int32_t code, const char* text) const
{
    make_cell_widget<WM_BUTTON>(
        grid, GRID_COLUMN{column}, GRID_ROW{row},
        WM_BUTTON_LAYOUT{.style = STYLE_GRID_ENTRY_BUTTON_SMALL, .caption = text, .code = code});
}

void RATINGS_CELLS::note(int32_t row, const char* text) const
{
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    const int32_t width = std::max(grid->width - NOTE_INSET - grid->style.grid_scrollbar_width, 1);
    auto* paragraph = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(width), 0);
    if (!paragraph)
        return;
    paragraph->set_text(text);
    // The cell's own gaps hold the text when they come to more.
    const int32_t gaps = std::max<int32_t>(NOTE_EXTRA_HEIGHT, grid->style.cell_top_gap + grid->style.cell_bottom_gap);
    if (grid->row_count > row)
        grid->rows[row]->set_height(paragraph->content_height + gaps + grid->style.y_spacing, grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, paragraph);
}

// ---- Typed numbers and shown values ---------------------------------------------------------

bool typed_whole_number(const WM_SCREEN_OBJECT* object, int64_t* value)
{
    return read_editor_number(widget_text(object), value);
}

bool typed_decimal_number(const WM_SCREEN_OBJECT* object, double* value)
{
    const char* text = widget_text(object);
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text, &end);
    while (end && *end == ' ')
        ++end;
    if (end == text || !end || *end != '\0' || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

void show_editor_label(PLAYER_PAGE& page, RATINGS_EDITOR_LABEL slot, const std::string& text)
{
    if (WM_SCRIPT* label = page.editor.derived_labels[slot])
        label->set_text(text.c_str(), false);
}

void show_editor_field(PLAYER_PAGE& page, RATINGS_EDITOR_FIELD slot, const std::string& text)
{
    if (WM_TEXT_EDIT* field = page.editor.derived_fields[slot])
        field->set_text(text.c_str());
}

// ---- The grid, its refresh and its edits ----------------------------------------------------

void build_ratings_editor(PLAYER_PAGE& page, PLAYER& player, WM_GRID* grid, int32_t* row)
{
    const RATINGS_CELLS cells{page, grid};
    grid->set_columns(1, ONE_COLUMN);
    cells.title((*row)++, "Ratings Editor (Range of most Ratings: 1 - 250)");
    if (scouting_enabled())
        cells.note((*row)++, "IMPORTANT NOTE: Your league has scouting enabled, changes will be represented after "
                             "the player is scouted the next time.");
    add_offence_block(cells, player, row);
    add_hit_by_pitch_and_triples(cells, player, row);
    build_resulting_stats(page, player, grid, row, false);
    add_other_offence(cells, player, row);
    add_pitch_block(cells, player, row);
    add_stuff_and_role(cells, player, row);
    add_pitching_block(cells, player, row);
    build_resulting_stats(page, player, grid, row, true);
    add_other_pitching(cells, player, row);
    add_defence(cells, player, row);
    add_positions(cells, player, row);
    // The notes' rows grew after the scroll range was set: open at the top.
    refresh_grid_rows(grid);
}

void refresh_editor_values(PLAYER_PAGE& page)
{
    PLAYER* player = find_shown_player(page.player_id);
    if (!player)
        return;
    const BATTING_RATINGS& bo = player->internal_batting_ratings_overall;
    show_editor_label(page, RATINGS_LABEL_CONTACT_OVERALL, std::to_string(bo.contact));
    show_editor_label(page, RATINGS_LABEL_CONTACT_VS_LHP, std::to_string(player->internal_batting_ratings_vsl.contact));
    show_editor_label(page, RATINGS_LABEL_CONTACT_VS_RHP, std::to_string(player->internal_batting_ratings_vsr.contact));
    show_editor_label(page, RATINGS_LABEL_CONTACT_POTENTIAL,
                      std::to_string(player->internal_batting_ratings_talent.contact));
    show_editor_label(page, RATINGS_LABEL_BABIP, std::to_string(bo.babip));
    show_editor_label(page, RATINGS_LABEL_AVOID_K, std::to_string(bo.strikeouts));
    show_editor_label(page, RATINGS_LABEL_GAP, std::to_string(bo.gap));
    show_editor_label(page, RATINGS_LABEL_POWER, std::to_string(bo.power));
    show_editor_label(page, RATINGS_LABEL_EYE, std::to_string(bo.eye));
    show_editor_label(page, RATINGS_LABEL_STUFF_OVERALL,
                      std::to_string(player->internal_pitching_ratings_overall.stuff));
    show_editor_label(page, RATINGS_LABEL_STUFF_VS_LHB, std::to_string(player->internal_pitching_ratings_vsl.stuff));
    show_editor_label(page, RATINGS_LABEL_STUFF_VS_RHB, std::to_string(player->internal_pitching_ratings_vsr.stuff));
    show_editor_label(page, RATINGS_LABEL_STUFF_POTENTIAL,
                      std::to_string(player->internal_pitching_ratings_talent.stuff));
    show_editor_label(page, RATINGS_LABEL_MOVEMENT, std::to_string(player->internal_pitching_ratings_overall.movement));
    show_editor_label(page, RATINGS_LABEL_CONTROL, std::to_string(player->internal_pitching_ratings_overall.control));

    refresh_resulting_stats(page, *player);

    show_editor_label(page, RATINGS_LABEL_PLATOON, fixed_text(player->calc_pitch_arsenal_factor(), 3));
    for (int32_t position = 1; position <= 9; ++position) {
        const int32_t rating = player->calc_position_rating(false, true, position);
        show_editor_label(page, RATINGS_EDITOR_LABEL(RATINGS_LABEL_POSITION_FIRST + position - 1),
                          rating == 0 ? "---" : std::to_string(rating));
    }
    page.update_suggested_role_label();
    player->calc_values();
}

void rederive_rating_modifiers(PLAYER_PAGE& page, PLAYER& player)
{
    player.derive_platoon_splits(false);
    player.apply_platoon_splits();
    refresh_editor_values(page);
}

int32_t apply_ratings_editor_input(PLAYER_PAGE& page, PLAYER& player, WM_SCREEN_OBJECT* object, int32_t code,
                                   int32_t value)
{
    if (is_resulting_stats_code(code))
        return apply_resulting_stats_input(page, player, object, code);
    if (code == PLAYER_EDITOR_TRIPLE_RATIO) {
        double ratio = 0;
        if (typed_decimal_number(object, &ratio))
            set_player_triple_ratio(player, ratio);
        return WM_RESULT_NONE;
    }
    if (code == PLAYER_EDITOR_STUFF_SPLIT) {
        double split = std::numeric_limits<double>::quiet_NaN();
        typed_decimal_number(object, &split);
        set_player_stuff_split(player, split);
        refresh_editor_values(page);
        return WM_RESULT_NONE;
    }
    PLAYER_RATING rating = RATING_COUNT;
    if (!rating_of_code(code, &rating))
        return WM_RESULT_NONE;
    int64_t typed = 0;
    const bool is_list = code == PLAYER_EDITOR_HITTER_TYPE || code == PLAYER_EDITOR_VELOCITY;
    if (is_list)
        set_player_rating(player, rating, widget_choice(object, value));
    else if (typed_whole_number(object, &typed))
        set_player_rating(player, rating, typed);
    else
        run_player_rating_follow_up(player, rating);
    const RATING_FOLLOW_UP follow_up = player_rating_follow_up(rating);
    if (follow_up == RATING_FOLLOW_CURRENT_PITCH)
        refresh_pitching_rating_values(page, player);
    if (follow_up != RATING_FOLLOW_NONE)
        refresh_editor_values(page);
    return WM_RESULT_NONE;
}
