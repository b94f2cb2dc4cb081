#pragma once
// The offseason calendar a league gets when its season is over.

class LEAGUE;
class WORLD;

// Replaces the league's pending offseason and next-season events with a new
// calendar counted from the world's current date (the offseason start, the
// award announcements, arbitration, free-agency filing, the winter meetings
// and the Rule 5 draft), moves the preferred opening day into the next
// season, recomputes opening day, moves the all-star date with it, and posts
// the preseason, spring-training and opening-day events.
void create_offseason_events(LEAGUE* league, WORLD* world);
