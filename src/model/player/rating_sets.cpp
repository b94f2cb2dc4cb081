// Keeps a player's rating sets consistent: the split groups and the overall
// group tied through his platoon ratios and pitches, and the listed ratings
// in the form pages and reports show.

#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/player/stat_records.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// Rounded and kept within 1..255; a quotient that is not a number (a
// divisor of 0 from a damaged ratio) counts as the lowest rating.
int32_t rating_of(double x)
{
    if (!std::isfinite(x))
        return 1;
    // The inner clamp comes first because a huge quotient would not fit the integer that rounding
    // returns; the outer one then brings it to 255.
    return std::clamp(round_to_int(std::clamp(x, -1e6, 1e6)), 1, 255);
}

// Right-handed pitchers face more right-handed batters.
double vsr_weight(const PLAYER& p)
{
    return p.throws == 1 ? 0.55 : 0.75;
}

// True means the listed potential is left alone. Without a loaded world there is no option to ask,
// so nothing is raised.
bool listed_potential_may_be_below_actual()
{
    const DATABASE* database = current_database;
    return !database || !database->world || database->world->settings.show_potential_below_actual;
}

template <typename T>
void raise_to(T& talent, T current)
{
    talent = std::max(talent, current);
}

}  // namespace

// Rebuilds the overall group from vs-right and vs-left. Movement and control are weighted by
// throwing hand, stuff comes from the pitches instead, and batting always weighs 0.75 to 0.25.
// Fields not assigned here, such as the overall hp, keep their value. Repeated calls have to come
// to rest, since the result is stored and rebuilt again.
void PLAYER::calc_overall_ratings_from_splits()
{
    const double w = vsr_weight(*this);
    PITCHING_RATINGS& po = internal_pitching_ratings_overall;
    const PITCHING_RATINGS& pr = internal_pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = internal_pitching_ratings_vsl;
    // A right-hander with 100 against right-handers and 80 against left-handers gets 0.55 x 100 +
    // 0.45 x 80 = 91; any other gets 95.
    po.movement = uint8_t(round_to_int(w * pr.movement + (1 - w) * pl.movement));
    po.control = uint8_t(round_to_int(w * pr.control + (1 - w) * pl.control));

    calc_stuff_from_pitches();

    for (BATTING_RATINGS* group :
         {&internal_batting_ratings_vsl, &internal_batting_ratings_vsr, &internal_batting_ratings_talent}) {
        // The trip through rates and back brings ratings that depend on each other into line:
        // contact 200 beside babip, strikeouts and power of 100 comes back as 101. It rewrites the
        // split groups in place, so it must run before they are mixed below.
        BATTING_RATES rates;
        batting_ratings_to_rates(*this, rates, *group, 550, false);
        batting_rates_to_ratings(rates, *group);
    }

    BATTING_RATINGS& bo = internal_batting_ratings_overall;
    const BATTING_RATINGS& br = internal_batting_ratings_vsr;
    const BATTING_RATINGS& bl = internal_batting_ratings_vsl;
    // The halves matter: power 100 against right-handers and 150 against left-handers gives 112.5,
    // stored as 113.
    auto mix = [](double vsr, double vsl) { return round_to_int(0.75 * vsr + 0.25 * vsl); };
    bo.contact = uint8_t(mix(br.contact, bl.contact));
    bo.babip = uint8_t(mix(br.babip, bl.babip));
    bo.gap = uint8_t(mix(br.gap, bl.gap));
    bo.power = int16_t(mix(br.power, bl.power));
    bo.eye = uint8_t(mix(br.eye, bl.eye));
    bo.strikeouts = uint8_t(mix(br.strikeouts, bl.strikeouts));
}

// Sets stuff for the overall, talent and true potential groups from their own pitch blocks, then
// splits the overall value. Whatever stuff the split groups held before is overwritten.
void PLAYER::calc_stuff_from_pitches()
{
    internal_pitching_ratings_overall.stuff = uint8_t(calc_pitch_block_stuff(internal_pitching_ratings_pitches, false));
    internal_pitching_ratings_talent.stuff =
        uint8_t(calc_pitch_block_stuff(internal_pitching_ratings_pitches_talent, false));
    true_potential_pitching.stuff = uint8_t(calc_pitch_block_stuff(true_potential_pitches, false));

    const double a = calc_pitch_arsenal_factor();
    const double w = vsr_weight(*this);
    // Solves overall = w x vsr + (1 - w) x vsl with vsr = a x split x vsl. For a right-hander with
    // factor 1 and split 1.2 the divisor is 1.11, so overall 111 gives 100 against left-handers
    // and 120 against right-handers.
    internal_pitching_ratings_vsl.stuff =
        uint8_t(rating_of(internal_pitching_ratings_overall.stuff / (a * split_stuff * w + (1 - w))));
    // Built on the rounded vs-left value just stored; a split of 0 ends at 1 through rating_of.
    internal_pitching_ratings_vsr.stuff = uint8_t(rating_of(a * internal_pitching_ratings_vsl.stuff * split_stuff));
}

