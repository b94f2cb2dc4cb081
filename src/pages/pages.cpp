#include "pages/pages.h"

#include "pages/setup_dialogs/add_manager_dialog.h"
#include "pages/start/entry_page.h"

void register_pages()
{
    register_start_pages();
    register_setup_dialogs();
}
