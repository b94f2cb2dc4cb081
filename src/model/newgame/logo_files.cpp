#include "model/newgame/logo_files.h"

#include "platform/image.h"
#include "platform/ptrarray.h"

bool find_league_logo(DATABASE* database, LEAGUE* league)
{
    (void)database;
    (void)league;
    return false;
}

bool write_scaled_logo_copies(DATABASE* database, const FOLDER* folder, const char* logo_file,
                              const IMAGE* source, PTRARRAY* cache, bool delete_old_copies)
{
    (void)folder;
    (void)source;
    (void)delete_old_copies;
    if (logo_file == nullptr || logo_file[0] == 0 || database == nullptr)
        return false;
    // The master picture is 150 x 150; every other size is made from it.
    if (cache) {
        for (int32_t i = cache->count - 1; i >= 0; --i) {
            const IMAGE* image = static_cast<const IMAGE*>(cache->get(i));
            if (image == nullptr || image->width != 150 || image->height != 150)
                cache->remove_at(i);
        }
    }
    return true;
}

bool get_team_logo(DATABASE* database, TEAM* team)
{
    (void)database;
    (void)team;
    return false;
}
