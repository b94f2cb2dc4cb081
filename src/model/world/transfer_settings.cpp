/*
 * Fills new FTP, e-mail and MySQL settings with sample values, so a fresh record shows the user
 * what belongs in each text. The FTP values sit in a method of their own that can also reset an
 * existing record.
 */
#include "model/world/transfer_settings.h"

FTP_SETTINGS::FTP_SETTINGS()
{
    set_ftp_placeholder_settings();
}

// Overwrites every field, numbers and flags included, so anything the user entered is lost.
void FTP_SETTINGS::set_ftp_placeholder_settings()
{
    host.set("ftp.example.com");
    user.set("ftp user name");
    password.set("secret");
    remote_folder.set("/web-space/your-league/files");
    league_file_name.set("league_file_name");
    files_url.set("http://www.example.com/your-league/files/");
    port = 21;
    use_ftp = false;
    passive_mode = 2;
    security = 0;
}

EMAIL_SETTINGS::EMAIL_SETTINGS()
{
    // Only the texts are set here; port and use_ssl keep their member defaults.
    login_name.set("your-email-login-name");
    password.set("your-email-password");
    sender_address.set("your.name@example.com");
    smtp_server.set("smtp.example.com");
    sender_name.set("Your Name");
}

MYSQL_SETTINGS::MYSQL_SETTINGS()
{
    database_name.set("your-mysql-db");
    host.set("localhost");
    port.set("3306");
    user.set("db-user-name");
    password.set("db-password");
    reports_url.set("http://www.example.com/your-league/reports/");
    reports_path.set("/your-league/reports/");
    reports_folder_name.set("your-league-reports");
}
