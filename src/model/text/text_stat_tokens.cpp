// The statistics tokens: "batting hr", "batting hr word", "pitching era",
// "fielding ip" ... read from the statistics lines the first person holds
// at the time of the request.

#include <cstdio>
#include <cstring>

#include "model/player/player.h"
#include "model/text/text_engine.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// How a count's phrase is made.
enum WORD_FORM : uint8_t {
    FORM_S,           // "s" appended for every count but 1
    FORM_ES,          // "es" appended
    FORM_PLURAL,      // the explicit plural for every count but 1
    FORM_INVARIABLE,  // never changes
    FORM_AT_BATS,     // "no at-bats", "1 at-bat", "2 at-bats"
    FORM_RBI,         // "run batted in" / "runs batted in", or "RBI" on a coin
};

// One row of a count table. The member pointer lets the same lookup serve any kind of statistics
// line. plural is read only for FORM_PLURAL and for FORM_RBI when the long wording is used, so
// those rows must give one; the others leave it null.
template <typename LINE>
struct COUNT_KEY {
    const char* key;
    int32_t LINE::*field;
    const char* word;
    WORD_FORM form;
    const char* plural;
};

// One row of a rate table. decimals must be 1, 2 or 3: rate_text treats any other value as a scale
// of 1000.
template <typename LINE>
struct RATE_KEY {
    const char* key;
    double LINE::*field;
    int32_t decimals;
};

// Keys are compared whole, so the order of rows does not matter and "h" cannot match "hp" or "hr".
// A key has to be unique within its table because the first match wins.
const COUNT_KEY<BATTING_STATS> BATTING_COUNT_KEYS[] = {
    {"ab", &BATTING_STATS::ab, "at-bat", FORM_AT_BATS, nullptr},
    {"bb", &BATTING_STATS::bb, "walk", FORM_S, nullptr},
    {"ci", &BATTING_STATS::ci, "catcher interference", FORM_S, nullptr},
    {"cs", &BATTING_STATS::cs, "caught stealing", FORM_S, nullptr},
    {"d", &BATTING_STATS::d, "double", FORM_S, nullptr},
    {"ebh", &BATTING_STATS::ebh, "extra-base hit", FORM_S, nullptr},
    {"g", &BATTING_STATS::g, "game", FORM_S, nullptr},
    {"gdp", &BATTING_STATS::gdp, "grounded into double play", FORM_S, nullptr},
    {"gs", &BATTING_STATS::gs, "game started", FORM_PLURAL, "games started"},
    {"h", &BATTING_STATS::h, "hit", FORM_S, nullptr},
    {"hp", &BATTING_STATS::hp, "hit by pitch", FORM_S, nullptr},
    {"hr", &BATTING_STATS::hr, "home run", FORM_S, nullptr},
    {"ibb", &BATTING_STATS::ibb, "intentional walk", FORM_S, nullptr},
    {"k", &BATTING_STATS::k, "strikeout", FORM_S, nullptr},
    {"pa", &BATTING_STATS::pa, "plate appearance", FORM_S, nullptr},
    {"pitches", &BATTING_STATS::pitches_seen, "pitche seen", FORM_PLURAL, "pitches seen"},
    {"r", &BATTING_STATS::r, "run", FORM_S, nullptr},
    {"rbi", &BATTING_STATS::rbi, "run batted in", FORM_RBI, "runs batted in"},
    {"s", &BATTING_STATS::s, "single", FORM_S, nullptr},
    {"sb", &BATTING_STATS::sb, "stolen base", FORM_S, nullptr},
    {"sf", &BATTING_STATS::sf, "sacrifice fly", FORM_PLURAL, "sacrifice flies"},
    {"sh", &BATTING_STATS::sh, "sacrifice hit", FORM_PLURAL, "sacrifice hits"},
    {"t", &BATTING_STATS::t, "triple", FORM_S, nullptr},
    {"tb", &BATTING_STATS::tb, "total base", FORM_S, nullptr},
};

