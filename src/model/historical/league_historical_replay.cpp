// The replay of a historical league's real transactions and line-ups.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/historical/db_entry.h"
#include "model/league/league.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/mail/award_news.h"
#include "model/mail/owner_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/dated_order.h"
#include "platform/kelm_string.h"
#include "platform/progress_dialog.h"

namespace {

// A year that parse_date cannot read becomes 0 and falls under this bound, so such a record is
// dropped even if the league's historical_year were 0 too.
constexpr int32_t FIRST_HISTORICAL_YEAR = 1800;  // years up to it name no season
// Belongs to the numbering of add_league_transaction, not to the TYPE_ values below, where a
// retirement is 8.
constexpr uint8_t LEAGUE_TRANS_RETIREMENT = 6;

// The outcome that applying a record leaves in its status. A record whose player is not found
// keeps the status it had.
enum : uint8_t {
    STATUS_DONE = 1,
    STATUS_CLUB_NOT_FOUND = 3,
    STATUS_NOT_TAKEN = 5,
    STATUS_RETIRED = 6,
};

// These numbers are stored in each record's type, and TRANSACTION_CODES repeats them as bare
// literals, so a renumbering must be made in both places.
enum : uint8_t {
    TYPE_SIGNING = 0,
    TYPE_GRANTED_FREE_AGENCY = 1,
    TYPE_SOLD = 2,
    TYPE_SOLD_RETURN = 3,
    TYPE_TRADED = 4,
    TYPE_TRADE_RETURN = 5,
    TYPE_EXPANSION_DRAFT = 6,
    TYPE_RELEASED = 7,
    TYPE_RETIRED = 8,
    TYPE_WAIVERS = 9,
    TYPE_WAIVERS_RETURN = 10,
    TYPE_RULE5_DRAFT = 11,
    TYPE_RULE5_RETURN = 12,
    TYPE_OTHER_MOVE = 13,
    TYPE_OTHER_RETURN = 14,
};

// The codes in the order they are compared: the first match wins, so "LR"
// is a sold player's return and never the later "other" return.
struct TRANSACTION_CODE {
    const char* code;
    uint8_t type;
};
// The codes must be in upper case and at most seven characters long, because transaction_type_of
// compares them with an upper-cased copy in an eight-byte buffer.
constexpr TRANSACTION_CODE TRANSACTION_CODES[] = {
    {"F", 0},   {"FA", 0},  {"FB", 0},  {"FC", 0}, {"FO", 0}, {"VG", 0}, {"FG", 1}, {"P", 2},
    {"L", 2},   {"C", 2},   {"PR", 3},  {"LR", 3}, {"CR", 3}, {"T", 4},  {"TR", 5}, {"X", 6},
    {"XM", 6},  {"XP", 6},  {"R", 7},   {"V", 7},  {"Z", 8},  {"W", 9},  {"WR", 10}, {"D", 11},
    {"DR", 12}, {"J", 13},  {"M", 13},  {"TP", 13}, {"U", 13}, {"WF", 13}, {"MR", 14}, {"XR", 14},
    {"LR", 14},
};

// Team lines (old club, new club) and history lines of the moves, by type.
struct MOVE_TEXTS {
    uint8_t type;
    const char* old_club;  // %t1 = the club he goes to
    const char* new_club;  // %t1 = the club he comes from
    const char* history;   // %t1 = from, %t2 = to
};
// Each type that is_move accepts needs a row here; without one, apply would find no texts and
// leave the record without effect. For a sale from BOS to NYA, the old club reads "Sold %p to
// NYA.", the new one "Purchased %p from BOS." and the history "Was purchased by NYA from BOS".
constexpr MOVE_TEXTS MOVE_LINES[] = {
    {TYPE_OTHER_MOVE, "Sent %p to %t1.", "Obtained %p from %t1.", "Was obtained by %t2 from %t1"},
    {TYPE_SOLD, "Sold %p to %t1.", "Purchased %p from %t1.", "Was purchased by %t2 from %t1"},
    {TYPE_TRADED, "Traded %p to %t1.", "Received %p from %t1 via trade.", "Was traded by %t1 to %t2"},
    {TYPE_WAIVERS, "Lost %p to %t1 via waivers.", "Received %p from %t1 via waiver pick.",
     "Picked off waivers by %t2 from %t1"},
    {TYPE_RULE5_DRAFT, "Lost %p to %t1 in Rule-5 draft.", "Picked %p from %t1 in Rule-5 draft.",
     "Drafted by %t2 in Rule-5 draft from %t1"},
    {TYPE_EXPANSION_DRAFT, "Lost %p to %t1 in expansion draft.", "Picked %p from %t1 in expansion draft.",
     "Drafted by %t2 in expansion draft from %t1"},
};
// Shared by all return types. Its type of 0 is only a filler: apply_move looks at the record's
// type, never at this one.
constexpr MOVE_TEXTS RETURN_LINES = {0, "Returned %p to %t1", "Received %p from %t1.", "Was returned to %t2 by %t1"};

// The texts of the leaving types: the team's line and the history line
// (%t2 = the team's name).
struct LEAVING_TEXTS {
    uint8_t type;
    const char* team;
    const char* history;
};
// Must cover every type that apply hands to apply_leaving, which uses the row it finds without
// testing for null.
constexpr LEAVING_TEXTS LEAVING_LINES[] = {
    {TYPE_GRANTED_FREE_AGENCY, "Lost %p to free agency.", "Was granted free agency by %t2."},
    {TYPE_RELEASED, "Released %p.", "Was released by %t2."},
    {TYPE_RETIRED, "%p decided to retire.", "Retired from professional baseball."},
};

// -1 for a code outside the table.
int32_t transaction_type_of(const char* code)
{
    // Zero-filled, so a copy of up to seven characters is always terminated. "fg" becomes "FG" and
    // gives type 1.
    char upper[8] = {};
    const size_t n = std::strlen(code);
    // Eight or more characters would leave no room for the terminator, and no code in the table is
    // that long.
    if (n == 0 || n >= sizeof upper)
        return -1;
    for (size_t i = 0; i < n; ++i)
        upper[i] = (code[i] >= 'a' && code[i] <= 'z') ? static_cast<char>(code[i] - 'a' + 'A') : code[i];
    for (const TRANSACTION_CODE& c : TRANSACTION_CODES)
        if (std::strcmp(c.code, upper) == 0)
            return c.type;
    return -1;
}

// is_move, is_return, the signing and the three leaving types together cover 0 to 14 without
// overlap, so apply finds exactly one branch for each type the code table can give.
bool is_move(uint8_t type)
{
    return type == TYPE_SOLD || type == TYPE_TRADED || type == TYPE_EXPANSION_DRAFT || type == TYPE_WAIVERS ||
           type == TYPE_RULE5_DRAFT || type == TYPE_OTHER_MOVE;
}

bool is_return(uint8_t type)
{
    return type == TYPE_SOLD_RETURN || type == TYPE_TRADE_RETURN || type == TYPE_WAIVERS_RETURN ||
           type == TYPE_RULE5_RETURN || type == TYPE_OTHER_RETURN;
}

// Month, day and year separated by "/"; what cannot be a date part reads 0.
CALENDAR_DATE parse_date(const char* text)
{
    // Month, day and year in the order of the text: "4/13/1927" gives 4, 13 and 1927. Parts that
    // are not reached stay 0, so "4/13" has the year 0.
    int32_t parts[3] = {};
    const char* p = text ? text : "";
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        const long value = std::strtol(p, &end, 10);
        // strtol returns the limit of long when a number overflows, so the range test turns such
        // input into 0 before the narrowing cast.
        parts[i] = (value > -100000 && value < 100000) ? static_cast<int32_t>(value) : 0;
        // The search starts where the number ended, so stray characters after it are skipped up to
        // the next slash.
        const char* slash = std::strchr(end, '/');
        if (!slash)
            break;
        p = slash + 1;
    }
    CALENDAR_DATE date;
    // set_date takes month, year, day, which is why the third part is passed before the second.
    date.set_date(parts[0], parts[2], parts[1]);
    return date;
}

