/*
 * Turns a league's schedule into an XML file and reads such a file back into plain game items.
 * Writing goes from the world's game list through a sort by date to one GAME line per game, first
 * into a side file that then takes the final name. Both directions rest on one team order, in
 * which a team's 1-based position stands for its id. Reading is driven by the XML parser, which
 * calls start_tag for each element; the parser object gathers header values, items and damage
 * flags, and its user has to ask for the damage once the parse is over.
 */
#include "model/season/schedule_file.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/schedule_entry_order.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/text_file.h"

namespace {

constexpr const char* EXPORT_LOG = "export_schedule";

// 1-based position of the team in the order; 0 when it is not there.
int32_t team_number(const std::vector<SCHEDULE_FILE_TEAM>& order, int32_t team_id)
{
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].team_id == team_id)
            return int32_t(i) + 1;
    // 0 is free to mean "not found" because real positions start at 1. In the file itself 0 stands
    // for an all-star side, so a game with a missing team must not be written with it.
    return 0;
}

void append_attribute(std::string* line, const char* name, int32_t value)
{
    *line += ' ';
    *line += name;
    *line += "=\"";
    *line += std::to_string(value);
    *line += '"';
}

// False means a failed write and stops at once. A game that cannot be expressed in the file is
// only skipped with a note, so it does not fail the export.
bool write_schedule_body(TEXT_FILE* file, LEAGUE& league, WORLD& world)
{
    std::string head = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\"";
    head += league.get_schedule_key(-1, false, false).c_str();
    head += '"';
    append_attribute(&head, "inter_league", league.rules_schedule_inter_league ? 1 : 0);
    append_attribute(&head, "balanced_games", league.rules_schedule_balanced ? 1 : 0);
    append_attribute(&head, "games_per_team", league.rules_schedule_games_per_team);
    // The attribute is left out when the rule is off, so a file without it says that no weekday is
    // asked for.
    if (league.rules_schedule_force_start_day)
        append_attribute(&head, "preferred_start_day", league.rules_schedule_preferred_start_day);
    head += ">\n\t<GAMES>\n";
    if (!file->write_text(head.c_str()))
        return false;

    const std::vector<SCHEDULE_FILE_TEAM> order = schedule_file_team_order(league, -1);
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
        if (game && !game->deleted && game->league_id == league.league_id)
            games.push_back(game);
    }
    // The stable sort keeps games of the same day in list order, so the same list gives the same
    // file each time.
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
        return compare_schedule_entries(a->year, a->month, a->day, b->year, b->month, b->day) < 0;
    });

    // Day numbers are whole days since the start: counting by day of year
    // would need a fixed 365 for a season across the new year and be a day
    // off after a leap year.
    CALENDAR_DATE start;
    start.set_date(league.start_date.month, league.start_date.year, league.start_date.day);
    for (const SCHEDULED_GAME* game : games) {
        const CALENDAR_DATE date = game->get_date();
        // Day numbers start at 1 on the start date, so an earlier game has no number a reader
        // could place. A missing date on either side leaves nothing to count from.
        if (!date.is_set() || !start.is_set() || date.is_earlier_than(start)) {
            KELM_STRING note("game ");
            note.append_int(game->game_id);
            note.append(" is not after the start date; left out");
            add_to_log_file(EXPORT_LOG, note.c_str());
            continue;
        }
        // The start date itself is day 1, hence the added one: from 30 December to 2 January are
        // three days, which gives day 4.
        const int32_t day = date.days_since(start) + 1;
        // The reader keeps days in 16 bits and refuses the whole file over one larger number, so
        // leaving out this game keeps the rest readable.
        if (day > INT16_MAX) {
            add_to_log_file(EXPORT_LOG, "game too far after the start date; left out");
            continue;
        }
        int32_t away = 0;
        int32_t home = 0;
        // An all-star game has no clubs to look up. It keeps 0 for both sides, which the check for
        // missing teams would otherwise reject.
        if (game->game_type != GAME_TYPE_ALL_STAR) {
            away = team_number(order, game->away_team);
            home = team_number(order, game->home_team);
            if (away == 0 || home == 0) {
                error_msgbox("export_schedule - could not find team id");
                continue;
            }
        }
        std::string line = "\t\t<GAME";
        append_attribute(&line, "day", day);
        append_attribute(&line, "time", game->time);
        append_attribute(&line, "away", away);
        append_attribute(&line, "home", home);
        // A regular season game goes without a type, and the reader then leaves the item's type at
        // 0.
        if (game->game_type != GAME_TYPE_REGULAR_SEASON)
            append_attribute(&line, "type", game->game_type);
        line += " />\n";
        if (!file->write_text(line.c_str()))
            return false;
    }
    return file->write_text("\t</GAMES>\n</SCHEDULE>\n");
}

}  // namespace

