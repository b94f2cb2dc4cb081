<span class="hhl">Contents</span><br>
<ul>
<li><a href="help_team_page.home.html">The team page</a></li>
<li><a href="help_team_page.roster.html">Rosters</a></li>
<li><a href="help_player_page.profile.html">The player page</a></li>
<li><a href="help_league_home_page.html">The league home page</a></li>
<li><a href="help_league_standings_page.html">Standings</a></li>
<li><a href="help_league_schedule_page.html">The schedule</a></li>
<li><a href="help_sim_page.html">Playing days and seasons</a></li>
<li><a href="help_manager_home_page.home.html">The manager's home page</a></li>
</ul>
