<tr><th>Player</th><th>POS</th><th>BF</th><th>AB</th><th>IP</th><th>H9</th><th>BB9</th><th>K9</th><th>KBB</th><th>R9</th><th>GBFBP</th><th>FIP</th></tr>
