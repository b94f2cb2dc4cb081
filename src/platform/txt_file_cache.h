#pragma once
// The league, team and player text files (transactions, news, injuries, the
// draft log, development notes and player histories). Lines are queued in
// memory and appended in one pass per file, because the model adds thousands
// of them per simulated day.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CALENDAR_DATE;
class FOLDER;

enum TXT_FILE_TYPE {
    TXT_LEAGUE_TRANSACTIONS = 4,
    TXT_LEAGUE_ALL_TRANSACTIONS = 5,
    TXT_LEAGUE_NEWS = 6,
    TXT_LEAGUE_INJURIES = 7,
    TXT_LEAGUE_DRAFT_LOG = 8,
    TXT_TEAM_TRANSACTIONS = 9,
    TXT_TEAM_ALL_TRANSACTIONS = 10,
    TXT_TEAM_NEWS = 11,
    TXT_TEAM_INJURIES = 12,
    TXT_TEAM_DEVELOPMENT = 13,
    TXT_PLAYER_HISTORY = 14,
};

// The text folder of a kind (the leagues, teams or players folder of the
// game open now); null when there is none. The database registers it.
typedef const FOLDER* (*TXT_FILE_FOLDER_RESOLVER)(int kind);
void set_txt_file_folder_resolver(TXT_FILE_FOLDER_RESOLVER resolver);

// The file name of a kind and owner ("team_12_news.txt"); with a non-zero
// number "_<number>" goes before ".txt" (never for histories). False for a
// kind outside 4..14.
bool make_txt_file_name(int kind, int32_t owner, int32_t number, char* name, int size);

struct TXT_FILE_CACHE_ITEM {
    TXT_FILE_CACHE_ITEM() = default;
    ~TXT_FILE_CACHE_ITEM();
    TXT_FILE_CACHE_ITEM(const TXT_FILE_CACHE_ITEM&) = delete;
    TXT_FILE_CACHE_ITEM& operator=(const TXT_FILE_CACHE_ITEM&) = delete;

    // Composes "YYYYMMDD\ttext\n" (no digits without a date). The buffer is
    // reused: at least 512 bytes at first, grown to exactly what a longer
    // line needs.
    void init(int kind, int32_t owner, const CALENDAR_DATE* date, const char* text);
    void empty();

    int32_t kind = 16;
    int32_t owner = 0;
    char* buffer = nullptr;
    int32_t buffer_size = 0;
    int32_t length = 0;
    uint8_t written = 0;
    uint8_t free = 1;
};

class TXT_FILE_CACHE {
public:
    explicit TXT_FILE_CACHE(int32_t capacity);
    ~TXT_FILE_CACHE();
    TXT_FILE_CACHE(const TXT_FILE_CACHE&) = delete;
    TXT_FILE_CACHE& operator=(const TXT_FILE_CACHE&) = delete;

    // Queues one line; a full queue is flushed first. An empty text is
    // refused with a message box.
    void add_line_to_txt_file(const char* text, int kind, int32_t owner, const CALENDAR_DATE* date);
    // Appends every queued line to its file, each file opened once and its
    // lines written together, files in the order of their first line and
    // lines in the order they came.
    void flush_txt_file_cache();
    // Drops the queued history lines of the player, or of every player for
    // a negative id, so a deleted history file is not brought back.
    void clear_player_history(int32_t player_id);

    int32_t capacity = 0;
    int32_t used = -1;  // -1: empty
    TXT_FILE_CACHE_ITEM* items = nullptr;

private:
    void write_file_lines(size_t start, size_t end);

    // A flush's working space, kept between flushes so that none allocates:
    // the pending items by file, where each file's run starts, and the text
    // of the file being written.
    std::vector<int32_t> order;
    std::vector<int32_t> group_starts;
    std::string text;
};

extern TXT_FILE_CACHE* gs_txt_file_cache;

// The capacity the app.cfg value gives: 1..10000 taken, else 3000.
int32_t txt_file_cache_capacity(int32_t setting);

// Deletes the file of the kind and owner (with "_<number>" when non-zero)
// when it exists; false only for a kind outside 4..14.
bool delete_txt_file(int kind, int32_t owner, int32_t number);
// Renames the file to its archive name "<name>_<number>.txt", replacing an
// older archive; true when there is nothing to rename.
bool rename_txt_file(int kind, int32_t owner, int32_t number);
