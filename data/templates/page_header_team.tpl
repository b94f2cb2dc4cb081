<div class="header_team" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
<table class="header_team" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_50]" alt="[%LEAGUE_ABBR]" title="[%LEAGUE_NAME]"></a></td>
<td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_150]" alt="[%TEAM_NAME]"></a></td>
<td class="title"><div class="team_name">[%TEAM_NAME_UPPER]</div>
<div class="league_name">[%LEAGUE_NAME_UPPER]</div>
[%TITLE_SECTION]</td>
<td class="date">[%DATE]</td>
</tr></table>
</div>
