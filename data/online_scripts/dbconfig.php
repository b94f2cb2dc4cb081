<?php
// Where the league's reports live in MySQL and on the web. Written by the
// game's "Create PHP server script files" dialog; edit by hand as you like.
// Every value stands inside single quotes: keep it that way.

$db_name = '[%DB_NAME]';
$db_table_name = '[%DB_TABLE_NAME]';
$db_hostname = '[%DB_HOSTNAME]';
$db_port = '[%DB_PORT]';
$db_username = '[%DB_USERNAME]';
$db_password = '[%DB_PASSWORD]';

$reports_url = '[%REPORTS_URL]';
$reports_url_path = '[%REPORTS_URL_PATH]';

function reports_db()
{
    global $db_name, $db_hostname, $db_port, $db_username, $db_password;
    $db = new mysqli($db_hostname, $db_username, $db_password, $db_name, (int)$db_port);
    if ($db->connect_errno) {
        http_response_code(500);
        exit('The report database cannot be reached right now.');
    }
    $db->set_charset('utf8mb4');
    return $db;
}
