#pragma once
// Least version: the generator cannot start yet (its init, model lists,
// beards and hairs all fail), so the game runs without faces.
// The face generator: draws the faces of persons from their face data (the
// model files, the beard and hair textures of $MYCUSTDATA/fg_files) with its
// own OpenGL context. The start-up brings it up (fg_opengl_init, the
// constructor, init, the model lists, the beards and hairs) and runs without
// it when any step fails; the shutdown deletes it.

#include <cstdint>

// Called while the generator loads, with the context it was given (the
// loading screen's animation), so the screen stays alive.
using FACEGEN_PROGRESS = void (*)(void* context);

class MYFACEGEN {
public:
    MYFACEGEN() = default;
    MYFACEGEN(const MYFACEGEN&) = delete;
    MYFACEGEN& operator=(const MYFACEGEN&) = delete;
    ~MYFACEGEN() = default;

    // Set by the constructor when what it made cannot be used: the start
    // deletes the generator at once.
    bool delete_myfacegen_object = false;

    void set_progress(FACEGEN_PROGRESS callback, void* context);
    // Least version: no face renderer is built yet, so the generator cannot
    // start: init fails without touching the model files (the byte order in
    // endian_files_status stays as given), and so do the model lists and the
    // textures, each after one step of the progress.
    bool init(int32_t* endian_files_status);
    bool load_modellists();
    bool load_beards();
    bool load_hairs();

private:
    void progress() const;

    FACEGEN_PROGRESS progress_callback = nullptr;
    void* progress_context = nullptr;
};

// The generator of the run, null when it is off or did not start.
extern MYFACEGEN* myfacegen;

// The OpenGL context the generator draws with (the presentation's when it
// has one, else on a hidden window of its own); false when none can be made.
bool fg_opengl_init();
