#include "pictures/face_generator.h"

#include "platform/sys/presentation.h"

MYFACEGEN* myfacegen = nullptr;

void MYFACEGEN::set_progress(FACEGEN_PROGRESS callback, void* context)
{
    progress_callback = callback;
    progress_context = context;
}

void MYFACEGEN::progress() const
{
    if (progress_callback)
        progress_callback(progress_context);
}

bool MYFACEGEN::init(int32_t*)
{
    progress();
    return false;
}

bool MYFACEGEN::load_modellists()
{
    progress();
    return false;
}

bool MYFACEGEN::load_beards()
{
    progress();
    return false;
}

bool MYFACEGEN::load_hairs()
{
    progress();
    return false;
}

bool fg_opengl_init()
{
    return init_opengl_blit();
}
