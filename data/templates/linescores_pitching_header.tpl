<table class="pitching">
<tr><th>Pitching</th><th>IP</th><th>H</th><th>R</th><th>ER</th><th>BB</th><th>K</th><th>HR</th><th>PI</th><th>PS</th><th>ERA</th></tr>
