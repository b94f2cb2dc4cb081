<table class="player_ratings"><tr><th>Fielding</th><th>C</th><th>IF</th><th>OF</th></tr>
<tr><td>Range</td><td></td><td class="r[%VALUE9C2]">[%VALUE92]</td><td class="r[%VALUE9C3]">[%VALUE93]</td></tr>
<tr><td>Error</td><td></td><td class="r[%VALUE10C2]">[%VALUE102]</td><td class="r[%VALUE10C3]">[%VALUE103]</td></tr>
<tr><td>Arm</td><td class="r[%VALUE11C1]">[%VALUE111]</td><td class="r[%VALUE11C2]">[%VALUE112]</td><td class="r[%VALUE11C3]">[%VALUE113]</td></tr>
<tr><td>Turn DP</td><td></td><td class="r[%VALUE12C2]">[%VALUE122]</td><td></td></tr>
<tr><td>Catcher Ability</td><td class="r[%VALUE13C1]">[%VALUE131]</td><td></td><td></td></tr>
</table>
<table class="player_ratings"><tr><th>Positions</th><th></th></tr>
<tr><td>P</td><td class="r[%PITCHER_C]">[%PITCHER]</td></tr>
<tr><td>C</td><td class="r[%CATCHER_C]">[%CATCHER]</td></tr>
<tr><td>1B</td><td class="r[%FIRSTBASE_C]">[%FIRSTBASE]</td></tr>
<tr><td>2B</td><td class="r[%SECONDBASE_C]">[%SECONDBASE]</td></tr>
<tr><td>3B</td><td class="r[%THIRDBASE_C]">[%THIRDBASE]</td></tr>
<tr><td>SS</td><td class="r[%SHORTSTOP_C]">[%SHORTSTOP]</td></tr>
<tr><td>LF</td><td class="r[%LEFTFIELD_C]">[%LEFTFIELD]</td></tr>
<tr><td>CF</td><td class="r[%CENTERFIELD_C]">[%CENTERFIELD]</td></tr>
<tr><td>RF</td><td class="r[%RIGHTFIELD_C]">[%RIGHTFIELD]</td></tr>
</table>
<table class="player_ratings"><tr><th>Running</th><th></th></tr>
<tr><td>Speed</td><td class="r[%RUNNINGSPEED_C]">[%RUNNINGSPEED]</td></tr>
<tr><td>Stealing</td><td class="r[%STEALINGABILITY_C]">[%STEALINGABILITY]</td></tr>
<tr><td>Baserunning</td><td class="r[%BASERUNNINGINSTINCTS_C]">[%BASERUNNINGINSTINCTS]</td></tr>
<tr><td>Sacrifice Bunt</td><td class="r[%SACRIFICEBUNT_C]">[%SACRIFICEBUNT]</td></tr>
<tr><td>Bunt for Hit</td><td class="r[%BUNTFORHIT_C]">[%BUNTFORHIT]</td></tr>
</table>
