<div class="header_league" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">
<table class="header_league" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]"><tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_150]" alt="[%LEAGUE_ABBR]"></a></td>
<td class="title"><div class="league_name">[%LEAGUE_NAME_UPPER]</div>
<div class="page_title">[%TITLE_UPPER]</div></td>
<td class="date">[%DATE]</td>
</tr></table>
</div>