// A record with too few fields gives null here; the empty text lets strlen, atoi and the string
// setters take the result directly, and atoi then yields 0.
const char* field_or_empty(const DB_ENTRY& entry, int32_t n)
{
    const char* field = db_entry_field(&entry, n);
    return field ? field : "";
}

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// An open historical file: the record count read, new texts made at their
// smallest size, the progress dialog open. Everything is undone when it goes.
class HISTORICAL_FILE_READ {
public:
    // The step must be at least 2: the count is divided by it, and with 1 the remainder tested in
    // next would never be 1.
    HISTORICAL_FILE_READ(const LEAGUE* league, const char* name, const char* progress_text, int32_t step)
        : step_every(step)
    {
        DATABASE* database = current_database;
        if (!point_historical_import_folder(database, league))
            return;
        file = open_data_file(&database->historical_import.hist_folder, name, DATA_FILE_READ, 0);
        // Each record takes at least its code and length: a count beyond
        // what the file can hold is a damaged file.
        if (!file || !read_long(file, &count) || count < 0 || count > file->remaining() / 3) {
            // The file may already be open at this point. It stays in the member for the
            // destructor to close, while opened remains false and next returns nothing.
            count = 0;
            return;
        }
        // The default is global, so it is lowered only once no early return can follow; opened
        // then tells the destructor that there is a saved value to put back.
        saved_minimum = default_string_minimum;
        default_string_minimum = 1;
        open_progress_bar_dialog("Please wait...", progress_text, count / step_every, false);
        opened = true;
    }
    ~HISTORICAL_FILE_READ()
    {
        if (opened) {
            default_string_minimum = saved_minimum;
            close_progress_bar_dialog();
        }
        // Outside the test of opened, because a file whose count was refused is open too and has
        // to be closed.
        DATA_FILE* open = file;
        close_data_file(&open);
    }
    // A copy would close the same file and restore the same global a second time.
    HISTORICAL_FILE_READ(const HISTORICAL_FILE_READ&) = delete;
    HISTORICAL_FILE_READ& operator=(const HISTORICAL_FILE_READ&) = delete;

