<h3>TOP 10 PREDICTED PITCHERS</h3>
<table class="data">
<tr><th>Player</th><th>Team</th><th>G</th><th>W</th><th>L</th><th>S</th><th>ERA</th><th>IP</th><th>HA</th><th>BB</th><th>K</th><th>K/9</th></tr>