// The way back from overall to the splits: vs-left is solved from the overall value and the ratio,
// then apply_platoon_splits makes vs-right out of it. Gap 90 with ratio 1.2 gives 90 / 1.15 = 78
// against left-handers and 94 against right-handers, which mix to 90 again.
void PLAYER::derive_split_ratings_from_overall()
{
    const BATTING_RATINGS& bo = internal_batting_ratings_overall;
    BATTING_RATINGS& bl = internal_batting_ratings_vsl;
    auto from_overall = [](double overall, double ratio, double w) { return rating_of(overall / (ratio * w + (1 - w))); };
    bl.contact = uint8_t(from_overall(bo.contact, split_contact, 0.75));
    bl.babip = uint8_t(from_overall(bo.babip, split_babip, 0.75));
    bl.strikeouts = uint8_t(from_overall(bo.strikeouts, split_strikeouts, 0.75));
    bl.gap = uint8_t(from_overall(bo.gap, split_gap, 0.75));
    bl.eye = uint8_t(from_overall(bo.eye, split_eye, 0.75));
    bl.power = int16_t(from_overall(bo.power, split_power, 0.75));

    const double a = calc_pitch_arsenal_factor();
    // Control feels only a third of the arsenal factor's distance from 1: a factor of 1.2 becomes
    // about 1.067.
    const double v = (a + 2) / 3;
    const double w = throws == 2 ? 0.75 : 0.55;
    const PITCHING_RATINGS& po = internal_pitching_ratings_overall;
    PITCHING_RATINGS& pl = internal_pitching_ratings_vsl;
    pl.stuff = uint8_t(from_overall(po.stuff, a * split_stuff, w));
    pl.movement = uint8_t(from_overall(po.movement, a * split_movement, w));
    pl.control = uint8_t(from_overall(po.control, v * split_control, w));

    // Must come last, because it reads the vs-left ratings filled in above.
    apply_platoon_splits();
}

// Starts from a fresh copy of the internal groups each time. The steps after the copy change the
// listed groups in place, so running them on already listed values would apply them twice; the
// internal groups keep their ratings.
void PLAYER::copy_ratings_to_listed()
{
    batting_ratings_overall = internal_batting_ratings_overall;
    batting_ratings_vsr = internal_batting_ratings_vsr;
    batting_ratings_vsl = internal_batting_ratings_vsl;
    batting_ratings_talent = internal_batting_ratings_talent;
    batting_ratings_misc = internal_batting_ratings_misc;
    pitching_ratings_overall = internal_pitching_ratings_overall;
    pitching_ratings_vsr = internal_pitching_ratings_vsr;
    pitching_ratings_vsl = internal_pitching_ratings_vsl;
    pitching_ratings_talent = internal_pitching_ratings_talent;
    pitching_ratings_pitches = internal_pitching_ratings_pitches;
    pitching_ratings_pitches_talent = internal_pitching_ratings_pitches_talent;
    pitching_ratings_misc = internal_pitching_ratings_misc;
    fielding_ratings = internal_fielding_ratings;
    running_ratings = internal_running_ratings;

    const bool raise = !listed_potential_may_be_below_actual();
    if (raise) {
        // Batting can be raised at once because no later step changes it. The talent's hp and
        // babip stay as copied even when they are below the current ones.
        BATTING_RATINGS& t = batting_ratings_talent;
        const BATTING_RATINGS& o = batting_ratings_overall;
        raise_to(t.contact, o.contact);
        raise_to(t.gap, o.gap);
        raise_to(t.power, o.power);
        raise_to(t.eye, o.eye);
        raise_to(t.strikeouts, o.strikeouts);
    }

    // The order counts: stuff must be worked out from the pitches before they are blended with
    // velocity, and the blend needs the movement already folded.
    fold_listed_movement();
    calc_listed_stuff(false);
    blend_listed_pitches();

    // Pitching waits until here, since a talent raised before folding and blending would be
    // compared with values that are not the ones shown.
    if (raise) {
        PITCHING_RATINGS& t = pitching_ratings_talent;
        const PITCHING_RATINGS& o = pitching_ratings_overall;
        raise_to(t.stuff, o.stuff);
        raise_to(t.movement, o.movement);
        raise_to(t.control, o.control);
        for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
            raise_to(pitch_rating_of(pitching_ratings_pitches_talent, kind),
                     pitch_rating_of(pitching_ratings_pitches, kind));
    }
}

// Restates movement together with the ground/fly tendency, in place; a second call would fold the
// folded value again. At tendency 54, movement 200 gives (18 + 0) x 2.5 = 45 and lists as 155,
// while movement 20 gives 120 and lists as 80.
void PLAYER::fold_listed_movement()
{
    const double g = pitching_ratings_misc.ground_fly;
    for (PITCHING_RATINGS* group :
         {&pitching_ratings_overall, &pitching_ratings_vsl, &pitching_ratings_vsr, &pitching_ratings_talent}) {
        const double m = std::min<int32_t>(group->movement, 255);
        const double c = (((54 - g) * 0.6 + 18) + (200 - m) / 6) * 0.5 * 5;
        group->movement = uint8_t(std::clamp(200 - round_to_int(c), 1, 250));
    }
}

