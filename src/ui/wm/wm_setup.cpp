#include "ui/wm/wm_setup.h"

#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

// Screen objects and pages do not exist yet; there is nothing to dismantle.
void wm_exit_callback() {}

}  // namespace

void wm_static_setup()
{
    open_key_queue();
    exit_callback = &wm_exit_callback;
}
