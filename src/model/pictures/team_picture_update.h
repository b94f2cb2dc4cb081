#pragma once
// Remaking the drawn pictures of one team's people after its uniform
// changed: players, then coaches, then managers. Each phase collects the
// team's living people with a face, then deletes their stored pictures
// and marks them to be drawn again; drawing them at once is asked for, or
// left to the next time each picture is shown. Escape ends the phase it
// is pressed in; the next phase still runs.

#include <cstdint>

class CALENDAR_DATE;
class PLAYER;
class TEAM;

// True when no phase was cancelled (and without the face generator, when
// nothing is done); false when Escape ended one.
bool update_team_person_pictures(int32_t team_id, bool render_now);

// The scratch player a team's uniform is shown on: born 15 March 1977,
// his age counted to today, the hardest worker, on the team; his earlier
// preview pictures deleted, so the next preview is drawn anew. False for
// no player or no team.
bool prepare_uniform_preview_player(PLAYER* player, const TEAM* team, const CALENDAR_DATE& today);
