#include "ui/wm/wm_setup.h"

#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "ui/wm/page_manager.h"

namespace {

// After the main loop: every page and popup closes while the window still
// exists.
void wm_exit_callback()
{
    wm_shutdown();
}

}  // namespace

void wm_static_setup()
{
    open_key_queue();
    exit_callback = &wm_exit_callback;
}
