<div class="sub_league_stats">
[%BATTING_LEADERS]
[%PITCHING_LEADERS]
[%BATTING_STATS]
[%PITCHING_STATS]
</div>
