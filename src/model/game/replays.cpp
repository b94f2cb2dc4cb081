// The play-by-play lines, the replay records and the replay file.

#include "model/game/replays.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/tools.h"

namespace {

// Bounds of what a replay may claim; anything beyond is a damaged file.
constexpr int32_t MAX_CUES = 1000;
constexpr int32_t MAX_LINES = 1000;
constexpr int32_t MAX_ENTRIES = 100000;
// The fewest bytes each record can take in a file.
constexpr int32_t CUE_BYTES = 12;
constexpr int32_t LINE_BYTES = 8;
// read_count divides the bytes left by these minimums. A value above the real minimum size of a
// record would make it refuse good files.
constexpr int32_t ENTRY_BYTES = 300;
// Written as zeros and skipped on reading. Both sides must use the same number, or everything
// after it in the entry shifts.
constexpr int32_t RESERVED_ENTRY_BYTES = 10;

// A count of records to come, bounded by its list and by the bytes left.
bool read_count(DATA_DEVICE* device, int32_t* n, int32_t limit, int32_t item_size)
{
    if (!read_long(device, n))
        return false;
    // Checked before the caller sizes a list, so a damaged count cannot claim a huge block of
    // memory. Dividing avoids the overflow that multiplying n by the size could cause. With 1000
    // bytes left and 12 per cue, 83 cues pass and 84 are refused.
    if (*n < 0 || *n > limit || *n > device->remaining() / item_size) {
        device->error = 1;
        return false;
    }
    return true;
}

// Always returns false, so a reader can flag the device and leave in one statement when a value
// was read but is out of range.
bool fail(DATA_DEVICE* device)
{
    device->error = 1;
    return false;
}

void log_replay(const char* text, const char* name)
{
    std::string line = text;
    line += " '";
    line += name ? name : "";
    line += "'";
    add_to_log_file("replays", line.c_str());
}

// The bytes under the name in the folder, through a temporary file that is
// synced before it takes the name, so a failed write never leaves a
// damaged file where a good one was. Without overwrite an existing file of
// the name is left and the result is false.
bool write_file_safely(const FOLDER* folder, const char* name, const MEMORY_DEVICE& bytes, bool overwrite)
{
    // The temporary file lies in the same folder as the final one, because neither rename nor link
    // works across file systems.
    const std::string temporary = std::string(name) + ".tmp";
    DATA_FILE* file = open_data_file_savely(DATA_FILE_WRITE, folder, temporary.c_str(), true);
    // The order matters: the file object's buffer goes to the stream, fflush hands the stream to
    // the system, and fsync puts it on the disk. The chain stops at the first failure.
    bool written = file != nullptr && file->write(bytes.data(), bytes.size()) == bytes.size() &&
                   file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 &&
                   fsync(fileno(file->stream)) == 0;
    // An opened file is closed whether or not the writing worked, and a failed close counts as a
    // failed write.
    if (file && !close_written_data_file(&file, written))
        written = false;
    if (!written) {
        folder->delete_file(temporary.c_str());
        return false;
    }
    const std::string temporary_path = folder->get_file_path(temporary.c_str());
    const std::string final_path = folder->get_file_path(name);
    // A link fails on a name already taken: nothing is replaced unasked,
    // even by a file that appeared since the caller looked.
    bool placed = false;
    // On POSIX, rename replaces an existing file in one step, so a reader finds either the whole
    // old file or the whole new one.
    if (overwrite) {
        placed = std::rename(temporary_path.c_str(), final_path.c_str()) == 0;
    } else {
        placed = link(temporary_path.c_str(), final_path.c_str()) == 0;
        // A file system without links: the name is checked once more.
        if (!placed && errno != EEXIST && !folder->file_exists(name))
            placed = std::rename(temporary_path.c_str(), final_path.c_str()) == 0;
    }
    // A successful link leaves the data under two names, so the temporary one has to go. After a
    // successful overwrite, rename has already taken it away.
    if (!overwrite || !placed)
        folder->delete_file(temporary.c_str());
    // The new name is an entry of the folder, which the fsync of the file itself does not cover.
    if (placed)
        folder->sync();
    return placed;
}

// A file name of the replays folder: no path, nothing hidden, nothing that
// climbs out of the folder.
bool is_bare_name(const char* name)
{
    // A null pointer and an empty name are caught before strlen runs. The limit also leaves room
    // for the ".tmp" that write_file_safely appends.
    if (!name || !name[0] || name[0] == '.' || std::strlen(name) > 200)
        return false;
    if (std::strstr(name, ".."))
        return false;
    // Read as unsigned, because where char is signed the bytes of accented UTF-8 letters would be
    // negative, fall below 0x20 and be refused.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p == '/' || *p == '\\' || *p < 0x20 || *p == 0x7f)
            return false;
    return true;
}

}  // namespace

