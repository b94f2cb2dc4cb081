// A club's new look: colours from the colour words of its nickname, a text
// colour that goes with them, the cap and jersey colours, and the logo and
// uniform pictures made from them.

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/uniform_textures.h"
#include "model/season/league_allstars.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "platform/game_random.h"
#include "platform/image.h"

namespace {

// Skin colour names, looked up by the TEAM_COLOR index constants, so the order here must match
// them. A count raised without a new name would leave a null pointer at the end.
const char* const TEAM_COLOR_NAMES[TEAM_COLOR_COUNT] = {
    "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",    "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
    "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
    "TEAM_COLOR_GREEN_2",  "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",    "TEAM_COLOR_RED_2",
    "TEAM_COLOR_RED_3",    "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
    "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1",
};

// Short names for the tables below. END closes a partner list; as -1 it cannot be mistaken for a
// colour, since indexes start at 0.
enum : int32_t {
    BLACK = TEAM_COLOR_BLACK_INDEX,
    WHITE = TEAM_COLOR_WHITE_INDEX,
    BLUE_1 = TEAM_COLOR_BLUE_1_INDEX,
    BLUE_2 = TEAM_COLOR_BLUE_2_INDEX,
    BLUE_3 = TEAM_COLOR_BLUE_3_INDEX,
    CYAN_1 = TEAM_COLOR_CYAN_1_INDEX,
    CYAN_2 = TEAM_COLOR_CYAN_2_INDEX,
    GREEN_1 = TEAM_COLOR_GREEN_1_INDEX,
    GREEN_2 = TEAM_COLOR_GREEN_2_INDEX,
    PURPLE_1 = TEAM_COLOR_PURPLE_1_INDEX,
    RED_1 = TEAM_COLOR_RED_1_INDEX,
    RED_2 = TEAM_COLOR_RED_2_INDEX,
    RED_3 = TEAM_COLOR_RED_3_INDEX,
    RED_4 = TEAM_COLOR_RED_4_INDEX,
    ORANGE_1 = TEAM_COLOR_ORANGE_1_INDEX,
    YELLOW_1 = TEAM_COLOR_YELLOW_1_INDEX,
    YELLOW_2 = TEAM_COLOR_YELLOW_2_INDEX,
    GOLD_1 = TEAM_COLOR_GOLD_1_INDEX,
    SILVER_1 = TEAM_COLOR_SILVER_1_INDEX,
    END = -1,
};

// A background colour and the text colours that go with it, one of them
// drawn at random (a colour listed twice has twice the chance).
struct PARTNER_ROW {
    int32_t background;
    // Room for ten colours and END, which the rows for white and silver use up. A longer list
    // needs a larger array here and a larger limit in the counting loop.
    int32_t partners[11];
};

// The cyan rows hold six entries with BLACK twice, so black comes up in two of six draws and each
// other partner in one of six.
const PARTNER_ROW PARTNER_TABLE[] = {
    {BLACK, {WHITE, CYAN_1, CYAN_2, ORANGE_1, YELLOW_1, YELLOW_2, GOLD_1, SILVER_1, END}},
    {WHITE, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1, END}},
    {BLUE_1, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, END}},
    {BLUE_2, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_1, RED_2, END}},
    {BLUE_3, {WHITE, CYAN_1, CYAN_2, ORANGE_1, GOLD_1, SILVER_1, RED_3, RED_4, END}},
    {CYAN_1, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2, END}},
    {CYAN_2, {BLACK, WHITE, BLUE_1, BLACK, YELLOW_1, YELLOW_2, END}},
    {GREEN_1, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {GREEN_2, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {PURPLE_1, {BLACK, WHITE, GOLD_1, SILVER_1, YELLOW_1, YELLOW_2, CYAN_1, CYAN_2, END}},
    {RED_1, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {RED_2, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {RED_3, {BLACK, WHITE, BLUE_2, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {RED_4, {BLACK, WHITE, BLUE_1, BLUE_3, SILVER_1, YELLOW_1, YELLOW_2, END}},
    {ORANGE_1, {BLACK, WHITE, BLUE_1, BLUE_2, SILVER_1, END}},
    {YELLOW_1, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, END}},
    {YELLOW_2, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, END}},
    {GOLD_1, {BLACK, BLUE_1, BLUE_2, RED_1, RED_2, GREEN_1, GREEN_2, WHITE, END}},
    {SILVER_1, {BLACK, BLUE_1, BLUE_2, BLUE_3, GREEN_1, GREEN_2, PURPLE_1, RED_1, RED_2, ORANGE_1, END}},
};

// A colour word of the nickname and the background colours it draws from.
struct COLOUR_WORD {
    const char* word;
    int32_t colours[4];
    // How many entries of colours are in use; the rest are zero, which is not an end mark, so they
    // must not be drawn.
    int32_t count;
};

// The first row found in the nickname wins, so "Blue Reds" draws a red. The match is
// case-sensitive and may be part of a word: "Seagulls" gives a cyan.
const COLOUR_WORD COLOUR_WORDS[] = {
    {"Red", {RED_1, RED_2, RED_3, RED_4}, 4},
    {"Blue", {BLUE_1, BLUE_2, BLUE_3}, 3},
    {"Green", {GREEN_1, GREEN_2}, 2},
    {"Yellow", {YELLOW_1, YELLOW_2}, 2},
    {"Sea", {CYAN_1, CYAN_2}, 2},
    {"Black", {BLACK}, 1},
    {"White", {WHITE}, 1},
    {"Gold", {GOLD_1}, 1},
    {"Silver", {SILVER_1}, 1},
    {"Purple", {PURPLE_1}, 1},
};

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000u;

// A uniform colour set earlier (the real-club table, a logo file's name,
// the colour dialog) is kept.
void fill_unset(uint32_t* field, uint32_t colour)
{
    // Zero means unset. Opaque black is 0xFF000000 and so counts as a colour that was set.
    if (*field == 0)
        *field = colour;
}

}  // namespace

// The colour comes from the skin, so the same index can give another value under another skin. An
// index out of range, -1 included, gives the default title background.
uint32_t team_color(int32_t index)
{
    if (index < 0 || index >= TEAM_COLOR_COUNT)
        return get_team_skin_colour("DEFAULT_TITLE_BACKGROUND_COLOUR");
    return get_team_skin_colour(TEAM_COLOR_NAMES[index]);
}

// Finds the row by comparing colour values, as the caller has a colour and no index. If two
// indexes share a value, the earlier row is used; a background that matches no row gets black
// text.
uint32_t pick_text_color_for_background(uint32_t background)
{
    for (const PARTNER_ROW& row : PARTNER_TABLE) {
        if (team_color(row.background) != background)
            continue;
        int32_t count = 0;
        while (count < 11 && row.partners[count] != END)
            ++count;
        // The draw starts at 1 and the array at 0. Of the six partners of BLUE_1, a draw of 4
        // takes entry 3, ORANGE_1.
        return team_color(row.partners[random_1_to_n(count) - 1]);
    }
    return team_color(BLACK);
}

// Rolls one colour scheme and then writes it only into fields still unset, so a team with some
// colours set gets a mix of both.
void TEAM::choose_uniform_colors()
{
    const int16_t jersey = pick_random_jersey();
    // Unlike the colours, the templates are overwritten on every call, with the same style for
    // both sides.
    home_jersey_template = jersey;
    away_jersey_template = jersey;

    const uint32_t background = background_color_id;
    const uint32_t text = text_color_id;
    // The plain scheme: cap in the team colour, white jersey, trim in the team colour. The
    // branches below change only what differs from it.
    uint32_t cap_main = background, cap_visor = background, jersey_main = OPAQUE_WHITE, trim = background;
    // One roll splits into bands: 1-4 black cap, 5-69 mostly plain, 70-74 perhaps a black cap
    // front, 75-79 plain (the empty branch), 80-84 visor in the text colour, 85-89 coloured
    // jersey, 90-100 both of these.
    const int32_t v = random_1_to_n(100);
    if (v <= 4) {
        cap_main = OPAQUE_BLACK;
        cap_visor = OPAQUE_BLACK;
        trim = text;
    } else if (v <= 69) {
        // One in five of this 65 percent band, about 13 percent of all teams, wears the team
        // colour with white trim.
        if (random_1_to_n(5) == 1) {
            jersey_main = background;
            trim = OPAQUE_WHITE;
        }
    } else if (v <= 74) {
        cap_main = rand_coin_flip() ? OPAQUE_BLACK : background;
    } else if (v <= 79) {
    } else if (v <= 84) {
        cap_visor = text;
    } else if (v <= 89) {
        jersey_main = background;
        trim = text;
    } else {
        cap_visor = text;
        jersey_main = background;
        trim = text;
    }
    fill_unset(&ballcaps_main_color_id, cap_main);
    fill_unset(&ballcaps_visor_color_id, cap_visor);
    fill_unset(&jersey_main_color_id, jersey_main);
    fill_unset(&jersey_secondary_color_id, trim);
    fill_unset(&jersey_pin_stripes_color_id, trim);

    // Read after the fields are filled, so a jersey colour set earlier decides here and not the
    // one just rolled.
    uint32_t away = get_jersey_main_color();
    // A coloured jersey is worn away as well. A white one stays white in about one case of five
    // and otherwise turns grey.
    if (get_jersey_main_color() == OPAQUE_WHITE && !percent_chance(20)) {
        // A grey from 180 to 230. The highest random value gives 180 + 51 = 231, which min cuts to
        // 230; half of it gives 205, the colour 0xFFCDCDCD. The product is formed in 64 bits so
        // that it cannot overflow.
        const int32_t g = std::min<int32_t>(230, 180 + int32_t(int64_t(duva_rand()) * 51 / DUVA_RAND_MAX));
        away = 0xFF000000u | uint32_t(g) << 16 | uint32_t(g) << 8 | uint32_t(g);
    }
    fill_unset(&jersey_away_color_id, away);
}

// The order matters: team and text colour first, then the logo, then the uniform colours, which
// build on the first two and leave standing what was set before them, and last the pictures, which
// need them all.
void TEAM::choose_colors_from_name()
{
    // A team whose colours are no longer the defaults keeps them, and the steps after this block
    // still run.
    if (has_default_colors()) {
        int32_t colour = -1;
        for (const COLOUR_WORD& word : COLOUR_WORDS) {
            if (nickname.c_str()[0] != '\0' && std::strstr(nickname.c_str(), word.word) != nullptr) {
                colour = word.count == 1 ? word.colours[0] : word.colours[random_1_to_n(word.count) - 1];
                break;
            }
        }
        // Still -1 when no colour word was found or the nickname is empty: any colour of the list
        // may then come up, each with the same chance.
        if (colour < 0)
            colour = random_1_to_n(TEAM_COLOR_COUNT) - 1;
        background_color_id = team_color(colour);
        // Takes the background just stored, so the two assignments cannot change places.
        text_color_id = pick_text_color_for_background(background_color_id);
    }
    // Without a current game the logo step is skipped. An empty nickname goes straight to a drawn
    // logo; otherwise one is drawn only if no logo was found.
    if (current_database != nullptr &&
        (nickname.is_empty() || !get_team_logo(current_database, this)))
        create_random_team_logo(current_database, this);
    choose_uniform_colors();
    IMAGE picture;
    build_jersey_image(&picture);
    build_cap_image(&picture);
    if (face_generator_on())
        prepare_team_jersey_texture(this);
}
