<table class="scoreboard">
<tr>[%TITLE_COLUMNS]</tr>
<tr>[%VISITOR_COLUMNS]</tr>
<tr>[%HOME_COLUMNS]</tr>
</table>