    // Tells whether records can be read, not merely whether the file opened: it is false as well
    // when the count was refused.
    bool is_open() const { return opened; }

    // The next record into the entry; false at the end or at the first
    // record that cannot be read.
    bool next(DB_ENTRY* entry)
    {
        // The order matters: no read is tried on a refused file or past the count. A failed read
        // does not advance the position and ends the caller's loop, so the records before the
        // damage are kept.
        if (!opened || read >= count || !entry->get_from_data_device(file))
            return false;
        ++read;
        // Moves the bar at the first record of each group: with a step of 100, at records 1, 101
        // and 201.
        if (read % step_every == 1)
            step_progress_bar();
        return true;
    }

private:
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    int32_t read = 0;
    int32_t step_every = 100;
    int32_t saved_minimum = 0;
    bool opened = false;
};

// The league's players by historical id, the first live one of each id as
// the database's own search finds him; built once per load.
class PLAYER_INDEX {
public:
    // The keys are views into the players' own id texts, not copies. The index is therefore valid
    // only while no player is deleted and no historical id changes, which holds during a load.
    explicit PLAYER_INDEX(const DATABASE* database)
    {
        if (!database)
            return;
        by_id.reserve(static_cast<size_t>(database->players.count));
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(database->players.data[i]);
            // emplace leaves an existing key alone, so of two live players with the same id the
            // earlier one in the list stays.
            if (player && !player->deleted)
                by_id.emplace(std::string_view(player->historical_id.c_str()), player);
        }
    }
    // An exact comparison, so an id that differs only in case is not found.
    bool contains(const char* hist_id) const { return by_id.count(std::string_view(hist_id)) != 0; }

private:
    std::unordered_map<std::string_view, PLAYER*> by_id;
};

