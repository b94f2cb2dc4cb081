#pragma once
// The window manager's set-up before the entry runs: it opens the
// typed-character queue for the toolkit and installs the exit callback that
// closes the pages and popups after the main loop (wm_shutdown).

void wm_static_setup();
