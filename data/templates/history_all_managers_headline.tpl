<tr class="h"><th>Manager</th><th>Years</th><th>From-To</th><th>G</th><th>W</th><th>L</th><th>PCT</th><th>Best</th><th>Worst</th><th>Playoffs</th><th>Titles</th></tr>