// The text with each token replaced; tokens not given stay as they are.
std::string fill_tokens(const char* text, const char* player_tag, const char* t1, const char* t2)
{
    // Inserted text is never scanned again, so a percent sign in a club's name cannot be taken for
    // a token. "Sold %p to %t1." with t1 = "BOS" becomes "Sold", the player's tag and "to BOS.";
    // with a null t1 the token would stay in the line.
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] == 'p') {
            out += player_tag;
            // Stops on the last character of the token; the loop's own increment then steps past
            // it.
            ++p;
        } else if (p[0] == '%' && p[1] == 't' && p[2] == '1' && t1) {
            out += t1;
            p += 2;
        } else if (p[0] == '%' && p[1] == 't' && p[2] == '2' && t2) {
            out += t2;
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

// The line goes to the team's transaction log and, when given, to one of
// its two lists of the day.
void log_team_line(TEAM* team, const std::string& line, KELM_STRING TEAM::*list)
{
    // The log line is written in any case. The list is a pointer to a member, so one function
    // serves both players_lost and players_received; the texts collected there last until
    // apply_historical_transactions empties them.
    team->add_transaction_file_line(line.c_str());
    if (list) {
        (team->*list).append(line.c_str());
        (team->*list).append("\n");
    }
}

// Applies one record at a time and writes the outcome into its status. It owns neither the league
// nor the database, and lives only for one call of apply_historical_transactions.
class HISTORICAL_REPLAY {
public:
    HISTORICAL_REPLAY(LEAGUE* replaying, DATABASE* owner) : league(replaying), database(owner) {}

    void apply(LEAGUE_HISTORICAL_TRANSACTION* record);

private:
    TEAM* find_club(const char* text) const;
    TEAM* current_team(const PLAYER* player) const;
    void apply_signing(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player);
    void apply_leaving(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player);
    void apply_move(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player, const MOVE_TEXTS& texts);
    void retire(PLAYER* player, int32_t old_team_id);

    LEAGUE* league;
    DATABASE* database;
};

// The league's active clubs by historical team id, then any club of that
// name, then the league's clubs by historical franchise id.
TEAM* HISTORICAL_REPLAY::find_club(const char* text) const
{
    // An empty text names no club; without this test it could match a team whose name is empty.
    if (!text || !text[0])
        return nullptr;
    if (TEAM* team = database->find_team_by_hist_id(text, league->league_id, false))
        return team;
    // This step looks through the whole database, so a team of another league can match by name,
    // whereas the searches before and after it are given this league's id.
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (team && !team->deleted && team->name.equals(text))
            return team;
    }
    return database->find_team_by_hist_franchise_id(text, league->league_id, false);
}

// Null for a free agent, whose team_id is 0, and also for a player whose club is deleted; callers
// then skip the removal and the old club's lines.
TEAM* HISTORICAL_REPLAY::current_team(const PLAYER* player) const
{
    if (player->team_id == 0)
        return nullptr;
    TEAM* team = database->get_team(player->team_id);
    return team && !team->deleted ? team : nullptr;
}

void HISTORICAL_REPLAY::apply(LEAGUE_HISTORICAL_TRANSACTION* record)
{
    PLAYER* player = database->find_player_by_hist_id(record->player_hist_id.c_str());
    // The player was there when the list was loaded but may have gone since; his record is passed
    // over.
    if (!player)
        return;
    // Nothing brings a retired player back, not even a signing. The test also keeps a retirement
    // from being carried out twice when the same day is applied again.
    if (player->retired) {
        record->status = STATUS_RETIRED;
        return;
    }
    const uint8_t type = record->type;
    if (type == TYPE_SIGNING) {
        apply_signing(record, player);
    } else if (type == TYPE_GRANTED_FREE_AGENCY || type == TYPE_RELEASED || type == TYPE_RETIRED) {
        apply_leaving(record, player);
    } else if (is_move(type)) {
        // Finds the texts of this type; as each type has one row, apply_move runs once.
        for (const MOVE_TEXTS& texts : MOVE_LINES)
            if (texts.type == type)
                apply_move(record, player, texts);
    } else if (is_return(type)) {
        apply_move(record, player, RETURN_LINES);
    }
}

