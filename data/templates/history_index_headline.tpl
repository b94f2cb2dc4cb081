<tr class="h"><th>League</th><th>Level</th><th>Seasons</th><th>Parent League</th></tr>
