// The words profiles and scouting reports use for a player's character and
// durability.

#include <cstdint>

#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/text/text_engine.h"

namespace {

// The remainder takes the sign of the seed in C++, so -1 % 3 is -1. Adding 3 and taking the
// remainder again gives 2, which keeps every seed within the three entries of a phrase table.
int32_t seed_mod3(int32_t seed)
{
    return ((seed % 3) + 3) % 3;
}

// 0 below 50, 1 from 50 to 149, 2 from 150.
int32_t trait_tier(int32_t value)
{
    return value < 50 ? 0 : value < 150 ? 1 : 2;
}

// A young player's category by the tiers of intelligence, leadership and
// work ethic, indexed [intelligence][leader][work ethic].
constexpr int32_t YOUNG_PLAYER_CATEGORIES[3][3][3] = {
    {{685, 688, 699}, {687, 691, 701}, {696, 698, 707}},
    {{686, 690, 700}, {689, 692, 704}, {697, 703, 710}},
    {{693, 695, 706}, {694, 702, 709}, {705, 708, 711}},
};

// By personality type 1..5: captain, clubhouse cancer, selfish, humble, fan
// favourite.
constexpr int32_t TYPE_CATEGORIES[6] = {0, 717, 718, 719, 721, 720};
// Used for a veteran who has no personality type and no trait strong or weak enough for a phrase.
constexpr int32_t NO_TRAIT_CATEGORY = 722;

// The first index is the strength, 0 for trait values 120 to 174 and 1 from 175; the second is
// picked by a seed, so a player keeps his wording while the seed stays the same.
const char* const LEADERSHIP[2][3] = {
    {" shows some leadership", " is somewhat of a leader", " is considered one of the team leaders"},
    {" has good leadership skills", " is a team leader", " is seen as a leader in the clubhouse"}};
const char* const SMARTS[2][3] = {
    {" knows the game pretty well", " is pretty smart", " has a good head on his shoulders"},
    {" is extremely intelligent", " is really bright", " is very sharp"}};
const char* const WORK_ETHIC[2][3] = {
    {" has a good work ethic", " puts in long hours", " never shows any lack of effort"},
    {" has an exceptional work ethic", " works as hard as anyone", " is an extremely hard worker"}};
// The bad traits have only one strength. Each phrase starts with a space, so it can follow a name,
// a comma or "and" directly.
const char* const SELFISHNESS[3] = {" has a me-first attitude", " cares more about himself than the team",
                                    " is often regarded as a selfish player"};
const char* const SLOWNESS[3] = {" is not very bright", " has trouble keeping up", " isn't very smart"};
const char* const LAZINESS[3] = {" has a questionable work ethic", " often shows a lack of effort",
                                 " dogs it too often"};
// Each ending begins with the full stop that closes the sentence before it.
const char* const GOOD_ENDINGS[3] = {". %m gets along with everyone.", ". %m is well-respected by his teammates.",
                                     ". %m is popular in the clubhouse."};

// Appends the phrases with "," before all but the last two and " and"
// before the last.
void append_joined(KELM_STRING* text, const char* const* phrases, int32_t count)
{
    // count - i - 1 is the number of phrases still to come. Three phrases give "a, b and c", two
    // give "a and b", and one or none gets no joining word.
    for (int32_t i = 0; i < count; ++i) {
        text->append(phrases[i]);
        if (count - i - 1 >= 2)
            text->append(",");
        else if (count - i - 1 == 1)
            text->append(" and");
    }
}

// Appends the pattern with each "%m" as the name; the name itself is never
// searched, so a name holding "%m" stays as it is.
void append_with_name(KELM_STRING* text, const char* pattern, const char* name)
{
    for (const char* c = pattern; *c; ++c) {
        if (c[0] == '%' && c[1] == 'm') {
            text->append(name);
            // Steps over the "m"; the loop's own increment then passes the other character of the
            // pair.
            ++c;
            continue;
        }
        const char one[2] = {*c, 0};
        text->append(one);
    }
}

}  // namespace

