/*
 * Answers questions about leagues, teams, players and games of a database, turns money into text
 * and back, and rewrites ids after a purge. Where a lookup takes a database pointer, a null one
 * usually means current_database; a record that can't be found gives a filler text, 0 or null.
 * Texts are returned as pointers into a static ring that belongs to the function called, so a
 * caller may hold the last three results of one function and must copy what it keeps longer.
 * Amounts are multiplied by currency_rate on the way out and divided by it on the way back in.
 * get_main_league is the fallback for several answers and keeps its last result while the leagues
 * stand still.
 */
#include "model/database/database_lookups.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <charconv>
#include <string>

#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/kelm_string.h"

namespace {

// Money texts longer than this are not shown.
constexpr size_t MONEY_DIGITS_MAX = 100;

// Three result slots per text operation, used in turn.
struct TEXT_RING {
    KELM_STRING slots[3];
    // The slot the next put writes, in the range 0 to 2; it runs 0, 1, 2, 0, so the fourth text
    // overwrites the first.
    int16_t next = 0;

    // Copies the text into the next slot and returns that slot's characters, so the caller's
    // source may be a local string that dies on return. A null text is stored as an empty one.
    const char* put(const char* text)
    {
        KELM_STRING& slot = slots[next];
        next = static_cast<int16_t>((next + 1) % 3);
        slot.set(text ? text : "");
        return slot.c_str();
    }
};

// The result may still be null when no database is current, so the helpers that use it test it
// again.
DATABASE* or_current(DATABASE* database)
{
    return database ? database : current_database;
}

// Leagues hang on the world, so a database without a world has none to find and gives null, like
// an unknown id.
LEAGUE* league_of(DATABASE* database, int32_t league_id)
{
    database = or_current(database);
    return database && database->world ? database->world->get_league(league_id) : nullptr;
}

TEAM* team_of(DATABASE* database, int32_t team_id)
{
    database = or_current(database);
    return database ? database->get_team(team_id) : nullptr;
}

// Returns a pointer into the given string itself when it has text; the callers pass it to a ring
// at once, which copies it.
const char* text_or(const KELM_STRING& text, const char* fallback)
{
    return text.is_empty() ? fallback : text.c_str();
}

// The rate money is shown at; 1 without a world.
double currency_rate(DATABASE* database)
{
    database = or_current(database);
    return database && database->world ? database->world->settings.financial_coefficient : 1.0;
}

// Halves away from zero, kept a double: an amount times a rate may pass the
// 32-bit range, which the callers check.
double round_to_whole(double value)
{
    // Negative values are mirrored before floor, because floor alone would round -4.5 + 0.5 to -4.
    // So 4.5 gives 5 and -4.5 gives -5, while -0.4 gives zero.
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

// Inserts "," before every digit of the whole part (except the first) that
// is followed by a multiple of three of them; the decimals stay as they are.
std::string group_digits(const std::string& digits, size_t whole_length)
{
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the whole digits still to come: for "1234567" with a whole length of 7, i = 1
        // leaves 6 and i = 4 leaves 3, which gives "1,234,567". In "1234.50" the whole length is
        // 4, so nothing from the point on is grouped.
        if (i > 0 && i < whole_length && (whole_length - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The digits come without a sign and may include decimals; whole_length says how many stand before
// the point.
const char* money_text(TEXT_RING& ring, bool negative, const std::string& digits, size_t whole_length)
{
    // The limit counts the point and the decimals too, but not the commas, which are added later.
    if (digits.size() > MONEY_DIGITS_MAX)
        return ring.put("#ERROR");
    // The minus stands after the dollar sign, as in "$-1,234". parse_money_text can read this form
    // back, since it takes the "$" out before it looks for the number.
    std::string text = negative ? "$-" : "$";
    text += group_digits(digits, whole_length);
    return ring.put(text.c_str());
}

// Picks the strongest league among those the filter lets through; on equal
// strength the later one, and never one rated below 0.
template <typename FILTER>
LEAGUE* strongest_league(const PTRARRAY& leagues, FILTER passes)
{
    LEAGUE* best = nullptr;
    // Starting at 0 together with the >= below lets a league rated exactly 0 win when nothing
    // stronger is there.
    int32_t best_rating = 0;
    for (int32_t i = 0; i < leagues.count; ++i) {
        LEAGUE* league = static_cast<LEAGUE*>(leagues.get(i));
        if (!league || league->deleted || !passes(league))
            continue;
        if (league->avg_rating_overall >= best_rating) {
            best = league;
            best_rating = league->avg_rating_overall;
        }
    }
    return best;
}

// Takes out the first occurrence wherever it stands, not just at the start, so "-$7" becomes "-7".
// A second one stays and ends the number there: "$$5" leaves "$5", which reads as 0.
void remove_first(std::string& text, const char* part)
{
    size_t at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, std::strlen(part));
}

void remove_all(std::string& text, char c)
{
    std::string kept;
    for (char k : text)
        if (k != c)
            kept += k;
    text.swap(kept);
}

// Reads the decimal number the text starts with: blanks, a sign, digits, a
// point and an exponent, nothing else. strtod would also take "inf", "nan"
// and hexadecimal, which no amount typed or stored here is; an amount too
// large to hold counts as none, so no page shows an infinite sum.
double leading_decimal(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    auto is_digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    // The number proper starts after the sign, because from_chars accepts no "+"; the minus is put
    // back at the return.
    const size_t start = at;
    size_t digits = 0;
    while (is_digit(at))
        ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (is_digit(at))
            ++at, ++digits;
    }
    // A sign or a point alone is no number: "-." and "abc" both end here.
    if (digits == 0)
        return 0.0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // The exponent belongs to the number only if a digit follows it. With "3e" the end stays
        // before the "e" and the value is 3, while "-3.5e2x" takes the "e2" and stops at the "x".
        if (is_digit(exponent)) {
            while (is_digit(exponent))
                ++exponent;
            at = exponent;
        }
    }
    double value = 0.0;
    // from_chars reads a point as the decimal mark whatever the locale, and gets just the range
    // scanned above. An amount such as "1e999" comes back with a range error and so counts as 0.
    const auto result = std::from_chars(text.data() + start, text.data() + at, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

}  // namespace

// ---- Leagues ------------------------------------------------------------------

const char* DATABASE::get_league_name(DATABASE* database, int32_t league_id)
{
    // The ring is static and local to this function, so calls of the other text functions never
    // overwrite its results.
    static TEXT_RING ring;
    const LEAGUE* league = league_of(database, league_id);
    return ring.put(league ? text_or(league->name, " ") : " ");
}

const char* DATABASE::get_league_abbreviation(DATABASE* database, int32_t league_id)
{
    static TEXT_RING ring;
    const LEAGUE* league = league_of(database, league_id);
    return ring.put(league ? text_or(league->abbr, " ") : " ");
}

int32_t DATABASE::get_league_level(DATABASE* database, int32_t league_id)
{
    const LEAGUE* league = league_of(database, league_id);
    // 0 stands for an unknown league; get_main_league looks for level 1.
    return league ? league->league_level : 0;
}

namespace {

// The main league last found while the leagues stood still, with what it
// was found for: the steady step and the league list.
struct KEPT_MAIN_LEAGUE {
    // Together these fields are the key under which main is valid. The list's address and count
    // are part of it, so adding a league makes the key differ even within the same steady step.
    uint32_t serial = 0;
    const DATABASE* database = nullptr;
    const WORLD* world = nullptr;
    void* const* leagues = nullptr;
    int32_t count = 0;
    // May be null: that no league qualified is an answer worth keeping as well.
    LEAGUE* main = nullptr;
};
KEPT_MAIN_LEAGUE kept_main_league;

}  // namespace

// Looks up current_league_id in the database and, when it names no league there, falls back to the
// main league. This is not a pure lookup: the fallback also writes current_league_id, so later
// readers of that global see the main league. If there is no main league either, the global stays
// as it was.
LEAGUE* DATABASE::take_current_league(DATABASE* database)
{
    database = or_current(database);
    if (!database || !database->world)
        return nullptr;
    if (LEAGUE* league = database->get_league(current_league_id))
        return league;
    LEAGUE* main = get_main_league(database);
    if (main)
        current_league_id = main->league_id;
    return main;
}

// Chooses the strongest level 1 league and, if there is none, the strongest league of any level.
// Null comes back without a world or when no undeleted league is rated 0 or more.
LEAGUE* DATABASE::get_main_league(DATABASE* database)
{
    database = or_current(database);
    if (!database || !database->world)
        return nullptr;
    const PTRARRAY& leagues = database->world->leagues;
    // The computer managers ask for it some thousand times a day; while no
    // league is added, removed or revalued the answer found first serves.
    const uint32_t serial = open_steady_leagues_serial();
    // Serial 0 means the kept answer is neither used nor replaced, so every such call searches
    // afresh. Within a step, a changed rating, level or deleted flag alone would not be noticed,
    // as the key doesn't cover them; code that changes these must do so outside a step.
    KEPT_MAIN_LEAGUE& kept = kept_main_league;
    if (serial != 0 && kept.serial == serial && kept.database == database && kept.world == database->world &&
        kept.leagues == leagues.data && kept.count == leagues.count)
        return kept.main;
    // Level comes before strength: a level 1 league rated 10 beats a level 2 league rated 100.
    // Ratings across levels are compared only if this first pass finds nothing.
    LEAGUE* main = strongest_league(leagues, [](const LEAGUE* league) { return league->league_level == 1; });
    if (!main)
        main = strongest_league(leagues, [](const LEAGUE*) { return true; });
    if (serial != 0)
        kept = {serial, database, database->world, leagues.data, leagues.count, main};
    return main;
}

int32_t get_league_season_year(int32_t league_id)
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return 0;
    const LEAGUE* league = database->get_league(league_id);
    if (!league)
        league = DATABASE::get_main_league(database);
    // Reached only when no main league exists, for instance when every league is deleted or rated
    // below 0.
    if (!league)
        league = database->get_league(current_league_id);
    return league ? league->season_year : database->world->current_date.year;
}

// ---- Teams --------------------------------------------------------------------

const char* DATABASE::get_team_name(int32_t team_id, DATABASE* database, bool with_nickname)
{
    static TEXT_RING ring;
    const TEAM* team = team_of(database, team_id);
    // The name decides: a team with a nickname but no name still gives " ", not the nickname
    // alone.
    if (!team || team->name.is_empty())
        return ring.put(" ");
    if (!with_nickname || team->nickname.is_empty())
        return ring.put(team->name.c_str());
    std::string text = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    return ring.put(text.c_str());
}

// Takes the team itself instead of an id, so it needs no database and also works for a team that
// is in no list.
const char* get_team_name_and_nickname(const TEAM* team)
{
    static TEXT_RING ring;
    if (!team || team->name.is_empty())
        return ring.put(" ");
    std::string text = team->name.c_str();
    if (!team->nickname.is_empty())
        text = text + " " + team->nickname.c_str();
    return ring.put(text.c_str());
}

const char* DATABASE::get_team_abbreviation(int32_t team_id, DATABASE* database)
{
    static TEXT_RING ring;
    const TEAM* team = team_of(database, team_id);
    return ring.put(team ? text_or(team->abbr, "-") : "-");
}

// An unknown team has no nickname and no name: " ", as the names give.
const char* DATABASE::get_team_nickname(int32_t team_id)
{
    static TEXT_RING ring;
    const TEAM* team = team_of(nullptr, team_id);
    if (!team)
        return ring.put(" ");
    // A team without a nickname is shown by its name, so the text is still of use where only a
    // nickname fits.
    return ring.put(team->nickname.is_empty() ? team->name.c_str() : team->nickname.c_str());
}

const char* DATABASE::get_team_name_in_year(int32_t team_id, int32_t year)
{
    static TEXT_RING ring;
    const TEAM* team = team_of(nullptr, team_id);
    // Asks for the name with the nickname. An unknown team gives "-" here, unlike get_team_name,
    // which gives " ".
    return ring.put(team ? team->get_name_in_year(year, true) : "-");
}

const char* DATABASE::get_team_abbreviation_in_year(int32_t team_id, int32_t year)
{
    static TEXT_RING ring;
    const TEAM* team = team_of(nullptr, team_id);
    return ring.put(team ? team->get_abbreviation_in_year(year) : "-");
}

int32_t DATABASE::get_team_league_id(int32_t team_id)
{
    const TEAM* team = team_of(nullptr, team_id);
    return team ? team->league_id : 0;
}

// League id 0 counts the teams of all leagues. Deleted teams and all-star teams are left out in
// either case.
int32_t DATABASE::count_teams_of_nation(int32_t league_id, DATABASE* database, int32_t nation_id)
{
    database = or_current(database);
    if (!database)
        return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(database->teams.get(i));
        if (team && !team->deleted && !team->allstar_team && (league_id == 0 || team->league_id == league_id) &&
            team->nation_id == nation_id)
            ++count;
    }
    return count;
}

// Goes by the team lists of the divisions, not by a field of the team, and the first division that
// lists the team decides. Since 0 is also the first sub-league's index, a caller can't tell
// "first" from "not found" by the result.
int32_t get_team_sub_league_index(int32_t team_id)
{
    if (!current_database || !current_database->world)
        return 0;
    const TEAM* team = current_database->get_team(team_id);
    if (!team)
        return 0;
    const LEAGUE* league = current_database->world->get_league(team->league_id);
    if (!league)
        return 0;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (!sub)
            continue;
        for (int32_t d = 0; d < sub->divisions.count; ++d) {
            const DIVISION* division = sub->get_division(d);
            if (!division)
                continue;
            for (int32_t i = 0; i < division->team_ids.count; ++i)
                if (division->get_team_id(i) == team_id)
                    return s;
        }
    }
    return 0;
}

