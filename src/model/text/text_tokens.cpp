// The "[%...]" tokens of the text database: the expansion loop, the
// dispatch by the name's beginning and the families of persons, players,
// teams, leagues, sub-leagues, injuries, help links and single tokens.

#include <cstdio>
#include <cstring>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/person.h"
#include "model/player/player.h"

// The pitches a pitcher throws, best first (pitch_repertoire.cpp).
KELM_STRING pitch_list_text(const PLAYER& player, bool best_only);
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"
#include "platform/label_texts.h"

namespace {

// Nested requests (a token that asks for a category text) expand with
// their own work strings, at most this deep.
constexpr int32_t EXPANSION_DEPTH = 8;

// The comparison is case-sensitive and counts on the name being in lower case already, which
// expand_tokens sees to. An empty prefix would match every text.
bool starts_with(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool is(const char* name, const char* a)
{
    return std::strcmp(name, a) == 0;
}

bool is(const char* name, const char* a, const char* b)
{
    return is(name, a) || is(name, b);
}

void lower_case(KELM_STRING* text)
{
    // A string without a buffer has a null pointer here, and the loop condition treats it like an
    // empty text.
    for (char* p = text->text; p && *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 223))
            *p = static_cast<char>(c + 32);
    }
}

unsigned char upper_of(unsigned char c)
{
    // Bytes from 224 up are taken as accented small letters lying 32 above their capitals, as in
    // Latin-1. Byte 247 is the division sign there and has no capital, so it is returned
    // unchanged.
    if ((c >= 'a' && c <= 'z') || (c >= 224 && c != 247))
        return static_cast<unsigned char>(c - 32);
    return c;
}

// Every letter that begins the text or follows a blank in upper case.
void capitalise_words(KELM_STRING* text)
{
    bool start = true;
    for (char* p = text->text; p && *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (start)
            *p = static_cast<char>(upper_of(c));
        // Only a blank starts a new word, so "first baseman" becomes "First Baseman", but the part
        // after a hyphen keeps its small letter.
        start = c == ' ';
    }
}

void capitalise_first(KELM_STRING* text)
{
    if (text->text && text->text[0])
        text->text[0] = static_cast<char>(upper_of(static_cast<unsigned char>(text->text[0])));
}

// Replaces the characters from..to (inclusive) by the replacement; false
// when memory ran out.
bool splice(KELM_STRING* text, int32_t from, int32_t to, const char* replacement, int32_t added)
{
    const int32_t length = text->length();
    const int32_t removed = to - from + 1;
    // The sum is made in 64 bits so that a long text plus a long replacement cannot wrap around
    // before the limit check. The check leaves room for the terminator: in "a [%x] b", replacing
    // 2..5 by "yes" gives 8 - 4 + 3 = 7 characters and a request for 8 bytes.
    const int64_t new_length = int64_t(length) - removed + added;
    if (new_length > INT32_MAX - 1 || !text->reserve(int32_t(new_length) + 1))
        return false;
    // The pointer is read after reserve, because growing the string may give it another buffer.
    char* s = text->text;
    // The tail moves before the replacement is written, or a longer replacement would overwrite
    // it. Source and target can overlap, hence memmove. In the example of length 8 with to = 5,
    // the 3 bytes moved are " b" and the terminator.
    std::memmove(s + from + added, s + to + 1, size_t(length - to));  // with the terminator
    std::memcpy(s + from, replacement, size_t(added));
    return true;
}

// One table serves two kinds of code: 1 to 10 are positions and 11 to 13 the roles of a pitcher,
// as position_or_role returns them. Entry 0 is a filler that keeps the codes equal to the indexes.
const char* const POSITION_NAMES[14] = {
    "",          "pitcher",    "catcher",      "first baseman", "second baseman", "third baseman",
    "shortstop", "left fielder", "center fielder", "right fielder", "designated hitter", "starting pitcher",
    "reliever",  "closer",
};

// Position 1..10, a pitcher by his role 11..13.
int32_t position_or_role(const PLAYER& player)
{
    // The role counts only for position 1. Position 1 with role 13 gives 13, "closer"; position 6
    // with role 13 stays 6, "shortstop"; a pitcher with a role outside 11..13 stays plain
    // "pitcher".
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return player.role;
    return player.position;
}

