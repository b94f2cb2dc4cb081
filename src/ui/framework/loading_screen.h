#pragma once
// The start-up loading screen: while the application finishes its start-up
// the window shows one picture composed once from a background, the loading
// text, the maker's logo and the game's logo. It is no screen object: it is
// a page of the current area (a create and a monitor callback) and a
// screen-sized picture. Every frame until its time is up it runs the step
// the application gives it; then the finish callback builds the pages that
// replace it.

#include <cstdint>

class FOLDER;

// The start-up's remaining work; called on every frame until the deadline,
// so it must guard itself to work once.
using LOADING_SCREEN_STEP = void (*)();
// Builds the pages that follow; a result code of the window manager.
using LOADING_SCREEN_FINISH = int32_t (*)();

// Shown for at least minimum_seconds (and until the step ran once) on a
// background of that colour (an alpha below the opacity threshold shows the
// present screen instead). A non-zero transition during loading is set at
// once as the page-transition time; the one after loading at the finish.
void show_loading_screen(int32_t minimum_seconds, uint32_t background_colour, LOADING_SCREEN_FINISH finish,
                         int32_t transition_during_loading, int32_t transition_after_loading);
void set_loading_screen_step(LOADING_SCREEN_STEP step);

// The folder holding an installed start-up picture: the user's $MYCUSTDATA,
// else $MYAPPDATA, else (a program run from its build folder) the first
// "data" folder above the program's. False when none holds it.
bool find_startup_picture(const char* file_name, FOLDER* folder);
