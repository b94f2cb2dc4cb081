<tr><td>[%slid]</td><td>[%a_id]</td><td>[%counter_usage]</td><td>[%injury]</td><td>[%injury_cei]</td><td>[%suspension]</td><td>[%link]</td></tr>
