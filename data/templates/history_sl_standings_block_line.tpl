<tr class="[%CLASS]"><td><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td>[%W]</td><td>[%L]</td><td>[%WPct]</td><td>[%GB]</td><td>[%R]</td><td>[%RA]</td></tr>
