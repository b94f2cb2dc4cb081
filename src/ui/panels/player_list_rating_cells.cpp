// The player list's rating cells (ids 29, 30, 101-122, 201-241, 301-319,
// 401-403): listed ratings on the world's display scales, coloured by band,
// the velocity and groundball texts, and the overall and potential grades
// as stars or numbers.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "ui/panels/player_list_cells.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/tables/table_cell_styles.h"

namespace {

// Picks both the display scale and the colouring function in band_cell, so a wrong kind changes
// the number shown as well as its colour.
enum SCALE_KIND { ACTUAL, POTENTIAL, OTHER };

// The array order is the id order of both pitch blocks: index 5 is the changeup, reached from id
// 223 for the actual rating and id 235 for the potential one. Reordering the values would put
// ratings under the wrong ids. An index outside 0 to 11 gives 0.
uint8_t pitch_rating(const PITCH_RATINGS& r, int32_t index)
{
    const uint8_t values[12] = {r.fastball, r.slider,  r.curveball,   r.screwball,   r.forkball, r.changeup,
                                r.sinker,   r.splitter, r.knuckleball, r.cutter,      r.circlechange,
                                r.knucklecurve};
    return index >= 0 && index < 12 ? values[index] : 0;
}

// The listed rating of the id and the scale it is shown on; false for an
// id that is no band-coloured rating.
bool listed_rating(const PLAYER& p, int16_t id, int16_t* rating, SCALE_KIND* kind)
{
    // The order of the sets matters, because the id's offset divided by the block size indexes
    // this array. Talent must stay last, since the ids of the last block are the ones marked
    // POTENTIAL.
    const BATTING_RATINGS* batting[4] = {&p.batting_ratings_overall, &p.batting_ratings_vsl, &p.batting_ratings_vsr,
                                         &p.batting_ratings_talent};
    const PITCHING_RATINGS* pitching[4] = {&p.pitching_ratings_overall, &p.pitching_ratings_vsl,
                                           &p.pitching_ratings_vsr, &p.pitching_ratings_talent};
    if (id >= 101 && id <= 120) {
        // Each set takes five ids in a row. Id 113 has offset 12: 12 / 5 = 2 picks the vsr set and
        // 12 % 5 = 2 picks power, shown as ACTUAL because 113 is not above 115.
        const BATTING_RATINGS& r = *batting[(id - 101) / 5];
        const int16_t values[5] = {r.contact, r.gap, r.power, r.eye, r.strikeouts};
        *rating = values[(id - 101) % 5];
        *kind = id <= 115 ? ACTUAL : POTENTIAL;
        return true;
    }
    if (id >= 201 && id <= 212) {
        // Same scheme with three ids to a set: 211 has offset 10, so 10 / 3 = 3 picks talent and
        // 10 % 3 = 1 picks movement, shown as POTENTIAL.
        const PITCHING_RATINGS& r = *pitching[(id - 201) / 3];
        const int16_t values[3] = {r.stuff, r.movement, r.control};
        *rating = values[(id - 201) % 3];
        *kind = id <= 209 ? ACTUAL : POTENTIAL;
        return true;
    }
    if (id >= 218 && id <= 229) {
        *rating = pitch_rating(p.pitching_ratings_pitches, id - 218);
        *kind = ACTUAL;
        return true;
    }
    if (id >= 230 && id <= 241) {
        *rating = pitch_rating(p.pitching_ratings_pitches_talent, id - 230);
        *kind = POTENTIAL;
        return true;
    }
    *kind = OTHER;
    // From here on every rating is of kind OTHER. The kind is set even when the id turns out to be
    // unknown, while the rating is written only on success.
    const FIELDING_RATINGS& f = p.fielding_ratings;
    switch (id) {
    case 121: *rating = p.batting_ratings_misc.bunt; return true;
    case 122: *rating = p.batting_ratings_misc.bunt_for_hit; return true;
    case 214: *rating = p.pitching_ratings_misc.stamina; return true;
    case 217: *rating = p.pitching_ratings_misc.hold; return true;
    case 301: *rating = f.infield_range; return true;
    case 302: *rating = f.infield_arm; return true;
    case 303: *rating = f.turn_doubleplay; return true;
    case 304: *rating = f.infield_error; return true;
    case 305: *rating = f.outfield_range; return true;
    case 306: *rating = f.outfield_arm; return true;
    case 307: *rating = f.outfield_error; return true;
    case 308: *rating = f.catcher_arm; return true;
    case 309: *rating = f.catcher_ability; return true;
    case 401: *rating = p.running_ratings.speed; return true;
    case 402: *rating = p.running_ratings.stealing; return true;
    case 403: *rating = p.running_ratings.baserunning; return true;
    default: break;
    }
    // Ids 311 to 319 become position arguments 1 to 9. Id 310 has no case above and lies below
    // this range, so it is reported as unknown.
    if (id < 311 || id > 319)
        return false;
    *rating = p.calc_listed_position_rating(true, id - 310);
    return true;
}

// The rating comes in unscaled. The colour is chosen from the converted number, so bands follow
// what the user sees, while the text is made from the raw rating and the same scale. Passing an
// already converted value would scale it twice.
WM_SCREEN_OBJECT* band_cell(int16_t rating, SCALE_KIND kind, bool sorted)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    const int32_t scale = kind == ACTUAL ? scales.actual : kind == POTENTIAL ? scales.potential : scales.other;
    const int32_t shown = get_rating_on_scale(rating, scale);
    const WM_STYLE_SET* style = kind == ACTUAL      ? get_rating_cell_style(int16_t(shown), sorted, false)
                                : kind == POTENTIAL ? PLAYER_LIST_PANEL::highlight_cell_by_rating(int16_t(shown), sorted)
                                                    : PLAYER_LIST_PANEL::highlight_cell_by_other_rating(int16_t(shown), sorted);
    // The label keeps its band style's alignment.
    return make_text_cell(style, get_rating_on_scale_string(scale, rating), false);
}

