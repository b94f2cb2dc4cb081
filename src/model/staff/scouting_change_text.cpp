/*
 * Turns the differences between two scouting history lines into marked-up sentences. The world's
 * display scales are read once, then each pair of values is converted to what the user would see
 * and compared in that form, so a change hidden by rounding yields no sentence. Pitchers and
 * hitters take separate branches, and the overall and potential grades follow for both. Every
 * sentence goes through one CHANGE_WRITER, which fills the caller's text and keeps the count that
 * decides the result.
 */
#include "model/staff/scouting_change_text.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/player/rating_scale.h"
#include "model/staff/scouting_report.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/label_texts.h"

namespace {

// RISE and FALL are complete tags with a trailing space, ready to stand at the start of a line.
// The style constants, BOLD and those of band_style, are only the tail of a tag: tag() puts the
// opening bracket and the value in front.
constexpr const char* RISE = "<+:value_high#0> ";
constexpr const char* FALL = "<-:value_very_low#0> ";
constexpr const char* BOLD = ":value_bold#0>";

// Matches the world's overall_rating_display. A value other than these two produces no overall or
// potential grade lines at all.
enum OVERALL_DISPLAY { OVERALL_STARS = 0, OVERALL_20_TO_80 = 1 };

// The scales in force for one comparison. The defaults apply when there is no current database or
// it has no world.
struct SCALES {
    int32_t actual = SCALE_1_TO_20;
    int32_t potential = SCALE_1_TO_20;
    int32_t other = SCALE_1_TO_20;
    int32_t overall = OVERALL_STARS;
};

SCALES world_scales()
{
    SCALES scales;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world) {
        scales.actual = world->settings.actual_ratings_scale;
        scales.potential = world->settings.potential_ratings_scale;
        scales.other = world->settings.other_ratings_scale;
        scales.overall = world->settings.overall_rating_display;
    }
    return scales;
}

// Bands run from 5 down to 1; anything outside 2 to 5 takes the lowest style.
const char* band_style(int32_t band)
{
    switch (band) {
    case 5: return ":value_very_high#0>";
    case 4: return ":value_high#0>";
    case 3: return ":value_medium#0>";
    case 2: return ":value_low#0>";
    default: return ":value_very_low#0>";
    }
}

// "<value:style>".
KELM_STRING tag(const char* value, const char* style)
{
    KELM_STRING out("<");
    out.append(value);
    out.append(style);
    return out;
}

// The band is looked up from the displayed number together with its scale, not from the raw
// rating: 11 on the 1 to 20 scale becomes "<11:value_medium#0>".
KELM_STRING rating_tag(int32_t display, int32_t scale)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d", display);
    return tag(number, band_style(get_rating_band(display, scale)));
}

// The name a defensive line gives the position.
const char* position_name(int32_t position)
{
    return position_full_text(position);
}

// Kinds count from 1, so 10 reads names[9], "cutter". Outside 1 to 12 the result is null, which a
// caller must check before building a tag.
const char* pitch_name(int32_t kind)
{
    static const char* const names[] = {"fastball", "slider",  "curveball",   "screwball",       "forkball",
                                        "changeup", "sinker",  "splitter",    "knuckleball",     "cutter",
                                        "circle-changeup", "knuckle-curveball"};
    return kind >= 1 && kind <= 12 ? names[kind - 1] : nullptr;
}

// Collects the lines in the caller's text. The constructor empties that text at once, so the
// pointer must not be null and old content is gone even when no line follows.
class CHANGE_WRITER {
public:
    explicit CHANGE_WRITER(KELM_STRING* text) : text(text) { text->empty(); }

    void line(const char* mark, const char* label, const char* phrase, const KELM_STRING& newer,
              const KELM_STRING& older)
    {
        // The break goes before every line but the first, so the text neither starts nor ends with
        // one.
        if (written)
            text->append("\n");
        KELM_STRING body(phrase);
        // The position is passed by address and has to return to 0 before the second search,
        // because %a stands ahead of %r in the phrases that use both. Only the phrase is searched;
        // mark and label are added afterwards untouched.
        int32_t at = 0;
        body.replace_next("%r", newer.c_str(), &at);
        at = 0;
        body.replace_next("%a", older.c_str(), &at);
        text->append(mark);
        text->append(label);
        text->append(body.c_str());
        ++count;
        written = true;
    }

    // Borrowed, not owned: the caller's string has to outlive the writer.
    KELM_STRING* text;
    int32_t count = 0;
    // Set together with count, so it is true exactly when count is at least 1.
    bool written = false;
};

// The three subjects a rating pair can need. Each ends in a space because line() joins label and
// phrase directly, and "both" is plural, so it goes with "improve" or "drop".
struct LABELS {
    const char* both;
    const char* current;
    const char* potential;
};

