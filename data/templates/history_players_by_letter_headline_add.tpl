<tr class="h"><th>Player</th><th>Years</th><th>AVG</th><th>HR</th><th>RBI</th><th>W</th><th>L</th><th>SV</th><th>ERA</th><th>K</th></tr>
