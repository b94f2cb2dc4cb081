<table class="upcoming_game">
<tr><th>[%TITLE]</th></tr>
<tr><td>[%VS_AT] <a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_50]" alt="[%TEAM_ABBR]" width="50"></a></td></tr>
<tr><td><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME_NICK]</a></td></tr>
<tr><td><a href="../players/[%PLAYER_URL]">[%PLAYER_NAME]</a></td></tr>
<tr><td>[%PLAYER_INFO]</td></tr>
</table>
