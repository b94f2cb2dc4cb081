#pragma once
// The window manager's set-up before the entry runs: it opens the
// typed-character queue for the toolkit and installs the exit callback that
// dismantles the screen objects after the main loop.

void wm_static_setup();
