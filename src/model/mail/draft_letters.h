#pragma once
// The league office's letters about the first-year player draft.

class TEAM;

// "First-Year Player Draft Concluded, Negotiations Begin" to the team's
// human manager: his picks now wait for his bonus offers. Nothing for a
// team without a human manager.
void compose_draft_concluded_mail(TEAM* team);
