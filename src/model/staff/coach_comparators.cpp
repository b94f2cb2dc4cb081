/*
 * Puts coaches in order for the coach list and the staff rankings. A column id is turned into one
 * comparator, which the list's sort calls with two untyped COACH pointers and a pointer to the
 * flag. Templates build the comparators from a key, a text or a name part, because a plain
 * function pointer can carry no state of its own. Numeric keys hand the flag on to the comparison,
 * while the text comparators work out the ascending order and negate it at the end. Team, league
 * and nation lookups go through current_database and fall back to an empty text or level 0 when it
 * is null.
 */
#include "model/staff/coach_comparators.h"

#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/list_order.h"

namespace {

// The cast from void* adjusts nothing, so the list must hold pointers stored as COACH, not as a
// base class. Null items are not expected, since the comparators read through both pointers.
const COACH* as_coach(const void* item) { return static_cast<const COACH*>(item); }


int names(const COACH* a, const COACH* b, int32_t flag) { return compare_coaches_by_name(a, b, flag); }

// The flag goes into both comparisons and nothing is negated afterwards, so ties turn together
// with the key. Values 60, 80, 60 for Adams, Baker and Clark give Baker, Adams, Clark with flag 0
// and Clark, Adams, Baker with flag 1.
template <auto KEY>
int by_key(const void* pa, const void* pb, void* flag)
{
    const COACH* a = as_coach(pa);
    const COACH* b = as_coach(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(KEY(a), KEY(b), f);
    return result != 0 ? result : names(a, b, f);
}

// Also takes members declared in PERSON, such as age, because COACH derives from it. The value is
// converted to int32_t whatever the field's own type.
template <auto FIELD>
int32_t field_of(const COACH* c)
{
    return c->*FIELD;
}

// Month and day take two decimal digits each, so comparing the numbers compares the dates: 9 April
// 1975 becomes 19750409, just below 19750410 for the next day. With flag 0 the latest date, so the
// youngest coach, comes first.
int32_t birth_key(const COACH* c)
{
    return c->date_of_birth.year * 10000 + c->date_of_birth.month * 100 + c->date_of_birth.day;
}

// Case-sensitive text order with the id as the last key; an absent text
// (no record) is below every present one. Pattern N: ascending, the whole
// result negated for a non-zero flag.
int text_order(const KELM_STRING& a, const KELM_STRING& b) { return a.compare_string(b, false); }

// The result is a reference, so the empty text has to be static to outlive the call. get_nick_name
// is reached only when there is a nickname record.
const KELM_STRING& nick_of(const COACH* c)
{
    static const KELM_STRING absent;
    return c->nick_name ? c->get_nick_name() : absent;
}

int by_nickname(const void* pa, const void* pb, void* flag)
{
    const COACH* a = as_coach(pa);
    const COACH* b = as_coach(pb);
    const int32_t f = list_flag(flag);
    int result = text_order(nick_of(a), nick_of(b));
    if (result == 0)
        result = names(a, b, f);
    // names has already applied the flag, and this negation covers its result too. Coaches with
    // equal nicknames therefore stay A to Z by name in both directions: Adams precedes Clark for
    // flag 0 and for flag 1.
    return f ? -result : result;
}

// The flag is fixed at 0 because by_name_parts applies the direction itself by negating. Namesakes
// with ids 2 and 3 come out as 3, 2 when ascending and as 2, 3 when descending.
int higher_id_first(const COACH* a, const COACH* b) { return order_by_value(a->id, b->id, 0); }

template <bool LAST_FIRST>
int by_name_parts(const void* pa, const void* pb, void* flag)
{
    const COACH* a = as_coach(pa);
    const COACH* b = as_coach(pb);
    const KELM_STRING& a1 = LAST_FIRST ? a->get_last_name() : a->get_first_name();
    const KELM_STRING& b1 = LAST_FIRST ? b->get_last_name() : b->get_first_name();
    const KELM_STRING& a2 = LAST_FIRST ? a->get_first_name() : a->get_last_name();
    const KELM_STRING& b2 = LAST_FIRST ? b->get_first_name() : b->get_last_name();
    int result = text_order(a1, b1);
    if (result == 0)
        result = text_order(a2, b2);
    if (result == 0)
        result = higher_id_first(a, b);
    return list_flag(flag) ? -result : result;
}

// The nationality text by nation id; absent below any present text; no
// further key.
int by_nationality(const void* pa, const void* pb, void* flag)
{
    const COACH* a = as_coach(pa);
    const COACH* b = as_coach(pb);
    const WORLD* world = current_database ? current_database->world : nullptr;
    const NATION* na = world ? world->get_nation(a->nation_id) : nullptr;
    const NATION* nb = world ? world->get_nation(b->nation_id) : nullptr;
    static const KELM_STRING absent;
    const int result = text_order(na ? na->demonym : absent, nb ? nb->demonym : absent);
    return list_flag(flag) ? -result : result;
}

const TEAM* team_of(const COACH* c) { return current_database ? current_database->get_team(c->team_id) : nullptr; }
const LEAGUE* league_by_id(int32_t id)
{
    return current_database && id > 0 ? current_database->get_league(id) : nullptr;
}
// The pointer refers to the text inside the team record, so it must be used before that name can
// change; by_text compares it at once.
const char* team_name(const COACH* c)
{
    const TEAM* t = team_of(c);
    return t ? t->name.c_str() : "";
}
const char* team_abbreviation(const COACH* c)
{
    const TEAM* t = team_of(c);
    return t ? t->abbr.c_str() : "";
}
const char* league_name(const COACH* c)
{
    const LEAGUE* l = league_by_id(c->league_id);
    return l ? l->name.c_str() : "";
}
const char* league_abbreviation(const COACH* c)
{
    const LEAGUE* l = league_by_id(c->league_id);
    return l ? l->abbr.c_str() : "";
}

// Team and league texts byte-wise (no team: the empty text, first), the
// names on equal texts, all negated for a non-zero flag.
template <const char* (*TEXT)(const COACH*)>
int by_text(const void* pa, const void* pb, void* flag)
{
    const COACH* a = as_coach(pa);
    const COACH* b = as_coach(pb);
    const int32_t f = list_flag(flag);
    const int bytes = std::strcmp(TEXT(a), TEXT(b));
    // strcmp promises only the sign of its result. Reducing it to -1, 0 or 1 keeps the later
    // negation free of overflow.
    int result = bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
    if (result == 0)
        result = names(a, b, f);
    return f ? -result : result;
}

// The level is that of the league the coach's team plays in, whereas the league text columns read
// the coach's own league_id. A coach without a team gets 0 and so ranks below level 1 for flag 0.
int32_t league_level(const COACH* c)
{
    const TEAM* t = team_of(c);
    const LEAGUE* l = t ? league_by_id(t->league_id) : nullptr;
    return l ? l->league_level : 0;
}

int by_league_level(const void* pa, const void* pb, void* flag)
{
    return order_by_value(league_level(as_coach(pa)), league_level(as_coach(pb)), list_flag(flag));
}

}  // namespace

int compare_coaches_by_name(const COACH* a, const COACH* b, int flag)
{
    return compare_persons_by_name_in_list(a, b, flag);
}

int compare_coaches_by_name(const void* a, const void* b, void* flag)
{
    return compare_persons_by_name_in_list(as_coach(a), as_coach(b), list_flag(flag));
}

int compare_coaches_by_manager_value(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::manager_value>>(a, b, f);
}
int compare_coaches_by_pitching_coach_value(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::pitching_coach_value>>(a, b, f);
}
int compare_coaches_by_hitting_coach_value(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::hitting_coach_value>>(a, b, f);
}
int compare_coaches_by_scout_value(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::scout_value>>(a, b, f);
}
int compare_coaches_by_doctor_value(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::doctor_value>>(a, b, f);
}
int compare_coaches_by_experience(const void* a, const void* b, void* f)
{
    return by_key<field_of<&COACH::experience>>(a, b, f);
}

// The return type selects the void* overload of compare_coaches_by_name. Ids that share a line
// sort alike, and an id added between 1003 and 1007 would also have its direction turned by
// sort_coaches_by_column.
PTRARRAY_COMPARE get_coach_column_comparator(int32_t id)
{
    switch (id) {
    case 1001: case 1002: return by_key<field_of<&COACH::position>>;
    case 1003: case 1004: return compare_coaches_by_name;
    case 1005: return by_nickname;
    case 1006: return by_name_parts<true>;
    case 1007: return by_name_parts<false>;
    case 1008: return by_key<birth_key>;
    case 1009: return by_key<field_of<&PERSON::age>>;
    case 1010: return by_key<field_of<&PERSON::city_of_birth_id>>;
    case 1011: return by_nationality;
    case 1012: return by_text<team_name>;
    case 1013: return by_text<team_abbreviation>;
    case 1014: return by_text<league_name>;
    case 1015: return by_text<league_abbreviation>;
    case 1016: case 1017: return by_league_level;
    case 1101: return compare_coaches_by_experience;
    case 1201: return by_key<field_of<&COACH::scout_major>>;
    case 1202: return by_key<field_of<&COACH::scout_minor>>;
    case 1203: return by_key<field_of<&COACH::scout_international>>;
    case 1204: return by_key<field_of<&COACH::scout_amateur>>;
    case 1205: return by_key<field_of<&COACH::scout_amateur_preference>>;
    case 1301: return by_key<field_of<&COACH::teach_hitting>>;
    case 1302: return by_key<field_of<&COACH::teach_pitching>>;
    case 1303: return by_key<field_of<&COACH::teach_fielding>>;
    case 1304: return by_key<field_of<&COACH::handle_veterans>>;
    case 1305: return by_key<field_of<&COACH::handle_rookies>>;
    case 1306: return by_key<field_of<&COACH::handle_players>>;
    case 1401: return by_key<field_of<&COACH::heal_legs>>;
    case 1402: return by_key<field_of<&COACH::heal_arms>>;
    case 1403: return by_key<field_of<&COACH::heal_back>>;
    case 1404: return by_key<field_of<&COACH::heal_other>>;
    case 1405: return by_key<field_of<&COACH::heal_rest>>;
    default: return nullptr;
    }
}

bool sort_coaches_by_column(PTRARRAY* list, uint8_t direction, int32_t column_id)
{
    PTRARRAY_COMPARE compare = get_coach_column_comparator(column_id);
    if (!list || !compare)
        return false;
    int32_t flag = direction;
    // Byte 1 on column 1006 becomes flag 0 and lists last names A to Z, while byte 1 on column
    // 1012 stays flag 1 and lists team names Z to A.
    if (column_id >= 1003 && column_id <= 1007)
        flag = direction == 0 ? 1 : 0;
    // The comparators read the direction through this pointer to a local, so it is valid only for
    // the duration of the sort.
    list->sort(compare, &flag);
    return true;
}
