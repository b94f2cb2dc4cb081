#pragma once
// Least version: team files do not travel by FTP yet. The upload answers
// that it is not built and the server import brings nothing; both are
// logged, neither touches a stored file. The FTP client replaces them.

#include <cstdint>

class FOLDER;
class TEAM;

// The answer of an upload that is not built.
constexpr int32_t FTP_NOT_BUILT = 99;

// Uploads the file of the folder with the world's team-file FTP settings;
// 0 when it arrived, else an error code.
int32_t ftp_upload_file(const FOLDER* folder, const char* file_name);
// The text of an upload's error code.
const char* ftp_error_text(int32_t code);
// Downloads the team's file from the league's server and imports it,
// reporting by itself; false when nothing was imported.
bool import_team_file_from_server(TEAM* team);
