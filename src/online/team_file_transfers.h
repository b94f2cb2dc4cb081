#pragma once
// Team files of an online league run over FTP: a general manager's game
// uploads its team's file, the commissioner's game fetches and imports it.

#include <cstdint>

class FOLDER;
class TEAM;

// Uploads the file of the folder with the world's team-file FTP settings;
// 0 when it arrived, else a code of ftp_transfers.h (ftp_error_text gives
// its text).
int32_t ftp_upload_file(const FOLDER* folder, const char* file_name);
// Downloads the team's file from the league's server into the temp folder,
// moves it to where the team file reader takes it (an old copy replaced) and
// imports it, telling the user how it went in one box. The copies here and
// on the server are handled as the handle_team_files_after_import setting
// says only once the import succeeded. False when nothing was imported.
bool import_team_file_from_server(TEAM* team);
// The text of a team file reader's code as the server import shows it.
const char* team_file_import_text(int32_t code);