// Writes no line, one or two for a current rating and its potential. Both are judged by their
// displayed numbers, and a scale of SCALE_NONE keeps its side silent.
void rating_pair(CHANGE_WRITER& out, const SCALES& s, const LABELS& labels, int32_t old_c, int32_t new_c,
                 int32_t old_p, int32_t new_p, bool comparable)
{
    if (!comparable)
        return;
    const int32_t Co = get_rating_on_scale(int16_t(old_c), s.actual);
    const int32_t Cn = get_rating_on_scale(int16_t(new_c), s.actual);
    const int32_t Po = get_rating_on_scale(int16_t(old_p), s.potential);
    const int32_t Pn = get_rating_on_scale(int16_t(new_p), s.potential);
    if (s.actual != SCALE_NONE && Co != Cn) {
        const char* mark = old_c < new_c ? RISE : FALL;
        const bool rise = Co < Cn;
        // One joint line when both displayed numbers moved and now agree. Current 100 to 150 shows
        // 11 to 16 and potential 140 to 150 shows 15 to 16, so they share a line that starts from
        // the current 11.
        if (s.potential != SCALE_NONE && Po != Pn && Cn == Pn)
            out.line(mark, labels.both, rise ? "improve from %a to %r." : "drop from %a to %r.",
                     rating_tag(Cn, s.actual), rating_tag(Co, s.actual));
        else
            out.line(mark, labels.current, rise ? "improves from %a to %r." : "drops from %a to %r.",
                     rating_tag(Cn, s.actual), rating_tag(Co, s.actual));
    }
    // The last condition leaves out a potential already covered by the joint line. If the current
    // rating still shows 11 while the potential goes from 15 to 16, the potential gets its own
    // line.
    if (s.potential != SCALE_NONE && Po != Pn && (Co == Cn || Pn != Cn))
        out.line(old_p < new_p ? RISE : FALL, labels.potential,
                 Po < Pn ? "improves from %a to %r." : "drops from %a to %r.", rating_tag(Pn, s.potential),
                 rating_tag(Po, s.potential));
}

// A rating on the "Other Ratings" scale with its own label.
void other_rating(CHANGE_WRITER& out, const SCALES& s, const char* label, int32_t older, int32_t newer)
{
    // Compared after conversion: 100 and 105 both show 11 on the 1 to 20 scale, so that step
    // writes nothing.
    const int32_t o = get_rating_on_scale(int16_t(older), s.other);
    const int32_t n = get_rating_on_scale(int16_t(newer), s.other);
    if (s.other == SCALE_NONE || o == n)
        return;
    out.line(older < newer ? RISE : FALL, label, o < n ? "improves from %a to %r." : "drops from %a to %r.",
             rating_tag(n, s.other), rating_tag(o, s.other));
}

KELM_STRING stars_tag(double stars)
{
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", stars);
    return tag(number, BOLD);
}

KELM_STRING grade_tag(int32_t grade)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d", grade);
    return tag(number, BOLD);
}

void overall_lines(CHANGE_WRITER& out, const SCALES& s, const COMPRESSED_SCOUTING_REPORT& older,
                   const COMPRESSED_SCOUTING_REPORT& newer)
{
    const int32_t oo = older.rating_20_80;
    const int32_t no = newer.rating_20_80;
    const int32_t oq = older.potential_20_80;
    const int32_t nq = newer.potential_20_80;
    // The newer position is named, also when the older line was graded at another one.
    KELM_STRING as(" (As ");
    as.append(position_text(newer.position));
    as.append(")");
    // Returns a temporary string. Its c_str() stays valid until the full statement ends, which
    // covers the out.line call it is passed to; do not store the pointer for later.
    auto with_as = [&](const char* phrase) {
        KELM_STRING full(phrase);
        full.append(as.c_str());
        return full;
    };
    if (s.overall == OVERALL_STARS) {
        const double So = rating_to_stars(oo), Sn = rating_to_stars(no);
        const double Qo = rating_to_stars(oq), Qn = rating_to_stars(nq);
        // Stars are compared, not grades: 50 and 51 are both 2.5 stars and give no line. Where
        // both ratings change and meet, the joint line replaces the two single ones, hence the
        // early return.
        if (So != Sn && Qo != Qn && Qn == Sn) {
            out.line(oo < no ? RISE : FALL, "Overall and potential ratings ",
                     with_as(oo < no ? "improve from %a to %r stars." : "drop from %a to %r stars.").c_str(),
                     stars_tag(Sn), stars_tag(So));
            return;
        }
        if (So != Sn)
            out.line(oo < no ? RISE : FALL, "Overall rating ",
                     with_as(oo < no ? "improves from %a to %r stars." : "drops from %a to %r stars.").c_str(),
                     stars_tag(Sn), stars_tag(So));
        if (Qo != Qn)
            out.line(oq < nq ? RISE : FALL, "Potential rating ",
                     with_as(oq < nq ? "improves from %a to %r stars." : "drops from %a to %r stars.").c_str(),
                     stars_tag(Qn), stars_tag(Qo));
    } else if (s.overall == OVERALL_20_TO_80) {
        if (oo != no && oq != nq && no == nq) {
            // This phrase has no %a, so the older grade handed over does not appear: "improve to
            // 55 / 80".
            out.line(oo < no ? RISE : FALL, "Overall and potential ratings ",
                     with_as(oo < no ? "improve to %r / 80." : "drop to %r / 80.").c_str(), grade_tag(no),
                     grade_tag(oo));
            return;
        }
        if (oo != no)
            out.line(oo < no ? RISE : FALL, "Overall rating ",
                     with_as(oo < no ? "improves from %a to %r / 80." : "drops from %a to %r / 80.").c_str(),
                     grade_tag(no), grade_tag(oo));
        if (oq != nq)
            out.line(oq < nq ? RISE : FALL, "Potential rating ",
                     with_as(oq < nq ? "improves from %a to %r / 80." : "drops from %a to %r / 80.").c_str(),
                     grade_tag(nq), grade_tag(oq));
    }
}

}  // namespace

