<tr class="h"><th>Year</th><th>League</th><th>AVG</th><th>ERA</th><th>Champion</th></tr>