void HISTORICAL_REPLAY::apply_signing(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player)
{
    // Copied before any club changes, so the old and the new club's lines show the same tag.
    const std::string tag = player->get_link_tag(true).c_str();
    if (TEAM* old_team = current_team(player)) {
        // A signing with the club he plays for is already done: replaying
        // a day twice must not sign him again.
        if (find_club(record->to_team.c_str()) == old_team) {
            record->status = STATUS_DONE;
            return;
        }
        player->remove_from_team(old_team);
        log_team_line(old_team, fill_tokens("Lost %p to free agency.", tag.c_str(), nullptr, nullptr),
                      &TEAM::players_lost);
        player->add_history_line("Was granted free agency.", HISTORY_GENERAL);
    }
    // Happens before the new club is looked up, so when the club is not found or does not take
    // him, the player is left a free agent and not with his old club.
    player->make_free_agent();
    TEAM* new_team = find_club(record->to_team.c_str());
    if (!new_team) {
        record->status = STATUS_CLUB_NOT_FOUND;
        return;
    }
    if (!new_team->sign_player(player)) {
        record->status = STATUS_NOT_TAKEN;
        return;
    }
    record->status = STATUS_DONE;
    // No list is given, so a signing appears in the new club's log but not among the players
    // received that feed the day's news.
    log_team_line(new_team, fill_tokens("Signed free agent %p.", tag.c_str(), nullptr, nullptr), nullptr);
    // The history shows the club as the record writes it, not the name of the team that was found.
    player->add_history_line(fill_tokens("Was signed by %t1", tag.c_str(), record->to_team.c_str(), nullptr).c_str(),
                             HISTORY_GENERAL);
}

void HISTORICAL_REPLAY::apply_leaving(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player)
{
    // Cannot stay null here, because apply sends only the three types that LEAVING_LINES holds.
    const LEAVING_TEXTS* texts = nullptr;
    for (const LEAVING_TEXTS& t : LEAVING_LINES)
        if (t.type == record->type)
            texts = &t;
    // Stays 0 for a player without a club, and is passed on in that form to the league's
    // retirement entry.
    int32_t old_team_id = 0;
    if (TEAM* old_team = current_team(player)) {
        old_team_id = old_team->team_id;
        // The tag and the club's name are taken while he is still on the team, since both lines
        // are written after the removal.
        const std::string tag = player->get_link_tag(true).c_str();
        const std::string team_name = old_team->get_team_name(false);
        player->remove_from_team(old_team);
        log_team_line(old_team, fill_tokens(texts->team, tag.c_str(), nullptr, nullptr), &TEAM::players_lost);
        player->add_history_line(fill_tokens(texts->history, tag.c_str(), nullptr, team_name.c_str()).c_str(),
                                 HISTORY_GENERAL);
    }
    // Also done when he had no club: no line is written then, so a release applied twice on one
    // day is logged once.
    record->status = STATUS_DONE;
    player->make_free_agent();
    if (record->type == TYPE_RETIRED)
        retire(player, old_team_id);
}

