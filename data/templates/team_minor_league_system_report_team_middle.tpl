<table class="stats_table">
<tr><th class="table_title" colspan="13">Pitchers - [%TEAM_NAME]</th></tr>
<tr><th>Player</th><th>Age</th><th>Role</th><th>STU</th><th>CON</th><th>MOV</th><th>W-L</th><th>ERA</th><th>IP</th><th>HA</th><th>BB</th><th>K</th><th>Note</th></tr>
[%LINES_PITCHERS]
</table>