// A rate has no word or plural, so a request such as "batting avg word" finds no row here and
// gives back its own name.
const RATE_KEY<BATTING_STATS> BATTING_RATE_KEYS[] = {
    {"avg", &BATTING_STATS::avg, 3}, {"iso", &BATTING_STATS::iso, 3},   {"obp", &BATTING_STATS::obp, 3},
    {"ops", &BATTING_STATS::ops, 3}, {"rc", &BATTING_STATS::rc, 2},     {"rc27", &BATTING_STATS::rc27, 2},
    {"sbp", &BATTING_STATS::sbp, 1}, {"slg", &BATTING_STATS::slg, 3},   {"woba", &BATTING_STATS::woba, 3},
    {"vorp", &BATTING_STATS::vorp, 1},
};

// The same key can mean something else than in the batting table: "s" is a save here and a single
// there. Innings are missing because they come from two fields; expand_pitching handles them
// before this table is searched.
const COUNT_KEY<PITCHING_STATS> PITCHING_COUNT_KEYS[] = {
    {"ab", &PITCHING_STATS::ab, "at bat", FORM_S, nullptr},
    {"bb", &PITCHING_STATS::bb, "walk", FORM_PLURAL, "walks"},
    {"bf", &PITCHING_STATS::bf, "batter faced", FORM_PLURAL, "batters faced"},
    {"bk", &PITCHING_STATS::bk, "balk", FORM_S, nullptr},
    {"bs", &PITCHING_STATS::bs, "blown save", FORM_S, nullptr},
    {"cg", &PITCHING_STATS::cg, "complete game", FORM_S, nullptr},
    {"cs", &PITCHING_STATS::cs, "caught stealing", FORM_S, nullptr},
    {"da", &PITCHING_STATS::da, "double", FORM_S, nullptr},
    {"dp", &PITCHING_STATS::dp, "double play", FORM_S, nullptr},
    {"er", &PITCHING_STATS::er, "earned run", FORM_S, nullptr},
    {"fb", &PITCHING_STATS::fb, "fly ball", FORM_S, nullptr},
    {"g", &PITCHING_STATS::g, "game", FORM_S, nullptr},
    {"gb", &PITCHING_STATS::gb, "ground ball", FORM_S, nullptr},
    {"gf", &PITCHING_STATS::gf, "game finished", FORM_PLURAL, "games finished"},
    {"gs", &PITCHING_STATS::gs, "game started", FORM_PLURAL, "games started"},
    {"ha", &PITCHING_STATS::ha, "hit", FORM_S, nullptr},
    {"hld", &PITCHING_STATS::hld, "hold", FORM_S, nullptr},
    {"hp", &PITCHING_STATS::hp, "hit batsmen", FORM_INVARIABLE, nullptr},
    {"hra", &PITCHING_STATS::hra, "home run", FORM_S, nullptr},
    {"iw", &PITCHING_STATS::iw, "intentional walk", FORM_S, nullptr},
    {"k", &PITCHING_STATS::k, "strikeout", FORM_S, nullptr},
    {"l", &PITCHING_STATS::l, "loss", FORM_ES, nullptr},
    {"pi", &PITCHING_STATS::pi, "pitch", FORM_ES, nullptr},
    {"qs", &PITCHING_STATS::qs, "quality start", FORM_S, nullptr},
    {"r", &PITCHING_STATS::r, "run", FORM_S, nullptr},
    {"ra", &PITCHING_STATS::ra, "relief appearance", FORM_S, nullptr},
    {"s", &PITCHING_STATS::s, "save", FORM_S, nullptr},
    {"sa", &PITCHING_STATS::sa, "single", FORM_S, nullptr},
    {"sb", &PITCHING_STATS::sb, "stolen base", FORM_S, nullptr},
    {"sf", &PITCHING_STATS::sf, "sacrifice fly", FORM_PLURAL, "sacrifice flies"},
    {"sh", &PITCHING_STATS::sh, "sacrifice hit", FORM_S, nullptr},
    {"sho", &PITCHING_STATS::sho, "shutout", FORM_S, nullptr},
    {"svo", &PITCHING_STATS::svo, "save opportunity", FORM_PLURAL, "save opportunities"},
    {"ta", &PITCHING_STATS::ta, "triple", FORM_S, nullptr},
    {"tb", &PITCHING_STATS::tb, "total base", FORM_S, nullptr},
    {"w", &PITCHING_STATS::w, "win", FORM_S, nullptr},
    {"wp", &PITCHING_STATS::wp, "wild pitch", FORM_ES, nullptr},
};