// A code outside 1..13 gives an empty text instead of reading beyond the table, and the token then
// usually ends as a blank.
const char* position_name(int32_t code)
{
    return code >= 1 && code <= 13 ? POSITION_NAMES[code] : "";
}

// The type is checked before the cast, so coaches and managers come back as null just like a
// missing person. Callers need a single null test for both.
PLAYER* as_player(PERSON* person)
{
    return person && person->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(person) : nullptr;
}

DATABASE* database_now()
{
    return current_database;
}

// Null when there is no current database, when it has no world yet, or when the world returns no
// league for the id. Callers have to test the result.
LEAGUE* league_of_id(int32_t league_id)
{
    DATABASE* database = database_now();
    return database && database->world ? database->world->get_league(league_id) : nullptr;
}

// The link mark of a person with the given label.
void person_link(const PERSON& person, const char* first, const char* last, KELM_STRING* out)
{
    out->set("<");
    // Either part of the label may be null, and the separating blank is written only when both are
    // there: "<Tom Ortiz:player#12>" with both, "<Banks:player#0>" with the last name alone.
    if (first) {
        out->append(first);
        if (last)
            out->append(" ");
    }
    if (last)
        out->append(last);
    // Any type other than player and coach gets the manager mark, so a new person type needs its
    // own case here.
    out->append(person.person_type == PERSON_TYPE_PLAYER  ? ":player#"
                : person.person_type == PERSON_TYPE_COACH ? ":coach#"
                                                          : ":manager#");
    out->append_int(person.id);
    out->append(">");
}

// A request for a person who is not there falls back to the first one, so "#2" with a single
// person still tells a name. The result is null only without an actor table or without a first
// person.
PERSON* nth_person(TEXT_CATEGORY* category, int32_t n)
{
    if (!category->actors)
        return nullptr;
    PERSON* person = category->actors->find_person(n);
    return person ? person : category->actors->find_person(1);
}

void expand_person(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    // The working copy loses its rank mark for the comparisons, while the untouched "written" is
    // kept for names that turn out to be unknown. Each family function has its own static copy, so
    // expand_player can hand a name on to this function without the two disturbing each other.
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 5);
    const char* key = name.c_str();
    PERSON* person = nth_person(category, n);
    // Returning with "out" still empty is how a family says that it has nothing to tell;
    // expand_tokens turns that into one blank.
    if (!person)
        return;
    const char* first = person->get_first_name().c_str();
    const char* last = person->get_last_name().c_str();
    if (is(key, "personname")) {
        text_tokens::random_name_form(person, out);
    } else if (is(key, "personname f")) {
        out->set(first);
    } else if (is(key, "personname f l")) {
        out->set(first);
        out->append(" ");
        out->append(last);
    } else if (is(key, "personname l")) {
        out->set(last);
    } else if (is(key, "personname l, f")) {
        out->set(last);
        out->append(", ");
        out->append(first);
    } else if (is(key, "personnickname")) {
        out->set(person->get_nick_name().c_str());
    } else if (is(key, "personage")) {
        out->set_int(person->age);
    } else if (is(key, "personlink", "personlink f l")) {
        person_link(*person, first, last, out);
    } else if (is(key, "personlink l")) {
        person_link(*person, nullptr, last, out);
    } else if (is(key, "personlink f")) {
        person_link(*person, first, nullptr, out);
    } else if (is(key, "person height")) {
        // The height is clamped before it is narrowed to 8 bits. Without this a value of 300 would
        // wrap to 44 and print as a plausible but wrong height.
        const int32_t cm = person->height < 0 ? 0 : person->height > 255 ? 255 : person->height;
        out->set(UTILITY_FUNCTIONS::get_player_height_string(uint8_t(cm)));
    } else if (is(key, "person weight")) {
        out->set(UTILITY_FUNCTIONS::get_player_weight_string(person->weight));
    } else if (is(key, "personhometown")) {
        out->set(person->get_birth_place_text(false));
    } else if (is(key, "personnation")) {
        DATABASE* database = database_now();
        const NATION* nation = database && database->world ? database->world->get_nation(person->nation_id) : nullptr;
        if (nation)
            out->set(nation->name.c_str());
    } else {
        // An unknown name is told as it was written, rank mark included. This is also the way out
        // for names beginning with "coach" and "human_manager", since the keys compared above all
        // begin with "person".
        out->set(written);
    }
}