void HISTORICAL_REPLAY::retire(PLAYER* player, int32_t old_team_id)
{
    // The retirement year is that of the game's calendar, not of the record; without a world it is
    // 0.
    const int32_t year = database->world ? database->world->current_date.year : 0;
    player->retired = 1;
    player->retirement_year = static_cast<int16_t>(year);
    // Immediate induction only: the league must have no waiting years, he must not be a member
    // yet, and he must meet its standards. With a waiting period, retiring does nothing more about
    // the Hall of Fame here.
    if (league->hof_waiting_years == 0 && !player->hall_of_fame && league->meets_hall_of_fame_standards(player)) {
        send_hall_of_fame_message(player, league);
        player->induct_into_hall_of_fame(year);
        player->add_history_line("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
    }
    add_league_transaction(league, player->id, 0, LEAGUE_TRANS_RETIREMENT, old_team_id, "");
}

void HISTORICAL_REPLAY::apply_move(LEAGUE_HISTORICAL_TRANSACTION* record, PLAYER* player, const MOVE_TEXTS& texts)
{
    const std::string tag = player->get_link_tag(true).c_str();
    // Both pointers refer to texts held by the record, which stay valid because only its status
    // changes below.
    const char* from = record->from_team.c_str();
    const char* to = record->to_team.c_str();
    // The club that loses him is the one he plays for in the game, whatever the record says. If
    // the record sells him from BOS to NYA but he is with PHA, PHA loses him and logs the sale,
    // while NYA's line and his history still name BOS.
    if (TEAM* old_team = current_team(player)) {
        // A move to the club he already plays for only records the outcome.
        if (find_club(to) == old_team) {
            record->status = STATUS_DONE;
            return;
        }
        player->remove_from_team(old_team);
        log_team_line(old_team, fill_tokens(texts.old_club, tag.c_str(), to, nullptr), &TEAM::players_lost);
    }
    // As with a signing, he is already free when the new club is sought, so both failures below
    // leave him without a club.
    player->make_free_agent();
    TEAM* new_team = find_club(to);
    if (!new_team) {
        record->status = STATUS_CLUB_NOT_FOUND;
        return;
    }
    if (!new_team->add_player_to_roster_lists(player)) {
        record->status = STATUS_NOT_TAKEN;
        return;
    }
    record->status = STATUS_DONE;
    // Unlike a signing, a move enters the new club's list of players received and so can reach its
    // news.
    log_team_line(new_team, fill_tokens(texts.new_club, tag.c_str(), from, nullptr), &TEAM::players_received);
    player->add_history_line(fill_tokens(texts.history, tag.c_str(), from, to).c_str(), HISTORY_GENERAL);
    // Set only after the new club has taken him, so a failed draft leaves the flag as it was.
    if (record->type == TYPE_RULE5_DRAFT)
        player->must_be_active = 1;
}

}  // namespace

void LEAGUE::clear_historical_transactions()
{
    historical_transactions.clear();
}

void LEAGUE::clear_historical_lineups()
{
    historical_lineups.clear();
}

void LEAGUE::load_historical_transactions(bool creation)
{
    // Clearing comes before any test, so a load that stops early leaves an empty list and not the
    // records of an earlier load.
    clear_historical_transactions();
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const CALENDAR_DATE today = database->world->current_date;
    {
        // The inner block closes the progress dialog and restores the string default before any
        // transaction is applied below.
        HISTORICAL_FILE_READ file(this, "historical_transactions.hvx", "Loading Transactions Database", 100);
        if (!file.is_open())
            return;
        const PLAYER_INDEX players(database);
        DB_ENTRY entry;
        while (file.next(&entry)) {
            CALENDAR_DATE date = parse_date(db_entry_field(&entry, 1));
            const int32_t type = transaction_type_of(field_or_empty(entry, 2));
            if (type < 0)
                continue;
            // Expansion drafts are placed on 1 November of their year whatever day the file gives:
            // 10/14/1960 becomes 11/1/1960. This must come before the tests below, which then
            // judge the new date.
            if (type == TYPE_EXPANSION_DRAFT)
                date.set_date(11, date.year, 1);
            // Keeps only the season the league is replaying; a date without a readable year fails
            // the first half.
            if (date.year <= FIRST_HISTORICAL_YEAR || date.year != historical_year)
                continue;
            // Drops what lies before today but keeps today's records, which the call at the end
            // applies at once when no league is being created.
            if (!today.is_on_or_before_day(date))
                continue;
            // While the league is being created, records before its start date are left out as
            // well, provided that date is set.
            if (creation && start_date.is_set() && !start_date.is_on_or_before_day(date))
                continue;
            const char* hist_id = field_or_empty(entry, 0);
            // Records of players who are not in the game are dropped here, so apply seldom has to
            // pass over one.
            if (!players.contains(hist_id))
                continue;
            auto* record = new LEAGUE_HISTORICAL_TRANSACTION;
            record->player_hist_id.set(hist_id);
            record->date = date;
            record->type = static_cast<uint8_t>(type);
            record->from_team.set(field_or_empty(entry, 3));
            record->to_team.set(field_or_empty(entry, 4));
            historical_transactions.add(record);
        }
        // Puts the list in date order, since the file need not be; apply_historical_transactions
        // then meets the records of a day in list order.
        sort_list(&historical_transactions, compare_dated_records<LEAGUE_HISTORICAL_TRANSACTION>, 1);
    }
    // During creation the list is only filled; nothing is carried out from here.
    if (!creation)
        apply_historical_transactions();
}