// Three decimals also mean that the leading zero is dropped, so an avg of a quarter reads ".250"
// while an era of a half reads "0.50".
const RATE_KEY<PITCHING_STATS> PITCHING_RATE_KEYS[] = {
    {"avg", &PITCHING_STATS::avg, 3},   {"babip", &PITCHING_STATS::babip, 3}, {"bb9", &PITCHING_STATS::bb9, 2},
    {"bsvp", &PITCHING_STATS::bsvp, 1}, {"era", &PITCHING_STATS::era, 2},     {"fip", &PITCHING_STATS::fip, 2},
    {"gbfbp", &PITCHING_STATS::gbfbp, 1}, {"h9", &PITCHING_STATS::h9, 2},     {"hr9", &PITCHING_STATS::hr9, 2},
    {"k9", &PITCHING_STATS::k9, 2},     {"kbb", &PITCHING_STATS::kbb, 2},     {"obp", &PITCHING_STATS::obp, 3},
    {"ops", &PITCHING_STATS::ops, 3},   {"pig", &PITCHING_STATS::pig, 1},     {"qsp", &PITCHING_STATS::qsp, 1},
    {"r9", &PITCHING_STATS::r9, 2},     {"slg", &PITCHING_STATS::slg, 3},     {"svp", &PITCHING_STATS::svp, 1},
    {"vorp", &PITCHING_STATS::vorp, 1}, {"whip", &PITCHING_STATS::whip, 2},   {"winp", &PITCHING_STATS::winp, 1},
};

// A phrase that already reads as a plural, such as "runners thrown out", is kept as it is;
// appending an "s" would spoil it. Innings are again handled outside the table.
const COUNT_KEY<FIELDING_STATS> FIELDING_COUNT_KEYS[] = {
    {"a", &FIELDING_STATS::a, "assist", FORM_S, nullptr},
    {"dp", &FIELDING_STATS::dp, "double play", FORM_S, nullptr},
    {"e", &FIELDING_STATS::e, "error", FORM_S, nullptr},
    {"g", &FIELDING_STATS::g, "game", FORM_S, nullptr},
    {"gs", &FIELDING_STATS::gs, "game started", FORM_PLURAL, "games started"},
    {"pb", &FIELDING_STATS::pb, "passed ball", FORM_S, nullptr},
    {"po", &FIELDING_STATS::po, "putout", FORM_S, nullptr},
    {"rto", &FIELDING_STATS::rto, "runners thrown out", FORM_INVARIABLE, nullptr},
    {"sba", &FIELDING_STATS::sba, "stolen base attempt", FORM_S, nullptr},
    {"tc", &FIELDING_STATS::tc, "total chance", FORM_S, nullptr},
};

// With 3 decimals a pct of 1 reads "1.000" and one of .985 reads ".985"; the others keep the zero
// before the point.
const RATE_KEY<FIELDING_STATS> FIELDING_RATE_KEYS[] = {
    {"cera", &FIELDING_STATS::cera, 2},
    {"pct", &FIELDING_STATS::pct, 3},
    {"range", &FIELDING_STATS::range, 2},
    {"rtop", &FIELDING_STATS::rtop, 2},
};

// Builds the number and its noun: 0 home runs give "no home runs", 1 gives "1 home run", 2 give "2
// home runs". Zero takes the plural like any count but 1.
void count_phrase(int32_t count, const char* word, WORD_FORM form, const char* plural, KELM_STRING* out)
{
    if (form == FORM_AT_BATS) {
        if (count == 0) {
            out->set("no at-bats");
        } else {
            out->set_int(count);
            out->append(count == 1 ? " at-bat" : " at-bats");
        }
        return;
    }
    // The coin is flipped only for this form, so no other key uses up a random number. When it
    // picks "RBI" the form changes too, because that word takes no ending: "no RBI", "1 RBI", "3
    // RBI".
    if (form == FORM_RBI && rand_coin_flip()) {
        word = "RBI";
        form = FORM_INVARIABLE;
    }
    if (count == 0)
        out->set("no ");
    else {
        out->set_int(count);
        out->append(" ");
    }
    // The singular and the unchanging words end here, so the switch below deals only with plurals.
    if (count == 1 || form == FORM_INVARIABLE) {
        out->append(word);
        return;
    }
    switch (form) {
    case FORM_ES:
        out->append(word);
        out->append("es");
        break;
    case FORM_PLURAL:
    // Reached only when the coin chose the long wording, hence "3 runs batted in".
    case FORM_RBI:
        out->append(plural);
        break;
    // Only FORM_S is left at this point; the at-bats and unchanging forms have returned above.
    default:
        out->append(word);
        out->append("s");
        break;
    }
}