void expand_player(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 5);
    const char* key = name.c_str();
    // Only names in this list are handled below; the rest go to expand_person. A new player token
    // must be added both here and in the chain below, or it never reaches its branch.
    static const char* const KNOWN[] = {"player repertoire", "player best pitch",   "playerlink",
                                        "playerposition",    "playerposition abbr", "playerposition capital",
                                        "player bats",       "player bats cap",     "player throws",
                                        "player throws cap"};
    bool known = false;
    for (const char* one : KNOWN)
        known = known || is(key, one);
    if (!known) {
        // The original name is passed on, not the shortened copy, because expand_person takes the
        // rank out itself. No key there begins with "player", so the name comes back as text if
        // there is a person and stays empty if not.
        expand_person(category, written, out);
        return;
    }
    PERSON* person = nth_person(category, n);
    if (!person)
        return;
    // The link is made before the test for a player, so this token also works for a coach or
    // manager, whose mark then carries the matching type.
    if (is(key, "playerlink")) {
        person_link(*person, person->get_first_name().c_str(), person->get_last_name().c_str(), out);
        return;
    }
    PLAYER* player = as_player(person);
    if (!player)
        return;
    if (is(key, "player repertoire") || is(key, "player best pitch")) {
        out->set(pitch_list_text(*player, is(key, "player best pitch")).c_str());
    } else if (is(key, "playerposition")) {
        out->set(position_name(position_or_role(*player)));
    } else if (is(key, "playerposition abbr")) {
        out->set(position_text(position_or_role(*player)));
    } else if (is(key, "playerposition capital")) {
        out->set(position_name(position_or_role(*player)));
        capitalise_words(out);
    } else if (starts_with(key, "player bats")) {
        // Code 3 is a switch hitter and 2 a left-handed one; any other value reads as
        // right-handed. The capital form changes the first letter only: "Switch hitter",
        // "Left-handed hitter".
        if (player->bats == 3) {
            out->set("switch hitter");
        } else {
            out->set(player->bats == 2 ? "left" : "right");
            out->append("-handed hitter");
        }
        if (is(key, "player bats cap"))
            capitalise_first(out);
    } else {
        // The text ends with the hyphen and the template adds the rest: "[%player throws]handed"
        // becomes "left-handed".
        out->set(player->throws == 2 ? "left-" : "right-");
        if (is(key, "player throws cap"))
            capitalise_first(out);
    }
}

void expand_teamplayer(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 5);
    const char* key = name.c_str();
    const bool with_position = is(key, "teamplayerpositionlink", "teamplayerposition") ||
                               is(key, "teamplayerposition nolink");
    const bool link = is(key, "teamplayerpositionlink", "teamplayerlink");
    // Unlike the other families, an unknown name leaves the output empty here, so
    // "[%teamplayerwhatever]" ends as a blank and not as its own name.
    if (!with_position && !link && !is(key, "teamplayer", "teamplayer nolink"))
        return;
    PERSON* person = nth_person(category, n);
    if (!person)
        return;
    DATABASE* database = database_now();
    const TEAM* team = database ? database->get_team(person->team_id) : nullptr;
    if (team) {
        const char* full = team->get_team_name(true);
        out->set(link ? team->get_link_text(true, false) : full);
        if (with_position) {
            // The possessive is chosen by the last letter of the plain name even when a link was
            // written, because the link text ends with its closing mark. "Kingsport Kings" takes
            // an apostrophe alone, "Riverton Bay" takes "'s".
            const size_t length = std::strlen(full);
            out->append(length > 0 && full[length - 1] == 's' ? "'" : "'s");
        }
    }
    // The blank is written even without a team, so a shortstop who has none gives " shortstop"
    // with the blank in front.
    if (with_position) {
        out->append(" ");
        if (const PLAYER* player = as_player(person))
            out->append(position_name(position_or_role(*player)));
    }
}

// The same fallback as for persons: a missing second or third team is told as the first one, and
// null means that there is no first team either.
TEAM* nth_team(TEXT_CATEGORY* category, int32_t n)
{
    TEAM* team = category->get_team(n);
    return team ? team : category->get_team(1);
}

