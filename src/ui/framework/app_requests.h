#pragma once
// Requests of the application that the top bar's monitor carries out on
// its next frame: open the preferences, show the About box. One-shot flags:
// whoever wants the action sets one, the monitor clears it as it acts.

struct APP_REQUESTS {
    bool open_preferences = false;
    bool show_about = false;
};

extern APP_REQUESTS app_requests;
