<td class="rank">[%RANK2]</td><td>[%TEXT]</td><td class="value">[%VALUE2]</td>
