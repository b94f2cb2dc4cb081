<tr><th class="division">[%DIVISION]</th><th>W</th><th>L</th><th>PCT</th><th>GB</th></tr>