// ---- The records ----------------------------------------------------------

bool GAME_PBP_SOUND::get_from_data_device(DATA_DEVICE* device)
{
    return read_long(device, &sound) && read_long(device, &volume) && read_long(device, &crowd_reaction);
}

// Field order and widths must match the reading above. The three values together are the 12 bytes
// of CUE_BYTES.
bool GAME_PBP_SOUND::put_to_data_device(DATA_DEVICE* device)
{
    return write_long(device, sound) && write_long(device, volume) && write_long(device, crowd_reaction);
}

bool GAME_PBP::get_from_data_device(DATA_DEVICE* device)
{
    // Emptied first, so a record that is read again does not keep its old cues if the text or the
    // count fails.
    cues.clear();
    if (!text.get_from_data_device(device))
        return false;
    text.trim();
    int32_t n = 0;
    if (!read_count(device, &n, MAX_CUES, CUE_BYTES))
        return false;
    cues.resize(static_cast<size_t>(n));
    for (GAME_PBP_SOUND& cue : cues)
        if (!cue.get_from_data_device(device))
            return false;
    return true;
}

bool GAME_PBP::put_to_data_device(DATA_DEVICE* device)
{
    if (!text.put_to_data_device(device) || !write_long(device, static_cast<int32_t>(cues.size())))
        return false;
    for (GAME_PBP_SOUND& cue : cues)
        if (!cue.put_to_data_device(device))
            return false;
    return true;
}

// Drops everything from a '<' to the next '>', so "<b>Out</b>" becomes "Out". A '<' that is never
// closed cuts off the rest of the text.
KELM_STRING GAME_PBP::get_plain_text() const
{
    std::string plain;
    for (const char* p = text.c_str(); *p; ++p) {
        if (*p != '<') {
            plain += *p;
            continue;
        }
        // Leaves p on the '>', and the loop's own step then moves past it.
        p = std::strchr(p, '>');
        if (!p)
            break;
    }
    return KELM_STRING(plain.c_str(), 1);
}

void GAME_REPLAY_ENTRY::add_crowd_reaction(int32_t amount)
{
    // Added in 64 bits so that no amount can overflow, then clamped because the result is stored
    // in one signed byte. A mood of -100 with -50 added stays at -128, where a bare cast would
    // wrap to 106.
    const int64_t mood = int64_t(crowd_score_mood) + amount;
    crowd_score_mood = int8_t(std::clamp<int64_t>(mood, INT8_MIN, REPLAY_CROWD_MOOD_MAX));
}

GAME_REPLAY_ENTRY::GAME_REPLAY_ENTRY()
{
    // Most names are short and many empty: no string keeps more than it holds.
    for (KELM_STRING& name : fielder_names)
        name.minimum_size = 1;
    for (KELM_STRING& name : lineup_names)
        name.minimum_size = 1;
    for (KELM_STRING& name : runner_names)
        name.minimum_size = 1;
}

// The order of the reads is the file format, and put_to_data_device must follow it field by field.
// On false the entry may be half filled and should not be used.
bool GAME_REPLAY_ENTRY::get_from_data_device(DATA_DEVICE* device)
{
    lines.clear();
    if (!read_char(device, &batting_side) || !read_char(device, &inning) || !read_short(device, &ball_path_x) ||
        !read_short(device, &ball_path_y) || !read_char(device, &ball_type) || !read_char(device, &ball_hardness) ||
        !read_char(device, &crowd_score_mood))
        return false;
    // The codes the viewer indexes its pictures and tables with.
    if (batting_side > 1 || ball_hardness > 2)
        return fail(device);
    for (KELM_STRING& name : fielder_names)
        if (!name.get_from_data_device(device))
            return false;
    for (KELM_STRING& name : lineup_names)
        if (!name.get_from_data_device(device))
            return false;
    for (int32_t& id : fielder_ids)
        if (!read_long(device, &id))
            return false;
    for (int32_t& id : lineup_ids)
        if (!read_long(device, &id))
            return false;
    if (!read_chars(device, lineup_positions, REPLAY_LINEUP))
        return false;
    for (uint8_t position : lineup_positions)
        if (position > 12)
            return fail(device);
    for (KELM_STRING& name : runner_names)
        if (!name.get_from_data_device(device))
            return false;
    for (int32_t& id : runner_ids)
        if (!read_long(device, &id))
            return false;
    if (!read_char(device, &order_index) || !read_char(device, &ball_in_foul_territory) ||
        !read_char(device, &batter_bats_left) || !read_char(device, &outs_before) ||
        !read_chars(device, count_before, 2) || !read_chars(device, runs, 2) || !read_chars(device, hits_before, 2) ||
        !read_chars(device, errors_before, 2) || !read_chars(device, line_score[0], REPLAY_INNINGS) ||
        !read_chars(device, line_score[1], REPLAY_INNINGS))
        return false;
    // The inning is not checked here but in replay_entry_usable, so an entry can load without
    // error and still be dropped later.
    if (order_index > 8 || outs_before > 3 || count_before[0] > 4 || count_before[1] > 3)
        return fail(device);
    uint8_t reserved[RESERVED_ENTRY_BYTES];
    if (!read_chars(device, reserved, RESERVED_ENTRY_BYTES))
        return false;
    int32_t n = 0;
    if (!read_count(device, &n, MAX_LINES, LINE_BYTES))
        return false;
    lines.resize(static_cast<size_t>(n));
    for (GAME_PBP& line : lines)
        if (!line.get_from_data_device(device))
            return false;
    // Not stored in the file but worked out from batting_side: side 0 gives 1 and side 1 gives 0.
    away_batting = batting_side != 1 ? 1 : 0;
    return true;
}

