<table class="player_ratings"><tr><th>Pitching</th><th>[%OVERALL_TITLE]</th><th>vs L</th><th>vs R</th><th>[%POTENTIAL_TITLE]</th><th></th><th></th></tr>
<tr><td>Stuff</td><td class="r[%VALUE6C1]">[%VALUE61]</td><td class="r[%VALUE6C2]">[%VALUE62]</td><td class="r[%VALUE6C3]">[%VALUE63]</td><td class="r[%VALUE6C4]">[%VALUE64]</td><td>[%BAR6a]</td><td>[%BAR6b]</td></tr>
<tr><td>Movement</td><td class="r[%VALUE7C1]">[%VALUE71]</td><td class="r[%VALUE7C2]">[%VALUE72]</td><td class="r[%VALUE7C3]">[%VALUE73]</td><td class="r[%VALUE7C4]">[%VALUE74]</td><td>[%BAR7a]</td><td>[%BAR7b]</td></tr>
<tr><td>Control</td><td class="r[%VALUE8C1]">[%VALUE81]</td><td class="r[%VALUE8C2]">[%VALUE82]</td><td class="r[%VALUE8C3]">[%VALUE83]</td><td class="r[%VALUE8C4]">[%VALUE84]</td><td>[%BAR8a]</td><td>[%BAR8b]</td></tr>
</table>
