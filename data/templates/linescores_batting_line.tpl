<tr class="line[%LINE]"><td>[%PLAYER]</td><td>[%AB]</td><td>[%R]</td><td>[%H]</td><td>[%RBI]</td><td>[%BB]</td><td>[%K]</td><td>[%AVG]</td></tr>
