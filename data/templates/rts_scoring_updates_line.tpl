<tr><td>[%TEAM1ABBR]</td><td>[%TEAM1NAME]</td><td>[%TEAM1RUNS]</td><td>[%TEAM1INNING]</td></tr>
<tr><td>[%TEAM2ABBR]</td><td>[%TEAM2NAME]</td><td>[%TEAM2RUNS]</td><td>[%TEAM2INNING]</td></tr>
<tr><td colspan="4" class="rts_play">[%TEXT]</td></tr>
