#pragma once
// The league office's letters about the first-year player draft.

class TEAM;

// "First-Year Player Draft Concluded, Negotiations Begin" to the team's
// human manager (filed for nobody without one): his picks now wait for his
// bonus offers.
void compose_draft_negotiations_open(TEAM* team);