// Works out the listed stuff from the listed pitches and velocity. With keep, an overall stuff
// above 1 survives, together with the talent's, when the pitches are worth only 1. The split
// values are rederived in either case from whichever overall stuff stands.
void PLAYER::calc_listed_stuff(bool keep)
{
    // The pitch block's stuff reads the internal velocity: the listed one
    // stands in for the step.
    const uint8_t internal_velocity = internal_pitching_ratings_misc.velocity;
    internal_pitching_ratings_misc.velocity = pitching_ratings_misc.velocity;
    // Role 11 still counts as a starter; 12 is the first reliever.
    const bool as_reliever = role > 11;
    const int32_t stuff = calc_pitch_block_stuff(pitching_ratings_pitches, as_reliever);
    if (!(keep && pitching_ratings_overall.stuff > 1 && stuff == 1)) {
        pitching_ratings_overall.stuff = uint8_t(stuff);
        pitching_ratings_talent.stuff = uint8_t(calc_pitch_block_stuff(pitching_ratings_pitches_talent, as_reliever));
    }
    // Put back on the one path through the function; an early return added above would leave the
    // listed velocity in the internal ratings.
    internal_pitching_ratings_misc.velocity = internal_velocity;

    const double a = calc_pitch_arsenal_factor();
    const double w = vsr_weight(*this);
    pitching_ratings_vsl.stuff = uint8_t(rating_of(pitching_ratings_overall.stuff / (a * split_stuff * w + (1 - w))));
    pitching_ratings_vsr.stuff = uint8_t(rating_of(pitching_ratings_vsl.stuff * a * split_stuff));
}

// Mixes velocity, and for some pitches movement, into the listed pitch ratings. Current pitches
// use the overall movement and talent pitches the talent's, so both must be folded first.
void PLAYER::blend_listed_pitches()
{
    // Brings velocity to the size of a pitch rating: velocity 10 counts as 100.
    const double v10 = 10.0 * pitching_ratings_misc.velocity;
    auto blended = [&](int32_t kind, double r, double m) -> double {
        switch (kind) {
        case PITCH_FASTBALL: return 0.6 * v10 + 0.4 * r;
        case PITCH_SLIDER: return 0.3 * v10 + 0.7 * r;
        case PITCH_CURVEBALL:
        case PITCH_SCREWBALL:
        case PITCH_KNUCKLECURVE: return 0.2 * v10 + 0.8 * r;
        case PITCH_SINKER: return 0.3 * v10 + 0.3 * r + 0.4 * m;
        case PITCH_SPLITTER:
        case PITCH_CUTTER:
        case PITCH_FORKBALL: return 0.4 * v10 + 0.4 * r + 0.2 * m;
        default: return r;  // changeups and the knuckleball owe nothing to velocity
        }
    };
    // The sequence does not affect the result, as a pitch reads only its own ratings, velocity and
    // movement.
    static const int32_t order[PITCH_KINDS] = {PITCH_FASTBALL, PITCH_SLIDER,    PITCH_CURVEBALL, PITCH_CHANGEUP,
                                               PITCH_SINKER,   PITCH_SPLITTER,  PITCH_CUTTER,    PITCH_SCREWBALL,
                                               PITCH_FORKBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE,
                                               PITCH_KNUCKLEBALL};
    for (int32_t kind : order) {
        uint8_t& current = pitch_rating_of(pitching_ratings_pitches, kind);
        // A current rating of 0 is a pitch he does not throw. Blending it would invent one: a
        // fastball of 0 at velocity 10 would become 60. Its talent is skipped too.
        if (current == 0)
            continue;
        uint8_t& talent = pitch_rating_of(pitching_ratings_pitches_talent, kind);
        // The upper limit is reachable: velocity 40 and a fastball of 100 give 280, held to 255
        // before it is stored in a byte.
        current = uint8_t(std::clamp(round_to_int(blended(kind, current, pitching_ratings_overall.movement)), 0, 255));
        talent = uint8_t(std::clamp(round_to_int(blended(kind, talent, pitching_ratings_talent.movement)), 0, 255));
    }
}

// Moves stat lines whose league the loaded world does not have to the given league; lines of known
// leagues stay. Without a loaded world no league can be looked up, so nothing changes.
void PLAYER::reassign_unknown_league_ids(int32_t new_league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    // The second argument is a null pointer that carries only the line type. The array holds
    // untyped pointers, so it must be paired with the type its lines really have.
    auto reassign = [&](PTRARRAY& lines, auto* kind) {
        using LINE = std::remove_pointer_t<decltype(kind)>;
        for (int32_t i = 0; i < lines.count; ++i) {
            LINE* line = static_cast<LINE*>(lines.get(i));
            if (line && !world->get_league(line->league_id))
                line->league_id = new_league_id;
        }
    };
    reassign(batting_lines, static_cast<BASIC_BATTING_STATS*>(nullptr));
    reassign(pitching_lines, static_cast<BASIC_PITCHING_STATS*>(nullptr));
    reassign(fielding_lines, static_cast<BASIC_FIELDING_STATS*>(nullptr));
}
