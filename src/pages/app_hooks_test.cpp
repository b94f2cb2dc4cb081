// The pages are built on the page framework as the program builds them:
// with the application's hooks registered before the first test, as
// register_application registers them.

#include "ui/app/framework_hooks.h"

namespace {

const bool hooks_registered = (register_framework_hooks(), true);

}  // namespace
