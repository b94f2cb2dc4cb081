<tr class="line[%LINE]"><td>[%Nr]</td><td>[%PLAYER_NAME]</td><td>[%B]</td><td>[%POS]</td><td>[%AVG]</td><td>[%HR]</td><td>[%RBI]</td><td>[%SB]</td></tr>
