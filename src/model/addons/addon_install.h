#pragma once
// Installing a downloaded add-on: its target tokens name the folder (the
// user's data folders, or the loaded game's folder and its pictures), and a
// tar archive, gzip-compressed or not, is unpacked there. Archives come from
// outside: TAR_FILE keeps every entry inside the target (no absolute or ".."
// paths, no links or devices) under its size and entry caps. Files for the
// program's data go to the user's own data folder, never the program's.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class ADDON_CATALOGUE;
class DATABASE;
class FOLDER;
struct ADDON_FILE;

// The folder of the add-on's target and its description ("league logos",
// ...); false after the error box when the target is unknown or its folder
// is missing (the game's folders are entered, never made).
bool resolve_addon_install_folder(const ADDON_FILE& file, const DATABASE* game, FOLDER* folder,
                                  KELM_STRING* description);

// Unpacks downloads/<name> into its target and marks it installed; false
// when it was not unpacked (the reason shown, except for a nameless file
// and a file that is no tar archive). A gzip file is unpacked to
// "<base>.tar" in the downloads folder first, which goes again afterwards.
// The number of files written goes to files_written when given.
bool install_addon_file(ADDON_CATALOGUE* catalogue, ADDON_FILE* file, int32_t* files_written = nullptr);

// Where the file is fetched from: the host, the path and the name joined
// by single "/", over https unless the host names its scheme.
std::string addon_download_url(const ADDON_FILE& file);
