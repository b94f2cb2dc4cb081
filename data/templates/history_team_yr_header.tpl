<div class="table_title">[%TITLE_UPPER] - [%SUBTITLE_UPPER]</div>
<table class="data" width="100%">
<tr><th colspan="2">[%RECORD_UPPER]</th></tr>
<tr><td>Record</td><td>[%Record]</td></tr>
<tr class="g"><td>Finish</td><td>[%Finish]</td></tr>
<tr><td>Runs Scored</td><td>[%RunsScored]</td></tr>
<tr class="g"><td>Runs Allowed</td><td>[%RunsAllowed]</td></tr>
<tr><td>Season</td><td><a href="sl_stats_[%LeagueID]_[%SubleagueID]_[%Year].html">[%Year]</a></td></tr>
</table>
