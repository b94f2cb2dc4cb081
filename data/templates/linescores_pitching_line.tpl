<tr class="line[%LINE]"><td>[%PLAYER]</td><td>[%IP]</td><td>[%H]</td><td>[%R]</td><td>[%ER]</td><td>[%BB]</td><td>[%K]</td><td>[%ERA]</td></tr>
