// The date file of the last simulated day and the clean-up of the league's
// text files after a crash between a simulated day and the next save.

#include "model/world/consistency_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/tools.h"

namespace {

// Shared by writer and reader: a record of another length is neither written nor accepted.
constexpr int32_t DATE_RECORD_SIZE = 7;

// Day-level comparison: the time of day takes no part.
bool is_later_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    // Equality is ruled out first, so two moments of one day never count as later, whatever
    // is_later_than makes of their hours.
    return !a.equals(b) && a.is_later_than(b);
}

// Flushes and syncs the stream, closes it and renames the temporary file over
// the target. The temporary file is removed when anything fails.
bool finish_replacement(FILE* stream, const std::string& temp_path, const std::string& target_path)
{
    // Each call stands before "&& ok", so the sync and the close run even after an earlier failure
    // and the stream is closed on every path. The rename waits for all three: renaming unsynced
    // data could leave a cut file under the target's name after a crash.
    bool ok = fflush(stream) == 0;
    ok = fsync(fileno(stream)) == 0 && ok;
    ok = fclose(stream) == 0 && ok;
    if (ok)
        ok = rename(temp_path.c_str(), target_path.c_str()) == 0;
    if (!ok) {
        unlink(temp_path.c_str());
        return false;
    }
    const size_t slash = target_path.rfind('/');
    // Syncing the folder makes the rename itself last through a crash. "a/b.dat" gives "a",
    // "/b.dat" gives "/" and a bare name gives ".". The temporary string lives until the call
    // returns, so its c_str() is valid there.
    FOLDER::sync_path(slash == std::string::npos ? "." : target_path.substr(0, slash == 0 ? 1 : slash).c_str());
    return true;
}

// Builds names such as league_5_news.txt from prefix, id and suffix and cuts each file in turn.
// The results are not looked at, so a file that is missing or cannot be rewritten does not stop
// the others.
void clean_family(const CALENDAR_DATE& game_date, const FOLDER* folder, const char* prefix, int32_t id,
                  const char* const* suffixes, int suffix_count)
{
    if (!folder)
        return;
    char name[128];
    for (int i = 0; i < suffix_count; ++i) {
        snprintf(name, sizeof name, "%s%d%s", prefix, int(id), suffixes[i]);
        delete_inconsistent_data(game_date, folder, name);
    }
}

}  // namespace

void write_last_date_simulated(const WORLD* world, const FOLDER* settings_folder)
{
    if (!world || !settings_folder)
        return;
    const std::string target = settings_folder->get_file_path(LAST_DATE_SIMULATED_FILE);
    // The temporary file lies beside its target, which keeps the rename within one folder.
    const std::string temp = target + ".tmp";
    FILE* stream = fopen(temp.c_str(), "wb");
    if (!stream) {
        add_to_log_file("WORLD::write_last_date_simulated", ("could not open file '" + temp + "'").c_str());
        return;
    }
    // The record is built in memory by its own writer, then written at once.
    MEMORY_DEVICE record;
    CALENDAR_DATE date = world->current_date;
    // The size is compared with what read_last_date_simulated demands, so a record the reader
    // would reject is never put in place. On failure only the temporary file goes and the former
    // date file stays.
    const bool built = date.put_to_data_device(&record) && record.size() == DATE_RECORD_SIZE;
    if (!built || fwrite(record.data(), 1, size_t(record.size()), stream) != size_t(record.size())) {
        fclose(stream);
        unlink(temp.c_str());
        add_to_log_file("WORLD::write_last_date_simulated", ("could not write file '" + temp + "'").c_str());
        return;
    }
    if (!finish_replacement(stream, temp, target))
        add_to_log_file("WORLD::write_last_date_simulated", ("could not replace file '" + target + "'").c_str());
}

bool read_last_date_simulated(const FOLDER* settings_folder, CALENDAR_DATE* date)
{
    if (!settings_folder || !date || !settings_folder->file_exists(LAST_DATE_SIMULATED_FILE))
        return false;
    // Another step may still hold the file: retried, and reported when it stays shut.
    DATA_FILE* file = open_data_file_savely(DATA_FILE_READ, settings_folder, LAST_DATE_SIMULATED_FILE, false);
    if (!file)
        return false;
    // Exactly one record: a shorter file was cut while written, a longer one
    // is not ours.
    bool ok = file->remaining() == DATE_RECORD_SIZE;
    // Read into a local first: the caller's date is untouched unless the whole record was good.
    CALENDAR_DATE read_date;
    ok = ok && read_date.get_from_data_device(file);
    close_data_file(&file);
    if (!ok) {
        add_to_log_file("WORLD::check_date_simulated", "last_date_simulated.dat is damaged and was ignored");
        return false;
    }
    *date = read_date;
    return true;
}

