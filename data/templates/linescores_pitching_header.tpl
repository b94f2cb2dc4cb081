<table class="pitching">
<tr><th>[%TEAM_NAME]</th><th>IP</th><th>H</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>ERA</th></tr>