std::vector<SCHEDULE_FILE_TEAM> schedule_file_team_order(const LEAGUE& league, int32_t sub_league_index)
{
    // The lower-cased name is kept beside the team, so it is fetched once per team and not in each
    // comparison of the sort.
    struct NAMED {
        SCHEDULE_FILE_TEAM team;
        KELM_STRING sort_name;
    };
    std::vector<NAMED> named;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s) {
        // A negative index lets every sub-league through. With a single one chosen, s keeps its
        // real index in the entry, but positions in the result still start at 1.
        if (sub_league_index >= 0 && s != sub_league_index)
            continue;
        const SUB_LEAGUE* sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->divisions.count; ++d) {
            const DIVISION* division = sub_league->get_division(d);
            for (int32_t t = 0; division && t < division->team_ids.count; ++t) {
                NAMED entry{{s, d, division->get_team_id(t)}, KELM_STRING()};
                // A team's number depends on its present name: after a renaming, files exported
                // earlier can point to other teams of that division.
                entry.sort_name.set(DATABASE::get_team_name(entry.team.team_id, current_database, false));
                entry.sort_name.to_lower();
                named.push_back(entry);
            }
        }
    }
    // The third field is 0 on both sides, so only sub-league and division count before the names.
    // strcmp compares bytes, where "B" sorts before "a"; the lower-casing puts "atlanta" before
    // "boston" however they are written.
    std::stable_sort(named.begin(), named.end(), [](const NAMED& a, const NAMED& b) {
        const int fields =
            compare_schedule_entries(a.team.sub_league, a.team.division, 0, b.team.sub_league, b.team.division, 0);
        return fields != 0 ? fields < 0 : std::strcmp(a.sort_name.c_str(), b.sort_name.c_str()) < 0;
    });
    std::vector<SCHEDULE_FILE_TEAM> order;
    order.reserve(named.size());
    for (const NAMED& entry : named)
        order.push_back(entry.team);
    return order;
}

bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name)
{
    WORLD* world = get_game_world();
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        error_msgbox("export_schedule - invalid league_id");
        return false;
    }
    if (!folder) {
        error_msgbox("export_schedule - invalid path");
        return false;
    }
    if (!file_name || !file_name[0]) {
        error_msgbox("export_schedule - invalid file name");
        return false;
    }

    // The schedule goes to a side file first, so a failed write never
    // replaces a good file of that name.
    const std::string temporary_name = std::string(file_name) + ".tmp";
    TEXT_FILE file;
    if (!file.open(folder, temporary_name.c_str(), TEXT_FILE_WRITE, false)) {
        error_msgbox("export_schedule - could not create text file");
        return false;
    }
    bool written = write_schedule_body(&file, *league, *world);
    // close stands first so that the file is closed even after a failed write. Its result counts
    // too, because buffered text may reach the disk only now and a full disk can show up as late
    // as this.
    written = file.close(true) && written;
    if (written) {
        const std::string from = folder->get_file_path(temporary_name.c_str());
        const std::string to = folder->get_file_path(file_name);
        written = std::rename(from.c_str(), to.c_str()) == 0;
        folder->sync();
    }
    if (!written) {
        // This also runs when only the rename failed, so no side file stays behind in either case.
        folder->delete_file(temporary_name.c_str());
        error_msgbox("export_schedule - could not write text file", file_name);
        return false;
    }
    return true;
}

// ---- Reading ------------------------------------------------------------------

SCHEDULE_PARSER::SCHEDULE_PARSER(std::vector<SCHEDULE_GAME_ITEM>* items) : items(items) {}