void LEAGUE::load_historical_lineups()
{
    clear_historical_lineups();
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const CALENDAR_DATE today = database->world->current_date;
    HISTORICAL_FILE_READ file(this, "historical_lineups.hvx", "Loading Lineups Database", 1000);
    if (!file.is_open())
        return;
    DB_ENTRY entry;
    while (file.next(&entry)) {
        const CALENDAR_DATE date = parse_date(db_entry_field(&entry, 0));
        if (date.year <= FIRST_HISTORICAL_YEAR || date.year != historical_year)
            continue;
        // Stricter than for transactions: today's line-ups are dropped too, and only later days
        // are kept.
        if (date.is_on_or_before_day(today))
            continue;
        auto* record = new LEAGUE_HISTORICAL_LINEUP;
        record->date = date;
        // An empty or unreadable game number becomes 0, and the cast keeps only the low eight
        // bits.
        record->game_number = static_cast<uint8_t>(std::atoi(field_or_empty(entry, 1)));
        record->first_club.set(field_or_empty(entry, 2));
        record->second_club.set(field_or_empty(entry, 3));
        record->first_starter.set(field_or_empty(entry, 4));
        record->second_starter.set(field_or_empty(entry, 5));
        // Fields 6 to 23 are the second batting order, 24 to 41 the first.
        for (int32_t spot = 0; spot < HISTORICAL_LINEUP_SPOTS; ++spot) {
            // Player and position alternate: spot 0 reads fields 6 and 7, spot 8 fields 22 and 23.
            // The first club's order begins 18 fields later, with spot 0 at 24 and 25. The second
            // club's order comes first in the record, although the clubs and starters in fields 2
            // to 5 begin with the first club.
            record->second_order_players[spot].set(field_or_empty(entry, 6 + 2 * spot));
            record->second_order_positions[spot] =
                static_cast<uint8_t>(std::atoi(field_or_empty(entry, 7 + 2 * spot)));
            record->first_order_players[spot].set(field_or_empty(entry, 24 + 2 * spot));
            record->first_order_positions[spot] =
                static_cast<uint8_t>(std::atoi(field_or_empty(entry, 25 + 2 * spot)));
        }
        historical_lineups.add(record);
    }
    sort_list(&historical_lineups, compare_dated_records<LEAGUE_HISTORICAL_LINEUP>, 1);
}

void LEAGUE::apply_historical_transactions()
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return;
    const CALENDAR_DATE today = database->world->current_date;
    HISTORICAL_REPLAY replay(this, database);
    // Applied records stay in the list, so calling this twice on one day meets them again; the
    // checks for the current club and for retirement keep a finished move from being repeated.
    for (int32_t i = 0; i < historical_transactions.count; ++i) {
        auto* record = static_cast<LEAGUE_HISTORICAL_TRANSACTION*>(historical_transactions.data[i]);
        if (record && same_day(record->date, today))
            replay.apply(record);
    }
    // A second pass after all records, so that a club's news holds the whole day's arrivals and
    // departures in one piece.
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team || team->league_id != league_id)
            continue;
        // Only clubs run by a human get the news, and only on a day when someone came or went.
        if (team->human_team && (!team->players_received.is_empty() || !team->players_lost.is_empty()))
            compose_historical_transaction_news(team);
        // Here empty() clears the text, while is_empty() above tests it. The lists are cleared for
        // computer-run clubs too, because log_team_line fills them for every club; otherwise
        // today's lines would turn up again in a later day's news.
        team->players_received.empty();
        team->players_lost.empty();
    }
}
