<div class="rts_league">
<h2><a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME_UPPER]</a> - [%DATE]</h2>
<table class="rts_top"><tr>
<td class="rts_half">[%SCORING_UPDATES]</td>
<td class="rts_half">[%TOP_PERFORMERS]</td>
</tr></table>
</div>
