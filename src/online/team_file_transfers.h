#pragma once
// Least version: the server import brings nothing yet; it says so and
// touches no stored file. The upload of a team file is the real one.

#include <cstdint>

class FOLDER;
class TEAM;

// Uploads the file of the folder with the world's team-file FTP settings;
// 0 when it arrived, else a code of ftp_transfers.h (ftp_error_text gives
// its text).
int32_t ftp_upload_file(const FOLDER* folder, const char* file_name);
// Downloads the team's file from the league's server and imports it,
// reporting by itself; false when nothing was imported.
bool import_team_file_from_server(TEAM* team);