bool GAME_REPLAY_ENTRY::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_char(device, batting_side) || !write_char(device, inning) || !write_short(device, ball_path_x) ||
        !write_short(device, ball_path_y) || !write_char(device, ball_type) || !write_char(device, ball_hardness) ||
        !write_char(device, crowd_score_mood))
        return false;
    for (KELM_STRING& name : fielder_names)
        if (!name.put_to_data_device(device))
            return false;
    for (KELM_STRING& name : lineup_names)
        if (!name.put_to_data_device(device))
            return false;
    for (int32_t id : fielder_ids)
        if (!write_long(device, id))
            return false;
    for (int32_t id : lineup_ids)
        if (!write_long(device, id))
            return false;
    if (!write_chars(device, lineup_positions, REPLAY_LINEUP))
        return false;
    for (KELM_STRING& name : runner_names)
        if (!name.put_to_data_device(device))
            return false;
    for (int32_t id : runner_ids)
        if (!write_long(device, id))
            return false;
    const uint8_t reserved[RESERVED_ENTRY_BYTES] = {};
    if (!write_char(device, order_index) || !write_char(device, ball_in_foul_territory) ||
        !write_char(device, batter_bats_left) || !write_char(device, outs_before) ||
        !write_chars(device, count_before, 2) || !write_chars(device, runs, 2) ||
        !write_chars(device, hits_before, 2) || !write_chars(device, errors_before, 2) ||
        !write_chars(device, line_score[0], REPLAY_INNINGS) || !write_chars(device, line_score[1], REPLAY_INNINGS) ||
        !write_chars(device, reserved, RESERVED_ENTRY_BYTES) ||
        !write_long(device, static_cast<int32_t>(lines.size())))
        return false;
    for (GAME_PBP& line : lines)
        if (!line.put_to_data_device(device))
            return false;
    return true;
}

bool GAME_REPLAY::get_from_data_device(DATA_DEVICE* device)
{
    entries.clear();
    if (!title.get_from_data_device(device) || !read_long(device, &crowd_mood) || !read_long(device, &park_id) ||
        !read_long(device, &away_team_id) || !read_long(device, &home_team_id) ||
        !away_team_name.get_from_data_device(device) || !home_team_name.get_from_data_device(device) ||
        !away_team_abbr.get_from_data_device(device) || !home_team_abbr.get_from_data_device(device) ||
        !read_long(device, &game_id) || !extra_text.get_from_data_device(device))
        return false;
    int32_t n = 0;
    if (!read_count(device, &n, MAX_ENTRIES, ENTRY_BYTES))
        return false;
    // The entries are held by pointer and created one by one as they are read, so a count that is
    // too high costs only the room for pointers before the reading fails.
    entries.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; i++) {
        entries.push_back(std::make_unique<GAME_REPLAY_ENTRY>());
        if (!entries.back()->get_from_data_device(device))
            return false;
    }
    return true;
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE* device)
{
    if (!title.put_to_data_device(device) || !write_long(device, crowd_mood) || !write_long(device, park_id) ||
        !write_long(device, away_team_id) || !write_long(device, home_team_id) ||
        !away_team_name.put_to_data_device(device) || !home_team_name.put_to_data_device(device) ||
        !away_team_abbr.put_to_data_device(device) || !home_team_abbr.put_to_data_device(device) ||
        !write_long(device, game_id) || !extra_text.put_to_data_device(device) ||
        !write_long(device, static_cast<int32_t>(entries.size())))
        return false;
    // Every pointer in the list must be set, since it is followed without a check.
    for (auto& entry : entries)
        if (!entry->put_to_data_device(device))
            return false;
    return true;
}

// ---- File names ------------------------------------------------------------