// Ids other than 29 are treated as the potential grade, so the caller must pass only 29 or 30.
WM_SCREEN_OBJECT* grade_cell(const PLAYER& p, int16_t id, const PLAYER_LIST_CELL_STYLES& styles, bool sorted)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a database or world the setting falls back to 0, which shows stars.
    const int32_t display = world ? world->settings.overall_rating_display : 0;
    const bool overall = id == 29;
    const int32_t grade = overall ? p.listed_overall_grade : p.listed_potential_grade;
    if (display == 0)
        return new (std::nothrow) STAR_PANEL(overall, styles.label, false, rating_to_stars(grade));
    if (display == 1)
        return make_text_cell(PLAYER_LIST_PANEL::highlight_cell_by_grade(int16_t(grade), sorted), int_to_text(grade),
                              false);
    // A display setting other than 0 or 1 yields no cell, although the id still counts as known.
    return nullptr;
}

}  // namespace

// A null result has two meanings, told apart by known: false means the id is not a rating cell,
// true means the id was handled but there is no object, as with a grade hidden by the display
// setting or a failed star panel allocation.
WM_SCREEN_OBJECT* make_rating_cell(const PLAYER& player, int16_t id, const PLAYER_LIST_CELL_STYLES& styles,
                                   bool sorted, bool* known)
{
    *known = true;
    if (id == 29 || id == 30)
        return grade_cell(player, id, styles, sorted);
    // Ids 213 and 216 are plain texts without a band colour. They are handled before
    // listed_rating, which would reject them.
    if (id == 213)
        return make_text_cell(styles.label, velocity_text(player.pitching_ratings_misc.velocity), true);
    if (id == 216) {
        std::string text = int_to_text(player.pitching_ratings_misc.ground_fly);
        text += " %";
        return make_text_cell(styles.label, text.c_str(), true);
    }
    int16_t rating = 0;
    SCALE_KIND kind = OTHER;
    if (!listed_rating(player, id, &rating, &kind)) {
        *known = false;
        return nullptr;
    }
    return band_cell(rating, kind, sorted);
}