void expand_team(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 3);
    const char* key = name.c_str();
    TEAM* team = nth_team(category, n);
    if (!team)
        return;
    LEAGUE* league = league_of_id(team->league_id);
    if (is(key, "team record num")) {
        out->set_int(team->standing.w);
        out->append("-");
        out->append_int(team->standing.l);
    } else if (is(key, "team record pct")) {
        out->set(decimal_to_text(3, team->standing.pct).c_str());
    } else if (is(key, "team division")) {
        if (!league)
            return;
        const SUB_LEAGUE* sub = league->get_sub_league(team->sub_league_id);
        const int32_t division = league->get_division_of_team(team->sub_league_id, team->team_id);
        // The sub-league's name goes in front only if it has more than one division. With a single
        // division, or no sub-league found, the division's name stands alone.
        if (sub && sub->divisions.count > 1) {
            out->set(sub->name.c_str());
            out->append(" ");
            out->append(league->get_division_name(team->sub_league_id, division).c_str());
        } else {
            out->set(league->get_division_name(team->sub_league_id, division).c_str());
        }
    } else if (is(key, "team number champions")) {
        // The ordinal is that of the title following those counted: a team with two counted
        // championships gives the ordinal of 3.
        out->set(ordinal_text(team->count_championships() + 1));
    } else if (is(key, "team division position")) {
        if (!league)
            return;
        const int32_t division_index = league->get_division_of_team(team->sub_league_id, team->team_id);
        const DIVISION* division = league->get_division(team->sub_league_id, division_index);
        if (!division)
            return;
        // The standings are worked out anew before the place is read, so these two steps must stay
        // in this order.
        calculate_standings(league);
        const int32_t place = team->standing.pos;
        // "last" is used only below third place. In a division of three the bottom team is
        // "third"; in one of five, place 5 is "last" and place 4 gets its ordinal.
        if (place == division->team_ids.count && place > 3)
            out->set("last");
        else if (place >= 1 && place <= 3)
            out->set(place == 1 ? "first" : place == 2 ? "second" : "third");
        else
            out->set(ordinal_text(place));
    } else if (is(key, "teamlevel", "teamlevel short")) {
        // Both names share this call; the flag is true for the plain "teamlevel" and false for the
        // short form. Without a league the level passed is 0.
        out->set(league_level_text(league ? league->league_level : 0, is(key, "teamlevel")));
    } else if (is(key, "teamlink")) {
        out->set(team->get_link_text(false, false));
    } else if (is(key, "teamlink nickname", "teamlink nick")) {
        out->set(team->get_link_text(true, false));
    } else if (is(key, "teamlink abbr")) {
        out->set(team->get_abbreviation_link_text());
    } else if (is(key, "teamlink nickonly")) {
        out->set(team->get_link_text(false, true));
    } else if (is(key, "teamname")) {
        out->set(team->name.c_str());
    } else if (is(key, "teamname nick", "teamname nickname")) {
        out->set(team->name.c_str());
        // The blank is written only together with a nickname, so a team without one has no
        // trailing blank.
        if (!team->nickname.is_empty()) {
            out->append(" ");
            out->append(team->nickname.c_str());
        }
    } else if (is(key, "teamnickname")) {
        out->set(team->nickname.is_empty() ? team->name.c_str() : team->nickname.c_str());
    } else if (is(key, "teamwinningstreak")) {
        // One signed number holds both streaks, wins above zero and losses below. A streak of -3
        // gives 0 for this token and 3 for "teamlosingstreak".
        out->set_int(team->standing.streak > 0 ? team->standing.streak : 0);
    } else if (is(key, "teamlosingstreak")) {
        out->set_int(team->standing.streak < 0 ? -team->standing.streak : 0);
    } else {
        out->set(written);
    }
}

// The fallback differs from that of persons and teams: a missing league is not replaced by the
// first league given, but by the league of the first team.
LEAGUE* nth_league(TEXT_CATEGORY* category, int32_t n)
{
    LEAGUE* league = category->actors ? category->actors->find_league(n) : nullptr;
    if (league)
        return league;
    const TEAM* team = category->get_team(1);
    return team ? league_of_id(team->league_id) : nullptr;
}

