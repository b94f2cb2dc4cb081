/*
 * Compares two list items for the sorts of nations, cities, states and parks. Each function takes
 * untyped pointers and a flag, casts the pointers to the record type and returns a negative, zero
 * or positive order. Text keys are compared A to Z and then turned by the flag through negated_by,
 * while number keys hand the flag to order_by_value, which puts the highest first for flag 0. The
 * casts are unchecked and the records are read without a null test, so a list must hold only
 * records of the type its comparator expects.
 */
#include "model/world/geography_comparators.h"

#include "model/world/geography.h"
#include "model/world/park.h"
#include "platform/list_order.h"
#include "platform/plain_letters.h"

namespace {

const NATION* as_nation(const void* item) { return static_cast<const NATION*>(item); }
const CITY* as_city(const void* item) { return static_cast<const CITY*>(item); }

int collated(const KELM_STRING& a, const KELM_STRING& b) { return compare_texts_collated(a.c_str(), b.c_str(), true); }
// Byte-wise, an absent text below any present one.
int bytewise(const KELM_STRING& a, const KELM_STRING& b) { return a.compare_string(b, false); }

int negated_by(int result, void* flag) { return list_flag(flag) ? -result : result; }

// The result is a reference, so the fallback has to be a static string; a local one would be gone
// before the caller reads it. Nations without a continent therefore group together, ahead of the
// named continents for flag 0.
const KELM_STRING& continent_name(const NATION* nation)
{
    static const KELM_STRING absent;
    return nation->continent ? nation->continent->name : absent;
}

// The field is a template argument, so the named wrappers below stay plain functions that a sort
// can take.
template <auto FIELD>
int nations_by_count(const void* a, const void* b, void* flag)
{
    return order_by_value(as_nation(a)->*FIELD, as_nation(b)->*FIELD, list_flag(flag));
}

template <auto FIELD>
int cities_by_value(const void* a, const void* b, void* flag)
{
    return order_by_value(as_city(a)->*FIELD, as_city(b)->*FIELD, list_flag(flag));
}

// The city order before its direction: names A to Z; the higher id on equal
// names, which the direction leaves alone.
int city_names(const CITY* a, const CITY* b, void* flag)
{
    const int result = collated(a->name, b->name);
    if (result != 0)
        return negated_by(result, flag);
    // The fixed 0 keeps the flag out of the tie: of two cities with one name and ids 12 and 40,
    // this puts 40 first whatever the flag is.
    return order_by_value(a->id, b->id, 0);
}

}  // namespace

int compare_nations_by_short_name(const void* a, const void* b, void* flag)
{
    return negated_by(collated(as_nation(a)->short_name, as_nation(b)->short_name), flag);
}

int compare_nations_by_name(const void* a, const void* b, void* flag)
{
    return negated_by(collated(as_nation(a)->name, as_nation(b)->name), flag);
}

// Byte order minds case, unlike the two name orders above: "Z" (90) comes before "a" (97).
int compare_nations_by_abbreviation(const void* a, const void* b, void* flag)
{
    return negated_by(bytewise(as_nation(a)->abbreviation, as_nation(b)->abbreviation), flag);
}

int compare_nations_by_demonym(const void* a, const void* b, void* flag)
{
    return negated_by(bytewise(as_nation(a)->demonym, as_nation(b)->demonym), flag);
}

int compare_nations_by_continent(const void* a, const void* b, void* flag)
{
    return negated_by(bytewise(continent_name(as_nation(a)), continent_name(as_nation(b))), flag);
}

int compare_nations_by_population(const void* a, const void* b, void* flag)
{
    return order_by_value(as_nation(a)->population, as_nation(b)->population, list_flag(flag));
}

// The three counts start at 0 and are not stored, so until they are filled these orders find all
// nations equal.
int compare_nations_by_league_count(const void* a, const void* b, void* f)
{
    return nations_by_count<&NATION::league_count>(a, b, f);
}
int compare_nations_by_team_count(const void* a, const void* b, void* f)
{
    return nations_by_count<&NATION::team_count>(a, b, f);
}
int compare_nations_by_player_count(const void* a, const void* b, void* f)
{
    return nations_by_count<&NATION::player_count>(a, b, f);
}

int compare_nations_by_quality(const void* pa, const void* pb, void* flag)
{
    const NATION* a = as_nation(pa);
    const NATION* b = as_nation(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->baseball_quality, b->baseball_quality, f);
    if (result != 0)
        return result;
    // Z to A for flag 0, as the quality runs from the highest.
    const int names = collated(a->short_name, b->short_name);
    // With equal quality, Cuba comes before Aruba for flag 0 and after it for flag 1.
    return f ? names : -names;
}

int compare_cities_by_name(const void* a, const void* b, void* flag)
{
    return city_names(as_city(a), as_city(b), flag);
}

int compare_states_by_name(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const STATE*>(pa);
    const auto* b = static_cast<const STATE*>(pb);
    if (a->name.is_empty() || b->name.is_empty())
        return 0;
    return negated_by(collated(a->name, b->name), flag);
}

int compare_cities_by_state(const void* pa, const void* pb, void* flag)
{
    const CITY* a = as_city(pa);
    const CITY* b = as_city(pb);
    // A city without a state passes null, which ranks below any state name; the flag moves such
    // cities to the end.
    int result = compare_texts_collated(a->state ? a->state->name.c_str() : nullptr,
                                        b->state ? b->state->name.c_str() : nullptr, true);
    if (result == 0)
        result = city_names(a, b, flag);
    // A name difference from city_names has already been turned once, so within one state the
    // names run A to Z for both flags.
    return negated_by(result, flag);
}

int compare_cities_by_population(const void* a, const void* b, void* f)
{
    return cities_by_value<&CITY::population>(a, b, f);
}
int compare_cities_by_latitude(const void* a, const void* b, void* f)
{
    // North is positive, so flag 0 starts with the northernmost city; an unknown position counts
    // as 0 and lands between the hemispheres.
    return cities_by_value<&CITY::latitude>(a, b, f);
}
int compare_cities_by_longitude(const void* a, const void* b, void* f)
{
    return cities_by_value<&CITY::longitude>(a, b, f);
}

int compare_parks_by_name(const void* a, const void* b, void* flag)
{
    return negated_by(bytewise(static_cast<const PARK*>(a)->name, static_cast<const PARK*>(b)->name), flag);
}
