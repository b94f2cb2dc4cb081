<table class="player_ratings"><tr><th>Batting</th><th>Overall</th><th>vs L</th><th>vs R</th><th>[%POTENTIAL_TITLE]</th></tr>
<tr><td>Contact</td><td class="r[%VALUE1C1]">[%VALUE11]</td><td class="r[%VALUE1C2]">[%VALUE12]</td><td class="r[%VALUE1C3]">[%VALUE13]</td><td class="r[%VALUE1C4]">[%VALUE14]</td></tr>
<tr><td>Gap</td><td class="r[%VALUE2C1]">[%VALUE21]</td><td class="r[%VALUE2C2]">[%VALUE22]</td><td class="r[%VALUE2C3]">[%VALUE23]</td><td class="r[%VALUE2C4]">[%VALUE24]</td></tr>
<tr><td>Power</td><td class="r[%VALUE3C1]">[%VALUE31]</td><td class="r[%VALUE3C2]">[%VALUE32]</td><td class="r[%VALUE3C3]">[%VALUE33]</td><td class="r[%VALUE3C4]">[%VALUE34]</td></tr>
<tr><td>Eye</td><td class="r[%VALUE4C1]">[%VALUE41]</td><td class="r[%VALUE4C2]">[%VALUE42]</td><td class="r[%VALUE4C3]">[%VALUE43]</td><td class="r[%VALUE4C4]">[%VALUE44]</td></tr>
<tr><td>Avoid K's</td><td class="r[%VALUE5C1]">[%VALUE51]</td><td class="r[%VALUE5C2]">[%VALUE52]</td><td class="r[%VALUE5C3]">[%VALUE53]</td><td class="r[%VALUE5C4]">[%VALUE54]</td></tr>
</table>
<table class="player_ratings"><tr><th>Pitcher</th><th></th></tr>
<tr><td>Pitcher</td><td class="r[%PITCHER_C]">[%PITCHER]</td></tr>
<tr><td>Defense</td><td class="r[%DEFENSE_C]">[%DEFENSE]</td></tr>
<tr><td>Stamina</td><td class="r[%STAMINA_C]">[%STAMINA]</td></tr>
<tr><td>Hold Runners</td><td class="r[%HOLDRUNNERS_C]">[%HOLDRUNNERS]</td></tr>
<tr><td>Velocity</td><td>[%VELOCITY]</td></tr>
<tr><td>Suggested Role</td><td>[%SUGGESTEDROLE]</td></tr>
<tr><td>Ground Ball %</td><td>[%GROUNDBALLPCT]</td></tr>
</table>
<table class="player_pitches"><tr><th>Pitch</th><th>Current</th><th>[%POTENTIAL_TITLE]</th></tr>
[%PITCHRATINGLINES]</table>