// Compares the date file with the loaded game, asks the user, cuts the files family by family and
// rewrites the date file last. Should the run break off midway, the old date is still there and
// the next load can ask again; files already cut then hold no newer line and are left alone.
void check_date_simulated(WORLD* world, const CALENDAR_DATE& game_date, const CONSISTENCY_FOLDERS& folders,
                          const int32_t* player_ids, int32_t player_count)
{
    if (!world || !world->database || !folders.settings)
        return;
    CALENDAR_DATE last_date;
    if (!read_last_date_simulated(folders.settings, &last_date))
        return;
    // An unset date, the same day or an earlier one ends here without a question.
    if (!last_date.is_set() || !is_later_day(last_date, game_date))
        return;

    const int answer = msgbox("Question",
                              "The game has found entries in text files which are newer than the current game "
                              "date and need to be deleted. This can happen if the game crashed or if you "
                              "restored an incomplete backup. Click OK to delete the unneeded entries.",
                              MESSAGE_BOX_BUTTONS_OK_CANCEL);
    // Any other answer leaves both the text files and the date file as they are, so the mismatch
    // is found again at the next load.
    if (answer != MESSAGE_BOX_ANSWER_OK)
        return;

    std::string line = "Looks like the game or the OS crashed w/o saving the database! Last simulated date = ";
    line += get_date_text(last_date, 2);
    line += ", last game date in database = ";
    line += get_date_text(game_date, 2);
    add_to_log_file("WORLD::check_date_simulated", line.c_str());

    static const char* const group_suffixes[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                                 "_injuries.txt"};
    static const char* const player_suffixes[] = {"_history.txt"};
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted)
            clean_family(game_date, folders.league_texts, "league_", league->league_id, group_suffixes, 4);
    }
    const DATABASE* database = world->database;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        if (team)
            clean_family(game_date, folders.team_texts, "team_", team->team_id, group_suffixes, 4);
    }
    // A null id list skips the players whatever the count says.
    for (int32_t i = 0; player_ids && i < player_count; ++i)
        clean_family(game_date, folders.player_texts, "player_", player_ids[i], player_suffixes, 1);

    // The date written is world->current_date, not the game_date parameter.
    write_last_date_simulated(world, folders.settings);
}

CALENDAR_DATE get_text_line_date(const char* line)
{
    CALENDAR_DATE date;
    if (!line)
        return date;
    // The loop returns at the first character that is no digit, the terminating null included, so
    // a short line is never read past its end. After eight digits, reading line[8] is therefore
    // within the string too.
    for (int i = 0; i < 8; ++i)
        if (line[i] < '0' || line[i] > '9')
            return date;
    if (line[8] != '\t')
        return date;
    auto number = [line](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + (line[i] - '0');
        return value;
    };
    // set_date takes month, year, day: "20150610" gives 6, 2015, 10. A day that does not exist,
    // such as 20150230, ends up unset.
    date.set_date(number(4, 2), number(0, 4), number(6, 2));
    if (!date.is_set())
        date = CALENDAR_DATE();
    return date;
}

// Works in two passes: the first finds the cut offset and counts lines, the second copies the
// bytes before it. With the game date 10 June 2015, "20150609\tA\n20150611\tB\nmore\n" has its
// second line at offset 11, so 11 bytes are kept and 2 is returned.
int32_t delete_inconsistent_data(const CALENDAR_DATE& game_date, const FOLDER* folder, const char* name)
{
    if (!folder || !name || !name[0])
        return 0;
    const std::string path = folder->get_file_path(name);
    FILE* in = fopen(path.c_str(), "rb");
    if (!in)
        return 0;

    // Find the byte offset of the first line dated later than the game date;
    // every byte before it is kept exactly as it is.
    std::string line;
    long line_start = 0;
    long cut_at = -1;
    int32_t lines_after_cut = 0;
    long offset = 0;
    int c;
    bool line_open = false;
    while ((c = fgetc(in)) != EOF) {
        ++offset;
        line_open = true;
        if (c != '\n') {
            // Only a line's first 16 bytes are collected, more than the nine the date test looks
            // at, so long lines need no more memory.
            if (cut_at < 0 && line.size() < 16)
                line.push_back(char(c));
            continue;
        }
        // Once the cut is found no further line is parsed; an older or undated line below it is
        // counted and goes too.
        if (cut_at < 0) {
            line.resize(16, '\0');
            const CALENDAR_DATE date = get_text_line_date(line.c_str());
            if (date.is_set() && is_later_day(date, game_date))
                cut_at = line_start;
        }
        if (cut_at >= 0)
            ++lines_after_cut;
        line.clear();
        line_start = offset;
        line_open = false;
    }
    if (line_open) {  // a last line without a line feed
        if (cut_at < 0) {
            line.resize(16, '\0');
            const CALENDAR_DATE date = get_text_line_date(line.c_str());
            if (date.is_set() && is_later_day(date, game_date))
                cut_at = line_start;
        }
        if (cut_at >= 0)
            ++lines_after_cut;
    }
    // A read error also ends the loop above, so it is told apart from the end of the file here.
    // The file is then left alone and 0 returned.
    const bool read_failed = ferror(in) != 0;
    if (cut_at < 0 || read_failed) {
        fclose(in);
        return 0;
    }

    const std::string temp = path + ".tmp";
    FILE* out = fopen(temp.c_str(), "wb");
    bool ok = out != nullptr && fseek(in, 0, SEEK_SET) == 0;
    char buffer[4096];
    // Copies in blocks of up to 4096 bytes: a cut at 10000 takes 4096, 4096 and 1808. A cut at 0
    // skips the loop, and an empty file replaces the old one.
    for (long left = cut_at; ok && left > 0;) {
        const size_t want = left < long(sizeof buffer) ? size_t(left) : sizeof buffer;
        ok = fread(buffer, 1, want, in) == want && fwrite(buffer, 1, want, out) == want;
        left -= long(want);
    }
    // The source is closed before its name is taken over by the rename.
    fclose(in);
    if (!out)
        return -1;
    if (!ok) {
        fclose(out);
        unlink(temp.c_str());
        return -1;
    }
    if (!finish_replacement(out, temp, path))
        return -1;

    std::string text = "Deleted " + std::to_string(lines_after_cut) + " lines from " + name +
                       " because the game date of that line has been greater than the database game date.";
    add_to_log_file("WORLD::delete_inconsistent_data", text.c_str());
    return lines_after_cut;
}
