#pragma once
// Checks one set of FTP settings from end to end: the login, the remote
// folder (made when missing), a listing and the upload of the test page as
// "index.html". The outcome is two texts for the caller to show.

class FTP_SETTINGS;
class KELM_STRING;

// True only when the test page arrived. Both texts are cleared first; the
// password appears in neither.
bool test_ftp_connection(const FTP_SETTINGS* settings, KELM_STRING* status, KELM_STRING* details);
