<table class="matchup">
<tr><th colspan="2">[%GAME_TIME]</th></tr>
<tr><td class="logo"><img src="[%TEAM_LOGO_AWAY_25]" alt=""></td><td>[%TEAM_NAME_AWAY]<br>[%TEAM_STATS_AWAY]</td></tr>
<tr><td class="logo"><img src="[%TEAM_LOGO_HOME_25]" alt=""></td><td>[%TEAM_NAME_HOME]<br>[%TEAM_STATS_HOME]</td></tr>
<tr><td class="notes" colspan="2">[%GAME_NOTES]</td></tr>
</table>
