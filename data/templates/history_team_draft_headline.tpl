<tr class="h"><th>Season</th><th colspan="5">Players Drafted (Round)</th></tr>