void expand_league(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 3);
    const char* key = name.c_str();
    LEAGUE* league = nth_league(category, n);
    if (!league)
        return;
    if (is(key, "leagueabbr", "league abbr")) {
        out->set(league->abbr.c_str());
    } else if (is(key, "leaguename", "league name")) {
        out->set(league->name.c_str());
    } else if (is(key, "leagueyear")) {
        out->set_int(league->season_year);
    } else if (is(key, "leaguetitle", "leaguefinals")) {
        const int32_t rounds = league->playoff_rounds;
        // The number of rounds is used directly as the index of the name, so it is checked against
        // the size of the array first. Outside that range the output stays empty.
        if (rounds >= 0 && rounds < LEAGUE_PLAYOFF_ROUNDS)
            out->set(league->round_names[rounds].c_str());
    } else if (is(key, "leaguenation")) {
        DATABASE* database = database_now();
        const NATION* nation = database && database->world ? database->world->get_nation(league->nation_id) : nullptr;
        if (nation)
            out->set(nation->name.c_str());
    } else {
        out->set(written);
    }
}

void expand_sub_league(TEXT_CATEGORY* category, const char* written, KELM_STRING* out)
{
    static KELM_STRING name;
    name.set(written);
    const int32_t n = text_tokens::take_rank(&name, 3);
    const char* key = name.c_str();
    const bool abbr = is(key, "subleagueabbr", "subleague abbr");
    if (!abbr && !is(key, "subleaguename", "subleague name")) {
        out->set(written);
        return;
    }
    SUB_LEAGUE* sub = category->get_sub_league(n);
    if (!sub) {
        // Without a sub-league among the objects, the one of the first team is taken. That needs
        // the team, its league and the world, and a gap in this chain ends in an empty output.
        const TEAM* team = category->get_team(1);
        const LEAGUE* league = team ? league_of_id(team->league_id) : nullptr;
        sub = league ? league->get_sub_league(team->sub_league_id) : nullptr;
    }
    if (!sub)
        return;
    const LEAGUE* league = nth_league(category, 1);
    if (abbr) {
        out->set(sub->abbr.c_str());
        // An empty abbreviation is replaced by that of the league.
        if (out->is_empty() && league)
            out->set(league->abbr.c_str());
    } else {
        out->set(sub->name.c_str());
        // The limit is one character, not zero, so a sub-league named with a single letter is also
        // told by its league: "N" in the "Coastal League" gives "Coastal League".
        if (out->length() <= 1 && league)
            out->set(league->name.c_str());
    }
    // The last resort, reached when neither the sub-league nor a league supplied a text: the name
    // of the first division.
    if (out->is_empty())
        if (const DIVISION* division = sub->get_division(0))
            out->set(division->name.c_str());
}

void injury_texts(const PLAYER& player, const char** name, const char** description)
{
    DATABASE* database = database_now();
    // An injury found by its id supplies separate texts for the name and the description. For an
    // id of 0 or below, or one that is not found, both are the player's own injury text. The
    // pointers refer to those objects' strings and are for immediate use.
    const INJURY* injury = database && player.injury_id > 0 ? database->get_injury(player.injury_id) : nullptr;
    *name = injury ? injury->diagnosis.c_str() : player.injury_text.c_str();
    *description = injury ? injury->phrase.c_str() : player.injury_text.c_str();
}

void expand_injury(TEXT_CATEGORY* category, const char* key, KELM_STRING* out)
{
    // This family reads no rank mark and is about the first person throughout. Even "injuryevent",
    // whose text comes from the game, stays empty when there is no person.
    PERSON* person = nth_person(category, 1);
    if (!person)
        return;
    if (is(key, "injuryevent")) {
        if (const GAME* game = category->get_game())
            out->set(game->injury_cause_text.c_str());
        return;
    }
    const PLAYER* player = as_player(person);
    if (!player) {
        out->set(key);
        return;
    }
    const char* name = nullptr;
    const char* description = nullptr;
    injury_texts(*player, &name, &description);
    if (is(key, "injury", "injury capital")) {
        out->set(name);
        // Lower case comes first in both forms, so the capital form ends with capitals at the
        // beginnings of words only, however the stored text is written.
        lower_case(out);
        if (is(key, "injury capital"))
            capitalise_words(out);
    } else if (is(key, "injurydate")) {
        out->set(get_date_text(player->injury_date, 2));
    } else if (is(key, "injurydescription", "injurydescription capital")) {
        out->set(description);
        lower_case(out);
        if (is(key, "injurydescription capital"))
            capitalise_words(out);
    } else if (is(key, "injurytime")) {
        out->set(duration_text(player->injury_left, false));
    } else if (is(key, "injurytime capital")) {
        out->set(duration_text(player->injury_left, true));
    } else {
        out->set(key);
    }
}

