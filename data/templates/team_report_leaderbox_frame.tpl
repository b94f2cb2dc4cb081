<table class="leaders"><tr><td>[%LEADER1]</td><td>[%LEADER2]</td><td>[%LEADER3]</td></tr>
<tr><td>[%LEADER4]</td><td>[%LEADER5]</td><td>[%LEADER6]</td></tr></table>
