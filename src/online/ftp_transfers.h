#pragma once
// Whole FTP jobs on a fresh client: one file down or up with a set of
// connection values, remote folders walked and made, and the texts of the
// jobs' result codes.

#include <cstdint>
#include <string>

class CALENDAR_DATE;
class FOLDER;
class FTP_CLIENT;

// The result codes of a job; 0 is success.
enum FTP_RESULT_CODE : int32_t {
    FTP_MISSING_LOGIN_DATA = -100,
    FTP_DOWNLOAD_CONNECT_ERROR = -101,
    FTP_DOWNLOAD_ERROR = -102,
    FTP_DOWNLOAD_WRONG_PATH = -103,
    FTP_FILE_NOT_FOUND = -104,
    FTP_UNKNOWN_ERROR = -105,
    FTP_UPLOAD_CONNECT_ERROR = -201,
    FTP_UPLOAD_ERROR = -202,
    FTP_UPLOAD_WRONG_PATH = -203,
    FTP_WRONG_BASE_FOLDER = -204,
    // Active mode asked for a secure session (FTP_ACTIVE_SECURE_REFUSED).
    FTP_ACTIVE_SECURE_MODE = -300,
};

// True when the client ends in the folder. Absolute: an empty path is "/";
// with create the missing levels are made. Relative: level by level, each
// made when missing and asked; the walk stops at the first failure, leaving
// the client in the last folder it entered.
bool change_remote_dir(FTP_CLIENT* client, bool absolute, bool create, const char* path);
// Enters each level of an absolute path, making the ones that are missing;
// true when every level could be entered.
bool create_remote_path(FTP_CLIENT* client, const char* path);

// A null host, user or password gives FTP_MISSING_LOGIN_DATA; an empty
// password is a password. The remote path is absolute; empty: the login
// folder. The remote file stays: only an import that took the file may
// remove it (handle_remote_file_after_import).
int32_t download_file_from_server(const char* host, const char* user, const char* password, uint16_t port,
                                  int32_t passive_mode, int32_t security, const char* remote_path,
                                  const char* file_name, const FOLDER* local_folder);
// After a successful import: the remote file is kept, deleted or renamed to
// its name + ".imported_" + the time, as the handle_team_files_after_import
// setting says; 0 when that was done (or nothing was asked).
// The name an imported file takes on the server: its name + ".imported_" +
// YYYYMMDD_hhmmss of the transfer clock.
std::string remote_imported_name(const char* file_name);
int32_t handle_remote_file_after_import(const char* host, const char* user, const char* password, uint16_t port,
                                        int32_t passive_mode, int32_t security, const char* remote_path,
                                        const char* file_name);
// The remote folder is made when missing; the file keeps its local name.
int32_t upload_file_to_server(const char* host, const char* user, const char* password, uint16_t port,
                              int32_t passive_mode, int32_t security, const char* remote_path,
                              const char* file_name, const FOLDER* local_folder);

// The text of a result code; any code not in the table gives "".
const char* ftp_error_text(int32_t code);

// The clock of the rename after a download; null: the local time. For tests.
void set_ftp_transfer_clock(void (*now)(CALENDAR_DATE* date));