// "help=topic=label" becomes the mark "<label:help#topic>".
void expand_help(const char* key, KELM_STRING* out)
{
    const char* first = std::strchr(key, '=');
    const char* second = first ? std::strchr(first + 1, '=') : nullptr;
    // With fewer than two equals signs nothing is written, so "help=trades" ends as a blank.
    if (!second)
        return;
    out->set("<");
    out->append(second + 1);
    out->append(":help#");
    // The topic is a piece in the middle of the key without a terminator, so it is copied by
    // length. In "help=trades=rules" the signs are at 4 and 11, which gives 11 - 4 - 1 = 6
    // characters.
    const int32_t topic_length = int32_t(second - first - 1);
    const int32_t length = out->length();
    // The two extra bytes are for the terminator and the closing mark appended below. An empty
    // topic skips the copy and leaves nothing after the "#".
    if (topic_length > 0 && out->reserve(length + topic_length + 2)) {
        std::memcpy(out->text + length, first + 1, size_t(topic_length));
        out->text[length + topic_length] = '\0';
    }
    out->append(">");
}

// 1..5 for "string", "string#1", "string1" .. "string#5", "string5"; 0
// for any other name.
int32_t string_rank(const char* key)
{
    if (!starts_with(key, "string"))
        return 0;
    const char* rest = key + 6;
    if (!rest[0])
        return 1;
    if (rest[0] == '#')
        ++rest;
    // The digit must be the last character, so "string12" gives 0, as do "string#" and "string6".
    // Such names then fall through to the end of expand_single and are told as they stand.
    return rest[0] >= '1' && rest[0] <= '5' && rest[1] == '\0' ? rest[0] - '0' : 0;
}

// The member pointer lets one function serve every award the league can rename. The fallback is
// used when there is no league or when its name for the award is empty.
void award_or(const LEAGUE* league, const KELM_STRING LEAGUE::*field, const char* fallback, KELM_STRING* out)
{
    out->set(league && !(league->*field).is_empty() ? (league->*field).c_str() : fallback);
}