// ---- Players ------------------------------------------------------------------

const char* DATABASE::get_player_name(int32_t player_id, bool with_nickname)
{
    static TEXT_RING ring;
    // There is no database parameter: the id is always looked up in the current database.
    const PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    return ring.put(player ? player->get_full_name(with_nickname).c_str() : " ");
}

// ---- Money --------------------------------------------------------------------

const char* DATABASE::format_money(DATABASE* database, int64_t amount)
{
    static TEXT_RING ring;
    // Multiplies first and rounds once after: 3 at a rate of 1.5 is 4.5 and prints as "$5".
    double product = round_to_whole(static_cast<double>(amount) * currency_rate(database));
    // A rate beyond any sense must not overflow the conversion.
    if (!std::isfinite(product) || std::fabs(product) >= 9.0e18)
        return ring.put("#ERROR");
    // The bound of 9.0e18 lies below the largest 64-bit value, about 9.22e18, so the cast and the
    // negation further down both fit.
    long long value = static_cast<long long>(product);
    // The sign is taken after rounding, so -1 at a rate of 0.4 becomes 0 and prints as "$0"
    // without a minus.
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    return money_text(ring, negative, digits, digits.size());
}

const char* DATABASE::format_money_decimal(DATABASE* database, double amount)
{
    static TEXT_RING ring;
    double product = amount * currency_rate(database);
    if (!std::isfinite(product))
        return ring.put("#ERROR");
    // The largest double has 309 digits before the point, so with two decimals and the closing
    // zero it fits; money_text then turns away whatever is over its own limit.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::fabs(product));
    std::string digits = buffer;
    size_t point = digits.find('.');
    return money_text(ring, product < 0, digits, point == std::string::npos ? digits.size() : point);
}

