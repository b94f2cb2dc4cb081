#pragma once
// The add-on catalogue's transfers: each server's list fetched into
// temp.xml and merged into the catalogue (a list naming further servers
// has them loaded in the same pass), a list typed by the user, and the
// download of one add-on file into the downloads folder with a progress
// dialog the user may cancel. Everything goes through HTTP_PROGRESS: over
// https with the certificate checked, plain http only to this machine, the
// answer bounded.

#include <cstdint>
#include <string>

class ADDON_CATALOGUE;
struct ADDON_FILE;

constexpr const char* ADDONS_TEMP_LIST_FILE = "temp.xml";
// A loading pass stops repeating after this long.
constexpr int32_t ADDONS_LOAD_TIME_LIMIT_MS = 30000;

// The list's address: the host (https unless it names its scheme), one
// "/" and the path.
std::string addon_list_url(const char* host, const char* path);

// Fetches the list and merges it; false (logged) when it could not be
// fetched or does not parse. An empty answer adds nothing and is true.
bool load_addons_list_from_server(ADDON_CATALOGUE* catalogue, const char* host, const char* path);
// Every server's list, passes over the servers until one loads none or the
// time limit passed; each server's has_addons is the result of its load.
void load_all_server_lists(ADDON_CATALOGUE* catalogue, int32_t time_limit_ms = ADDONS_LOAD_TIME_LIMIT_MS);
// A list address the user typed: the host before the first "/" (with the
// scheme typed, if any), the path after it; a text without "/" is false.
// The error of a refused or failed fetch goes to error when given.
bool load_list_from_url(ADDON_CATALOGUE* catalogue, const char* text, std::string* error = nullptr);

// Downloads the file into the downloads folder; the outcome is shown and
// kept in the file's states. Progress goes to the global progress dialog
// through report_download_progress, whose Escape asks whether to stop. A
// failed or cancelled download leaves no file.
bool download_addon_file(ADDON_CATALOGUE* catalogue, ADDON_FILE* file);
