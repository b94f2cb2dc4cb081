#pragma once
// The catalogue of add-ons: the known add-on servers and the add-on files
// their lists name, kept in addons.xml of the user's "addons" folder and
// merged from every server's list. A list is one XML document whose SERVER
// and FILE start tags carry their data in attributes; every other element
// and all text are ignored. Lists come from outside, so a broken one shows
// the XML error box and keeps what was read before the break, and a file
// record whose name is not one plain file name is refused: the name is
// where a download is written.
//
// Installed state lives in add-ons.dat of the same folder, keyed by the file
// name; an add-on for league data is keyed per game ("<game folder>-<name>"),
// so loading another game shows it as not installed.

#include <cstdint>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class CONFIG_FILE;
class DATABASE;

struct ADDON_SERVER {
    KELM_STRING unique_name;
    KELM_STRING host;
    KELM_STRING home_page_url;
    KELM_STRING add_ons_info;  // path of the server's list on the host
    uint8_t has_addons = 1;    // 0: its last load found nothing
    uint8_t visited = 0;       // work flag of a loading pass
};

struct ADDON_FILE {
    KELM_STRING title;
    KELM_STRING description;
    KELM_STRING category;
    KELM_STRING host;
    KELM_STRING path;
    KELM_STRING name;
    KELM_STRING target;
    KELM_STRING target2;
    KELM_STRING forumlink;
    uint8_t downloaded = 0;
    uint8_t installed = 0;
    KELM_STRING extension;  // "tar.gz", "tar", "tgz" or any other
    KELM_STRING base_name;  // the name less its archive extension; empty for others
    uint8_t is_gzip = 0;
    uint8_t is_tar = 0;
};

constexpr const char* ADDONS_FOLDER_NAME = "addons";
constexpr const char* ADDONS_DOWNLOADS_FOLDER_NAME = "downloads";
constexpr const char* ADDONS_LIST_FILE = "addons.xml";
constexpr const char* ADDONS_STATE_FILE = "add-ons.dat";
// The server the default list names; it cannot be removed.
constexpr const char* ADDONS_DEFAULT_SERVER_NAME = "DUVA Developments";

enum ADDON_REMOVE_RESULT : int32_t {
    ADDON_SERVER_REMOVED = 0,
    ADDON_SERVER_NOT_FOUND,
    ADDON_SERVER_PROTECTED,  // the default server stays
};

// True for a target whose folder lies in the loaded game.
bool is_league_addon_target(const char* target);

class ADDON_CATALOGUE {
public:
    ADDON_CATALOGUE();
    ~ADDON_CATALOGUE();
    ADDON_CATALOGUE(const ADDON_CATALOGUE&) = delete;
    ADDON_CATALOGUE& operator=(const ADDON_CATALOGUE&) = delete;

    // Enters "$MYUSERDATA/addons" and its downloads folder, creating them,
    // and opens add-ons.dat; game may be null (no game loaded). False when
    // the folders cannot be made.
    bool open(const DATABASE* game);

    // The merge rules: true when the record joined the list (refused records
    // are dropped without a message).
    bool add_server(ADDON_SERVER server);
    bool add_file(ADDON_FILE file);

    // Reads a list; false (after the XML error box) when it does not parse,
    // with the records read before the error kept.
    bool parse_list_file(const FOLDER* folder, const char* name);
    bool parse_list_buffer(const char* text, int32_t length);

    // Builds the catalogue from addons.xml, writing the default list first
    // when there is none (its server at default_host; with an empty host the
    // server is written but refused when read: nothing is fetched from a
    // host the user has not set).
    bool load_local_list(const char* default_host);
    // Rewrites addons.xml as a whole; false (after the error box) when it
    // cannot be written, the old file then left as it was.
    bool save_list();
    // The text save_list writes.
    KELM_STRING list_text() const;

    void drop_files_not_downloaded();
    void clear_servers();
    bool refresh_file_states();
    ADDON_REMOVE_RESULT remove_server(int32_t index);

    bool is_installed(const ADDON_FILE& file);
    bool mark_installed(ADDON_FILE* file);
    // The add-ons.dat key of the file.
    KELM_STRING installed_key(const ADDON_FILE& file) const;

    std::vector<ADDON_SERVER> servers;
    std::vector<ADDON_FILE> files;
    FOLDER addons_folder;
    FOLDER downloads_folder;
    const DATABASE* game = nullptr;
    bool changed = false;
    bool is_open = false;

private:
    CONFIG_FILE* states = nullptr;
};
