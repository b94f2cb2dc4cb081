#pragma once
// The built-in web server's step, run once per main-loop turn in web-server
// mode: accept a waiting connection, answer it and close it.

void web_server_handle_request();
