#pragma once
// The league office's letter about the Rule 5 draft.

class PLAYER;
class TEAM;

// "Lost In Rule 5 Draft" to the human manager of the organisation that lost
// the player. Nothing for a team without a human manager.
void compose_rule5_loss_mail(TEAM* team, PLAYER* player);
