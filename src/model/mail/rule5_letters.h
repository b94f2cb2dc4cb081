#pragma once
// The league office's letter about the Rule 5 draft.

class PLAYER;
class TEAM;

// "<player> Lost In Rule 5 Draft" to the team's human manager (filed for
// nobody without one).
void compose_rule5_loss(TEAM* team, PLAYER* player);
