#pragma once
// What the creation of a historical player and of a historical manager share:
// the birth date and age from the Master row's columns, the birth nation and
// city, the languages of the nation, and the Master row's integer rule.

#include <cstdint>

class CALENDAR_DATE;
class PERSON;
class WORLD;

struct HISTORICAL_BIRTH {
    int32_t day = 0;
    int32_t month = 0;
    bool guessed_year = false;  // the row had no birth year
};

// The columns' leading digits after blanks and one sign; 0 for an empty or
// non-numeric text, held to 32 bits.
int32_t historical_master_int(const char* text);

// 29 February becomes the 28th, a missing day (1..27) or month is drawn, a
// missing year is the import year less 28; what still makes no date is 0.
HISTORICAL_BIRTH set_historical_birth_date(PERSON* person, int32_t day, int32_t month, int32_t year,
                                           int32_t hist_year);
// Age on 1 January of the import year; one below 15 moves the birth year to
// the game's year less his experience and 21, the age then the game's.
void check_historical_age(PERSON* person, int32_t hist_year, const CALENDAR_DATE& today);
// The nation of the country text (the importer's abbreviations written
// out; the USA when none matches) and the city of that nation (0 for none).
void set_historical_birth_place(WORLD* world, PERSON* person, const char* country, const char* city,
                                bool container);
// The languages his birth nation gives, with their chance of a second.
void set_historical_languages(WORLD* world, PERSON* person);