// Halves away from zero (.3125 is ".313"); with 3 decimals the "0" before
// the point is dropped.
void rate_text(double value, int32_t decimals, KELM_STRING* out)
{
    // The value is turned into a whole number of tenths, hundredths or thousandths, so that
    // rounding and splitting are done on integers.
    const int64_t scale = decimals == 1 ? 10 : decimals == 2 ? 100 : 1000;
    const double scaled = value * double(scale);
    // A value that is not a number differs from itself, and infinities fall outside the bounds.
    // All of these give a plain "0", since converting them to an integer would be undefined.
    if (!(scaled == scaled) || scaled > 9.0e15 || scaled < -9.0e15) {
        out->set("0");
        return;
    }
    // The conversion cuts toward zero, so the half is added on the side of the sign. With 1
    // decimal, -0.25 becomes -2.5, then -3, and reads "-0.3".
    const int64_t rounded = int64_t(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    // The sign is kept apart because a whole part of 0 could not carry it. It is taken from the
    // rounded number, so -0.0004 with 3 decimals reads ".000" without a minus.
    const int64_t magnitude = rounded < 0 ? -rounded : rounded;
    char text[40];
    const int64_t whole = magnitude / scale;
    const int64_t fraction = magnitude % scale;
    // The whole part comes from the rounded number too: .9996 becomes 1000 thousandths and reads
    // "1.000", not a four-digit fraction. The fraction is padded with zeros, so 1.05 with 3
    // decimals reads "1.050".
    if (whole == 0 && decimals == 3)
        std::snprintf(text, sizeof text, "%s.%03lld", rounded < 0 ? "-" : "", static_cast<long long>(fraction));
    else
        std::snprintf(text, sizeof text, "%s%lld.%0*lld", rounded < 0 ? "-" : "", static_cast<long long>(whole),
                      int(decimals), static_cast<long long>(fraction));
    out->set(text);
}

// The digit after the point is a number of outs, not a decimal fraction: 6 innings and 2 outs read
// "6.2". Without outs the point is left off and the text is just "6".
void innings_text(int32_t innings, int32_t outs, KELM_STRING* out)
{
    out->set_int(innings);
    if (outs > 0) {
        out->append(".");
        out->append_int(outs);
    }
}

// The key after the prefix and its blank, and whether " word" follows it.
bool split_key(const char* name, size_t prefix_length, char* key, size_t key_size, bool* word)
{
    *word = false;
    // The length is tested first so that the index cannot run past the end of a short name. The
    // prefix itself is not compared; the caller only passes its length.
    if (std::strlen(name) <= prefix_length || name[prefix_length] != ' ')
        return false;
    const char* rest = name + prefix_length + 1;
    // For "batting hr word" with a prefix of 7, rest is "hr word", blank points at " word" and the
    // length is 2, which gives the key "hr".
    const char* blank = std::strchr(rest, ' ');
    size_t length = blank ? size_t(blank - rest) : std::strlen(rest);
    if (blank) {
        // Only exactly " word" may follow the key. Anything longer or different, such as "batting
        // hr words", makes the whole name unknown.
        if (std::strcmp(blank, " word") != 0)
            return false;
        *word = true;
    }
    // One place is kept for the terminator, so a buffer of 16 takes keys of up to 15 characters. A
    // longer key is refused rather than cut, as a cut key might match a wrong row.
    if (length == 0 || length >= key_size)
        return false;
    std::memcpy(key, rest, length);
    key[length] = '\0';
    return true;
}

// Looks a name up in the count table, then in the rate table, and writes the first match. The
// tables are passed as array references so that their sizes follow from the definitions, and a new
// row needs no change here.
template <typename LINE, size_t C, size_t R>
void expand_statistics(const LINE& line, const char* name, size_t prefix_length, const COUNT_KEY<LINE> (&counts)[C],
                       const RATE_KEY<LINE> (&rates)[R], KELM_STRING* out)
{
    char key[16];
    bool word = false;
    if (split_key(name, prefix_length, key, sizeof key, &word)) {
        for (const COUNT_KEY<LINE>& entry : counts) {
            if (std::strcmp(entry.key, key) != 0)
                continue;
            // The row's member pointer picks the field out of the line that was passed in.
            const int32_t count = line.*entry.field;
            if (word)
                count_phrase(count, entry.word, entry.form, entry.plural, out);
            else
                out->set_int(count);
            return;
        }
        // Rates are searched only for a name without " word", because there is no phrase to build
        // for them.
        if (!word)
            for (const RATE_KEY<LINE>& entry : rates)
                if (std::strcmp(entry.key, key) == 0) {
                    rate_text(line.*entry.field, entry.decimals, out);
                    return;
                }
    }
    // Every name that cannot be read or found ends here and is written back unchanged, so it shows
    // up in the finished text instead of vanishing.
    out->set(name);
}

// Gives null when the category has no actors, when there is no first person, or when that person
// is not a player. The type has to be tested before the cast, which checks nothing itself.
PLAYER* statistics_player(TEXT_CATEGORY* category)
{
    PERSON* person = category->actors ? category->actors->find_person(1) : nullptr;
    return person && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(person) : nullptr;
}

}  // namespace

