<td class="rank">1.</td><td>[%TEXT]</td><td class="value">[%VALUE1]</td>
