<tr class="h"><th>Player</th><th>Age</th><th>Inn</th><th>GS</th><th>G</th><th>PO</th><th>A</th><th>E</th><th>DP</th><th>ZR</th><th>PCT</th><th>RF / RTO%</th></tr>
