#pragma once
// The transfer settings a world keeps for online leagues: four sets of FTP
// connection settings, the e-mail sender and the MySQL report database. They
// travel in the account data files, not in world.dat. New records hold
// obviously fictitious placeholders that the user replaces.

#include <cstdint>

#include "platform/kelm_string.h"

// One set of FTP connection settings; copying copies every field.
class FTP_SETTINGS {
public:
    FTP_SETTINGS();
    FTP_SETTINGS(const FTP_SETTINGS&) = default;
    FTP_SETTINGS& operator=(const FTP_SETTINGS&) = default;

    void set_ftp_placeholder_settings();

    KELM_STRING host;
    KELM_STRING user;
    KELM_STRING password;
    KELM_STRING remote_folder;  // base folder on the server
    KELM_STRING league_file_name;
    KELM_STRING files_url;      // web address of the remote folder
    int32_t port = 21;
    bool use_ftp = false;       // league file download: by FTP rather than HTTP
    int32_t passive_mode = 2;   // 1 active, 2 passive
    int32_t security = 0;       // 0 plain FTP, 1 SSL, 2 TLS
};

class EMAIL_SETTINGS {
public:
    EMAIL_SETTINGS();

    KELM_STRING login_name;
    KELM_STRING password;
    KELM_STRING sender_address;
    KELM_STRING smtp_server;
    KELM_STRING sender_name;
    int32_t port = 25;
    uint8_t use_ssl = 0;
};

class MYSQL_SETTINGS {
public:
    MYSQL_SETTINGS();

    KELM_STRING database_name;
    KELM_STRING host;
    KELM_STRING port;  // text
    KELM_STRING user;
    KELM_STRING password;
    KELM_STRING reports_url;
    KELM_STRING reports_path;
    KELM_STRING reports_folder_name;
};