bool build_scouting_change_text(KELM_STRING* text, const COMPRESSED_SCOUTING_REPORT& older,
                                const COMPRESSED_SCOUTING_REPORT& newer, bool pitcher, bool need_two)
{
    // Has to come before the writer is built, since its constructor already uses the text.
    if (!text)
        return false;
    const SCALES s = world_scales();
    CHANGE_WRITER out(text);
    // Stuff and defence are compared only between lines graded at the same position; the other
    // ratings do not depend on this.
    const bool same_position = older.position == newer.position;
    if (pitcher) {
        rating_pair(out, s,
                    {"Current and potential stuff ratings ", "Current stuff rating ", "Potential stuff rating "},
                    older.stuff, newer.stuff, older.stuff_talent, newer.stuff_talent, same_position);
        rating_pair(out, s,
                    {"Current and potential movement ratings ", "Current movement rating ",
                     "Potential movement rating "},
                    older.movement, newer.movement, older.movement_talent, newer.movement_talent, true);
        rating_pair(out, s,
                    {"Current and potential control ratings ", "Current control rating ", "Potential control rating "},
                    older.control, newer.control, older.control_talent, newer.control_talent, true);
        other_rating(out, s, "Current stamina rating ", older.stamina, newer.stamina);
        // Velocity has no display scale here, so any difference in the stored value counts. 10 to
        // 12 reads as 90-92 Mph to 92-94 Mph.
        if (older.velocity != newer.velocity)
            out.line(older.velocity < newer.velocity ? RISE : FALL, "Current velocity ",
                     older.velocity < newer.velocity ? "improves from %a to %r." : "drops from %a to %r.",
                     tag(velocity_text(newer.velocity), BOLD), tag(velocity_text(older.velocity), BOLD));
        // Only a growing count is reported, with one line that names the newest pitch however many
        // were added. A lost pitch writes nothing.
        if (newer.pitch_count > older.pitch_count) {
            const char* name = pitch_name(newer.newest_pitch);
            out.line(RISE, "", "Added a %r to his repertoire.", name ? tag(name, BOLD) : KELM_STRING(""),
                     KELM_STRING(""));
        }
    } else {
        rating_pair(out, s,
                    {"Current and potential contact ratings ", "Current contact rating ", "Potential contact rating "},
                    older.contact, newer.contact, older.contact_talent, newer.contact_talent, true);
        rating_pair(out, s, {"Current and potential power ratings ", "Current power rating ", "Potential power rating "},
                    older.power, newer.power, older.power_talent, newer.power_talent, true);
        rating_pair(out, s, {"Current and potential eye ratings ", "Current eye rating ", "Potential eye rating "},
                    older.eye, newer.eye, older.eye_talent, newer.eye_talent, true);
        other_rating(out, s, "Current speed rating ", older.speed, newer.speed);
        if (same_position) {
            KELM_STRING label("Current defensive rating at ");
            label.append(position_name(newer.position));
            label.append(" ");
            other_rating(out, s, label.c_str(), older.defense, newer.defense);
        }
    }
    overall_lines(out, s, older, newer);
    if (!out.written)
        return false;
    // With need_two a single line gives false but remains in the text, so callers must go by the
    // result and not by whether the text is empty.
    return !need_two || out.count >= 2;
}
