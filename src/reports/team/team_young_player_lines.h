#pragma once
// The player lines the top prospects page and the minor league system
// report share: who he is and where he plays, his potential ratings and
// the season's statistics computed into him.

class PLAYER;
class TEMPLATES_ENGINE;

// Clears the line and sets Player_ID, Player_Name, Team_ID and Team_Name
// (when his team exists; Team holds the linked name, or "Free Agent"), Age,
// then for a batter Pos, Contact, Power, EyeDiscipline, Speed, Defense,
// AVG, HR and RBI from his batting_totals, for a pitcher (position 1) Role,
// Stuff, Control, Movement, Rec, ERA, IP, HA, BB and K from his
// pitching_totals. Potential ratings on the potential scale, speed and
// defence on the other ratings' scale.
void fill_prospect_line(TEMPLATES_ENGINE* line, const PLAYER& player);
