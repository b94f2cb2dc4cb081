<table class="data">
<tr><th colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></th></tr>
<tr><th>Opponent</th><th>W-L</th></tr>
[%LINES]
</table>
