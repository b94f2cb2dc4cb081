#pragma once
// A league run over the commissioner's own FTP space publishes its state as
// one archive made in two steps: the list of files to publish
// (import_export/league_files.txt, one "<code>\t<file name>" a line, the
// code naming the file's folder and its path in the archive) as the
// commissioner chose them, then the archive of the listed files, a tar
// packed with gzip. The paths are those of the online league archive, so a
// general manager's game unpacks either the same way.

#include <cstdint>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class DATABASE;
class FOLDER;

constexpr const char* LEAGUE_FILES_LIST_NAME = "league_files.txt";

// One league of the list with its three switches (on unless set off).
struct LEAGUE_FILES_LIST_LEAGUE {
    int32_t league_id = 0;
    KELM_STRING name;
    bool league_news = true;
    bool team_news = true;
    bool player_history = true;
};

// A day window: 0 days takes everything, else only what is dated on the
// start date or after.
struct LEAGUE_FILES_WINDOW {
    int32_t days = 0;
    CALENDAR_DATE start;
};

struct LEAGUE_FILES_CHOICES {
    std::vector<LEAGUE_FILES_LIST_LEAGUE> leagues;
    bool include_names = false;
    bool include_retired = false;
    // Images changed after the archive time of the last league file.
    bool include_images = false;
    LEAGUE_FILES_WINDOW box_scores, game_logs, replays, messages;
};

// Writes the list into the import_export folder; the number of lines in
// count. False with an error box when it cannot be written whole.
bool create_league_files_list(DATABASE* database, const LEAGUE_FILES_CHOICES& choices, int32_t* count);

// Packs the listed files into "<league file name>.tar.gz" in the
// destination folder (an absolute path, made when missing; the
// import_export folder when it cannot be). archive_name and archive_folder
// tell where it went; status is the line to show. False when any line
// failed (an unknown code, a file that could not be added) or nothing was
// listed; no ".gz" is made then.
bool create_league_files_archive(DATABASE* database, const char* destination, KELM_STRING* archive_name,
                                 FOLDER* archive_folder, KELM_STRING* status);
