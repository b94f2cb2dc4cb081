<h3>TOP 10 PREDICTED HITTERS</h3>
<table class="data">
<tr><th>Player</th><th>Team</th><th>G</th><th>AB</th><th>HR</th><th>RBI</th><th>SB</th><th>AVG</th><th>OBP</th><th>SLG</th></tr>
