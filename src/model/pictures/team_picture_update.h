#pragma once
// Remaking the drawn pictures of one team's people after its uniform
// changed: players, then coaches, then managers. Each phase collects the
// team's living people with a face, then deletes their stored pictures
// and marks them to be drawn again; drawing them at once is asked for, or
// left to the next time each picture is shown. Escape ends the phase it
// is pressed in; the next phase still runs.

#include <cstdint>

// True when no phase was cancelled (and without the face generator, when
// nothing is done); false when Escape ended one.
bool update_team_person_pictures(int32_t team_id, bool render_now);