namespace text_tokens {

// Without a player nothing is written, and out keeps what the caller had in it. The 7 is the
// length of "batting" and must match the prefix, since split_key expects the blank right after it.
void expand_batting(TEXT_CATEGORY* category, const char* name, KELM_STRING* out)
{
    if (const PLAYER* player = statistics_player(category))
        expand_statistics(player->batting_totals, name, 7, BATTING_COUNT_KEYS, BATTING_RATE_KEYS, out);
}

void expand_pitching(TEXT_CATEGORY* category, const char* name, KELM_STRING* out)
{
    const PLAYER* player = statistics_player(category);
    if (!player)
        return;
    const PITCHING_STATS& line = player->pitching_totals;
    // Innings need both the full innings and the extra outs, which a table row with a single field
    // cannot give, so both spellings are answered before the lookup.
    if (std::strcmp(name, "pitching ip") == 0 || std::strcmp(name, "pitching ip word") == 0) {
        innings_text(line.ip, line.ipf, out);
        // "pitching ip" has 11 characters, so place 11 holds either the terminator or the blank
        // before "word". Only the second form gets the noun.
        if (name[11] == ' ')
            out->append(" innings");
        return;
    }
    // The 8 is the length of "pitching". The names with "ip" have already returned, so the tables
    // need no row for them.
    expand_statistics(line, name, 8, PITCHING_COUNT_KEYS, PITCHING_RATE_KEYS, out);
}

void expand_fielding(TEXT_CATEGORY* category, const char* name, KELM_STRING* out)
{
    // As with the other two groups, a first person who is no player leaves out untouched, which
    // differs from an unknown key, where the name is written.
    const PLAYER* player = statistics_player(category);
    if (!player)
        return;
    const FIELDING_STATS& line = player->fielding_totals;
    // "fielding ip" is also 11 characters long, so the same test of place 11 tells the two
    // spellings apart. The noun differs from the pitching one: 6 innings and 1 out read "6.1
    // innings played".
    if (std::strcmp(name, "fielding ip") == 0 || std::strcmp(name, "fielding ip word") == 0) {
        innings_text(line.ip, line.ipf, out);
        if (name[11] == ' ')
            out->append(" innings played");
        return;
    }
    expand_statistics(line, name, 8, FIELDING_COUNT_KEYS, FIELDING_RATE_KEYS, out);
}

}  // namespace text_tokens