// Tries three sources in turn: the trait tiers for players with under three pro years, then the
// personality type, then a sentence put together from single traits. The first two, and a player
// without any phrase, get their words from the text engine.
void PLAYER::get_personality_text(KELM_STRING* text) const
{
    // Emptied first, because category_text leaves the text as it is when there is no engine.
    text->empty();
    const int32_t intelligence = personality_intelligence;
    const int32_t leader = personality_leader;
    const int32_t work_ethic = personality_work_ethic;
    const int32_t greed = personality_greed;
    auto* self = const_cast<PLAYER*>(this);
    auto category_text = [&](int32_t category) {
        if (text_engine)
            text->set(text_engine
                          ->get_category_text(category, self, OBJECT_KIND_PERSON, nullptr, OBJECT_KIND_EMPTY, nullptr,
                                              OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr,
                                              OBJECT_KIND_EMPTY, seed2)
                          .c_str());
    };

    if (pro_service_years < 3) {
        category_text(YOUNG_PLAYER_CATEGORIES[trait_tier(intelligence)][trait_tier(leader)][trait_tier(work_ethic)]);
        return;
    }
    // Any type outside 1 to 5 goes on to the trait phrases, so entry 0 of the table is never used.
    if (const int32_t type = get_personality_type(); type >= 1 && type <= 5) {
        category_text(TYPE_CATEGORIES[type]);
        return;
    }

    const char* good[3];
    int32_t good_count = 0;
    // The work ethic condition keeps this praise from standing beside a laziness phrase, which
    // needs 50 or less.
    if (leader >= 120 && work_ethic > 50)
        good[good_count++] = LEADERSHIP[leader >= 175][seed_mod3(seed1)];
    if (intelligence >= 120)
        good[good_count++] = SMARTS[intelligence >= 175][seed_mod3(seed2)];
    if (work_ethic >= 120)
        good[good_count++] = WORK_ETHIC[work_ethic >= 175][seed_mod3(seed3)];
    const char* bad[3];
    int32_t bad_count = 0;
    // No trait can be praised and blamed at once, as the limits are far apart: leadership needs
    // 120 above and under 100 here.
    if (greed >= 175 && leader < 100)
        bad[bad_count++] = SELFISHNESS[seed_mod3(seed1)];
    if (intelligence <= 30)
        bad[bad_count++] = SLOWNESS[seed_mod3(development_seed2)];
    if (work_ethic <= 50)
        bad[bad_count++] = LAZINESS[seed_mod3(development_seed1)];
    if (good_count == 0 && bad_count == 0) {
        category_text(NO_TRAIT_CATEGORY);
        return;
    }

    const char* last = get_last_name().c_str();
    // The same seed also picks the laziness phrase, so with remainder 1 a lazy player's text
    // starts with "He" and says that he often shows a lack of effort.
    const bool he_first = seed_mod3(development_seed1) == 1;
    text->set(he_first ? "He" : last);
    // The second sentence uses whichever of name and "He" did not open the first.
    const char* m_name = he_first ? last : "He";
    append_joined(text, good, good_count);
    if (bad_count > 0) {
        if (good_count > 0)
            text->append(", but he");
        append_joined(text, bad, bad_count);
        // Three bad traits rule out every good one, so this closing sentence never follows ", but
        // he".
        append_with_name(text, bad_count == 3 ? ". %m is not well-liked by his teammates or coaches." : ".", m_name);
    } else {
        // A single good trait ends with a plain full stop; only two or three earn the extra
        // sentence.
        append_with_name(text, good_count == 1 ? "." : GOOD_ENDINGS[seed_mod3(development_seed2)], m_name);
    }
}

int32_t PLAYER::get_durability_class() const
{
    if (pro_service_years >= 10) {
        // Whole-number division lets a sum of 23 still count as 5, while 24 gives 6 and fails.
        if ((prone_overall + prone_leg + prone_back + prone_arm) / 4 <= 5)
            return 1;
        if (prone_overall >= 180)
            return 5;
    }
    // Reached with under ten pro years and also by longer careers that met neither limit above, so
    // classes 1 and 5 need ten years.
    if (prone_overall <= 30)
        return 2;
    return prone_overall <= 120 ? 3 : 4;
}

void PLAYER::get_durability_text(KELM_STRING* text) const
{
    // Classes run from 1 to 5, and the empty entry only lines the index up with them. All the
    // others but "Normal" end in a space.
    static const char* const labels[6] = {"", "Iron Man ", "Durable ", "Normal", "Fragile ", "Wrecked "};
    text->set(labels[get_durability_class()]);
}
