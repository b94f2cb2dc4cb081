<tr class="line[%CLASS] [%BOLD]"><td>[%Year]</td><td>[%Value]</td><td>[%Rank]</td></tr>
