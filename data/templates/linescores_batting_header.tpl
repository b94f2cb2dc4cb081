<table class="batting">
<tr><th>[%TEAM_NAME]</th><th>AB</th><th>R</th><th>H</th><th>RBI</th><th>BB</th><th>K</th><th>AVG</th></tr>
