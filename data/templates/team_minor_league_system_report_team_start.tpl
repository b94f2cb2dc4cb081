<div class="affiliate" style="background-color:[%TEAM_BG_COLOR]; color:[%TEAM_FG_COLOR];"><a href="team_[%TEAM_ID].html">[%TEAM_NAME_UPPER]</a> - [%LEVEL], [%LEAGUE] - [%RECORD]</div>
<table class="stats_table">
<tr><th class="table_title" colspan="12">Batters</th></tr>
<tr><th>Player</th><th>Age</th><th>POS</th><th>CON</th><th>POW</th><th>EYE</th><th>SPE</th><th>DEF</th><th>AVG</th><th>HR</th><th>RBI</th><th>Note</th></tr>
[%LINES_BATTERS]
</table>
