#include "pages/start/entry_page.h"
#include "platform/sys/entry.h"
#include "ui/app/app_framework.h"

int main(int argc, char** argv)
{
    register_application();
    register_start_pages();
    return kelm_main(argc, argv);
}