void expand_single(TEXT_CATEGORY* category, const char* key, KELM_STRING* out)
{
    if (is(key, "batter position")) {
        const GAME* game = category->get_game();
        if (!game || !game->batter)
            return;
        const int32_t position = game->batter->game_block.game_position;
        // A batter whose game position lies outside 1..10 is called a pinch hitter. Without a game
        // or a batter the token stays empty.
        out->set(position >= 1 && position <= 10 ? position_name(position) : "pinch hitter");
    } else if (is(key, "pitcher role")) {
        const PLAYER* player = as_player(nth_person(category, 1));
        if (!player)
            return;
        const int32_t grade = player->rate_as_starting_pitcher(0, false);
        if (grade >= 4) {
            out->set("starter");
        } else if (grade == 3) {
            out->set("borderline starter");
        } else if (grade == 2) {
            out->set("reliever / emergency starter");
        } else {
            const LEAGUE* main = DATABASE::get_main_league(database_now());
            const double v = main ? main->position_potential_ref[12] : 0.0;
            // The two limits are shares of the main league's reference value: with 200 a pitcher
            // is a closer from 180, a setup man from 160 and a middle reliever below. The higher
            // limit must be tested first. Without a main league the answer is "middle reliever".
            if (main && player->values.talent_value >= round_to_int(v * 0.9))
                out->set("closer");
            else if (main && player->values.talent_value >= round_to_int(v * 0.8))
                out->set("setup man");
            else
                out->set("middle reliever");
        }
    } else if (is(key, "velocity")) {
        if (const PLAYER* player = as_player(nth_person(category, 1)))
            out->set(velocity_range_text(player->pitching_ratings_misc.velocity));
    } else if (is(key, "batteraward")) {
        award_or(nth_league(category, 1), &LEAGUE::hitter_award_name, "MVP Award", out);
    } else if (is(key, "pitcheraward")) {
        award_or(nth_league(category, 1), &LEAGUE::pitcher_award_name, "Cy Young Award", out);
    } else if (is(key, "rookieaward")) {
        award_or(nth_league(category, 1), &LEAGUE::rookie_award_name, "Rookie of the Year Award", out);
    } else if (is(key, "defenseaward")) {
        award_or(nth_league(category, 1), &LEAGUE::defense_award_name, "Gold Glove Award", out);
    } else if (is(key, "manageraward")) {
        out->set("Manager of the Year Award");
    } else if (is(key, "ballpark")) {
        const GAME* game = category->get_game();
        if (game) {
            // A game decides alone: if it has no park the token stays empty, and the home of the
            // first team is not tried.
            if (game->park)
                out->set(game->park->name.c_str());
            return;
        }
        const TEAM* team = category->get_team(1);
        DATABASE* database = database_now();
        const PARK* park = team && database && team->park_id >= 1 ? database->get_park(team->park_id) : nullptr;
        if (park)
            out->set(park->name.c_str());
    } else if (int32_t rank = string_rank(key); rank > 0) {
        if (const KELM_STRING* text = category->get_text_object(rank))
            out->set(text->c_str());
    } else if (starts_with(key, "contract ")) {
        // The contract may be null. The known names then leave the output empty, while an unknown
        // one still gives itself.
        const PLAYER_CONTRACT* contract = category->get_contract();
        if (is(key, "contract years")) {
            if (contract)
                out->set_int(contract->years);
        } else if (is(key, "contract years word")) {
            if (contract) {
                out->set_int(contract->years);
                out->append(contract->years == 1 ? " year" : " years");
            }
        } else if (is(key, "contract salary total")) {
            if (contract)
                out->set(DATABASE::format_money(database_now(), contract->get_total_value()));
        } else if (is(key, "contract salary average")) {
            // The test of the years also keeps the division away from zero.
            if (contract && contract->years > 0)
                out->set(DATABASE::format_money(database_now(), contract->get_total_value() / contract->years));
        } else {
            out->set(key);
        }
    } else if (is(key, "month", "month previous")) {
        static const char* const MONTHS[12] = {"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
        DATABASE* database = database_now();
        if (!database || !database->world)
            return;
        int32_t month = database->world->current_date.month;
        // The month becomes an index below, so a date outside 1..12 ends here with an empty
        // output.
        if (month < 1 || month > 12)
            return;
        // January is followed backwards by December: month 1 becomes 12 and reads MONTHS[11].
        if (is(key, "month previous"))
            month = month == 1 ? 12 : month - 1;
        out->set(MONTHS[month - 1]);
    } else {
        out->set(key);
    }
}

// The work strings of one expansion level.
struct EXPANSION_LEVEL {
    // The token's name in lower case. The family functions receive a pointer into it, so it must
    // not change until they return.
    KELM_STRING name;
    // The text that replaces the token, reused for the tokens that follow on the same level.
    KELM_STRING expansion;
};

}  // namespace

