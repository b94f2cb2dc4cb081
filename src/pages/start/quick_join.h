#pragma once
// The start screen's quick join: the quick-start code a commissioner mailed,
// pasted from the clipboard, becomes a downloaded and unpacked league
// folder that the start screen then loads.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kelm_string.h"

// What a code leaves for after the league's loading: the manager the player
// takes over (-1: none) with the password the code carried, and the code's
// connection values 1 to 13 in their order.
struct QUICK_JOIN_PENDING {
    int32_t manager_id = -1;
    KELM_STRING manager_password;
    std::vector<std::string> connection;
    // The league folder whose loading the quick join asked for; empty
    // until a join succeeded.
    std::string league_folder;
};
QUICK_JOIN_PENDING& pending_quick_join();

// Called as the requested game is about to load: when it is the league a
// quick join asked for, the code's download values and team file server go
// to the model's hand-over (the world takes them as it loads) and its
// manager and password to the manager choice that the game screens open
// next. The pending record is emptied in any case, so that no other game
// takes the values. True when the values were handed over.
bool hand_over_pending_quick_join(const char* requested_game);

// The text between the first and the last line of ten equals signs (the
// line break after the first dropped, trimmed); empty without two.
std::string cut_quick_start_code(const std::string& text);

// The values of a mailed code, as the quick join uses them.
struct QUICK_START_CODE {
    // Values 1 to 13: the download's address and archive name, then the
    // league's online connection settings.
    std::vector<std::string> connection;
    std::string url;
    std::string archive;
    int32_t manager_id = 0;  // from the value's leading digits
    KELM_STRING manager_password;
    std::string folder;
};
// The code of a mail's text: cut out between the markers, decoded and read
// from its start field. False when the text holds no usable code: no code,
// no start field, an empty address or archive name, a manager id below 1,
// an address that is not http(s), or an archive or folder name that could
// not stay one name inside its folder.
bool parse_quick_start(const std::string& text, QUICK_START_CODE* code);

// Reads the code from the text, downloads the league archive into the new
// league folder's import_export folder, unpacks it into the folder and asks
// the start screen to load it. False with the reason, or with an empty
// text when the text holds no usable code; what was written stays.
bool quick_join_online_league(const char* text, KELM_STRING* error_text);
