<tr class="[%CLASS]"><td><a href="../teams/[%TEAM_URL]">[%TEAM_NAME]</a></td><td>[%W]</td><td>[%L]</td><td>[%PCT]</td><td>[%GB]</td></tr>