KELM_STRING replay_file_name(int32_t game_id)
{
    // The name depends on the id alone, so saving the same game again goes to the same file. Game
    // 42 gives "replay_42.rpl".
    const std::string name = "replay_" + std::to_string(game_id) + ".rpl";
    return KELM_STRING(name.c_str());
}

bool replay_file_name_from_user(const char* typed, KELM_STRING* out)
{
    // Emptied before the checks, so a refused name leaves an empty string and not an earlier
    // value.
    out->empty();
    // The dialog holds the typing to its limit; a longer text came around it.
    if (!is_bare_name(typed) || std::strlen(typed) > REPLAY_TYPED_NAME_MAX)
        return false;
    std::string name = typed;
    // The length is tested first because size() - 4 would wrap around on a shorter name. "final"
    // becomes "final.rpl" and "final.rpl" stays as it is. The comparison is case-sensitive, so
    // "final.RPL" becomes "final.RPL.rpl".
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".rpl") != 0)
        name += ".rpl";
    out->set(name.c_str());
    return true;
}

// ---- The game's replay ----------------------------------------------------------

bool save_replay_file(const GAME_REPLAY& replay, const char* file_name, bool overwrite)
{
    const FOLDER* folder = current_database ? current_database->replays_folder : nullptr;
    if (!folder || !is_bare_name(file_name))
        return false;
    // Spares the work of building the bytes when the name is plainly taken. The binding check is
    // the link in write_file_safely, since a file can still appear in between.
    if (!overwrite && folder->file_exists(file_name))
        return false;
    // Built in memory first: the file is written in one piece.
    MEMORY_DEVICE bytes;
    // The cast is needed because the put methods are not const. The device's error flag is checked
    // as well as the result, so incomplete bytes do not reach the disk.
    if (!const_cast<GAME_REPLAY&>(replay).put_to_data_device(&bytes) || bytes.error)
        return false;
    return write_file_safely(folder, file_name, bytes, overwrite);
}

bool GAME::save_replay(bool overwrite, const char* file_name)
{
    // Without a replay the result is false and the pointer is not followed.
    return replay && save_replay_file(*replay, file_name, overwrite);
}

// ---- Entries a viewer can show ----------------------------------------------------

bool replay_entry_usable(const GAME_REPLAY_ENTRY& entry)
{
    // Innings count from 1, so 0 is refused, and the last one allowed is REPLAY_INNINGS - 1, which
    // keeps the number inside a line_score row.
    if (entry.inning < 1 || entry.inning >= REPLAY_INNINGS || entry.batting_side > 1)
        return false;
    if (entry.order_index >= REPLAY_LINEUP || entry.lines.size() > size_t(MAX_LINES))
        return false;
    for (uint8_t position : entry.lineup_positions)
        if (position > 12)
            return false;
    // A hit spot off the 640 x 480 field is no damage: a ball hit out of the
    // park lands there, and the viewer leaves its mark off the field.
    return true;
}

// Removes null entries as well as unusable ones, keeps the order of the rest and returns how many
// went.
size_t drop_unusable_replay_entries(GAME_REPLAY* replay)
{
    if (!replay)
        return 0;
    size_t dropped = 0;
    auto& entries = replay->entries;
    // The index moves on only past a good entry. After an erase the next entry has slid into place
    // i and must be looked at too.
    for (size_t i = 0; i < entries.size();) {
        if (entries[i] && replay_entry_usable(*entries[i])) {
            ++i;
            continue;
        }
        // Adding dropped gives the position in the list as it was at the start, counted from 0. If
        // entries 1 and 2 are both bad, the second is found at i = 1 with one dropped and is
        // logged as entry 2.
        const std::string where = "entry " + std::to_string(i + dropped) + " of " + std::string(replay->title.c_str());
        log_replay("Skipped a damaged replay entry", where.c_str());
        entries.erase(entries.begin() + std::ptrdiff_t(i));
        ++dropped;
    }
    return dropped;
}

// The game owns its replay and its play lines. The replay is written out here, before it is
// deleted, so ending a game is what puts its replay on the disk.
GAME::~GAME()
{
    clear_at_bat_pitches();
    if (replay) {
        // A game without a schedule entry uses id 0, so such games share "replay_0.rpl" and each
        // save replaces the one before.
        const KELM_STRING name = replay_file_name(scheduled_game ? scheduled_game->game_id : 0);
        // A destructor has no caller to report to, so a failed save is only logged and the
        // clean-up goes on.
        if (!save_replay(true, name.c_str()))
            log_replay("Could not save the replay", name.c_str());
        delete replay;
    }
    // The cast gives the list's elements their real type back, so that delete runs the GAME_PBP
    // destructor and frees the text and cues.
    for (int32_t i = 0; i < play_lines.count; i++)
        delete static_cast<GAME_PBP*>(play_lines.get(i));
    delete_narration_state();
}