// Reads whole amounts only. Points are dropped as grouping marks, so "1.234.567" gives 1234567,
// and "12.50" gives 1250 rather than 12.
int32_t parse_money_text(const char* text, DATABASE* database)
{
    if (!text || !*text)
        return 0;
    std::string rest = text;
    remove_first(rest, "$");
    remove_first(rest, "\xA3");
    remove_all(rest, ',');
    remove_all(rest, '.');
    // Stops at the first character that is no digit and gives 0 when there is none to read. A
    // number too long for 64 bits is held at the 64-bit limit, which the checks below bring down
    // to 32 bits.
    long long value = std::strtoll(rest.c_str(), nullptr, 10);
    double rate = currency_rate(database);
    // Without a usable rate the amount is taken as it stands.
    if (!std::isfinite(rate) || rate == 0.0)
        rate = 1.0;
    // The reverse of format_money: "$1,001" at a rate of 2 is 500.5 and becomes 501.
    double amount = round_to_whole(static_cast<double>(value) / rate);
    // Written as a negated comparison so that a value that compares with nothing would also be
    // caught before the cast. Amounts out of range stop at the limit instead of wrapping.
    if (!(amount <= INT32_MAX))
        return INT32_MAX;
    if (!(amount >= INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(amount);
}

double parse_decimal_text(const char* text, DATABASE* database)
{
    if (!text || !*text)
        return 0.0;
    std::string rest = text;
    remove_first(rest, "$");
    remove_first(rest, "\xA3");
    // Unlike in parse_money_text the point stays, since here it marks the decimals: "$2,500.5" is
    // 2500.5.
    remove_all(rest, ',');
    const double value = leading_decimal(rest);
    double rate = currency_rate(database);
    // A world without a rate shows its amounts as they are; dividing by 0
    // would give the page an infinite amount.
    if (!std::isfinite(rate) || rate == 0.0)
        rate = 1.0;
    // A tiny rate, or a huge number typed, overflows: no amount at all.
    const double amount = value / rate;
    return std::isfinite(amount) ? amount : 0.0;
}

// ---- Games and persons -------------------------------------------------------------

SCHEDULED_GAME* find_last_game_of_team(DATABASE* database, int32_t team_id)
{
    database = or_current(database);
    if (!database || !database->world)
        return nullptr;
    const PTRARRAY& games = database->world->scheduled_games;
    SCHEDULED_GAME* last = nullptr;
    auto date_key = [](const SCHEDULED_GAME* game) {
        // Packs the date into one number that sorts like the date, as months stay below 13 and
        // days below 32. 2031-05-20 gives 845076 and 2031-04-30 gives 845054.
        return (int64_t(game->year) * 13 + game->month) * 32 + game->day;
    };
    // The list need not be in date order, so the whole of it is searched. Going backwards with a
    // strict comparison keeps, of two games on one day, the one further down the list.
    for (int32_t i = games.count - 1; i >= 0; --i) {
        auto* game = static_cast<SCHEDULED_GAME*>(games.get(i));
        if (!game || !game->played || game->deleted || (game->home_team != team_id && game->away_team != team_id))
            continue;
        if (!last || date_key(game) > date_key(last))
            last = game;
    }
    return last;
}

// The three kinds are numbered separately, so id 1 may be a player, a coach and a manager at once;
// an id means nothing without its kind.
PERSON* get_person_by_kind(int32_t id, int32_t kind)
{
    DATABASE* database = current_database;
    if (!database)
        return nullptr;
    switch (kind) {
    case 0:
        return database->get_player(id);
    case 1:
        return database->get_coach(id);
    case 2:
        return database->get_human_manager(id);
    default:
        return nullptr;
    }
}

void describe_save(DATABASE* database, KELM_STRING* text)
{
    if (!database || !text)
        return;
    LEAGUE* main = DATABASE::get_main_league(database);
    // set replaces whatever the caller's string held, so the string can be reused from one save to
    // the next. With a null database it is left untouched.
    text->set(main ? main->name.c_str() : "");
    if (database->world) {
        text->append(", ");
        text->append(get_date_text(database->world->current_date, 2));
    }
}

// ---- Report pictures -------------------------------------------------------------

void refresh_league_report_images()
{
    DATABASE* database = current_database;
    // The macro is checked before it is used below; without it, or without an images folder to
    // copy to, there is nothing to do.
    if (!database || !database->images_folder || !path_macro_exists("$MYCUSTDATA"))
        return;
    FOLDER source;
    if (!source.set_to_macro("$MYCUSTDATA", false) || !source.enter_sub_folder("templates", true) ||
        !source.enter_sub_folder("images", true))
        return;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&source, nullptr, false);
    if (!search)
        return;
    FOLDER_SEARCH_ENTRY entry;
    // Takes plain files only: folders and hidden files are passed over. A file keeps its name, so
    // it replaces the picture of that name in the league's folder.
    while (search->get_next(&entry))
        if (!entry.is_directory && !entry.is_hidden)
            source.copy_file(entry.name, database->images_folder, entry.name);
    // Every search that begin handed out must be ended here, which is why nothing returns from
    // inside the loop.
    FOLDER_SEARCH::end(search);
}

// ---- Id updates after a purge ----------------------------------------------------

void update_ids_in_trades_and_messages(DATABASE* database, const ID_CHANGE_MAP* map)
{
    // Runs once per purge, after the teams have their new numbers. A second run could map an id
    // that is already new, where it happens to equal another record's old id.
    if (!database)
        return;
    PTRARRAY& trades = database->trades;
    // The index moves on inside the body, because removing a trade brings the next one to the same
    // place.
    for (int32_t i = 0; i < trades.count;) {
        TRADE* trade = static_cast<TRADE*>(trades.get(i));
        if (!trade) {
            ++i;
            continue;
        }
        // The ids have to be mapped before the check below, since get_team knows the teams by
        // their new numbers.
        for (int32_t& team_id : trade->team_id)
            team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
        // Both sides must exist. A trade with team ids 0 and 0 goes as well, as no team has that
        // id.
        if (!database->get_team(trade->team_id[0]) || !database->get_team(trade->team_id[1])) {
            // The list owns its trades: removing one frees it.
            trades.remove_at(i);
            continue;
        }
        for (auto& side : trade->player_id)
            for (int32_t& player_id : side)
                player_id = map_changed_id(player_id, ID_KIND_PLAYER, map);
        ++i;
    }
    // Messages are only renumbered, never removed, even if a team or player they name is gone.
    for (int32_t i = 0; i < database->messages.count; ++i) {
        MAIL_MESSAGE* message = static_cast<MAIL_MESSAGE*>(database->messages.get(i));
        if (!message)
            continue;
        for (int32_t& player_id : message->player_id)
            player_id = map_changed_id(player_id, ID_KIND_PLAYER, map);
        for (int32_t& team_id : message->team_id)
            team_id = map_changed_id(team_id, ID_KIND_TEAM, map);
    }
}

void DATABASE::set_name(const char* text)
{
    // Changes the shown name only; folder_name stays, so the game is still found in the folder it
    // was opened with.
    league_name.set(text ? text : "");
}

void DATABASE::get_folder_name(KELM_STRING* out) const
{
    if (out)
        out->set(folder_name.c_str());
}
