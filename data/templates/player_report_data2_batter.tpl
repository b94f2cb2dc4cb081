<table class="player_ratings"><tr><th>Batting</th><th>[%OVERALL_TITLE]</th><th>vs L</th><th>vs R</th><th>[%POTENTIAL_TITLE]</th><th></th><th></th></tr>
<tr><td>Contact</td><td class="r[%VALUE1C1]">[%VALUE11]</td><td class="r[%VALUE1C2]">[%VALUE12]</td><td class="r[%VALUE1C3]">[%VALUE13]</td><td class="r[%VALUE1C4]">[%VALUE14]</td><td>[%BAR1a]</td><td>[%BAR1b]</td></tr>
<tr><td>Gap</td><td class="r[%VALUE2C1]">[%VALUE21]</td><td class="r[%VALUE2C2]">[%VALUE22]</td><td class="r[%VALUE2C3]">[%VALUE23]</td><td class="r[%VALUE2C4]">[%VALUE24]</td><td>[%BAR2a]</td><td>[%BAR2b]</td></tr>
<tr><td>Power</td><td class="r[%VALUE3C1]">[%VALUE31]</td><td class="r[%VALUE3C2]">[%VALUE32]</td><td class="r[%VALUE3C3]">[%VALUE33]</td><td class="r[%VALUE3C4]">[%VALUE34]</td><td>[%BAR3a]</td><td>[%BAR3b]</td></tr>
<tr><td>Eye</td><td class="r[%VALUE4C1]">[%VALUE41]</td><td class="r[%VALUE4C2]">[%VALUE42]</td><td class="r[%VALUE4C3]">[%VALUE43]</td><td class="r[%VALUE4C4]">[%VALUE44]</td><td>[%BAR4a]</td><td>[%BAR4b]</td></tr>
<tr><td>Avoid K's</td><td class="r[%VALUE5C1]">[%VALUE51]</td><td class="r[%VALUE5C2]">[%VALUE52]</td><td class="r[%VALUE5C3]">[%VALUE53]</td><td class="r[%VALUE5C4]">[%VALUE54]</td><td>[%BAR5a]</td><td>[%BAR5b]</td></tr>
<tr><th>Pitching</th><th>[%OVERALL_TITLE]</th><th></th><th></th><th>[%POTENTIAL_TITLE]</th><th></th><th></th></tr>
<tr><td>Stuff</td><td class="r[%VALUE6C1]">[%VALUE61]</td><td></td><td></td><td class="r[%VALUE6C4]">[%VALUE64]</td><td></td><td></td></tr>
<tr><td>Movement</td><td class="r[%VALUE7C1]">[%VALUE71]</td><td></td><td></td><td class="r[%VALUE7C4]">[%VALUE74]</td><td></td><td></td></tr>
<tr><td>Control</td><td class="r[%VALUE8C1]">[%VALUE81]</td><td></td><td></td><td class="r[%VALUE8C4]">[%VALUE84]</td><td></td><td></td></tr>
</table>
