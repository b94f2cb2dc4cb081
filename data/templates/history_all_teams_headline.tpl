<tr><th colspan="9">[%Title]</th></tr>
<tr class="h"><th></th><th>Team</th><th>Years</th><th>Record</th><th>PCT</th><th>Playoffs</th><th>Champion</th><th>Other Names</th><th>Colors</th></tr>
