<tr><th>Player</th><th>G</th><th>GS</th><th>IP</th><th>PO</th><th>A</th><th>E</th><th>DP</th><th>PCT</th><th>RNG</th><th>ZR</th></tr>