int16_t SCHEDULE_PARSER::read_number(const char* name, const char* value)
{
    // strtol sets errno on overflow but never clears it. An ERANGE left by an earlier call would
    // make a good number look refused.
    errno = 0;
    const long number = std::strtol(value ? value : "", nullptr, 10);
    // A day of "40000" lies above 32767, so it gives 0 and marks the file. The item is still
    // added, which is why the caller has to look at is_damaged and not at the number of items.
    if (errno == ERANGE || number < INT16_MIN || number > INT16_MAX) {
        // Only the first refused value of a file is logged; the flag is set after this test and
        // then keeps the log short.
        if (!value_refused) {
            KELM_STRING note("value out of range: ");
            note.append(name);
            note.append("=");
            note.append(value);
            add_to_log_file("SCHEDULE_PARSER::start_tag", note.c_str());
        }
        value_refused = true;
        return 0;
    }
    return int16_t(number);
}

// Attributes come as name and value in turn, ended by a null pointer. Names are compared without
// regard to case, unknown elements and attributes are passed over, and nesting is not checked, so
// a GAME directly under SCHEDULE counts as well.
void SCHEDULE_PARSER::start_tag(const char* name, const char** attributes)
{
    if (!name)
        return;
    if (strcasecmp(name, "SCHEDULE") == 0) {
        for (int i = 0; attributes && attributes[i] && attributes[i + 1]; i += 2) {
            const char* key = attributes[i];
            const char* value = attributes[i + 1];
            if (strcasecmp(key, "type") == 0)
                schedule_type.set(value);
            else if (strcasecmp(key, "inter_league") == 0)
                interleague = strcmp(value, "1") == 0;
            else if (strcasecmp(key, "balanced_games") == 0)
                balanced = strcmp(value, "1") == 0;
            else if (strcasecmp(key, "games_per_team") == 0)
                games_per_team = read_number(key, value);
            else if (strcasecmp(key, "start_day_of_week") == 0 || strcasecmp(key, "start_on_weekday") == 0) {
                // A weekday such as 9 fits 16 bits, so it only becomes 0, "none", and the file
                // stays usable.
                const int16_t weekday = read_number(key, value);
                start_weekday = weekday >= 1 && weekday <= 7 ? weekday : 0;
            } else if (strcasecmp(key, "allstar_game_day") == 0)
                allstar_game_day = read_number(key, value);
            else if (strcasecmp(key, "start_day") == 0)
                start_day = read_number(key, value);
            else if (strcasecmp(key, "start_month") == 0)
                start_month = read_number(key, value);
        }
        return;
    }
    if (strcasecmp(name, "GAME") != 0 || !items)
        return;
    // The item numbered 100001 trips this. The first 100000 stay in the list, and the flag marks
    // the file as damaged.
    if (int32_t(items->size()) >= SCHEDULE_FILE_MAX_GAMES) {
        if (!too_many_games)
            add_to_log_file("SCHEDULE_PARSER::start_tag", "too many GAME items; the file is refused");
        too_many_games = true;
        return;
    }
    // A new item for each element keeps absent attributes at 0 and not at the previous game's
    // values.
    SCHEDULE_GAME_ITEM item;
    for (int i = 0; attributes && attributes[i] && attributes[i + 1]; i += 2) {
        const char* key = attributes[i];
        const char* value = attributes[i + 1];
        if (strcasecmp(key, "home") == 0) {
            item.home = read_number(key, value);
            // The greatest numbers are kept while reading, so a user of the parser can compare
            // them with a league's size without another pass over the items.
            greatest_team = std::max(greatest_team, item.home);
        } else if (strcasecmp(key, "away") == 0) {
            item.away = read_number(key, value);
            greatest_team = std::max(greatest_team, item.away);
        }
        else if (strcasecmp(key, "type") == 0)
            item.type = read_number(key, value);
        else if (strcasecmp(key, "day") == 0) {
            item.day = read_number(key, value);
            greatest_day = std::max(greatest_day, item.day);
        }
        else if (strcasecmp(key, "time") == 0)
            item.time = read_number(key, value);
    }
    items->push_back(item);
}

void SCHEDULE_PARSER::on_parse_error(const char* error_text, const char* context, int32_t line)
{
    parse_failed = true;
    show_xml_parse_error(error_text, context, line);
}