namespace text_tokens {

// Takes a mark such as "#2" out of the name and returns its number: "team#2name" becomes
// "teamname" and gives 2. Without a mark, or with a number above max_rank, the name is unchanged
// and the result is 1; "personname#9 l" thus keeps its mark and matches no key. The mark is built
// from one digit, so max_rank may be at most 9.
int32_t take_rank(KELM_STRING* name, int32_t max_rank)
{
    const int32_t hash = name->find("#", 1);
    if (hash < 1)
        return 1;
    char mark[3] = {'#', '0', '\0'};
    for (int32_t n = 1; n <= max_rank; ++n) {
        mark[1] = char('0' + n);
        const int32_t at = name->find(mark, 1);
        if (at >= 1) {
            name->remove_range(at, at + 1);
            return n;
        }
    }
    return 1;
}

void random_name_form(const PERSON* person, KELM_STRING* out)
{
    const char* first = person->get_first_name().c_str();
    const char* last = person->get_last_name().c_str();
    // The first coin decides between a single name and the longer forms. The number and order of
    // draws matter, because scripted random values are used up in exactly this sequence.
    if (!rand_coin_flip()) {
        out->set(rand_coin_flip() ? first : last);
        return;
    }
    const int32_t k = rand_1_to_n_uncapped(5);
    // The number is drawn before the nickname is looked at, so a person without one uses the same
    // draw and gets the full name. Every value other than 1 also leads there, including one above
    // 5.
    if (k == 1 && person->nick_name) {
        const char* nick = person->get_nick_name().c_str();
        if (rand_coin_flip()) {
            out->set(nick);
        } else if (rand_coin_flip()) {
            out->set(first);
            out->append(" \"");
            out->append(nick);
            out->append("\" ");
            out->append(last);
        } else {
            out->set("\"");
            out->append(nick);
            out->append("\" ");
            out->append(last);
        }
        return;
    }
    out->set(first);
    out->append(" ");
    out->append(last);
}

void expand_name(TEXT_CATEGORY* category, const char* name, KELM_STRING* out)
{
    // The output is cleared first because the families leave it alone when they have nothing to
    // tell; otherwise the previous token's text would appear again.
    out->empty();
    // The first matching beginning wins, so "teamplayer" has to be tested before "team". Names
    // such as "batter position" and "pitcher role" match neither "batting" nor "pitching" and
    // reach expand_single.
    if (starts_with(name, "player"))
        expand_player(category, name, out);
    else if (starts_with(name, "teamplayer"))
        expand_teamplayer(category, name, out);
    else if (starts_with(name, "coach") || starts_with(name, "human_manager") || starts_with(name, "person"))
        expand_person(category, name, out);
    else if (starts_with(name, "team"))
        expand_team(category, name, out);
    else if (starts_with(name, "league"))
        expand_league(category, name, out);
    else if (starts_with(name, "subleague"))
        expand_sub_league(category, name, out);
    else if (starts_with(name, "game"))
        expand_game(category, name, out);
    else if (starts_with(name, "batting"))
        expand_batting(category, name, out);
    else if (starts_with(name, "fielding"))
        expand_fielding(category, name, out);
    else if (starts_with(name, "pitching"))
        expand_pitching(category, name, out);
    else if (starts_with(name, "injury"))
        expand_injury(category, name, out);
    else if (starts_with(name, "help"))
        expand_help(name, out);
    else
        expand_single(category, name, out);
}

}  // namespace text_tokens

void TEXT_ENGINE::expand_tokens(TEXT_CATEGORY* category, KELM_STRING* text)
{
    // Each nesting depth has its own strings, so a nested request cannot overwrite the name that
    // the outer level is still working on. Being static, they keep their buffers from call to
    // call.
    static EXPANSION_LEVEL levels[EXPANSION_DEPTH];
    static int32_t depth = 0;
    // A request nested deeper than the limit leaves its text as it is, tokens included, which ends
    // categories that ask for each other in a circle.
    if (!category || !text || depth >= EXPANSION_DEPTH)
        return;
    // The level taken here is given back after the loop. The loop must therefore be left by break;
    // a return inside it would lose one level for good.
    EXPANSION_LEVEL& level = levels[depth++];
    int32_t from = 0;
    // Scanning resumes after each inserted text: a value that holds "[%"
    // (a name, a caller's text) is never read as a token, and a nested
    // request comes back expanded already.
    for (int32_t replacements = 0; replacements < TEXT_REPLACEMENT_LIMIT; ++replacements) {
        const int32_t open = text->find("[%", from);
        if (open < 0)
            break;
        const int32_t close = text->find("]", open + 1);
        if (close < 0)
            break;
        // The opening mark has two characters, so the closing one is at least at open + 2 and the
        // length is never negative: "[%]" gives 0, and "[%string]" with its bracket at 8 gives 6.
        const int32_t name_length = close - open - 2;
        if (!level.name.reserve(name_length + 1))
            break;
        std::memcpy(level.name.text, text->text + open + 2, size_t(name_length));
        level.name.text[name_length] = '\0';
        // Only the copy is put in lower case, which makes names independent of case. It also
        // affects labels inside a name, such as the one of a help link.
        lower_case(&level.name);
        text_tokens::expand_name(category, level.name.c_str(), &level.expansion);
        // A token without a value leaves one blank, so it never stays visible in the finished
        // text.
        if (level.expansion.is_empty())
            level.expansion.set(" ");
        const int32_t added = level.expansion.length();
        if (!splice(text, open, close, level.expansion.c_str(), added))
            break;
        from = open + added;
    }
    --depth;
}
