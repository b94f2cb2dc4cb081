<td>[%VALUE]</td>
