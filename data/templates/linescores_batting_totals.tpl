<tr class="totals"><td>Totals</td><td>[%AB]</td><td>[%R]</td><td>[%H]</td><td>[%RBI]</td><td>[%BB]</td><td>[%K]</td><td>[%AVG]</td></tr>
