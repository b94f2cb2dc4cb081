#pragma once
// The scouting update mail of a human-run team ("Player Development
// Update"): the notable changes today's scouting reports found in the
// players of its organisation.

class TEAM;

// Nothing is sent when no player changed notably or the team has no
// addressee.
void compose_development_update(TEAM* team);
