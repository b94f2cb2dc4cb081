/*
 * Registers the application and its pages before kelm_main takes over and supplies the exit code.
 */
#include "pages/pages.h"
#include "platform/sys/entry.h"
#include "ui/app/app_framework.h"

int main(int argc, char** argv)
{
    register_application();
    register_pages();
    return kelm_main(argc, argv);
}
